/*
 * Turns enciphered request frames into text, applies them to a player's state and enciphers the
 * replies. The configuration gives each connection's cipher its key offset and compression, and
 * gives the world its signature, clock offset and test switches. The world checks a request's
 * envelope first; then, under one mutex, it finds or creates the account and either repeats the
 * stored reply or makes a new one from a built-in case or the rule book. After sending a reply,
 * the caller asks the world whether to hang up.
 */
#include "game_channel.hpp"

#include "world/reply_kit.hpp"

#include <openssl/rand.h>

#include <stdexcept>

#include <boost/json.hpp>

#include "platform/base/base64.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/inflate.hpp"
#include "platform/base/json.hpp"

namespace brevink::sample {

namespace {

/// The first reply of a session: each topic's share in turn, or only the actions of the codes in `only`.
std::string HeroesAndBag(RuleBook& book, RuleCall& call, const std::set<int>& only) {
  boost::json::array actions;
  // Every entry runs, in the book's order, even when `only` is set; the filter below just drops
  // finished actions. An action without "a" counts as code 0.
  for (const auto& add : book.login) add(call, actions);
  if (!only.empty()) {
    boost::json::array kept;
    for (boost::json::value& action : actions) {
      if (only.contains(static_cast<int>(GetInt(action, "a", 0)))) kept.push_back(std::move(action));
    }
    actions = std::move(kept);
  }
  return Actions(call.w, call.hours, std::move(actions));
}

}  // namespace

// Fields are assigned as they are read, so a false return can leave some of them already changed.
bool ChannelConfig::Read(std::string_view config_json) {
  JsonParseResult parsed = ParseJson(config_json);
  if (!parsed.value || !parsed.value->is_object()) return false;
  const boost::json::value& config = *parsed.value;
  signature = GetString(config, "_channel_signature");
  const std::string offset = GetString(config, "_channel_key_offset");
  key_offset = Bytes(16, 0);
  if (!offset.empty()) {
    // Two hex digits make one byte, so the 16 bytes need exactly 32 digits: a text starting "0a1f"
    // gives 10 and 31 as the first two. A missing or empty offset is accepted.
    if (offset.size() != 32) return false;
    for (std::size_t i = 0; i < 16; ++i)
      key_offset[i] = static_cast<uint8_t>(std::stoi(offset.substr(2 * i, 2), nullptr, 16));
  }
  compress_method = static_cast<int>(GetInt(config, "_compress_method", 0));
  server_offset_hours = static_cast<int>(GetInt(config, "_server_offset_hours", 0));
  return true;
}

ChannelCipher::ChannelCipher(const ChannelConfig& config) : _compress_method(config.compress_method) {
  Bytes material(16);
  if (RAND_bytes(material.data(), static_cast<int>(material.size())) != 1) throw std::runtime_error("no random bytes");
  // The client is sent the material before the offset is added, so it must know the offset to
  // reach the same key.
  _material_base64 = Base64Encode(material);
  _key = material;
  for (std::size_t i = 0; i < _key.size(); ++i) {
    // The sum wraps at 256: 0xF0 + 0x20 = 0x110 is kept as 0x10. The client's addition has to wrap
    // the same way.
    _key[i] = static_cast<uint8_t>(_key[i] + config.key_offset[i % config.key_offset.size()]);
  }
}

// Zero padding carries no length, so zeros at the end are taken as padding and removed; a request
// text therefore can't end in zero bytes of its own. Requests are not decompressed, unlike
// replies, which are compressed.
std::optional<std::string> ChannelCipher::OpenRequest(ByteSpan frame) const {
  std::optional<Bytes> plain = AesDecrypt(frame, _key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == 0) plain->pop_back();
  return std::string(plain->begin(), plain->end());
}

Bytes ChannelCipher::SealReply(std::string_view text) const {
  const Bytes bytes = ToBytes(text);
  // Compression has to come before encryption, because enciphered bytes hardly shrink.
  Bytes packed = _compress_method == 0 ? DeflateRaw(bytes) : _compress_method == 1 ? DeflateGzip(bytes) : bytes;
  std::optional<Bytes> sealed = AesEncrypt(packed, _key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  if (!sealed) throw std::runtime_error("the reply cannot be enciphered");
  return std::move(*sealed);
}

std::optional<std::string> GameWorld::Handle(const std::string& account, std::string_view request) {
  JsonParseResult parsed = ParseJson(request);
  if (!parsed.value || !parsed.value->is_object()) return Refusal(kNoRuleCode, 0, "the request is not a JSON object");
  const boost::json::value& envelope = *parsed.value;
  // Echoed as "w" in the reply, and kept as the number by which a lost reply can be asked for.
  const int64_t w = GetInt(envelope, "p", 0);
  if (GetString(envelope, "s") != _config.signature || GetInt(envelope, "v", 0) != 1) {
    return Refusal(kNoRuleCode, w, "the request does not come from the client");
  }
  // One lock serves all accounts and is held while a rule runs, so requests take effect one at a
  // time.
  std::lock_guard lock(_mutex);
  auto [found, added] = _players.try_emplace(account);
  Account& player = found->second;
  if (added) {
    player.state.account = account;
    player.state.registered = UnixNow();
  }
  const int64_t t = GetInt(envelope, "t", -1);
  if (t == 3) {
    // The replay of the reply that the client missed; without one it sends the request again.
    const int64_t lost =
        envelope.is_object() && FindField(envelope, "d") ? GetInt(*FindField(envelope, "d"), "p", -1) : -1;
    // After a lost reply to "p" 7, a type 3 request whose "d" holds "p" 7 gets the stored text
    // again; with 6 it is told to resend. The test for an empty reply matters for a new account,
    // whose last_session of -1 equals the default for a missing number.
    if (lost == player.last_session && !player.last_reply.empty()) return player.last_reply;
    return Refusal(kResendCode, w, "resend");
  }
  // `_lost` keeps -t for a lost request and t for a lost reply, so a type listed in both sets, say
  // 10, loses first its request and then its reply, each once across all accounts. The set is
  // touched only for listed types.
  if (_config.lose_request_once.contains(t) && _lost.insert(-t).second) return std::nullopt;
  std::string reply = Reply(player, t, w, request);
  ++_applied[t];
  // Stored before the reply may be withheld below, so that the client's type 3 request finds it.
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

// The caller must hold `_mutex`, since the player's state is used here without locking.
std::string GameWorld::Reply(Account& player, int64_t t, int64_t w, std::string_view request) {
  RuleCall call{player.state, t, w, request, _config.server_offset_hours};
  switch (t) {
    case 1: return Empty(w, call.hours);  // heartbeat
    case 8:
      return WriteJson(boost::json::object{{"c", 0},
                                           {"p", ServerNowMillis(call.hours)},
                                           {"w", w},
                                           {"t", 9},
                                           {"d", {{"c", "id_nm_sh_mh_fm_ct_lt_hb"}, {"h", "uid_lv_nm"}}}});
    case 10:
      // `dropped` stays set and limits this to once per account; `drop_now` is the pending signal
      // that TakeDrop clears.
      if (_config.drop_once_after_load && !player.dropped) {
        player.dropped = true;
        player.drop_now = true;
      }
      if (_config.empty_heroes_and_bag) return Actions(w, call.hours, {});
      return HeroesAndBag(_book, call, _config.load_actions);
    default: break;
  }
  auto rule = _book.rules.find(t);
  if (rule == _book.rules.end()) {
    return Refusal(kNoRuleCode, w, "the sample server has no rule for request type " + std::to_string(t));
  }
  return rule->second(call);
}

// Reading the flag clears it, so a second call returns false. An unknown account also gives false.
bool GameWorld::TakeDrop(const std::string& account) {
  std::lock_guard lock(_mutex);
  auto found = _players.find(account);
  if (found == _players.end() || !found->second.drop_now) return false;
  found->second.drop_now = false;
  return true;
}

}  // namespace brevink::sample
