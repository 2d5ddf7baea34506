#include "platform/widgets/ui_sound.hpp"

#include "platform/engine/mathf.hpp"

namespace brevink {

namespace {
/// Quieter than this is not worth playing.
constexpr float kAudible = 0.01f;
}  // namespace

UISoundPlayer::UISoundPlayer(Engine& /*engine*/) {}

void UISoundPlayer::SetVolume(float volume) { _volume = Clamp01(volume); }

bool UISoundPlayer::Play(const std::string& clip, float volume, float pitch) {
  float scaled = _volume * volume;
  if (clip.empty() || !_output || scaled <= kAudible) return false;
  _output->Play(clip, scaled, pitch);
  return true;
}

}  // namespace brevink
