/*
 * The constructor takes one snapshot of the main colours; greying and resetting both start from it
 * and not from the current colour, so greying twice does not darken twice and a reset works after
 * either kind of change.
 */
#include "game/core/behaviours/renderer_main_color_changer.hpp"

namespace brevink {

RendererMainColorChanger::RendererMainColorChanger(Renderer& renderer) {
  for (const Ref<Material>& material : renderer.Materials()) {
    // An empty slot still gets an entry, with a default colour that Apply never writes.
    _materials.push_back({material, material ? GetMainColor(*material) : Color()});
  }
}

template <class Colour>
void RendererMainColorChanger::Apply(Colour colour_of) {
  // A material destroyed since, or missing from the start, is passed over.
  for (const MaterialInfo& info : _materials) {
    if (info._material && !info._material->Destroyed()) SetMainColor(*info._material, colour_of(info));
  }
}

void RendererMainColorChanger::ResetColor() {
  Apply([](const MaterialInfo& info) { return info._original_color; });
}

void RendererMainColorChanger::ChangeGrayed() {
  constexpr float kGreyShare = 0.5f;
  Apply([](const MaterialInfo& info) { return info._original_color * kGreyShare; });
}

void RendererMainColorChanger::ChangeColor(const Color& color) {
  Apply([&color](const MaterialInfo&) { return color; });
}

}  // namespace brevink
