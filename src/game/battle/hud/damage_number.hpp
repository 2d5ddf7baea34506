// DamageShow: a short-lived floating label over a unit for a hit, a heal or a battle tip. It is coloured
// and sized by the kind of hit, thrown upward with a little randomness, then shrinks, fades and is
// destroyed. DamageShowPlayer is the variant for the player's side, thrown sideways.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/battle/damage_types.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;
class Label;
class TextureWidget;

/// The colour code and scale of a label by its kind and flags.
struct DamageNumberLook {
  std::string colour;  // inline markup, empty for none
  Vector3 scale{1.0f};
};

class DamageShow : public Component {
 public:
  static const std::array<Color, 6> _damage_type_colors;

  static void Describe(Type<DamageShow>& type);

  virtual void Setup(eDamageShowType show_type, int64_t damage, eDamageType type, const std::string& pre,
                     const std::string& suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                     bool is_be_kezhi, const std::string& icon_path);
  void Update() override;
  /// Composes the text after the delay, runs the tween steps and destroys the label. It runs on the shared
  /// utility object and holds the label by handle, so a label destroyed early just ends it.
  static Routine SetupAsyc(Handle<DamageShow> self, eDamageShowType show_type, int64_t damage, std::string pre,
                           std::string suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi,
                           bool is_be_kezhi, std::string icon_path);
  static Routine TweenEffectAsync(Handle<DamageShow> self, bool left_or_right);

  static DamageNumberLook LookOf(eDamageShowType show_type, bool is_crit, bool is_kezhi, bool is_be_kezhi);
  /// The label's text: prefix, colour, the number (none for 0), white, suffix.
  static std::string ComposeText(eDamageShowType show_type, int64_t damage, const std::string& pre,
                                 const std::string& suffix, bool is_crit, bool is_kezhi, bool is_be_kezhi);

  Handle<GameObject> _content;
  Handle<TextureWidget> _icon;
  Handle<Label> _damage_value;
  Handle<GameObject> _bg_kezhi;
  float _drop_speed = -2000;
  Vector3 _init_v{120, 550, 0};
  float _delay = 0;
  int32_t _depth = 10;

 protected:
  virtual void Move(float dt);
  /// The throw and the rise of the content, at the start of the tween steps.
  virtual void TweenEffectBegin(bool left_or_right);
  void FadeOut();
  void StartSetup(eDamageShowType show_type, int64_t damage, const std::string& pre, const std::string& suffix,
                  float delay, bool left_or_right, bool is_crit, bool is_kezhi, bool is_be_kezhi,
                  const std::string& icon_path);
};

class DamageShowPlayer final : public DamageShow {
 public:
  static void Describe(Type<DamageShowPlayer>& type);

  void Setup(eDamageShowType show_type, int64_t damage, eDamageType type, const std::string& pre,
             const std::string& suffix, float delay, bool left_or_right, bool is_crit, bool is_kezhi, bool is_be_kezhi,
             const std::string& icon_path) override;

  Vector3 _content_init_pos{0.0f};
  Vector2 _damage_random_offset_y{0.0f};
  Vector2 _damage_random_offset_x{0.0f};

 protected:
  void Move(float dt) override;
  void TweenEffectBegin(bool left_or_right) override;
};

}  // namespace brevink
