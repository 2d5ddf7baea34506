/*
 * Creates textures held as pixels in memory and textures that only point at a picture file, and
 * reads a PNG's size from its first bytes without decoding it. Pixel reads and writes share one
 * index function, which refuses textures without pixels and coordinates outside the picture. A
 * texture made from a file never gets a pixel buffer, and that empty buffer is what marks it as
 * not writable.
 */
#include "platform/engine/texture.hpp"

#include <array>
#include <string>

#include "platform/base/error.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 8;  // signature, chunk length, chunk name, width and height

// The span must hold at least four bytes, as none of the reads is checked. Bytes 0, 0, 1, 0 give
// 256.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// The 64-bit parameter takes both int and uint32 sides unchanged: -1 stays negative, and
// 4294967295 stays too large instead of wrapping to -1.
bool SideInRange(std::int64_t side) { return side >= 1 && side <= Texture::kMaxSide; }

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height) {
  if (!SideInRange(width) || !SideInRange(height)) {
    throw ArgumentError("a texture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
  }
  _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color::Clear);
}

std::shared_ptr<Texture> Texture::Picture(std::string name, std::filesystem::path file, PictureSize size) {
  auto texture = std::make_shared<Texture>();
  texture->_name = std::move(name);
  texture->_source_file = std::move(file);
  texture->_width = size.width;
  texture->_height = size.height;
  return texture;
}

std::size_t Texture::Index(int x, int y) const {
  if (!Writable()) throw ArgumentError("texture \"" + _name + "\" is not writable");
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw IndexError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a texture of " +
                     std::to_string(_width) + " x " + std::to_string(_height));
  }
  // Rows are stored one after another: in a texture 4 pixels wide, (1, 2) is at 2 * 4 + 1 = 9.
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

Color Texture::GetPixel(int x, int y) const { return _pixels[Index(x, y)]; }

void Texture::SetPixel(int x, int y, const Color& color) { _pixels[Index(x, y)] = color; }

void Texture::Describe(Type<Texture>& type) { type.Field("_name", &Texture::_name); }
BREVINK_TYPE(Texture)

std::optional<PictureSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kIhdrEnd) return std::nullopt;
  if (!std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) return std::nullopt;
  constexpr std::size_t kIhdrLength = 13;
  if (BigEndian32(bytes.subspan(8, 4)) != kIhdrLength) return std::nullopt;
  const std::string_view name(reinterpret_cast<const char*>(bytes.data() + 12), 4);
  if (name != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian32(bytes.subspan(16, 4));
  const std::uint32_t height = BigEndian32(bytes.subspan(20, 4));
  // Checked while still unsigned, so the casts to int below cannot overflow.
  if (!SideInRange(width) || !SideInRange(height)) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace brevink
