// TipControl: one floating tip, the short notice that rises over play and fades by itself. It pops in,
// holds for 1.5 seconds of real time at any game speed, fades and shrinks, then destroys itself and
// leaves the tip stack of `Utils`. The stack moves older tips up as newer ones arrive.
#pragma once

#include <string>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class Texture;
class TextureWidget;

class TipControl : public Component {
 public:
  static void Describe(Type<TipControl>& type);

  /// Local height between two stacked tips.
  static constexpr float kStackStep = 110;

  /// Shows `tip`, with the icon `tex` when there is both a picture and an icon, and starts the tip's
  /// life: pop in, hold, fade out, leave.
  void Setup(std::string tip, Ref<Texture> tex);
  /// The background's colour.
  void SetColor(const Color& color);
  /// Moves to the local height `index` × 110.
  void PushUp(int index);

  Handle<Label> _tip;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _bg;

 private:
  Routine LiveAsync();
};

}  // namespace brevink
