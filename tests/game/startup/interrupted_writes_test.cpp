// The process killed at random moments while it writes to the data folder: during the first-run copy,
// a download and a settings save. Each run forks a child that runs the real code on the shared folder
// and is killed with SIGKILL after a random delay; the parent then opens the folder as the next start
// would and checks that it can use it. Last, a start left alone finishes the work on the same folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "game/core/my_player_prefs.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/download_checks.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 24;
constexpr std::string_view kVersion = "1.0.3";
/// The settings key by which a finished first-run copy is known.
constexpr std::string_view kCopiedMarker = "init_res_1.0.3";
constexpr int kCopiedFiles = 40;

/// Runs `body` in a child process; with a delay, kills it with SIGKILL once that has passed. Returns
/// how long the child lived and whether the kill cut it short.
std::pair<Clock::duration, bool> InChild(const std::function<void()>& body, std::optional<Clock::duration> kill_after) {
  std::fflush(nullptr);
  const auto started = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  EXPECT_GT(child, 0);
  if (kill_after) {
    std::this_thread::sleep_for(*kill_after);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!killed) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed on its own";
  return {Clock::now() - started, killed};
}

/// Kills `body` at random delays within its whole run (measured once, uncut), calling `check` on the
/// folder after each run, until `kKills` kills have cut it short. A run that ended before its kill
/// narrows the delays, as the machine may have sped up. Returns how many kills cut it short.
int KillAtRandom(const std::function<void()>& body, const std::function<void()>& check) {
  auto spread = std::chrono::duration_cast<std::chrono::microseconds>(InChild(body, std::nullopt).first).count();
  check();
  std::mt19937 random(20260412);
  int cut = 0;
  for (int run = 0; run < kKills * 3 && cut < kKills && !testing::Test::HasFailure(); ++run) {
    const bool killed =
        InChild(body, std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, spread)(random))).second;
    if (killed) {
      ++cut;
    } else {
      spread = spread * 3 / 4;
    }
    check();
  }
  return cut;
}

/// An engine on the shared folders, as a start of the client makes it.
struct Start {
  explicit Start(const fs::path& root) : engine({.seed = 1, .content = root / "content", .user_data = root / "user"}) {
    engine.App().SetFolders(root / "content", root / "user");
    engine.App().SetEditor(false);
    CloudSave::Instance()._settings._client_version = std::string(kVersion);
  }
  Engine engine;
  CapturedLog log{engine.Log()};
};

std::string Packaged(int index) { return std::string(16384 + index * 97, static_cast<char>('a' + index % 26)); }
std::string Name(int index) { return "Tables/T" + std::to_string(index) + ".csv"; }

/// The first-run copy to its end; the hot-fix update after it is withdrawn and counts as done.
void CopyToTheEnd(Start& start) {
  auto resources = start.engine.CreateObject("resources")->AddComponent<ResourceManager>();
  CloudSave::Instance()._settings._api_hotfix = "http://127.0.0.1:9/hotfix";
  RoutineHandle handle = resources->StartRoutine(resources->Initialize());
  auto& waiting = CloudSave::Instance()._wait_http_messages;
  for (int frame = 0; frame < 10000 && handle.Running(); ++frame) {
    if (!waiting.empty()) {
      waiting.front()->CleanUp(true);
      resources->_hotfix_update_complete = true;
    }
    start.engine.Step(1.0f / 30.0f);
  }
}

/// Whether the settings opened without being set aside as damaged.
bool SettingsOpenedWhole(const fs::path& root, const CapturedLog& log) {
  for (const auto& entry : fs::directory_iterator(root / "user" / "settings")) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) return false;
  }
  return log.Count(eLogLevel::Error) == 0;
}

TEST(InterruptedWrites, AKilledFirstRunCopyLeavesAFolderThatTheNextStartCompletes) {
  TempFolder folder;
  std::string list = "md5,filename,size\n";
  for (int index = 0; index < kCopiedFiles; ++index) {
    folder.Write("content/packaged/" + Name(index), Packaged(index));
    list += "x," + Name(index) + ",1\n";
  }
  folder.Write("content/packaged/FileList.csv", list);
  const fs::path persistent = folder.Path() / "user" / "persistent";

  auto check = [&] {
    Start next(folder.Path());
    MyPlayerPrefs settings = MyPlayerPrefs::GlobalInstance();
    const bool copied = settings.HasKey(kCopiedMarker);
    ASSERT_TRUE(SettingsOpenedWhole(folder.Path(), next.log)) << next.log.Errors();
    // Every file under its own name is whole; a finished copy has them all.
    for (int index = 0; index < kCopiedFiles; ++index) {
      std::optional<Bytes> stored = ReadFile(persistent / Name(index));
      if (stored || copied)
        ASSERT_EQ(stored, ToBytes(Packaged(index))) << Name(index) << (copied ? " after the copy" : "");
    }
    // A finished copy is started over, so that the next kill lands in a copy again.
    if (copied) fs::remove_all(folder.Path() / "user");
  };
  const int cut = KillAtRandom(
      [&] {
        Start start(folder.Path());
        CopyToTheEnd(start);
      },
      check);
  EXPECT_EQ(cut, kKills);

  Start last(folder.Path());
  CopyToTheEnd(last);
  EXPECT_TRUE(MyPlayerPrefs::GlobalInstance().HasKey(kCopiedMarker)) << last.log.Errors();
  for (int index = 0; index < kCopiedFiles; ++index)
    EXPECT_EQ(ReadFile(persistent / Name(index)), ToBytes(Packaged(index)));
  EXPECT_EQ(last.log.Count(eLogLevel::Error), 0) << last.log.Errors();
}

/// Downloads the loopback server's stream as the stale file "stream" until the update is done.
void DownloadToTheEnd(Start& start) {
  net_test::LoopbackServer server{start.engine.Service<NetService>().IoContext()};
  auto resources = start.engine.CreateObject("resources")->AddComponent<ResourceManager>();
  CloudSave::Instance()._settings._hotfix_assets = server.Url("http", "");
  boost::json::object entry{{"id", 1},
                            {"filename", "stream"},
                            {"version", "1.0.4"},
                            {"md5", Md5Of(StreamBody())},
                            {"platform", 0},
                            {"filesize", net_test::kStreamBytes}};
  resources->OnGetHotFixInfoSuccess(
      boost::json::object{{"code", 0}, {"data", boost::json::object{{"hotFixList", boost::json::array{entry}}}}});
  for (int frame = 0; frame < 400000 && !resources->_hotfix_update_complete; ++frame) start.engine.Step(1.0f / 30.0f);
}

TEST(InterruptedWrites, AKilledDownloadNeverLeavesAPartFileUnderTheRealName) {
  TempFolder folder;
  const fs::path stored = folder.Path() / "user" / "persistent" / "stream";
  const std::string old_copy = "the copy from the last update";
  CreateFolders(stored.parent_path());
  ASSERT_TRUE(WriteFileAtomic(stored, ToBytes(old_copy)));
  const std::string body = StreamBody();

  auto check = [&] {
    std::optional<Bytes> now = ReadFile(stored);
    ASSERT_TRUE(now);
    const std::string text(now->begin(), now->end());
    ASSERT_TRUE(text == old_copy || text == body) << "the stored file holds " << text.size() << " other bytes";
    if (text == body) ASSERT_TRUE(WriteFileAtomic(stored, ToBytes(old_copy)));  // stale again for the next run
  };
  const int cut = KillAtRandom(
      [&] {
        Start start(folder.Path());
        DownloadToTheEnd(start);
      },
      check);
  EXPECT_EQ(cut, kKills);

  Start last(folder.Path());
  DownloadToTheEnd(last);
  EXPECT_EQ(ReadFile(stored), ToBytes(body)) << last.log.Errors();
  EXPECT_FALSE(FileExists(stored.string() + ".download"));
  EXPECT_EQ(last.log.Count(eLogLevel::Error), 0) << last.log.Errors();
}

/// A payload whose length and letter follow the round, so that a mixed save shows.
std::string Payload(int round) { return std::string(4096 + round % 4096, static_cast<char>('a' + round % 26)); }

TEST(InterruptedWrites, AKilledSettingsSaveKeepsTheLastWholeSave) {
  TempFolder folder;
  int last_round = 0;
  auto check = [&] {
    Start next(folder.Path());
    MyPlayerPrefs settings = MyPlayerPrefs::GlobalInstance();
    const int round = settings.GetInt("round");
    ASSERT_TRUE(SettingsOpenedWhole(folder.Path(), next.log)) << next.log.Errors();
    ASSERT_GE(round, last_round) << "a finished save was lost";
    if (round > 0) ASSERT_EQ(settings.GetString("payload"), Payload(round));
    last_round = round;
  };
  const int cut = KillAtRandom(
      [&] {
        Start start(folder.Path());
        MyPlayerPrefs settings = MyPlayerPrefs::GlobalInstance();
        for (int round = settings.GetInt("round") + 1, end = round + 100; round < end; ++round) {
          settings.SetInt("round", round);
          settings.SetString("payload", Payload(round));
          MyPlayerPrefs::Save();
        }
      },
      check);
  EXPECT_EQ(cut, kKills);
  EXPECT_GT(last_round, 0);
}

}  // namespace
}  // namespace brevink
