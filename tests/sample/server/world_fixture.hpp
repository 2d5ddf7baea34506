// The sample game channel's rules driven without sockets: a fresh world and its replies as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.hpp"
#include "server/game_channel.hpp"

namespace brevink::sample {

/// The request signature that the test worlds expect.
inline constexpr std::string_view kTestSignature = "sig-001";

inline GameWorld TestWorld() {
  ChannelConfig config;
  config.signature = std::string(kTestSignature);
  return GameWorld(config);
}

/// The reply to a whole request text from the player "li"; null when the world answers nothing.
inline boost::json::value Reply(GameWorld& world, std::string_view request) {
  std::optional<std::string> text = world.Handle("li", request);
  return text ? *ParseJson(*text).value : boost::json::value();
}

/// The reply to request `t` numbered `p` with the body `d` (a JSON object text).
inline boost::json::value Reply(GameWorld& world, int t, int64_t p, std::string_view d) {
  const std::string request = R"({"v":1,"s":"sig-001","t":)" + std::to_string(t) + R"(,"p":)" + std::to_string(p) +
                              R"(,"d":)" + std::string(d) + "}";
  return Reply(world, request);
}

}  // namespace brevink::sample
