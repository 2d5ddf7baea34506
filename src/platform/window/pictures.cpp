/*
 * Finds or makes the SDL texture for an engine texture. Writable textures are uploaded from their
 * pixels and kept by address; others are decoded from their file and kept by path, so textures
 * that name the same file share one picture. Both maps own what they hold, so callers must not
 * destroy what Of returns, and this object has to go before the renderer.
 */
#include "platform/window/pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/base/log.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

Pictures::~Pictures() {
  for (auto& [file, texture] : _files) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto& [owner, uploaded] : _written) {
    if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  }
}

SDL_Texture* Pictures::Of(const Ref<Texture>& texture) {
  if (!texture) return nullptr;
  if (texture->Writable()) return FromPixels(texture);
  if (texture->SourceFile().empty()) return nullptr;
  return FromFile(*texture);
}

SDL_Texture* Pictures::FromFile(const Texture& texture) {
  const std::string file = texture.SourceFile().string();
  if (auto found = _files.find(file); found != _files.end()) return found->second;
  SDL_Texture* loaded = IMG_LoadTexture(_renderer, file.c_str());
  if (!loaded && _reported.insert(file).second) {
    LogWarning("The picture " + file + " cannot be drawn (" + IMG_GetError() + "); a plain tile shows instead.");
  }
  _files[file] = loaded;
  return loaded;
}

void Pictures::DropUnowned() {
  for (auto it = _written.begin(); it != _written.end();) {
    if (it->second.owner.Lock()) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    // Erasing returns the next entry, so the loop does not step on here.
    it = _written.erase(it);
  }
}

SDL_Texture* Pictures::FromPixels(const Ref<Texture>& owner) {
  const Texture& texture = *owner;
  auto found = _written.find(&texture);
  // An entry whose owner is gone belongs to an earlier texture at the same address. It is dropped
  // with the other dead ones, and a new entry is made below.
  if (found != _written.end() && found->second.owner.Lock().Get() != &texture) {
    DropUnowned();
    found = _written.end();
  }
  if (found == _written.end()) found = _written.emplace(&texture, Uploaded{owner}).first;
  Uploaded& uploaded = found->second;
  // Pixels are read again only after the applied version changed, as the copy below visits them
  // one at a time.
  if (uploaded.texture && uploaded.version == texture.AppliedVersion()) return uploaded.texture;
  const int width = texture.Width();
  const int height = texture.Height();
  if (!uploaded.texture) {
    uploaded.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!uploaded.texture) return nullptr;
    SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
  }
  // Row 0 of a texture is its bottom row; the first row of a picture is its top.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With a height of 4, picture row 0 reads texture row 3.
      Color32 pixel = ToColor32(texture.GetPixel(x, height - 1 - y));
      std::uint8_t* at = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      at[0] = pixel.r;
      at[1] = pixel.g;
      at[2] = pixel.b;
      at[3] = pixel.a;
    }
  }
  // Rows are packed without padding, so the pitch is four bytes times the width.
  SDL_UpdateTexture(uploaded.texture, nullptr, pixels.data(), width * 4);
  uploaded.version = texture.AppliedVersion();
  return uploaded.texture;
}

}  // namespace brevink
