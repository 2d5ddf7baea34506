#include <gtest/gtest.h>

#include <cmath>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/radial_blur_tweener.hpp"
#include "game/core/behaviours/renderer_main_color_changer.hpp"
#include "game/core/behaviours/sky_cloud_move.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class CameraAndEffectsTest : public EngineFixture {
 protected:
  Handle<AutoCameraSize> Zoom(float size) {
    auto zoom = AddFilled<AutoCameraSize>(*engine.CreateObject("MapCamera"));
    zoom->SetSize(size);
    return zoom;
  }
};

TEST_F(CameraAndEffectsTest, TargetSizeEasesOutAndANewTargetReplacesTheRunningOne) {
  auto zoom = Zoom(10);
  zoom->SetTargetSize(5, 1);
  StepSeconds(0.5f, 0.25f);
  // Out-sine at half time: sin(pi / 4) of the way.
  EXPECT_NEAR(zoom->_cam->OrthographicSize(), 10 - 5 * std::sin(Pi / 4), 1e-4f);

  zoom->SetTargetSize(20, 1);
  StepSeconds(1.25f, 0.25f);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 20);
  EXPECT_EQ(engine.Service<Tweens>().Count(), 0);
}

TEST_F(CameraAndEffectsTest, FollowClosesAShareOfTheGapEachFrameUntilWithinTolerance) {
  auto zoom = Zoom(10);
  zoom->_follow_speed = 0.5f;
  zoom->EnableFollow(2);
  StepFrames(1);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 6);
  StepFrames(1);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 4);
  // 8 / 2^n is below 0.001 first at n = 13.
  StepFrames(10);
  EXPECT_TRUE(zoom->_follow_mode);
  StepFrames(1);
  EXPECT_FALSE(zoom->_follow_mode);

  zoom->_follow_speed = 2;  // taken as 1: there in one frame
  zoom->EnableFollow(7);
  StepFrames(1);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 7);
  EXPECT_FALSE(zoom->_follow_mode);

  zoom->EnableFollow(3);
  zoom->DisableFollow();
  StepFrames(1);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 7);
}

TEST_F(CameraAndEffectsTest, FollowStopsARunningAnimation) {
  auto zoom = Zoom(10);
  zoom->_follow_speed = 1;
  zoom->SetTargetSize(30, 1);
  StepFrames(1);
  zoom->EnableFollow(4);
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(zoom->_cam->OrthographicSize(), 4);
}

TEST_F(CameraAndEffectsTest, BlurFadesInToItsMaximumAndOutToOff) {
  auto tweener = AddFilled<RadialBlurTweener>(*engine.CreateObject("Camera"));
  const auto& blur = tweener->_blur_effect;
  tweener->ToBlur(1);
  StepSeconds(0.5f, 0.25f);
  EXPECT_NEAR(blur->HorizontalRadius(), 0.01f * std::sin(Pi / 4), 1e-6f);
  EXPECT_TRUE(blur->Enabled());
  StepSeconds(0.75f, 0.25f);
  EXPECT_FLOAT_EQ(blur->HorizontalRadius(), 0.01f);
  EXPECT_FLOAT_EQ(blur->VerticalRadius(), 0.01f);

  tweener->ToClear(1);
  StepSeconds(0.5f, 0.25f);
  // In-sine at half time: 1 - cos(pi / 4) of the way down.
  EXPECT_NEAR(blur->VerticalRadius(), 0.01f * std::cos(Pi / 4), 1e-6f);
  StepSeconds(0.75f, 0.25f);
  EXPECT_FLOAT_EQ(blur->HorizontalRadius(), 0.0f);
  EXPECT_FALSE(blur->Enabled());
}

TEST_F(CameraAndEffectsTest, ColorChangerGreysTintsAndRestoresEachMaterial) {
  auto body = engine.CreateObject("Body")->AddComponent<SkinnedMeshRenderer>();
  auto white = MakeRef<Material>();
  auto red = MakeRef<Material>();
  red->SetColor(Color(1, 0, 0, 0.8f));
  body->SetSharedMaterials({white, red, nullptr});

  RendererMainColorChanger changer(*body);
  ASSERT_EQ(changer._materials.size(), 3u);
  changer.ChangeGrayed();
  const auto& own = body->Materials();
  EXPECT_EQ(own[0]->Color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(own[1]->Color(), Color(0.5f, 0, 0, 0.4f));
  EXPECT_EQ(white->Color(), Color(1, 1, 1, 1));  // the shared material is untouched

  changer.ChangeColor(Color(0, 1, 0, 1));
  EXPECT_EQ(RendererMainColorChanger::GetMainColor(*own[1]), Color(0, 1, 0, 1));
  own[1]->Destroy();
  changer.ResetColor();
  EXPECT_EQ(own[0]->Color(), Color(1, 1, 1, 1));
  EXPECT_EQ(own[1]->Color(), Color(0, 1, 0, 1));  // destroyed since: passed over
}

TEST_F(CameraAndEffectsTest, CloudDriftsLeftOnRealTimeAndWrapsToTheRight) {
  auto cloud = engine.CreateObject("Cloud")->AddComponent<SkyCloudMove>();
  StepFrames(1);
  EXPECT_GE(cloud->_move_speed.x, -0.3f);
  EXPECT_LE(cloud->_move_speed.x, -0.075f);
  EXPECT_EQ(cloud->_move_speed.y, 0);

  cloud->_move_speed = {-0.3f, 0, 0};
  cloud->GetTransform().SetLocalPosition({-1.99f, 2, 0});
  engine.Time().SetTimeScale(0);  // real time still moves it
  StepFrames(1, 0.1f);
  EXPECT_NEAR(cloud->GetTransform().LocalPosition().x, 17.98f, 1e-4f);
  StepFrames(1, 0.1f);
  EXPECT_NEAR(cloud->GetTransform().LocalPosition().x, 17.95f, 1e-4f);
}

}  // namespace
}  // namespace brevink
