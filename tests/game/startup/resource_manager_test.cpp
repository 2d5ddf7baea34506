/*
 * Checks where ResourceManager reads its files from and what Initialize copies on a first run.
 * Each test lays out a content and a user folder, sets the editor, release or hot-fix flags, and
 * runs the manager's routines by stepping frames. Load then yields the bytes and the path, while
 * Initialize is judged by the files it leaves and the lines it logs. The asset key set by the
 * fixture serves both sides: WriteCiphered enciphers with it and the manager deciphers with it.
 */
#include "game/startup/resource_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/my_encrpt.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/load_asset_result.hpp"
#include "platform/base/files.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

constexpr std::string_view kAssetKey = "000102030405060708090a0b0c0d0e0f";
constexpr std::string_view kAssetIv = "f0e0d0c0b0a090807060504030201000";

class ResourceManagerTest : public EngineFixture {
 protected:
  ResourceManagerTest() {
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    resources = engine.CreateObject("resources")->AddComponent<ResourceManager>();
    // The key has to be set before WriteCiphered or a deciphering Load. EXPECT is used because a
    // failing ASSERT returns from the function, which a constructor does not permit.
    EXPECT_TRUE(MyEncrpt::SetAssetKey(kAssetKey, kAssetIv));
  }

  std::filesystem::path Packaged() { return engine.App().PackagedPath(); }
  std::filesystem::path Persistent() { return engine.App().PersistentPath(); }

  void WriteCiphered(const std::filesystem::path& path, std::string_view plain) {
    std::optional<Bytes> cipher = MyEncrpt::EncryptAssetData(ToBytes(plain));
    ASSERT_TRUE(cipher);
    // Neither the packaged nor the persistent folder is made by the fixture, so the first file
    // written has to make it.
    CreateFolders(path.parent_path());
    ASSERT_TRUE(WriteFileAtomic(path, *cipher));
  }

  Ref<LoadAssetResult> Load(eResourceType type, std::string name, bool need_decrypt = true) {
    auto result = MakeRef<LoadAssetResult>();
    // Filled beforehand so that a load which fails has to reset the data to none: leaving the
    // field alone would show up as stale bytes.
    result->_data = ToBytes("stale");
    RoutineHandle handle = resources->StartRoutine(resources->LoadAsset(type, std::move(name), need_decrypt, result));
    EXPECT_TRUE(StepUntil([&] { return !handle.Running(); }, 10));
    return result;
  }

  /// Runs Initialize on the resource manager to its end. The hot-fix update has tests of its own: here
  /// its request is withdrawn as soon as it is sent and the update counts as done.
  void Initialize() {
    CloudSave::Instance()._settings._api_hotfix = "http://127.0.0.1:9/hotfix";
    RoutineHandle handle = resources->StartRoutine(resources->Initialize());
    auto& waiting = CloudSave::Instance()._wait_http_messages;
    // The queue is looked at before each step, so the request is withdrawn before another frame
    // can work on it. The limit of 100 frames turns a routine that hangs into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 100 && handle.Running(); ++frame) {
      if (!waiting.empty()) {
        waiting.front()->CleanUp(true);
        resources->_hotfix_update_complete = true;
      }
      StepFrames(1);
    }
    ASSERT_FALSE(handle.Running());
    EXPECT_TRUE(resources->IsInitialized());
  }

  TempFolder folder;
  Handle<ResourceManager> resources;
};

TEST_F(ResourceManagerTest, TheEditorReadsPlainSourceFilesByKind) {
  engine.App().SetEditor(true);
  folder.Write("content/GlobalTables/Unit.csv", "id\n1000\n");
  folder.Write("content/scripts/HotFix_Project.dll", "assembly");
  folder.Write("content/Resources/Localization.csv", "key,zh\n");

  auto table = Load(eResourceType::ConfigTable, "Unit.csv");  // deciphering asked for, never done here
  EXPECT_EQ(table->_data, ToBytes("id\n1000\n"));
  // Each kind has its own folder under the data path: GlobalTables for tables, scripts for code,
  // Resources for localisation.
  EXPECT_EQ(table->_path, (engine.App().DataPath() / "GlobalTables" / "Unit.csv").string());
  EXPECT_EQ(Load(eResourceType::HotFixCode, "HotFix_Project.dll")->_data, ToBytes("assembly"));
  EXPECT_EQ(Load(eResourceType::Localization, "Localization.csv")->_data, ToBytes("key,zh\n"));
  // A kind with no folder of its own gives none, not the bytes left in the result.
  EXPECT_FALSE(Load(static_cast<eResourceType>(7), "Unit.csv")->_data);
}

TEST_F(ResourceManagerTest, AReleaseBuildReadsThePersistentCopiesDecipheredWhateverTheKind) {
  WriteCiphered(Persistent() / "Unit.csv", "id\n1000\n");
  for (bool editor : {false, true}) {
    engine.App().SetEditor(editor);
    // The flag follows the editor setting, so the first pass is a real release build and the
    // second an editor that behaves like one.
    resources->_simulate_release_env = editor;
    ASSERT_TRUE(resources->IsReleaseEnv());
    auto result = Load(eResourceType::ConfigTable, "Unit.csv");
    EXPECT_EQ(result->_data, ToBytes("id\n1000\n"));
    EXPECT_EQ(result->_path, (Persistent() / "Unit.csv").string());
    // The persistent folder is flat: another kind with the same name reads the same file.
    EXPECT_EQ(Load(eResourceType::Localization, "Unit.csv")->_data, ToBytes("id\n1000\n"));
  }
  // Without deciphering the bytes come as stored.
  EXPECT_EQ(Load(eResourceType::ConfigTable, "Unit.csv", false)->_data, ReadFile(Persistent() / "Unit.csv"));
}

TEST_F(ResourceManagerTest, WithHotFixOffAReleaseBuildReadsThePackagedFiles) {
  resources->_disable_hotfix = true;
  WriteCiphered(Packaged() / "Unit.csv", "packaged");
  WriteCiphered(Persistent() / "Unit.csv", "persistent");
  auto result = Load(eResourceType::ConfigTable, "Unit.csv");
  EXPECT_EQ(result->_data, ToBytes("packaged"));
  EXPECT_EQ(result->_path, (Packaged() / "Unit.csv").string());

  EXPECT_FALSE(Load(eResourceType::ConfigTable, "Missing.csv")->_data);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load streaming asset failed. path: "));
  log.Clear();
}

TEST_F(ResourceManagerTest, NothingReadIsNoneWhileAnEmptyFileIsEmptyBytes) {
  engine.App().SetEditor(true);
  folder.Write("content/GlobalTables/Empty.csv", "");
  auto empty = Load(eResourceType::ConfigTable, "Empty.csv");
  ASSERT_TRUE(empty->_data);
  EXPECT_TRUE(empty->_data->empty());
  EXPECT_FALSE(Load(eResourceType::ConfigTable, "Missing.csv")->_data);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load asset error: "));
  log.Clear();

  engine.App().SetEditor(false);
  WriteCiphered(Persistent() / "Empty.csv", "");  // one block of padding
  auto deciphered = Load(eResourceType::ConfigTable, "Empty.csv");
  ASSERT_TRUE(deciphered->_data);
  EXPECT_TRUE(deciphered->_data->empty());

  // Plain text in the persistent folder fails to decipher, and the result is none rather than the
  // raw bytes.
  folder.Write("user/persistent/Plain.csv", "id\n1\n");  // not a cipher text
  EXPECT_FALSE(Load(eResourceType::ConfigTable, "Plain.csv")->_data);
  EXPECT_GT(log.Count(eLogLevel::Error), 0);
  log.Clear();
}

TEST_F(ResourceManagerTest, TheFirstRunCopiesTheListedFilesAndRefusesNamesOutsideTheFolder) {
  // The name is taken from the column headed filename, here the second. A row may lack later
  // fields, as the one for Skill.csv does. Rows without a usable name are mixed in and must not
  // stop the rows after them.
  folder.Write("content/packaged/FileList.csv",
               "md5,filename,size\r\n"
               "a,Unit.csv,1\r\n"
               "short\r\n"
               "\r\n"
               "b,Skill.csv\r\n"
               "c,../escape.csv,1\r\n"
               "d,/tmp/absolute.csv,1\r\n"
               "e,sub/../../escape2.csv,1\r\n"
               "f,,1\r\n"
               "g,Missing.csv,1\r\n");
  folder.Write("content/packaged/Unit.csv", "unit");
  folder.Write("content/packaged/Skill.csv", "skill");
  // Content for the outside name does exist at the source, so only the refusal of the name, not a
  // missing file, can keep it from being copied.
  folder.Write("content/escape.csv", "outside");
  folder.Write("user/persistent/Unit.csv", "old copy");
  Initialize();

  EXPECT_EQ(ReadFile(Persistent() / "Unit.csv"), ToBytes("unit"));  // replaced
  EXPECT_EQ(ReadFile(Persistent() / "Skill.csv"), ToBytes("skill"));
  EXPECT_TRUE(FileExists(Persistent() / "FileList.csv"));
  // The persistent folder is user/persistent, so ../escape.csv and sub/../../escape2.csv would
  // both end up directly in user.
  EXPECT_FALSE(FileExists(folder.Path() / "user" / "escape.csv"));
  EXPECT_FALSE(FileExists(folder.Path() / "user" / "escape2.csv"));
  EXPECT_FALSE(FileExists(folder.Path() / "escape2.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "init resources for first time running."));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "\"../escape.csv\""));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "\"/tmp/absolute.csv\""));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "\"sub/../../escape2.csv\""));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load streaming asset failed. path: "));  // Missing.csv
  log.Clear();

  // The same version again copies nothing.
  folder.Write("content/packaged/Unit.csv", "newer");
  // A new component remembers nothing of the first run, so the skip has to come from a record kept
  // outside it. The failed copy of Missing.csv did not prevent that record.
  resources = engine.CreateObject("again")->AddComponent<ResourceManager>();
  Initialize();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "init resources skipped."));
  EXPECT_EQ(ReadFile(Persistent() / "Unit.csv"), ToBytes("unit"));
}

TEST_F(ResourceManagerTest, AFirstRunThatCouldNotCopyIsTriedAgain) {
  struct Case {
    std::string_view what;
    std::string_view list;  // empty: no list at all
    std::string_view error;
  };
  const Case cases[] = {
      {"no list", "", "init resources failed: cannot read file list from streaming assets."},
      {"no filename column", "name,size\nUnit.csv,1\n",
       "init resources failed: the file list has no \"filename\" column."},
      {"a write fails", "filename\nBlocked.csv\n", "copy error: "},
  };
  for (const Case& c : cases) {
    TempFolder case_folder;
    engine.App().SetFolders(case_folder.Path() / "content", case_folder.Path() / "user");
    if (!c.list.empty()) case_folder.Write("content/packaged/FileList.csv", c.list);
    case_folder.Write("content/packaged/Blocked.csv", "x");
    case_folder.Write("content/packaged/Unit.csv", "x");
    // A directory that already has the target's name makes the write of that file fail.
    std::filesystem::create_directories(case_folder.Path() / "user" / "persistent" / "Blocked.csv");
    // The second run shows that a failed copy is not recorded as done: if it were, the run would
    // log a skip instead of the same error.
    for (int run = 0; run < 2; ++run) {
      Initialize();
      EXPECT_TRUE(log.Contains(eLogLevel::Error, c.error)) << c.what << ", run " << run;
      EXPECT_FALSE(log.Contains(eLogLevel::Info, "init resources skipped.")) << c.what;
      EXPECT_FALSE(FileExists(Persistent() / "Unit.csv")) << c.what;
      log.Clear();
    }
  }
}

TEST_F(ResourceManagerTest, HotFixOffSkipsTheCopyAndTheUpdate) {
  resources->_disable_hotfix = true;
  folder.Write("content/packaged/FileList.csv", "filename\nUnit.csv\n");
  folder.Write("content/packaged/Unit.csv", "unit");
  Initialize();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "skip init resource according to _disable_hotfix."));
  EXPECT_FALSE(FileExists(Persistent() / "Unit.csv"));
}

TEST_F(ResourceManagerTest, TheEditorCopiesNothingAndFinishesAtOnce) {
  engine.App().SetEditor(true);
  folder.Write("content/packaged/FileList.csv", "filename\nUnit.csv\n");
  folder.Write("content/packaged/Unit.csv", "unit");
  Initialize();
  EXPECT_TRUE(resources->_hotfix_update_complete);
  // The list and the file it names are both in place, so it is the editor mode alone that holds
  // back the copy.
  EXPECT_FALSE(FileExists(Persistent() / "Unit.csv"));
  EXPECT_FALSE(MyPlayerPrefs::GlobalInstance().HasKey("init_res_"));
}

}  // namespace
}  // namespace brevink
