/*
 * Checks how projectiles are placed and aimed when fired, then how they fly and report hits. The
 * placement, scale and turn-rate checks call functions directly with numbers worked out by hand.
 * The flight tests build a bolt on an engine object, set its fields, call Setup and then step
 * frames, collecting hits through the bolt's callback. Bolts that home in on a target and bolts
 * that fly straight and meet colliders are covered separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../unit/battle_unit_fixture.hpp"
#include "game/battle/projectiles/distribution_config.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/skills/total_upgrade_info.hpp"
#include "game/core/behaviours/collider_event.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/collider.hpp"

namespace brevink {
namespace {

TEST(VolleyTest, ProjectilesSpreadSymmetricallyByMode) {
  struct Case {
    float angle;
    FanDistributionMode mode;
    int32_t total;
    std::vector<float> want;
  };
  // In Total mode the angle spans the whole volley: 30 over three projectiles leaves gaps of 30 /
  // 2 = 15. In Interval mode it is the gap itself. An odd volley has one projectile in the centre,
  // while an even one starts half a gap to either side: with a gap of 20, at 10 and -10, then 30
  // and -30.
  const Case cases[] = {
      {30, FanDistributionMode::Total, 3, {0, -15, 15}},
      {20, FanDistributionMode::Interval, 4, {10, -10, 30, -30}},
      {40, FanDistributionMode::Total, 2, {20, -20}},
      {90, FanDistributionMode::Interval, 1, {0}},
  };
  for (const Case& c : cases) {
    for (int32_t i = 0; i < c.total; ++i) {
      EXPECT_FLOAT_EQ(DistributionConfig::SpreadAngle(c.angle, c.mode, c.total, i), c.want[i]) << c.total << " " << i;
    }
  }
}

TEST(VolleyTest, OppositeVectorsAndZeroVectorsCountAsReversed) {
  EXPECT_TRUE(DistributionConfig::IsReverseVector3({0, -1, 0}, vector3::Up));
  EXPECT_FALSE(DistributionConfig::IsReverseVector3({1, 0, 0}, vector3::Up));
  // A zero vector has no direction but still gives true, so a true result alone does not prove
  // that two vectors are opposed.
  EXPECT_TRUE(DistributionConfig::IsReverseVector3({0, 0, 0}, {1, 2, 3}));
}

TEST(VolleyTest, ASingleProjectileStartsAboveTheFirePointFacingTheAim) {
  // A lone projectile has no spread, so the angle of 45 plays no part; the offset is the radius of
  // 2 straight along the aim frame's up axis.
  FanDistributionConfig fan;
  fan._radius = 2;
  fan._angle = 45;
  // Fire point at the origin aiming along +z: the aim frame is the world's.
  auto placed = fan.GetTransform({0, 0, 0}, {0, 0, 10}, 1, 0);
  EXPECT_NEAR(placed.position.x, 0, 1e-5f);
  EXPECT_NEAR(placed.position.y, 2, 1e-5f);
  EXPECT_NEAR(placed.position.z, 0, 1e-5f);
  EXPECT_EQ(placed.scale, Vector3(1.0f));
  // Aiming along +x turns the ring with the aim: the offset stays straight up.
  auto turned = fan.GetTransform({1, 0, 0}, {10, 0, 0}, 1, 0);
  EXPECT_NEAR(turned.position.y, 2, 1e-5f);
  EXPECT_NEAR(turned.position.x, 1, 1e-5f);
}

TEST(VolleyTest, AConeOfNinetyDegreesTiltsEveryProjectileBy45Degrees) {
  ConeDistributionConfig cone;
  cone._radius = 1;
  // The spot angle is the full opening of the cone, so a direction leans by half of it, 45
  // degrees, from the axis. The spread around the ring changes where a projectile sits, but
  // neither this tilt nor its distance of one radius.
  cone._spot_angle = 90;
  cone._angle = 120;
  cone._mode = FanDistributionMode::Total;
  for (int32_t i = 0; i < 3; ++i) {
    auto placed = cone.GetTransform({0, 0, 0}, {0, 0, 10}, 3, i);
    Vector3 forward = placed.rotation * vector3::Forward;
    EXPECT_NEAR(Angle(forward, vector3::Forward), 45, 1e-3f) << i;
    EXPECT_NEAR(Magnitude(placed.position), 1, 1e-5f);
  }
}

// The rate is the base times 2 to the power of 3t: 180 becomes 360 after a third of a second and
// 720 after two thirds. The longer a bolt flies, the harder it turns.
TEST(ProjectileTest, HomingTurnRateDoublesEveryThirdOfASecond) {
  EXPECT_FLOAT_EQ(EffectSingleTarget::TurnRate(180, 0), 180);
  EXPECT_NEAR(EffectSingleTarget::TurnRate(180, 1.0f / 3), 360, 1e-3f);
  EXPECT_NEAR(EffectSingleTarget::TurnRate(180, 2.0f / 3), 720, 1e-3f);
}

TEST(ProjectileTest, BulletScaleAndBouncesFollowTheUpgrades) {
  TotalUpgradeInfo info;
  info._add_attack_bounds = 5000;
  // Bounds count in ten-thousandths on top of a scale of 1: 1 + 5000 / 10000 = 1.5.
  EXPECT_FLOAT_EQ(FireBulletAction::GetBulletScale(info), 1.5f);
  // A pierce bonus of -20000 would push the scale below zero; it is held at 0, so an upgrade
  // cannot turn a bullet inside out.
  info._add_pierce_bounds = -20000;
  EXPECT_FLOAT_EQ(FireBulletAction::GetBulletScale(info), 0);
  info._add_bounce_times = 2;
  EXPECT_EQ(FireBulletAction::GetBounceTimes(info), 2);
}

class FlightTest : public BattleUnitFixture {};

TEST_F(FlightTest, SegmentHitsWithinTheTargetRadius) {
  auto object = engine.CreateObject("bolt");
  auto bolt = object->AddComponent<EffectSingleTarget>();
  // The test measures the distance from the first point to the segment between the other two, and
  // 0.5 is the limit. Beyond an end the distance to that end counts, so a target 0.4 behind the
  // start is still hit and one 0.6 behind is not.
  bolt->_target_radius = 0.5f;
  EXPECT_TRUE(bolt->CheckSegmentHit({0, 0.4f, 5}, {0, 0, 0}, {0, 0, 10}));
  EXPECT_FALSE(bolt->CheckSegmentHit({0, 0.6f, 5}, {0, 0, 0}, {0, 0, 10}));
  EXPECT_TRUE(bolt->CheckSegmentHit({0, 0, -0.4f}, {0, 0, 0}, {0, 0, 10}));  // near an end, projection outside
  EXPECT_FALSE(bolt->CheckSegmentHit({0, 0, -0.6f}, {0, 0, 0}, {0, 0, 10}));
}

TEST_F(FlightTest, FirePointIsKeptWhenItFacesTheTargetWithinTheThreshold) {
  auto caster = engine.CreateObject("caster");
  auto centre = engine.CreateObject("centre", &caster->Transform());
  auto fire = engine.CreateObject("fire", &caster->Transform());
  fire->Transform().SetPosition({1, 0, 0});
  Handle<Transform> centre_t(&centre->Transform()), fire_t(&fire->Transform());
  // About 6 degrees between the centre's and the fire point's lines to the target: the fire point.
  Vector3 kept = FireBulletAction::CalculateFirePointPosition(caster->Transform(), fire_t, centre_t, {1, 0, 10}, 60);
  EXPECT_NEAR(Distance(kept, Vector3(1, 0, 0)), 0, 1e-5f);
  // 90 degrees apart: the point on the centre's line where the fire point projects, here the centre.
  Vector3 moved =
      FireBulletAction::CalculateFirePointPosition(caster->Transform(), fire_t, centre_t, {0.5f, 0, 0.5f}, 60);
  EXPECT_NEAR(Distance(moved, Vector3(0, 0, 0)), 0, 1e-5f);
  // Without a fire point the centre fires; without either the caster does.
  Vector3 from_centre =
      FireBulletAction::CalculateFirePointPosition(caster->Transform(), nullptr, centre_t, {5, 0, 5}, 60);
  EXPECT_NEAR(Distance(from_centre, Vector3(0, 0, 0)), 0, 1e-5f);
}

TEST_F(FlightTest, HomingBoltAcceleratesAndHitsItsTargetOnce) {
  auto caster = AddUnit(true, {0, 0, 0});
  auto target = AddUnit(false, {0, 0, 6});
  auto object = engine.CreateObject("bolt");
  auto bolt = object->AddComponent<EffectSingleTarget>();
  // Speed rises by 20 a second from 10, so the cap of 25 would take 0.75 s to reach.
  bolt->_current_speed = 10;
  bolt->_accelerate_speed = 20;
  bolt->_max_speed = 25;
  bolt->Setup(Handle<Transform>(&object->Transform()), target, caster, nullptr, 0, 0, nullptr);
  int hits = 0;
  // Set after Setup but before a frame is stepped, so the first hit cannot be missed.
  bolt->_notifyHitUnit = [&hits, target](IDamageEffect&, const Handle<UnitBattleControl>& hit,
                                         const Handle<UnitBattleControl>&) {
    EXPECT_EQ(hit, target);
    ++hits;
  };
  ASSERT_TRUE(StepUntil([&] { return hits > 0; }, 200));
  EXPECT_GT(bolt->_current_speed, 10);
  EXPECT_FALSE(bolt->_flying);
  // These frames give the bolt time to hit again if it could, and to run out its end delay.
  StepFrames(30);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(object);  // destroyed after its end delay
}

TEST_F(FlightTest, HomingBoltWhoseTargetVanishesStillReportsItsHit) {
  auto target = AddUnit(false, {0, 0, 50});
  auto object = engine.CreateObject("bolt");
  auto bolt = object->AddComponent<EffectSingleTarget>();
  bolt->Setup(Handle<Transform>(&object->Transform()), target, nullptr, nullptr, 0, 0, nullptr);
  int hits = 0;
  // The units passed in are left unread: the target has been destroyed by the time the hit is
  // reported, so a listener must not count on it being there.
  bolt->_notifyHitUnit = [&hits](IDamageEffect&, const Handle<UnitBattleControl>&, const Handle<UnitBattleControl>&) {
    ++hits;
  };
  StepFrames(3);
  Destroy(target->Object());
  StepFrames(3);
  EXPECT_EQ(hits, 1);
}

TEST_F(FlightTest, AnEffectFromAboveStartsOverTheTargetsHitPoint) {
  auto target = AddUnit(false, {3, 0, 4});
  target->_battle_model = target->Object().AddComponent<UnitModelControl>();
  auto hit_point = engine.CreateObject("hit_point", &target->GetTransform());
  // The target stands at height 0, so its hit point is at 1.5; the strike is expected 1 above
  // that, at 2.5.
  hit_point->Transform().SetLocalPosition({0, 1.5f, 0});
  target->_battle_model->_hit_point = Handle<Transform>(&hit_point->Transform());
  auto object = engine.CreateObject("strike");
  auto strike = object->AddComponent<EffectSingleTarget>();
  strike->_pos_type = eEffectPosType::FromUpToTarget;
  // With flight switched off the strike stays where it was placed, so its start can still be read
  // after a frame.
  strike->_fly_or_static = false;
  strike->Setup(Handle<Transform>(&object->Transform()), target, nullptr, nullptr, 0, 0, nullptr);
  StepFrames(1);
  EXPECT_NEAR(Distance(object->Transform().Position(), Vector3(3, 2.5f, 4)), 0, 1e-5f);
}

class OverlapFlightTest : public BattleUnitFixture {
 protected:
  Handle<UnitBattleControl> Body(Vector3 position) {
    auto unit = AddUnit(false, position);
    unit->Object().AddComponent<SphereCollider>()->SetRadius(0.5f);
    return unit;
  }
  // Builds a bolt that keeps its direction and finds units through its trigger collider instead of
  // homing. Speed 10 for 1 second carries it about 10 units, well past the bodies at 2 and 4. The
  // collider event is assigned before Setup.
  Handle<EffectSingleTarget> StraightBolt(const Handle<UnitBattleControl>& target, bool pierce) {
    auto object = engine.CreateObject("bolt");
    object->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto bolt = object->AddComponent<EffectSingleTarget>();
    bolt->_collider_event = object->AddComponent<ColliderEvent>();
    bolt->_track_type = eEffectTrackType::Direction;
    bolt->_is_pierce = pierce;
    bolt->_current_speed = 10;
    bolt->_fly_duration = 1;
    bolt->Setup(Handle<Transform>(&object->Transform()), target, nullptr, nullptr, 0, 0, nullptr);
    // Hits go to the fixture's list because the flight happens after this helper has returned.
    bolt->_notifyHitUnit = [this](IDamageEffect&, const Handle<UnitBattleControl>& hit,
                                  const Handle<UnitBattleControl>&) { hits.push_back(hit); };
    return bolt;
  }
  std::vector<Handle<UnitBattleControl>> hits;
};

TEST_F(OverlapFlightTest, PiercingBoltHitsEveryUnitOnItsLineOnce) {
  auto first = Body({0, 0, 2});
  auto second = Body({0, 0, 4});
  StraightBolt(first, true);
  // Longer than the flight of 1 second, so the list is final when it is compared.
  StepSeconds(1.2f);
  EXPECT_EQ(hits, (std::vector{first, second}));
}

TEST_F(OverlapFlightTest, PlainBoltStopsAtTheFirstUnitItTouches) {
  auto first = Body({0, 0, 2});
  // A second body on the same line, which a bolt that flew on after its first hit would also
  // strike.
  Body({0, 0, 4});
  auto bolt = StraightBolt(first, false);
  StepSeconds(1.2f);
  EXPECT_EQ(hits, (std::vector{first}));
}

}  // namespace
}  // namespace brevink
