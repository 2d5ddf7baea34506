#include "game/hotfix/hotfix_registrations.hpp"

#include <memory>
#include <string_view>

#include "game/hotfix/data_parse.hpp"
#include "game/native/native_component.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/startup/game_engine.hpp"
#include "game/ui/dialogs/account.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/script/lua_forwarder.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

std::vector<std::string>& ConverterNames() {
  static std::vector<std::string> names;
  return names;
}

/// A callback type that a script function converts to: its codec's conversion must exist.
template <class Callback>
void Converter(std::string name) {
  [[maybe_unused]] constexpr auto pull = &FieldCodec<Callback>::Pull;
  auto& names = ConverterNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

/// The dialog class D implemented by a script object.
template <class D>
void Adaptor(ScriptHost& host) {
  const std::string path = std::string(DialogTraits<D>::DialogName()) + ".SetInstance";
  host.Function(path,
                [](ScriptRef object) {
                  using Forwarding = typename DialogTraits<D>::template Forwarding<LuaForwarder>;
                  D::SetInstance(Ref<D>(std::make_shared<Forwarding>(LuaForwarder(std::move(object)))));
                },
                {"object"});
}

/// The parsing hooks implemented by a script object. Their records cross to scripts once the item,
/// mail and action types are written.
class DataParseForwarding final : public DataParse {
 public:
  explicit DataParseForwarding(LuaForwarder forwarder) : _forwarder(std::move(forwarder)) {}

  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string&) override {
    Unfinished("DataParse.MailData_ParseAwards from scripts (the item model)");
    return {};
  }
  Ref<MailData> MailData_Load(const boost::json::object&) override {
    Unfinished("DataParse.MailData_Load from scripts (the mail record)");
    return {};
  }
  Ref<MailUpdateData> MailUpdateData_Load(const std::string&) override {
    Unfinished("DataParse.MailUpdateData_Load from scripts (the mail update record)");
    return {};
  }
  Ref<ActionData> ActionData_Load(const std::string&) override {
    Unfinished("DataParse.ActionData_Load from scripts (the reply action record)");
    return {};
  }
  Ref<ItemBase> ItemBase_Load(const std::string&) override {
    Unfinished("DataParse.ItemBase_Load from scripts (the item model)");
    return {};
  }

 private:
  LuaForwarder _forwarder;
};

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

void HotFixDelegateHelper::Register(ScriptHost&) {
  Converter<Action>("Action");
  Converter<NativeCallbackHandler>("NativeCallbackHandler");
  Converter<Delegate<int32_t(int32_t, int32_t)>>("Comparison<int>");
}

const std::vector<std::string>& HotFixDelegateHelper::Converters() { return ConverterNames(); }

void HotFixAdaptorHelper::Register(ScriptHost& host) {
  // A topic joins once the types of its operations are written (the items, units, quests...).
#define BREVINK_ADAPTOR_(Name, OPS) Adaptor<Name>(host);
  BREVINK_ACCOUNT_DIALOGS(BREVINK_ADAPTOR_)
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
  RegisterCloudSaveScripts(host);
}

}  // namespace brevink
