#include <gtest/gtest.h>

#include <functional>

#include "game/native/mobile_auth.hpp"
#include "game/native/tap_anti_addiction.hpp"
#include "game/native/tap_login.hpp"
#include "game/native/tap_update.hpp"
#include "game/native/we_chat.hpp"
#include "native_fixture.hpp"

namespace brevink {
namespace {

/// True when `component` is exactly of class T, not a platform variant.
template <class T>
bool Exactly(const Ref<T>& component) {
  const T& object = *component;
  return typeid(object) == typeid(T);
}

class NativeComponentsTest : public NativeFixture {
 protected:
  void OnAndroid() { engine.App().SetPlatform(ePlatform::Android); }
};

/// Sets the field under test to record into `into`, then starts the operation.
using Start = std::function<void(NativeManager&, std::vector<std::string>& into)>;

struct AsyncCase {
  const char* component;
  Start start;
  const char* method;
  const char* args;
  const char* callback;
};

const AsyncCase kAsyncCases[] = {
    {"TapLogin",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<TapLogin>();
       c->_on_success = Recorder(into);
       c->StartTapLogin();
     },
     "startTapLogin", "[]", "TapLogin.success"},
    {"TapLogin",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<TapLogin>();
       c->_on_cancel = Recorder(into);
       c->StartTapLogin();
     },
     "startTapLogin", "[]", "TapLogin.cancel"},
    {"TapLogin",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<TapLogin>();
       c->_on_error = Recorder(into);
       c->StartTapLogin();
     },
     "startTapLogin", "[]", "TapLogin.error"},
    {"WeChat",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<WeChat>();
       c->_on_auth = Recorder(into);
       c->SendAuthRequest(std::string(WeChat::_scope_user_info), "state-1");
     },
     "sendAuthRequest", R"(["snsapi_userinfo","state-1"])", "WeChat.auth"},
    {"WeChat",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<WeChat>();
       c->_on_qr_code_auth_image = Recorder(into);
       c->SendQrCodeAuth("snsapi_userinfo", "nonce", "1700000000", "sig");
     },
     "sendQrCodeAuth", R"(["snsapi_userinfo","nonce","1700000000","sig"])", "WeChat.qrCodeAuthImage"},
    {"WeChat",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<WeChat>();
       c->_on_qr_code_auth_finish = Recorder(into);
       c->SendQrCodeAuth("snsapi_userinfo", "nonce", "1700000000", "sig");
     },
     "sendQrCodeAuth", R"(["snsapi_userinfo","nonce","1700000000","sig"])", "WeChat.qrCodeAuthFinish"},
    {"MobileAuth",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<MobileAuth>();
       c->_on_token = Recorder(into);
       c->GetLoginToken(5000);
     },
     "getLoginToken", "[5000]", "MobileAuth.token"},
    {"MobileAuth",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<MobileAuth>();
       c->_on_check_env = Recorder(into);
       c->CheckEnvAvailable();
     },
     "checkEnvAvailable", "[]", "MobileAuth.checkEnv"},
    {"TapAntiAddiction",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<TapAntiAddiction>();
       c->_on_callback = Recorder(into);
       c->Startup("player-7", true);
     },
     "startup", R"(["player-7",true])", "TapAntiAddiction.callback"},
    {"TapUpdate",
     [](NativeManager& m, auto& into) {
       auto c = m.GetNativeComponent<TapUpdate>();
       c->_on_cancel = Recorder(into);
       c->UpdateGame();
     },
     "updateGame", "[]", "TapUpdate.cancel"},
};

TEST_F(NativeComponentsTest, EachAsynchronousCallWaitsUntilItsAnswerReachesItsField) {
  OnAndroid();
  StartManager();
  for (const AsyncCase& c : kAsyncCases) {
    SCOPED_TRACE(c.callback);
    plugin->AnswerWith(c.method, {{c.callback, R"({"k":"v"})"}});
    std::vector<std::string> received;
    c.start(*manager, received);
    EXPECT_EQ(panel->Waiting().size(), 1u);
    EXPECT_EQ(plugin->LastArgs(c.method), c.args);
    EXPECT_EQ(plugin->Calls().back().target, c.component);
    Deliver();
    EXPECT_TRUE(panel->Waiting().empty());
    EXPECT_EQ(received, (std::vector<std::string>{R"({"k":"v"})"}));
    manager->UnloadNativeComponent(c.component);
  }
  EXPECT_TRUE(panel->AllImmediate());
  EXPECT_EQ(plugin->OpenHandles(), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Info,
                           "NativeUtilsAndroid.Call: component_name: TapLogin, method: startTapLogin, args: []"));
}

TEST_F(NativeComponentsTest, SecretArgumentsAreMaskedInTheCallLogOnly) {
  OnAndroid();
  StartManager();
  manager->GetNativeComponent<WeChat>()->SendQrCodeAuth("snsapi_userinfo", "nonce-x", "1700000000", "sig-x");
  manager->GetNativeComponent<TapAntiAddiction>()->Startup("player-x", false);
  EXPECT_TRUE(log.Contains(
      eLogLevel::Info,
      R"(component_name: WeChat, method: sendQrCodeAuth, args: ["snsapi_userinfo","***","1700000000","***"])"));
  EXPECT_TRUE(
      log.Contains(eLogLevel::Info, R"(component_name: TapAntiAddiction, method: startup, args: ["***",false])"));
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("-x"), std::string::npos) << entry.text;
  EXPECT_EQ(plugin->LastArgs("startup"), R"(["player-x",false])");
}

TEST_F(NativeComponentsTest, SynchronousCallsGoStraightToThePluginWithoutAWait) {
  OnAndroid();
  StartManager();
  plugin->SetBoolResult("isWxAppInstalled", true);
  auto we_chat = manager->GetNativeComponent<WeChat>();
  EXPECT_TRUE(we_chat->IsWxAppInstalled());
  we_chat->CancelQrCodeAuth();
  manager->GetNativeComponent<TapLogin>()->Logout();
  manager->GetNativeComponent<TapAntiAddiction>()->Exit();
  for (const char* method : {"isWxAppInstalled", "cancelQrCodeAuth", "logout", "exit"}) {
    EXPECT_EQ(plugin->Count(method), 1) << method;
  }
  EXPECT_EQ(panel->Shown(), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Info,
                           "NativeUtilsAndroid.Call<T>: component_name: WeChat, method: isWxAppInstalled, args: []"));

  plugin->RaiseOn("logout");
  EXPECT_THROW(manager->GetNativeComponent<TapLogin>()->Logout(), Error);
  EXPECT_EQ(plugin->OpenHandles(), 0);
}

TEST_F(NativeComponentsTest, FactoriesPickTheVariantOfThePlatform) {
  StartManager();
  struct Case {
    ePlatform platform;
    bool editor;
    std::function<bool(NativeManager&)> check;
  };
  const Case cases[] = {
      {ePlatform::Android, false,
       [](NativeManager& m) {
         return m.GetNativeComponent<TapLogin>().Is<TapLoginAndroid>() &&
                m.GetNativeComponent<WeChat>().Is<WeChatAndroid>() &&
                m.GetNativeComponent<MobileAuth>().Is<MobileAuthAndroid>() &&
                m.GetNativeComponent<TapAntiAddiction>().Is<TapAntiAddictionAndroid>() &&
                m.GetNativeComponent<TapUpdate>().Is<TapUpdateAndroid>();
       }},
      {ePlatform::IPhonePlayer, false,
       [](NativeManager& m) {
         return Exactly(m.GetNativeComponent<TapLogin>()) && m.GetNativeComponent<WeChat>().Is<WeChatIos>() &&
                m.GetNativeComponent<MobileAuth>().Is<MobileAuthIos>() && Exactly(m.GetNativeComponent<TapUpdate>());
       }},
      {ePlatform::Android, true,
       [](NativeManager& m) {
         return Exactly(m.GetNativeComponent<WeChat>()) && Exactly(m.GetNativeComponent<TapAntiAddiction>());
       }},
  };
  for (const Case& c : cases) {
    engine.App().SetPlatform(c.platform);
    engine.App().SetEditor(c.editor);
    EXPECT_TRUE(c.check(*manager)) << static_cast<int>(c.platform) << " editor " << c.editor;
    for (const char* name : {"TapLogin", "WeChat", "MobileAuth", "TapAntiAddiction", "TapUpdate"}) {
      manager->UnloadNativeComponent(name);
    }
  }
}

TEST_F(NativeComponentsTest, WithoutAPlatformVariantAnAsynchronousCallEndsItsWaitAtOnce) {
  engine.App().SetPlatform(ePlatform::IPhonePlayer);
  StartManager();
  auto login = manager->GetNativeComponent<TapLogin>();
  auto we_chat = manager->GetNativeComponent<WeChat>();
  auto mobile = manager->GetNativeComponent<MobileAuth>();
  auto addiction = manager->GetNativeComponent<TapAntiAddiction>();
  auto update = manager->GetNativeComponent<TapUpdate>();
  for (int round = 0; round < 2; ++round) {  // the second round is not refused as a duplicate
    login->StartTapLogin();
    we_chat->SendAuthRequest("snsapi_userinfo", "s");
    we_chat->SendQrCodeAuth("snsapi_userinfo", "n", "t", "s");
    mobile->GetLoginToken(1000);
    mobile->CheckEnvAvailable();
    addiction->Startup("p", false);
    update->UpdateGame();
  }
  EXPECT_EQ(panel->Shown(), 14);
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_FALSE(we_chat->IsWxAppInstalled());
  login->Logout();
  we_chat->CancelQrCodeAuth();
  addiction->Exit();
  int not_implemented = 0;
  for (const auto& entry : log.Entries()) not_implemented += entry.text == "not implemented.";
  EXPECT_EQ(not_implemented, 14 + 4);
  EXPECT_FALSE(log.Contains(eLogLevel::Warning, "duplicated async call"));
  EXPECT_EQ(plugin->Count("startTapLogin") + plugin->Count("logout"), 0);
}

TEST_F(NativeComponentsTest, ASecondAsynchronousCallIsRefusedWhileTheFirstWaits) {
  OnAndroid();
  StartManager();
  auto mobile = manager->GetNativeComponent<MobileAuth>();
  mobile->CheckEnvAvailable();
  const int64_t pending = mobile->_async_call_timestamp;
  mobile->GetLoginToken(3000);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "duplicated async call to GetLoginToken. this call will be ignored."));
  EXPECT_EQ(plugin->Count("getLoginToken"), 0);
  EXPECT_EQ(mobile->_async_call_timestamp, pending);
  EXPECT_EQ(panel->Waiting(), (std::set<int64_t>{pending}));

  // Another component is independent.
  manager->GetNativeComponent<TapLogin>()->StartTapLogin();
  EXPECT_EQ(plugin->Count("startTapLogin"), 1);
  EXPECT_EQ(panel->Waiting().size(), 2u);
}

TEST_F(NativeComponentsTest, AnyCallbackOfAComponentEndsItsPendingCallEvenWithItsFieldEmpty) {
  OnAndroid();
  StartManager();
  auto we_chat = manager->GetNativeComponent<WeChat>();
  plugin->AnswerWith("sendQrCodeAuth", {{"WeChat.qrCodeAuthImage", R"({"image":"..."})"}});
  we_chat->SendQrCodeAuth("snsapi_userinfo", "n", "t", "s");
  Deliver();
  EXPECT_TRUE(panel->Waiting().empty());
  // The QR authorisation goes on, but a new call is accepted.
  we_chat->SendAuthRequest("snsapi_userinfo", "s");
  EXPECT_EQ(plugin->Count("sendAuthRequest"), 1);
  EXPECT_FALSE(log.Contains(eLogLevel::Warning, "duplicated async call"));
}

TEST_F(NativeComponentsTest, ARaisingPluginCallEndsTheWaitAndIsLogged) {
  OnAndroid();
  StartManager();
  plugin->RaiseOn("startTapLogin");
  plugin->Forget("MobileAuth");
  manager->GetNativeComponent<TapLogin>()->StartTapLogin();
  manager->GetNativeComponent<MobileAuth>()->CheckEnvAvailable();  // the plug-in answers no object
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "call to StartTapLogin failed:"));
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "the plug-in failed in startTapLogin"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "call to CheckEnvAvailable failed:"));
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "NullReferenceError"));
  EXPECT_EQ(plugin->OpenHandles(), 0);
  log.Clear();
}

TEST_F(NativeComponentsTest, WithoutAnInstalledPluginAnAndroidCallFailsInsteadOfWaiting) {
  engine.Service<NativePluginHost>().Install(nullptr);
  OnAndroid();
  StartManager();
  manager->GetNativeComponent<TapUpdate>()->UpdateGame();
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "call to UpdateGame failed:"));
  log.Clear();
}

TEST_F(NativeComponentsTest, ResultRecordsReadTheirKeysAndKeepDefaultsOtherwise) {
  auto json = [](const char* text) { return *ParseJson(text).value; };
  const boost::json::value null_data;

  auto success = TapLogin::SuccessResult::FromJson(
      json(R"({"kid":"k","access_token":"a","token_type":"mac","mac_key":"m","mac_algorithm":"hmac-sha-1"})"));
  EXPECT_EQ(success._kid + success._access_token + success._token_type + success._mac_key + success._mac_algorithm,
            "kamacmhmac-sha-1");
  auto error = TapLogin::ErrorResult::FromJson(null_data);
  EXPECT_EQ(error._code, 0);
  EXPECT_TRUE(error._message.empty() && error._error.empty() && error._error_description.empty());
  error = TapLogin::ErrorResult::FromJson(json(R"({"code":7,"message":"m","error":"e","errorDescription":"d"})"));
  EXPECT_EQ(error._code, 7);
  EXPECT_EQ(error._message + error._error + error._error_description, "med");
  EXPECT_EQ(TapLogin::ErrorResult::FromJson(json(R"({"code":"7"})"))._code, 0);
  EXPECT_EQ(TapLogin::ErrorResult::FromJson(json(R"({"code":4294967296})"))._code, 0);

  auto auth = WeChat::AuthResult::FromJson(json(R"({"code":"c","errCode":-4,"errStr":"denied"})"));
  EXPECT_EQ(auth._code, "c");
  EXPECT_EQ(auth._err_code, -4);
  EXPECT_EQ(auth._err_str, "denied");
  EXPECT_EQ(WeChat::QrCodeAuthFinishResult::FromJson(json("[1,2]"))._err_code, 0);
  EXPECT_EQ(WeChat::QrCodeAuthImageResult::FromJson(json(R"({"image":"png"})"))._image, "png");

  auto token = MobileAuth::TokenResult::FromJson(json(R"({"token":"t","errorCode":"600000","msg":"ok"})"));
  EXPECT_FALSE(token._success);
  EXPECT_EQ(token._token + token._error_code + token._msg, "t600000ok");
  EXPECT_TRUE(MobileAuth::CheckEnvResult::FromJson(json(R"({"success":true})"))._success);
  EXPECT_FALSE(MobileAuth::CheckEnvResult::FromJson(json(R"({"success":1})"))._success);

  auto result = TapAntiAddiction::CallbackResult::FromJson(json(R"({"code":500})"));
  EXPECT_EQ(result._code, 500);
  EXPECT_EQ(result._age_range, -1);
  result = TapAntiAddiction::CallbackResult::FromJson(json(R"({"ageRange":8})"));
  EXPECT_EQ(result._code, 0);
  EXPECT_EQ(result._age_range, 8);
  EXPECT_EQ(TapAntiAddiction::CallbackResult::FromJson(null_data)._age_range, -1);
}

TEST_F(NativeComponentsTest, UnloadingALoginComponentDirectlyReleasesItOnce) {
  OnAndroid();
  StartManager();
  auto login = manager->GetNativeComponent<TapLogin>();
  std::vector<std::string> received;
  login->_on_success = Recorder(received);
  login->StartTapLogin();
  login->Unload();
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 1);
  plugin->Deliver("TapLogin.success", "{}");
  Deliver();
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "is not registered"));  // the emptied lists stay
  auto again = manager->GetNativeComponent<TapLogin>();
  EXPECT_FALSE(again == login);
  EXPECT_EQ(plugin->Count("findNativeComponent"), 3);  // made, called, made again
}

TEST_F(NativeComponentsTest, UnloadingTheUpdateComponentDirectlyKeepsItRegisteredButDeaf) {
  OnAndroid();
  StartManager();
  auto update = manager->GetNativeComponent<TapUpdate>();
  std::vector<std::string> received;
  update->_on_cancel = Recorder(received);
  update->UpdateGame();
  update->Unload();
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 0);
  EXPECT_EQ(manager->GetNativeComponent<TapUpdate>(), update);
  plugin->Deliver("TapUpdate.cancel", "");
  Deliver();
  EXPECT_TRUE(received.empty());

  manager->UnloadNativeComponent("TapUpdate");
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 1);
  auto fresh = manager->GetNativeComponent<TapUpdate>();
  EXPECT_FALSE(fresh == update);
  fresh->_on_cancel = Recorder(received);
  plugin->Deliver("TapUpdate.cancel", "");
  Deliver();
  EXPECT_EQ(received, (std::vector<std::string>{"null"}));
}

TEST_F(NativeComponentsTest, AComplianceCallbackWithNothingPendingLeavesOtherWaitsAlone) {
  OnAndroid();
  StartManager();
  manager->GetNativeComponent<TapLogin>()->StartTapLogin();
  auto waiting = panel->Waiting();
  std::vector<std::string> received;
  manager->GetNativeComponent<TapAntiAddiction>()->_on_callback = Recorder(received);
  plugin->Deliver("TapAntiAddiction.callback", R"({"code":1030})");
  Deliver();
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(panel->Waiting(), waiting);
}

TEST_F(NativeComponentsTest, AHandlerMayUnloadItsComponentOrReassignItsField) {
  OnAndroid();
  StartManager();
  std::vector<std::string> later;
  auto login = manager->GetNativeComponent<TapLogin>();
  int key = 0;
  login->_on_success = NativeCallbackHandler::Keyed(
      [&](const boost::json::value&) {
        auto self = manager->GetNativeComponent<TapLogin>();
        self->_on_success = Recorder(later);  // destroys the running handler's own field value
      },
      &key, "reassign");
  login->_on_cancel =
      NativeCallbackHandler::Keyed([&](const boost::json::value&) { manager->UnloadNativeComponent("TapLogin"); });
  login = nullptr;  // the manager holds the only reference now
  plugin->Deliver("TapLogin.success", "1");
  plugin->Join();
  plugin->Deliver("TapLogin.success", "2");
  plugin->Join();
  plugin->Deliver("TapLogin.cancel", "");
  plugin->Join();
  plugin->Deliver("TapLogin.error", "");
  Deliver();
  EXPECT_EQ(later, (std::vector<std::string>{"2"}));
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 1);
}

}  // namespace
}  // namespace brevink
