// BattleSkillButtonControl: a hero's button on the battle screen. It shows the hero's portrait and
// element, its next ultimate with the cool-down, whether it can be cast now, whether it casts by itself,
// and the hero's damage per second; it asks the hero to cast, toggles auto-casting (saved per hero) and
// selects the hero for formation and joystick control. It polls its hero in the late per-frame hook and
// redraws only what changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;
class Panel;
struct SkillData;
class TextureWidget;
class Transform;
class UnitBattleControl;
class UnitControl;
class UnitHudInfoControl;
class UnitModelControl;

class BattleSkillButtonControl final : public Component {
 public:
  using OnRequestCastSkill = Delegate<void(Handle<BattleSkillButtonControl> sender, bool by_auto_cast)>;
  using OnChooseBattleSkillButton = Delegate<void(Handle<BattleSkillButtonControl> sender)>;

  /// Tints of the element background, by element (HunYuan and anything else use index 0).
  static const std::array<Color, 6> _wuxing_type_colors;

  static void Describe(Type<BattleSkillButtonControl>& type);

  void Setup(const Handle<UnitControl>& unit);
  void SetUnitBattleControl(const Handle<UnitBattleControl>& unit);
  Handle<UnitBattleControl> GetUnitBattleControl() const { return _unit; }
  eBattleCommandState CommandState() const { return _command_state; }
  void RequestRefresh() { _refresh_required = true; }
  void OnClickCastSkill();
  void OnClickAutoCast();
  void OnClickSelectUnit();
  void RequestCastSkill(bool by_auto_cast);
  void SetSelected(bool is_selected);
  bool IsSelected() const { return _is_selected; }
  bool IsUnitDeadOrDestroy() const;
  void RefreshDpsShow(float total_elapsed_seconds);
  void RefreshCanCastShow(float skill_cur_cd, eUnitBattleState battle_state, int32_t skill_target_count);
  bool CanCastSkill() const { return _can_cast_skill; }
  int32_t GetSkillTargetCount() const;
  void RefreshShow();
  void RefreshSkillShow(const Ref<SkillData>& skill);
  void RefreshAutoCastShow();
  void LateUpdate() override;

  /// A cool-down as shown: the next whole number up from 1 s, one decimal below.
  static std::string FormatCdString(float cd);
  static std::string GetAutoCastAngerSkillKey(int32_t unit_id);
  static eBattleCommandState LoadAutoCastAngerSkill(int32_t unit_id);
  static void SaveAutoCastAngerSkill(int32_t unit_id, eBattleCommandState state);

  Handle<Transform> _content_p;
  Handle<GameObject> _shine_border;
  OnRequestCastSkill _on_request_cast_skill;
  OnChooseBattleSkillButton _on_choosed;
  Handle<TextureWidget> _skill_icon;
  Handle<TextureWidget> _skill_icon_bg;
  Handle<TextureWidget> _skill_cd_mask;
  Handle<Label> _skill_cd_lb;
  Handle<GameObject> _selected_sign;
  std::vector<Handle<Panel>> _alpha_panels;
  Handle<TextureWidget> _head_icon;
  Handle<TextureWidget> _wuxing_bg;
  Handle<UnitHudInfoControl> _hud_control;
  Handle<Label> _dps_lb;
  Handle<TextureWidget> _auto_cast;
  float _skill_cur_cd = 0;
  float _skill_full_cd = 0;
  eUnitBattleState _battle_state = eUnitBattleState::Idle;
  int32_t _skill_target_count = 0;
  Ref<SkillData> _skill;
  Handle<UnitBattleControl> _unit;
  Handle<UnitModelControl> _unit_model;
  bool _refresh_required = true;
  bool _is_first_show = true;
  bool _can_cast_skill = false;
  bool _is_selected = false;
  int32_t _unit_id = 0;
  eBattleCommandState _command_state = eBattleCommandState::Auto;
};

}  // namespace brevink
