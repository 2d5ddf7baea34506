// Plays the scene's sounds: every audio player that is playing has its clip decoded (once per file)
// and mixed on a channel of its own, at its volume, looping when it loops; a player that stops or
// starts again stops or restarts its channel. Without a sound device it does nothing.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/handle.hpp"

typedef struct Mix_Chunk Mix_Chunk;

namespace brevink {

class AudioSource;
class Engine;

class SoundPlayer {
 public:
  /// Opens the sound device; without one, `Available` is false and the game runs silently.
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool Available() const { return _open; }
  /// Brings the channels in line with the players, once a frame.
  void Update(Engine& engine);

 private:
  struct Playing {
    Handle<AudioSource> source;
    int channel = -1;
    float last_time = 0;
  };
  Mix_Chunk* Chunk(const std::string& file);

  bool _open = false;
  std::map<std::string, Mix_Chunk*> _chunks;  // by file, null for one that failed
  std::set<std::string> _reported;
  std::vector<Playing> _playing;
};

}  // namespace brevink
