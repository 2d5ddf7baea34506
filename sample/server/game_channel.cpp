#include "game_channel.hpp"

#include <openssl/rand.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <vector>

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
std::string HeroesAndBag(const std::string& account, int64_t registered, int64_t w, int offset_hours,
                         const std::set<int>& only) {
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
  actions.push_back(Action(401, "1001_1_0_0^1"));
  if (!only.empty()) {
    boost::json::array kept;
    for (boost::json::value& action : actions) {
      if (only.contains(static_cast<int>(GetInt(action, "a", 0)))) kept.push_back(std::move(action));
    }
    actions = std::move(kept);
  }
  return Actions(w, offset_hours, std::move(actions));
}

/// The body's text field `key`, empty when absent.
std::string BodyText(std::string_view request, std::string_view key) {
  JsonParseResult parsed = ParseJson(request);
  const boost::json::value* body = parsed ? FindField(*parsed.value, "d") : nullptr;
  return body ? GetString(*body, key) : std::string();
}

int64_t BodyInt(std::string_view request, std::string_view key) {
  JsonParseResult parsed = ParseJson(request);
  const boost::json::value* body = parsed ? FindField(*parsed.value, "d") : nullptr;
  return body ? GetInt(*body, key, 0) : 0;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::stringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

int ToInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return -1;
  }
}

constexpr int64_t kSellGain = 10;
constexpr int64_t kKillGain = 20;
constexpr int64_t kChestGain = 50;

/// Action 10: currency type ^ new total ^ gain.
boost::json::object Currency(int64_t total, int64_t gain) {
  return Action(10, "1^" + std::to_string(total) + "^" + std::to_string(gain));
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

std::string GameWorld::Reply(const std::string& account, Player& player, int64_t t, int64_t w,
                             std::string_view request) {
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
      if (_config.empty_heroes_and_bag) return Actions(w, hours, {});
      return HeroesAndBag(account, player.registered, w, hours, _config.load_actions);
    case 22: {
      const int64_t now = UnixNow();
      boost::json::array actions;
      actions.push_back(Action(341, "100,0," + std::to_string(now + 300) + ",0"));
      return Actions(w, hours, std::move(actions));
    }
    case 1102:  // selling from a bag: "pos,pos" from the equipment bag, "pos^count,..." from the others
    case 1104: {
      const int64_t bag = BodyInt(request, "t");
      const std::vector<std::string> entries = Split(BodyText(request, "bl"), ',');
      boost::json::array actions;
      int64_t sold = 0;
      if (bag == 0) {
        actions.push_back(Action(203, BodyText(request, "bl")));
        sold = static_cast<int64_t>(entries.size());
      } else {
        for (const std::string& entry : entries) {
          const std::vector<std::string> fields = Split(entry, '^');
          const int pos = fields.empty() ? -1 : ToInt(fields[0]);
          const int count = fields.size() > 1 ? ToInt(fields[1]) : -1;
          auto found = player.mats.find(pos);
          if (found == player.mats.end() || count <= 0 || count > found->second.second) {
            return Refusal(kNoRuleCode, w, "nothing to sell at " + entry);
          }
          found->second.second -= count;
          sold += count;
          if (found->second.second == 0) {
            actions.push_back(Action(206, std::to_string(pos)));
            player.mats.erase(found);
          } else {
            actions.push_back(Action(205, std::to_string(pos) + "#" + std::to_string(found->second.first) + "^1^1^" +
                                              std::to_string(found->second.second)));
          }
        }
      }
      if (sold == 0) return Refusal(kNoRuleCode, w, "nothing to sell");
      player.lingshi += sold * kSellGain;
      actions.push_back(Currency(player.lingshi, sold * kSellGain));
      return Actions(w, hours, std::move(actions));
    }
    case 3002: {  // a kill: the reward
      player.lingshi += kKillGain;
      boost::json::array actions;
      actions.push_back(Currency(player.lingshi, kKillGain));
      return Actions(w, hours, std::move(actions));
    }
    case 3001: {  // opening chests: each one used, and its reward
      boost::json::array actions;
      for (const std::string& entry : Split(BodyText(request, "bl"), ',')) {
        const std::string id = Split(entry, '^').empty() ? entry : Split(entry, '^')[0];
        if (ToInt(id) <= 0) return Refusal(kNoRuleCode, w, "not a chest: " + entry);
        actions.push_back(Action(302, id + "^3"));
      }
      player.lingshi += kChestGain;
      actions.push_back(Currency(player.lingshi, kChestGain));
      return Actions(w, hours, std::move(actions));
    }
    case 2002: {  // taking a quest: it becomes active
      boost::json::array actions;
      actions.push_back(Action(402, BodyText(request, "v") + "_1_1_0^1"));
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
