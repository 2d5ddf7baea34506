#include "game/map/world/map_links.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/map/world/quiet_instance.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/reward_tips.hpp"

namespace brevink::map_links {

namespace {

constexpr int32_t kTuMoLingState = 101;  // the map state of the demon-slaying token

}  // namespace

void ShowTip(const std::string& key) { ShowTipText(LocalizationService::Get(key)); }

void ShowTipText(const std::string& text) {
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowTip(text);
}

bool IsBagAlmostFull() { return EquipBag::HasInstance() && EquipBag::Instance()->IsBagAlmostFull(); }

void OpenBag() {
  if (EquipBag::HasInstance()) EquipBag::Instance()->ShowUp();
}

int32_t PlayerUnitMaxLv() {
  Handle<DataControl> data = FindQuietly<DataControl>();
  return data ? data->GetPlayerUnitMaxLv() : 0;
}

std::optional<int32_t> AutoUseTuMoLingBagPos() {
  Handle<FuLuManager> talismans = FindQuietly<FuLuManager>();
  Ref<MatCountFuLuData> token = talismans ? talismans->SeekMatCountFuLuData(kTuMoLingState) : nullptr;
  if (!token || !token->_auto_use) return std::nullopt;
  return token->GetBagPos();
}

bool IsAllowUseTuMoLingInMap(int32_t map_id) { return FuLuManager::IsAllowUseTuMoLingInMap(map_id); }

void ShowTuMoLingToast() {
  Handle<MapRewardManager> rewards = FindQuietly<MapRewardManager>();
  if (!rewards) return;
  Handle<GlobalThings> things = GlobalThings::Instance();
  rewards->ShowReward(things ? things->_tex_tumoling : nullptr, Color(0, 0, 0, 0),
                      LocalizationService::Get("ui_use_tumoling"), LocalizationService::Get("ui_use_item"), 0);
}

Handle<GameObject> MapKillEnemyEffect() {
  Handle<GlobalThings> things = GlobalThings::Instance();
  return things ? things->_map_kill_enemy_effect : Handle<GameObject>();
}

}  // namespace brevink::map_links
