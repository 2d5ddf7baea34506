/*
 * Reads the length, channels and rate of WAV and Ogg Vorbis sounds from their headers without
 * decoding any samples, and keeps the playback state of an AudioSource. The source has no position
 * that advances each frame: PlayDelayed() stores a start time on the unscaled clock, and
 * IsPlaying() and PlaybackTime() work out the rest from the time elapsed since.
 */
#include "platform/engine/audio.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// Goes from the last byte down, so the first byte ends up lowest: 44 AC in hex gives AC44, which
// is 44100. The caller checks that the bytes are there; `count` is at most 4.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t index = count; index-- > 0;) value = (value << 8) | bytes[at + index];
  return value;
}

// Answers false when the name would run past the end, so callers may probe short input.
bool NameAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view name) {
  return bytes.size() >= at + name.size() &&
         std::equal(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Field("_name", &AudioClip::_name)
      .Field("_length", &AudioClip::_length)
      .Field("_channels", &AudioClip::_channels)
      .Field("_frequency", &AudioClip::_frequency);
}
BREVINK_TYPE(AudioClip)

std::optional<SoundFormat> ReadWavFormat(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kRiffHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kFormatLength = 16;
  if (!NameAt(bytes, 0, "RIFF") || !NameAt(bytes, 8, "WAVE")) return std::nullopt;
  std::optional<SoundFormat> format;
  std::uint32_t block_align = 0;
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    // Held in 64 bits so that adding the padding byte below can't wrap, even for a size of
    // FFFFFFFF in hex.
    const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (NameAt(bytes, at, "fmt ")) {
      if (size < kFormatLength || body + kFormatLength > bytes.size()) return std::nullopt;
      format = SoundFormat{0, static_cast<int>(LittleEndian(bytes, body + 2, 2)),
                           static_cast<int>(LittleEndian(bytes, body + 4, 4))};
      block_align = LittleEndian(bytes, body + 12, 2);
      // Both divisors used for the length are checked here. A rate too large for an int turns
      // negative in the cast and is refused too.
      if (format->channels == 0 || format->frequency <= 0 || block_align == 0) return std::nullopt;
    } else if (NameAt(bytes, at, "data")) {
      // The length depends on the format, so a "data" chunk that comes before "fmt " can't be
      // measured.
      if (!format) return std::nullopt;
      // A writer that streamed the file may leave the size too large: count only the bytes present.
      const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
      // An incomplete block at the end is dropped. With 4 bytes a block at 44100 Hz, 176402 bytes
      // give 44100 blocks, exactly one second.
      const std::uint64_t whole_blocks = present / block_align;
      format->length = static_cast<double>(whole_blocks) / format->frequency;
      return format;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 6. The cap at the size of the
    // input makes an oversized chunk end the loop.
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
  }
  return std::nullopt;
}

std::optional<SoundFormat> ReadOggFormat(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kPageHeader = 27;
  if (!NameAt(bytes, 0, "OggS") || bytes.size() < kPageHeader) return std::nullopt;
  const std::size_t segments = bytes[26];
  const std::size_t packet = kPageHeader + segments;
  // The identification header: type 1, "vorbis", version, channels, rate.
  if (bytes.size() < packet + 16 || bytes[packet] != 1 || !NameAt(bytes, packet + 1, "vorbis")) return std::nullopt;
  SoundFormat format{0, bytes[packet + 11], static_cast<int>(LittleEndian(bytes, packet + 12, 4))};
  if (format.channels == 0 || format.frequency <= 0) return std::nullopt;
  // Searches backwards for the last page with a usable sample position, since that position counts
  // the samples of the whole stream: 88200 at 44100 Hz is two seconds. The first offset tried is
  // the last one where a full page header fits, so the reads below stay inside the input.
  for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
    if (!NameAt(bytes, at, "OggS")) continue;
    const std::uint64_t samples =
        LittleEndian(bytes, at + 6, 4) | (static_cast<std::uint64_t>(LittleEndian(bytes, at + 10, 4)) << 32);
    if (samples == ~std::uint64_t{0}) continue;  // a page on which no packet ends
    format.length = static_cast<double>(samples) / format.frequency;
    return format;
  }
  return std::nullopt;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

// NaN is handled apart because std::clamp would let it through.
void AudioSource::SetVolume(float volume) { _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::PlayDelayed(float delay) {
  // A player that is switched off, or on an object that is not active, stays silent.
  if (!_clip || !IsActiveAndEnabled()) {
    _playing = false;
    return;
  }
  _playing = true;
  // A negative delay counts as none.
  _start_time = GetEngine().Time().UnscaledTimeAsDouble() + std::max(delay, 0.0f);
}

void AudioSource::Stop() { _playing = false; }

double AudioSource::Elapsed() const { return GetEngine().Time().UnscaledTimeAsDouble() - _start_time; }

// During a delay the elapsed time is negative, so a source that is waiting to start already counts
// as playing. `_playing` stays true after a clip runs out; the comparison with the length is what
// ends it.
bool AudioSource::IsPlaying() const {
  if (!_playing || !_clip) return false;
  return _loop || Elapsed() < _clip->Length();
}

float AudioSource::PlaybackTime() const {
  if (!IsPlaying()) return 0.0f;
  const double elapsed = Elapsed();
  if (elapsed < 0) return 0.0f;
  const double length = _clip->Length();
  // A loop wraps around: 7.5 seconds into a 3 second clip gives 1.5. A length of 0 skips fmod,
  // which would give NaN.
  return static_cast<float>(_loop && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::OnEnable() {
  if (_play_on_awake) Play();
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("_clip", &AudioSource::_clip)
      .Field("_volume", &AudioSource::_volume)
      .Field("_loop", &AudioSource::_loop)
      .Field("_play_on_awake", &AudioSource::_play_on_awake);
}
BREVINK_TYPE(AudioSource)

}  // namespace brevink
