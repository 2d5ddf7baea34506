// Screen effects: components on a camera that change the whole picture after it is drawn. The radial
// blur smears the picture outward from its centre by two radii; the colour correction applies a
// saturation and one response curve per colour channel, whose lookup tables are rebuilt from the curves
// when it receives "UpdateTextures".
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/curve.hpp"
#include "platform/engine/curve_field.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class RadialBlur : public Component {
 public:
  float HorizontalRadius() const { return _horizontal_radius; }
  void SetHorizontalRadius(float radius) { _horizontal_radius = radius; }
  float VerticalRadius() const { return _vertical_radius; }
  void SetVerticalRadius(float radius) { _vertical_radius = radius; }

  static void Describe(Type<RadialBlur>& type);

 private:
  float _horizontal_radius = 0.0f;
  float _vertical_radius = 0.0f;
};

class ColorCorrectionCurves : public Component {
 public:
  /// Entries of each channel's lookup table, for inputs 0, 1/255, ..., 1.
  static constexpr int kTableSize = 256;
  using Table = std::array<float, kTableSize>;

  ColorCorrectionCurves();

  /// 1 keeps the colours; 0 gives grey.
  float Saturation() const { return _saturation; }
  void SetSaturation(float saturation) { _saturation = saturation; }
  /// The response curves over 0..1, the identity unless set; changes count from the next rebuild.
  AnimationCurve& RedChannel() { return _red_channel; }
  AnimationCurve& GreenChannel() { return _green_channel; }
  AnimationCurve& BlueChannel() { return _blue_channel; }

  /// Rebuilds the lookup tables from the curves (each value clamped to 0..1).
  void UpdateTextures();
  const Table& RedTable() const { return _red_table; }
  const Table& GreenTable() const { return _green_table; }
  const Table& BlueTable() const { return _blue_table; }
  /// How many times the tables were rebuilt, so that a drawer knows when to upload them.
  std::uint64_t TableVersion() const { return _table_version; }

  /// The tables start as the identity and are built again once the loaded curves are in.
  void Awake() override { UpdateTextures(); }

  static void Describe(Type<ColorCorrectionCurves>& type);

 private:
  float _saturation = 1.0f;
  AnimationCurve _red_channel;
  AnimationCurve _green_channel;
  AnimationCurve _blue_channel;
  Table _red_table{};
  Table _green_table{};
  Table _blue_table{};
  std::uint64_t _table_version = 0;
};

}  // namespace brevink
