/*
 * Checks that settings are kept apart by account, survive a restart after saving and vanish when
 * no user data folder is given. Calls go through static functions to the current engine's store,
 * and an account's key is its uid prefix plus the plain key, so a global instance can read it by
 * the full name. The fixture keeps its folder across engines, which is how a second run sees the
 * file of the first.
 */
#include "game/core/my_player_prefs.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// An engine whose user data lies in a folder of the test's own, so that the settings file can be seen.
class MyPlayerPrefsTest : public testing::Test {
 protected:
  // Order matters: the engine's initialiser reads the folder, and the log attaches to the engine.
  // Destruction runs the other way, so the folder goes last.
  TempFolder folder;
  std::unique_ptr<Engine> engine = MakeEngine();
  std::unique_ptr<CapturedLog> log = std::make_unique<CapturedLog>(engine->Log());

  std::unique_ptr<Engine> MakeEngine() {
    EngineOptions options;
    options.user_data = folder.Path();
    return std::make_unique<Engine>(options);
  }
  void Restart() {
    // The log goes before the engine it captures, and the old engine before the new one is made,
    // so the two do not overlap on the same folder.
    log.reset();
    engine.reset();
    engine = MakeEngine();
    log = std::make_unique<CapturedLog>(engine->Log());
  }
  std::filesystem::path StoreFile() const { return folder.Path() / "settings" / "preferences.json"; }
};

TEST_F(MyPlayerPrefsTest, AccountsOnOneDeviceKeepTheirOwnValues) {
  MyPlayerPrefs::SetUid(1);
  MyPlayerPrefs::UserInstance().SetInt("k", 10);
  MyPlayerPrefs::SetUid(2);  // without ClearUid: the second account takes over
  MyPlayerPrefs::UserInstance().SetInt("k", 20);
  MyPlayerPrefs::GlobalInstance().SetInt("k", 30);

  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("k"), 20);
  // An instance made with a uid reaches that account although 2 is the current one.
  EXPECT_EQ(MyPlayerPrefs(1).GetInt("k"), 10);
  EXPECT_EQ(MyPlayerPrefs().GetInt("k"), 30);
  EXPECT_EQ(MyPlayerPrefs().GetInt("uid_1.k"), 10);
  EXPECT_EQ(MyPlayerPrefs().GetInt("uid_2.k"), 20);
  EXPECT_EQ(MyPlayerPrefs(1234).RealKey("battle_speed_up"), "uid_1234.battle_speed_up");
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().RealKey("init_res_1.0.0"), "init_res_1.0.0");
}

TEST_F(MyPlayerPrefsTest, AbsentKeysGiveTheDefaultsAndDeletedKeysAreGone) {
  MyPlayerPrefs global = MyPlayerPrefs::GlobalInstance();
  EXPECT_EQ(global.GetString("missing"), "");
  EXPECT_EQ(global.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(global.GetInt("missing", 7), 7);
  EXPECT_EQ(global.GetFloat("missing"), 0.0f);
  EXPECT_EQ(global.GetFloat("missing", 1.5f), 1.5f);

  global.SetFloat("speed", 2.5f);
  global.SetString("name", "云海");
  EXPECT_TRUE(global.HasKey("speed"));
  EXPECT_EQ(global.GetFloat("speed"), 2.5f);
  EXPECT_EQ(global.GetString("name"), "云海");
  global.DeleteKey("speed");
  EXPECT_FALSE(global.HasKey("speed"));

  MyPlayerPrefs::SetUid(5);
  MyPlayerPrefs::UserInstance().SetInt("x", 1);
  MyPlayerPrefs::DeleteAll();
  EXPECT_FALSE(global.HasKey("name"));
  EXPECT_FALSE(MyPlayerPrefs(5).HasKey("x"));
}

TEST_F(MyPlayerPrefsTest, WithoutAnAccountEveryAccessLogsAndUsesAccountZero) {
  MyPlayerPrefs::UserInstance().SetInt("k", 3);
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("k"), 3);
  // One error for the write and one for the read; both still work, on the key uid_0.k.
  EXPECT_EQ(log->Count(eLogLevel::Error), 2);
  EXPECT_TRUE(log->Contains(eLogLevel::Error,
                            "user instance is null. you should use UserInstance after SetUid and before ClearUid."));
  EXPECT_EQ(MyPlayerPrefs().GetInt("uid_0.k"), 3);

  MyPlayerPrefs::SetUid(9);
  // After ClearUid the state is as it was before the first SetUid: access logs an error again.
  MyPlayerPrefs::ClearUid();
  log->Clear();
  MyPlayerPrefs::UserInstance().HasKey("k");
  EXPECT_EQ(log->Count(eLogLevel::Error), 1);
  log->Clear();
}

TEST_F(MyPlayerPrefsTest, SavedValuesComeBackInTheNextRunFromAnOwnerOnlyFile) {
  MyPlayerPrefs::SetUid(42);
  MyPlayerPrefs::UserInstance().SetString("last_pos", "1,2");
  MyPlayerPrefs::GlobalInstance().SetInt("init_res_1.0.0", 1);
  ASSERT_TRUE(MyPlayerPrefs::Save());

  struct stat info{};
  ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
  // The mask keeps the nine permission bits; 0600 lets the owner alone read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  Restart();
  EXPECT_EQ(MyPlayerPrefs(42).GetString("last_pos"), "1,2");
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetInt("init_res_1.0.0"), 1);
  // The account is chosen anew in every run.
  MyPlayerPrefs::SetUid(42);
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetString("last_pos"), "1,2");
}

TEST(MyPlayerPrefsScratch, AnEngineWithoutUserDataKeepsItsSettingsForTheRunOnly) {
  std::filesystem::path file;
  {
    Engine engine;
    CapturedLog log(engine.Log());
    MyPlayerPrefs::GlobalInstance().SetInt("a", 1);
    // Save reports success although nothing is kept past this engine, as the second one below
    // shows.
    EXPECT_TRUE(MyPlayerPrefs::Save());
    EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetInt("a"), 1);
    EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
  }
  Engine again;
  EXPECT_FALSE(MyPlayerPrefs::GlobalInstance().HasKey("a"));
}

}  // namespace
}  // namespace brevink
