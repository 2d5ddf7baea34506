/*
 * Runs a floating battle label from creation to destruction. Setup picks the label's base tint,
 * then StartSetup stores the delay and starts a routine that waits, writes the text and icon,
 * plays the tween steps and destroys the object. In parallel, Update calls Move on the label,
 * which counts down its own copy of the delay and then integrates the throw. The two sides meet in
 * _init_v: TweenEffectBegin randomises it and Move applies and changes it. The player variant
 * overrides the tint, the start of the tween and the motion, and shares the rest.
 */
#include "game/battle/hud/damage_number.hpp"

#include <cstdlib>

#include "game/battle/unit/battle_lookup.hpp"
#include "game/core/utils.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// After the delay a label lives for hold plus tail, 0.3 + 0.5 = 0.8 s. The rise runs inside the
// hold and the fade inside the tail, so keep kRiseSeconds below kHoldSeconds and kFadeSeconds
// below kTailSeconds, or a tween is cut short or overlaps the next step.
constexpr float kRiseSeconds = 0.15f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTailSeconds = 0.5f;
constexpr int32_t kCriticalDepth = 31;
const Color kPlayerDamageColour{240.0f / 255.0f, 72.0f / 255.0f, 90.0f / 255.0f};
const Color kGradientBottom{0.8f, 0.8f, 0.8f};

Random& Dice() { return Engine::Current().Random(); }

}  // namespace

const std::array<Color, 6> DamageShow::_damage_type_colors{color::White, color::White, color::White,
                                                           color::White, color::White, color::White};

void DamageShow::Describe(Type<DamageShow>& type) {
  type.Field("_content", &DamageShow::_content)
      .Field("_icon", &DamageShow::_icon)
      .Field("_damage_value", &DamageShow::_damage_value)
      .Field("_bg_kezhi", &DamageShow::_bg_kezhi)
      .Field("_drop_speed", &DamageShow::_drop_speed)
      .Field("_init_v", &DamageShow::_init_v)
      .Field("_delay", &DamageShow::_delay)
      .Field("_depth", &DamageShow::_depth);
}

void DamageShowPlayer::Describe(Type<DamageShowPlayer>& type) {
  type.Base<DamageShow>()
      .Field("_content_init_pos", &DamageShowPlayer::_content_init_pos)
      .Field("_damage_random_offset_y", &DamageShowPlayer::_damage_random_offset_y)
      .Field("_damage_random_offset_x", &DamageShowPlayer::_damage_random_offset_x);
}

// The order of the tests sets the priority. Heals and tips ignore the flags, and a critical hit
// ignores is_be_kezhi: crit with is_kezhi gives E480FF at 1.8. Without a crit, is_be_kezhi decides
// the colour and is_kezhi the size, so both together give grey at 1.1.
DamageNumberLook DamageShow::LookOf(eDamageShowType show_type, bool is_crit, bool is_kezhi, bool is_be_kezhi) {
  if (show_type == eDamageShowType::Heal) return {"[00ff00]", Vector3(1.0f)};
  if (show_type != eDamageShowType::Damage) return {"", Vector3(1.0f)};
  if (is_crit)
    return is_kezhi ? DamageNumberLook{"[E480FF]", {1.8f, 1.8f, 1}} : DamageNumberLook{"[FF6622]", {1.6f, 1.6f, 1}};
  if (is_kezhi)
    return is_be_kezhi ? DamageNumberLook{"[c8c8c8]", {1.1f, 1.1f, 1}} : DamageNumberLook{"[E480FF]", {1.1f, 1.1f, 1}};
  return is_be_kezhi ? DamageNumberLook{"[c8c8c8]", Vector3(1.0f)} : DamageNumberLook{"[FAFAFA]", Vector3(1.0f)};
}

// The sign is removed in unsigned arithmetic because negating the smallest int64_t as a signed
// value would overflow.
std::string DamageShow::ComposeText(eDamageShowType show_type, int64_t damage, const std::string& pre,
                                    const std::string& suffix, bool is_crit, bool is_kezhi, bool is_be_kezhi) {
  // The magnitude: a negative amount shows as its size.
  uint64_t magnitude = damage < 0 ? 0 - static_cast<uint64_t>(damage) : static_cast<uint64_t>(damage);
  std::string number = damage != 0 ? Utils::GetNumberStr(static_cast<double>(magnitude), 2) : std::string();
  return pre + LookOf(show_type, is_crit, is_kezhi, is_be_kezhi).colour + number + "[ffffff]" + suffix;
}

void DamageShow::StartSetup(eDamageShowType show_type, int64_t damage, const std::string& pre,
                            const std::string& suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                            bool is_be_kezhi, const std::string& icon_path) {
  // The delay is kept twice: here for Move, which counts it down frame by frame, and as an
  // argument for the routine's own wait. Both must get the same value, or the label would start
  // moving before or after its text appears.
  _delay = delay;
  auto routine = SetupAsyc(Handle<DamageShow>(this), show_type, damage, pre, suffix, delay, left_or_right, is_crit,
                           is_kezhi, is_be_kezhi, icon_path);
  // On the shared utility object, so that the label's own object never stops it half-way.
  if (PresentInstance<Utils>()) {
    Utils::StartRoutine_(std::move(routine));
  } else {
    StartRoutine(std::move(routine));
  }
}

void DamageShow::Setup(eDamageShowType show_type, int64_t damage, eDamageType type, const std::string& pre,
                       const std::string& suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                       bool is_be_kezhi, const std::string& icon_path) {
  // Every entry of the table is white, so hits of different kinds are told apart by the markup
  // from LookOf, not by this tint.
  auto index = static_cast<size_t>(type);
  // Types outside the table (AlwaysKeZhiTarget) are white too.
  if (_damage_value)
    _damage_value->SetColor(index < _damage_type_colors.size() ? _damage_type_colors[index] : color::White);
  StartSetup(show_type, damage, pre, suffix, delay, left_or_right, is_crit, is_kezhi, is_be_kezhi, icon_path);
}

void DamageShowPlayer::Setup(eDamageShowType show_type, int64_t damage, eDamageType /*type*/, const std::string& pre,
                             const std::string& suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                             bool is_be_kezhi, const std::string& icon_path) {
  if (_damage_value) _damage_value->SetColor(show_type == eDamageShowType::Damage ? kPlayerDamageColour : color::White);
  StartSetup(show_type, damage, pre, suffix, delay, left_or_right, is_crit, is_kezhi, is_be_kezhi, icon_path);
}

// The strings are taken by value so that the routine owns them; references to the caller's strings
// could dangle once it has suspended.
Routine DamageShow::SetupAsyc(Handle<DamageShow> self, eDamageShowType show_type, int64_t damage, std::string pre,
                              std::string suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                              bool is_be_kezhi, std::string icon_path) {
  if (!self) co_return;
  // Blanked before the wait, so that the label shows no leftover text during the delay.
  if (self->_damage_value) self->_damage_value->SetText("");
  if (delay > 0) co_await Seconds(delay);
  // The label may have been destroyed during the wait, so the handle is tested again after each
  // suspension before it is used.
  if (!self) co_return;
  auto look = LookOf(show_type, is_crit, is_kezhi, is_be_kezhi);
  if (auto label = self->_damage_value) {
    if (show_type == eDamageShowType::Damage && is_crit) {
      label->SetGradient(true);
      label->SetGradientColors(color::White, kGradientBottom);
      label->SetDepth(kCriticalDepth);
    }
    label->SetText(ComposeText(show_type, damage, pre, suffix, is_crit, is_kezhi, is_be_kezhi));
    if (look.scale != Vector3(1.0f)) label->GetTransform().SetLocalScale(look.scale);
  }
  if (auto icon = self->_icon) {
    if (icon_path.empty()) {
      icon->Object().SetActive(false);
    } else {
      icon->SetMainTexture(Engine::Current().Service<Resources>().Load<Texture>("DamageIcon/" + icon_path));
      icon->Object().SetActive(true);
      // The width is read after SetText because the icon is placed by the final text: a printed
      // width of 60 puts it at x = -0.5 * 60 - 4 = -34. Without a label the width counts as 0.
      float width = self->_damage_value ? self->_damage_value->PrintedSize().x : 0.0f;
      Vector3 local = icon->GetTransform().LocalPosition();
      icon->GetTransform().SetLocalPosition(Vector3(-0.5f * width - 4, local.y, 0));
    }
  }
  co_await TweenEffectAsync(self, left_or_right);
  if (self) Destroy(self->Object());
}

Routine DamageShow::TweenEffectAsync(Handle<DamageShow> self, bool left_or_right) {
  if (!self) co_return;
  // A virtual call, so the player variant starts its own throw here while the timing stays common
  // to both.
  self->TweenEffectBegin(left_or_right);
  co_await Seconds(kHoldSeconds);
  if (!self) co_return;
  self->FadeOut();
  co_await Seconds(kTailSeconds);
}

void DamageShow::TweenEffectBegin(bool left_or_right) {
  auto& dice = Dice();
  if (_damage_value) {
    auto& text = _damage_value->GetTransform();
    Vector3 p = text.LocalPosition();
    text.SetLocalPosition(Vector3(p.x + static_cast<float>(dice.Range(-30, 30)), p.y + dice.Range(10.0f, 20.0f), 0));
  }
  // The mirror flips the horizontal throw, 120 to -120 with the default, before the jitter is
  // added.
  if (left_or_right) _init_v.x = -_init_v.x;
  _init_v.x += static_cast<float>(dice.Range(-10, 10));
  _init_v.y += static_cast<float>(dice.Range(0, 50));
  if (!_content || !_content->ActiveInHierarchy()) return;
  Vector3 c = _content->Transform().LocalPosition();
  GetEngine().Service<Tweens>().MoveLocal(*_content, Vector3(c.x, c.y + dice.Range(30.0f, 40.0f), c.z),
                                          TweenOptions::Over(kRiseSeconds, eEase::Linear));
}

void DamageShowPlayer::TweenEffectBegin(bool /*left_or_right*/) {
  auto& dice = Dice();
  // The reset comes first because the slide's target below is computed from the content's position
  // at that point.
  if (_content) _content->Transform().SetLocalPosition(_content_init_pos);
  if (_damage_value) {
    auto& text = _damage_value->GetTransform();
    Vector3 p = text.LocalPosition();
    // Each offset vector holds a range, with its x as the lower and its y as the upper bound.
    text.SetLocalPosition(Vector3(p.x + dice.Range(_damage_random_offset_x.x, _damage_random_offset_x.y),
                                  p.y + dice.Range(_damage_random_offset_y.x, _damage_random_offset_y.y), 0));
  }
  _init_v.x += static_cast<float>(dice.Range(0, 50));
  _init_v.y += static_cast<float>(dice.Range(-10, 10));
  if (!_content) return;
  Vector3 c = _content->Transform().LocalPosition();
  GetEngine().Service<Tweens>().MoveLocal(*_content, Vector3(c.x - dice.Range(30.0f, 40.0f), c.y, c.z),
                                          TweenOptions::Over(kRiseSeconds, eEase::Linear));
}

void DamageShow::FadeOut() {
  if (!_damage_value || !_damage_value->Object().ActiveInHierarchy()) return;
  auto& tweens = GetEngine().Service<Tweens>();
  auto label = _damage_value;
  // The tween captures a handle and tests it on each step, since the label can be gone before the
  // tween ends.
  tweens.Value(
      label->Object(), label->Alpha(), 0.0f,
      [label](float alpha) {
        if (label) label->SetAlpha(alpha);
      },
      TweenOptions::Over(kFadeSeconds, eEase::Linear));
  Vector3 scale = label->GetTransform().LocalScale();
  // The target is absolute, so a critical hit at 1.8 shrinks to 0.5 just as a plain one does.
  // OutBack overshoots, dipping below 0.5 before settling.
  tweens.ScaleTo(label->Object(), Vector3(0.5f, 0.5f, scale.z), TweenOptions::Over(kFadeSeconds, eEase::OutBack));
}

void DamageShow::Update() { Move(GetEngine().Time().DeltaTime()); }

void DamageShow::Move(float dt) {
  if (_delay > 0) {
    _delay -= dt;
    return;
  }
  if (!_damage_value) return;
  auto& text = _damage_value->GetTransform();
  // The position uses the velocity from before this frame's change. With the default 550 and -2000
  // the label climbs for 550 / 2000 = 0.275 s, about 76 units, and then falls.
  text.SetLocalPosition(text.LocalPosition() + _init_v * dt);
  _init_v.y += _drop_speed * dt;
}

void DamageShowPlayer::Move(float dt) {
  if (_delay > 0) {
    _delay -= dt;
    return;
  }
  if (!_damage_value) return;
  auto& text = _damage_value->GetTransform();
  // Subtracting turns the throw round: a positive x moves the label left. _drop_speed acts on x
  // here, so with -2000 an x of 120 is used up after 0.06 s and the label then swings right, while
  // y keeps its speed.
  text.SetLocalPosition(text.LocalPosition() - _init_v * dt);
  _init_v.x += _drop_speed * dt;
}

BREVINK_TYPE(DamageShow)
BREVINK_TYPE(DamageShowPlayer)

}  // namespace brevink
