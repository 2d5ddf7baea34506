/*
 * Builds the plug-in's configuration text from the settings, choosing the mobile auth secret and
 * the channel by platform.
 */
#include "game/native/native_sdk_settings.hpp"

#include "platform/base/json.hpp"
#include "platform/engine/application.hpp"

namespace brevink {

std::string NativeSdkSettings::ToJson(const Application& app) const {
  const bool iphone = app.Platform() == ePlatform::IPhonePlayer;
  boost::json::object config;
  config["wxAppId"] = _wx_app_id;
  config["wxUniversalLink"] = _wx_universal_link;
  // An editor that reports the iPhone platform gets the general secret, although its channel below
  // is still "ios".
  config["mobileAuthSecret"] = iphone && !app.IsEditor() ? _mobile_auth_secret_ios : _mobile_auth_secret;
  config["tapClientId"] = _tap_client_id;
  config["tapClientToken"] = _tap_client_token;
  config["gameVersion"] = _game_version;
  config["gameChannel"] = iphone ? std::string("ios") : _game_channel;
  return WriteJson(config);
}

}  // namespace brevink
