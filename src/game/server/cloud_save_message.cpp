// The game channel's envelopes and frames: the request message, the session key, session ids, the
// log copies and the decoding of a binary reply frame.
#include <exception>

#include "game/server/cloud_save.hpp"
#include "game/server/log_mask.hpp"
#include "game/server/network_block.hpp"
#include "game/server/reply_links.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/format.hpp"
#include "platform/base/inflate.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace {

// Midnight UTC at the start of 1 January 2022. It has to name the same moment as Epoch2022 below.
constexpr int64_t kEpoch2022UnixSeconds = 1'640'995'200;
constexpr int64_t kSecondsPerHour = 3600;

}  // namespace

const DateTime CloudSave::Epoch2022 = DateTime(2022, 1, 1);

void CloudSave::Message::InitHeader(std::string name, int32_t t, int64_t session_id, bool need_wait_block,
                                    bool immediate_show_block) {
  // Clears the old body and its cached text, so that a message can be used again under a new
  // session id.
  ClearBody();
  _name = std::move(name);
  _session_id = session_id;
  _header["t"] = t;
  _header["p"] = session_id;
  if (need_wait_block) {
    if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->WaitNet(session_id, immediate_show_block);
  }
}

// Fields have to be added before the first ToJson. Adding one does not drop the cached text, so a
// later field would not be sent.
void CloudSave::Message::AddField(const std::string& name, int64_t val) { _body[name] = val; }
void CloudSave::Message::AddField(const std::string& name, int32_t val) { _body[name] = val; }
void CloudSave::Message::AddField(const std::string& name, std::string val) { _body[name] = val; }

void CloudSave::Message::SetCallback(OnActionOver call_back) {
  // The callback is filed under the session id, so InitHeader has to run first. An empty callback
  // is not registered.
  if (call_back) reply_links::AddCallBack(_session_id, std::move(call_back));
}

void CloudSave::Message::SetCallback(OnGetItemList call_back) {
  if (call_back) reply_links::AddCallBack(_session_id, std::move(call_back));
}

// Builds the text once and returns the cached copy afterwards. The reference holds until ClearBody
// drops that copy.
const std::string& CloudSave::Message::ToJson() {
  if (!_cache_json) {
    if (_body.empty()) {
      // The header outlives ClearBody, so a "d" from an earlier use has to be taken out when the
      // new body is empty.
      RemoveField(_header, "d");
    } else {
      _header["d"] = _body;
    }
    _cache_json = WriteJson(_header);
  }
  return *_cache_json;
}

void CloudSave::Message::ClearBody() {
  _body.clear();
  _cache_json.reset();
}

// Adds the offset to the key byte by byte, repeating it when it is shorter and wrapping at 256.
// Key {250, 1, 2} with offset {10, 5} gives {4, 6, 12}. An empty offset returns the key unchanged,
// which also avoids a division by zero.
Bytes CloudSave::GetRealSecKey(ByteSpan sec_key, ByteSpan sec_key_offset) {
  Bytes key(sec_key.begin(), sec_key.end());
  if (sec_key_offset.empty()) return key;
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i] = static_cast<uint8_t>(key[i] + sec_key_offset[i % sec_key_offset.size()]);
  }
  return key;
}

int64_t CloudSave::SessionBaseOf(int64_t unix_seconds, int32_t offset_hours) {
  // Milliseconds since the start of 2022 in local time. Ten seconds after that UTC moment with an
  // offset of 8 hours gives (10 + 28800) * 1000 = 28810000.
  return (unix_seconds + offset_hours * kSecondsPerHour - kEpoch2022UnixSeconds) * 1000;
}

// Works on a parsed copy, so the text that is sent keeps its values.
std::string CloudSave::MaskForLog(const std::string& text) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value) return MaskedText(text);
  boost::json::value& value = *parsed.value;
  if (boost::json::object* object = value.if_object()) {
    if (object->contains("s")) (*object)["s"] = "***";
    // A redeem code travels as the body's "c".
    if (boost::json::value* body = object->if_contains("d");
        body && body->is_object() && body->as_object().contains("c"))
      body->as_object()["c"] = "***";
  }
  return MaskedJson(value);
}

// Deciphers the frame, then unpacks it by the configured method. Each failure gives no value
// instead of an exception; an empty text counts as one too.
std::optional<std::string> CloudSave::DecodeBinaryFrame(ByteSpan frame) {
  try {
    if (!_sec_key) {
      LogError("decode binary message error: a binary frame arrived without a session key.");
      return std::nullopt;
    }
    std::optional<Bytes> plain = AesDecrypt(frame, *_sec_key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
    if (!plain) {
      LogError("decode binary message error: the frame does not decipher.");
      return std::nullopt;
    }
    std::optional<Bytes> text;
    switch (_settings._compress_method) {
      case eCustomMessageCompressionMethod::Deflate:
        // The size limit keeps a small frame from unpacking into an unbounded amount of memory.
        text = InflateRaw(*plain, kMaxInflatedFrameBytes, _byte_buffer);
        if (!text) LogError("decompress deflate data failed: damaged, or larger than 64 MiB.");
        break;
      case eCustomMessageCompressionMethod::Gzip:
        text = InflateGzip(*plain, kMaxInflatedFrameBytes, _byte_buffer);
        if (!text) LogError("decompress gzip data failed: damaged, or larger than 64 MiB.");
        break;
      default: {
        // The zero padding reaches the text when nothing was compressed.
        std::size_t size = plain->size();
        while (size > 0 && (*plain)[size - 1] == 0) --size;
        plain->resize(size);
        text = std::move(plain);
        break;
      }
    }
    if (!text || text->empty()) return std::nullopt;
    return std::string(text->begin(), text->end());
  } catch (const std::exception& error) {
    LogError("decode binary message error:");
    LogException(error);
    return std::nullopt;
  }
}

}  // namespace brevink
