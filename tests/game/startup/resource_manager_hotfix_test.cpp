/*
 * Checks how ResourceManager brings the persistent folder up to date with a list of hot-fix files.
 * The tests hand a built reply to OnGetHotFixInfoSuccess, or a failure to OnGetHotFixInfoFail,
 * then step engine frames until a flag, a request count or a message box shows the outcome. Files
 * come from a loopback server on the io context of the engine's own NetService, so waiting means
 * stepping frames, not blocking. CloudSave and AppData are singletons shared by the manager and
 * the tests, so settings must be in place before the call that uses them.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <string>

#include "game/core/utils.hpp"
#include "game/hotfix/ui_button_message_hot_fix.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/download_checks.hpp"
#include "game/startup/hot_fix_file_data.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "game/ui/message_box.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/transform.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "support/engine_fixture.hpp"
#include "support/message_box_scene.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// A limit in frames, not in time. It is generous because socket work finishes at its own pace
// while frames spin by.
constexpr int kNetworkFrames = 400'000;

// Returns JSON text rather than an object, so that Reply can join it with rows written by hand.
// The default version equals the client version set by the fixture, so an entry without one
// announces nothing newer.
std::string Entry(std::string_view name, std::string_view md5, int64_t size, std::string_view version = "1.0.3") {
  boost::json::object entry{{"id", 1},    {"filename", name}, {"version", version},
                            {"md5", md5}, {"platform", 0},    {"filesize", size}};
  return WriteJson(entry);
}

// Text in extra lands after the closing bracket of the list but still inside data, so it has to
// begin with a comma: ,"sh":1 gives "hotFixList":[...],"sh":1 in the reply.
boost::json::value Reply(const std::vector<std::string>& entries, std::string_view extra = "") {
  std::string list;
  for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
  return *ParseJson(R"({"code":0,"data":{"hotFixList":[)" + list + "]" + std::string(extra) + "}}").value;
}

/// A release build with a message box and the loopback server as hot-fix file server.
class HotFixUpdateTest : public EngineFixture {
 protected:
  HotFixUpdateTest() {
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    CreateFolders(Persistent());
    resources = engine.CreateObject("resources")->AddComponent<ResourceManager>();
    CloudSave::Instance()._settings._client_version = "1.0.3";
    // The base has no path of its own, so a file named stream is requested as /stream.
    CloudSave::Instance()._settings._hotfix_assets = server.Url("http", "");

    auto ui = engine.CreateObject("ui");
    ui->AddComponent<UIManager>()->_ui_camera = ui->AddComponent<Camera>();
    ui->AddComponent<UICamera>();
    engine.CreateObject("utils")->AddComponent<Utils>();
    box = BuildMessageBox(engine, 1);
  }

  std::filesystem::path Persistent() { return engine.App().PersistentPath(); }
  // The marker for an unreadable file keeps a missing file apart from an empty one in a
  // comparison.
  std::string Stored(std::string_view name) {
    std::optional<Bytes> bytes = ReadFile(Persistent() / name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
  }
  void Store(std::string_view name, std::string_view contents) {
    ASSERT_TRUE(WriteFileAtomic(Persistent() / name, ToBytes(contents)));
  }
  std::string BoxTitle() { return box->CurrentMessage() ? box->CurrentMessage()->_title : ""; }
  /// Presses the only button of the box on screen.
  void Confirm() {
    Ref<MessageBoxSession> message = box->CurrentMessage();
    ASSERT_TRUE(message);
    box->OnUIButtonMessage("0");
  }
  // A test that runs a second update clears the flag first; left over from the first, it would end
  // this wait at once.
  bool StepUntilComplete() {
    return StepUntil([&] { return resources->_hotfix_update_complete; }, kNetworkFrames);
  }

  TempFolder folder;
  Handle<ResourceManager> resources;
  // Member initialisers run before the constructor body, so the server is already there when the
  // body asks for its address.
  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
  Handle<MessageBoxDlg> box;
};

TEST_F(HotFixUpdateTest, AStaleFileIsDownloadedAndTheListsVersionBecomesCurrent) {
  Store("Unit.csv", "old rows");
  Store("Localization.csv", "key,zh\n");
  // Only stream differs from what is stored. The entries name 1.0.4 and the default 1.0.3, and
  // 1.0.4 has to become current.
  resources->OnGetHotFixInfoSuccess(
      Reply({Entry("stream", Md5Of(StreamBody()), 300000, "1.0.4"), Entry("Localization.csv", Md5Of("key,zh\n"), 7)},
            R"(,"sh":1)"));

  ASSERT_TRUE(StepUntilComplete()) << log.Errors();
  EXPECT_EQ(Stored("stream"), StreamBody());
  // The bytes are gathered under a second name with .download added, and no such file may remain
  // once the real one is in place.
  EXPECT_FALSE(FileExists(Persistent() / "stream.download"));
  ASSERT_TRUE(AppData::Instance()._cur_version);
  EXPECT_EQ(AppData::Instance()._cur_version->Code(), "1.0.4");
  EXPECT_TRUE(AppData::Instance()._shenhe);
  ASSERT_EQ(server.Requests().size(), 1u);  // the up-to-date file is not fetched
  EXPECT_EQ(server.Requests()[0].target, "/stream");
  EXPECT_EQ(FindHeader(server.Requests()[0].headers, "cv"), "1.0.3");
}

TEST_F(HotFixUpdateTest, ADownloadMakesThePersistentFolderWhenNoCopyHasMadeItYet) {
  // A first run whose packaged list was missing has written nothing, so the folder may not exist.
  std::filesystem::remove_all(Persistent());
  resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of(StreamBody()), 300000)}));

  ASSERT_TRUE(StepUntilComplete()) << log.Errors();
  EXPECT_EQ(Stored("stream"), StreamBody());
  EXPECT_EQ(BoxTitle(), "");
}

TEST_F(HotFixUpdateTest, AMatchingDigestInUpperCaseIsUpToDate) {
  Store("Unit.csv", "rows");
  std::string upper = Md5Of("rows");
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  resources->OnGetHotFixInfoSuccess(Reply({Entry("Unit.csv", upper, 4)}));
  // No frames are stepped: with nothing to fetch, the update completes inside the call.
  EXPECT_TRUE(resources->_hotfix_update_complete);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HotFixUpdateTest, OnlyAnUpdateLargerThanOneMebibyteAsksFirst) {
  // 1,048,576 is exactly 1024 * 1024 and passes without a question. The second list adds up to
  // 1,048,000 + 577 = 1,048,577, one byte over, although neither file reaches the limit alone, so
  // it is the sum that counts.
  resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of(StreamBody()), 1'048'576)}));
  EXPECT_EQ(BoxTitle(), "");
  ASSERT_TRUE(StepUntilComplete()) << log.Errors();

  RemoveFile(Persistent() / "stream");
  resources->_hotfix_update_complete = false;
  resources->OnGetHotFixInfoSuccess(
      Reply({Entry("stream", Md5Of(StreamBody()), 1'048'000), Entry("Unit.csv", Md5Of("x"), 577)}));
  EXPECT_EQ(BoxTitle(), "tip_hotfix_size_title");
  StepFrames(3);
  EXPECT_EQ(server.Requests().size(), 1u);  // nothing more until the player agrees
  Confirm();
  StepUntil([&] { return server.Requests().size() >= 2; }, kNetworkFrames);
  EXPECT_EQ(server.Requests()[1].target, "/stream");
}

TEST_F(HotFixUpdateTest, HostileNamesInTheListAreSkipped) {
  std::vector<std::string> entries;
  // The local name is the listed name without a trailing .test, and the check has to hold for what
  // remains: .test leaves an empty name, ...test leaves two dots, and ok.csv.test leaves ok.csv,
  // the one usable name here.
  for (const char* name :
       {"../escape.csv", "/tmp/abs.csv", "a/b.csv", "a\\b.csv", "..", ".", ".test", "...test", "ok.csv.test"}) {
    entries.push_back(Entry(name, "00", 1));
  }
  // Written by hand because a C string passed to Entry would end at the NUL. The raw literal keeps
  // the escape as text, and the JSON parser turns it into a real NUL inside the name.
  entries.push_back(R"({"id":1,"filename":"nul\u0000.csv","version":"1","md5":"0","platform":0,"filesize":1})");
  std::vector<Ref<HotFixFileData>> files = ResourceManager::ParseHotFixFiles(Reply(entries));
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]->GetLocalFileName(), "ok.csv");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "hotfix entry skipped: \"../escape.csv\" is not a plain file name."));

  // A list of nothing but such names counts as a failed request.
  resources->_get_hotfix_info_fail_times = 2;
  // With the count preset to 2 this is the third failure in a row, the one that brings up the box
  // instead of a silent retry.
  resources->OnGetHotFixInfoSuccess(Reply({Entry("../escape.csv", Md5Of(StreamBody()), 1)}));
  EXPECT_EQ(resources->_get_hotfix_info_fail_times, 3);
  EXPECT_EQ(BoxTitle(), "tip_get_hotfix_info_fail_title");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(FileExists(folder.Path() / "escape.csv"));
  log.Clear();
}

TEST_F(HotFixUpdateTest, ATooLongWrongOrCutDownloadNeverReplacesTheGoodFile) {
  Store("stream", "good copy");
  Store("hangup", "good copy");
  // "/stream" sends far more than the ten bytes listed, and not the listed digest.
  resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of("newer copy"), 10)}));
  ASSERT_TRUE(StepUntil([&] { return !BoxTitle().empty(); }, kNetworkFrames));
  EXPECT_EQ(BoxTitle(), "tip_fail_to_update_file_title");
  // One file gets three tries before the player is asked.
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(Stored("stream"), "good copy");
  EXPECT_FALSE(FileExists(Persistent() / "stream.download"));
  EXPECT_FALSE(resources->_hotfix_update_complete);

  Confirm();  // tries the same file again
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 4; }, kNetworkFrames));

  resources->OnGetHotFixInfoSuccess(Reply({Entry("hangup", Md5Of("newer copy"), 10)}));
  StepUntil([&] { return server.Requests().size() >= 6; }, kNetworkFrames);
  EXPECT_EQ(Stored("hangup"), "good copy");
  log.Clear();
}

TEST_F(HotFixUpdateTest, ALeftoverPartialDownloadIsOverwrittenOnTheNextStart) {
  Store("stream.download", "half of a killed download");
  resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of(StreamBody()), 300000)}));
  ASSERT_TRUE(StepUntilComplete()) << log.Errors();
  EXPECT_EQ(Stored("stream"), StreamBody());
  EXPECT_FALSE(FileExists(Persistent() / "stream.download"));
}

TEST_F(HotFixUpdateTest, EveryThirdFailedRequestInARowWaitsForThePlayer) {
  CloudSave::Instance()._settings._api_hotfix = server.Url("http", "/hangup");
  resources->_get_hotfix_info_fail_times = 0;
  resources->OnGetHotFixInfoFail(std::nullopt);  // the first failure; two silent retries follow
  ASSERT_TRUE(StepUntil([&] { return !BoxTitle().empty(); }, kNetworkFrames));
  // The call above counts as failure 1; the two requests seen here end as failures 2 and 3, and
  // the third brings the box.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(BoxTitle(), "tip_get_hotfix_info_fail_title");
  EXPECT_EQ(resources->_get_hotfix_info_fail_times, 3);

  Confirm();
  // Confirming starts the count afresh, so it climbs to 3 again with three more requests: 2 + 3 =
  // 5 in total.
  ASSERT_TRUE(StepUntil([&] { return resources->_get_hotfix_info_fail_times == 3; }, kNetworkFrames));
  EXPECT_EQ(server.Requests().size(), 5u);
  EXPECT_EQ(BoxTitle(), "tip_get_hotfix_info_fail_title");
  EXPECT_EQ(server.Requests()[0].target, "/hangup?cv=1.0.3");
  EXPECT_FALSE(FindHeader(server.Requests()[0].headers, "Authorization"));  // no token stored
  log.Clear();
}

TEST_F(HotFixUpdateTest, AHeaderValueThatWouldBreakTheRequestCountsAsAFailedRequest) {
  CloudSave::Instance()._settings._api_hotfix = server.Url("http", "/hangup");
  CloudSave::Instance()._settings._channel_name = "tap\r\nX-Injected: 1";
  resources->OnGetHotFixInfoFail(std::nullopt);
  // All three failures happen within the one call, with no frame stepped: each retry is refused
  // before it reaches the network and counts at once.
  EXPECT_EQ(resources->_get_hotfix_info_fail_times, 3);
  EXPECT_EQ(BoxTitle(), "tip_get_hotfix_info_fail_title");
  EXPECT_TRUE(CloudSave::Instance()._wait_http_messages.empty());
  StepFrames(3);
  EXPECT_TRUE(server.Requests().empty());
  log.Clear();
}

TEST_F(HotFixUpdateTest, CodeFiveFiveFiveStopsTheUpdateWithoutARetry) {
  resources->OnGetHotFixInfoFail(*ParseJson(R"({"code":555})").value);
  EXPECT_EQ(resources->_get_hotfix_info_fail_times, 0);
  EXPECT_FALSE(resources->_hotfix_update_complete);
  EXPECT_TRUE(server.Requests().empty());
  log.Clear();  // the scene has no update dialog
}

TEST_F(HotFixUpdateTest, PlainHttpIsRefusedAwayFromLoopback) {
  CloudSave& cloud = CloudSave::Instance();
  EXPECT_TRUE(cloud.IsAllowedAddress("http://127.0.0.1:8000/hotfix"));
  EXPECT_TRUE(cloud.IsAllowedAddress("https://example.org/hotfix"));
  EXPECT_FALSE(cloud.IsAllowedAddress("http://example.org/hotfix"));
  cloud._settings._allow_plain_http = true;
  EXPECT_TRUE(cloud.IsAllowedAddress("http://example.org/hotfix"));
}

TEST_F(HotFixUpdateTest, TheDownloadAddressKeepsTheServerNameAndEscapesIt) {
  HotFixFileData file;
  file._file_name = "HotFix_Project.dll.test";
  // The .test ending stays in the address although the local file name drops it.
  EXPECT_EQ(resources->GetDownloadUrl(file), server.Url("http", "") + "/HotFix_Project.dll.test");
  // Unescaped, the # would start a fragment and the server would be asked for a shorter name.
  file._file_name = "a b#.csv";
  EXPECT_EQ(resources->GetDownloadUrl(file), server.Url("http", "") + "/a%20b%23.csv");
}

TEST_F(HotFixUpdateTest, ProgressFollowsTheListedSizesAndStaysZeroWhenTheyAddUpToNothing) {
  auto screen = engine.CreateObject("loading");
  auto loading = screen->AddComponent<InitLoadingUi>();
  loading->_dlg = screen;
  loading->_info_lb = engine.CreateObject("info", &screen->Transform())->AddComponent<Label>();
  loading->_progress_bar = engine.CreateObject("bar", &screen->Transform())->AddComponent<ProgressBar>();
  loading->_progress_bar->Object().SetActive(false);
  std::vector<float> shown;
  loading->_progress_bar->AddOnChange([&](float value) { shown.push_back(value); });

  // With 300000 listed the bar ends at 1. With 0 there is no total to divide by and it stays at 0,
  // yet the file is still accepted, since its digest matches.
  for (int32_t listed : {300000, 0}) {
    shown.clear();
    RemoveFile(Persistent() / "stream");
    resources->_hotfix_update_complete = false;
    resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of(StreamBody()), listed)}));
    ASSERT_TRUE(StepUntilComplete()) << log.Errors();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0.0f);
    EXPECT_EQ(shown.back(), listed > 0 ? 1.0f : 0.0f) << listed;
    // Both comparisons are false for NaN, so a division of zero by zero would be caught here too.
    for (float value : shown) EXPECT_TRUE(value >= 0 && value <= 1) << value;
    EXPECT_EQ(loading->_info_lb->Text(), "ui_hotfix_update_complete");
    EXPECT_FALSE(loading->_progress_bar->Object().ActiveSelf());
  }
}

TEST_F(HotFixUpdateTest, ARecheckAsksToRestartOnlyWhenTheListNamesAnotherVersion) {
  AppData::Instance()._cur_version = MakeRef<AppVersionCode>("1.0.3");
  int done = 0;
  CloudSave::Instance()._settings._api_hotfix = server.Url("http", "/hangup");
  resources->RecheckAppVersion([&] { ++done; });
  ASSERT_TRUE(StepUntil([&] { return done == 1; }, kNetworkFrames));
  EXPECT_EQ(BoxTitle(), "");
  log.Clear();

  resources->OnGetHotFixInfoSuccess(Reply({Entry("stream", Md5Of(StreamBody()), 1)}));  // sets 1.0.3
  StepUntilComplete();
  auto recheck = [&](const std::string& version) {
    resources->RecheckAppVersion([&] { ++done; });
    // Answer the request in flight as the server would.
    Ref<CloudSave::HttpMessageBase> message = CloudSave::Instance()._wait_http_messages.back();
    // The cast is unchecked and rests on the last waiting message being the GET that
    // RecheckAppVersion has just queued. Holding get keeps the message alive through CleanUp, so
    // its handler can still be called.
    auto get = std::static_pointer_cast<CloudSave::HttpGetMessage>(message.Shared());
    message->CleanUp(true);
    get->_success_handler(Reply({Entry("stream", Md5Of(StreamBody()), 1, version)}));
  };
  recheck("1.0.3");
  EXPECT_EQ(done, 2);
  EXPECT_EQ(BoxTitle(), "");
  // A fourth part is enough to make it another version. The callback runs here as well, so the box
  // comes in addition to it, not in its place.
  recheck("1.0.3.1");
  EXPECT_EQ(done, 3);
  EXPECT_EQ(BoxTitle(), "tip_update_app_title");
  Confirm();
  EXPECT_TRUE(engine.App().QuitRequested());
}

}  // namespace
}  // namespace brevink
