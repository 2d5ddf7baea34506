#include "app/monkey_hooks.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/network_block.hpp"
#include "game/startup/game_engine.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "game/ui/message_box.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_delegate.hpp"

namespace brevink {

Monkey::Hooks GameMonkeyHooks(Engine& engine) {
  Monkey::Hooks hooks;
  // As a network fault would: the socket closes without the player asking, and the channel's own
  // reconnection has to bring it back.
  hooks.cut_connection = [] {
    CloudSave& channel = CloudSave::Instance();
    if (!channel.IsWebSocketOpen()) return false;
    channel.DisconnectToServer(false);
    return true;
  };
  // The reset that an unrecoverable channel error asks for: the channel is closed as the server's
  // "log in again" does, the player is asked, then sent to the title. A scene without the message box
  // cannot ask, so it goes back to the title at once.
  hooks.reset = [&engine] {
    Handle<GameEngine> game = engine.FindObjectOfType<GameEngine>();
    if (!game || !CloudSave::Instance().IsLoadHeroAndBagReceived()) return false;
    CloudSave::Instance().DisconnectToServer(true);
    if (engine.FindObjectOfType<MessageBoxDlg>()) {
      game->RequestResetGame(eNetworkErrorType::Normal);
    } else {
      game->ResetGame();
    }
    return true;
  };
  hooks.explained_wait = [&engine]() -> std::string {
    if (auto block = engine.FindObjectOfType<NetworkBlock>(); block && block->IsBlocking()) return "the wait panel";
    if (auto loading = engine.FindObjectOfType<InitLoadingUi>();
        loading && loading->_dlg && loading->_dlg->ActiveInHierarchy()) {
      return "the loading screen";
    }
    if (auto stories = engine.FindObjectOfType<StoryManager>(); stories && stories->IsPlaying()) return "a story";
    if (auto battle = engine.FindObjectOfType<BattleManager>();
        battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle) {
      return "a battle";
    }
    return {};
  };
  hooks.online = [] { return CloudSave::Instance().IsWebSocketOpen(); };
  // The test bench is the developer's: its buttons start battles and grant items regardless of the game's state.
  hooks.leave_alone = [](const GameObject& object) {
    if (object.GetComponentInParent<TestBed>()) return true;
    const auto button = object.GetComponent<Button>();
    if (!button) return false;
    for (const EventDelegate& call : button->OnClickList()) {
      if (call.target && call.target->GetComponent<TestBed>()) return true;
    }
    return false;
  };
  return hooks;
}

}  // namespace brevink
