// The interface's shared sound player: plays short clips (a button's click) through one audio player
// that the game hands it, at a volume scaled by the interface's sound volume.
#pragma once

#include "platform/base/ref.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class Engine;

class UISoundPlayer {
 public:
  explicit UISoundPlayer(Engine& engine);

  /// 0..1; 0 silences the interface.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  const Handle<AudioSource>& Source() const { return _source; }
  void SetSource(Handle<AudioSource> source) { _source = std::move(source); }

  /// Plays `clip` at `volume` times the interface volume; false when nothing was played (no clip, no
  /// audio player, or silent).
  bool Play(const Ref<AudioClip>& clip, float volume = 1);

 private:
  float _volume = 1;
  Handle<AudioSource> _source;
};

}  // namespace brevink
