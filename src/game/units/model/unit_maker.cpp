/*
 * Puts one texture from each layer onto the matching widget, choosing by the indices in a
 * UnitDrawParam, and registers the fields of the three classes by name. MakeUnit pairs widgets,
 * layers and indices purely by position, so its layer table and UnitDrawParam::Layers must keep
 * the same order.
 */
#include "game/units/model/unit_maker.hpp"

#include "platform/base/error.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"

namespace brevink {

void UnitMaker::MakeUnit(const std::vector<Handle<TextureWidget>>& unit_parts, const UnitDrawParam& unit_param) {
  const std::array<const std::vector<Ref<Texture>>*, UnitDrawParam::kLayerCount> layers = {
      &_face, &_meimao, &_yanjing, &_bizi, &_zhui, &_qianfa, &_houfa, &_yifu};
  const std::array<int32_t, UnitDrawParam::kLayerCount> indices = unit_param.Layers();
  // Extra widgets are allowed and left untouched; fewer than eight would be read past the end
  // below.
  if (unit_parts.size() < layers.size()) throw IndexError("MakeUnit needs eight textures");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::vector<Ref<Texture>>& layer = *layers[i];
    const int32_t index = indices[i];
    // An empty layer rejects even the default index 0. The check runs layer by layer, so a bad
    // index in layer 3 throws after widgets 0 to 2 have changed.
    if (index < 0 || static_cast<std::size_t>(index) >= layer.size()) {
      throw IndexError("face layer index out of range");
    }
    unit_parts[i]->SetPicture(layer[static_cast<std::size_t>(index)]);
  }
}

void UnitDrawParam::Describe(Type<UnitDrawParam>& type) {
  type.Field("face", &UnitDrawParam::face)
      .Field("meimao", &UnitDrawParam::meimao)
      .Field("yanjing", &UnitDrawParam::yanjing)
      .Field("bizi", &UnitDrawParam::bizi)
      .Field("zhui", &UnitDrawParam::zhui)
      .Field("qianfa", &UnitDrawParam::qianfa)
      .Field("houfa", &UnitDrawParam::houfa)
      .Field("yifu", &UnitDrawParam::yifu);
}

void UnitMaker::Describe(Type<UnitMaker>& type) {
  type.Field("_face", &UnitMaker::_face)
      .Field("_meimao", &UnitMaker::_meimao)
      .Field("_yanjing", &UnitMaker::_yanjing)
      .Field("_bizi", &UnitMaker::_bizi)
      .Field("_zhui", &UnitMaker::_zhui)
      .Field("_qianfa", &UnitMaker::_qianfa)
      .Field("_houfa", &UnitMaker::_houfa)
      .Field("_yifu", &UnitMaker::_yifu);
}
BREVINK_TYPE(UnitMaker)

void UnitModelDefine::Describe(Type<UnitModelDefine>& type) {
  type.Field("_qifumen_models", &UnitModelDefine::_qifumen_models);
}
BREVINK_TYPE(UnitModelDefine)

}  // namespace brevink
