/*
 * Pins down the conventions of the engine's math by comparing its free functions with values
 * worked out by hand. The axes are left-handed and angles are in degrees, except that
 * RotateTowards on vectors takes its turn limit in radians. Results that carry rounding go through
 * Near or SameRotation, which print the mismatch when they fail. Many cases probe the edges: zero
 * vectors, parallel or opposite directions, equal interpolation ends and limits larger than the
 * distance left. The tests share only constants, so they can run in any order.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/color.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/matrix.hpp"
#include "platform/engine/quaternion.hpp"

namespace brevink {
namespace {

// Sine and cosine of 45 degrees, so each non-zero component of a unit vector halfway between two
// axes.
constexpr float kHalfRoot2 = 0.70710678f;
const Vector3 kLeft{-1, 0, 0};
const Vector3 kDown{0, -1, 0};
const Vector3 kBack{0, 0, -1};

// Measures the length of the difference rather than each component. A NaN distance fails the `<=`
// test, so it is reported as a mismatch.
testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares by the angle between the two rotations, not by components, because q and -q are the
// same rotation. A NaN angle fails the `<` test and so counts as different.
testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
  float angle = Angle(actual, expected);
  if (angle < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Vectors

TEST(Vector, NormalisingAVectorNoLongerThanTheThresholdGivesZero) {
  EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), vector3::Zero);
  EXPECT_EQ(Normalized(Vector3(0, -2e-5f, 0)), kDown);
  EXPECT_EQ(Normalized(vector3::Zero), vector3::Zero);
  // The length is 5, so the components become 3 / 5 and 4 / 5.
  EXPECT_TRUE(Near(Normalized(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f)));
  EXPECT_EQ(Normalized(Vector2(1e-5f, 0)), vector2::Zero);
  EXPECT_TRUE(Approximately(Normalized(Vector2(0, 7)), vector2::Up));
}

TEST(Vector, EqualityAllowsASquaredDifferenceBelowOneTenBillionth) {
  EXPECT_TRUE(Approximately(vector3::Zero, Vector3(9e-6f, 0, 0)));     // 8.1e-11
  EXPECT_FALSE(Approximately(vector3::Zero, Vector3(1.1e-5f, 0, 0)));  // 1.21e-10
  // The difference of about 5e-6 squares to about 2.5e-11, under the limit although the components
  // themselves are large.
  EXPECT_TRUE(Approximately(Vector3(5, 5, 5), Vector3(5, 5, 5.000005f)));
}

TEST(Vector, CrossOfUpAndForwardIsRightInThisLeftHandedSpace) {
  EXPECT_EQ(Cross(vector3::Up, vector3::Forward), vector3::Right);
  EXPECT_EQ(Cross(vector3::Forward, vector3::Right), vector3::Up);
  // 1 * 4 + 2 * -5 + 3 * 6 = 12.
  EXPECT_EQ(Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(Vector, AngleIsUnsignedInDegreesAndZeroForAZeroVector) {
  EXPECT_NEAR(Angle(vector3::Forward, vector3::Right), 90.0f, 1e-4f);
  // This direction lies halfway between back and left, 90 + 45 degrees from forward. A signed
  // angle about up would be -135.
  EXPECT_NEAR(Angle(vector3::Forward, Vector3(-1, 0, -1)), 135.0f, 1e-4f);
  EXPECT_NEAR(Angle(vector3::Up, kDown), 180.0f, 1e-4f);
  EXPECT_EQ(Angle(vector3::Zero, vector3::Up), 0.0f);
  EXPECT_EQ(Angle(vector3::Up, vector3::Zero), 0.0f);
  EXPECT_NEAR(Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-4f);
  EXPECT_EQ(Angle(vector2::Zero, vector2::Up), 0.0f);
  // Small angles stay precise: 0.01 degrees, far below what an arccosine of the dot product resolves.
  float radians = 0.01f * DegToRad;
  // The cosine of this angle is about 1 - 1.5e-8, which a float rounds to 1, so an arccosine would
  // return 0.
  EXPECT_NEAR(Angle(vector3::Forward, Vector3(std::sin(radians), 0, std::cos(radians))), 0.01f, 1e-5f);
}

TEST(Vector, SignedAngleAboutUpIsPositiveFromForwardTowardRight) {
  EXPECT_NEAR(SignedAngle(vector3::Forward, vector3::Right, vector3::Up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(vector3::Forward, kLeft, vector3::Up), -90.0f, 1e-4f);
  // Reversing the axis reverses the sign for the same pair of directions.
  EXPECT_NEAR(SignedAngle(vector3::Forward, vector3::Right, kDown), -90.0f, 1e-4f);
  // Positive turns about up run forward, right, back, so going from right toward back is positive
  // too.
  EXPECT_NEAR(SignedAngle(vector3::Right, Vector3(1, 0, -1), vector3::Up), 45.0f, 1e-4f);
}

TEST(Vector, ProjectionSplitsAVectorAlongAndAcrossANormal) {
  Vector3 v(3, 4, 5);
  // The normal has length 2, so the result must be divided by its squared length: the dot product
  // is 8, and 8 / 4 * (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(Near(Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
  EXPECT_TRUE(Near(ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5)));
  // A zero normal has a squared length of 0, and dividing by it would give NaN; the answer is zero
  // instead.
  EXPECT_EQ(Project(v, vector3::Zero), vector3::Zero);
  EXPECT_TRUE(Near(Project(Vector3(2, 0, 0), Vector3(1, 1, 0)), Vector3(1, 1, 0)));
}

TEST(Vector, SlerpTurnsTheDirectionSteadilyAndMovesTheLengthLinearly) {
  // Direction and length move separately: halfway is 45 degrees between the axes, with length (1 +
  // 3) / 2 = 2.
  EXPECT_TRUE(Near(Slerp(vector3::Right, vector3::Forward * 3.0f, 0.5f), Vector3(kHalfRoot2, 0, kHalfRoot2) * 2.0f));
  EXPECT_TRUE(Near(Slerp(vector3::Right, vector3::Forward, 2.0f), vector3::Forward));
  // Opposite directions turn through the vertical.
  EXPECT_TRUE(Near(Slerp(vector3::Right, kLeft, 0.5f), vector3::Up));
}

TEST(Vector, RotateTowardsLimitsTheTurnAndTheChangeOfLength) {
  // The turn limit is in radians. Pi / 4 covers half of the 90 degrees between the vectors, and
  // the length may grow by 0.5 of the 1 it lacks, giving 1.5.
  Vector3 turned = RotateTowards(vector3::Forward, vector3::Right * 2.0f, Pi / 4, 0.5f);
  EXPECT_TRUE(Near(turned, Vector3(kHalfRoot2, 0, kHalfRoot2) * 1.5f));
  // Both limits exceed what is left, so the result stops at the target and does not overshoot.
  EXPECT_TRUE(Near(RotateTowards(vector3::Forward, vector3::Right, Pi, 1.0f), vector3::Right));
  EXPECT_TRUE(Near(MoveTowards(vector3::Zero, Vector3(0, 0, 10), 4.0f), Vector3(0, 0, 4)));
  EXPECT_EQ(MoveTowards(vector3::Zero, Vector3(0, 0, 10), 40.0f), Vector3(0, 0, 10));
  EXPECT_TRUE(Near(Lerp(vector3::Zero, vector3::One, 1.5f), vector3::One));
}

// Scalars

TEST(Mathf, AnglesWrapAlongTheShortestTurn) {
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  // Half a turn can go either way; it is reported as +180, never -180, for this input.
  EXPECT_FLOAT_EQ(DeltaAngle(0, -180), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 720 + 30), 30);
  // The result is 350 + 20 * 0.5 and is not wrapped back to 0, so callers may see angles of 360 or
  // more.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
  // Negative input wraps up into the range, unlike std::fmod, which would give -1. The upper end
  // is excluded, as the next check shows.
  EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(Repeat(360, 360), 0);
  // The value rises to 2 and falls back over a period of 4: 3 is one step past the peak, and 5 is
  // one step into the next rise.
  EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(PingPong(5, 2), 1);
}

TEST(Mathf, ClampingAndInterpolation) {
  EXPECT_EQ(Clamp(5, 1, 3), 3);
  EXPECT_EQ(Clamp(-5, 1, 3), 1);
  EXPECT_EQ(Clamp(2.5f, 1.0f, 3.0f), 2.5f);
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
  // The factor is clamped to 1 here; the unclamped form below continues to 2 + 2 * 1.5 = 5.
  EXPECT_EQ(Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(InverseLerp(0, 10, 5), 0.5f);
  EXPECT_EQ(InverseLerp(0, 10, 20), 1.0f);
  // Equal ends leave no span to divide by, so the answer is defined as 0.
  EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
  EXPECT_EQ(MoveTowards(1, 10, 4), 5.0f);
  EXPECT_EQ(MoveTowards(1, -10, 40), -10.0f);
  // Zero counts as positive, so the result is never 0 here.
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.1f), -1.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0000005f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
}

// Rotations

struct TurnCase {
  // Degrees about x, y and z. Euler(euler) turns input, which must land on expected.
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

TEST(Quaternion, EulerAnglesTurnAboutTheLeftHandedAxes) {
  // In the 90, 90, 90 cases, right rolls to up, pitches to forward, then yaws back to right.
  const TurnCase cases[] = {
      {{0, 90, 0}, vector3::Forward, vector3::Right},  // yaw right
      {{90, 0, 0}, vector3::Forward, kDown},           // pitch down
      {{0, 0, 90}, vector3::Right, vector3::Up},       // roll
      {{0, -90, 0}, vector3::Forward, kLeft},
      // z first, then x, then y: no other order gives all three.
      {{90, 90, 90}, vector3::Right, vector3::Right},
      {{90, 90, 90}, vector3::Up, vector3::Forward},
      {{90, 90, 90}, vector3::Forward, kDown},
  };
  for (const TurnCase& c : cases) {
    EXPECT_TRUE(Near(Euler(c.euler) * c.input, c.expected)) << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
  }
}

TEST(Quaternion, EulerAnglesReadBackBetweenZeroAnd360) {
  const std::pair<Vector3, Vector3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
      {{0, 450, 0}, {0, 90, 0}},    {{120, 0, 0}, {60, 180, 180}},  // the same rotation, with x kept within 90 of level
      {{90, 30, 40}, {90, 350, 0}},                                 // looking straight down only y - z counts
  };
  for (const auto& [given, expected] : cases) {
    // Near compares the angles as plain numbers, so 359.999 would not match 0. For the case
    // looking straight down, y - z = 30 - 40 = -10, which reads back as y = 350 with z = 0.
    EXPECT_TRUE(Near(EulerAngles(Euler(given)), expected, 2e-3f)) << given.x << ", " << given.y << ", " << given.z;
  }
  // The axis has length 3, so it must be normalised first. A zero axis has no direction and gives
  // the identity.
  EXPECT_TRUE(Near(EulerAngles(AngleAxis(90, vector3::Up * 3.0f)), Vector3(0, 90, 0), 1e-3f));
  EXPECT_EQ(AngleAxis(90, vector3::Zero), quaternion::Identity);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpNearTheHint) {
  EXPECT_TRUE(SameRotation(LookRotation(vector3::Right), Euler(0, 90, 0)));
  // Looking straight down, the world's up is parallel to the view and cannot settle the roll, so
  // the hint is forward instead.
  EXPECT_TRUE(SameRotation(LookRotation(kDown, vector3::Forward), Euler(90, 0, 0)));
  EXPECT_EQ(LookRotation(vector3::Zero), quaternion::Identity);
  // The hint is perpendicular to forward, so the rolled up direction lands exactly on the
  // normalised hint.
  Quaternion rolled = LookRotation(vector3::Forward, Vector3(1, 1, 0));
  EXPECT_TRUE(Near(rolled * vector3::Forward, vector3::Forward));
  EXPECT_TRUE(Near(rolled * vector3::Up, Vector3(kHalfRoot2, kHalfRoot2, 0)));
  // An up hint along the forward direction still gives a rotation that looks that way.
  EXPECT_TRUE(Near(LookRotation(vector3::Up, vector3::Up) * vector3::Forward, vector3::Up));
}

TEST(Quaternion, FromToRotationHandlesOppositeAndZeroDirections) {
  EXPECT_TRUE(SameRotation(FromToRotation(vector3::Forward, vector3::Right), Euler(0, 90, 0)));
  EXPECT_TRUE(
      Near(FromToRotation(Vector3(0, 0, 5), Vector3(3, 3, 0)) * vector3::Forward, Vector3(kHalfRoot2, kHalfRoot2, 0)));
  // Opposite directions: half a turn about the vertical, or about z for vertical directions.
  EXPECT_TRUE(SameRotation(FromToRotation(vector3::Forward, kBack), AngleAxis(180, vector3::Up)));
  EXPECT_TRUE(SameRotation(FromToRotation(vector3::Up, kDown), AngleAxis(180, vector3::Forward)));
  // For a slanted pair of opposites the cross product vanishes and the axis is a choice, so only
  // the final direction is checked.
  EXPECT_TRUE(Near(FromToRotation(Vector3(1, 2, 3), Vector3(-2, -4, -6)) * Normalized(Vector3(1, 2, 3)),
                   Normalized(Vector3(-1, -2, -3))));
  EXPECT_EQ(FromToRotation(vector3::Zero, vector3::Up), quaternion::Identity);
  EXPECT_EQ(FromToRotation(vector3::Up, Vector3(0, 1e-6f, 0) * 0.0f), quaternion::Identity);
}

TEST(Quaternion, TurningBetweenRotations) {
  Quaternion quarter = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(quaternion::Identity, quarter), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(quarter, -quarter), 0.0f, 1e-3f);  // the same rotation
  // Unlike the vector form, this limit is in degrees.
  EXPECT_TRUE(SameRotation(RotateTowards(quaternion::Identity, quarter, 30), Euler(0, 30, 0)));
  EXPECT_EQ(RotateTowards(quaternion::Identity, quarter, 120), quarter);
  EXPECT_TRUE(SameRotation(Slerp(quaternion::Identity, quarter, 0.5f), Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Slerp(quaternion::Identity, quarter, 2.0f), quarter));
  Quaternion q = Euler(10, 20, 30);
  EXPECT_TRUE(Near(Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
  // Pitch takes forward to down, which the yaw then leaves alone. In the other order forward would
  // yaw to right and stay there.
  EXPECT_TRUE(Near((Euler(0, 90, 0) * Euler(90, 0, 0)) * vector3::Forward, kDown));  // b first, then a
}

// Matrices

TEST(Matrix, TRSScalesThenRotatesThenMoves) {
  Matrix4x4 m = TRS(Vector3(1, 2, 3), Euler(0, 90, 0), Vector3(2, 2, 2));
  // (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (3, 2, 3). A direction, checked
  // next, keeps the scale and skips the move.
  EXPECT_TRUE(Near(MultiplyPoint(m, vector3::Forward), Vector3(3, 2, 3)));
  EXPECT_TRUE(Near(MultiplyDirection(m, vector3::Forward), Vector3(2, 0, 0)));
  EXPECT_TRUE(Near(MultiplyPoint(Inverse(m), Vector3(3, 2, 3)), vector3::Forward));
}

TEST(Matrix, LookAtPlacesForwardTowardTheTarget) {
  Matrix4x4 m = LookAt(Vector3(0, 1, 0), Vector3(10, 1, 0));
  // The matrix does not scale by the distance of 10 to the target: two units forward are two units
  // along x.
  EXPECT_TRUE(Near(MultiplyPoint(m, Vector3(0, 0, 2)), Vector3(2, 1, 0)));
  EXPECT_TRUE(Near(MultiplyPoint(m, vector3::Right), Vector3(0, 1, -1)));
  EXPECT_TRUE(Near(MultiplyPoint(m, vector3::Up), Vector3(0, 2, 0)));
}

TEST(Matrix, OrthographicMapsTheViewBoxOntoTheUnitCube) {
  Matrix4x4 m = Orthographic(-4, 4, -3, 3, 0.5f, 100.5f);
  EXPECT_TRUE(Near(MultiplyPoint(m, Vector3(4, 3, 100.5f)), Vector3(1, 1, 1)));
  EXPECT_TRUE(Near(MultiplyPoint(m, Vector3(-4, -3, 0.5f)), Vector3(-1, -1, -1)));
  // Depth 50.5 is midway between 0.5 and 100.5 and maps to 0; x = 2 is half of 4.
  EXPECT_TRUE(Near(MultiplyPoint(m, Vector3(2, 0, 50.5f)), Vector3(0.5f, 0, 0)));
}

// Shapes

TEST(Geometry, RectangleContainsItsBordersAndOverlapsOnlyByArea) {
  // Position, then size: the far corner is (1 + 4, 2 + 6). MinMax takes the two corners instead.
  Rect r{1, 2, 4, 6};
  EXPECT_EQ(r.Center(), Vector2(3, 5));
  EXPECT_EQ(r.Max(), Vector2(5, 8));
  EXPECT_TRUE(r.Contains(Vector2(1, 2)));
  EXPECT_TRUE(r.Contains(Vector2(5, 8)));
  EXPECT_FALSE(r.Contains(Vector2(5.01f, 3)));
  EXPECT_TRUE(r.Overlaps(Rect{4, 7, 10, 10}));
  EXPECT_FALSE(r.Overlaps(Rect{5, 2, 1, 1}));  // touching only
  EXPECT_EQ(Rect::MinMax(1, 2, 5, 8), r);
  EXPECT_EQ(ToString(Rect{0, 0, 1080, 1920}), "(0.00, 0.00, 1080.00, 1920.00)");
}

TEST(Geometry, BoxGrowsFromAPointToHoldEachCorner) {
  Bounds box{Vector3(0, 0, 0), vector3::Zero};
  box.Encapsulate(Vector3(2, 0, -1));
  box.Encapsulate(Vector3(-1, 0, 3));
  EXPECT_EQ(box.Min(), Vector3(-1, 0, -1));
  EXPECT_EQ(box.Max(), Vector3(2, 0, 3));
  EXPECT_EQ(box.center, Vector3(0.5f, 0, 1));
  EXPECT_TRUE(box.Contains(Vector3(0, 0, 0)));
  EXPECT_TRUE(box.Contains(Vector3(2, 0, 3)));
  EXPECT_FALSE(box.Contains(Vector3(2.1f, 0, 0)));
  // Every point so far had y = 0, so the box is flat and any height lies outside.
  EXPECT_FALSE(box.Contains(Vector3(0, 0.1f, 0)));
  EXPECT_EQ(box.ClosestPoint(Vector3(5, 1, 1)), Vector3(2, 0, 1));
  // Sharing a single corner counts as meeting, unlike Rect::Overlaps, which needs shared area.
  EXPECT_TRUE(box.Intersects(Bounds::MinMax(Vector3(2, 0, 3), Vector3(4, 1, 4))));
  EXPECT_FALSE(box.Intersects(Bounds::MinMax(Vector3(2.5f, 0, 0), Vector3(4, 1, 4))));
  Bounds other = Bounds::MinMax(Vector3(-3, -3, -3), Vector3(0, 0, 0));
  box.Encapsulate(other);
  EXPECT_EQ(box.Min(), Vector3(-3, -3, -3));
  EXPECT_EQ(box.Max(), Vector3(2, 0, 3));
}

TEST(Geometry, RayCutsThePlaneAtADistanceOrRunsParallel) {
  Plane ground = Plane::FromNormalAndPoint(Vector3(0, 5, 0), vector3::Zero);
  Ray ray(Vector3(0, 10, -10), Vector3(0, -1, 1));
  std::optional<float> distance = ground.Raycast(ray);
  ASSERT_TRUE(distance);
  // The ray falls 10 while moving 10 sideways. The distance is in world units although the given
  // direction has length sqrt(2).
  EXPECT_NEAR(*distance, 10.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_TRUE(Near(ray.GetPoint(*distance), vector3::Zero, 1e-4f));
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), vector3::Right)));
  // A plane behind the origin gives a negative distance, not an empty result, so callers must
  // check the sign.
  EXPECT_NEAR(*ground.Raycast(Ray(Vector3(0, 10, 0), vector3::Up)), -10.0f, 1e-5f);  // behind
  Plane raised = Plane::FromNormalAndPoint(vector3::Up, Vector3(7, 2, 7));
  // Only the point's height along the normal matters: 10 - 2 = 8.
  EXPECT_NEAR(*raised.Raycast(Ray(Vector3(0, 10, 0), kDown)), 8.0f, 1e-5f);
}

// Colours

TEST(Color, HexFormRoundTripsThroughBytes) {
  EXPECT_EQ(ToHex(Color(1, 136 / 255.0f, 0)), "FF8800");
  EXPECT_EQ(ToHex(Color(1, 0.5f, 0, 0.2f)), "FF8000");  // 127.5 rounds to 128; alpha left out
  std::optional<Color> parsed = ParseHexColor("ff8800");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, Color(1, 136 / 255.0f, 0, 1));
  EXPECT_EQ(ToHex(*ParseHexColor("1a2B3c")), "1A2B3C");
  // "[ff88]" has the right length of six, so it must be refused for its characters.
  for (const char* bad : {"", "fff", "ff880", "ff8800a", "gg0000", "[ff88]", "-"}) {
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
  }
}

TEST(Color, BytesAreClampedAndRounded) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  // Out-of-range channels clamp to 0 or 255, and NaN becomes 0.
  EXPECT_EQ(ToColor32(Color(1.5f, -0.2f, 0.5f, nan)), (Color32{255, 0, 128, 0}));
  EXPECT_EQ(ToColor32(Color(149 / 255.0f, 0, 1, 1)), (Color32{149, 0, 255, 255}));
  EXPECT_EQ(ToColor(Color32{255, 0, 51, 255}), Color(1, 0, 0.2f, 1));
}

TEST(Color, EqualityAllowsASquaredDifferenceBelowOneTenBillionth) {
  EXPECT_TRUE(Color(0, 0, 0, 1) == Color(0.000001f, 0, 0, 1));
  // 2e-5 squared is 4e-10, above the limit; the 1e-6 before it squares to 1e-12.
  EXPECT_FALSE(Color(0, 0, 0, 1) == Color(0.00002f, 0, 0, 1));
  EXPECT_EQ(Color(), color::Clear);
  EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
  EXPECT_EQ(Lerp(color::Black, color::White, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Lerp(color::Black, color::White, 3.0f), color::White);
  // Colours multiply channel by channel, alpha included: 0.5 * 1.
  EXPECT_EQ(color::White.WithAlpha(0.5f) * color::Red, Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace brevink
