// TextureFollowFill: the lagging part of a health bar. Its own picture's fill drains toward the fill
// of the picture it follows at one full bar a second, and jumps up to it at once when that one rises.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/fill_widget.hpp"

namespace brevink {

class TextureFollowFill : public Component {
 public:
  /// Finds its own picture.
  void Start() override;
  void FixedUpdate() override;

  static void Describe(Type<TextureFollowFill>& type);

  /// None leaves its own fill as it is.
  Handle<TextureWidget> _follow;
  Handle<TextureWidget> _this_tex;
};

}  // namespace brevink
