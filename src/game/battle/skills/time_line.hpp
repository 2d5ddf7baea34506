// TimeLine: the actions of a skill, each at a time from the start of the cast. A cast clones its skill's
// timeline, initialises the clone and steps it once per battle frame; every action whose time has just
// been passed fires with the cast's context. The timeline also carries the per-cast values that the
// actions and the damage calculation read (MP paid, damage bonuses, area warnings, fixed launch points).
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/skill_types.hpp"
#include "game/battle/skills/skill_target.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AoeWarningEffect;
struct SkillData;
class TimeLine;
class UnitBattleControl;
struct TotalUpgradeInfo;

/// What an action works on: the cast's timeline, caster, skill and targets.
class TimeLineActionContext {
 public:
  void Setup(Ref<TimeLine> time_line, Handle<UnitBattleControl> caster, Ref<SkillData> skill, SkillTargetList targets);

  // The context lives inside its timeline, so the back link is weak.
  WeakRef<TimeLine> _time_line;
  Handle<UnitBattleControl> _caster;
  Ref<SkillData> _skill;
  SkillTargetList _targets;

  Ref<TimeLine> TimeLineRef() const { return _time_line.Lock(); }
};

/// An authored action of a timeline; it holds only its settings, so one asset serves every cast.
class TimeLineAction : public Asset {
 public:
  static void Describe(Type<TimeLineAction>& type);
  virtual void DoAction(TimeLineActionContext& ctx) = 0;
};

/// The actions that decide whom a skill aims at.
class IMainAction {
 public:
  virtual ~IMainAction() = default;
  virtual eSkillTarget Target() const = 0;
  virtual int32_t GetTargetCount(const SkillData& skill) const = 0;
};

struct TimeLineNode {
  static void Describe(Type<TimeLineNode>& type);

  float _time = 0;
  Ref<TimeLineAction> _action;
};

class TimeLine {
 public:
  static void Describe(Type<TimeLine>& type);

  TimeLine() = default;

  /// A copy with its own node list (sharing the action assets) and empty warnings and launch points.
  Ref<TimeLine> Clone() const;
  void Init(const SkillData& skill, bool casting_skill, int64_t mana_cost);
  /// `self` is this timeline's own Ref, kept weakly by the context that the first update creates.
  void OnUpdate(const Ref<TimeLine>& self, float delta_time, const Handle<UnitBattleControl>& caster,
                const Ref<SkillData>& skill, const SkillTargetList& targets);
  bool IsEnd() const { return _current_time >= _duration; }
  bool CanBreak() const { return _can_break; }
  float GetDuration() const { return _duration; }
  void Upgrade(const TotalUpgradeInfo& total);
  void UpgradeExtraFire(int32_t repeat_times);
  IMainAction* MainAction() const;

  template <class T>
  const TimeLineNode* FindFirstActionNode() const {
    for (const auto& node : _nodes) {
      if (node._action.Is<T>()) return &node;
    }
    return nullptr;
  }
  template <class T>
  const TimeLineNode* FindLastActionNode() const {
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
      if (it->_action.Is<T>()) return &*it;
    }
    return nullptr;
  }

  int64_t GetManaCost() const { return _mana_cost; }
  void AddDamageEnhance2(int32_t damage_enhance) { _damage_enhance_2 += damage_enhance; }
  int32_t GetDamageEnhance2() const { return _damage_enhance_2; }
  void SetAddAllWuXingDamageFaHui(int32_t fahui) { _add_all_wuxing_damage_fahui = fahui; }
  int32_t GetAddAllWuXingDamageFaHui() const { return _add_all_wuxing_damage_fahui; }

  void AddAoeWarning(Handle<AoeWarningEffect> warning) { _aoe_warnings.push_back(std::move(warning)); }
  int32_t GetAoeWarningCount() const { return static_cast<int32_t>(_aoe_warnings.size()); }
  Handle<AoeWarningEffect> GetAoeWarningAt(int32_t index) const;
  void CleanUpAoeWarnings();
  void AddAoeFixedLaunchPos(const Vector3& pos) { _aoe_fixed_launch_pos.push_back(pos); }
  int32_t GetAoeFixedLaunchPosCount() const { return static_cast<int32_t>(_aoe_fixed_launch_pos.size()); }
  Vector3 GetAoeFixedLaunchPosAt(int32_t index) const;
  void ClearUpAoeFixedLaunchPos() { _aoe_fixed_launch_pos.clear(); }

  void AddNode(float time, Ref<TimeLineAction> action);
  const std::vector<TimeLineNode>& Nodes() const { return _nodes; }
  float CurrentTime() const { return _current_time; }

  float _current_time = 0;
  float _duration = 0;
  bool _can_break = true;
  std::vector<TimeLineNode> _nodes;
  float _padding_end_duration = 0.1f;
  Ref<TimeLineActionContext> _ctx;
  Ref<TimeLineAction> _main_action;
  std::vector<Handle<AoeWarningEffect>> _aoe_warnings;
  std::vector<Vector3> _aoe_fixed_launch_pos;
  int64_t _mana_cost = 0;
  int32_t _damage_enhance_2 = 0;
  int32_t _add_all_wuxing_damage_fahui = 0;

 private:
  void InsertNodes(std::vector<TimeLineNode> nodes, float after_time, float delay);
  void UpdateAoeWarnings();
  void Sort();
  Ref<TimeLineAction> SearchMainAction() const;
};

}  // namespace brevink
