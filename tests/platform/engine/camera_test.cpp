/*
 * Checks a camera's conversions between world, viewport and screen, and the lookups that pick a
 * camera by tag or layer. Viewport coordinates run from 0 to 1 across the camera's view, screen
 * coordinates are pixels, and z in both is the distance in front of the camera. Points are mostly
 * converted there and back, so a mistake in one direction shows up against the other. The screen
 * size is set first because the aspect depends on it.
 */
#include "platform/engine/camera.hpp"

#include <gtest/gtest.h>

#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class CameraTest : public EngineFixture {
 protected:
  Handle<Camera> MakeCamera(const std::string& name, const Vector3& position, const Vector3& euler) {
    auto object = engine.CreateObject(name);
    object->Transform().SetPosition(position);
    object->Transform().SetEulerAngles(euler);
    return object->AddComponent<Camera>();
  }
};

// Allows a small error for each coordinate, since the rotations and divisions do not come out
// exact in floats.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, OrthographicCameraLookingDownProjectsAndUnprojects) {
  engine.App().SetScreenSize(720, 1280);
  // Looking straight down: the camera's right is world x, its up is world z.
  auto camera = MakeCamera("map", {0, 10, 0}, {90, 0, 0});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);

  // Half width 5 × 0.5625 = 2.8125: x 2 sits at 0.5 + 2 / 5.625; z 3 at 0.5 + 3 / 10; 10 below.
  ExpectNear(camera->WorldToViewportPoint({2, 0, 3}), {0.5f + 2 / 5.625f, 0.8f, 10});
  // The viewport point times the screen size: 0.8556 × 720 = 616 and 0.8 × 1280 = 1024.
  ExpectNear(camera->WorldToScreenPoint({2, 0, 3}), {616, 1024, 10});
  ExpectNear(camera->ScreenToWorldPoint({616, 1024, 10}), {2, 0, 3});
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 4}), {-2.8125f, 6, -5});

  Ray ray = camera->ScreenPointToRay({616, 1024, 0});
  // Rays start on the near plane, 0.3 in front of the camera, and not at the camera itself.
  ExpectNear(ray.origin, {2, 10 - 0.3f, 3});
  ExpectNear(ray.direction, {0, -1, 0});
  auto ground = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}).Raycast(ray);
  ASSERT_TRUE(ground);
  ExpectNear(ray.GetPoint(*ground), {2, 0, 3});
}

TEST_F(CameraTest, PerspectiveCameraProjectsThroughItsFieldOfView) {
  engine.App().SetScreenSize(1000, 1000);
  auto camera = MakeCamera("eye", {0, 0, 0}, {0, 0, 0});
  camera->SetFieldOfView(90);  // half extent equals the distance
  // At distance 4 the view reaches 4 to either side: 0.5 + 1 / 8 = 0.625 and 0.5 + 2 / 8 = 0.75.
  ExpectNear(camera->WorldToViewportPoint({1, 2, 4}), {0.625f, 0.75f, 4});
  ExpectNear(camera->ViewportToWorldPoint({0.625f, 0.75f, 4}), {1, 2, 4});

  Ray ray = camera->ViewportPointToRay({0.625f, 0.75f, 0});
  ExpectNear(ray.direction, Normalized(Vector3(1, 2, 4)));
  ExpectNear(ray.origin, Vector3(1, 2, 4) * (0.3f / 4));

  // Turned to face +x, the camera's right is world -z.
  camera->GetTransform().SetEulerAngles({0, 90, 0});
  ExpectNear(camera->WorldToViewportPoint({4, 0, 0}), {0.5f, 0.5f, 4});
  ExpectNear(camera->WorldToViewportPoint({4, 0, -4}), {1, 0.5f, 4});
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnPartOfTheScreen) {
  engine.App().SetScreenSize(1000, 1000);
  auto camera = MakeCamera("half", {0, 0, 0}, {0, 0, 0});
  camera->SetViewportRect({0.5f, 0, 0.5f, 1});
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  EXPECT_EQ(camera->PixelRect(), (Rect{500, 0, 500, 1000}));
  // The middle of the right half: 500 + 0.5 × 500 = 750.
  ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.5f, 1}), {750, 500, 1});
  ExpectNear(camera->ScreenToViewportPoint({750, 500, 1}), {0.5f, 0.5f, 1});
}

TEST_F(CameraTest, LookupsFindTheMainCameraAndTheCameraOfALayer) {
  constexpr int kUiLayer = 5;
  auto ui = MakeCamera("ui", {0, 0, 0}, {0, 0, 0});
  ui->SetDepth(1);
  ui->SetCullingMask(1 << kUiLayer);
  auto main = MakeCamera("main", {0, 0, 0}, {0, 0, 0});
  main->Object().SetTag("MainCamera");
  main->SetCullingMask(~(1 << kUiLayer));

  EXPECT_EQ(Camera::Main(engine), main);
  // Ordered by rising depth: main comes first although ui was created before it.
  EXPECT_EQ(Camera::AllCameras(engine), (std::vector<Handle<Camera>>{main, ui}));
  EXPECT_EQ(Camera::ForLayer(engine, kUiLayer), ui);
  EXPECT_EQ(Camera::ForLayer(engine, 0), main);

  main->Object().SetActive(false);
  EXPECT_FALSE(Camera::Main(engine));
  // With main inactive, layer 0 has no camera left, because the mask of ui holds its own layer
  // alone.
  EXPECT_FALSE(Camera::ForLayer(engine, 0));
  main->Object().SetActive(true);
  EXPECT_EQ(Camera::Main(engine), main);
  Destroy(*main);
  StepFrames(1);
  EXPECT_FALSE(Camera::Main(engine));
}

}  // namespace
}  // namespace brevink
