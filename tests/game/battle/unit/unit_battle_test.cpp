/*
 * Drives single battle units by hand and checks their states, skills, shields, revivals and hits.
 * The fixture switches the battle's own loop off, so a test advances a unit with BattleUpdate, or
 * steps engine frames where tweens, routines or delayed removal are involved. Actions that a unit
 * queues therefore stay in the battle's _damage_infos, where Queued finds them by type. To see the
 * effect of an action, tests pass it straight to a DoDamageAction method or to TakeAction. Most
 * state fields are written directly on _unit_state after the unit is set up.
 */
#include "game/battle/unit/unit_battle_control.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "battle_unit_fixture.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/unit/unit_battle_state.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "game/core/test_bed.hpp"

namespace brevink {
namespace {

class UnitBattleTest : public BattleUnitFixture {
 protected:
  /// A unit set up for battle with a HUD of its own, as the battle start gives heroes.
  Handle<UnitBattleControl> SetUpUnit(bool player_side, Vector3 position) {
    // Setup receives the state that AddUnit has already filled, so the unit starts with 100 of 100
    // HP and an MP maximum of 100.
    auto unit = AddUnit(player_side, position);
    auto state = unit->_unit_state;
    auto hud = engine.CreateObject("hud")->AddComponent<UnitHudInfoControl>();
    unit->Setup(nullptr, state, "", player_side, false, eUnitType::Creep, hud);
    return unit;
  }

  // Collects the pending actions of type T in queue order and leaves the queue as it was, so a
  // second call still sees the earlier ones.
  template <class T>
  std::vector<Ref<T>> Queued() {
    std::vector<Ref<T>> found;
    for (const auto& record : battle->_damage_infos) {
      // The cast gives an empty reference for an action of another type, and such records are
      // skipped.
      if (auto typed = record._action.As<T>()) found.push_back(typed);
    }
    return found;
  }
};

TEST_F(UnitBattleTest, StateMachineStartsIdleAndReusesOneObjectPerState) {
  UnitBattleStateManager fresh;
  // A manager that no unit has set up reports Dead; Setup is what brings a unit to Idle, as the
  // end of this test shows.
  EXPECT_EQ(fresh.CurrentState(), eUnitBattleState::Dead);
  // The same object comes back on each request, so whatever a state keeps in its fields lasts into
  // its next entry unless it is reset there.
  EXPECT_EQ(fresh.AllocateState(eUnitBattleState::Idle), fresh.AllocateState(eUnitBattleState::Idle));
  EXPECT_EQ(fresh.AllocateState(static_cast<eUnitBattleState>(42)), nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Cannot allocate state of type 42."));
  log.Clear();
  auto unit = SetUpUnit(false, {0, 0, 0});
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::Idle);
}

TEST_F(UnitBattleTest, AnEnemyAppearsForSixTenthsOfASecondThenWaits) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  unit->EnterEnemyUnitAppearState();
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::EnemyUnitAppear);
  // 0.5 s falls short of the 0.6 s appearance; the next 0.2 s makes 0.7 s and ends it.
  unit->BattleUpdate(0.5f);
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::EnemyUnitAppear);
  unit->BattleUpdate(0.2f);
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::Idle);
}

TEST_F(UnitBattleTest, BasicAttackInRangeCastsItsTimelineAndStunBreaksIt) {
  auto hero = SetUpUnit(true, {0, 0, 0});
  auto foe = SetUpUnit(false, {0, 0, 1});
  hero->_unit_state->_attack_speed = 100;
  auto skill = MakeRef<SkillData>();
  // The foe stands one unit away, inside the range of 2, so the hero can cast without moving
  // first.
  skill->_range = 2;
  skill->_facing_type = eSkillFacingType::KeepCurrent;
  skill->_timeLine = MakeRef<TimeLine>();
  auto bullet = MakeRef<FireBulletAction>();  // no projectile template: the main action launches nothing
  bullet->_skill_target = eSkillTarget::EnemyFront;
  // The node at 0.2 s keeps the cast running through the next 0.1 s update, which leaves a cast
  // for the stun to interrupt. Init follows AddNode so that it sees the finished timeline.
  skill->_timeLine->AddNode(0.2f, bullet);
  skill->_timeLine->Init(*skill, false, 0);
  hero->_unit_state->_skills = {skill};
  // Sequence entries are indexes into _skills, not skill ids.
  hero->_unit_state->_skill_cast_sequence = {0};
  hero->BattleBeginSetCd();  // the first attack is ready at once
  hero->BattleUpdate(0.1f);
  ASSERT_EQ(hero->CurrentState(), eUnitBattleState::CastingSkill);
  // Starting the attack spends the stored energy, so the next attack has to wait until it has
  // grown again.
  EXPECT_EQ(hero->_atking_energy, 0);
  hero->BattleUpdate(0.1f);
  EXPECT_EQ(hero->CurrentState(), eUnitBattleState::CastingSkill);
  // A stun mid-cast (as AddState enters it) loses the attack; with no stun state left the unit waits again.
  hero->GetStateManager().ChangeState(*hero, eUnitBattleState::YunXuan);
  EXPECT_EQ(hero->CurrentState(), eUnitBattleState::YunXuan);
  hero->BattleUpdate(0.1f);
  EXPECT_EQ(hero->CurrentState(), eUnitBattleState::Idle);
  // Energy grew by 0.1 in each of the cast, the stun and the wait: the 0.3 the next attack needs.
  hero->BattleUpdate(0.1f);
  EXPECT_EQ(hero->CurrentState(), eUnitBattleState::CastingSkill);
  EXPECT_EQ(hero->_next_skill_index, 0);  // the one-entry sequence wrapped
}

TEST_F(UnitBattleTest, RequestedUltimateDashesToAFarTargetThenCastsAndIsCounted) {
  auto hero = SetUpUnit(true, {0, 0, 0});
  SetUpUnit(false, {0, 0, 10});
  auto jueji = MakeRef<SkillData>();
  jueji->_type = eSkillMainType::Anger;
  // The foe is 10 away and the range is only 1, so the ultimate has to begin with a dash.
  jueji->_range = 1;
  jueji->_cast_cd = 6;
  jueji->_facing_type = eSkillFacingType::KeepCurrent;
  jueji->_timeLine = MakeRef<TimeLine>();
  jueji->_timeLine->AddNode(0.1f, MakeRef<FireBulletAction>());
  jueji->_timeLine->Init(*jueji, false, 0);
  hero->_unit_state->_skills = {jueji};
  hero->_unit_state->_jueji_cast_sequence = {0};
  hero->OnRequestCastJueJi(nullptr, false);
  ASSERT_EQ(hero->CurrentState(), eUnitBattleState::CastingAngerSkill);
  // The battle counts units that are casting an ultimate. The count must drop again when the cast
  // ends, which the last line of this test checks.
  EXPECT_EQ(battle->CastingAngerSkillUnitCount(), 1);
  // The cool-down starts with the cast, not after it, at the full 6 seconds.
  EXPECT_FLOAT_EQ(jueji->_current_cd, 6);
  hero->OnRequestCastJueJi(nullptr, false);  // on cool-down: ignored
  // With the battle loop off, the predicate itself updates the hero once per stepped frame, while
  // the engine frames carry the dash tween.
  ASSERT_TRUE(StepUntil(
      [&] {
        hero->BattleUpdate(1.0f / 30);
        return hero->CurrentState() == eUnitBattleState::Idle;
      },
      60));
  StepFrames(10);  // without a model to fade, the dash tween may outlast the cast
  // The dash stops half the skill range short of the target: 10 - 1 / 2 = 9.5.
  EXPECT_NEAR(Distance(hero->Position(), Vector3(0, 0, 9.5f)), 0, 1e-3f);
  EXPECT_EQ(battle->CastingAngerSkillUnitCount(), 0);
}

TEST_F(UnitBattleTest, AnOutOfRangeSequenceEntryOrASkillOfAnotherKindHoldsTheUnitIdle) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  // An empty sequence yields no basic attack; index 3 into an empty skill list must do the same
  // instead of reading past the end.
  EXPECT_EQ(unit->PeekPuGong(), nullptr);
  unit->_unit_state->_skill_cast_sequence = {3};
  EXPECT_EQ(unit->PeekPuGong(), nullptr);
  unit->BattleUpdate(0.1f);
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::Idle);
}

TEST_F(UnitBattleTest, UltimateCoolDownAtBattleBeginIsHalfOrNone) {
  auto unit = SetUpUnit(true, {0, 0, 0});
  auto jueji = MakeRef<SkillData>();
  jueji->_type = eSkillMainType::Anger;
  jueji->_cast_cd = 20;
  unit->_unit_state->_skills = {jueji};
  unit->BattleBeginSetCd();
  // Half of the 20 second cool-down is left to wait at the start of the battle.
  EXPECT_FLOAT_EQ(jueji->_current_cd, 10);
  EXPECT_FLOAT_EQ(unit->_atking_energy, 100);
  // Any carried-over cool-down goes as well: the same call now takes the 10 seconds left above
  // down to 0.
  unit->_unit_state->_no_jueji_cd_on_battle_begin = 1;
  unit->BattleBeginSetCd();
  EXPECT_FLOAT_EQ(jueji->_current_cd, 0);
}

TEST_F(UnitBattleTest, ShieldsMergeElementsAndStopAtFourTimesMaxHp) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  unit->AddHuDun(eUnitWuXingType::Jin, 100);
  unit->AddHuDun(eUnitWuXingType::Jin, 20);
  EXPECT_EQ(unit->GetHuDunType(), eUnitWuXingType::Jin);
  // A second element turns a standing shield into HunYuan, while the values simply add up: 100 +
  // 20 + 30 = 150.
  unit->AddHuDun(eUnitWuXingType::Mu, 30);
  EXPECT_EQ(unit->GetHuDunType(), eUnitWuXingType::HunYuan);
  EXPECT_EQ(unit->GetHuDunValue(), 150);
  // 150 + 1000 would be 1150, but the cap is 4 * 100 = 400.
  unit->AddHuDun(eUnitWuXingType::Shui, 1000);
  EXPECT_EQ(unit->GetHuDunValue(), 400);
  EXPECT_EQ(unit->GetHuDunMax(), 400);
  unit->SetHuDunValue(0);  // broken: the type stays, the next element is not mixed
  EXPECT_EQ(unit->GetHuDunType(), eUnitWuXingType::HunYuan);
  unit->AddHuDun(eUnitWuXingType::Huo, 5);
  EXPECT_EQ(unit->GetHuDunType(), eUnitWuXingType::Huo);
  // The Huo shield still holds 5 points, so adding Shui would normally mix to HunYuan; this flag
  // makes the result Tu instead.
  unit->_unit_state->_tu_hudun_only = 1;
  unit->AddHuDun(eUnitWuXingType::Shui, 5);
  EXPECT_EQ(unit->GetHuDunType(), eUnitWuXingType::Tu);
}

TEST_F(UnitBattleTest, ShieldActionsAreQueuedOnlyFromOnePointAndKeep64Bits) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  unit->AddDamageAction_AddHuDun(1, eUnitWuXingType::Tu, 9999);  // 0.9999 truncates to 0
  EXPECT_TRUE(Queued<DA_AddHuDun>().empty());
  // 100 * 5000 / 10000 gives 50 points, which is enough to be queued.
  unit->AddDamageAction_AddHuDun(100, eUnitWuXingType::Tu, 5000);
  ASSERT_EQ(Queued<DA_AddHuDun>().size(), 1u);
  // The cap follows maximum HP, so it is raised to 4 * 2^40 to keep it from cutting the 2^36
  // shield below.
  unit->_unit_state->_hp_max = int64_t{1} << 40;
  DA_AddHuDun big;
  big._base_value = int64_t{1} << 36;
  big._convert_rate = 10000;
  // Runs the action directly instead of through the queue. The shield of 2^36 needs more than 32
  // bits, and so does its product with the rate of 10000.
  unit->DoDamageAction_AddHuDun(big);
  EXPECT_EQ(unit->GetHuDunValue(), int64_t{1} << 36);
}

TEST_F(UnitBattleTest, ConvertingHpToShieldLeavesOneHp) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  DA_ConvertHpToHuDun all;
  all._hudun_type = eUnitWuXingType::Tu;
  all._convert_rate = 10000;
  // The full rate asks for 100 points but one is held back, so 99 move and the unit stays alive.
  unit->DoDamageAction_ConvertHpToHuDun(all);
  EXPECT_EQ(unit->State()._hp, 1);
  EXPECT_EQ(unit->GetHuDunValue(), 99);
  EXPECT_FALSE(unit->IsDead());
}

TEST_F(UnitBattleTest, PercentHpLossKillsUnlessARevivalCatchesIt) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  // Ten-thousandths of maximum HP: 5000 of 100 HP revives the unit with 50.
  unit->_unit_state->_revive_hp_when_zero = 5000;
  DA_ReduceHpPercent all;
  // This rate is a plain fraction, where 1 means all HP, unlike the ten-thousandths used by the
  // shield and cool-down actions.
  all._reduce_rate = 1;
  unit->DoDamageAction_ReduceHpPercent(all);
  EXPECT_EQ(unit->State()._hp, 50);
  EXPECT_NE(unit->CurrentState(), eUnitBattleState::Dead);
  // The revival was used up by the first loss, so this one is final.
  unit->DoDamageAction_ReduceHpPercent(all);
  EXPECT_EQ(unit->State()._hp, 0);
  EXPECT_EQ(unit->CurrentState(), eUnitBattleState::Dead);
}

TEST_F(UnitBattleTest, ADeadUnitIsRemovedThreeSecondsLaterAndOnlyHeroesAreKept) {
  // Kept bodies are moved under this transform, so it has to exist before a unit dies.
  battle->_dead_unit_p = Handle<Transform>(&engine.CreateObject("dead_units")->Transform());
  auto bench = engine.CreateObject("bench")->AddComponent<TestBed>();
  struct Case {
    bool player_side;
    bool debug_in_editor;
    bool kept;
  };
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
    // The debug case needs both the bench flag and an editor run, so they are switched together.
    bench->_debug_damage_calculation = c.debug_in_editor;
    engine.App().SetEditor(c.debug_in_editor);
    auto unit = AddUnit(c.player_side, {0, 0, 0});
    // These units come from AddUnit without Setup; zero HP and stepped engine frames are enough to
    // lead to the removal.
    unit->_unit_state->_hp = 0;
    // 2.8 s is just short of the three seconds, and the next 0.4 s passes them.
    StepSeconds(2.8f);
    ASSERT_TRUE(unit);
    EXPECT_NE(unit->GetTransform().Parent(), battle->_dead_unit_p);
    StepSeconds(0.4f);
    // An enemy's handle turns false here because its object is destroyed, while a kept unit lives
    // on under the dead units' parent.
    EXPECT_EQ(static_cast<bool>(unit), c.kept) << c.player_side << c.debug_in_editor;
    if (unit) EXPECT_EQ(unit->GetTransform().Parent(), battle->_dead_unit_p);
  }
}

TEST_F(UnitBattleTest, RevivalsWorkOnceEachInOrder) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  unit->_unit_state->_mp = 10;
  unit->_unit_state->_revive_hp_when_zero = 3000;
  unit->_unit_state->_da_dao_zao_hua_revive = 1;
  // Each loss far exceeds the HP left. The first revival gives 3000 ten-thousandths of 100, which
  // is 30; the second restores HP and MP to their maximum; the third loss finds nothing left and
  // stops at 0.
  unit->ChargeHp(-1000);
  EXPECT_EQ(unit->State()._hp, 30);
  unit->ChargeHp(-1000);
  EXPECT_EQ(unit->State()._hp, 100);
  EXPECT_EQ(unit->State()._mp, 100);
  unit->ChargeHp(-1000);
  EXPECT_EQ(unit->State()._hp, 0);
}

TEST_F(UnitBattleTest, CoolDownCutTakesAShareOfWhatRemainsOfUltimatesOnly) {
  auto unit = SetUpUnit(false, {0, 0, 0});
  auto jueji = MakeRef<SkillData>();
  jueji->_type = eSkillMainType::Anger;
  jueji->_current_cd = 8;
  auto basic = MakeRef<SkillData>();
  basic->_current_cd = 8;
  unit->_unit_state->_skills = {jueji, basic};
  DA_ReduceCd half;
  half._reduce_rate = 5000;
  // TakeAction picks the handler from the action's type. Half of the remaining 8 seconds leaves 4
  // on the ultimate, and the basic skill keeps its 8.
  unit->TakeAction(MakeRef<DA_ReduceCd>(half));
  EXPECT_FLOAT_EQ(jueji->_current_cd, 4);
  EXPECT_FLOAT_EQ(basic->_current_cd, 8);
}

TEST_F(UnitBattleTest, RangeSubtractsBothRadiiAndTeleportLandsHalfARangeShort) {
  auto a = AddUnit(true, {0, 0, 0});
  auto b = AddUnit(false, {0, 0, 3});
  // Bare units add no radius of their own, so the result is the plain distance between their
  // positions.
  EXPECT_FLOAT_EQ(UnitBattleControl::GetSkillRangeDistance(a, b), 3);
  EXPECT_FLOAT_EQ(UnitBattleControl::GetSkillRangeDistance(a, Vector3(0, 0, -2)), 2);
  // The second argument is the direction of approach: half of the range 4 is taken back along z,
  // from 10 to 8, and the height of 1 is flattened to 0. With a zero direction, as in the last
  // check, the target point itself is returned.
  Vector3 landing = UnitBattleControl::TeleportLandingPoint({0, 1, 10}, {0, 0, 10}, 4);
  EXPECT_NEAR(Distance(landing, Vector3(0, 0, 8)), 0, 1e-5f);
  EXPECT_EQ(UnitBattleControl::TeleportLandingPoint({2, 0, 2}, {0, 0, 0}, 4), Vector3(2, 0, 2));
}

TEST_F(UnitBattleTest, JumpTeleportLandsShortOfTheTargetAndCallsBack) {
  auto unit = AddUnit(true, {0, 0, 0});
  bool done = false;
  // The teleport is a routine that runs on the unit over several frames, so the test steps the
  // engine until the callback sets done. Half of 4 short of z = 10 is 8.
  unit->StartRoutine(unit->TeleportToSkillTargetAsync(
      MakeRef<SkillTargetPosition>(Vector3(0, 0, 10)), 4, [&done] { done = true; }, eSkillTeleportStyle::Jump));
  ASSERT_TRUE(StepUntil([&] { return done; }, 30));
  EXPECT_NEAR(Distance(unit->Position(), Vector3(0, 0, 8)), 0, 1e-3f);
}

TEST_F(UnitBattleTest, ShieldAbsorbsBeforeHealthIsLost) {
  auto attacker = SetUpUnit(true, {0, 0, 0});
  auto defender = SetUpUnit(false, {0, 0, 1});
  // Maximum HP of 1000 raises the shield cap to 4000, so the shield added below fits in full.
  defender->_unit_state->_hp = defender->_unit_state->_hp_max = 1000;
  // Builds a new record on each call, so the second hit shares nothing with the first.
  auto hit = [&] {
    auto info = MakeRef<DamageInfo>();
    info->_attacker = attacker;
    info->_defender = defender;
    auto component = MakeRef<Damage>();
    component->_value = 300;
    info->_damage.push_back(component);
    return info;
  };
  defender->AddHuDun(eUnitWuXingType::Jin, 4000);
  // The return value counts what the shield took as well as lost HP; here the shield took
  // everything.
  int64_t absorbed = defender->TakeDamage(hit());
  EXPECT_GT(absorbed, 0);
  EXPECT_EQ(defender->GetHuDunValue(), 4000 - absorbed);
  EXPECT_EQ(defender->State()._hp, 1000);  // the whole hit went to the shield
  // A shield smaller than the hit takes its all; the rest reaches HP, and the hit counts both parts.
  defender->SetHuDunValue(10);
  int64_t total = defender->TakeDamage(hit());
  EXPECT_EQ(defender->GetHuDunValue(), 0);
  EXPECT_GT(total, 10);
  // A total of 300, for example, would spend 10 on the shield and 290 on HP, leaving 710.
  EXPECT_EQ(defender->State()._hp, 1000 - (total - 10));
}

TEST_F(UnitBattleTest, ElementMarksNeverLandOnTheSameElementAndRepeatPerFullRate) {
  auto defender = SetUpUnit(false, {0, 0, 0});
  auto info = MakeRef<DamageInfo>();
  info->_defender = defender;
  info->_attach_jin = 20000;
  Damage jin;
  jin._type = eDamageType::Jin;
  defender->_unit_state->_body_wuxing = static_cast<int32_t>(eUnitWuXingType::Jin);
  UnitBattleControl::DoAddAttachState(info, jin);
  // Body and mark are both Jin, so nothing is queued in spite of a rate far above certainty.
  EXPECT_TRUE(Queued<DA_AddState>().empty());
  defender->_unit_state->_body_wuxing = static_cast<int32_t>(eUnitWuXingType::Shui);
  UnitBattleControl::DoAddAttachState(info, jin);
  auto marks = Queued<DA_AddState>();
  ASSERT_EQ(marks.size(), 2u);  // two sure rolls
  EXPECT_EQ(marks[0]->_state_type, eStateType::AttachJin);
  EXPECT_EQ(marks[0]->_unit, defender);
}

TEST_F(UnitBattleTest, AHitLeavesNoTraceOnAnAttackerThatIsGone) {
  auto attacker = SetUpUnit(true, {0, 0, 0});
  auto defender = SetUpUnit(false, {0, 0, 1});
  auto info = MakeRef<DamageInfo>();
  info->_attacker = attacker;
  info->_defender = defender;
  // With a living attacker this rate would give HP back on the hit, which makes the empty queue
  // below meaningful.
  info->_recover_hp_on_hit = 10000;
  auto component = MakeRef<Damage>();
  // 1000 against 100 HP makes the hit deadly, so a kill reward would be due too.
  component->_value = 1000;
  info->_damage.push_back(component);
  // The attacker must be gone before the hit lands, and the stepped frame lets the destruction
  // finish, which leaves the handle in info empty.
  Destroy(attacker->Object());
  StepFrames(1);
  defender->TakeDamage(info);
  EXPECT_EQ(defender->CurrentState(), eUnitBattleState::Dead);
  EXPECT_TRUE(battle->_damage_infos.empty());  // no kill reward or on-hit gain for a gone attacker
}

}  // namespace
}  // namespace brevink
