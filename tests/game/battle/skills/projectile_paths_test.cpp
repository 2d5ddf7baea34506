// Bouncing and exploding projectiles: what a hit leaves behind on the real engine.
#include <gtest/gtest.h>

#include "../unit/battle_unit_fixture.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/core/utils.hpp"

namespace brevink {
namespace {

// Hits are reported by calling DoNotifyHitUnit and OnMoveOver directly, so no test depends on
// flight time or collision.
class ProjectilePathsTest : public BattleUnitFixture {
 protected:
  ProjectilePathsTest() { engine.CreateObject("utils")->AddComponent<Utils>(); }

  // A bolt at (1, 0, 2) fired by a hero at an enemy, counting every hit its callback reports.
  Handle<EffectSingleTarget> Bolt(const Handle<UnitBattleControl>& source, const Handle<UnitBattleControl>& target,
                                  Ref<DamageInfoBase> damage, int32_t bounces, Handle<GameObject> bounce_prefab) {
    auto object = engine.CreateObject("bolt");
    object->Transform().SetPosition({1, 0, 2});
    auto bolt = object->AddComponent<EffectSingleTarget>();
    bolt->Setup(Handle<Transform>(&object->Transform()), target, source, std::move(damage), 0, bounces,
                std::move(bounce_prefab));
    bolt->_notifyHitUnit = [this](IDamageEffect&, const Handle<UnitBattleControl>& hit,
                                  const Handle<UnitBattleControl>&) { hits.push_back(hit); };
    return bolt;
  }

  // The projectiles other than `except` whose target is `target`.
  std::vector<Handle<EffectSingleTarget>> BoltsAt(const Handle<UnitBattleControl>& target,
                                                  const Handle<EffectSingleTarget>& except) const {
    std::vector<Handle<EffectSingleTarget>> found;
    for (const auto& bolt : engine.FindObjectsOfType<EffectSingleTarget>(true)) {
      if (bolt != except && bolt->GetTarget() == target) found.push_back(bolt);
    }
    return found;
  }

  std::vector<Handle<UnitBattleControl>> hits;
};

TEST_F(ProjectilePathsTest, AHitBouncesToTheOnlyOtherLivingMateWithOneBounceLess) {
  auto hero = AddUnit(true, {0, 0, 0});
  auto first = AddUnit(false, {0, 0, 5});
  auto second = AddUnit(false, {4, 0, 5});
  auto prefab = engine.CreateObject("bounce_template");
  prefab->AddComponent<EffectSingleTarget>();
  prefab->SetActive(false);
  auto damage = MakeRef<DamageInfo>();
  // With two bounces to start, the hit spends one. The fired bolt and its follower must then both
  // hold 1, so a chain shares one falling count and comes to an end.
  auto bolt = Bolt(hero, first, damage, 2, prefab);

  bolt->DoNotifyHitUnit(first);

  // Only the first hit is reported so far: the follower has been created but has not struck.
  EXPECT_EQ(hits, (std::vector{first}));
  EXPECT_EQ(bolt->_bounce_times, 1);
  auto bounced = BoltsAt(second, bolt);
  ASSERT_EQ(bounced.size(), 1u);
  const auto& next = bounced.front();
  EXPECT_EQ(next->_bounce_times, 1);
  EXPECT_EQ(next->_source_unit, hero);
  EXPECT_EQ(next->_damage_info.Get(), damage.Get());  // the same record, not a copy
  EXPECT_EQ(next->_bounce_prefab, prefab);
  // The follower starts where the first bolt stood, at (1, 0, 2), not at the unit that was hit at
  // (0, 0, 5).
  EXPECT_NEAR(Distance(next->GetTransform().Position(), Vector3(1, 0, 2)), 0, 1e-5f);
  // Its hit reports through the same callback.
  next->DoNotifyHitUnit(second);
  EXPECT_EQ(hits, (std::vector{first, second}));
}

// Two reasons for not bouncing, with different effects on the count: without another mate it stays
// at 3, but with a mate and no template it still drops from 1 to 0. The hit itself is reported in
// both cases, and no damage record is needed for that.
TEST_F(ProjectilePathsTest, AHitWithNoOtherMateOrNoTemplateBouncesNowhere) {
  auto hero = AddUnit(true, {0, 0, 0});
  auto only = AddUnit(false, {0, 0, 5});
  auto prefab = engine.CreateObject("bounce_template");
  prefab->AddComponent<EffectSingleTarget>();
  prefab->SetActive(false);
  auto lonely = Bolt(hero, only, nullptr, 3, prefab);
  lonely->DoNotifyHitUnit(only);
  EXPECT_EQ(lonely->_bounce_times, 3);  // nothing to bounce to: the count is kept
  EXPECT_TRUE(BoltsAt(only, lonely).empty());

  // The second enemy may join only now. Had it been there for the first bolt, that bolt would have
  // had somewhere to bounce.
  auto other = AddUnit(false, {4, 0, 5});
  auto bare = Bolt(hero, only, nullptr, 1, nullptr);
  bare->DoNotifyHitUnit(only);
  EXPECT_EQ(bare->_bounce_times, 0);
  EXPECT_TRUE(BoltsAt(other, bare).empty());
  EXPECT_EQ(hits, (std::vector{only, only}));
}

class ExplodeTest : public ProjectilePathsTest {
 protected:
  ExplodeTest() {
    area_template = engine.CreateObject("explode_template");
    template_area = area_template->AddComponent<AreaOfEffect>();
    area_template->SetActive(false);
  }

  // The template's own area is part of the scene too, so it is left out by handle. What remains
  // are the areas that explosions created.
  std::vector<Handle<AreaOfEffect>> Areas() const {
    std::vector<Handle<AreaOfEffect>> found;
    for (const auto& area : engine.FindObjectsOfType<AreaOfEffect>(true)) {
      if (area != template_area) found.push_back(area);
    }
    return found;
  }

  // The tests unpack this with a structured binding, which goes by position. Changing the order of
  // the fields would silently swap hero and enemy, as both have the same type.
  struct Shot {
    Handle<UnitBattleControl> hero;
    Handle<UnitBattleControl> enemy;
    Ref<DamageInfo> damage;
    Handle<EffectSingleTarget> bolt;
  };

  /// A bolt of a hero at the origin at an enemy at (0, 0, 5), whose record has a 40% knock-back chance,
  /// that explodes into the area template.
  Shot ExplodingShot(eBulletExplodeTrigger trigger, bool inherit_knock_back, float damage_scale) {
    Shot shot;
    shot.hero = AddUnit(true, {0, 0, 0});
    shot.enemy = AddUnit(false, {0, 0, 5});
    shot.damage = MakeRef<DamageInfo>();
    shot.damage->_knock_back_chance = 40;
    // No bounces and no bounce template, so the explosion is the only thing a hit can leave
    // behind.
    shot.bolt = Bolt(shot.hero, shot.enemy, shot.damage, 0, nullptr);
    shot.bolt->_explode_aoe_obj = area_template;
    shot.bolt->_explode_trigger = trigger;
    shot.bolt->_explode_aoe_inherit_knock_back = inherit_knock_back;
    shot.bolt->_explode_aoe_damage_scale_factor = damage_scale;
    return shot;
  }

  Handle<GameObject> area_template;
  Handle<AreaOfEffect> template_area;
};

TEST_F(ExplodeTest, AHitExplodesOncePerCooldownWithAWeakerRecordWithoutKnockBack) {
  auto [hero, enemy, damage, bolt] = ExplodingShot(eBulletExplodeTrigger::OnHit, false, 0.5f);
  // No frame passes between the two hits, so the cool-down cannot run down and the second hit must
  // find it still at 0.5.
  bolt->_hit_explode_cd = 0.5f;

  bolt->DoNotifyHitUnit(enemy);
  bolt->DoNotifyHitUnit(enemy);  // still cooling down

  auto areas = Areas();
  ASSERT_EQ(areas.size(), 1u);
  const auto& area = areas.front();
  EXPECT_EQ(area->_caster, hero);
  EXPECT_TRUE(area->_caster_is_player_side);
  ASSERT_TRUE(area->_damage_info);
  // Dropping the knock-back and scaling the damage both change the record, so the area needs its
  // own copy. The copy goes from chance 40 to 0 and from scale 1 to 0.5, while the bolt keeps its
  // values for further hits.
  EXPECT_NE(area->_damage_info.Get(), damage.Get());
  EXPECT_EQ(area->_damage_info->_knock_back_chance, 0);
  EXPECT_FLOAT_EQ(area->_damage_info->_damage_scale_factor, 0.5f);
  EXPECT_EQ(damage->_knock_back_chance, 40);  // the bolt's own record is untouched
  EXPECT_FLOAT_EQ(damage->_damage_scale_factor, 1);
  EXPECT_NEAR(Distance(area->Object().Transform().Position(), Vector3(1, 0, 2)), 0, 1e-5f);
  EXPECT_FLOAT_EQ(bolt->_cur_hit_explode_cd, 0.5f);
}

// With knock-back inherited and a scale of 1 there is nothing to change in the record, so the area
// gets the very same one instead of a copy.
TEST_F(ExplodeTest, AnInheritingFullStrengthExplosionSharesTheRecordAndKeepsItsSideWhenTheCasterIsGone) {
  auto [hero, enemy, damage, bolt] = ExplodingShot(eBulletExplodeTrigger::OnMoveOver, true, 1);
  bolt->SetEnabled(false);  // held in place while a frame passes
  // The frame after this lets the destruction take effect, so the bolt's source handle is empty by
  // the time it explodes. The side therefore cannot be read from the caster and must have been
  // remembered by the bolt.
  Destroy(hero->Object());
  StepFrames(1);

  bolt->DoNotifyHitUnit(enemy);  // a hit alone does not explode this bolt
  EXPECT_TRUE(Areas().empty());
  bolt->OnMoveOver(true);

  auto areas = Areas();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_FALSE(areas.front()->_caster);
  EXPECT_TRUE(areas.front()->_caster_is_player_side);  // the side the bolt was fired from
  EXPECT_EQ(areas.front()->_damage_info.Get(), damage.Get());
}

// The trigger alone would explode at the end of the flight, as in the test before. The extra flag
// makes it depend on the argument of OnMoveOver, where false reports a flight that ended without a
// hit.
TEST_F(ExplodeTest, AnExplosionThatRequiresAHitStaysOutWhenTheFlightEndsWithout) {
  auto enemy = AddUnit(false, {0, 0, 5});
  auto bolt = Bolt(AddUnit(true, {0, 0, 0}), enemy, MakeRef<DamageInfo>(), 0, nullptr);
  bolt->_explode_aoe_obj = area_template;
  bolt->_explode_trigger = eBulletExplodeTrigger::OnMoveOver;
  bolt->_move_over_explode_require_hit = true;
  bolt->OnMoveOver(false);
  EXPECT_TRUE(Areas().empty());
}

}  // namespace
}  // namespace brevink
