/*
 * Writes a game configuration and the server configuration it refers to into a temporary folder,
 * loads them through the resource service and checks what is derived from them. The channel, the
 * store page and the native JSON also depend on the platform and editor flag, which the tests
 * switch on the running application. Putting a configuration in use matters beyond its own
 * getters: it supplies the asset key and the version and channel in the native JSON. Without one,
 * the lookup falls back to the start-up component in the scene.
 */
#include "game/server/game_config.hpp"

#include <gtest/gtest.h>

#include "game/server/cloud_save.hpp"

#include "game/startup/game_engine.hpp"

#include "game/core/my_encrpt.hpp"
#include "game/server/app_data.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class GameConfigTest : public EngineFixture {
 protected:
  // The resource root has to point at the folder before the first load. The file names here and
  // the reference with the at sign are both relative to that root and carry no extension when
  // loaded.
  GameConfigTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    folder.Write("Config/Server.json", R"({"_api_base": "https://acct.test", "_server_offset_hours": 8,
        "_native_config": {"_wx_app_id": "wx1", "_wx_universal_link": "https://l.test/",
                           "_mobile_auth_secret": "android-secret", "_mobile_auth_secret_ios": "ios-secret",
                           "_tap_client_id": "tap1", "_tap_client_token": "tap-token"}})");
    folder.Write("Config/Game.json", R"({"_channel": 2, "_version": "1.4.2", "_server_url": "@Config/Server",
        "_review_url_cn": "store-cn", "_review_url_en": "store-en", "_review_url_tap": "store-tap",
        "_asset_key": "5a0c3e91d7b2f4086e1a9c53b7d20e4f", "_asset_iv": "c81f6b3a09e57d24a6f0318b5e9c27d1"})");
  }
  // Repeated loads give the same object, which the asset key test relies on when it compares the
  // instance in use with a fresh Load.
  Ref<GameConfig> Load() { return engine.Service<Resources>().Load<GameConfig>("Config/Game"); }

  TempFolder folder;
};

TEST_F(GameConfigTest, LoadsWithItsServerConfigurationAndANewAssetHasLoopbackDefaults) {
  Ref<GameConfig> config = Load();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetVersion(), "1.4.2");
  EXPECT_EQ(config->GetServerUrl()->_api_base, "https://acct.test");
  EXPECT_EQ(config->GetServerUrl()->_server_offset_hours, 8);
  EXPECT_EQ(config->GetServerUrl()->_native_config._tap_client_id, "tap1");
  // The server file does not mention this field or the plain HTTP flag, so both keep the defaults
  // of a new asset.
  EXPECT_EQ(config->GetServerUrl()->_websocket, "ws://127.0.0.1:8001/game-service/hero/v1/game");
  EXPECT_FALSE(config->GetServerUrl()->_allow_plain_http);

  const ServerUrlConfig fresh;
  EXPECT_EQ(fresh._api_hotfix, "http://127.0.0.1:8001/game-service/hero/hotfix");
  EXPECT_EQ(fresh._hotfix_assets, "http://127.0.0.1:8001/client_hotfix");
  EXPECT_EQ(fresh._server_offset_hours, 0);
  EXPECT_TRUE(fresh._native_config._tap_client_token.empty());
  EXPECT_TRUE(GameConfig()._asset_key.empty());
  EXPECT_EQ(GameConfig()._debugger_address, "127.0.0.1");
}

TEST_F(GameConfigTest, ChannelAndStorePageFollowThePlatform) {
  struct Case {
    ePlatform platform;
    bool editor;
    int32_t channel;
    int32_t expected_channel;
    std::string_view name;
    std::string_view review;
  };
  // On the iPhone channel 2 becomes 1, in the editor too, while other platforms keep the
  // configured number. A name exists for 1 and 2; channel 0 is named by its digit. The store page
  // is empty in the editor and on Linux, whatever the channel: Android with channel 0 still gets
  // the tap page.
  const Case cases[] = {
      {ePlatform::IPhonePlayer, false, 2, 1, "ios", "store-cn"},
      {ePlatform::Android, false, 2, 2, "tap", "store-tap"},
      {ePlatform::Android, false, 0, 0, "0", "store-tap"},
      {ePlatform::LinuxPlayer, false, 1, 1, "ios", ""},
      {ePlatform::Android, true, 2, 2, "tap", ""},
      {ePlatform::IPhonePlayer, true, 2, 1, "ios", ""},
      {ePlatform::WindowsEditor, true, 2, 2, "tap", ""},
  };
  Ref<GameConfig> config = Load();
  for (const Case& c : cases) {
    engine.App().SetPlatform(c.platform);
    engine.App().SetEditor(c.editor);
    // This writes to the shared loaded asset, so each case must set platform, editor flag and
    // channel anew, or it would inherit them from the case before.
    config->_channel = static_cast<eGameChannel>(c.channel);
    // The platform number and editor flag are printed on failure, since the loop would otherwise
    // not show which row went wrong.
    EXPECT_EQ(config->GetChannel(), c.expected_channel) << static_cast<int>(c.platform) << c.editor;
    EXPECT_EQ(config->GetChannelName(), c.name) << static_cast<int>(c.platform) << c.editor;
    EXPECT_EQ(config->GetAppReviewUrl(), c.review) << static_cast<int>(c.platform) << c.editor;
  }
}

TEST_F(GameConfigTest, PlatformConfigurationIsCompactJsonInOrderWithTheDeviceSecret) {
  // The native part holds neither version nor channel, yet its JSON ends with both, so a
  // configuration has to be in use before ToJson is called.
  GameConfig::SetInstance(Load());
  const NativeManagerConfig& native = GameConfig::Instance()->GetServerUrl()->_native_config;
  engine.App().SetPlatform(ePlatform::Android);
  // The comparison is of the full text, which fixes field order and the absence of spaces as well
  // as the values.
  EXPECT_EQ(native.ToJson(),
            R"({"wxAppId":"wx1","wxUniversalLink":"https://l.test/","mobileAuthSecret":"android-secret",)"
            R"("tapClientId":"tap1","tapClientToken":"tap-token","gameVersion":"1.4.2","gameChannel":"tap"})");

  engine.App().SetPlatform(ePlatform::IPhonePlayer);
  EXPECT_NE(native.ToJson().find(R"("mobileAuthSecret":"ios-secret")"), std::string::npos);
  EXPECT_NE(native.ToJson().find(R"("gameChannel":"ios")"), std::string::npos);
  engine.App().SetEditor(true);  // an editor set to the iPhone keeps the other secret
  EXPECT_NE(native.ToJson().find(R"("mobileAuthSecret":"android-secret")"), std::string::npos);
}

TEST_F(GameConfigTest, TheConfigurationInUseSetsTheAssetKey) {
  EXPECT_FALSE(MyEncrpt::HasAssetKey());
  GameConfig::SetInstance(Load());
  EXPECT_EQ(GameConfig::Instance(), Load());
  // This has to stop the test on failure, because the next check dereferences the enciphered
  // result.
  ASSERT_TRUE(MyEncrpt::HasAssetKey());
  // The empty file enciphers to one block of padding under that key.
  EXPECT_EQ(MyEncrpt::EncryptAssetData({})->size(), 16u);
}

// Neither an instance nor a start-up component is present, so the fallback finds nothing: the
// result is null and the failed lookup is logged.
TEST_F(GameConfigTest, WithoutAConfigurationInUseThereIsNone) {
  EXPECT_FALSE(GameConfig::Instance());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "An instance of GameEngine is needed in the scene"));
  log.Clear();
}

TEST_F(GameConfigTest, TheStartUpComponentsConfigurationIsTheFallback) {
  auto game = engine.CreateObject("game")->AddComponent<GameEngine>();
  auto config = MakeRef<GameConfig>();
  config->_version = "1.2.3";
  config->_server_url = MakeRef<ServerUrlConfig>();
  config->_server_url->_api_hotfix = "https://example.test/hotfix";
  game->_config = config;
  EXPECT_EQ(GameConfig::Instance(), config);
  // The cloud settings are filled from the fallback too: the client version from the game
  // configuration, the hotfix address from its server part.
  EXPECT_EQ(CloudSave::Instance()._settings._client_version, "1.2.3");
  EXPECT_EQ(CloudSave::Instance()._settings._api_hotfix, "https://example.test/hotfix");
}

TEST_F(GameConfigTest, AppDataStartsNeutral) {
  const AppData& data = AppData::Instance();
  EXPECT_FALSE(data._shenhe);
  EXPECT_FALSE(data._cur_version);
  EXPECT_EQ(data._battle_move_input_type, eMoveInputType::JoyStick);
}

}  // namespace
}  // namespace brevink
