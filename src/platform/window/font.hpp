// The window's font: a TrueType face with Chinese glyphs, opened once per size. It measures text for
// the labels (the engine's text metrics while a window is open) and renders glyphs into textures that
// the window keeps, one per character and pixel size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/widgets/text_metrics.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own tag

namespace brevink {

/// The first font found: the file named by the environment variable BREVINK_FONT, else one of the
/// known Chinese-capable faces in the usual font folders. None when there is none.
std::optional<std::filesystem::path> FindFontFile();

class Font {
 public:
  /// Opens `file`; null, with the reason in `error`, when it is no font that can be read.
  static std::shared_ptr<Font> Open(const std::filesystem::path& file, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float Advance(char32_t character, int font_size) const;
  float LineHeight(int font_size) const;

  /// The white glyph of `character` at `pixel_size`, drawn by `renderer` and kept; null for a
  /// character the face cannot draw. The textures belong to the font and die with it or `Forget`.
  SDL_Texture* Glyph(SDL_Renderer* renderer, char32_t character, int pixel_size);
  /// Drops the glyph textures (before their renderer goes).
  void Forget();

 private:
  explicit Font(std::filesystem::path file) : _file(std::move(file)) {}
  TTF_Font* Face(int size) const;

  std::filesystem::path _file;
  mutable std::map<int, TTF_Font*> _faces;
  std::map<std::pair<char32_t, int>, SDL_Texture*> _glyphs;
};

/// The labels' measures from a font.
class FontTextMetrics final : public TextMetrics {
 public:
  explicit FontTextMetrics(std::shared_ptr<Font> font) : _font(std::move(font)) {}
  float Advance(char32_t character, int font_size) const override { return _font->Advance(character, font_size); }
  float LineHeight(int font_size) const override { return _font->LineHeight(font_size); }

 private:
  std::shared_ptr<Font> _font;
};

}  // namespace brevink
