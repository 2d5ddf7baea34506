#include "game/progression/kill_reward_manager.hpp"

#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void KillRewardManager::Describe(Type<KillRewardManager>& type) {
  using M = KillRewardManager;
  type.Base<Component>()
      .Field("_kill_progress_full", &M::_kill_progress_full)
      .Field("_progress_fill", &M::_progress_fill)
      .Field("_reward_count", &M::_reward_count)
      .Field("_reward_count_bg", &M::_reward_count_bg)
      .Field("_reward_extras", &M::_reward_extras)
      .Method("OnClickKillReward", &M::OnClickKillReward);
}
BREVINK_TYPE(KillRewardManager)

}  // namespace brevink
