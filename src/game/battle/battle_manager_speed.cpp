// The battle screen's own controls: the speed button, the choice of the selected hero, the button bar's
// scale on short screens and a short slow motion.
#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/my_time_scale.hpp"
#include "game/core/test_bed.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/root.hpp"

namespace brevink {

namespace {
constexpr const char* kSpeedKey = "battle_speed_up";
constexpr float kBarHeightShare = 0.25f;
constexpr float kBarDesignHeight = 600;
constexpr float kSlowScale = 0.1f;
constexpr float kSlowSeconds = 0.05f;
}  // namespace

void BattleManager::InitializeCheckBoxOnce() {
  // OnResetModule clears this flag, so the saved speed is read again for the first battle after a
  // reset.
  if (_is_checkbox_initialized) return;
  _is_checkbox_initialized = true;
  LoadSpeedUp();
  if (_checkbox_speed_up) {
    _checkbox_speed_up->SetChecked(_speed_up > 0);
    Handle<BattleManager> self(this);
    _checkbox_speed_up->SetClickedCallBack([self](Handle<CheckBox> sender) {
      // The handle is tested at each click, since the check box may outlive the manager.
      if (self) self->OnClickCheckBoxSpeedUp(sender);
    });
  }
}

// A player with no saved value starts at level 0, normal speed.
void BattleManager::LoadSpeedUp() { _speed_up = MyPlayerPrefs::UserInstance().GetInt(kSpeedKey, 0); }

void BattleManager::SaveSpeedUp() {
  MyPlayerPrefs::UserInstance().SetInt(kSpeedKey, _speed_up);
  MyPlayerPrefs::Save();
}

void BattleManager::OnClickCheckBoxSpeedUp(Handle<CheckBox> /*sender*/) {
  // Steps through the levels and wraps: with a maximum of 2 the clicks give 1, 2, 0. The tick
  // shows whether any speed-up is on, so it stays set from 1 to 2.
  _speed_up = _speed_up < _max_speed_up ? _speed_up + 1 : 0;
  if (_checkbox_speed_up) _checkbox_speed_up->SetChecked(_speed_up > 0);
  SaveSpeedUp();
  ApplySpeedUp();
}

void BattleManager::ApplySpeedUp() {
  // The label shows the level plus one, not the ratio: level 0 reads x1 even if the table holds
  // another speed for it.
  if (_speed_up_lb) _speed_up_lb->SetText("x" + std::to_string(_speed_up + 1));
  // A level without an entry keeps normal speed rather than reading past the table.
  const bool known = _speed_up >= 0 && _speed_up < static_cast<int32_t>(_speed_ratio.size());
  ApplySpeed(known ? _speed_ratio[static_cast<size_t>(_speed_up)] : 1.0f);
}

void BattleManager::ApplySpeed(float time_scale) { MyTimeScale::timeScale(time_scale); }

// Brings a level outside the present range back into it: a saved 3 with a maximum of 2 becomes 2.
// `_max_speed_up` must not be negative, as std::clamp needs ordered bounds.
void BattleManager::CorrectSpeedUp() { _speed_up = std::clamp(_speed_up, 0, _max_speed_up); }

void BattleManager::OnBattleSkillButtonChoosed(Handle<BattleSkillButtonControl> sender) {
  // Buttons of dead units are ignored. A null sender passes and clears the selection.
  if (sender && sender->IsUnitDeadOrDestroy()) return;
  OnBattleSkillButtonChoosedInternal(sender);
}

// RemoveUnit also calls this, with the next living hero's button or null. The highlights are set
// again each time, but the change is announced only when the selection really differs.
void BattleManager::OnBattleSkillButtonChoosedInternal(Handle<BattleSkillButtonControl> sender) {
  for (const Handle<BattleSkillButtonControl>& button : _skill_buttons) {
    if (button) button->SetSelected(button == sender);
  }
  if (_cur_selected_button != sender) {
    _cur_selected_button = sender;
    OnSelectedBattleSkillButtonChanged();
  }
}

void BattleManager::OnSelectedBattleSkillButtonChanged() {
  if (Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance()) zhenxing->RefreshShowSignStyle();
}

void BattleManager::FixBattleSkillButtonHeight() {
  Handle<UIManager> ui = FindQuietly<UIManager>();
  if (!ui || !ui->_ui_root || !_action_btns_p || !_action_btns_p->Parent()) return;
  Handle<Root> root = ui->_ui_root->Object().GetComponent<Root>();
  if (!root) return;
  // A quarter of the root's height is compared with the design height. At 1800 that is 450, giving
  // a scale of 0.75; from 2400 up the bar keeps its size, so it is only ever shrunk.
  const float h = static_cast<float>(root->ActiveHeight()) * kBarHeightShare;
  if (h < kBarDesignHeight) {
    const float scale = h / kBarDesignHeight;
    _action_btns_p->Parent()->SetLocalScale({scale, scale, scale});
  }
}

// Returns without waiting; the slow motion runs on as its own routine.
void BattleManager::ShowBattleSlow(Handle<UnitBattleControl> /*last_enemy*/) { StartRoutine(ShowBattleSlowAsync()); }

Routine BattleManager::ShowBattleSlowAsync() {
  ApplySpeed(kSlowScale);
  co_await Seconds(kSlowSeconds);
  Handle<TestBed> bench = TestBed::Instance();
  ApplySpeed(bench ? bench->_time_scale : 1.0f);
}

}  // namespace brevink
