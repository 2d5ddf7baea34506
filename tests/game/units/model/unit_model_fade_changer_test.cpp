/*
 * Fades skinned bodies and checks both the colour and the shader of their materials. A fader is
 * built on a body whose colour is already set and records that colour; `SetAlpha` then scales the
 * recorded alpha, and `ResetAlpha` brings colour and shader back. The transparent shaders expected
 * after a swap are added to the library before fading.
 */
#include "game/units/model/unit_model_fade_changer.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class UnitModelFadeChangerTest : public EngineFixture {
 protected:
  Handle<SkinnedMeshRenderer> BodyWith(const std::string& shader_name, const Color& color) {
    auto body = engine.CreateObject("Body")->AddComponent<SkinnedMeshRenderer>();
    auto material = MakeRef<Material>(engine.Service<ShaderLibrary>().Add(shader_name));
    material->SetColor(color);
    body->SetSharedMaterials({material});
    return body;
  }
};

TEST_F(UnitModelFadeChangerTest, ToonShaderTurnsTransparentWhileFadedAndComesBack) {
  engine.Service<ShaderLibrary>().Add("World/Toon/Simple (Transparent)", Shader::kTransparentQueue);
  auto body = BodyWith("World/Toon/Simple", Color(1, 0.5f, 0.25f, 1));
  UnitModelFadeChanger fader(*body);
  const Ref<Material>& own = body->Materials()[0];

  fader.SetAlpha(0.5f);
  EXPECT_EQ(own->ShaderName(), "World/Toon/Simple (Transparent)");
  EXPECT_EQ(own->Color(), Color(1, 0.5f, 0.25f, 0.5f));

  fader.ResetAlpha();
  EXPECT_EQ(own->ShaderName(), "World/Toon/Simple");
  EXPECT_EQ(own->Color(), Color(1, 0.5f, 0.25f, 1));
}

// A recorded alpha of 0.8 faded to 0.5 gives 0.4, not 0.5. A shader with no transparent partner
// keeps its name and has just its alpha changed.
TEST_F(UnitModelFadeChangerTest, AlphaScalesTheRecordedAlphaAndOtherShadersStay) {
  engine.Service<ShaderLibrary>().Add("Legacy Shaders/Transparent/Diffuse", Shader::kTransparentQueue);
  auto diffuse = BodyWith("Legacy Shaders/Diffuse", Color(1, 1, 1, 0.8f));
  UnitModelFadeChanger diffuse_fader(*diffuse);
  diffuse_fader.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(diffuse->Materials()[0]->Color().a, 0.4f);
  EXPECT_EQ(diffuse->Materials()[0]->ShaderName(), "Legacy Shaders/Transparent/Diffuse");

  auto glow = BodyWith("Fx/Glow", Color(1, 1, 1, 1));
  UnitModelFadeChanger glow_fader(*glow);
  // Starting at 0 matters: scaling the current alpha instead of the recorded one would leave the
  // later steps stuck at 0.
  for (float alpha : {0.0f, 0.3f, 1.0f}) {
    glow_fader.SetAlpha(alpha);
    EXPECT_EQ(glow->Materials()[0]->ShaderName(), "Fx/Glow");
    EXPECT_FLOAT_EQ(glow->Materials()[0]->Color().a, alpha);
  }
}

// The fader still holds the material after it is destroyed, so it has to skip it and leave its
// alpha at 1.
TEST_F(UnitModelFadeChangerTest, DestroyedMaterialIsPassedOver) {
  auto body = BodyWith("World/Toon/Simple", Color(1, 1, 1, 1));
  UnitModelFadeChanger fader(*body);
  body->Materials()[0]->Destroy();
  fader.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(body->Materials()[0]->Color().a, 1.0f);
}

}  // namespace
}  // namespace brevink
