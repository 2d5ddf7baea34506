#include "game/native/native_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "native_fixture.hpp"
#include "platform/base/error.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {
namespace {

class NativeScriptsTest : public NativeFixture {
 protected:
  NativeScriptsTest() {
    engine.App().SetPlatform(ePlatform::Android);
    RegisterNativeScripts(Host());
    // Keeps only the latest text, so a test has to compare it before the next script reports.
    Host().Function("Report", [this](std::string text) { reported = std::move(text); }, {"text"});
  }
  ScriptHost& Host() { return engine.Service<ScriptHost>(); }
  void Run(std::string_view source) { Host().Run(source, "probe"); }

  std::string reported;
};

TEST_F(NativeScriptsTest, AScriptCallbackFieldReceivesTheSdkAnswerAndReadsItsRecord) {
  StartManager();
  // The answer leaves out mac_key. The script joins the three fields with slashes, so the expected
  // text ends in a slash followed by the empty default.
  plugin->AnswerWith("startTapLogin", {{"TapLogin.success", R"({"access_token":"t-1","kid":"k-9"})"}});
  Run(R"(
    assert(NativeManager.GetNativeComponent("TapLogin"))
    TapLogin.SetCallback("_on_success", function(data)
      local token = TapLogin.SuccessResult.FromJson(data)
      Report(token._kid .. "/" .. token._access_token .. "/" .. token._mac_key)
    end)
    TapLogin.StartTapLogin())");
  // The answer is not drained until the next frame, so the panel is still waiting here even if the
  // answering thread has already finished. Delivery of the answer then closes it.
  EXPECT_EQ(panel->Waiting().size(), 1u);
  Deliver();
  EXPECT_EQ(reported, "k-9/t-1/");
  EXPECT_TRUE(panel->Waiting().empty());
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(NativeScriptsTest, ScriptOperationsReachThePluginWithTheirArgumentsInOrder) {
  StartManager();
  struct Case {
    const char* script;
    const char* method;
    const char* args;
  };
  // The arguments are compared as JSON text, which checks order and type together: 3000 has to
  // arrive as a number and true as a boolean, not as strings.
  const Case cases[] = {
      {R"(WeChat.SendAuthRequest(WeChat._scope_user_info, "st"))", "sendAuthRequest", R"(["snsapi_userinfo","st"])"},
      {R"(WeChat.SendQrCodeAuth("s", "n", "t", "g"))", "sendQrCodeAuth", R"(["s","n","t","g"])"},
      {"MobileAuth.GetLoginToken(3000)", "getLoginToken", "[3000]"},
      {R"(TapAntiAddiction.Startup("p-7", true))", "startup", R"(["p-7",true])"},
      {"TapLogin.Logout()", "logout", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Run(c.script);
    EXPECT_EQ(plugin->LastArgs(c.method), c.args);
    // Releasing the components ends any pending call, so the next one is taken.
    Run(R"(for _, name in ipairs({"WeChat", "MobileAuth", "TapAntiAddiction", "TapLogin"}) do
             NativeManager.UnloadNativeComponent(name) end)");
  }
  // This result comes back as the return value of the call, so no frame is needed before the
  // check.
  plugin->SetBoolResult("isWxAppInstalled", true);
  Run("Report(tostring(WeChat.IsWxAppInstalled()))");
  EXPECT_EQ(reported, "true");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(NativeScriptsTest, RecordsKeepTheirDefaultsAndUnknownNamesAreRefused) {
  StartManager();
  // A nil record gives every field its default, here -1 for the age range and 0 for the code. A
  // table with only a token sets that field and leaves _success false.
  Run(R"(local r = TapAntiAddiction.CallbackResult.FromJson(nil)
         local t = MobileAuth.TokenResult.FromJson({token = "x"})
         Report(r._age_range .. "/" .. r._code .. "/" .. tostring(t._success) .. "/" .. t._token))");
  EXPECT_EQ(reported, "-1/0/false/x");
  Run(R"(Report(tostring(NativeManager.GetNativeComponent("NoSuch"))))");
  // An unknown component name is answered with false and a logged error, so a script can test the
  // result.
  EXPECT_EQ(reported, "false");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "create NativeComponent NoSuch failed. Please check name."));
  log.Clear();
  // An unknown callback field is stricter than an unknown component: it raises an error that
  // leaves Run as a ScriptError.
  EXPECT_THROW(Run(R"(TapLogin.SetCallback("_on_nothing", function() end))"), ScriptError);
}

}  // namespace
}  // namespace brevink
