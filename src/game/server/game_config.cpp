/*
 * Holds one configuration per engine and puts its values into effect. SetInstance stores it, then
 * ApplySettings sets the asset key and fills the account client's `_settings`. Instance() returns
 * the stored one and, while there is none, tries to adopt the start-up component's through the
 * same SetInstance, so both ways in have the same effects. ApplySettings runs from nowhere else,
 * so a configuration edited afterwards must be set again for its new values to be applied. The
 * channel and the store page also depend on the platform the app runs on.
 */
#include "game/server/game_config.hpp"

#include <boost/json.hpp>

#include "game/core/my_encrpt.hpp"
#include "game/core/utils.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/game_engine.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

/// The configuration in use by the running engine.
struct CurrentGameConfig {
  explicit CurrentGameConfig(Engine&) {}
  Ref<GameConfig> _instance;
};

CurrentGameConfig& Current() { return Engine::Current().Service<CurrentGameConfig>(); }

// Looks at the platform alone; unlike ToJson and GetAppReviewUrl, it makes no exception for the
// editor.
bool OnIPhone() { return Engine::Current().App().Platform() == ePlatform::IPhonePlayer; }

/// Puts a configuration into effect: the asset key, and what the account client sends and asks.
void ApplySettings(const GameConfig& config) {
  // One of the two texts is enough for both to be passed on. With both empty the call is skipped,
  // and the key already set in MyEncrpt stays in place.
  if (!config._asset_key.empty() || !config._asset_iv.empty())
    MyEncrpt::SetAssetKey(config._asset_key, config._asset_iv);
  CloudSave::Settings& settings = CloudSave::Instance()._settings;
  settings._client_version = config._version;
  settings._channel_name = config.GetChannelName();
  // Without a server configuration the settings in this block keep their earlier values; only the
  // version and the channel name above are renewed.
  if (const Ref<ServerUrlConfig>& urls = config._server_url) {
    settings._api_hotfix = urls->_api_hotfix;
    settings._hotfix_assets = urls->_hotfix_assets;
    settings._allow_plain_http = urls->_allow_plain_http;
    settings._api_base = urls->_api_base;
    settings._websocket = urls->_websocket;
    settings._server_offset_hours = urls->_server_offset_hours;
    settings._signature = urls->_channel_signature;
    // The zero table goes in first, so that an empty or refused text cannot leave the table of an
    // earlier configuration behind.
    settings._sec_key_offset = Bytes(16, 0);
    if (!urls->_channel_key_offset.empty()) {
      std::optional<Bytes> table;
      // The exception is stopped here so that a bad text costs only the table; the compression and
      // reconnect settings below are still assigned.
      try {
        table = Utils::GetBytesFromHexString(urls->_channel_key_offset);
      } catch (const std::exception&) {
        table.reset();  // not hexadecimal: refused below
      }
      // Two digits make one byte, so 32 digits give the 16 bytes needed, while 30 valid digits
      // give 15 and are refused.
      if (table && table->size() == 16) {
        settings._sec_key_offset = std::move(*table);
      } else {
        LogError("_channel_key_offset must be 32 hexadecimal digits; the zero table is used.");
      }
    }
    settings._compress_method = urls->_compress_method;
    settings._enable_fast_reconnect = urls->_enable_fast_reconnect;
    settings._silent_fast_reconnect = urls->_silent_fast_reconnect;
  }
}

}  // namespace

// The field names are texts of their own: renaming a member does not rename its field.
void NativeManagerConfig::Describe(Type<NativeManagerConfig>& type) {
  type.Field("_wx_app_id", &NativeManagerConfig::_wx_app_id)
      .Field("_wx_universal_link", &NativeManagerConfig::_wx_universal_link)
      .Field("_mobile_auth_secret", &NativeManagerConfig::_mobile_auth_secret)
      .Field("_mobile_auth_secret_ios", &NativeManagerConfig::_mobile_auth_secret_ios)
      .Field("_tap_client_id", &NativeManagerConfig::_tap_client_id)
      .Field("_tap_client_token", &NativeManagerConfig::_tap_client_token);
}

// A configuration must be in use, or obtainable from the start-up component, before this is
// called: the version and the channel are read through it.
std::string NativeManagerConfig::ToJson() const {
  const Application& app = Engine::Current().App();
  // The iOS secret is for a real device only; an editor that reports the iPhone platform gets the
  // general one.
  const bool ios_device = app.Platform() == ePlatform::IPhonePlayer && !app.IsEditor();
  const Ref<GameConfig> game = GameConfig::Instance();
  boost::json::object json;
  json["wxAppId"] = _wx_app_id;
  json["wxUniversalLink"] = _wx_universal_link;
  json["mobileAuthSecret"] = ios_device ? _mobile_auth_secret_ios : _mobile_auth_secret;
  json["tapClientId"] = _tap_client_id;
  json["tapClientToken"] = _tap_client_token;
  json["gameVersion"] = game->_version;
  json["gameChannel"] = game->GetChannelName();
  return WriteJson(json);
}

void ServerUrlConfig::Describe(Type<ServerUrlConfig>& type) {
  type.Field("_comment", &ServerUrlConfig::_comment)
      .Field("_api_base", &ServerUrlConfig::_api_base)
      .Field("_websocket", &ServerUrlConfig::_websocket)
      .Field("_api_hotfix", &ServerUrlConfig::_api_hotfix)
      .Field("_hotfix_assets", &ServerUrlConfig::_hotfix_assets)
      .Field("_native_config", &ServerUrlConfig::_native_config)
      .Field("_server_offset_hours", &ServerUrlConfig::_server_offset_hours)
      .Field("_time_page_host", &ServerUrlConfig::_time_page_host)
      .Field("_allow_plain_http", &ServerUrlConfig::_allow_plain_http)
      .Field("_channel_signature", &ServerUrlConfig::_channel_signature)
      .Field("_channel_key_offset", &ServerUrlConfig::_channel_key_offset)
      .Field("_compress_method", &ServerUrlConfig::_compress_method)
      .Field("_enable_fast_reconnect", &ServerUrlConfig::_enable_fast_reconnect)
      .Field("_silent_fast_reconnect", &ServerUrlConfig::_silent_fast_reconnect);
}

void GameConfig::Describe(Type<GameConfig>& type) {
  type.Field("_channel", &GameConfig::_channel)
      .Field("_version", &GameConfig::_version)
      .Field("_server_url", &GameConfig::_server_url)
      .Field("_cn_or_en", &GameConfig::_cn_or_en)
      .Field("_review_url_cn", &GameConfig::_review_url_cn)
      .Field("_review_url_en", &GameConfig::_review_url_en)
      .Field("_review_url_tap", &GameConfig::_review_url_tap)
      .Field("_asset_key", &GameConfig::_asset_key)
      .Field("_asset_iv", &GameConfig::_asset_iv)
      .Field("_debugger_address", &GameConfig::_debugger_address);
}

Ref<GameConfig> GameConfig::Instance() {
  // Held by reference: SetInstance stores into this same object, so the return below sees a
  // configuration adopted just now.
  CurrentGameConfig& current = Current();
  if (!current._instance) {
    // Falls back to the start-up component's configuration.
    Handle<GameEngine> game = GameEngine::Instance();
    // Goes through SetInstance instead of storing directly, so that the settings take effect too.
    // If the component has none, the result is null and the next call tries again.
    if (game && game->GetConfigInternal()) SetInstance(game->GetConfigInternal());
  }
  return current._instance;
}

// Null empties the store but undoes no settings already applied; the next Instance() then turns to
// the start-up component again.
void GameConfig::SetInstance(Ref<GameConfig> config) {
  Current()._instance = std::move(config);
  if (Current()._instance) ApplySettings(*Current()._instance);
}

int32_t GameConfig::GetChannel() const {
  return OnIPhone() ? static_cast<int32_t>(eGameChannel::Ios) : static_cast<int32_t>(_channel);
}

// Built on GetChannel, not on `_channel`, so an iPhone gives "ios" whichever channel the build
// names.
std::string GameConfig::GetChannelName() const { return ToLower(EnumName(static_cast<eGameChannel>(GetChannel()))); }

std::string GameConfig::GetAppReviewUrl() const {
  const Application& app = Engine::Current().App();
  // Tested before the platform, since the editor may report a device platform and would then be
  // given a store page.
  if (app.IsEditor()) return {};
  switch (app.Platform()) {
    case ePlatform::Android: return _review_url_tap;
    case ePlatform::IPhonePlayer: return _review_url_cn;
    default: return {};
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::ServerUrlConfig)
BREVINK_TYPE(brevink::GameConfig)
