/*
 * Keeps mixer channels in step with the engine's audio sources. Each Update first drops the
 * entries in _playing whose source has stopped or restarted, then starts sources that have no
 * entry, loading their files through the cache in Chunk. When the device could not be opened,
 * _open stays false and both Update and the destructor do nothing.
 */
#include "platform/window/sound_player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 2048;
constexpr int kChannels = 32;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SoundPlayer::SoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
    LogInfo(std::string("No sound device (") + SDL_GetError() + "): the game runs silently.");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  _open = true;
}

SoundPlayer::~SoundPlayer() {
  if (!_open) return;
  // Channels are silenced before the chunks they play from are freed.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : _chunks) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached as null too, so a bad file is neither read again nor reported each
// frame. The cache owns the chunks until the destructor.
Mix_Chunk* SoundPlayer::Chunk(const std::string& file) {
  if (auto found = _chunks.find(file); found != _chunks.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk && _reported.insert(file).second) {
    LogWarning("The sound " + file + " cannot be played (" + Mix_GetError() + ").");
  }
  _chunks[file] = chunk;
  return chunk;
}

void SoundPlayer::Update(Engine& engine) {
  if (!_open) return;
  // Players that are gone, stopped or started again lose their channel; a clip that the mixer has
  // finished keeps its entry until its player stops, so that it does not start over.
  std::erase_if(_playing, [](Playing& playing) {
    // The mixer may give a finished channel to another sound, so its number is forgotten before it
    // could be halted or changed by mistake.
    if (playing.channel >= 0 && !Mix_Playing(playing.channel)) playing.channel = -1;
    // A playback time that ran backwards means a restart: after 2.0, a reading of 0.1 drops the
    // entry, and the loop below starts the clip anew.
    const bool still =
        playing.source && playing.source->IsPlaying() && playing.source->PlaybackTime() + 1e-3f >= playing.last_time;
    if (!still) {
      if (playing.channel >= 0) Mix_HaltChannel(playing.channel);
      return true;
    }
    playing.last_time = playing.source->PlaybackTime();
    if (playing.channel >= 0) Mix_Volume(playing.channel, MixVolume(playing.source->Volume()));
    return false;
  });
  for (Handle<AudioSource>& source : engine.FindObjectsOfType<AudioSource>()) {
    if (!source || !source->IsPlaying() || !source->Clip()) continue;
    if (source->PlaybackTime() <= 0) continue;  // still waiting out its delay
    const bool known =
        std::any_of(_playing.begin(), _playing.end(), [&](const Playing& playing) { return playing.source == source; });
    if (known || source->Clip()->SourceFile().empty()) continue;
    Mix_Chunk* chunk = Chunk(source->Clip()->SourceFile().string());
    if (!chunk) continue;
    const int channel = Mix_PlayChannel(-1, chunk, source->Loop() ? -1 : 0);
    // With all channels busy no entry is made, so the source is tried again at the next update.
    if (channel < 0) continue;
    Mix_Volume(channel, MixVolume(source->Volume()));
    _playing.push_back({source, channel, source->PlaybackTime()});
  }
}

}  // namespace brevink
