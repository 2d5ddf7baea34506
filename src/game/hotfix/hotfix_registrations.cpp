#include "game/hotfix/hotfix_registrations.hpp"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_scripts.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/formation_scripts.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/core/core_scripts.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/hotfix/asset_reference.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/hotfix/view_scripts.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_scripts.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/native/native_component.hpp"
#include "game/native/native_scripts.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/player/player_scripts.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/progression_scripts.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_scripts.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/startup/game_engine.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/story/stage_apis.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/tables_scripts.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/dialogs/dialog_records.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/crafting_slots.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"
#include "game/ui/techniques/skill_icons.hpp"
#include "game/ui/ui_scripts.hpp"
#include "game/ui/units/unit_choosers.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "game/ui/units/unit_view_scripts.hpp"
#include "game/ui/units/zhenfa_widgets.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/script/lua_forwarder.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {
/// What a script receives for an argument that cannot cross yet.
struct NotWritten {};
}  // namespace

template <>
struct FieldCodec<NotWritten> {
  static void Push(ScriptStack& stack, NotWritten) { stack.PushNil(); }
};

namespace {

std::vector<std::string>& ConverterNames() {
  static std::vector<std::string> names;
  return names;
}

/// What a script converter marks a function as: a plain callback converts as the delegate of its shape.
template <class Callback>
struct ConvertedAs {
  using type = Callback;
};
template <class R, class... A>
struct ConvertedAs<std::function<R(A...)>> {
  using type = Delegate<R(A...)>;
};

/// A callback type that a script function converts to: its codec's conversion must exist. A name that
/// scripts can write is also the script function that marks a function as this type (`OnGetItemList(f)`),
/// which chooses among overloads that differ only in their callback.
template <class Callback>
void Converter(ScriptHost& host, std::string name) {
  [[maybe_unused]] constexpr auto pull = &FieldCodec<Callback>::Pull;
  const bool plain_name =
      std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
  if (plain_name) host.Converter<typename ConvertedAs<Callback>::type>(name);
  auto& names = ConverterNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

/// Whether values of a type can cross to scripts yet: a handle or record of a class that is only
/// declared so far (a list cell of a view still being written) cannot.
template <class T>
constexpr bool kWritten = requires { sizeof(T); };
template <class A>
struct Crosses : std::true_type {};
template <class T>
struct Crosses<Handle<T>> : std::bool_constant<kWritten<T>> {};
template <class T>
struct Crosses<Ref<T>> : std::bool_constant<kWritten<T>> {};
template <class R, class... A>
struct Crosses<Delegate<R(A...)>>
    : std::bool_constant<(std::is_void_v<R> || Crosses<R>::value) && (Crosses<std::remove_cvref_t<A>>::value && ...)> {
};

/// The script forwarder, with arguments that cannot cross yet passed as nil and results that cannot
/// come back given as the neutral value, so that a dialog whose views are partly written still takes
/// a script object.
class GuardedForwarder {
 public:
  explicit GuardedForwarder(LuaForwarder forwarder) : _forwarder(std::move(forwarder)) {}

  template <class R, class... A>
  R Call(std::string_view class_name, std::string_view operation, const A&... arguments) const {
    if constexpr (std::is_void_v<R> || Crosses<std::remove_cvref_t<R>>::value) {
      return _forwarder.Call<R>(class_name, operation, Cross(arguments)...);
    } else {
      _forwarder.Call<void>(class_name, operation, Cross(arguments)...);
      return R{};
    }
  }

 private:
  template <class A>
  static decltype(auto) Cross(const A& argument) {
    if constexpr (Crosses<A>::value) {
      return (argument);
    } else {
      return NotWritten{};
    }
  }

  LuaForwarder _forwarder;
};

/// The dialog class D implemented by a script object.
template <class D>
void Adaptor(ScriptHost& host) {
  const std::string path = std::string(DialogTraits<D>::DialogName()) + ".SetInstance";
  host.Function(
      path,
      [](ScriptRef object) {
        using Forwarding = typename DialogTraits<D>::template Forwarding<GuardedForwarder>;
        D::SetInstance(Ref<D>(std::make_shared<Forwarding>(GuardedForwarder(LuaForwarder(std::move(object))))));
      },
      {"object"});
}

/// The parsing hooks implemented by a script object.
class DataParseForwarding final : public DataParse {
 public:
  explicit DataParseForwarding(LuaForwarder forwarder) : _forwarder(std::move(forwarder)) {}

  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string& award) override {
    return _forwarder.Call<std::vector<Ref<ItemBase>>>("DataParse", "MailData_ParseAwards", award);
  }
  Ref<MailData> MailData_Load(const boost::json::object& v) override {
    return _forwarder.Call<Ref<MailData>>("DataParse", "MailData_Load", v);
  }
  Ref<MailUpdateData> MailUpdateData_Load(const std::string& v) override {
    return _forwarder.Call<Ref<MailUpdateData>>("DataParse", "MailUpdateData_Load", v);
  }
  Ref<ActionData> ActionData_Load(const std::string& action) override {
    return _forwarder.Call<Ref<ActionData>>("DataParse", "ActionData_Load", action);
  }
  Ref<ItemBase> ItemBase_Load(const std::string& item_str) override {
    return _forwarder.Call<Ref<ItemBase>>("DataParse", "ItemBase_Load", item_str);
  }

 private:
  LuaForwarder _forwarder;
};

/// What the scripts' item parser builds items with: materials and currencies, and magic tools.
void RegisterItemConstructors(ScriptHost& host) {
  host.Function("Mat.new",
                [](int32_t type, int32_t level, int32_t uni_id, int32_t count) -> Ref<ItemBase> {
                  return MakeRef<Mat>(static_cast<eItemType>(type), level, uni_id, count);
                },
                {"type", "level", "uni_id", "count"});
  host.Function("FaQi.new",
                [](int32_t type, int32_t level, int32_t uni_id, int32_t count, int32_t quality) -> Ref<ItemBase> {
                  return MakeRef<FaQi>(static_cast<eItemType>(type), level, uni_id, count,
                                       static_cast<eItemQuality>(quality), FaQiPropertyList{}, 0, false, 0,
                                       FaQiPropertyList{}, 0);
                },
                {"type", "level", "uni_id", "count", "quality"});
  host.Function("ItemBase.IsFaQi", [](int32_t type) { return ItemBase::IsFaQi(static_cast<eItemType>(type)); },
                {"type"});
  host.Function("ItemBase.IsMat", [](int32_t type) { return ItemBase::IsMat(static_cast<eItemType>(type)); }, {"type"});
  host.Function("ItemBase.GetName",
                [](Ref<ItemBase> item, bool short_name) { return ItemBase::GetName(item, short_name); },
                {"item", "short_name"});
  // The record's fields, as a table that the script reads.
  host.Function("ItemBase.Fields",
                [](Ref<ItemBase> item) {
                  boost::json::object fields;
                  if (!item) return fields;
                  fields["_type"] = static_cast<int32_t>(item->_type);
                  fields["_level"] = item->_level;
                  fields["_uni_id"] = item->_uni_id;
                  fields["_count"] = item->_count;
                  fields["_bag_pos"] = item->_bag_pos;
                  fields["_dock_id"] = item->_dock_id;
                  return fields;
                },
                {"item"});
  host.Function("ItemBase.SetBagPos",
                [](Ref<ItemBase> item, int32_t pos) {
                  if (item) item->_bag_pos = pos;
                },
                {"item", "pos"});
}

/// A script module takes the button messages of its dialog object: false when the object or its
/// reference is missing.
void RegisterAssetReferences(ScriptHost& host) {
  host.Function("AssetReference.Listen",
                [](std::string path, Delegate<void(std::string)> handler) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  Handle<AssetReference> reference =
                      object ? object->GetComponent<AssetReference>() : Handle<AssetReference>();
                  if (!reference) return false;
                  reference->_on_ui_button_message = std::move(handler);
                  return true;
                },
                {"path", "handler"});
}

/// The bag's requests that the scripts' bag dialog sends.
void RegisterBagRequests(ScriptHost& host) {
  host.Function(
      "CloudSave.SellBagItem",
      [](bool fenjie_or_sell, int32_t huishou_shop_id, int32_t bag_type, std::vector<int32_t> item_id_list,
         std::vector<int32_t> item_count_list, OnGetItemList on_get_item_list) {
        CloudSave::Instance().SellBagItem(fenjie_or_sell, huishou_shop_id, bag_type, std::move(item_id_list),
                                          std::move(item_count_list), std::move(on_get_item_list));
      },
      {"fenjie_or_sell", "huishou_shop_id", "bag_type", "item_id_list", "item_count_list", "on_get_item_list"});
}

enum class eLogKind { Info, Warning, Error };

void LogAt(eLogKind kind, std::string_view text) {
  switch (kind) {
    case eLogKind::Info: LogInfo(text); break;
    case eLogKind::Warning: LogWarning(text); break;
    case eLogKind::Error: LogError(text); break;
  }
}

void Redirect(ScriptHost& host, std::string_view name, eLogKind kind) {
  // The host outlives its functions: they live in its interpreter.
  host.Function("Debug." + std::string(name),
                [&host, kind](const std::string& message) { LogAt(kind, message + "\n\n" + host.StackTrace()); },
                {"message"});
  host.Function("Debug." + std::string(name) + "Format",
                [&host, kind](const std::string& format, const std::vector<std::string>& args) {
                  const std::vector<FormatArg> values(args.begin(), args.end());
                  LogAt(kind, FormatList(format, values) + "\n\n" + host.StackTrace());
                },
                {"format", "args"});
}

}  // namespace

/// The reference of a dialog object that a script module draws from the scene's own widgets.
class SceneDialogReference final : public AssetReference {
 public:
  static void Describe(Type<SceneDialogReference>& type) { type.Base<AssetReference>(); }
};
BREVINK_TYPE(SceneDialogReference)

void HotFixDelegateHelper::Register(ScriptHost& host) {
  Converter<Action>(host, "Action");
  Converter<OnUnitHeadClicked>(host, "OnUnitHeadClicked");
  Converter<OnUnitHeadTallClicked>(host, "OnUnitHeadTallClicked");
  Converter<OnActionOver>(host, "OnActionOver");
  Converter<OnGetItemList>(host, "OnGetItemList");
  Converter<OnChoosed>(host, "OnChoosed");
  Converter<OnCheckBoxClicked>(host, "OnCheckBoxClicked");
  Converter<OnQuestListItemClicked>(host, "OnQuestListItemClicked");
  Converter<OnClickZhuShouUnitItem>(host, "OnClickZhuShouUnitItem");
  Converter<OnChooseZhuShouUnitItem>(host, "OnChooseZhuShouUnitItem");
  Converter<OnSlotShowing>(host, "OnSlotShowing");
  Converter<NotifyTabActived>(host, "NotifyTabActived");
  Converter<NotifyCheckStateChanged>(host, "NotifyCheckStateChanged");
  Converter<OnClickMailItem>(host, "OnClickMailItem");
  Converter<ItemContainerCheckFilter>(host, "ItemContainerCheckFilter");
  Converter<OnClickQuickSelectItem>(host, "OnClickQuickSelectItem");
  Converter<OnClickLianQiTargetItem>(host, "OnClickLianQiTargetItem");
  Converter<NativeCallbackHandler>(host, "NativeCallbackHandler");
  Converter<Delegate<int32_t(int32_t, int32_t)>>(host, "Comparison<int>");
  Converter<OnClickSwitchButton>(host, "OnClickSwitchButton");
  Converter<NotifyBattleOver>(host, "NotifyBattleOver");
  Converter<OnClickSkillCallBack>(host, "OnClickSkillCallBack");
  Converter<OnChooseEquipOver>(host, "OnChooseEquipOver");
}

const std::vector<std::string>& HotFixDelegateHelper::Converters() { return ConverterNames(); }

void HotFixAdaptorHelper::Register(ScriptHost& host) {
#define BREVINK_ADAPTOR_(Name, OPS) Adaptor<Name>(host);
  BREVINK_ALL_DIALOGS(BREVINK_ADAPTOR_)
#undef BREVINK_ADAPTOR_
  host.Function(
      "DataParse.SetInstance",
      [](ScriptRef object) {
        DataParse::SetInstance(Ref<DataParse>(std::make_shared<DataParseForwarding>(LuaForwarder(std::move(object)))));
      },
      {"object"});
}

void HotFixRedirectionHelper::Register(ScriptHost& host) {
  Redirect(host, "Log", eLogKind::Info);
  Redirect(host, "LogWarning", eLogKind::Warning);
  Redirect(host, "LogError", eLogKind::Error);
  host.Function("Debug.LogException", [](const std::string& error) { LogException(ScriptError(error)); }, {"error"});
}

void HotFixBindings::Register(ScriptHost& host) {
  host.Function("GameEngine.Instance", [] { return GameEngine::Instance(); });
  host.Function("ResourceManager.Instance", [] { return ResourceManager::Instance(); });
  RegisterCoreScripts(host);
  RegisterCloudSaveScripts(host);
  RegisterNativeScripts(host);
  RegisterItemConstructors(host);
  RegisterBagRequests(host);
  RegisterAssetReferences(host);
  stories::RegisterStoryScriptTypes(host);
  RegisterProgressionScripts(host);
  RegisterUnitViewScripts(host);
  RegisterMapScripts(host);
  RegisterTableScripts(host);
  RegisterFormationScripts(host);
  RegisterBattleScripts(host);
  RegisterQuestScripts(host);
  RegisterPlayerScripts(host);
  RegisterViewScripts(host);
  RegisterUiScripts(host);
}

}  // namespace brevink
