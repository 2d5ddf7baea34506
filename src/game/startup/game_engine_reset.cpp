// The game reset: every manager that holds the account's state forgets it, in a fixed order, and the
// title dialog shows again. A failing step is logged and the later ones still run, so that a reset
// never leaves the old account half in place.
#include <exception>
#include <memory>
#include <string_view>

#include "game/core/my_player_prefs.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/hotfix/reflection_runtime_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/message_box.hpp"
#include "platform/base/log.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

namespace {

/// The reason that the hot-update side's "Reset" is given by a game reset.
constexpr int32_t kResetReason = 0;

struct ResetStep {
  std::string_view name;
  void (*run)(GameEngine& engine);
};

void ResetHotFixSide(GameEngine& engine) {
  switch (engine._runtime_type) {
    case RuntimeType::Reflection:
      if (auto host = ReflectionRuntimeManager::Instance()) host->ResetModules(kResetReason);
      break;
    case RuntimeType::Interpreter:
      if (auto host = HotFixRuntimeManager::Instance()) host->ResetModules(kResetReason);
      break;
    default: break;
  }
}

template <const std::string_view& kName>
void NotYetWritten(GameEngine&) {
  Unfinished(kName);
}

constexpr std::string_view kStory = "StoryManager.OnResetModule";
constexpr std::string_view kQuest = "QuestDataManager.OnResetModule";
constexpr std::string_view kTalk = "TalkManager.OnResetModule";
constexpr std::string_view kVillage = "VillageUIManager.OnResetModule";
constexpr std::string_view kMiniMap = "MiniMap.OnResetModule";
constexpr std::string_view kEnemy = "EnemyManager.OnResetModule";
constexpr std::string_view kBattle = "BattleManager.OnResetModule";
constexpr std::string_view kMenPai = "MenPaiBuildingManager.OnResetModule";
constexpr std::string_view kTimeReward = "TimeRewardManager.OnResetModule";
constexpr std::string_view kFuLu = "FuLuManager.OnResetModule";
constexpr std::string_view kShenBao = "ShenBaoManager.OnResetModule";
constexpr std::string_view kTriggerAsset = "TriggerAssetManager.OnResetModule";
constexpr std::string_view kKillReward = "KillRewardManager.OnResetModule";

/// The clean-up, in exactly this order.
constexpr ResetStep kResetSteps[] = {
    {"CloudSave.ResetNetwork", [](GameEngine&) { CloudSave::Instance().ResetNetwork(); }},
    {"NetworkDataManager.ClearAllCallbacks", [](GameEngine&) { NetworkDataManager::Instance()->ClearAllCallbacks(); }},
    {kStory, &NotYetWritten<kStory>},
    {kQuest, &NotYetWritten<kQuest>},
    {"GameEngineHotFix.Reset", &ResetHotFixSide},
    {"DataControl.OnResetModule", [](GameEngine&) { DataControl::Instance()->OnResetModule(); }},
    {kTalk, &NotYetWritten<kTalk>},
    {kVillage, &NotYetWritten<kVillage>},
    {kMiniMap, &NotYetWritten<kMiniMap>},
    {kEnemy, &NotYetWritten<kEnemy>},
    {kBattle, &NotYetWritten<kBattle>},
    {kMenPai, &NotYetWritten<kMenPai>},
    {kTimeReward, &NotYetWritten<kTimeReward>},
    {kFuLu, &NotYetWritten<kFuLu>},
    {kShenBao, &NotYetWritten<kShenBao>},
    {kTriggerAsset, &NotYetWritten<kTriggerAsset>},
    {kKillReward, &NotYetWritten<kKillReward>},
    {"MyPlayerPrefs.ClearUid", [](GameEngine&) { MyPlayerPrefs::ClearUid(); }},
};

}  // namespace

void GameEngine::RequestResetGame(eNetworkErrorType error_type) {
  const bool token_error = error_type == eNetworkErrorType::Token || error_type == eNetworkErrorType::OtherClientLogin;
  auto message = Ref<MessageBoxSession>(std::make_shared<MessageBoxSession>());
  message->SetTitleLocalized("tip_network_error_title")
      .SetContentLocalized(token_error ? "tip_network_reconnect_content_token_error" : "tip_network_error_content")
      .AddButtonLocalized("ui_ok", [self = Handle<GameEngine>(this)] {
        if (self) self->ResetGame();
      });
  if (Handle<MessageBoxDlg> boxes = MessageBoxDlg::Instance()) boxes->ShowUp(message);
}

void GameEngine::ResetGame() {
  LogInfo("reset game");
  ResetGameCleanUp();
  if (Ref<TitleDlg> title = HotFixSingleton<TitleDlg>::Instance()) {
    title->ShowUp(true);
    title->ShowEnterGame();
  }
}

void GameEngine::ResetGameCleanUp() {
  for (const ResetStep& step : kResetSteps) {
    try {
      step.run(*this);
    } catch (const std::exception& error) {
      LogException(error, step.name);
    }
  }
}

}  // namespace brevink
