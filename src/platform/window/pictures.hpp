// The pictures the window draws: textures decoded from the picture files they name, or uploaded
// from the pixels of a texture made in code, kept until the renderer goes. A picture that cannot be
// read is reported once and drawn as a plain tile.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/base/ref.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace brevink {

class Texture;

class Pictures {
 public:
  explicit Pictures(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  /// The drawable picture of `texture`; null for a plain tile.
  SDL_Texture* Of(const Ref<Texture>& texture);
  /// Frees the uploads of textures that are gone.
  void DropUnowned();

 private:
  struct Uploaded {
    WeakRef<Texture> owner;  // so that a new texture at a freed one's address is not mistaken for it
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Texture* FromFile(const Texture& texture);
  SDL_Texture* FromPixels(const Ref<Texture>& texture);

  SDL_Renderer* _renderer;
  std::map<std::string, SDL_Texture*> _files;   // by file, null for one that failed
  std::map<const Texture*, Uploaded> _written;  // textures made in code
  std::set<std::string> _reported;
};

}  // namespace brevink
