/*
 * Takes a snapshot of a renderer's materials at construction and works out each fade from it, so
 * repeated SetAlpha calls do not compound and an alpha of 1 brings back the recorded colour and
 * shader.
 */
#include "game/units/model/unit_model_fade_changer.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

UnitModelFadeChanger::UnitModelFadeChanger(Renderer& renderer) {
  for (const Ref<Material>& material : renderer.Materials()) {
    if (!material) {
      // An empty slot still gets a record, which keeps _materials index for index with the
      // renderer's list; SetAlpha skips it.
      _materials.push_back({});
      continue;
    }
    _materials.push_back({material, GetMainColor(*material), material->Shader()});
  }
}

void UnitModelFadeChanger::SetAlpha(float alpha) {
  for (const MaterialInfo& info : _materials) {
    if (!info._material || info._material->Destroyed()) continue;
    SetupMaterialByAlpha(info, alpha);
    Color color = info._original_color;
    // Scales the recorded alpha, not the current one: 0.8 at a fade of 0.5 gives 0.4 on each call.
    color.a *= alpha;
    SetMainColor(*info._material, color);
  }
}

void UnitModelFadeChanger::SetupMaterialByAlpha(const MaterialInfo& info, float alpha) {
  if (!info._material) return;
  if (alpha >= 1) {
    info._material->SetShader(info._original_shader);
    return;
  }
  // Chosen by the recorded shader, since the material may already wear the transparent one.
  std::string_view shader_name = info._original_shader ? std::string_view(info._original_shader->Name()) : "";
  if (shader_name == kToonShader) {
    info._material->SetShader(Shader::Find(kToonTransparentShader));
  } else if (shader_name == kDiffuseShader) {
    info._material->SetShader(Shader::Find(kDiffuseTransparentShader));
  }
}

void UnitModelFadeChangerBinder::InitRenderers() { _mesh_renderer = Object().GetComponentsInChildren<Renderer>(true); }

void UnitModelFadeChangerBinder::Describe(Type<UnitModelFadeChangerBinder>& type) {
  type.Field("_mesh_renderer", &UnitModelFadeChangerBinder::_mesh_renderer)
      .Method("InitRenderers", &UnitModelFadeChangerBinder::InitRenderers);
}
BREVINK_TYPE(UnitModelFadeChangerBinder)

}  // namespace brevink
