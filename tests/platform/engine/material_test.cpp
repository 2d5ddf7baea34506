/*
 * Checks materials, shaders and the renderers that use them, partly on objects built in code and
 * partly on JSON files written to a temporary folder. The thread through most tests is ownership:
 * a renderer is given shared materials, makes its own copies when they are asked for, and takes
 * those copies along when it is destroyed. The loading tests write their files first and then ask
 * Resources for them, as the service's root is set to the folder when the fixture is built.
 */
#include <gtest/gtest.h>

#include "platform/base/error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class MaterialTest : public EngineFixture {
 protected:
  // Members are built before this body runs, so the folder already exists when its path is taken.
  MaterialTest() { engine.Service<Resources>().SetRoot(folder.Path()); }

  Ref<Material> Red() {
    auto material = MakeRef<Material>();
    material->SetName("Red");
    material->SetColor(color::Red);
    return material;
  }

  TempFolder folder;
};

// Two renderers share one material. Each gets its own copy, which then stays the same until new
// shared materials are set.
TEST_F(MaterialTest, RendererMaterialsAreItsOwnCopiesTheSameOnEachRead) {
  Ref<Material> shared = Red();
  auto first = engine.CreateObject("First")->AddComponent<MeshRenderer>();
  auto second = engine.CreateObject("Second")->AddComponent<SkinnedMeshRenderer>();
  first->SetSharedMaterials({shared, nullptr});
  second->SetSharedMaterials({shared});

  const auto materials = first->Materials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_FALSE(materials[1]);  // no shared material, no copy
  EXPECT_NE(materials[0], shared);
  // A new copy on each read would lose changes made through an earlier one.
  EXPECT_EQ(first->Materials()[0], materials[0]);
  EXPECT_EQ(first->GetMaterial(), materials[0]);
  EXPECT_EQ(materials[0]->Name(), "Red");

  materials[0]->SetColor(color::Blue);
  // Changing the first renderer's copy must reach neither the shared material nor the second
  // renderer.
  EXPECT_EQ(shared->Color(), color::Red);
  EXPECT_EQ(second->GetMaterial()->Color(), color::Red);
  EXPECT_EQ(first->SharedMaterial(), shared);

  // New shared materials bring new copies.
  first->SetSharedMaterials({Red()});
  EXPECT_NE(first->GetMaterial(), materials[0]);
  EXPECT_EQ(first->GetMaterial()->Color(), color::Red);
}

// Handing materials over directly makes them the renderer's own, so reading one back gives the
// very same object and no copy.
TEST_F(MaterialTest, AssignedMaterialsAreUsedWithoutCopying) {
  auto renderer = engine.CreateObject("Sea")->AddComponent<MeshRenderer>();
  Ref<Material> own = Red();
  renderer->SetMaterials({own});
  EXPECT_EQ(renderer->GetMaterial(), own);
  EXPECT_EQ(renderer->SharedMaterial(), own);
}

TEST_F(MaterialTest, MaterialCopyDoesNotShareItsValues) {
  Material original(engine.Service<ShaderLibrary>().Add("World/Toon/Simple"));
  original.SetColor("_DeepColor", color::Blue);
  original.SetFloat("_MaskClip", 0.25f);
  Material copy(original);
  copy.SetColor("_DeepColor", color::Green);
  copy.SetFloat("_MaskClip", 1.0f);
  // Without a name this sets the main colour, as the check through kMainColor shows.
  copy.SetColor(color::Black);

  EXPECT_EQ(original.GetColor("_DeepColor"), color::Blue);
  EXPECT_FLOAT_EQ(original.GetFloat("_MaskClip"), 0.25f);
  // The main colour was never set on the original, so it is still white, the default.
  EXPECT_EQ(original.Color(), color::White);
  EXPECT_EQ(original.GetColor(Material::kMainColor), color::White);
  EXPECT_EQ(copy.GetColor(Material::kMainColor), color::Black);
  EXPECT_EQ(copy.Shader(), original.Shader());
  EXPECT_FALSE(original.HasProperty("_Glow"));
  // Reading a property that is not there gives Clear and does not throw.
  EXPECT_EQ(original.GetColor("_Glow"), color::Clear);
}

// The shader's queue counts until one is set on the material, and a material without a shader
// falls back to the geometry queue.
TEST_F(MaterialTest, RenderQueueComesFromTheShaderUnlessSet) {
  Material material(engine.Service<ShaderLibrary>().Add("Fx/Glow", Shader::kTransparentQueue));
  EXPECT_EQ(material.RenderQueue(), Shader::kTransparentQueue);
  material.SetRenderQueue(3105);
  EXPECT_EQ(material.RenderQueue(), 3105);
  EXPECT_EQ(Material().RenderQueue(), Shader::kGeometryQueue);
}

TEST_F(MaterialTest, ShadersAreFoundByNameOnceKnown) {
  EXPECT_FALSE(Shader::Find("Legacy Shaders/Diffuse"));
  auto added = engine.Service<ShaderLibrary>().Add("Legacy Shaders/Diffuse");
  EXPECT_EQ(Shader::Find("Legacy Shaders/Diffuse"), added);
  // Adding a known name again returns the existing shader, so materials that use it keep pointing
  // at the same one.
  EXPECT_EQ(engine.Service<ShaderLibrary>().Add("Legacy Shaders/Diffuse"), added);
  EXPECT_EQ(added->Name(), "Legacy Shaders/Diffuse");
}

TEST_F(MaterialTest, DestroyedRendererTakesItsOwnMaterialsAlong) {
  Ref<Material> shared = Red();
  auto renderer = engine.CreateObject("Unit")->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({shared});
  // Reading the material is what makes the copy. This reference also keeps it in memory, so that
  // its destroyed mark can still be read afterwards.
  Ref<Material> own = renderer->GetMaterial();
  Destroy(*renderer);
  StepFrames(1);
  EXPECT_TRUE(own->Destroyed());
  EXPECT_FALSE(shared->Destroyed());
}

// The helpers work on every slot, not just the first. Only the alpha changes: red stays (1, 0, 0)
// and gets 0.25.
TEST_F(MaterialTest, RendererHelpersReachEveryOwnMaterial) {
  auto renderer = engine.CreateObject("Ground")->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({Red(), Red()});
  auto picture = MakeRef<Texture>(2, 2);
  renderer->SetMainTexture(picture);
  renderer->SetColorAlpha(0.25f);
  for (const auto& material : renderer->Materials()) {
    EXPECT_EQ(material->MainTexture(), picture);
    EXPECT_EQ(material->Color(), Color(1, 0, 0, 0.25f));
  }
  EXPECT_EQ(renderer->MainTexture(), picture);
}

TEST_F(MaterialTest, TemplateSetsRendererMaterialsByPath) {
  // Has no name field, so the material is called "Sea" after its path.
  folder.Write("Mat/Sea.json", R"({"type": "Material", "_shader": "World/Toon/Simple", "_color": "#336699",
    "_colors": {"_DeepColor": "#000080"}, "_floats": {"_MaskClip": 0.5}, "_render_queue": 2450})");
  // Names no type. It loads as a material because the renderer's field asks for one.
  folder.Write("Mat/Shadow.json", R"({"_name": "Shadow"})");
  folder.Write("Map/Sea.json", R"({"name": "Sea", "components": [
    {"type": "MeshRenderer", "_materials": ["@Mat/Sea", "@Mat/Shadow"], "_sorting_order": 3}]})");

  auto prototype = engine.Service<Resources>().LoadTemplate("Map/Sea");
  ASSERT_TRUE(prototype);
  auto copy = engine.Instantiate(*prototype);
  // Asks for the base type and gets the MeshRenderer.
  auto renderer = copy->GetComponent<Renderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->SortingOrder(), 3);
  const auto& materials = renderer->Materials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->Name(), "Sea");
  EXPECT_EQ(materials[0]->ShaderName(), "World/Toon/Simple");
  // The hex pairs 33, 66 and 99 are 51, 102 and 153, which divided by 255 give 0.2, 0.4 and 0.6.
  EXPECT_EQ(materials[0]->Color(), Color(0.2f, 0.4f, 0.6f));
  EXPECT_EQ(materials[0]->GetColor("_DeepColor"), Color(0, 0, 128.0f / 255.0f));
  EXPECT_FLOAT_EQ(materials[0]->GetFloat("_MaskClip"), 0.5f);
  EXPECT_EQ(materials[0]->RenderQueue(), 2450);
  EXPECT_EQ(materials[1]->Name(), "Shadow");
  EXPECT_EQ(Shader::Find("World/Toon/Simple"), materials[0]->Shader());
  // The copy of the template shares the loaded materials, not the copies made for it.
  EXPECT_EQ(renderer->SharedMaterials()[0], engine.Service<Resources>().Load<Material>("Mat/Sea"));
  EXPECT_NE(materials[0], renderer->SharedMaterials()[0]);
}

// "blue" is not accepted as a colour here. The load gives an empty result, and the logged error
// names the field at fault.
TEST_F(MaterialTest, BrokenMaterialFieldNamesTheField) {
  folder.Write("Mat/Bad.json", R"({"type": "Material", "_colors": {"_DeepColor": "blue"}})");
  EXPECT_FALSE(engine.Service<Resources>().Load<Material>("Mat/Bad"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "_colors"));
  log.Clear();
}

// A new line starts with two points, so 1 is the last valid index, and both 2 and -1 throw.
TEST_F(MaterialTest, LineRendererPointsAreCheckedByIndex) {
  auto line = engine.CreateObject("Beam")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 2);
  line->SetPosition(1, Vector3(32, 50, 1500));
  EXPECT_EQ(line->GetPosition(1), Vector3(32, 50, 1500));
  EXPECT_THROW(line->SetPosition(2, Vector3(0.0f)), IndexError);
  EXPECT_THROW(line->GetPosition(-1), IndexError);
  line->SetPositionCount(3);
  // Growing the count adds points at the origin.
  EXPECT_EQ(line->GetPosition(2), Vector3(0.0f));
}

TEST_F(MaterialTest, BoundsFollowTheTransform) {
  auto object = engine.CreateObject("Box");
  object->Transform().SetPosition(Vector3(10, 0, 0));
  object->Transform().SetLocalScale(Vector3(2, 2, 2));
  auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetLocalBounds(Bounds{Vector3(0.0f), Vector3(0.5f, 1, 0.5f)});
  const Bounds world = renderer->Bounds();
  // The box is centred on the object, so its world centre is the object's position, and the
  // extents are doubled by the scale: (0.5, 1, 0.5) becomes (1, 2, 1).
  EXPECT_EQ(world.center, Vector3(10, 0, 0));
  EXPECT_EQ(world.extents, Vector3(1, 2, 1));
  auto copy = engine.Instantiate(*object);
  // The copy carries the local bounds, before scaling, so the scale is not applied twice.
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->LocalBounds().extents, Vector3(0.5f, 1, 0.5f));
}

}  // namespace
}  // namespace brevink
