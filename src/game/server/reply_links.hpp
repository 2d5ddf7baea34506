// What the game channel hands to the reply applier and the player data manager: callbacks by
// session id, reply bodies, the end of an action, the start of play after the first heroes-and-bag
// reply, the minors' play-time check and the server clock. One small seam, so that the channel's sources name those
// managers in one place.
#pragma once

#include <cstdint>
#include <string>

#include <boost/json/value.hpp>

#include "game/server/server_callbacks.hpp"

namespace brevink::reply_links {

void AddCallBack(int64_t session_id, OnActionOver callback);
void AddCallBack(int64_t session_id, OnGetItemList callback);
/// Applies a reply body; the item-list callback under `w` follows.
void DisMessage(const std::string& request_msg_name, int64_t w, int32_t t, const boost::json::value& d);
/// Calls and forgets the action-over callback under `w`.
void InvokeActionOver(int64_t w, int32_t code);
/// The action-over callback of "LoadHeroAndBag".
OnActionOver LoadHeroAndBagOver();
void StopFangChenMiCheck();
/// The server's now in Unix seconds, kept by the player data manager; 0 in a scene without one.
int64_t GetCurrentTime();
/// Sets the server clock from a server time in milliseconds since 2022-01-01 in the server's zone.
void UpdateCurrentTime(int64_t p);

}  // namespace brevink::reply_links
