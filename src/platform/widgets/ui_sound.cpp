/*
 * Plays interface clips through a single audio source, which takes on the clip and volume of the
 * latest call.
 */
#include "platform/widgets/ui_sound.hpp"

#include "platform/engine/mathf.hpp"

namespace brevink {

namespace {
/// Quieter than this is not worth playing.
constexpr float kAudible = 0.01f;
}  // namespace

UISoundPlayer::UISoundPlayer(Engine& /*engine*/) {}

void UISoundPlayer::SetVolume(float volume) { _volume = Clamp01(volume); }

bool UISoundPlayer::Play(const Ref<AudioClip>& clip, float volume) {
  // At interface volume 0.5, a clip at 0.02 comes to 0.01 and is not played, as the limit itself
  // counts as silent.
  float scaled = _volume * volume;
  if (!clip || !_source || scaled <= kAudible) return false;
  _source->SetClip(clip);
  _source->SetVolume(scaled);
  _source->Play();
  return _source->IsPlaying();
}

}  // namespace brevink
