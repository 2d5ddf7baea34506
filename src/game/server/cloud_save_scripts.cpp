#include "game/server/cloud_save_scripts.hpp"

#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/dialogs/account.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/json.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

using TextHandler = Delegate<void(std::string)>;

/// Hands a reply to a script as its JSON text ("null" when there was none).
CloudSave::JsonHandler ToScript(TextHandler handler) {
  return [handler = std::move(handler)](const std::optional<boost::json::value>& reply) {
    if (handler) handler(reply ? WriteJson(*reply) : std::string("null"));
  };
}

constexpr std::string_view kTokenKey = DialogStatics<LoginDlg>::LoginTokenKey;

}  // namespace

void RegisterCloudSaveScripts(ScriptHost& host) {
  host.Function("CloudSave.Register",
                [](std::string name, std::string password, TextHandler handler) {
                  CloudSave::Instance().Register(std::move(name), std::move(password), ToScript(std::move(handler)));
                },
                {"user_name", "password", "handler"});
  host.Function("CloudSave.Login",
                [](std::string name, std::string password, TextHandler handler) {
                  CloudSave::Instance().Login(std::move(name), std::move(password), ToScript(std::move(handler)));
                },
                {"user_name", "password", "handler"});
  host.Function("CloudSave.ConnectToSvr",
                [](bool skip_show_loading) { CloudSave::Instance().ConnectToSvr(skip_show_loading); },
                {"skip_show_loading"});
  host.Function("CloudSave.IsWebSocketOpen", [] { return CloudSave::Instance().IsWebSocketOpen(); });
  host.Function("CloudSave.IsLoadHeroAndBagReceived", [] { return CloudSave::Instance().IsLoadHeroAndBagReceived(); });
  // The login dialog keeps the token under the key that the channel and the account client read.
  host.Function("LoginDlg.StoreToken",
                [](std::string token) { MyPlayerPrefs::GlobalInstance().SetString(kTokenKey, token); }, {"token"});
  host.Function("LoginDlg.HasToken", [] { return MyPlayerPrefs::GlobalInstance().HasKey(kTokenKey); });
  host.Function("LoginDlg.DeleteToken", [] { MyPlayerPrefs::GlobalInstance().DeleteKey(kTokenKey); });
  RegisterRequestScripts(host);
}

}  // namespace brevink
