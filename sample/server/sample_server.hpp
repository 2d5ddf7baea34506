// The sample server's sockets: one listening port on loopback; each connection gets a thread of its
// own, so that the long-lived game channel never blocks the HTTP services. An upgrade request to the
// game channel's path is checked for its token and then served frame by frame; other requests go to
// the account service (POST) or the hot-fix service (GET).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "account_service.hpp"
#include "game_channel.hpp"
#include "hotfix_service.hpp"

namespace brevink::sample {

class SampleServer {
 public:
  static constexpr std::string_view kChannelPath = "/game-service/hero/v1/game";

  /// Listens on 127.0.0.1:`port` (0 takes a free one) and serves until destroyed.
  SampleServer(uint16_t port, ChannelConfig channel, std::optional<HotFixService> hotfix);
  ~SampleServer();
  SampleServer(const SampleServer&) = delete;
  SampleServer& operator=(const SampleServer&) = delete;

  uint16_t Port() const;
  GameWorld& World();
  /// Blocks the calling thread until the server stops (for the program).
  void Wait();

  struct State;

 private:
  std::shared_ptr<State> _state;
};

}  // namespace brevink::sample
