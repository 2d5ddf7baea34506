// The interface's shared sound player: plays short clips (a button's click) at a volume scaled by the
// interface's sound volume. It plays through a SoundOutput, which the audio player fills in.
#pragma once

#include <memory>
#include <string>

namespace brevink {

class Engine;

/// Where the interface's sounds go.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(const std::string& clip, float volume, float pitch) = 0;
};

class UISoundPlayer {
 public:
  explicit UISoundPlayer(Engine& engine);

  /// 0..1; 0 silences the interface.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  void SetOutput(std::shared_ptr<SoundOutput> output) { _output = std::move(output); }

  /// Plays `clip` at `volume` times the interface volume; false when nothing was played (no clip, no
  /// output, or silent).
  bool Play(const std::string& clip, float volume = 1, float pitch = 1);

 private:
  float _volume = 1;
  std::shared_ptr<SoundOutput> _output;
};

}  // namespace brevink
