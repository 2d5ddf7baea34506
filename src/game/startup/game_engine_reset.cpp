// The game reset: every manager that holds the account's state forgets it, in a fixed order, and the
// title dialog shows again. A failing step is logged and the later ones still run, so that a reset
// never leaves the old account half in place.
#include <exception>
#include <memory>
#include <string_view>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/hotfix/reflection_runtime_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/message_box.hpp"
#include "platform/base/log.hpp"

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

/// A manager's own reset; a scene without it logs the missing instance and the reset goes on.
template <class T>
void ResetModule(GameEngine&) {
  if (Handle<T> manager = T::Instance()) manager->OnResetModule();
}

/// The clean-up, in exactly this order.
constexpr ResetStep kResetSteps[] = {
    {"CloudSave.ResetNetwork", [](GameEngine&) { CloudSave::Instance().ResetNetwork(); }},
    {"NetworkDataManager.ClearAllCallbacks", [](GameEngine&) { NetworkDataManager::Instance()->ClearAllCallbacks(); }},
    {"StoryManager.OnResetModule", &ResetModule<StoryManager>},
    {"QuestDataManager.OnResetModule", &ResetModule<QuestDataManager>},
    {"GameEngineHotFix.Reset", &ResetHotFixSide},
    {"DataControl.OnResetModule", [](GameEngine&) { DataControl::Instance()->OnResetModule(); }},
    {"TalkManager.OnResetModule", &ResetModule<TalkManager>},
    {"VillageUIManager.OnResetModule", &ResetModule<VillageUIManager>},
    {"MiniMap.OnResetModule", &ResetModule<MiniMap>},
    {"EnemyManager.OnResetModule", &ResetModule<EnemyManager>},
    {"BattleManager.OnResetModule", &ResetModule<BattleManager>},
    {"MenPaiBuildingManager.OnResetModule", &ResetModule<MenPaiBuildingManager>},
    {"TimeRewardManager.OnResetModule", &ResetModule<TimeRewardManager>},
    {"FuLuManager.OnResetModule", &ResetModule<FuLuManager>},
    {"ShenBaoManager.OnResetModule", &ResetModule<ShenBaoManager>},
    {"TriggerAssetManager.OnResetModule", &ResetModule<TriggerAssetManager>},
    {"KillRewardManager.OnResetModule", &ResetModule<KillRewardManager>},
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
