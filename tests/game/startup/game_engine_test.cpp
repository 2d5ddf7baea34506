#include "game/startup/game_engine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/time.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

TEST(RoundedFrameRateTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    std::uint32_t numerator, denominator;
    int expected;
  };
  for (const Case& c :
       {Case{60000, 1001, 60}, Case{121, 2, 60}, Case{119, 2, 60}, Case{123, 2, 62}, Case{30, 1, 30}, Case{0, 0, 0}}) {
    EXPECT_EQ(RoundedFrameRate(c.numerator, c.denominator), c.expected) << c.numerator << "/" << c.denominator;
  }
}

/// The entry registers a title dialog that counts its operations in the global `title`, and its Reset
/// records the reason, failing for a reason other than 0.
constexpr std::string_view kBundle = R"({"modules": [
  {"name": "HotFix_Project.GameEngineHotFix", "source":
    "title = {enter = 0, shown = 0, quick = false}\nreset_reason = -1\nlocal Title = {}\nTitle.__index = Title\nfunction Title:ShowEnterGame() title.enter = title.enter + 1 end\nfunction Title:ShowUp(quick) title.shown = title.shown + 1 title.quick = quick end\nlocal M = {}\nfunction M.Initialize() TitleDlg.SetInstance(setmetatable({}, Title)) end\nfunction M.Reset(reason) reset_reason = reason end\nreturn M"}
]})";

class GameEngineTest : public EngineFixture {
 protected:
  GameEngineTest() {
    engine.App().SetEditor(true);
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    engine.Service<Resources>().SetRoot(engine.App().ContentPath());
    folder.Write("content/Dlg/TitleDlg.json", R"({"name": "TitleDlg"})");
    folder.Write("content/Dlg/BagDlg.json", R"({"name": "BagDlg"})");
  }

  /// Builds the start-up objects; the game engine starts with the next frame.
  void MakeScene() {
    auto managers = engine.CreateObject("Managers");
    managers->AddComponent<ResourceManager>();
    managers->AddComponent<HotFixRuntimeManager>();
    dlgs = engine.CreateObject("Dlgs");
    game = managers->AddComponent<GameEngine>();
    game->_dlgs_p = Handle<Transform>(&dlgs->Transform());
  }

  int64_t ScriptNumber(std::string_view expression) {
    int64_t value = -99;
    ScriptHost& host = engine.Service<ScriptHost>();
    host.Function("Report", [&value](int64_t reported) { value = reported; }, {"value"});
    host.Run("Report(" + std::string(expression) + ")", "probe");
    return value;
  }

  /// Runs frames until the start-up has shown the title, or a bound.
  void StartUp() {
    MakeScene();
    StepFrames(40);
  }

  TempFolder folder;
  Handle<GameObject> dlgs;
  Handle<GameEngine> game;
};

TEST_F(GameEngineTest, StartUpRecordsAModuleForEachDialogAndHandsOverToTheTitle) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();

  EXPECT_EQ(ScriptNumber("title.enter"), 1);
  EXPECT_EQ(engine.Time().TargetFrameRate(), 30);
  ASSERT_TRUE(game->_title_dlg);
  EXPECT_EQ(game->_title_dlg->Name(), "TitleDlg");
  // The title dialog is made once, and every template under "Dlg" gets a module.
  ASSERT_EQ(dlgs->Transform().ChildCount(), 2);
  ASSERT_EQ(game->_modules.size(), 2u);
  EXPECT_EQ(game->_modules[0]._name, "BagDlg");
  EXPECT_EQ(game->_modules[0]._type_full_name, "HotFix_Project.BagDlgModule");
  EXPECT_EQ(game->_modules[1]._name, "TitleDlg");
  EXPECT_FALSE(game->_modules[1]._asset_reference);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "log is enabled."));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "DEVICE INFO:"));
  log.Clear();  // the managers of later parts are not in this scene
}

TEST_F(GameEngineTest, AMissingAssemblyIsLoggedAndTheStartUpEndsWithoutATitle) {
  StartUp();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "加载热更代码失败。"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "is not initialized"));
  EXPECT_TRUE(game);
  log.Clear();
}

TEST_F(GameEngineTest, OutsideTheEditorWithoutTheSwitchLoggingEndsAfterSayingSo) {
  engine.App().SetEditor(false);
  MakeScene();
  StepFrames(1);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().text, "log is disabled.");
  EXPECT_FALSE(engine.Log().Enabled());
}

TEST_F(GameEngineTest, EnergySaveSetsTheFrameRate) {
  MakeScene();
  game->SetEnergySave(eEnergySaveLevel::Fps60);
  EXPECT_EQ(engine.Time().TargetFrameRate(), 60);
  engine.Time().SetRefreshRate(123, 2);
  game->SetEnergySave(eEnergySaveLevel::Off);
  EXPECT_EQ(engine.Time().TargetFrameRate(), 62);
  EXPECT_EQ(engine.Time().VSyncCount(), 1);  // in the editor
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "rounded frame rate: 62"));
}

TEST_F(GameEngineTest, AResetRunsEveryStepResetsTheScriptsAndShowsTheTitleAgain) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();
  MyPlayerPrefs::SetUid(1001);
  log.Clear();

  game->ResetGame();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "reset game"));
  EXPECT_EQ(ScriptNumber("reset_reason"), 0);
  EXPECT_EQ(ScriptNumber("title.shown"), 1);
  EXPECT_EQ(ScriptNumber("title.quick and 1 or 0"), 1);
  EXPECT_EQ(ScriptNumber("title.enter"), 2);
  // The account's store is gone: reading it now logs its error.
  log.Clear();
  MyPlayerPrefs::UserInstance();
  EXPECT_GT(log.Count(eLogLevel::Error), 0);
  log.Clear();
}

}  // namespace
}  // namespace brevink
