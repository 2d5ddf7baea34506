// SoundManager: every sound of the game — short effects by name (from "Sound/"), the background music
// with a fade between tracks (from "Sound/Background/"), the rain loop, footsteps and, now and then on
// the map, the main theme. One sits in the start-up scene with its players set up there.
// ManagedAudioSource plays one named effect when its object starts.
#pragma once

#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class SoundManager : public Singleton<SoundManager> {
 public:
  /// Seconds in which a name that has just played does not start again.
  static constexpr float SameTimeWindow = 0.1f;
  /// Bounds of the seconds between two chances of the main theme.
  static constexpr float MainThemeMinGap = 200.0f;
  static constexpr float MainThemeMaxGap = 400.0f;

  const std::string& CurrentBgmName() const { return _cur_bgm_name; }

  void PlaySound(const std::string& sound_name) { PlaySound(sound_name, 0.0f); }
  /// Plays "Sound/" + name on the next effect player, after `delay` seconds of real time; nothing while
  /// sound is off, in the first seconds after start, or when the name played within the window.
  void PlaySound(const std::string& sound_name, float delay);
  /// Fades the music over to "Sound/Background/" + name; a missing track leaves the music playing.
  void PlayBackGround(const std::string& sound_name);
  void StopBackGround();
  /// Mutes or unmutes the music, rain and main theme by `_is_music_on`.
  void RefreshMusicOnOff();
  void StopMainTheme();
  void PlayRainSound();
  void StopRainSound();
  /// Starts a footstep on a free footstep player; the pitch is not applied.
  void PlayWalk(float pitch);
  void StopWalk();

  /// Makes the player of the interface's own sounds.
  void Start() override;
  /// Runs down the start delay, the same-sound window and the wait for the main theme.
  void FixedUpdate() override;

  static void Describe(Type<SoundManager>& type);

  /// Effect players, taken in turn from index 1; index 0 is never used by the rotation.
  std::vector<Handle<AudioSource>> _audio_sources;
  int _use_index = 1;
  Handle<AudioSource> _backSource;
  Handle<AudioSource> _rainSource;
  Handle<AudioSource> _random_mainSource;
  std::vector<Handle<AudioSource>> _walk;
  Handle<AudioSource> _audio_source_for_ui;
  /// Effects and footsteps stay silent until it has run down.
  float _start_delay = 3.0f;
  float _sametime_cd = 0.0f;
  std::vector<std::string> _sametime_sound_list;
  bool _is_music_on = true;
  bool _is_sound_on = true;
  float _bgm_fade_duration = 1.0f;
  std::string _cur_bgm_name;
  float _random_main_cd = 30.0f;

 private:
  Routine SwitchBackGroundAsync(Ref<AudioClip> clip);
  void FadeMusicTo(float volume);
  bool IsBattleRunning() const;
  float MusicVolume() const { return _is_music_on ? 1.0f : 0.0f; }
};

class ManagedAudioSource : public Component {
 public:
  void Start() override;

  static void Describe(Type<ManagedAudioSource>& type);

  std::string _sound_name;
  float _delay = 0.0f;
};

}  // namespace brevink
