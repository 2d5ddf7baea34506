/*
 * Draws the kill reward bar and turns a click on it into a claim or a tip. New counts and a new
 * maximum are stored first and then handed to Refresh, which redraws every widget from the fields
 * alone, so they may arrive in any order. A claim changes no count here; the display moves on when
 * the next counts are loaded.
 */
#include "game/progression/kill_reward_manager.hpp"

#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"

#include <algorithm>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/quests/player_links.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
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

namespace brevink {

namespace {

constexpr int32_t kKillRewardAsset = 10;
const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kFullGrey{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};
const Color kClaimGreen{0, 168 / 255.0f, 0, 1};
const Color kFillGrey{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1};

void Tip(std::string_view key) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ShowTip(LocalizationService::Get(key));
}

}  // namespace

// Resetting at the start keeps the bar hidden until a positive maximum arrives.
void KillRewardManager::Start() { OnResetModule(); }

// The text puts claims first, while RefreshKillProgress takes progress first: "3^25" means 3
// claimed and a progress of 25. Text without exactly two fields leaves the old counts.
void KillRewardManager::LoadKillRewardText(std::string_view v) {
  std::vector<std::string> parts = Split(v, '^');
  if (parts.size() != 2) return;
  int32_t claimed = 0;
  int32_t progress = 0;
  TryParseInt32(parts[0], claimed);
  TryParseInt32(parts[1], progress);
  RefreshKillProgress(progress, claimed);
}

void KillRewardManager::RefreshKillProgress(int32_t progress, int32_t reward_count) {
  _kill_progress = progress;
  _cur_reward_count = reward_count;
  Refresh();
}

void KillRewardManager::SetKillRewardMaxCount(int32_t reward_max_count) {
  _reward_max_count = reward_max_count;
  ShowBar(_reward_max_count > 0);
  Refresh();
}

void KillRewardManager::ShowBar(bool show) {
  if (!_progress_fill) return;
  // The parent of the fill is switched, so its siblings under that parent vanish along with it.
  if (Handle<Transform> bar = _progress_fill->GetTransform().Parent()) bar->Object().SetActive(show);
}

void KillRewardManager::Refresh() {
  // The ratio counts full bars and may exceed 1: a progress of 25 with 10 to a bar gives 2.5. The
  // casts keep the fraction that integer division would drop.
  const float ratio = static_cast<float>(_kill_progress) / static_cast<float>(_kill_progress_full);
  if (_progress_fill) {
    _progress_fill->SetFillAmount(std::min(ratio, 1.0f));
    _progress_fill->SetColor(ratio >= 1 ? kWhite : kFillGrey);
  }
  if (_reward_count_bg) {
    // Green means a reward can be claimed, grey that the bar is full but all rewards are taken,
    // black that it is not yet full.
    _reward_count_bg->SetColor(ratio >= 1 ? (_cur_reward_count == _reward_max_count ? kFullGrey : kClaimGreen)
                                          : kBlack);
  }
  // The first extra stands for the second full bar, hence i + 2. At a ratio of 2.5 the first extra
  // is white and the second, which needs 3, stays black.
  for (std::size_t i = 0; i < _reward_extras.size(); ++i) {
    if (_reward_extras[i]) _reward_extras[i]->SetColor(ratio >= static_cast<float>(i + 2) ? kWhite : kBlack);
  }
  if (_reward_count) _reward_count->SetText(std::to_string(_reward_max_count - _cur_reward_count));
}

// The tests run in order and only the first failure shows its tip, so a player with no claims left
// hears that rather than being told to fill the bar.
void KillRewardManager::OnClickKillReward() {
  if (_cur_reward_count == _reward_max_count) return Tip("tip_kill_reward_reach_max");
  if (_kill_progress < _kill_progress_full) return Tip("tip_kill_reward_not_full");
  Ref<EquipBag> bag = EquipBag::Instance();
  if (bag && bag->IsBagAlmostFull()) return Tip("tip_bag_almost_full");
  player_links::GetMapAsset(kKillRewardAsset, nullptr);
}

// Nothing is redrawn, as the bar is hidden; SetKillRewardMaxCount refreshes the widgets when it
// shows the bar again.
void KillRewardManager::OnResetModule() {
  _cur_reward_count = 0;
  _reward_max_count = 0;
  _kill_progress = 0;
  ShowBar(false);
}

}  // namespace brevink
