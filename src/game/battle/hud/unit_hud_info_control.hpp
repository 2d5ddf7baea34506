// UnitHudInfoControl: the HUD over a unit in battle (health levels, mana, shield, anger and action
// bars, numbers, name, level, boss mark, tips) and the owner of the unit's list of battle states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/battle/damage_types.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class BattleStateControl;
class GameObject;
class Label;
class Texture;
class TextureWidget;
class Transform;
class UIFollowTarget;
class UnitBattleControl;
class StateData;

class UnitHudInfoControl : public Component {
 public:
  static void Describe(Type<UnitHudInfoControl>& type);

  void Setup(Handle<Transform> follow_obj, const std::string& name, eHudType type);
  void SetHudType(eHudType type);
  void Show(float duration);
  void Hide(float duration);
  void SetBoss();
  void SetNameColor(Color color);
  void SetLv(int32_t lv, float exp_progress);
  void SetActionProgress(float percent);
  void ShowTip(const std::string& tip);
  void SetHPMPProgress(int64_t hp, int64_t hp_max, int64_t mp, int64_t mp_max, float anger, eUnitWuXingType hudun_type,
                       int64_t hudun_value, int64_t hudun_max, int32_t hp_level_index, int32_t hp_level_total,
                       float hp_level_progress);
  void ChangeExp(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv, float cur_exp_percent,
                 float delay);
  void UpdateHpBarVisibility() {}
  /// The receiver of the experience tween; a template that animates the bar supplies its own.
  void OnExpValueChange(float value);

  // The unit's states.
  /// Adds or merges; true when a new entry was made.
  bool AddState(Handle<UnitBattleControl> unit, Ref<StateData> state, Handle<Transform> effect_attach_point);
  void BattleUpdate(float delta_time, const Handle<UnitBattleControl>& unit);
  void TriggerState(const Handle<UnitBattleControl>& unit, eStateType state_type);
  void ReduceStateUseTime(eStateType type, float delay);
  void CorrectStateUseTime(const Handle<UnitBattleControl>& unit);
  void SetFlagNeedCorrectStateUseTime() {
    _need_correct_state_use_time = true;
    ++_flags_raised;
  }
  void ClearFlagNeedCorrectStateUseTime() { _need_correct_state_use_time = false; }
  bool IsNeedCorrectStateUseTime() const { return _need_correct_state_use_time; }
  /// How many times any HUD has been flagged so far: while it stands still, a HUD that was not flagged
  /// at the last look is still not.
  static std::uint64_t FlagsRaised() { return _flags_raised; }
  bool HaveState(eStateType type) const;
  float GetStateValue(eStateType type) const;
  int32_t GetStateUseTime(eStateType type) const;
  /// From the last added to the first: the states whose buff flag matches, special ones left out.
  std::vector<Ref<StateData>> GetTypeState(bool buff_or_debuff) const;
  int32_t GetShowStateIconCount() const;
  void RemoveState(const Ref<StateData>& state);
  void RemoveStateByType(eStateType type);
  void RemoveAllState();
  void RemoveStates(const std::vector<Handle<BattleStateControl>>& states);
  void RefreshStatePosition(float delay);

  /// Caps over-full use times at the maximum; element marks burst into their effect.
  static void TriggerOverMaxUseTimes(const Handle<UnitBattleControl>& unit, StateData& state, int32_t max_use_times);

  std::vector<Color> _multi_level_hp_colors;
  Handle<Label> _name;
  Handle<UIFollowTarget> _follow;
  Handle<Label> _hp_left_levels;
  Handle<TextureWidget> _next_level_hp_progress;
  Handle<TextureWidget> _hp_progress;
  Handle<TextureWidget> _mp_progress;
  Handle<Label> _hp_detail;
  Handle<Label> _mp_detail;
  Handle<TextureWidget> _shield_progress;
  Handle<Label> _shield_detail;
  Handle<TextureWidget> _anger_progress;
  Handle<TextureWidget> _act_progress;
  Handle<Label> _lv;
  Handle<GameObject> _boss_sign;
  Handle<Transform> _sub_all;
  Handle<GameObject> _map_part;
  Handle<GameObject> _battle_part;
  Handle<GameObject> _hud_tip;  // template
  Handle<Transform> _state_p;
  std::vector<Handle<BattleStateControl>> _state_list;
  eHudType _hud_type = eHudType::Enemy;
  int64_t _mp_detail_value = -1;
  int64_t _hp_detail_value = -1;
  bool _need_correct_state_use_time = false;
  int64_t _shield_detail_value = -1;
  eUnitWuXingType _shield_detail_type{};
  int32_t _hp_left_levels_value = -1;
  int32_t _hp_level_index = -1;

 private:
  static inline std::uint64_t _flags_raised = 0;

  Routine ChangeExpAsyc(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv, float cur_exp_percent,
                        float delay);
  Routine RefreshStatePositionAsync(float delay);
  void FadeTo(float alpha, float duration);
};

class ReadyBattleUnitShowItem : public Component {
 public:
  static void Describe(Type<ReadyBattleUnitShowItem>& type);

  void Setup(Ref<Texture> icon, const std::string& title, const std::string& level);

  Handle<TextureWidget> _icon;
  Handle<Label> _title_lb;
  Handle<Label> _level_lb;
};

}  // namespace brevink
