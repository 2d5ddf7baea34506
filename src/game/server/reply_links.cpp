/*
 * Passes each call on to a manager looked up in the scene at that moment, so no handle is stored
 * between calls. The reply functions go through Applier, which logs a warning when there is no
 * manager; the callback or body is then dropped. The clock and play-time functions look up
 * DataControl quietly and do nothing without it, except that GetCurrentTime returns 0.
 */
#include "game/server/reply_links.hpp"

#include "game/core/singleton.hpp"
#include "game/player/data_control.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink::reply_links {

namespace {

/// The reply applier; a scene without one hears the replies but keeps none of their data.
Handle<NetworkDataManager> Applier() {
  Handle<NetworkDataManager> manager = FindQuietly<NetworkDataManager>();
  if (!manager) LogWarning("no NetworkDataManager in the scene: the reply's data and callbacks are not kept.");
  return manager;
}

}  // namespace

void AddCallBack(int64_t session_id, OnActionOver callback) {
  if (Handle<NetworkDataManager> manager = Applier()) {
    manager->AddCallBack(session_id, std::move(callback));
  }
}

void AddCallBack(int64_t session_id, OnGetItemList callback) {
  if (Handle<NetworkDataManager> manager = Applier()) {
    manager->AddCallBack(session_id, std::move(callback));
  }
}

void DisMessage(const std::string& request_msg_name, int64_t w, int32_t t, const boost::json::value& d) {
  if (Handle<NetworkDataManager> manager = Applier()) manager->DisMessage(request_msg_name, w, t, d);
}

void InvokeActionOver(int64_t w, int32_t code) {
  if (Handle<NetworkDataManager> manager = Applier()) manager->InvokeActionOver(w, code);
}

OnActionOver LoadHeroAndBagOver() {
  Handle<NetworkDataManager> manager = Applier();
  if (!manager) return {};
  // The manager is looked up when the callback is made, not when the reply arrives. Without one
  // the caller gets an empty callback, the kind that requests::Send ignores.
  return OnActionOver::Bind(manager, &NetworkDataManager::OnLoadHeroAndBagOver);
}

void StopFangChenMiCheck() {
  if (Handle<DataControl> data = FindQuietly<DataControl>()) data->StopFangChenMiCheck();
}

int64_t GetCurrentTime() {
  Handle<DataControl> data = FindQuietly<DataControl>();
  return data ? data->GetCurrentTime() : 0;
}

void UpdateCurrentTime(int64_t p) {
  if (Handle<DataControl> data = FindQuietly<DataControl>()) data->UpdateCurrentTime(p);
}

}  // namespace brevink::reply_links
