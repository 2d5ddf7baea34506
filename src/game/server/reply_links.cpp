#include "game/server/reply_links.hpp"

#include "game/player/data_control.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/engine/engine.hpp"

namespace brevink::reply_links {

namespace {

/// The manager of the scene, found without complaint: the HTTP client also runs in scenes without
/// the player's data (the start-up's hot-fix update).
template <class T>
Handle<T> Quiet() {
  if (Handle<T> cached = T::CachedInstance()) return cached;
  return T::Instance();
}

template <class T>
Handle<T> Silent() {
  if (Handle<T> cached = T::CachedInstance()) return cached;
  return Engine::Current().FindObjectOfType<T>();
}

}  // namespace

void AddCallBack(int64_t session_id, OnActionOver callback) {
  if (Handle<NetworkDataManager> manager = Quiet<NetworkDataManager>()) {
    manager->AddCallBack(session_id, std::move(callback));
  }
}

void AddCallBack(int64_t session_id, OnGetItemList callback) {
  if (Handle<NetworkDataManager> manager = Quiet<NetworkDataManager>()) {
    manager->AddCallBack(session_id, std::move(callback));
  }
}

void DisMessage(const std::string& request_msg_name, int64_t w, int32_t t, const boost::json::value& d) {
  if (Handle<NetworkDataManager> manager = Quiet<NetworkDataManager>()) manager->DisMessage(request_msg_name, w, t, d);
}

void InvokeActionOver(int64_t w, int32_t code) {
  if (Handle<NetworkDataManager> manager = Quiet<NetworkDataManager>()) manager->InvokeActionOver(w, code);
}

OnActionOver LoadHeroAndBagOver() {
  Handle<NetworkDataManager> manager = Quiet<NetworkDataManager>();
  if (!manager) return {};
  return OnActionOver::Bind(manager, &NetworkDataManager::OnLoadHeroAndBagOver);
}

void StopFangChenMiCheck() {
  if (Handle<DataControl> data = Quiet<DataControl>()) data->StopFangChenMiCheck();
}

int64_t GetCurrentTime() {
  Handle<DataControl> data = Silent<DataControl>();
  return data ? data->GetCurrentTime() : 0;
}

void UpdateCurrentTime(int64_t p) {
  if (Handle<DataControl> data = Silent<DataControl>()) data->UpdateCurrentTime(p);
}

}  // namespace brevink::reply_links
