// The HTTP account client against the loopback test server's canned replies.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/core/my_player_prefs.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// The recording dialogs and the canned server stand at the two ends of CloudSave here: a test sets
// a reply for a path, makes the call, steps until it is handled, then looks at the request
// received and at the dialog calls and log lines it caused.
class CloudSaveHttpTest : public EngineFixture {
 protected:
  // The body runs after the member initialisers, so server and cloud are ready here although they
  // are declared further down. The API base must come from the server itself, since that is where
  // its address is known.
  CloudSaveHttpTest() {
    InstallAllRecordingDialogs();
    cloud._settings._api_base = server.Url("http", "");
    cloud._settings._client_version = "1.2.3";
    cloud._settings._channel_name = "tap";
  }

  /// Steps until every HTTP request has been handled.
  bool AwaitReplies() {
    // The limit is wall-clock time, because the replies travel over real sockets and stepped
    // frames say nothing about how long that takes. With nothing pending the loop is skipped and
    // the result is true at once.
    const auto start = std::chrono::steady_clock::now();
    while (!cloud._wait_http_messages.empty()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
      StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The whole recorded text has to match, argument list included, so a call with other arguments
  // does not count.
  bool Called(std::string_view text) const {
    for (const std::string& call : DialogRecorder::Current().Texts()) {
      if (call == text) return true;
    }
    return false;
  }

  // The engine belongs to the base class and is therefore built before this initialiser asks it
  // for its network service.
  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
  CloudSave& cloud = CloudSave::Instance();
};

TEST_F(CloudSaveHttpTest, APostSendsItsHeadersInOrderAndItsBodyCompactWithCredentialsKeptOutOfTheLog) {
  server.Reply("/authorize-service/account/login", 200, R"({"code":0,"data":{"token":"tok-123"}})");
  std::optional<boost::json::value> heard;
  // The copy stays empty both when the handler is never called and when it is called without a
  // reply, so the assertion on it covers both.
  cloud.Login("li", "pass-word", [&](const std::optional<boost::json::value>& reply) { heard = reply; });
  ASSERT_TRUE(AwaitReplies());
  ASSERT_TRUE(heard);
  const net_test::ReceivedRequest& request = server.Requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, R"({"username":"li","password":"pass-word"})");
  std::vector<std::string> names;
  // Filtering by name keeps the order of arrival and ignores other headers. Authorization is let
  // through on purpose: its absence from the expected list shows that a login without a stored
  // token sends none.
  for (const HttpHeader& header : request.headers) {
    if (header.name == "Content-Type" || header.name == "cv" || header.name == "qd" || header.name == "Authorization")
      names.push_back(header.name + "=" + header.value);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Content-Type=application/json", "cv=1.2.3", "qd=tap"}));
  const std::string url = server.Url("http", "") + "/authorize-service/account/login";
  EXPECT_TRUE(
      log.Contains(eLogLevel::Info, "request Login ##### " + url + R"(######## : {"username":"li","password":"***"})"));
  // The mask must hold in every entry, whether it logs the request or the reply, so the token from
  // the reply is searched for as well.
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("pass-word"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("tok-123"), std::string::npos) << entry.text;
  }
}

TEST_F(CloudSaveHttpTest, ATokenErrorEndsTheSessionExceptForThePasswordLogins) {
  server.Reply("/authorize-service/account/login", 200, R"({"code":107,"msg":"expired"})");
  server.Reply("/authorize-service/account/tap/login", 200, R"({"code":107,"msg":"expired"})");
  bool handled = false;
  cloud.Login("li", "pw", [&](const auto&) { handled = true; });
  ASSERT_TRUE(AwaitReplies());
  EXPECT_FALSE(handled);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "tip: expired"));
  EXPECT_FALSE(Called("LoginDlg.ClearToken()"));

  // The same code 107 now answers a login without a password, and this time the stored session is
  // cleared. In both cases the caller's handler stays uncalled.
  cloud.LoginByTap("k", "a", "t", "m", "hmac", [&](const auto&) { handled = true; });
  ASSERT_TRUE(AwaitReplies());
  EXPECT_FALSE(handled);
  EXPECT_TRUE(Called("LoginDlg.ClearToken()"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "GameEngine"));  // the reset's owner is not in this scene
  log.Clear();
}

TEST_F(CloudSaveHttpTest, AuthorisedPostsCarryTheStoredTokenAndAnEmptyBodyIsNull) {
  MyPlayerPrefs::GlobalInstance().SetString("login_token", "tok");
  server.Reply("/authorize-service/account/getWXQrcodeParams", 200, R"({"code":0})");
  server.Reply("/feedback", 200, R"({"code":0})");
  cloud.GetWxQrCodeParams({});
  ASSERT_TRUE(AwaitReplies());
  // A post without parameters sends the JSON text null, not a body of length zero.
  EXPECT_EQ(server.Requests().back().body, "null");
  cloud.SubmitFeedBack("hello", {});
  ASSERT_TRUE(AwaitReplies());
  EXPECT_EQ(server.Requests().back().body, R"({"feedback":"hello","token":"tok","type":1})");
  EXPECT_EQ(FindHeader(server.Requests().back().headers, "Authorization"), "tok");

  // A token that would break the header is no token: the request goes without it, after the error.
  MyPlayerPrefs::GlobalInstance().SetString("login_token", "tok\r\nX: 1");
  cloud.SubmitFeedBack("again", {});
  ASSERT_TRUE(AwaitReplies());
  // The line break in the stored value would have started a second header line, X: 1, so the
  // header is left out while the request itself still goes.
  EXPECT_FALSE(FindHeader(server.Requests().back().headers, "Authorization"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "login token is required"));
  log.Clear();
}

TEST_F(CloudSaveHttpTest, NoticeDetailsAskForTheirIdsOnlyWhenThereAreSome) {
  server.Reply("/notice/detail", 200, R"({"code":0})");
  server.Reply("/notice/summary", 200, "not json");
  int failed = 0;
  cloud.GetNoticeDetail({}, {}, {});
  ASSERT_TRUE(AwaitReplies());
  EXPECT_EQ(server.Requests().back().target, "/notice/detail");
  cloud.GetNoticeDetail({3, 14}, {}, {});
  ASSERT_TRUE(AwaitReplies());
  // The ids are joined by commas in one query parameter; the empty list before it left no question
  // mark behind.
  EXPECT_EQ(server.Requests().back().target, "/notice/detail?data=3,14");
  // The weights tell the outcomes apart: one call without a reply gives 1, two give 2, and a call
  // with a reply adds 10.
  cloud.GetNoticeSummary({}, [&](const auto& reply) { failed += reply ? 10 : 1; });
  ASSERT_TRUE(AwaitReplies());
  EXPECT_EQ(failed, 1);  // silent: no tip, the fail handler without a reply
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "tip: "));
  log.Clear();
}

}  // namespace
}  // namespace brevink
