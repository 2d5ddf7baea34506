// The platform SDK settings that the native bridge hands to the plug-in as one JSON text, with the game
// version and channel that go with them. The values belong to the game configuration; until its record
// is in the client this one stands in for it, filled by whoever loads the configuration.
#pragma once

#include <string>

namespace brevink {

class Application;

struct NativeSdkSettings {
  std::string _wx_app_id;
  std::string _wx_universal_link;
  std::string _mobile_auth_secret;
  std::string _mobile_auth_secret_ios;
  std::string _tap_client_id;
  std::string _tap_client_token;
  std::string _game_version;
  /// The build's channel in lower case ("tap"); an iPhone player always reports "ios".
  std::string _game_channel;

  /// One JSON object, keys in the order the plug-in reads them, every value a string.
  std::string ToJson(const Application& app) const;
};

}  // namespace brevink
