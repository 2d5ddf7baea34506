/*
 * Takes server replies apart and runs the callbacks that wait for them. DisMessage sends an action
 * list piece by piece through DisAction to DispatchAction, and a schema reply to LoadSchema. Two
 * registries keyed by session id hold the callbacks: DisMessage serves the one for received items,
 * InvokeActionOver the one for the end of a request. The items themselves pass through the
 * EquipBag dialog, whose record is cleared before the actions and again after the callback.
 */
#include "game/server/replies/network_data_manager.hpp"

#include <boost/json.hpp>

#include "game/player/data_control.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/format.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

using replies::Guarded;
using replies::WithDialog;

void NetworkDataManager::Describe(Type<NetworkDataManager>& type) {
  type.Base<Component>().Method("IsSchemaLoaded", &NetworkDataManager::IsSchemaLoaded);
}

BREVINK_TYPE(NetworkDataManager)

void NetworkDataManager::DisMessage(const std::string& request_msg_name, int64_t session_id, int32_t msg_type,
                                    const boost::json::value& msg_js) {
  WithDialog<EquipBag>([&](EquipBag& bag) { bag.ClearAddedItems(request_msg_name); });
  OnGetItemList on_get_items;
  // Taken out of the registry before any action runs, so a handler that adds or clears callbacks
  // cannot disturb this one.
  if (auto found = _get_itemlist_callback.find(session_id); found != _get_itemlist_callback.end()) {
    on_get_items = std::move(found->second);
    _get_itemlist_callback.erase(found);
  }
  if (msg_type == ActionListReplyType) {
    const boost::json::object* body = msg_js.if_object();
    const boost::json::value* actions = body ? body->if_contains("al") : nullptr;
    if (actions && actions->is_array()) {
      for (const boost::json::value& action : actions->get_array()) DisAction(action);
    } else {
      LogError("the action list of the reply to " + request_msg_name + " is missing or not a list");
    }
  } else if (msg_type == SchemaReplyType) {
    LoadSchema(msg_js);
  }
  // The items and the end of the record come even after a failed action: each failure cost only itself.
  ItemList added;
  WithDialog<EquipBag>([&](EquipBag& bag) { added = bag.GetAddedItems(); });
  if (on_get_items) on_get_items(added);
  WithDialog<EquipBag>([](EquipBag& bag) { bag.ClearAddedItems(""); });
}

void NetworkDataManager::LoadSchema(const boost::json::value& msg_js) {
  const boost::json::object* body = msg_js.if_object();
  if (!body) {
    LogError("the schema reply is not an object");
    return;
  }
  // Each field stands alone: a missing or wrongly typed one leaves its list as it was and the
  // others still load. A text "id_lv_exp" would become the three names "id", "lv" and "exp".
  for (auto [key, list] : {std::pair{"c", &_account_ks}, std::pair{"h", &_unit_ks}, std::pair{"e", &_equip_ks}}) {
    const boost::json::value* field = body->if_contains(key);
    if (!field) continue;
    if (!field->is_string()) {
      LogError(Format("schema field {0} is not a text", key));
      continue;
    }
    *list = Split(std::string_view(field->get_string()), '_');
  }
}

void NetworkDataManager::DisAction(const boost::json::value& action) {
  const boost::json::object* fields = action.if_object();
  if (!fields) {
    LogError("a reply action is not an object: " + boost::json::serialize(action));
    return;
  }
  // Gives DispatchAction a null value to refer to when the action has no "v".
  static const boost::json::value kNone;
  // The code and the value in one walk over the action's few fields, each the first of its key.
  const boost::json::value* raw_v = nullptr;
  const boost::json::value* raw_code = nullptr;
  for (const boost::json::key_value_pair& field : *fields) {
    const std::string_view key = field.key();
    if (key == "v" && !raw_v) raw_v = &field.value();
    if (key == "a" && !raw_code) raw_code = &field.value();
  }
  // Handlers read the text in place; those that take the comma-separated pieces split it themselves.
  std::string_view action_v;
  // A "v" that is not a text leaves `action_v` empty; the handler still receives the value itself
  // through the last argument.
  if (raw_v && raw_v->is_string()) action_v = raw_v->get_string();
  if (!raw_code) return;
  // The range is checked before the cast to 32 bits, so 2147483648 is refused instead of turning
  // into another code. Boost.JSON holds 5.0 as a double, so that is refused too.
  if (!raw_code->is_int64() || raw_code->get_int64() < INT32_MIN || raw_code->get_int64() > INT32_MAX) {
    LogError("a reply action's code is not an integer: " + boost::json::serialize(action));
    return;
  }
  const int32_t code = static_cast<int32_t>(raw_code->get_int64());
  // Starts as true so that a handler that throws is reported by Guarded alone, without the warning
  // about an unhandled action as well.
  bool handled = true;
  Guarded([code] { return "an exception was thrown when DisMessage. action " + std::to_string(code); },
          [&] { handled = DispatchAction(code, action_v, raw_v ? *raw_v : kNone); });
  if (!handled) {
    LogWarning(Format("Unhandled action: {0}. Please check action handlers in NetworkDataManager.",
                      boost::json::serialize(action)));
  }
}

// try_emplace keeps the first callback of a session; a second one for the same id is dropped while
// the first is still registered.
void NetworkDataManager::AddCallBack(int64_t sessionid, OnGetItemList callback) {
  _get_itemlist_callback.try_emplace(sessionid, std::move(callback));
}

void NetworkDataManager::AddCallBack(int64_t sessionid, OnActionOver callback) {
  _action_over_callback.try_emplace(sessionid, std::move(callback));
}

void NetworkDataManager::InvokeActionOver(int64_t session_id, int32_t error_code) {
  auto found = _action_over_callback.find(session_id);
  if (found == _action_over_callback.end()) return;
  // A copy: the callback may reset the game, which clears the registry under it.
  OnActionOver callback = found->second;
  if (callback) callback(error_code);
  // Erased by id, not through `found`, which the callback may have made invalid; an id already
  // gone is no error. The entry stays registered during the call, so a callback added then for the
  // same session is not kept.
  _action_over_callback.erase(session_id);
}

void NetworkDataManager::ClearAllCallbacks() {
  _get_itemlist_callback.clear();
  _action_over_callback.clear();
}

void NetworkDataManager::OnLoadHeroAndBagOver(int32_t error_code) {
  // With any other code nothing below runs: the loading dialog is not closed from here, and no
  // tips or quests are refreshed.
  if (error_code != 0) return;
  WithDialog<LoadingDlg>([](LoadingDlg& dialog) { dialog.Close(false); });
  player_links::OnAssetInitDone();
  player_links::RefreshAllAreaTips();
  player_links::CheckQuestsOnAssetInitDone();
  // DataControl may be absent, in which case only this check is left out and the remaining steps
  // go on.
  if (Handle<DataControl> data = DataControl::Instance()) data->CheckTiLiData(0);
  player_links::LoadHuanQingMiJingLevel();
  WithDialog<ActivityDlg>([](ActivityDlg& dialog) { dialog.Setup(); });
}

}  // namespace brevink
