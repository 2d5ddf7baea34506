/*
 * Checks how sound lengths are read from file headers and how AudioSource keeps track of playback.
 * The helpers build tiny WAV and Ogg files byte by byte, which go straight to the format readers
 * or into a temporary folder for Resources to load. The playback cases use clips that have just a
 * name and a length, and step the engine's clock past the points where a sound should start or
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// Writes the low byte first, as both formats store their numbers: 8000 is 0x1F40, so two bytes
// give 40 1F.
std::string LittleEndian(std::uint64_t value, int bytes) {
  std::string text;
  for (int index = 0; index < bytes; ++index) text += static_cast<char>((value >> (8 * index)) & 0xFF);
  return text;
}

/// A PCM wave file: a "fmt " chunk, an extra chunk to skip, and `data_bytes` of silence.
std::string Wav(int channels, int frequency, int bits, std::uint32_t data_bytes) {
  // Bytes for one sample across all channels: 2 channels of 16 bits give 4. Times the frequency,
  // this is the byte rate that turns a data size into seconds.
  const int block = channels * bits / 8;
  std::string fmt = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(frequency, 4) +
                    LittleEndian(static_cast<std::uint64_t>(frequency) * block, 4) + LittleEndian(block, 2) +
                    LittleEndian(bits, 2);
  std::string body = "WAVE";
  body += "fmt " + LittleEndian(fmt.size(), 4) + fmt;
  // The stated size is 3, but the chunk takes up 4 bytes. A reader that skipped just 3 would look
  // for "data" one byte too early.
  body += "LIST" + LittleEndian(3, 4) + "abc" + '\0';  // odd size, padded
  body += "data" + LittleEndian(data_bytes, 4) + std::string(data_bytes, '\0');
  return "RIFF" + LittleEndian(body.size(), 4) + body;
}

/// An Ogg page; `granule` is the sample position at its end.
std::string OggPage(std::uint64_t granule, const std::string& packet) {
  // The packet goes into a single segment whose length is one byte, so it has to stay shorter than
  // 255 bytes; a length of 255 means that the packet continues.
  return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + LittleEndian(granule, 8) + LittleEndian(7, 4) +
         LittleEndian(0, 4) + LittleEndian(0, 4) + std::string(1, '\x01') +
         std::string(1, static_cast<char>(packet.size())) + packet;
}

// The span does not own its bytes. A temporary string passed in lasts until the end of the full
// expression, which is long enough for the reader's call.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(SoundFormatTest, WavLengthComesFromTheDataChunk) {
  // 8000 samples a second, two channels of 16 bits: 32000 bytes a second.
  auto format = ReadWavFormat(AsBytes(Wav(2, 8000, 16, 48000)));
  ASSERT_TRUE(format);
  EXPECT_DOUBLE_EQ(format->length, 1.5);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->frequency, 8000);

  // A size larger than the file counts only what is there.
  std::string truncated = Wav(1, 1000, 8, 500).substr(0, Wav(1, 1000, 8, 500).size() - 250);
  // The header still claims 500 bytes, but 250 remain: 250 / 1000 bytes a second is 0.25.
  EXPECT_DOUBLE_EQ(ReadWavFormat(AsBytes(truncated))->length, 0.25);

  // The length 12 is given because the text contains zero bytes, at which the string would
  // otherwise end. The three refused files have no chunks, no channels, and a form type other than
  // WAVE.
  EXPECT_FALSE(ReadWavFormat(AsBytes(std::string("RIFF\0\0\0\0WAVE", 12))));
  EXPECT_FALSE(ReadWavFormat(AsBytes(Wav(0, 8000, 16, 10))));
  EXPECT_FALSE(ReadWavFormat(AsBytes(Wav(1, 8000, 16, 10).replace(8, 4, "AVI "))));
}

TEST(SoundFormatTest, OggLengthComesFromTheLastPage) {
  const std::string identification = std::string(1, '\x01') + "vorbis" + LittleEndian(0, 4) + std::string(1, '\x02') +
                                     LittleEndian(44100, 4) + std::string(13, '\0');
  const std::string file = OggPage(0, identification) + OggPage(44100, "audio") + OggPage(110250, "audio");
  auto format = ReadOggFormat(AsBytes(file));
  ASSERT_TRUE(format);
  // 110250 / 44100 = 2.5; stopping at the middle page would give 1.
  EXPECT_DOUBLE_EQ(format->length, 2.5);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->frequency, 44100);
  EXPECT_FALSE(ReadOggFormat(AsBytes(OggPage(0, "\x01opus and more bytes here"))));
}

class AudioTest : public EngineFixture {
 protected:
  AudioTest() { engine.Service<Resources>().SetRoot(folder.Path()); }

  // Gives a player on its own object a clip of the wanted length, with no sound file behind it.
  Handle<AudioSource> Player(float length) {
    auto player = engine.CreateObject("Player")->AddComponent<AudioSource>();
    player->SetClip(MakeRef<AudioClip>("Tip", length));
    return player;
  }

  TempFolder folder;
};

TEST_F(AudioTest, PlayerStopsPlayingOnceTheClipHasRunOutInRealTime) {
  auto player = Player(1.0f);
  engine.Time().SetTimeScale(0);  // sound is not slowed by the game's time
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  StepSeconds(0.9f, 0.1f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->PlaybackTime(), 0.9f, 1e-4f);
  StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(player->IsPlaying());
  // Once the clip has run out, the position goes back to 0 rather than staying at the end.
  EXPECT_FLOAT_EQ(player->PlaybackTime(), 0.0f);

  player->SetLoop(true);
  player->Play();
  StepSeconds(2.5f, 0.1f);
  EXPECT_TRUE(player->IsPlaying());
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingThroughDelayAndClip) {
  auto player = Player(0.5f);
  player->PlayDelayed(1.0f);
  StepSeconds(1.2f, 0.1f);
  EXPECT_TRUE(player->IsPlaying());
  // Of the 1.2 seconds, the first 1.0 is delay, so the clip is 0.2 in. The next step reaches 1.6,
  // past delay and clip together at 1.5.
  EXPECT_NEAR(player->PlaybackTime(), 0.2f, 1e-4f);
  StepSeconds(0.4f, 0.1f);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, PlayerWithoutClipOrOnInactiveObjectIsSilent) {
  auto empty = engine.CreateObject("Empty")->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->IsPlaying());

  auto player = Player(10.0f);
  player->Play();
  player->Object().SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
  // Play on an inactive object is ignored.
  player->Play();
  EXPECT_FALSE(player->IsPlaying());

  player->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  player->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
}

TEST_F(AudioTest, ClipsLoadFromSoundFiles) {
  folder.Write("Sound/Dodge.wav", Wav(1, 22050, 16, 22050));
  auto clip = engine.Service<Resources>().Load<AudioClip>("Sound/Dodge");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Dodge");
  // 22050 bytes at 22050 samples of 2 bytes a second last half a second.
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_FALSE(engine.Service<Resources>().Load<AudioClip>("Sound/Missing"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioTest, PlayerFromTemplatePlaysOnWaking) {
  folder.Write("Sound/Rain.wav", Wav(1, 1000, 8, 3000));
  folder.Write("Fx/Rain.json", R"({"name": "Rain", "components": [
    {"type": "AudioSource", "_clip": "@Sound/Rain", "_volume": 0.5, "_loop": true}]})");
  auto rain = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Fx/Rain"));
  auto player = rain->GetComponent<AudioSource>();
  // Nothing here calls Play: instantiating the template wakes the player, and that starts the
  // clip.
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(player->Clip()->Length(), 3.0f);
}

}  // namespace
}  // namespace brevink
