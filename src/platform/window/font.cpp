/*
 * Finds a font file, opens it at the sizes asked for, and keeps the opened faces and the glyph
 * textures in maps. Measuring and drawing both go through Face, which clamps the size, so sizes
 * that clamp alike share one face. Forget drops the textures alone; the faces stay open until the
 * destructor.
 */
#include "platform/window/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace brevink {

namespace {

// Faces that hold the Chinese characters, in order of preference.
constexpr std::array kKnownFaces = {"wqy-microhei.ttc", "wqy-zenhei.ttc", "NotoSansCJK-Regular.ttc",
                                    "DroidSansFallbackFull.ttf"};
/// Sizes are kept within this range, so that no text asks for a giant face.
constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 512;

int ClampedSize(int size) { return std::clamp(size, kSmallestSize, kLargestSize); }

std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  // Preference beats location within a folder: its whole tree is searched for one face before the
  // next name is tried.
  for (const char* face : kKnownFaces) {
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error-code forms keep an unreadable folder from throwing; an error ends the search for
    // this face.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().filename() == face) return it->path();
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile() {
  // The named file wins without a check that it exists; Open reports one that cannot be read. An
  // empty variable counts as unset.
  if (const char* named = std::getenv("BREVINK_FONT"); named && *named) return std::filesystem::path(named);
  std::vector<std::filesystem::path> folders;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(data);
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.push_back(std::filesystem::path(home) / ".fonts");
  }
  folders.emplace_back("/usr/local/share/fonts");
  folders.emplace_back("/usr/share/fonts");
  for (const auto& folder : folders) {
    if (auto found = FindIn(folder)) return found;
  }
  return std::nullopt;
}

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, std::string& error) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = std::string("the font library cannot start: ") + TTF_GetError();
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(file));
  // A font is known to be readable once a face opens, so one size is tried here; it stays cached
  // for later use.
  if (!font->Face(20)) {
    error = file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return font;
}

Font::~Font() {
  Forget();
  for (auto& [size, face] : _faces) {
    if (face) TTF_CloseFont(face);
  }
}

TTF_Font* Font::Face(int size) const {
  size = ClampedSize(size);
  auto found = _faces.find(size);
  if (found != _faces.end()) return found->second;
  TTF_Font* face = TTF_OpenFont(_file.string().c_str(), size);
  // A failed open is stored as null, so that later calls for this size do not try the file again.
  _faces[size] = face;
  return face;
}

float Font::Advance(char32_t character, int font_size) const {
  TTF_Font* face = Face(font_size);
  int advance = 0;
  if (!face || character > 0x10FFFF ||
      TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    return 0;
  }
  return static_cast<float>(advance);
}

float Font::LineHeight(int font_size) const {
  TTF_Font* face = Face(font_size);
  // Without a face the requested size stands in, so that lines still keep a distance.
  return face ? static_cast<float>(TTF_FontHeight(face)) : static_cast<float>(font_size);
}

SDL_Texture* Font::Glyph(SDL_Renderer* renderer, char32_t character, int pixel_size) {
  pixel_size = ClampedSize(pixel_size);
  auto key = std::make_pair(character, pixel_size);
  if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  SDL_Texture* texture = nullptr;
  TTF_Font* face = Face(pixel_size);
  if (face && character <= 0x10FFFF && TTF_GlyphIsProvided32(face, character)) {
    // Rendered in white because the drawer tints the texture when it copies it; one texture then
    // serves text of any colour.
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255})) {
      texture = SDL_CreateTextureFromSurface(renderer, surface);
      SDL_FreeSurface(surface);
    }
  }
  // Null is kept as well: a character that the face lacks is not tried again until Forget.
  _glyphs[key] = texture;
  return texture;
}

void Font::Forget() {
  for (auto& [key, texture] : _glyphs) {
    if (texture) SDL_DestroyTexture(texture);
  }
  _glyphs.clear();
}

}  // namespace brevink
