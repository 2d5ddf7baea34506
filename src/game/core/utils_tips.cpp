// Utils: floating tips, the pop-up of dialogs and the black transition mask.
#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/tweener.hpp"
#include "platform/widgets/typewriter.hpp"

namespace brevink {
namespace {

constexpr float kMaskFadeSeconds = 0.25f;
// Longer than the 0.25 s fade, so the mask is switched off only after it has faded out;
// kMaskExitMargin does the same for ExitBlackMaskAsync.
constexpr float kMaskHideDelay = 0.3f;
constexpr float kMaskExitMargin = 0.05f;
constexpr float kPopupAlphaStart = 0.1f;
constexpr float kPopupAlphaSeconds = 0.25f;
constexpr float kPopupScaleSeconds = 0.2f;
// Starts a tenth too large and settles to 1; kPopupGrowScale starts a tenth too small and grows.
constexpr Vector3 kPopupOvershootScale{1.1f, 1.1f, 1};
constexpr Vector3 kPopupGrowScale{0.9f, 0.9f, 1};

/// Opaque black: the colour that keeps a tip's own background.
constexpr Color kKeepTemplateColor{0, 0, 0, 1};

void PlayTipSound() {
  if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySound("tip");
}

}  // namespace

void Utils::Start() {
  GetEngine().App().SetNeverSleep(true);
  if (_black_mask_story) _mask_story_typewriter = _black_mask_story->GetComponent<TypewriterEffect>();
}

void Utils::FixedUpdate() {
  // Counts unscaled time, so the game speed does not stretch the interval. The count restarts from
  // 0 after a purge; what ran over is not carried on.
  _check_tween_time += GetEngine().Time().UnscaledDeltaTime();
  if (_check_tween_time < _check_tween_cd) return;
  _check_tween_time = 0;
  GetEngine().Service<Tweens>().PurgeDeadTargets();
}

void Utils::ShowTip(std::string tip, float delay) {
  StartRoutine(ShowTipAsync(std::move(tip), delay, kKeepTemplateColor));
}

// Opaque black cannot be asked for as a tint: ShowTipAsync reads it as a wish to keep the
// template's own colour.
void Utils::ShowTip(std::string tip, const Color& color) { StartRoutine(ShowTipAsync(std::move(tip), 0, color)); }

void Utils::ShowErrorTip(int32_t error_code, std::string error_msg) {
  ShowErrorTip(std::to_string(error_code), std::move(error_msg));
}

void Utils::ShowErrorTip(std::string error_code, std::string error_msg) {
  StartRoutine(ShowTipAsync(error_code + ": " + error_msg, 0, kKeepTemplateColor));
}

Routine Utils::ShowTipAsync(std::string tip, float delay, Color color) {
  // The tip is made after the wait, so a delayed tip joins the stack by the time it appears, not
  // by when it was asked for.
  if (delay > 0) co_await Seconds(delay);
  Handle<TipControl> control = CreateTip(_tip_obj);
  control->Setup(std::move(tip), nullptr);
  if (!(color == kKeepTemplateColor)) control->SetColor(color);
  PlayTipSound();
  AddTipControl(control);
}

void Utils::ShowTipBuff(Ref<Texture> tex, std::string name) {
  Handle<TipControl> control = CreateTip(_tip_buff_obj);
  control->Setup(std::move(name), std::move(tex));
  PlayTipSound();
  AddTipControl(control);
}

Handle<TipControl> Utils::CreateTip(const Handle<GameObject>& tip_template) {
  // The template must carry a TipControl, as callers use the result untested.
  return QuickInstantiate(tip_template, Handle<Transform>(&_tip_dlg->Transform()))->GetComponent<TipControl>();
}

void Utils::AddTipControl(const Handle<TipControl>& tip_control) {
  // The newest tip takes index 0 and is not pushed; each older one gets its new index. With three
  // tips, the last but one gets PushUp(1) and the oldest PushUp(2).
  _tip_controls.insert(_tip_controls.begin(), tip_control);
  for (std::size_t index = 1; index < _tip_controls.size(); ++index) {
    // A tip whose layer went away with it is skipped; it leaves the list no more.
    if (_tip_controls[index]) _tip_controls[index]->PushUp(static_cast<int>(index));
  }
}

void Utils::RemoveTipControl(const Handle<TipControl>& tip_control) { std::erase(_tip_controls, tip_control); }

void Utils::PopupDialog(Handle<GameObject> dlg, bool no_alpha_change, bool no_outback, bool no_scale) {
  StartRoutine(PopupDialogAsync(std::move(dlg), no_alpha_change, no_outback, no_scale));
}

Routine Utils::PopupDialogAsync(Handle<GameObject> dlg, bool no_alpha_change, bool no_outback, bool no_scale) {
  co_await EndOfFrame();
  if (!dlg) co_return;  // closed for good meanwhile
  dlg->SetActive(true);
  Handle<Panel> panel = dlg->GetComponent<Panel>();
  // Without a Panel the dialog is still shown, just with neither fade nor scaling.
  if (!panel) co_return;
  if (!no_alpha_change) {
    panel->SetAlpha(kPopupAlphaStart);
    Tweener::Begin<TweenAlpha>(*dlg, kPopupAlphaSeconds, 1.0f);
  }
  if (no_scale) {
    dlg->Transform().SetLocalScale({1, 1, 1});
    co_return;
  }
  // Set before ScaleTo starts, so that the tween runs from here to 1.
  dlg->Transform().SetLocalScale(no_outback ? kPopupGrowScale : kPopupOvershootScale);
  // About the same real time at any game speed.
  const float seconds = kPopupScaleSeconds * GetEngine().Time().TimeScale();
  GetEngine().Service<Tweens>().ScaleTo(*dlg, {1, 1, 1},
                                        TweenOptions::Over(seconds, no_outback ? eEase::OutSine : eEase::OutBack));
}

void Utils::ShowBlackMask(float time, float to_alpha) { StartRoutine(ShowBlackMaskAsync(time, to_alpha)); }

Routine Utils::ShowBlackMaskAsync(float time, float to_alpha) {
  LogInfo("ShowBlackMask");
  // Clears the text that an earlier EnterBlackMask may have left on the same label.
  _black_mask_story->SetText("");
  _black_mask->SetActive(true);
  Tweener::Begin<TweenAlpha>(*_black_mask, kMaskFadeSeconds, to_alpha);
  LogInfo("Black Waittime:" + ToText(time));
  // The wait starts together with the fade-in, so `time` includes its 0.25 s.
  co_await Seconds(time);
  Tweener::Begin<TweenAlpha>(*_black_mask, kMaskFadeSeconds, 0.0f);
  co_await Seconds(kMaskHideDelay);
  _black_mask->SetActive(false);
}

RoutineHandle Utils::EnterBlackMask(float time, std::string story, float to_alpha) {
  return StartRoutine(EnterBlackMaskAsync(time, std::move(story), to_alpha));
}

// Leaves the mask up with the story on it until ExitBlackMask takes it down. The text is set only
// once the fade's time is over, and the typewriter is rewound after that so it plays the new text.
Routine Utils::EnterBlackMaskAsync(float time, std::string story, float to_alpha) {
  _black_mask_story->SetText("");
  _black_mask->SetActive(true);
  Tweener::Begin<TweenAlpha>(*_black_mask, time, to_alpha);
  LogInfo("Black Wait Time: " + ToText(time));
  co_await Seconds(time);
  _black_mask_story->SetText(std::move(story));
  if (_mask_story_typewriter) _mask_story_typewriter->ResetToBeginning();
}

RoutineHandle Utils::ExitBlackMask(float time) { return StartRoutine(ExitBlackMaskAsync(time)); }

Routine Utils::ExitBlackMaskAsync(float time) {
  Tweener::Begin<TweenAlpha>(*_black_mask, time, 0.0f);
  co_await Seconds(time + kMaskExitMargin);
  _black_mask->SetActive(false);
}

void Utils::LaterSetObjectActive(Handle<GameObject> go, bool is_active, float delay) {
  StartRoutine(LaterSetObjectActiveAsync(std::move(go), is_active, delay));
}

Routine Utils::LaterSetObjectActiveAsync(Handle<GameObject> go, bool is_active, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // The object may be destroyed during the delay, which empties the handle.
  if (go) go->SetActive(is_active);
}

}  // namespace brevink
