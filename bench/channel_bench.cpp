// The game channel adds little to the work of a reply: turning a 1 MB enciphered, compressed reply
// frame into its JSON through the channel's receive road costs at most 1.5 times the bare decipher,
// inflate and parse of the same frame.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/server/cloud_save.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/inflate.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

const Bytes kKey(16, 0x5A);

/// A reply of about 1 MB: an action list of bag entries, as a heroes-and-bag reply has. Without "w"
/// it answers no request, so the road ends after the clock.
std::string LargeReply() {
  std::string text = R"({"c":0,"p":123456789,"t":11,"d":{"al":[)";
  for (int i = 0; text.size() < 1'000'000; ++i) {
    if (i > 0) text += ",";
    text += R"({"a":201,"v":")" + std::to_string(i) + "^1^1^1|101^" + std::to_string(i % 97) + R"(^1^3"})";
  }
  return text + "]}}";
}

const Bytes& Frame() {
  static const Bytes frame = [] {
    std::optional<Bytes> sealed =
        AesEncrypt(DeflateRaw(ToBytes(LargeReply())), kKey, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
    if (!sealed) throw std::runtime_error("the reply frame cannot be enciphered");
    return std::move(*sealed);
  }();
  return frame;
}

const bool channel_road = AddFigure({
    .name = "1 MB reply frame through the channel / bare decipher, inflate and parse",
    .target = 1.5,
    .measured =
        [](benchmark::State& state) {
          Engine engine;
          engine.Log().SetEcho(false);
          CloudSave& cloud = CloudSave::Instance();
          cloud._sec_key = kKey;
          for (auto _ : state) {
            std::optional<std::string> text = cloud.DecodeBinaryFrame(Frame());
            cloud.HandleReceivedMessage(*text);
            benchmark::DoNotOptimize(text->size());
          }
        },
    .baseline =
        [](benchmark::State& state) {
          for (auto _ : state) {
            std::optional<Bytes> plain = AesDecrypt(Frame(), kKey, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
            std::optional<Bytes> inflated = InflateRaw(*plain);
            JsonParseResult parsed =
                ParseJson(std::string_view(reinterpret_cast<const char*>(inflated->data()), inflated->size()));
            benchmark::DoNotOptimize(parsed.value);
          }
        },
});

}  // namespace
}  // namespace brevink::bench
