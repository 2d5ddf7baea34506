/*
 * Runs a tip's whole life as one routine: Setup fills the widgets and starts it, and the routine
 * then plays the tweens, waits between them and ends by destroying the object. PushUp works beside
 * it and moves only the local height, while the routine animates scale and alpha.
 */
#include "game/core/tip_control.hpp"

#include "game/core/utils.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {
namespace {

constexpr float kPopScale = 0.25f;
constexpr float kPopSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kHoldRealSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kFadeOutScale = 0.75f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kPushUpSeconds = 0.3f;

}  // namespace

void TipControl::Describe(Type<TipControl>& type) {
  type.Base<Component>()
      .Field("_tip", &TipControl::_tip)
      .Field("_icon", &TipControl::_icon)
      .Field("_bg", &TipControl::_bg);
}

void TipControl::Setup(std::string tip, Ref<Texture> tex) {
  if (_tip) _tip->SetText(std::move(tip));
  if (tex && _icon) _icon->SetPicture(std::move(tex));
  StartRoutine(LiveAsync());
}

void TipControl::SetColor(const Color& color) { _bg->SetColor(color); }

// The target is an absolute height, not an offset, so a tip pushed again in mid-move still ends in
// its place: index 2 gives 220.
void TipControl::PushUp(int index) {
  GetEngine().Service<Tweens>().MoveLocalAxis(Object(), eTweenAxis::Y, static_cast<float>(index) * kStackStep,
                                              TweenOptions::Over(kPushUpSeconds, eEase::InOutSine, /*replace=*/true));
}

Routine TipControl::LiveAsync() {
  Tweens& tweens = GetEngine().Service<Tweens>();
  GetTransform().SetLocalScale({kPopScale, kPopScale, 1});
  tweens.ScaleTo(Object(), {1, 1, 1}, TweenOptions::Over(kPopSeconds, eEase::OutBack));
  Tweener::Begin<TweenAlpha>(Object(), kFadeInSeconds, 1.0f);

  // The wait counts game seconds, so the real hold is multiplied by the scale: at scale 2 it waits
  // 3 game seconds, which pass in 1.5 real ones. The scale is read once, as the hold begins.
  co_await Seconds(kHoldRealSeconds * GetEngine().Time().TimeScale());

  Tweener::Begin<TweenAlpha>(Object(), kFadeOutSeconds, 0.0f);
  tweens.ScaleTo(Object(), {kFadeOutScale, kFadeOutScale, 1}, TweenOptions::Over(kFadeOutSeconds, eEase::InOutSine));
  co_await Seconds(kLeaveSeconds);

  // Leaves the stack before the object goes, so that the stack keeps no handle to a destroyed tip.
  if (Handle<Utils> utils = Utils::Instance()) utils->RemoveTipControl(Handle<TipControl>(this));
  Destroy(Object());
}

}  // namespace brevink

BREVINK_TYPE(brevink::TipControl)
