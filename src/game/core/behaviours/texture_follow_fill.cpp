/*
 * Each fixed step compares the two fills and drains, jumps or, when they are equal, writes
 * nothing.
 */
#include "game/core/behaviours/texture_follow_fill.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void TextureFollowFill::Start() { _this_tex = GetComponent<TextureWidget>(); }

void TextureFollowFill::FixedUpdate() {
  if (!_follow) return;
  const float followed = _follow->FillAmount();
  const float own = _this_tex->FillAmount();
  // The larger of the two values ends the drain exactly at the followed fill: 0.50 less 0.02
  // toward 0.49 gives 0.49.
  if (own > followed) {
    // A full bar drains in one second of game time.
    _this_tex->SetFillAmount(std::max(own - GetEngine().Time().DeltaTime(), followed));
  } else if (own < followed) {
    _this_tex->SetFillAmount(followed);
  }
}

void TextureFollowFill::Describe(Type<TextureFollowFill>& type) {
  type.Field("_follow", &TextureFollowFill::_follow).Field("_this_tex", &TextureFollowFill::_this_tex);
}
BREVINK_TYPE(TextureFollowFill)

}  // namespace brevink
