/*
 * These functions look the battle controller up anew on each use and forward to it, so a battle
 * that begins or ends is noticed without any of them keeping a handle between calls. Requests pass
 * ownership of their record on to the controller, while queries copy a field out or hand back its
 * result. CalculateFinalPower alone skips the lookup, because it calls a static function of the
 * controller's class.
 */
#include "game/battle/unit/battle_links.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_lookup.hpp"

namespace brevink {

namespace {

// PresentInstance caches a hit, so repeated calls stay cheap during a battle. After a failed
// search it gives up until the frame count changes, unless something else has cached the
// controller meanwhile.
Handle<BattleManager> Battle() { return PresentInstance<BattleManager>(); }

class NoMainAction final : public IMainAction {
 public:
  eSkillTarget Target() const override { return eSkillTarget::PreTarget; }
  int32_t GetTargetCount(const SkillData& /*skill*/) const override { return 0; }
};

}  // namespace

bool BattleLinks::InBattle() { return static_cast<bool>(Battle()); }

void BattleLinks::AddDamageInfo(Ref<DamageInfoBase> info) {
  // The record is moved only once a controller is found; otherwise this function's reference is
  // simply released on return.
  if (auto battle = Battle()) battle->AddDamageInfo(std::move(info));
}

void BattleLinks::AddDamageAction(Ref<DamageAction> action) {
  if (auto battle = Battle()) battle->AddDamageAction(std::move(action));
}

int32_t BattleLinks::SumAuraValue(eAuraType type, bool is_player_side) {
  auto battle = Battle();
  return battle ? battle->SumAuraValue(type, is_player_side) : 0;
}

BattleSides BattleLinks::Sides() {
  BattleSides sides;
  auto battle = Battle();
  if (!battle) return sides;
  // These are pointers to the controller's own lists, not copies. They follow later changes to the
  // lists and must not be used once the controller is gone.
  sides.heroes = &battle->_hero_list;
  sides.enemies = &battle->_enemy_list;
  // The map is tested separately because a controller may have none yet; the lists are then set
  // while the anchors keep their defaults.
  if (battle->_cur_map) {
    sides.anchor_bottom_center = battle->_cur_map->_anchor_bottom_center;
    sides.anchor_top_center = battle->_cur_map->_anchor_top_center;
  }
  return sides;
}

void BattleLinks::RemoveUnit(const Handle<UnitBattleControl>& unit) {
  if (auto battle = Battle()) battle->RemoveUnit(unit);
}

int32_t BattleLinks::CastingAngerSkillUnitCount() {
  auto battle = Battle();
  return battle ? battle->CastingAngerSkillUnitCount() : 0;
}

void BattleLinks::ChangeCastingAngerSkillUnitCount(int32_t change) {
  auto battle = Battle();
  if (!battle) return;
  // Only the sign of the change counts: 3 adds one step just as 1 does, and 0 does nothing.
  if (change > 0) battle->AddCastingAngerSkillUnitCount();
  if (change < 0) battle->SubCastingAngerSkillUnitCount();
}

Handle<Transform> BattleLinks::UnitParent() {
  auto battle = Battle();
  return battle ? battle->_unit_p : Handle<Transform>();
}

Handle<Transform> BattleLinks::UnitHudParent() {
  auto battle = Battle();
  return battle ? battle->_unit_hud_p : Handle<Transform>();
}

Handle<Transform> BattleLinks::DamageHudParent() {
  auto battle = Battle();
  return battle ? battle->_damage_hud_p : Handle<Transform>();
}

Handle<Transform> BattleLinks::DeadUnitParent() {
  auto battle = Battle();
  return battle ? battle->_dead_unit_p : Handle<Transform>();
}

Handle<GameObject> BattleLinks::UnitAppearObj() {
  auto battle = Battle();
  return battle ? battle->_unit_appear_obj : Handle<GameObject>();
}

Handle<GameObject> BattleLinks::AoeWarningTemplate(bool box) {
  auto battle = Battle();
  if (!battle) return {};
  return box ? battle->_aoe_warning_box_obj : battle->_aoe_warning_sphere_obj;
}

Handle<BattleSkillButtonControl> BattleLinks::SelectedButton() {
  auto battle = Battle();
  return battle ? battle->_cur_selected_button : Handle<BattleSkillButtonControl>();
}

Handle<Transform> BattleLinks::SpawnPoint(bool player_side) {
  auto battle = Battle();
  if (!battle || !battle->_cur_map) return {};
  return player_side ? battle->_cur_map->_player_gen_p : battle->_cur_map->_enemy_gen_p;
}

Vector3 BattleLinks::FindZhenXingPosition(const UnitBattleControl& unit, const Vector3& fallback) {
  auto battle = Battle();
  // The fallback answers only for a missing battle; with a controller present, its result is
  // returned as it is.
  return battle ? battle->FindZhenXingPosition(unit) : fallback;
}

void BattleLinks::ReportDirectDamage(int64_t damage) {
  if (auto battle = Battle()) battle->ReportDirectDamage(damage);
}

void BattleLinks::ReportAvgDamage(int64_t damage) {
  if (auto battle = Battle()) battle->ReportAvgDamage(damage);
}

Ref<DamageInfoBase> BattleLinks::CreateAttackerDamageInfoBase(TimeLineActionContext& ctx, const IMainAction* action) {
  auto battle = Battle();
  if (!battle) return {};
  // The record builder takes an action but reads nothing of it; a record without one passes a neutral stand-in.
  static const NoMainAction none;
  return battle->CreateAttackerDamageInfoBase(ctx, action != nullptr ? *action : none);
}

int64_t BattleLinks::CalculateFinalPower(const UnitBattleControl& attacker, const UnitState& attacker_state,
                                         const SkillData& skill, int64_t mana_cost, TimeLineActionContext& ctx) {
  return BattleManager::CalculateFinalPower(attacker, attacker_state, skill, mana_cost, ctx);
}

}  // namespace brevink
