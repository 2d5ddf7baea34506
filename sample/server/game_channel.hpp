// The sample server's game channel, without sockets: the wire settings it shares with the client,
// the frames (requests enciphered, replies compressed then enciphered once a session key exists),
// and the rules of the sample world for each request type. Every request gets a reply with "c" and
// "w"; one without a rule gets an error code (the rules themselves are in world/). The last reply of each account is
// kept, so that a client that lost it can ask for it again. Safe to use from several connections' threads.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "world/player_state.hpp"
#include "world/reply_kit.hpp"
#include "world/rules.hpp"

namespace brevink::sample {

/// What the channel's two ends agree on, read from the client's server configuration.
struct ChannelConfig {
  std::string signature;
  Bytes key_offset = Bytes(16, 0);
  /// 0 raw deflate, 1 gzip, anything else none.
  int compress_method = 0;
  int server_offset_hours = 0;
  /// Hang up once, right after the first heroes-and-bag reply of each account, so that a client shows
  /// that it recovers from a lost connection.
  bool drop_once_after_load = false;
  /// For tests of the client: request types whose first arrival makes the server hang up without a
  /// reply, after applying the request (the reply is lost) or before (the request is lost).
  std::set<int64_t> lose_reply_once;
  std::set<int64_t> lose_request_once;
  /// For tests of the channel alone: the heroes-and-bag reply carries an empty action list.
  bool empty_heroes_and_bag = false;
  /// When not empty, the heroes-and-bag reply carries only the actions of these codes: a client whose
  /// scene lacks some managers can still load the rest.
  std::set<int> load_actions;

  /// Reads the fields "_channel_signature", "_channel_key_offset", "_compress_method" and
  /// "_server_offset_hours" of a server configuration text; false when it does not read.
  bool Read(std::string_view config_json);
};

/// One connection's cipher: the key material sent in the upgrade reply and the key made of it.
class ChannelCipher {
 public:
  /// New random material; `key` = material + offset bytewise.
  explicit ChannelCipher(const ChannelConfig& config);
  const std::string& MaterialBase64() const { return _material_base64; }
  /// A request frame's text; none when it does not decipher.
  std::optional<std::string> OpenRequest(ByteSpan frame) const;
  /// A reply text as its binary frame.
  Bytes SealReply(std::string_view text) const;

 private:
  int _compress_method;
  std::string _material_base64;
  Bytes _key;
};

class GameWorld {
 public:
  explicit GameWorld(ChannelConfig config) : _config(std::move(config)) {}
  const ChannelConfig& Config() const { return _config; }

  /// The reply text to one request text of `account`; none when the server hangs up instead.
  std::optional<std::string> Handle(const std::string& account, std::string_view request);
  /// How many requests of type `t` took effect.
  int Applied(int64_t t) const;
  /// True once: whether the connection should be dropped after the reply just made.
  bool TakeDrop(const std::string& account);

 private:
  struct Account {
    PlayerState state;
    std::string last_reply;
    int64_t last_session = -1;
    bool dropped = false;
    bool drop_now = false;
  };
  std::string Reply(Account& player, int64_t t, int64_t w, std::string_view request);

  ChannelConfig _config;
  mutable std::mutex _mutex;
  RuleBook _book = MakeRuleBook();
  std::map<std::string, Account, std::less<>> _players;
  std::map<int64_t, int> _applied;
  std::set<int64_t> _lost;
};

}  // namespace brevink::sample
