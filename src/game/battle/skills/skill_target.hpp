// SkillTarget: one aim of a cast, a battle unit or a fixed point of the battle field. A unit target reads
// its unit's position afresh at each use, so a moving target is followed; once the unit is gone it
// reports the origin.
#pragma once

#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class UnitBattleControl;

class SkillTarget {
 public:
  virtual ~SkillTarget() = default;
  virtual Vector3 CurPosition() const = 0;
};

class SkillTargetUnit final : public SkillTarget {
 public:
  explicit SkillTargetUnit(Handle<UnitBattleControl> unit) : _unit(std::move(unit)) {}
  Vector3 CurPosition() const override;

  Handle<UnitBattleControl> _unit;
};

class SkillTargetPosition final : public SkillTarget {
 public:
  explicit SkillTargetPosition(const Vector3& position) : _position(position) {}
  Vector3 CurPosition() const override { return _position; }

  Vector3 _position;
};

using SkillTargetList = std::vector<Ref<SkillTarget>>;

/// The unit of a unit target; empty for a position target, a missing target or a unit that is gone.
Handle<UnitBattleControl> TargetUnitOf(const Ref<SkillTarget>& target);

}  // namespace brevink
