// Sound: `AudioClip` is a loaded sound known by its name and length (read from a ".wav" or ".ogg"
// file's headers; the window decodes the sound itself), and `AudioSource` a player of one clip at a
// volume, at once or after a delay, once or in a loop. A player counts as playing from the call until
// the clip's length has passed in real time, which the game's time scale does not stretch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, float length, int channels = 1, int frequency = 44100)
      : _name(std::move(name)), _length(length), _channels(channels), _frequency(frequency) {}

  const std::string& Name() const { return _name; }
  /// Seconds.
  float Length() const { return _length; }
  int Channels() const { return _channels; }
  /// Samples per second.
  int Frequency() const { return _frequency; }

  /// The sound file it was loaded from; empty for a clip made in code.
  const std::filesystem::path& SourceFile() const { return _source_file; }
  void SetSourceFile(std::filesystem::path file) { _source_file = std::move(file); }

  static void Describe(Type<AudioClip>& type);

 private:
  std::string _name;
  float _length = 0.0f;
  int _channels = 1;
  int _frequency = 44100;
  std::filesystem::path _source_file;
};

/// What a sound file's headers tell.
struct SoundFormat {
  double length = 0;  // seconds
  int channels = 0;
  int frequency = 0;
};
/// From a RIFF "WAVE" file's "fmt " and "data" chunks; none when they are missing or make no sense.
std::optional<SoundFormat> ReadWavFormat(std::span<const std::uint8_t> bytes);
/// From an Ogg Vorbis file's identification header and its last page's sample position.
std::optional<SoundFormat> ReadOggFormat(std::span<const std::uint8_t> bytes);

class AudioSource : public Component {
 public:
  const Ref<AudioClip>& Clip() const { return _clip; }
  /// A new clip stops the player.
  void SetClip(Ref<AudioClip> clip);
  /// 0 (silent) to 1; other values are clamped.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnAwake() const { return _play_on_awake; }

  /// Plays the clip from its start; without a clip, or while inactive or disabled, nothing.
  void Play() { PlayDelayed(0); }
  /// Plays the clip from its start after `delay` seconds of real time.
  void PlayDelayed(float delay);
  void Stop();
  /// From the call to play until the clip has run out (never, when looping); during a delay too.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when not playing or still waiting.
  float PlaybackTime() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  static void Describe(Type<AudioSource>& type);

 private:
  /// Real seconds since the clip started; negative while waiting.
  double Elapsed() const;

  Ref<AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _play_on_awake = true;

  bool _playing = false;
  double _start_time = 0;  // real time at which the clip starts
};

}  // namespace brevink
