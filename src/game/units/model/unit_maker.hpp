// UnitMaker composes a face picture from eight layers (face, eyebrows, eyes, nose, mouth, front hair,
// back hair, clothes), each picked by index from its layer's textures; UnitDrawParam holds the indices.
// UnitModelDefine keeps the sect-gate models. Both are scene single instances used by hot-update code.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class TextureWidget;

class UnitDrawParam {
 public:
  static constexpr int kLayerCount = 8;

  /// The indices in layer order.
  std::array<int32_t, kLayerCount> Layers() const { return {face, meimao, yanjing, bizi, zhui, qianfa, houfa, yifu}; }

  static void Describe(Type<UnitDrawParam>& type);

  int32_t face = 0;
  int32_t meimao = 0;   // eyebrows
  int32_t yanjing = 0;  // eyes
  int32_t bizi = 0;     // nose
  int32_t zhui = 0;     // mouth
  int32_t qianfa = 0;   // front hair
  int32_t houfa = 0;    // back hair
  int32_t yifu = 0;     // clothes
};

class UnitMaker : public Singleton<UnitMaker> {
 public:
  /// Texture i of `unit_parts` shows entry i of `unit_param` from layer i; indices come from the
  /// caller's data and are checked.
  void MakeUnit(const std::vector<Handle<TextureWidget>>& unit_parts, const UnitDrawParam& unit_param);

  static void Describe(Type<UnitMaker>& type);

  std::vector<Ref<Texture>> _face;
  std::vector<Ref<Texture>> _meimao;
  std::vector<Ref<Texture>> _yanjing;
  std::vector<Ref<Texture>> _bizi;
  std::vector<Ref<Texture>> _zhui;
  std::vector<Ref<Texture>> _qianfa;
  std::vector<Ref<Texture>> _houfa;
  std::vector<Ref<Texture>> _yifu;
};

class UnitModelDefine : public Singleton<UnitModelDefine> {
 public:
  static void Describe(Type<UnitModelDefine>& type);

  std::vector<Handle<GameObject>> _qifumen_models;  // sect-gate models
};

}  // namespace brevink
