/*
 * Plays effects, music, rain and footsteps through audio players held as fields, with countdowns
 * deciding what may start. PlaySound checks a name and then uses the effect players in rotation,
 * while PlayBackGround hands a loaded clip to a routine that tweens the volume of _backSource down
 * and up again around the change of track. FixedUpdate runs the countdowns, so without its ticks
 * the start delay would not end and blocked names would stay blocked.
 */
#include "game/core/sound_manager.hpp"

#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "platform/base/error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/ui_sound.hpp"

namespace brevink {
namespace {

constexpr const char* kSoundFolder = "Sound/";
constexpr const char* kMusicFolder = "Sound/Background/";

// The lambdas hold their own copy of the handle, because the tween goes on calling them after the
// caller's reference may be gone.
TweenAccess<float> VolumeOf(const Handle<AudioSource>& player) {
  return {[player] { return player->Volume(); }, [player](const float& volume) { player->SetVolume(volume); }};
}

}  // namespace

void SoundManager::PlaySound(const std::string& sound_name, float delay) {
  if (!_is_sound_on || _start_delay > 0) return;
  if (std::ranges::find(_sametime_sound_list, sound_name) != _sametime_sound_list.end()) return;
  // Every new name restarts the window, so a quick run of sounds keeps all of them blocked.
  _sametime_sound_list.push_back(sound_name);
  // With A at 0 s and B at 0.08 s, both names stay blocked until about 0.18 s. This comes before
  // the load, so a name without a clip is held back too.
  _sametime_cd = SameTimeWindow;

  Ref<AudioClip> clip = GetEngine().Service<Resources>().Load<AudioClip>(kSoundFolder + sound_name);
  if (!clip) return;
  const Handle<AudioSource>& player = At(_audio_sources, _use_index);
  player->SetClip(clip);
  if (delay != 0) {
    player->PlayDelayed(delay);
  } else {
    player->Play();
  }
  // With four players the index runs 1, 2, 3, 1, so the fourth sound takes the first one's player
  // even if it is still busy. The rotation needs at least two players, and a missing clip does not
  // advance it.
  if (++_use_index >= static_cast<int>(_audio_sources.size())) _use_index = 1;
}

void SoundManager::PlayBackGround(const std::string& sound_name) {
  _cur_bgm_name = sound_name;
  Ref<AudioClip> clip = GetEngine().Service<Resources>().Load<AudioClip>(kMusicFolder + sound_name);
  if (clip) StartRoutine(SwitchBackGroundAsync(clip));
}

// The clip is taken by value so that the routine's own frame keeps it across the waits. At the
// default duration, a change of track takes one second down and one second up.
Routine SoundManager::SwitchBackGroundAsync(Ref<AudioClip> clip) {
  if (_backSource->IsPlaying()) {
    FadeMusicTo(0.0f);
    co_await Seconds(_bgm_fade_duration);
  }
  _backSource->SetClip(clip);
  _backSource->SetVolume(0.0f);
  _backSource->Play();
  FadeMusicTo(MusicVolume());
  co_await Seconds(_bgm_fade_duration);
  // The fade-in's target was read before the wait, so setting the volume again picks up a music
  // switch flipped in the meantime.
  RefreshMusicOnOff();
}

void SoundManager::FadeMusicTo(float volume) {
  // A volume tween replaces the one running on the player, so the latest fade wins.
  TweenOptions options;
  options.duration = _bgm_fade_duration;
  GetEngine().Service<Tweens>().VolumeTo(_backSource->Object(), VolumeOf(_backSource), volume, options);
}

void SoundManager::StopBackGround() {
  _cur_bgm_name.clear();
  _backSource->Stop();
}

void SoundManager::RefreshMusicOnOff() {
  const float volume = MusicVolume();
  _backSource->SetVolume(volume);
  _rainSource->SetVolume(volume);
  _random_mainSource->SetVolume(volume);
}

void SoundManager::StopMainTheme() { _random_mainSource->Stop(); }

void SoundManager::PlayRainSound() { _rainSource->Play(); }

void SoundManager::StopRainSound() { _rainSource->Stop(); }

void SoundManager::PlayWalk(float /*pitch*/) {
  if (!_is_sound_on || _start_delay > 0) return;
  for (const Handle<AudioSource>& player : _walk) {
    // The first idle player takes the step; when all are busy, the step is dropped.
    if (!player->IsPlaying()) {
      player->Play();
      return;
    }
  }
}

void SoundManager::StopWalk() {
  for (const Handle<AudioSource>& player : _walk) {
    if (player) player->Stop();
  }
}

void SoundManager::Start() {
  Handle<GameObject> holder = GetEngine().CreateObject("AudioSourceForUI", &GetTransform());
  _audio_source_for_ui = holder->AddComponent<AudioSource>();
  GetEngine().Service<UISoundPlayer>().SetSource(_audio_source_for_ui);
}

void SoundManager::FixedUpdate() {
  const float step = GetEngine().Time().UnscaledDeltaTime();
  if (_start_delay > 0) _start_delay -= step;
  if (_sametime_cd > 0) {
    _sametime_cd -= step;
    if (_sametime_cd <= 0) _sametime_sound_list.clear();
  }
  // The first chance comes after 30 s by default, later ones 200 to 400 s apart. A chance that
  // falls in a battle is lost, not postponed, because the wait is renewed either way. A wait that
  // starts at 0 or below turns the theme off, since this block is then not entered.
  if (_random_main_cd > 0) {
    _random_main_cd -= step;
    if (_random_main_cd <= 0) {
      if (!IsBattleRunning()) _random_mainSource->Play();
      _random_main_cd = GetEngine().Random().Range(MainThemeMinGap, MainThemeMaxGap);
    }
  }
}

bool SoundManager::IsBattleRunning() const {
  // A scene without the battle (a test bench, the start-up) has none running.
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  return battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle;
}

// PlaySound is overloaded, so the cast is needed to pick one. The version without a delay is
// registered, and callers by name cannot pass one.
void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("_audio_sources", &SoundManager::_audio_sources)
      .Field("_use_index", &SoundManager::_use_index)
      .Field("_backSource", &SoundManager::_backSource)
      .Field("_rainSource", &SoundManager::_rainSource)
      .Field("_random_mainSource", &SoundManager::_random_mainSource)
      .Field("_walk", &SoundManager::_walk)
      .Field("_audio_source_for_ui", &SoundManager::_audio_source_for_ui)
      .Field("_start_delay", &SoundManager::_start_delay)
      .Field("_sametime_cd", &SoundManager::_sametime_cd)
      .Field("_sametime_sound_list", &SoundManager::_sametime_sound_list)
      .Field("_is_music_on", &SoundManager::_is_music_on)
      .Field("_is_sound_on", &SoundManager::_is_sound_on)
      .Field("_bgm_fade_duration", &SoundManager::_bgm_fade_duration)
      .Field("_cur_bgm_name", &SoundManager::_cur_bgm_name)
      .Field("_random_main_cd", &SoundManager::_random_main_cd)
      .Method("PlaySound", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlaySound))
      .Method("PlayBackGround", &SoundManager::PlayBackGround)
      .Method("StopBackGround", &SoundManager::StopBackGround)
      .Method("RefreshMusicOnOff", &SoundManager::RefreshMusicOnOff)
      .Method("StopMainTheme", &SoundManager::StopMainTheme)
      .Method("PlayRainSound", &SoundManager::PlayRainSound)
      .Method("StopRainSound", &SoundManager::StopRainSound)
      .Method("PlayWalk", &SoundManager::PlayWalk)
      .Method("StopWalk", &SoundManager::StopWalk);
}
BREVINK_TYPE(SoundManager)

void ManagedAudioSource::Start() {
  // PlaySound's checks apply here as well: an object that starts during the start delay stays
  // silent, and the sound is not tried again later.
  if (!_sound_name.empty()) SoundManager::Instance()->PlaySound(_sound_name, _delay);
}

void ManagedAudioSource::Describe(Type<ManagedAudioSource>& type) {
  type.Field("_sound_name", &ManagedAudioSource::_sound_name).Field("_delay", &ManagedAudioSource::_delay);
}
BREVINK_TYPE(ManagedAudioSource)

}  // namespace brevink
