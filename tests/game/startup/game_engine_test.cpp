// The game engine's start-up: the modules of the dialogs, the loading bar, the texts, the frame rate, the map
// steps and the script host's symbols, and how it ends without an assembly or a host.
#include "game/startup/game_engine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/startup/game_engine_fixture.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "platform/base/files.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/time.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/localization.hpp"
#include "platform/widgets/progress_bar.hpp"

namespace brevink {
namespace {

using GameEngineTest = GameEngineFixture;

// Rates come as fractions. 60000/1001 is about 59.94 and gives 60; 121/2 is 60.5 and goes down to
// 60, while 119/2 is 59.5 and goes up to 60. Rounding halves upwards would give 61 for 121/2. A
// rate of 0/0 gives 0 and must not divide.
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

// Follows a whole start-up with both templates in the content folder. The counter in the script
// shows that the title was entered exactly once.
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
  // The modules come in name order, BagDlg before TitleDlg, and the type name is built from the
  // template's name: "HotFix_Project." + "BagDlg" + "Module".
  EXPECT_EQ(game->_modules[0]._name, "BagDlg");
  EXPECT_EQ(game->_modules[0]._type_full_name, "HotFix_Project.BagDlgModule");
  EXPECT_EQ(game->_modules[1]._name, "TitleDlg");
  EXPECT_FALSE(game->_modules[1]._asset_reference);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "log is enabled."));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "DEVICE INFO:"));
  log.Clear();  // the managers of later parts are not in this scene
}

// The loading screen is built by hand, and the frames are stepped one at a time instead of through
// StartUp, so that the bar can be read after each one.
TEST_F(GameEngineTest, TheLoadingBarStepsThroughItsValuesAndHidesBeforeTheTitle) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  auto loading = engine.CreateObject("loading")->AddComponent<InitLoadingUi>();
  loading->_dlg = engine.CreateObject("dlg", &loading->Object().Transform());
  loading->_info_lb = engine.CreateObject("info", &loading->_dlg->Transform())->AddComponent<Label>();
  auto bar = engine.CreateObject("bar", &loading->_dlg->Transform())->AddComponent<ProgressBar>();
  loading->_progress_bar = bar;
  bar->SetValue(0);
  // Hidden at first, so that sampling begins only once the start-up itself shows the screen.
  loading->_dlg->SetActive(false);
  MakeScene();

  // The resource manager shows the screen first, with the bar as it was. 0.85 is set and overwritten
  // within one frame: the interpreter host without a debugger does not wait.
  std::vector<float> seen;
  for (int frame = 0; frame < 40; ++frame) {
    StepFrames(1);
    // A value is kept only while the screen is visible and only when it differs from the last one
    // kept. Frames that leave the bar alone add nothing, and a value overwritten within its frame
    // is not seen.
    if (loading->_dlg->ActiveSelf() && (seen.empty() || seen.back() != bar->Value())) seen.push_back(bar->Value());
  }
  EXPECT_EQ(seen, (std::vector<float>{0, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.8f, 0.9f, 0.99f}));
  EXPECT_FALSE(loading->_dlg->ActiveSelf());
  EXPECT_EQ(ScriptNumber("title.enter"), 1);
  log.Clear();
}

// The start-up leaves the frame rate at 30, so reading 60 afterwards shows that the script's call
// reached the engine.
TEST_F(GameEngineTest, ScriptsReadTheModulesAndSetTheFrameRate) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();
  EXPECT_EQ(ScriptNumber("#GameEngine.Instance()._modules"), 2);
  engine.Service<ScriptHost>().Run("GameEngine.Instance():SetEnergySave(2)", "probe");
  EXPECT_EQ(engine.Time().TargetFrameRate(), 60);
  log.Clear();
}

// Both files hold the same key with different texts, so the text read tells which file it came
// from. Reload goes back to the table's own file and drops the patch.
TEST_F(GameEngineTest, TheLocalisationFileReplacesTheBuiltInTextsOnlyForThatReload) {
  folder.Write("built_in/Localization.csv", "KEY,English\ntip_init_loading,Built in\n");
  folder.Write("content/Resources/Localization.csv", "KEY,English\ntip_init_loading,Patched\n");
  auto table = std::make_shared<Localization>(folder.Path() / "built_in" / "Localization.csv");
  // The table is set before the start-up, which then patches this one; the test below covers a
  // start-up that finds none.
  engine.Service<LocalizationService>().SetTable(table);
  StartUp();
  EXPECT_EQ(table->Get("tip_init_loading"), "Patched");
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "patch localization result: "));
  ASSERT_TRUE(table->Reload());
  EXPECT_EQ(table->Get("tip_init_loading"), "Built in");
  log.Clear();
}

// With no table set, the start-up makes one from the content's file. The text comes from the
// Chinese column, the first after the key.
TEST_F(GameEngineTest, WithoutATableOfTextsTheContentsOwnFileIsTheBuiltInOne) {
  folder.Write("content/Resources/Localization.csv", "KEY,Chinese,English\ntip_init_loading,加载中,Loading\n");
  StartUp();
  const std::shared_ptr<Localization> table = engine.Service<LocalizationService>().Table();
  ASSERT_TRUE(table);
  EXPECT_EQ(LocalizationService::Get("tip_init_loading"), "加载中");
  ASSERT_TRUE(table->Reload());  // the built-in file itself, not only the patch
  EXPECT_EQ(table->Get("tip_init_loading"), "加载中");
  log.Clear();
}

// No assembly is written to the content folder. The load fails with an error, the title step then
// logs its own, and the engine object is still there afterwards.
TEST_F(GameEngineTest, AMissingAssemblyIsLoggedAndTheStartUpEndsWithoutATitle) {
  StartUp();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "加载热更代码失败。"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "is not initialized"));
  EXPECT_TRUE(game);
  log.Clear();
}

TEST_F(GameEngineTest, OutsideTheEditorWithoutTheSwitchLoggingEndsAfterSayingSo) {
  // Undoes the fixture's setting, and has to come before the engine's first frame, when the choice
  // about logging is made.
  engine.App().SetEditor(false);
  MakeScene();
  StepFrames(1);
  // back() needs at least one entry.
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().text, "log is disabled.");
  EXPECT_FALSE(engine.Log().Enabled());
}

// Runs no frames, so the rates come from the calls alone. With saving off the display's rate is
// used: 123/2 is 61.5, which rounds to the even 62.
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

// None of the five map objects is in the scene, so each step leaves a warning with its name.
// Comparing the whole list checks the order and that none is repeated.
TEST_F(GameEngineTest, TheMapStepsRunInTheirOrderAndAMapLessSceneSkipsThemWithAWarning) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();
  const std::vector<std::string> steps = {"MiniMap", "GlobalMapControl", "EnemyManager", "MapAreaTipManager",
                                          "MapUnitManager"};
  EXPECT_EQ(NamedManagers(log, eLogLevel::Warning, steps), steps);
  EXPECT_EQ(ScriptNumber("title.enter"), 1);  // and the start-up went on to the title
  log.Clear();
}

TEST_F(GameEngineTest, TheStartUpLoadsTheFirstMiniMapWithItsSavedFog) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  Handle<MiniMap> mini_map = engine.CreateObject("MiniMap")->AddComponent<MiniMap>();
  // The mask's path is asked for while the index is "0_0", so the index is set just for that and
  // cleared again below. The start-up then has to choose the first map on its own.
  mini_map->_map_index = "0_0";
  // 16384 bytes are 128 columns of 128 rows, stored column by column: column 1, row 0 is at 1 *
  // 128 + 0 = 128.
  std::string fog(16384, '\0');
  fog[128] = 2;  // column 1, row 0: explored
  // The folder has to exist before the mask can be written into it.
  std::filesystem::create_directories(std::filesystem::path(mini_map->GetMaskFilePath()).parent_path());
  WriteFileAtomic(mini_map->GetMaskFilePath(), Bytes(fog.begin(), fog.end()));
  mini_map->_map_index.clear();
  StartUp();
  EXPECT_EQ(mini_map->_map_index, "0_0");
  ASSERT_TRUE(mini_map->_map_mask_tex);
  EXPECT_EQ(mini_map->_map_mask_tex->GetPixel(1, 0).a, 0);
  // Byte 1 of the file, which was left at 0. Were rows and columns swapped on loading, the
  // explored spot would turn up here instead.
  EXPECT_EQ(mini_map->_map_mask_tex->GetPixel(0, 1).a, 1);
  EXPECT_FALSE(log.Contains(eLogLevel::Warning, "no MiniMap "));
  log.Clear();
}

TEST_F(GameEngineTest, WithoutAHostTheStartUpStillReachesTheTitleStepAndMakesNoObjects) {
  MakeScene();
  // Set before the first frame, while the engine has not yet picked its host. With 7 no host is
  // made, so no assembly load is tried and its error must be absent.
  game->_runtime_type = static_cast<RuntimeType>(7);
  StepFrames(40);
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "加载热更代码失败。"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "is not initialized"));  // the title step ran
  EXPECT_FALSE(game->CreateHotFixObject("HotFix_Project.TitleDlgModule"));
  log.Clear();
}

// The title's ShowEnterGame calls Trace, which takes the stack while that script function is still
// running. The file name appears only in the .pdb, so finding it in the trace shows that the
// symbols were loaded.
TEST_F(GameEngineTest, InTheEditorTheSymbolsLoadSoThatScriptTracesNameFiles) {
  folder.Write("content/scripts/HotFix_Project.dll",
               R"({"modules": [{"name": "HotFix_Project.GameEngineHotFix", "source":
    "local Title = {}\nTitle.__index = Title\nfunction Title:ShowEnterGame() Trace() end\nlocal M = {}\nfunction M.Initialize() TitleDlg.SetInstance(setmetatable({}, Title)) end\nreturn M"}]})");
  folder.Write("content/scripts/HotFix_Project.pdb",
               R"({"files": {"HotFix_Project.GameEngineHotFix": "game_engine_hot_fix.lua"}})");
  std::string trace;
  ScriptHost& host = engine.Service<ScriptHost>();
  // Registered before the start-up, because the script calls it during those frames.
  host.Function("Trace", [&] { trace = host.StackTrace(); });
  StartUp();
  EXPECT_NE(trace.find("game_engine_hot_fix.lua"), std::string::npos) << trace;
  log.Clear();
}

}  // namespace
}  // namespace brevink
