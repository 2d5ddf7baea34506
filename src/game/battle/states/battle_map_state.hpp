// Battle map states: side-wide modifiers gathered at every battle start from the place, the timed
// talismans and the enemy group, shown as a column of rows and aged each battle frame.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_types.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;
class Label;
class TextureWidget;
class Transform;
class TweenAlpha;

/// A map state as the editor or a talisman bar cell names it.
class BattleMapStateDataSource {
 public:
  static void Describe(Type<BattleMapStateDataSource>& type);

  eBattleMapStateType _type = eBattleMapStateType::AddHpMax;
  eBattleMapStateTarget _target = eBattleMapStateTarget::PlayerSideAll;
  int32_t _level = 0;
  float _duration = 99999;
};

struct BattleMapStateData {
  static constexpr float InfiniteDuration = 99999;

  static void Describe(Type<BattleMapStateData>& type);

  Ref<BattleMapStateData> Clone() const { return MakeRef<BattleMapStateData>(*this); }
  bool CountsFor(bool is_player_side) const;

  eBattleMapStateType _type = eBattleMapStateType::AddHpMax;
  int32_t _level = 0;
  int32_t _value = 0;
  float _duration = 0;
  eBattleMapStateTarget _target = eBattleMapStateTarget::PlayerSideAll;
};

using BattleMapStateList = std::vector<Ref<BattleMapStateData>>;

class BattleMapStateControl : public Component {
 public:
  static void Describe(Type<BattleMapStateControl>& type);

  void Setup(Ref<BattleMapStateData> data);
  const Ref<BattleMapStateData>& GetData() const { return _data; }
  bool IsInfiniteDuration() const;
  void RefreshShow();
  void Show(float duration, float delay);
  void Hide(float duration);
  /// false when the state has run out.
  bool OnBattleUpdate(float delta_time);

  Handle<Label> _name_lb;
  Handle<Label> _duration_lb;
  Handle<TextureWidget> _icon;
  Handle<Label> _target_lb;
  Handle<TweenAlpha> _highlight_tween;
  Ref<BattleMapStateData> _data;
};

class BattleMapStateManager : public Singleton<BattleMapStateManager> {
 public:
  static void Describe(Type<BattleMapStateManager>& type);

  void Setup(const BattleMapStateList& initial_states);
  void OnBattleUpdate(float delta_time);
  int32_t SumPropertyValue(eBattleMapStateType type, bool is_player_side) const;
  static Vector3 GetPositionByIndex(int32_t index);
  void Reposition();

  Handle<GameObject> _state_control_obj;  // template of one row
  Handle<Transform> _states_p;
  std::vector<Handle<BattleMapStateControl>> _states;
};

}  // namespace brevink
