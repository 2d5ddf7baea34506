#include "game/native/native_manager.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "game/native/native_utils_android.hpp"
#include "game/native/tap_login.hpp"
#include "game/native/tap_update.hpp"
#include "game/native/we_chat.hpp"
#include "game/server/game_config.hpp"
#include "native_fixture.hpp"

namespace brevink {
namespace {

class NativeManagerTest : public NativeFixture {
 protected:
  // Searches entries of every level for a substring, so it also serves to prove that a text is
  // nowhere in the log.
  bool Logged(std::string_view text) const {
    for (const auto& entry : log.Entries()) {
      if (entry.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// Replaces the fixture's empty configuration, so it has to run before StartManager, whose first
// frame sends the settings. The two mobile auth secrets differ so that a test can tell which
// platform's value was picked.
void FillSettings() {
  auto urls = MakeRef<ServerUrlConfig>();
  NativeManagerConfig& settings = urls->_native_config;
  settings._wx_app_id = "wx1";
  settings._wx_universal_link = "https://link/";
  settings._mobile_auth_secret = "secret-android";
  settings._mobile_auth_secret_ios = "secret-ios";
  settings._tap_client_id = "tc";
  settings._tap_client_token = "token-tap";
  auto game = MakeRef<GameConfig>();
  game->_version = "1.2.3";
  game->_channel = eGameChannel::Tap;
  game->_server_url = urls;
  GameConfig::SetInstance(game);
}

// The plug-in records arguments as the text of a JSON array. Reading element 0 as a string removes
// one level of escaping, so a configuration passed as a string can be compared with plain JSON.
// Text that does not parse, is not an array or is an empty array gives an empty string; a first
// element must be a string.
std::string FirstStringArg(const std::string& args) {
  JsonParseResult parsed = ParseJson(args);
  return parsed && parsed.value->is_array() && !parsed.value->as_array().empty()
             ? std::string(parsed.value->as_array()[0].as_string())
             : std::string();
}

TEST_F(NativeManagerTest, StartSendsTheConfigurationInKeyOrderThenBindsTheReceiver) {
  struct Case {
    ePlatform platform;
    const char* expected;
  };
  // The comparison is on text, so key order counts. The platforms differ in two values: the mobile
  // auth secret, and the channel, which is "tap" on Android but "ios" on the iPhone although the
  // configured channel is Tap in both passes.
  const Case cases[] = {
      {ePlatform::Android,
       R"({"wxAppId":"wx1","wxUniversalLink":"https://link/","mobileAuthSecret":"secret-android",)"
       R"("tapClientId":"tc","tapClientToken":"token-tap","gameVersion":"1.2.3","gameChannel":"tap"})"},
      {ePlatform::IPhonePlayer,
       R"({"wxAppId":"wx1","wxUniversalLink":"https://link/","mobileAuthSecret":"secret-ios",)"
       R"("tapClientId":"tc","tapClientToken":"token-tap","gameVersion":"1.2.3","gameChannel":"ios"})"},
  };
  FillSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    engine.App().SetPlatform(c.platform);
    StartManager();
    const auto calls = plugin->Calls();
    // Guards the index below: with one call, size() - 2 would wrap round to a huge unsigned
    // number. Counting from the end keeps calls recorded before this pass out of the comparison.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].method, "setConfig");
    EXPECT_EQ(calls[calls.size() - 2].target, "com.brevink.NativeManager");
    EXPECT_EQ(FirstStringArg(calls[calls.size() - 2].args), c.expected);
    EXPECT_EQ(calls.back().method, "bindNativeCallback");
    // The receiver has no JSON form and is written as a fixed word. The raw string needs its j
    // delimiter because the text itself contains a parenthesis followed by a quote.
    EXPECT_EQ(calls.back().args, R"j(["(OtherType)"])j");
    EXPECT_TRUE(plugin->Bound());
    // The next pass starts a manager of its own, so this one is destroyed and given a frame first.
    Destroy(manager->Object());
    StepFrames(1);
  }
  EXPECT_TRUE(Logged(R"(NativeManager.SetupConfig: {"wxAppId":"wx1","wxUniversalLink":"https://link/",)"
                     R"("mobileAuthSecret":"***","tapClientId":"tc","tapClientToken":"***",)"));
  // Both platforms' secrets begin with this prefix, so one search covers the two passes.
  EXPECT_FALSE(Logged("secret-")) << "a secret reached the log";
  EXPECT_FALSE(Logged("token-tap")) << "a secret reached the log";
  EXPECT_EQ(plugin->OpenHandles(), 0);
}

// The configuration goes out before the receiver is bound, so a failure in setConfig ends the
// start-up there and no bind call is made.
TEST_F(NativeManagerTest, ARaisingConfigurationCallLeavesTheReceiverUnbound) {
  plugin->RaiseOn("setConfig");
  StartManager();
  EXPECT_FALSE(plugin->Bound());
  EXPECT_EQ(plugin->Count("bindNativeCallback"), 0);
  EXPECT_EQ(plugin->OpenHandles(), 0);
  EXPECT_TRUE(Logged("the plug-in failed in setConfig"));
  log.Clear();
}

TEST_F(NativeManagerTest, CallbacksFromAnotherThreadArriveInOrderOnTheMainThreadAtTheNextFrame) {
  StartManager();
  std::vector<std::string> received;
  std::vector<std::thread::id> threads;
  manager->RegisterNativeCallback("Test.event", NativeCallbackHandler::Keyed([&](const boost::json::value& data) {
                                    received.push_back(WriteJson(data));
                                    threads.push_back(std::this_thread::get_id());
                                  }));
  // Without a Join between them the two deliveries could be queued in either order, and the order
  // check below would fail at random.
  plugin->Deliver("Test.event", R"({"n":1})");
  plugin->Join();
  plugin->Deliver("Test.event", R"({"n":2})");
  plugin->Join();
  EXPECT_TRUE(received.empty()) << "delivered before the frame";
  StepFrames(1);
  EXPECT_EQ(received, (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
  // The loop cannot pass by being empty: the handler fills both vectors together, and the check
  // above found two entries.
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(Logged(R"(received native callback. name: Test.event, json_str: {"n":1})"));
}

TEST_F(NativeManagerTest, TextThatIsMissingEmptyOrBrokenArrivesAsNull) {
  StartManager();
  std::vector<std::string> received;
  manager->RegisterNativeCallback("Test.event", Recorder(received));
  plugin->Deliver("Test.event", std::nullopt);
  plugin->Join();
  plugin->Deliver("Test.event", "");
  plugin->Join();
  plugin->Deliver("Test.event", "{\"n\":");
  // The fixture's Deliver joins and runs a frame, while plugin->Deliver only starts a callback.
  Deliver();
  EXPECT_EQ(received, (std::vector<std::string>{"null", "null", "null"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "parse native callback message error."));
  // Missing and empty text count as no data; only the cut-off object is reported as an error.
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

TEST_F(NativeManagerTest, SecretsInCallbacksAreMaskedInTheLogEvenWhenTheTextDoesNotParse) {
  StartManager();
  plugin->Deliver("TapLogin.success", R"({"kid":"k1","access_token":"AT-secret","mac_key":"MK-secret"})");
  plugin->Join();
  plugin->Deliver("MobileAuth.token", R"({"success":true,"token":"TK-secret"})");
  plugin->Join();
  plugin->Deliver("WeChat.auth", R"({"code":"CODE-secret","errCode":0})");
  plugin->Join();
  // The missing structure after the code value makes this text unparsable, so masking cannot
  // depend on a successful parse.
  plugin->Deliver("WeChat.qrCodeAuthFinish", R"({"code":"QR-secret", broken)");
  Deliver();
  EXPECT_TRUE(Logged(R"(name: TapLogin.success, json_str: {"kid":"k1","access_token":"***","mac_key":"***"})"));
  EXPECT_TRUE(Logged(R"(name: MobileAuth.token, json_str: {"success":true,"token":"***"})"));
  EXPECT_TRUE(Logged(R"(name: WeChat.auth, json_str: {"code":"***","errCode":0})"));
  // Each of the four secret values ends in this suffix, so this also covers the broken text, whose
  // masked form is not compared.
  EXPECT_FALSE(Logged("-secret")) << "a secret reached the log";
  log.Clear();
}

TEST_F(NativeManagerTest, AHandlerThatRaisesIsLoggedAndTheNextStillRuns) {
  StartManager();
  std::vector<std::string> received;
  manager->RegisterNativeCallback(
      "Test.event", NativeCallbackHandler::Keyed([](const boost::json::value&) { throw ParseError("boom"); }));
  // Registered second, so it receives the message only if the exception from the first handler
  // does not end the loop over the list.
  manager->RegisterNativeCallback("Test.event", Recorder(received));
  plugin->Deliver("Test.event", "[1]");
  Deliver();
  EXPECT_EQ(received, (std::vector<std::string>{"[1]"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "[NativeRoot 0] native callback handler throws error: boom"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

TEST_F(NativeManagerTest, AHandlerThatUnregistersItselfHearsOnlyTheCurrentMessage) {
  StartManager();
  int calls = 0;
  int key = 0;
  // Declared before it is assigned because the function refers to the handler that holds it. The
  // capture is by reference, so the finished handler is seen when the call comes.
  NativeCallbackHandler self_removing;
  self_removing = NativeCallbackHandler::Keyed(
      [&](const boost::json::value&) {
        ++calls;
        manager->UnregisterNativeCallback("Test.event", self_removing);
      },
      &key, "self");
  manager->RegisterNativeCallback("Test.event", self_removing);
  plugin->Deliver("Test.event", "1");
  plugin->Join();
  plugin->Deliver("Test.event", "2");
  // Both messages are drained in one frame. The first removes the handler, and the second then
  // finds an empty list, which gives one call.
  Deliver();
  EXPECT_EQ(calls, 1);
  // The emptied list stays: a later message finds it, delivers nothing and logs nothing.
  EXPECT_FALSE(Logged("is not registered"));
}

TEST_F(NativeManagerTest, DuplicateHandlersRunTwiceAndUnregisteringRemovesOne) {
  StartManager();
  std::vector<std::string> received;
  manager->RegisterNativeCallback("Test.event", Recorder(received));
  manager->RegisterNativeCallback("Test.event", Recorder(received));
  // Enters behind the text parsing: the raw text and the parsed value are passed separately, and
  // the handler receives the value.
  manager->InternalDoNativeCallback("Test.event", "1", boost::json::value(1));
  StepFrames(1);
  EXPECT_EQ(received.size(), 2u);
  // This is a newly built handler, yet it matches a registered one, because identity comes from
  // the key and name given to Keyed and not from the function object. One of the two copies stays,
  // so message 2 arrives once.
  manager->UnregisterNativeCallback("Test.event", Recorder(received));
  manager->InternalDoNativeCallback("Test.event", "2", boost::json::value(2));
  StepFrames(1);
  EXPECT_EQ(received, (std::vector<std::string>{"1", "1", "2"}));
}

TEST_F(NativeManagerTest, AnUnregisteredNameIsLoggedAndDropped) {
  StartManager();
  plugin->Deliver("Nobody.listens", "{}");
  Deliver();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "Native callback: Nobody.listens is not registered!"));
}

TEST_F(NativeManagerTest, ACallbackQueuedOnTheMainThreadDuringADrainIsDeliveredInTheSameDrain) {
  StartManager();
  std::vector<std::string> received;
  manager->RegisterNativeCallback("Test.first", NativeCallbackHandler::Keyed([&](const boost::json::value&) {
                                    received.push_back("first");
                                    manager->InternalDoNativeCallback("Test.second", "", nullptr);
                                  }));
  manager->RegisterNativeCallback(
      "Test.second", NativeCallbackHandler::Keyed([&](const boost::json::value&) { received.push_back("second"); }));
  plugin->Deliver("Test.first", "");
  plugin->Join();
  plugin->Deliver("Test.first", "");
  Deliver();
  // The queue starts as first, first. Each first handler appends a second at the tail, and the
  // drain goes on until the queue is empty, so both seconds come after both firsts in the same
  // frame.
  EXPECT_EQ(received, (std::vector<std::string>{"first", "first", "second", "second"}));
}

TEST_F(NativeManagerTest, AComponentIsMadeOnceAndAfreshAfterItIsUnloaded) {
  StartManager();
  Ref<TapLogin> first = manager->GetNativeComponent<TapLogin>();
  ASSERT_TRUE(first);
  EXPECT_EQ(manager->GetNativeComponent<TapLogin>(), first);
  EXPECT_EQ(plugin->Count("findNativeComponent"), 1);
  EXPECT_EQ(plugin->LastArgs("findNativeComponent"), R"(["TapLogin"])");

  manager->UnloadNativeComponent("TapLogin");
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 1);
  EXPECT_EQ(plugin->LastArgs("unloadNativeComponent"), R"(["TapLogin"])");
  Ref<TapLogin> second = manager->GetNativeComponent<TapLogin>();
  EXPECT_TRUE(second);
  // The test still holds the first component, so the new one cannot have reused its address.
  EXPECT_FALSE(second == first);
  EXPECT_EQ(plugin->Count("findNativeComponent"), 2);

  manager->UnloadNativeComponent("WeChat");  // not registered
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 1);
  EXPECT_EQ(plugin->OpenHandles(), 0);
}

// An unknown name is logged as an error but does not stop the component from being made, unlike a
// lookup that raises.
TEST_F(NativeManagerTest, AComponentThePluginDoesNotKnowIsStillMade) {
  StartManager();
  plugin->Forget("WeChat");
  EXPECT_TRUE(manager->GetNativeComponent<WeChat>());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "findNativeComponent WeChat failed. Please check name."));
  log.Clear();
}

TEST_F(NativeManagerTest, ARaisingPluginLookupAnswersNullAndRegistersNothing) {
  StartManager();
  plugin->RaiseOn("findNativeComponent");
  EXPECT_FALSE(manager->GetNativeComponent<TapUpdate>());
  EXPECT_FALSE(manager->GetNativeComponent<TapUpdate>());
  EXPECT_EQ(plugin->Count("findNativeComponent"), 2);  // nothing registered, so asked again
  EXPECT_EQ(log.Count(eLogLevel::Exception), 2);
  EXPECT_EQ(plugin->OpenHandles(), 0);
  log.Clear();
}

// Has the component name that GetNativeComponent needs to compile, but no factory is registered
// for it.
struct Unlisted : NativeComponentBase, INativeComponent {
  static constexpr std::string_view _component_name = "Unlisted";
  void Load() override {}
  void Unload() override {}
};

TEST_F(NativeManagerTest, AClassWithoutAFactoryAnswersNull) {
  StartManager();
  EXPECT_FALSE(manager->GetNativeComponent<Unlisted>());
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "create NativeComponent Unlisted failed. Please check name."));
  // The factory is tried before the plug-in is asked, so a failure there leaves no lookup call.
  EXPECT_EQ(plugin->Count("findNativeComponent"), 0);
  log.Clear();
}

TEST_F(NativeManagerTest, DestroyingTheManagerReleasesEveryComponentWithoutUnloadingIt) {
  engine.App().SetPlatform(ePlatform::Android);
  StartManager();
  auto login = manager->GetNativeComponent<TapLogin>();
  manager->GetNativeComponent<WeChat>();
  manager->GetNativeComponent<TapUpdate>();
  plugin->AnswerWith("startTapLogin", {{"TapLogin.cancel", ""}});
  std::vector<std::string> received;
  login->_on_cancel = Recorder(received);
  login->StartTapLogin();
  // A non-zero timestamp marks a login still waiting for its answer. It is compared again after
  // the destruction to show that the component's own Unload did not run.
  const int64_t pending = login->_async_call_timestamp;
  ASSERT_NE(pending, 0);
  plugin->Join();  // queued, not yet delivered

  // The cancel answer is still in the queue at this point, and the recorder must stay empty.
  DestroyImmediate(manager->Object());
  StepFrames(1);
  // The plug-in is told to unload all three components, even though their Unload methods are not
  // called.
  EXPECT_EQ(plugin->Count("unloadNativeComponent"), 3);
  EXPECT_EQ(login->_async_call_timestamp, pending) << "a component's Unload ran";
  EXPECT_TRUE(received.empty());

  // Cleared so that the final check judges only the callbacks sent after the manager's end.
  log.Clear();
  plugin->Deliver("TapLogin.cancel", "");
  plugin->Join();
  NativeManager::NativeCallbackIos("TapLogin.cancel", "");
  StepFrames(1);
  EXPECT_TRUE(log.Entries().empty()) << "a callback after the manager's end was not dropped silently";
}

TEST_F(NativeManagerTest, CallbacksRacingTheManagersDestructionAreQueuedOrDropped) {
  StartManager();
  constexpr int kCallbacks = 50;
  for (int index = 0; index < kCallbacks; ++index) plugin->Deliver("Test.event", "{}");
  // No Join comes first, so answering threads may still be running while the manager goes away.
  DestroyImmediate(manager->Object());
  plugin->Join();
  int received = 0;
  for (const auto& entry : log.Entries()) received += entry.text.starts_with("received native callback");
  // How many callbacks got in before the destruction depends on thread timing, so only the upper
  // bound can be checked.
  EXPECT_LE(received, kCallbacks);
  log.Clear();
  plugin->Deliver("Test.event", "{}");
  plugin->Join();
  StepFrames(1);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NativeManagerTest, TheIosEntryFeedsTheSameQueueFromAnyThread) {
  NativeManager::NativeCallbackIos("Test.event", "{}");  // no manager yet: dropped
  StartManager();
  std::vector<std::string> received;
  manager->RegisterNativeCallback("Test.event", Recorder(received));
  // The thread is joined before the frame, so all three messages are queued in call order. Broken
  // text and a null pointer both reach the handler as null.
  std::thread([] {
    NativeManager::NativeCallbackIos("Test.event", R"({"from":"ios"})");
    NativeManager::NativeCallbackIos("Test.event", "not json");
    NativeManager::NativeCallbackIos("Test.event", nullptr);
  }).join();
  StepFrames(1);
  EXPECT_EQ(received, (std::vector<std::string>{R"({"from":"ios"})", "null", "null"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "parse native callback message error:"));
  log.Clear();
}

TEST(NativeUtilsAndroidTest, DumpArgsWritesEachArgumentAsJson) {
  EXPECT_EQ(NativeUtilsAndroid::DumpArgs({std::string("a"), int32_t{5}, true}), R"(["a",5,true])");
  EXPECT_EQ(NativeUtilsAndroid::DumpArgs({}), "[]");
  // The number lies below the 32-bit minimum of -2147483648, so it shows that 64-bit values are
  // kept whole. The receiver pointer is null and still gives the fixed word, as the argument's
  // type decides the output.
  EXPECT_EQ(NativeUtilsAndroid::DumpArgs(
                {std::monostate{}, int64_t{-9000000000}, false, std::shared_ptr<NativeCallbackReceiver>()}),
            R"j([null,-9000000000,false,"(OtherType)"])j");
}

}  // namespace
}  // namespace brevink
