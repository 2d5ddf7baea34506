#include "game/hotfix/hotfix_registrations.hpp"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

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

/// Whether scripts can write `name` as a function's name.
bool PlainName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

void KeepConverterName(std::string name) {
  auto& names = ConverterNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

/// A callback type that a script function converts to: its codec's conversion must exist. A name that
/// scripts can write is also the script function that marks a function as this type (`OnGetItemList(f)`),
/// which chooses among overloads that differ only in their callback.
template <class Callback>
void Converter(ScriptHost& host, std::string name) {
  static_assert(ScriptPullable<Callback>, "a script function converts to the callback type");
  if (PlainName(name)) host.Converter<typename ConvertedAs<Callback>::type>(name);
  KeepConverterName(std::move(name));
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

void hotfix_detail::AddSetInstance(ScriptHost& host, std::string_view dialog, void (*set)(ScriptRef object)) {
  host.Function(std::string(dialog) + ".SetInstance", set, {"object"});
}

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
  hotfix_detail::RegisterAccountScriptDialogs(host);
  hotfix_detail::RegisterBagScriptDialogs(host);
  hotfix_detail::RegisterCraftScriptDialogs(host);
  hotfix_detail::RegisterHeroScriptDialogs(host);
  hotfix_detail::RegisterMapScriptDialogs(host);
  hotfix_detail::RegisterQuestScriptDialogs(host);
  hotfix_detail::RegisterShopScriptDialogs(host);
  hotfix_detail::RegisterStoryScriptDialogs(host);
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
