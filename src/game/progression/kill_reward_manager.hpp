// Kill rewards: owning the treasure FanHunDeng shows a bar that every 10 kills fill once; the player
// may claim as many rewards as the treasure's value allows. The server counts kills and claims; the
// client draws the bar and sends the claim.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class TextureWidget;

class KillRewardManager : public Singleton<KillRewardManager> {
 public:
  static void Describe(Type<KillRewardManager>& type);

  void Start() override;

  /// The text of actions 37 and 38: "claimed^progress".
  void LoadKillRewardText(std::string_view v);
  void RefreshKillProgress(int32_t progress, int32_t reward_count);
  void SetKillRewardMaxCount(int32_t reward_max_count);
  void OnClickKillReward();
  void OnResetModule();
  void Refresh();

  int32_t _kill_progress_full = 10;
  int32_t _kill_progress = 0;
  int32_t _cur_reward_count = 0;
  int32_t _reward_max_count = 0;
  Handle<TextureWidget> _progress_fill;
  Handle<Label> _reward_count;
  Handle<TextureWidget> _reward_count_bg;
  std::vector<Handle<TextureWidget>> _reward_extras;

 private:
  void ShowBar(bool show);
};

}  // namespace brevink
