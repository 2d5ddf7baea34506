#include "game/server/cloud_save_scripts.hpp"

#include <memory>
#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/hot_fix_file_data.hpp"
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

// The switches that the hot-update side writes and reads, and the version on record that it checks.
void AppData::Describe(Type<AppData>& type) {
  type.Field("_property_min_max", &AppData::_property_min_max)
      .Field("_sell_confirm", &AppData::_sell_confirm)
      .Field("_cur_version", &AppData::_cur_version)
      .Field("_color_correction_by_time", &AppData::_color_correction_by_time)
      .Field("_battle_dps", &AppData::_battle_dps)
      .Field("_battle_move_input_type", &AppData::_battle_move_input_type)
      .Field("_shenhe", &AppData::_shenhe);
}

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
  // The one instance lives as long as the engine, and so longer than any script that holds it.
  host.Function("AppData.Instance",
                [] { return Ref<AppData>(std::shared_ptr<AppData>(std::shared_ptr<void>(), &AppData::Instance())); });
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
