/*
 * Gives scripts named host functions for dialog widgets, item records, and player and server data.
 * RegisterViewScripts installs three groups of lambdas, which look up objects, singletons and
 * services when a script calls them, so no scene pointer is kept between calls. Widget paths and
 * class names come in as strings, and enum values as plain integers. A widget path that finds
 * nothing becomes nil, false or no action, so a script has to test the result where there is one.
 */
#include "game/hotfix/view_scripts.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/observable_int_value.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

/// A tool's properties from their four-character codes joined by "|"; codes that do not read are dropped.
FaQiPropertyList PropertiesOf(std::string_view codes, eItemQuality quality, int32_t level, int32_t forge_lv) {
  // Walks the text bar by bar. For "ab12|cd34" the first pass cuts at 4, the second finds no
  // further bar and cuts at the size 9, and start then becomes 10, which ends the loop. An empty
  // text makes one pass with an empty code, which Load rejects for its length, so the result is an
  // empty list and not null.
  auto properties = MakeRef<std::vector<Ref<FaQiProperty>>>();
  std::size_t start = 0;
  while (start <= codes.size()) {
    const std::size_t bar = std::min(codes.find('|', start), codes.size());
    const std::string_view code = codes.substr(start, bar - start);
    if (Ref<FaQiProperty> property = FaQiProperty::Load(code, quality, level, forge_lv, properties->empty(), false))
      properties->push_back(std::move(property));
    start = bar + 1;
  }
  return properties;
}

// The path functions search from the current engine on each call, so a script may pass a path
// again after the widgets behind it were rebuilt.
void RegisterWidgetAccess(ScriptHost& host) {
  // A dialog's widgets by path and class name: nil when the object or the component is missing.
  host.Function("UI.Find",
                [](std::string path, std::string type_name) -> Handle<Component> {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  const TypeInfo* type = TypeRegistry::Instance().Find(type_name);
                  if (!object || !type) return {};
                  return Handle<Component>(object->FindComponent(*type));
                },
                {"path", "type"});
  // The result tells whether the object was found, not whether its state changed.
  host.Function("UI.SetActive",
                [](std::string path, bool active) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  if (object) object->SetActive(active);
                  return object != nullptr;
                },
                {"path", "active"});
  // An inactive object and a missing one both read as false, so a script cannot tell them apart
  // here.
  host.Function("UI.IsActive",
                [](std::string path) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  return object && object->ActiveInHierarchy();
                },
                {"path"});
  host.Function("UI.SetText",
                [](std::string path, std::string text) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  // A missing object and an object without a Label both end as an empty handle, so
                  // the one test below covers the two cases and the script gets false.
                  Handle<Label> label = object ? object->GetComponent<Label>() : Handle<Label>();
                  if (label) label->SetText(std::move(text));
                  return static_cast<bool>(label);
                },
                {"path", "text"});
  // A list entry made from a template under a parent, as the component of that class on its root.
  host.Function("UI.Instantiate",
                [](std::string template_path, std::string parent_path, std::string type_name) -> Handle<Component> {
                  GameObject* parent = FindByPath(Engine::Current(), parent_path);
                  const TypeInfo* type = TypeRegistry::Instance().Find(type_name);
                  Handle<GameObject> prototype = Engine::Current().Service<Resources>().LoadTemplate(template_path);
                  // All three lookups are checked before anything is made, so a wrong parent path,
                  // class name or template leaves no stray entry in the scene.
                  if (!parent || !type || !prototype) return {};
                  Handle<GameObject> made =
                      Utils::Instance()->QuickInstantiate(prototype, Handle<Transform>(&parent->Transform()));
                  return Handle<Component>(made->FindComponent(*type));
                },
                {"template", "parent", "type"});
  host.Function("UI.ClearChildren",
                [](std::string path) {
                  if (GameObject* object = FindByPath(Engine::Current(), path))
                    Utils::ClearChildren(object->Transform());
                },
                {"path"});
  // The position is local to the parent, and z is set to 0 whatever it was before.
  host.Function("UI.Place",
                [](Handle<Component> component, float x, float y) {
                  if (component) component->GetTransform().SetLocalPosition({x, y, 0});
                },
                {"component", "x", "y"});
  host.Function("UI.SetName",
                [](Handle<Component> component, std::string name) {
                  if (component) component->Object().SetName(std::move(name));
                },
                {"component", "name"});
  host.Function("UI.Localize", [](std::string key) { return LocalizationService::Get(key); }, {"key"});
}

// Items cross to scripts as Ref<ItemBase>; functions that need a tool narrow them again. Type and
// quality are cast from the integers as given, so the script has to pass values that the enums
// define.
void RegisterItemAccess(ScriptHost& host) {
  host.Function("FaQi.newWithProperties",
                [](int32_t type, int32_t level, int32_t uni_id, int32_t count, int32_t quality, int32_t forge_lv,
                   std::string codes) -> Ref<ItemBase> {
                  const auto q = static_cast<eItemQuality>(quality);
                  // The new tool is unlocked, has no property under re-roll (-1) and a re-roll
                  // count of 0. The null re-roll list makes the constructor keep its own empty
                  // one. Level and forge level go to the properties as well as to the tool,
                  // because property values are computed while the codes are read.
                  return MakeRef<FaQi>(static_cast<eItemType>(type), level, uni_id, count, q,
                                       PropertiesOf(codes, q, level, forge_lv), forge_lv, false, -1, FaQiPropertyList{},
                                       0);
                },
                {"type", "level", "uni_id", "count", "quality", "forge_lv", "codes"});
  // The client never writes who wears a tool: the bag does, whenever a unit's equipment changes.
  host.Function("FaQi.SetWearerCache",
                [](Ref<ItemBase> item, int32_t unit_id, int32_t slot_of_suit_0, int32_t slot_of_suit_1) {
                  // An item of another kind, or none, gives null here, and the script gets false
                  // with nothing written.
                  Ref<FaQi> tool = item.As<FaQi>();
                  if (!tool) return false;
                  // The three fields describe one wearer and are written together, so that a
                  // reader does not see a unit with another unit's slots.
                  tool->_unit_id_cache = unit_id;
                  tool->_slot_index_of_suit_0_cache = slot_of_suit_0;
                  tool->_slot_index_of_suit_1_cache = slot_of_suit_1;
                  return true;
                },
                {"item", "unit_id", "slot_of_suit_0", "slot_of_suit_1"});
  host.Function("ShopItemData.GetProduct",
                [](Ref<ShopItemData> data) { return data ? data->_product : Ref<ItemBase>(); }, {"data"});
  // The price is widened to Ref<ItemBase> so that both branches have one type; missing shop data
  // gives a null item.
  host.Function("ShopItemData.GetPrice",
                [](Ref<ShopItemData> data) { return data ? Ref<ItemBase>(data->_price) : Ref<ItemBase>(); }, {"data"});
}

void RegisterPlayerAccess(ScriptHost& host) {
  host.Function("DataControl.FindHeroById",
                [](int32_t unit_id) { return DataControl::Instance()->FindHeroById(unit_id); }, {"unit_id"});
  // The account's amount of a currency (item types 1 to 10); 0 for any other type.
  host.Function("DataControl.GetHuoBi",
                [](int32_t type) {
                  // HuoBi gives a null pointer for a type that is no currency, hence the test
                  // before the value is read.
                  const ObservableIntValue* amount =
                      DataControl::Instance()->_account.HuoBi(static_cast<eItemType>(type));
                  return amount ? amount->Value() : 0;
                },
                {"type"});
  // {unit id, slot in suit 0, slot in suit 1} of whoever wears the bag position, from the units' own
  // equipment; {0, -1, -1} when nobody does.
  host.Function("DataControl.FindWearerOfBagPos",
                [](int32_t bag_pos) {
                  // The lookup reports the slots through these two variables. They start at -1,
                  // the mark for not worn in that suit, because 0 is a valid slot. The list is
                  // built after the call, when the slots have their final values.
                  int32_t slot_0 = -1;
                  int32_t slot_1 = -1;
                  Handle<UnitControl> unit =
                      DataControl::Instance()->FindHeroByEquipBagIdWithoutCache(bag_pos, slot_0, slot_1);
                  return std::vector<int32_t>{unit ? unit->GetUnitId() : 0, slot_0, slot_1};
                },
                {"bag_pos"});
  host.Function("CloudSave.UnitChangeEquip",
                [](int32_t unit_id, int32_t suit_index, int32_t slot, bool equip_or_unequip, int32_t bag_pos) {
                  // The last argument is fixed at false, so scripts have no say in it.
                  CloudSave::Instance().UnitChangeEquip(unit_id, suit_index, slot, equip_or_unequip, bag_pos, false);
                },
                {"unit_id", "suit_index", "slot", "equip_or_unequip", "bag_pos"});
  host.Function("CloudSave.GetShopInfo",
                [](int32_t shop_id, OnActionOver on_action_over) {
                  // The script's callback is handed over to the request; this function itself
                  // returns nothing to the script.
                  CloudSave::Instance().GetShopInfo(shop_id, std::move(on_action_over));
                },
                {"shop_id", "on_action_over"});
}

}  // namespace

// Registering only stores the lambdas and touches neither the engine nor the player data, so those
// need to exist only by the time a script calls in. The names in the three groups are distinct, so
// no group replaces another's function.
void RegisterViewScripts(ScriptHost& host) {
  RegisterWidgetAccess(host);
  RegisterItemAccess(host);
  RegisterPlayerAccess(host);
}

}  // namespace brevink
