// Bodies still to be written; each says what it waits for.
#include <boost/json/value.hpp>

#include "game/player/data_control.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_state.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

// Declares Component as the base in the type description, which BREVINK_TYPE below is paired with.
void NetworkDataManager::Describe(Type<NetworkDataManager>& type) { type.Base<Component>(); }
BREVINK_TYPE(NetworkDataManager)
void NetworkDataManager::DisMessage(const std::string&, int64_t, int32_t, const boost::json::value&) {
  Unfinished("NetworkDataManager.DisMessage");
}
// The two overloads differ only in the callback type, so the argument's type picks between them;
// both report the same label.
void NetworkDataManager::AddCallBack(int64_t, OnGetItemList) { Unfinished("NetworkDataManager.AddCallBack"); }
void NetworkDataManager::AddCallBack(int64_t, OnActionOver) { Unfinished("NetworkDataManager.AddCallBack"); }
void NetworkDataManager::InvokeActionOver(int64_t, int32_t) { Unfinished("NetworkDataManager.InvokeActionOver"); }
void NetworkDataManager::ClearAllCallbacks() { Unfinished("NetworkDataManager.ClearAllCallbacks"); }
void NetworkDataManager::OnLoadHeroAndBagOver(int32_t) { Unfinished("NetworkDataManager.OnLoadHeroAndBagOver"); }
void NetworkDataManager::LoadAccount(std::string_view) { Unfinished("NetworkDataManager.LoadAccount"); }
// The default-constructed account only satisfies the return type and holds nothing read from the
// text.
AccountData NetworkDataManager::ParseAccount(std::string_view) const {
  Unfinished("NetworkDataManager.ParseAccount");
  return {};
}
// LoadUnit and UpdateUnit take this pair apart as record first, state second, so that order must
// be kept. The value returned here is a pair of empty references.
std::pair<Ref<UnitData>, Ref<UnitState>> NetworkDataManager::ParseUnit(std::string_view) const {
  Unfinished("NetworkDataManager.ParseUnit");
  return {};
}

}  // namespace brevink
