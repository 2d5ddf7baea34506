// The widgets that draw a picture: a `TextureWidget` shows a whole picture or a part of it (its UV
// rectangle), a `Sprite` one picture of an atlas. Both can be drawn only in part, by a fill amount
// that grows across, upwards or round the centre like a clock hand.
#pragma once

#include "platform/base/enum.hpp"

#include <string>

#include "platform/engine/geometry.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

BREVINK_ENUM(eFillDirection, Horizontal = 0, Vertical = 1, Radial360 = 4)

class FillWidget : public Widget {
 public:
  static void Describe(Type<FillWidget>& type);

  /// Clamped to 0..1.
  float FillAmount() const { return _fill_amount; }
  void SetFillAmount(float amount);
  eFillDirection FillDirection() const { return _fill_direction; }
  void SetFillDirection(eFillDirection direction);
  /// Linear fills grow from the right or the top instead; a radial one turns anticlockwise.
  bool InvertFill() const { return _invert; }
  void SetInvertFill(bool invert);

  void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) override;

 protected:
  /// The part of the picture drawn, in texture coordinates.
  virtual Rect OuterUV() const = 0;

 private:
  float _fill_amount = 1;
  eFillDirection _fill_direction = eFillDirection::Horizontal;
  bool _invert = false;
};

class TextureWidget : public FillWidget {
 public:
  static void Describe(Type<TextureWidget>& type);

  /// The picture shown; none draws nothing.
  const Ref<Texture>& Picture() const { return MainTexture(); }
  void SetPicture(Ref<Texture> picture) { SetMainTexture(std::move(picture)); }
  Rect UVRect() const { return {_uv_rect.x, _uv_rect.y, _uv_rect.z, _uv_rect.w}; }
  void SetUVRect(const Rect& rect);

  void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) override;

 protected:
  Rect OuterUV() const override { return UVRect(); }

 private:
  Vector4 _uv_rect{0, 0, 1, 1};  // x, y, width, height
};

class Sprite : public FillWidget {
 public:
  static void Describe(Type<Sprite>& type);

  /// The atlas is the widget's main texture; the sprite is named within it.
  const std::string& SpriteName() const { return _sprite_name; }
  void SetSpriteName(std::string name);

 protected:
  Rect OuterUV() const override { return {0, 0, 1, 1}; }

 private:
  std::string _sprite_name;
};

}  // namespace brevink
