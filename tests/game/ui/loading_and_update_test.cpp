/*
 * Drives the loading screen and the update prompt on a bare engine, with the handles they need
 * wired by hand. The loading tests read the widgets right after a call, because that screen
 * answers at once, while the prompt needs a frame to open and another to receive a native answer.
 * What the prompt decided is read from outside it: a quit request or an opened link on the
 * application, or the arguments that the plugin recorded.
 */
#include <gtest/gtest.h>

#include "game/core/utils.hpp"
#include "game/server/game_config.hpp"

#include "game/native/native_manager.hpp"
#include "game/native/tap_update.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "game/ui/update_app_dlg.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "support/engine_fixture.hpp"
#include "support/native_stand_in.hpp"

namespace brevink {
namespace {

class InitLoadingUiTest : public EngineFixture {
 protected:
  InitLoadingUiTest() {
    auto holder = engine.CreateObject("loading");
    loading = holder->AddComponent<InitLoadingUi>();
    loading->_dlg = engine.CreateObject("screen", &holder->Transform());
    loading->_info_lb = engine.CreateObject("info", &loading->_dlg->Transform())->AddComponent<Label>();
    auto bar = engine.CreateObject("bar", &loading->_dlg->Transform());
    loading->_progress_bar = bar->AddComponent<ProgressBar>();
    // Bar and dialog both start inactive, so an active state seen later can only come from the
    // calls under test.
    bar->SetActive(false);
    loading->_dlg->SetActive(false);
  }
  Handle<InitLoadingUi> loading;
};

TEST_F(InitLoadingUiTest, ProgressShowsAHiddenBarAndHidingItLeavesTheText) {
  loading->ShowUp();
  EXPECT_TRUE(loading->_dlg->ActiveSelf());
  loading->ShowProgress(0.3f);
  EXPECT_TRUE(loading->_progress_bar->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(loading->_progress_bar->Value(), 0.3f);
  loading->HideProgress();
  loading->ShowInfoByKey("tip_checking_app_version");
  // Checked after ShowInfoByKey, so it also shows that setting a text does not bring the bar back.
  EXPECT_FALSE(loading->_progress_bar->Object().ActiveSelf());
  EXPECT_EQ(loading->_info_lb->Text(), "tip_checking_app_version");  // no table: the key stands
  loading->ShowInfo("3/7 files");
  EXPECT_EQ(loading->_info_lb->Text(), "3/7 files");
  loading->Hide();
  EXPECT_FALSE(loading->_dlg->ActiveSelf());
}

class UpdateAppDlgTest : public EngineFixture {
 protected:
  UpdateAppDlgTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    auto holder = engine.CreateObject("update");
    prompt = holder->AddComponent<UpdateAppDlg>();
    prompt->_dlg = engine.CreateObject("prompt", &holder->Transform());
    prompt->_dlg->SetActive(false);
  }
  Handle<UpdateAppDlg> prompt;
};

TEST_F(UpdateAppDlgTest, PromptOpensAtTheEndOfTheFrameAndCancelQuits) {
  prompt->ShowUp();
  EXPECT_FALSE(prompt->_dlg->ActiveSelf());
  StepFrames(1);
  EXPECT_TRUE(prompt->_dlg->ActiveSelf());
  prompt->OnClickCancel();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "on click cancel."));
  EXPECT_TRUE(engine.App().QuitRequested());
}

TEST_F(UpdateAppDlgTest, UpdateOutsideTheTapChannelOpensTheReviewLink) {
  auto config = MakeRef<GameConfig>();
  config->_channel = eGameChannel::Ios;
  config->_review_url_cn = "https://store.example/cn";
  // With _cn_or_en true the link comes from _review_url_cn. No other link is filled in, so a wrong
  // choice would fail the URL check below.
  config->_cn_or_en = true;
  GameConfig::SetInstance(config);
  engine.App().SetEditor(false);
  engine.App().SetPlatform(ePlatform::IPhonePlayer);
  prompt->OnClickUpdate();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "on click update."));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "UpdateByOpenUrl: "));
  EXPECT_EQ(engine.App().OpenedUrl(), "https://store.example/cn");
  // Opening the link leaves the application running; in these tests only a cancel asks it to quit.
  EXPECT_FALSE(engine.App().QuitRequested());
}

TEST_F(UpdateAppDlgTest, SdkUpdateWithoutTheServiceLogsAndKeepsThePrompt) {
  prompt->UpdateBySdk();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "_tap_update is null."));
  log.Clear();
  EXPECT_FALSE(engine.App().QuitRequested());
}

TEST_F(UpdateAppDlgTest, SdkUpdateStartsTheServiceAndItsCancelQuits) {
  // The test keeps its own pointer to the plugin, since it scripts the answer and reads the
  // recorded arguments after handing it to the host.
  auto plugin = std::make_shared<NativeStandInPlugin>();
  engine.Service<NativePluginHost>().Install(plugin);
  engine.Service<NativeWaitPanelHost>().Install(std::make_shared<RecordingWaitPanel>());
  auto config = MakeRef<GameConfig>();
  config->_server_url = MakeRef<ServerUrlConfig>();
  GameConfig::SetInstance(config);
  engine.App().SetPlatform(ePlatform::Android);
  // Plugin, wait panel, config and platform are all set before NativeManager is created and gets
  // its first frame, so its start-up finds them in place.
  engine.CreateObject("NativeRoot")->AddComponent<NativeManager>();
  StepFrames(1);
  plugin->AnswerWith("updateGame", {{"TapUpdate.cancel", "{}"}});
  prompt->UpdateBySdk();
  ASSERT_TRUE(prompt->_tap_update);
  EXPECT_EQ(plugin->LastArgs("updateGame"), "[]");
  // Join waits for the plugin to finish answering, and the frame after it delivers the answer.
  // Checking for the quit before both are done would be too early.
  plugin->Join();
  StepFrames(1);
  EXPECT_TRUE(engine.App().QuitRequested());
}

}  // namespace
}  // namespace brevink
