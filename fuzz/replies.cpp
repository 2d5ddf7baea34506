// Channel frames with reply actions. A small game (player data, the reply applier and the managers its
// actions reach, a hero template, recording dialogs) receives one binary frame through the channel's
// own decoding: enciphered with the session key, inflated within its bound, read as JSON, and its
// actions applied by the real applier. The first byte of the input says how the rest becomes a frame:
//   0  the rest is the reply text, sent uncompressed;
//   1  the rest is the reply text, deflated;
//   2  the rest is the reply text, gzipped;
//   3  the rest is a deflate stream as it stands (damaged ones included), enciphered;
//   4  the rest is the frame itself, enciphered or not.
// A few frames of the game follow, so that what the actions started runs.
#include <cstdint>
#include <string>

#include <boost/json.hpp>

#include "fuzz_game.hpp"
#include "fuzz_target.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/inflate.hpp"

namespace brevink::fuzz {
namespace {

constexpr int kFramesAfter = 3;

/// The frame as the server sends it: AES in ECB mode with zero padding.
Bytes Encipher(ByteSpan plain, const Bytes& key) {
  std::optional<Bytes> frame = AesEncrypt(plain, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  return frame ? std::move(*frame) : Bytes();
}

void FuzzReplies(std::span<const uint8_t> data) {
  if (data.empty()) return;
  QuietEngine quiet;
  Engine& engine = quiet.engine;
  SetUpGame(engine);

  CloudSave& cloud = CloudSave::Instance();
  cloud._sec_key = Bytes(16, 7);
  const ByteSpan rest = data.subspan(1);
  Bytes frame;
  switch (data[0] % 5) {
    case 0:
      cloud._settings._compress_method = static_cast<eCustomMessageCompressionMethod>(-1);
      frame = Encipher(rest, *cloud._sec_key);
      break;
    case 1:
      cloud._settings._compress_method = eCustomMessageCompressionMethod::Deflate;
      frame = Encipher(DeflateRaw(rest), *cloud._sec_key);
      break;
    case 2:
      cloud._settings._compress_method = eCustomMessageCompressionMethod::Gzip;
      frame = Encipher(DeflateGzip(rest), *cloud._sec_key);
      break;
    case 3:
      cloud._settings._compress_method = eCustomMessageCompressionMethod::Deflate;
      frame = Encipher(rest, *cloud._sec_key);
      break;
    default:
      cloud._settings._compress_method = eCustomMessageCompressionMethod::Deflate;
      frame.assign(rest.begin(), rest.end());
      break;
  }
  if (std::optional<std::string> text = cloud.DecodeBinaryFrame(frame)) cloud.HandleReceivedMessage(*text);
  for (int frame_index = 0; frame_index < kFramesAfter; ++frame_index) engine.Step(kGameFrameSeconds);
}

BREVINK_FUZZ_TARGET("replies", FuzzReplies)

}  // namespace
}  // namespace brevink::fuzz
