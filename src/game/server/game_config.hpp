// The client's build-time settings, made as configuration assets: the game configuration (channel,
// version, store pages, the asset key) and the server configuration it names (endpoints, the server's
// time zone, the platform SDK settings). Every part of the client reaches them through
// `GameConfig::Instance()`. The values belong to the deployed assets; the defaults below only give a
// new asset its first values, and none of them is a secret.
#pragma once

#include <cstdint>
#include <string>

#include "game/server/server_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

/// Settings of the platform SDKs, kept inside the server configuration.
struct NativeManagerConfig {
  static void Describe(Type<NativeManagerConfig>& type);

  /// The compact JSON text handed to the platform plug-in when it sets up.
  std::string ToJson() const;

  std::string _wx_app_id;
  std::string _wx_universal_link;
  std::string _mobile_auth_secret;
  std::string _mobile_auth_secret_ios;
  std::string _tap_client_id;
  std::string _tap_client_token;
};

/// Where the client finds its servers.
class ServerUrlConfig : public Asset {
 public:
  static void Describe(Type<ServerUrlConfig>& type);

  std::string _comment;
  /// The account service's base address.
  std::string _api_base = "http://127.0.0.1:8001";
  /// The game channel.
  std::string _websocket = "ws://127.0.0.1:8001/game-service/hero/v1/game";
  /// The hot-fix file list.
  std::string _api_hotfix = "http://127.0.0.1:8001/game-service/hero/hotfix";
  /// The base address of the hot-fix file downloads.
  std::string _hotfix_assets = "http://127.0.0.1:8001/client_hotfix";
  NativeManagerConfig _native_config;
  /// The server's time zone, in hours east of UTC; every server date-time is read in it.
  int32_t _server_offset_hours = 0;
  /// Scheme and host of the time-reference page.
  std::string _time_page_host;
  /// Whether the hot-fix list and files may come over plain HTTP from a host that is not this
  /// machine; off, only loopback may serve them unenciphered.
  bool _allow_plain_http = false;
  /// The game channel's shared values, agreed with the server: the 7-character signature of every
  /// request, and the 16-byte table (32 hexadecimal digits) mixed into the session key material.
  std::string _channel_signature;
  std::string _channel_key_offset;
  /// How reply frames are compressed; any other value means none.
  eCustomMessageCompressionMethod _compress_method = eCustomMessageCompressionMethod::Deflate;
  /// After the first heroes-and-bag reply, a lost connection is repaired by reconnecting, asking the
  /// player first unless silent.
  bool _enable_fast_reconnect = false;
  bool _silent_fast_reconnect = false;
};

class GameConfig : public Asset {
 public:
  static void Describe(Type<GameConfig>& type);

  /// The configuration in use. While none is stored, the start-up component's is taken and stored.
  static Ref<GameConfig> Instance();
  /// Makes `config` the configuration in use and puts its settings into effect (the asset key).
  static void SetInstance(Ref<GameConfig> config);

  const std::string& GetVersion() const { return _version; }
  /// Ios on an iPhone whatever the build says; otherwise the build's channel.
  int32_t GetChannel() const;
  /// The channel's member name in lower case ("ios", "tap"), or its number when it has none.
  std::string GetChannelName() const;
  /// The store page for updating the app: none in the editor, TapTap's on Android, the iPhone store's
  /// on an iPhone, none elsewhere.
  std::string GetAppReviewUrl() const;
  bool IsCnOrEn() const { return _cn_or_en; }
  const Ref<ServerUrlConfig>& GetServerUrl() const { return _server_url; }

  eGameChannel _channel{};
  std::string _version;
  Ref<ServerUrlConfig> _server_url;
  bool _cn_or_en = false;
  std::string _review_url_cn;
  std::string _review_url_en;
  std::string _review_url_tap;
  /// The AES key and IV of the data files, 32 hexadecimal digits each; the tool that prepares the
  /// files uses the same pair. Empty until the deployment sets them.
  std::string _asset_key;
  std::string _asset_iv;
  /// Where the script debugger listens when a scene switches it on; this machine only by default.
  std::string _debugger_address = "127.0.0.1";
};

}  // namespace brevink
