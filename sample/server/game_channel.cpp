#include "game_channel.hpp"

#include <openssl/rand.h>

#include <chrono>
#include <stdexcept>

#include <boost/json.hpp>

#include "platform/base/base64.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/inflate.hpp"
#include "platform/base/json.hpp"

namespace brevink::sample {

namespace {

constexpr int64_t kEpoch2022UnixSeconds = 1'640'995'200;
constexpr int64_t kNoRuleCode = 1;
constexpr int64_t kResendCode = 18;

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

boost::json::object Action(int code, std::string value) { return {{"a", code}, {"v", std::move(value)}}; }

std::string Actions(int64_t w, int offset_hours, boost::json::array actions) {
  boost::json::object reply{
      {"c", 0}, {"p", ServerNowMillis(offset_hours)}, {"w", w}, {"t", 11}, {"d", {{"al", std::move(actions)}}}};
  return WriteJson(reply);
}

std::string Empty(int64_t w, int offset_hours) {
  return WriteJson(boost::json::object{{"c", 0}, {"p", ServerNowMillis(offset_hours)}, {"w", w}});
}

std::string Refusal(int64_t code, int64_t w, std::string_view text) {
  return WriteJson(boost::json::object{{"c", code}, {"w", w}, {"m", text}});
}

/// The first reply of a session: the account, the bag, the hero and its party, the states.
std::string HeroesAndBag(const std::string& account, int64_t registered, int64_t w, int offset_hours) {
  const int64_t now = UnixNow();
  boost::json::array actions;
  actions.push_back(Action(
      1, "7_1^" + account + "_0_1000_1_" + std::to_string(registered) + "_" + std::to_string(now) + "_1^500|4^100"));
  actions.push_back(Action(201, "101^1^1^1"));
  actions.push_back(Action(204, "19^1^1^5"));
  actions.push_back(Action(101, "1000_1_Li"));
  actions.push_back(Action(116, "1000_1_1^3001^5001^"));
  actions.push_back(Action(501, "1^1^1000|0|0"));
  actions.push_back(Action(341, "100,0," + std::to_string(now + 300) + ",0"));
  actions.push_back(Action(301, ""));
  actions.push_back(Action(401, "12_1_0_0^1"));
  return Actions(w, offset_hours, std::move(actions));
}

}  // namespace

bool ChannelConfig::Read(std::string_view config_json) {
  JsonParseResult parsed = ParseJson(config_json);
  if (!parsed || !parsed.value->is_object()) return false;
  const boost::json::value& config = *parsed.value;
  signature = GetString(config, "_channel_signature");
  const std::string offset = GetString(config, "_channel_key_offset");
  key_offset = Bytes(16, 0);
  if (!offset.empty()) {
    if (offset.size() != 32) return false;
    for (std::size_t i = 0; i < 16; ++i)
      key_offset[i] = static_cast<uint8_t>(std::stoi(offset.substr(2 * i, 2), nullptr, 16));
  }
  compress_method = static_cast<int>(GetInt(config, "_compress_method", 0));
  server_offset_hours = static_cast<int>(GetInt(config, "_server_offset_hours", 0));
  return true;
}

int64_t ServerNowMillis(int offset_hours) {
  const int64_t unix_millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return unix_millis + offset_hours * int64_t{3'600'000} - kEpoch2022UnixSeconds * 1000;
}

ChannelCipher::ChannelCipher(const ChannelConfig& config) : _compress_method(config.compress_method) {
  Bytes material(16);
  if (RAND_bytes(material.data(), static_cast<int>(material.size())) != 1) throw std::runtime_error("no random bytes");
  _material_base64 = Base64Encode(material);
  _key = material;
  for (std::size_t i = 0; i < _key.size(); ++i) {
    _key[i] = static_cast<uint8_t>(_key[i] + config.key_offset[i % config.key_offset.size()]);
  }
}

std::optional<std::string> ChannelCipher::OpenRequest(ByteSpan frame) const {
  std::optional<Bytes> plain = AesDecrypt(frame, _key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == 0) plain->pop_back();
  return std::string(plain->begin(), plain->end());
}

Bytes ChannelCipher::SealReply(std::string_view text) const {
  const Bytes bytes = ToBytes(text);
  Bytes packed = _compress_method == 0 ? DeflateRaw(bytes) : _compress_method == 1 ? DeflateGzip(bytes) : bytes;
  return *AesEncrypt(packed, _key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
}

std::optional<std::string> GameWorld::Handle(const std::string& account, std::string_view request) {
  JsonParseResult parsed = ParseJson(request);
  if (!parsed || !parsed.value->is_object()) return Refusal(kNoRuleCode, 0, "the request is not a JSON object");
  const boost::json::value& envelope = *parsed.value;
  const int64_t w = GetInt(envelope, "p", 0);
  if (GetString(envelope, "s") != _config.signature || GetInt(envelope, "v", 0) != 1) {
    return Refusal(kNoRuleCode, w, "the request does not come from the client");
  }
  std::lock_guard lock(_mutex);
  auto [found, added] = _players.try_emplace(account);
  Player& player = found->second;
  if (added) player.registered = UnixNow();
  const int64_t t = GetInt(envelope, "t", -1);
  if (t == 3) {
    // The replay of the reply that the client missed; without one it sends the request again.
    const int64_t lost =
        envelope.is_object() && FindField(envelope, "d") ? GetInt(*FindField(envelope, "d"), "p", -1) : -1;
    if (lost == player.last_session && !player.last_reply.empty()) return player.last_reply;
    return Refusal(kResendCode, w, "resend");
  }
  if (_config.lose_request_once.contains(t) && _lost.insert(-t).second) return std::nullopt;
  std::string reply = Reply(account, player, t, w, request);
  ++_applied[t];
  player.last_reply = reply;
  player.last_session = w;
  if (_config.lose_reply_once.contains(t) && _lost.insert(t).second) return std::nullopt;
  return reply;
}

int GameWorld::Applied(int64_t t) const {
  std::lock_guard lock(_mutex);
  auto found = _applied.find(t);
  return found == _applied.end() ? 0 : found->second;
}

std::string GameWorld::Reply(const std::string& account, Player& player, int64_t t, int64_t w, std::string_view) {
  const int hours = _config.server_offset_hours;
  switch (t) {
    case 1:     // heartbeat
    case 23:    // entering a village
    case 1110:  // the client's own progress report
      return Empty(w, hours);
    case 8:
      return WriteJson(boost::json::object{{"c", 0},
                                           {"p", ServerNowMillis(hours)},
                                           {"w", w},
                                           {"t", 9},
                                           {"d", {{"c", "id_nm_sh_mh_fm_ct_lt_hb"}, {"h", "uid_lv_nm"}}}});
    case 10:
      if (_config.drop_once_after_load && !player.dropped) {
        player.dropped = true;
        player.drop_now = true;
      }
      return HeroesAndBag(account, player.registered, w, hours);
    case 22: {
      const int64_t now = UnixNow();
      boost::json::array actions;
      actions.push_back(Action(341, "100,0," + std::to_string(now + 300) + ",0"));
      return Actions(w, hours, std::move(actions));
    }
    default: return Refusal(kNoRuleCode, w, "the sample server has no rule for request type " + std::to_string(t));
  }
}

bool GameWorld::TakeDrop(const std::string& account) {
  std::lock_guard lock(_mutex);
  auto found = _players.find(account);
  if (found == _players.end() || !found->second.drop_now) return false;
  found->second.drop_now = false;
  return true;
}

}  // namespace brevink::sample
