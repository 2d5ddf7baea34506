// Texture: a picture known by its name and size. A texture made in code is writable: its pixels start
// transparent black and are read and written one by one, and `Apply` marks the written state as the one
// to draw. A texture loaded from a ".png" file knows only its size, read from the file's header; the
// window decodes the picture itself from the file it names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

struct PictureSize {
  int width = 0;
  int height = 0;
};

class Texture : public Asset {
 public:
  Texture() = default;
  /// A writable texture of `width` × `height` pixels, all transparent black; raises ArgumentError for a
  /// size below 1 or above kMaxSide.
  Texture(int width, int height);

  /// A texture that shows the picture in `file`, of `size`; not writable.
  static std::shared_ptr<Texture> Picture(std::string name, std::filesystem::path file, PictureSize size);

  static constexpr int kMaxSide = 16384;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Width() const { return _width; }
  int Height() const { return _height; }

  /// True for a texture made in code, whose pixels can be read and written.
  bool Writable() const { return !_pixels.empty(); }
  /// The pixel at column x, row y (row 0 at the bottom); raises IndexError outside the texture and
  /// ArgumentError on a texture that is not writable.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  /// Makes the pixels written so far the ones to draw.
  void Apply() { ++_applied_version; }
  /// How many times `Apply` ran, so that a drawer knows when to upload again.
  std::uint64_t AppliedVersion() const { return _applied_version; }

  /// The picture file it was loaded from; empty for a texture made in code.
  const std::filesystem::path& SourceFile() const { return _source_file; }

  static void Describe(Type<Texture>& type);

 private:
  std::size_t Index(int x, int y) const;

  std::string _name;
  int _width = 0;
  int _height = 0;
  std::vector<Color> _pixels;
  std::uint64_t _applied_version = 0;
  std::filesystem::path _source_file;
};

/// Width and height from the header of a PNG file (signature, then the IHDR chunk); none when the bytes
/// do not start like a PNG picture or give a size of 0 or beyond Texture::kMaxSide.
std::optional<PictureSize> ReadPngSize(std::span<const std::uint8_t> bytes);

}  // namespace brevink
