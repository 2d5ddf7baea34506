// Bodies that wait for the battle controller, the damage records, the states and the unit HUD.
#include <optional>

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/damage_number.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

using U = UnitBattleControl;
using OptV = std::optional<Vector3>;

// ---- skill targets ----
// ---- actions ----
// ---- target selection ----
// ---- projectiles ----
// ---- skill button ----
const std::array<Color, 6> BattleSkillButtonControl::_wuxing_type_colors{};
void BattleSkillButtonControl::Describe(Type<BattleSkillButtonControl>&) {}
void BattleSkillButtonControl::Setup(const Handle<UnitControl>&) { Unfinished("BattleSkillButtonControl.Setup"); }
void BattleSkillButtonControl::SetUnitBattleControl(const Handle<UnitBattleControl>& unit) { _unit = unit; }
void BattleSkillButtonControl::OnClickCastSkill() {}
void BattleSkillButtonControl::OnClickAutoCast() {}
void BattleSkillButtonControl::OnClickSelectUnit() {}
void BattleSkillButtonControl::RequestCastSkill(bool) {}
void BattleSkillButtonControl::SetSelected(bool is_selected) { _is_selected = is_selected; }
bool BattleSkillButtonControl::IsUnitDeadOrDestroy() const { return !_unit; }
void BattleSkillButtonControl::RefreshDpsShow(float) {}
void BattleSkillButtonControl::RefreshCanCastShow(float, eUnitBattleState, int32_t) {}
int32_t BattleSkillButtonControl::GetSkillTargetCount() const { return 0; }
void BattleSkillButtonControl::RefreshShow() {}
void BattleSkillButtonControl::RefreshSkillShow(const Ref<SkillData>&) {}
void BattleSkillButtonControl::RefreshAutoCastShow() {}
void BattleSkillButtonControl::LateUpdate() {}
std::string BattleSkillButtonControl::FormatCdString(float) { return {}; }
std::string BattleSkillButtonControl::GetAutoCastAngerSkillKey(int32_t) { return {}; }
eBattleCommandState BattleSkillButtonControl::LoadAutoCastAngerSkill(int32_t) { return eBattleCommandState::Auto; }
void BattleSkillButtonControl::SaveAutoCastAngerSkill(int32_t, eBattleCommandState) {}

// ---- damage numbers ----
const std::array<Color, 6> DamageShow::_damage_type_colors{};
void DamageShow::Describe(Type<DamageShow>&) {}
void DamageShow::Setup(eDamageShowType, int64_t, eDamageType, const std::string&, const std::string&, float, bool, bool,
                       bool, bool, const std::string&) {
  Unfinished("DamageShow.Setup");
}
void DamageShow::Update() {}
Routine DamageShow::TweenEffectAsync(bool) { co_return; }
Routine DamageShow::SetupAsyc(eDamageShowType, int64_t, std::string, std::string, float, bool, bool, bool, bool,
                              std::string) {
  co_return;
}
DamageNumberLook DamageShow::LookOf(eDamageShowType, bool, bool, bool) { return {}; }
std::string DamageShow::ComposeText(eDamageShowType, int64_t, const std::string&, const std::string&, bool, bool,
                                    bool) {
  return {};
}
void DamageShow::Move(float) {}
Routine DamageShow::FadeOut() { co_return; }
void DamageShowPlayer::Describe(Type<DamageShowPlayer>&) {}
void DamageShowPlayer::Setup(eDamageShowType, int64_t, eDamageType, const std::string&, const std::string&, float, bool,
                             bool, bool, bool, const std::string&) {
  Unfinished("DamageShowPlayer.Setup");
}
Routine DamageShowPlayer::TweenEffectAsync(bool) { co_return; }
void DamageShowPlayer::Move(float) {}

}  // namespace brevink
