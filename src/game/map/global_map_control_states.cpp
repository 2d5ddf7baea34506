// The server's asset states: each (id, state) routed by the kind of the id's band to the assets with
// that id, to a few dialogs for special ids, and to the record-chest table.
// First, since it declares MapEnemyDefine for the enemy header.
#include "game/map/global_map_control.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"

namespace brevink {

namespace {

// Applies one server update, an asset id with its state as text, in a fixed order: special
// dialogs, then the switch on the id's kind, then the trigger and area tip managers. Many kinds
// end in one helper that walks a registry vector of the map control; enemies and NPCs go to their
// managers instead. Dialogs and managers are looked up quietly, so an update still goes through
// when one of them is absent.
constexpr int32_t kReviewAssetId = 3;
constexpr int32_t kShopRestAssetId = 12;
constexpr int32_t kActivityFirstId = 78001;
constexpr int32_t kActivityIdCount = 18;

/// A registered dialog, or none without the error of a missing one: the map's states arrive in tests
/// and tools that register only the dialogs they watch.
template <class D>
Ref<D> Dialog() {
  return D::HasInstance() ? D::Instance() : Ref<D>();
}

/// The daily assets, the review switch, the practice hall's chests, the shop's rest and the activities.
void TellSpecialDialogs(int32_t asset_key, eMapAssetState state) {
  if (asset_key == 1 || asset_key == 2) {
    if (Ref<AreaDlg> dialog = Dialog<AreaDlg>()) dialog->SetDailyAssetState(asset_key, state);
  } else if (asset_key == kReviewAssetId) {
    // The dialog gets a plain yes or no: Normal gives true, and every other state, Disable
    // included, gives false.
    if (Ref<TipReviewDlg> dialog = Dialog<TipReviewDlg>()) dialog->SetReviewState(state == eMapAssetState::Normal);
  }
  // Tested on its own, not as another else, so an id in the chest table is reported here whatever
  // the branches above and below do with it.
  if (GlobalLianGongDianTable::Instance().ContainsChestId(asset_key)) {
    if (Ref<LianGongDianDlg> dialog = Dialog<LianGongDianDlg>()) dialog->SetMapAssetState(asset_key, state);
  }
  if (asset_key == kShopRestAssetId) {
    if (Ref<ShopDlg> dialog = Dialog<ShopDlg>()) dialog->SetRestAssetState(kShopRestAssetId, state);
  } else if (asset_key >= kActivityFirstId && asset_key <= kActivityFirstId + kActivityIdCount) {
    if (Ref<ActivityDlg> dialog = Dialog<ActivityDlg>()) dialog->RefreshAssetState(asset_key, state);
  }
}

void RefreshFuBenShow() {
  if (Ref<YunHaiTuDlg> dialog = Dialog<YunHaiTuDlg>()) dialog->RefreshFuBenShow();
}

// The plant is an empty handle when no registered plant had the id; it is passed on as it is.
void RefreshMiJingShow(Handle<PlantDefine> updated_plant) {
  if (Ref<YunHaiTuDlg> dialog = Dialog<YunHaiTuDlg>()) dialog->RefreshMiJingShow(updated_plant);
}

// Goes on after a match, so entries that share an id all change. Returns the last one set, or an
// empty handle if none matched: for entries with ids 5, 7, 5 and a call for 5, the first and third
// are set and the third is returned.
template <class T>
Handle<T> SetEachWithId(const std::vector<Handle<T>>& registry, int32_t id, eMapAssetState state, bool skip_animation) {
  Handle<T> last;
  for (const Handle<T>& asset : registry) {
    if (!asset || asset->_uni_id != id) continue;
    asset->SetState(state, skip_animation);
    last = asset;
  }
  return last;
}

}  // namespace

void GlobalMapControl::SetMapAssetState(int32_t asset_key, const std::string& asset_state_s, bool skip_animation) {
  const eMapAssetType kind = MapAssetDefine::GetMapAssetTypeById(asset_key);
  const auto state = static_cast<eMapAssetState>(ParseInt32(asset_state_s));
  // Runs whatever the kind, so id 12 reaches the shop dialog and is then still routed by the
  // switch.
  TellSpecialDialogs(asset_key, state);
  switch (kind) {
    case eMapAssetType::Enemy:
    case eMapAssetType::EnemyInFuBen:
      if (Handle<EnemyManager> enemies = FindQuietly<EnemyManager>()) enemies->RefreshEnemyState(asset_key, state);
      RefreshFuBenShow();
      break;
    // The fixed true ignores the caller's skip_animation, which counts only for villages, fubens
    // and the assets inside villages.
    case eMapAssetType::MapEnemy: SetEachWithId(_map_enemys, asset_key, state, true); break;
    case eMapAssetType::Plant: {
      Handle<PlantDefine> last = SetEachWithId(_map_plants, asset_key, state, true);
      RefreshMiJingShow(last);
      break;
    }
    case eMapAssetType::Village:
    case eMapAssetType::MenPai: {
      SetEachWithId(_map_villages, asset_key, state, skip_animation);
      Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
      Handle<VillageDefine> shown = overlay ? overlay->GetCurrentVillage() : Handle<VillageDefine>();
      // Closes the overlay only if it shows the village that changed; an update for another
      // village leaves it open.
      if (shown && shown->_uni_id == asset_key) overlay->OnClickExitVillage();
      break;
    }
    case eMapAssetType::FuBen:
      SetEachWithId(_map_fubens, asset_key, state, skip_animation);
      RefreshFuBenShow();
      break;
    case eMapAssetType::NPC:
      if (Handle<MapUnitManager> units = FindQuietly<MapUnitManager>()) units->RefreshMapNPC(asset_key, state);
      break;
    case eMapAssetType::Building:
    case eMapAssetType::ChestInVillage:
      // Buildings and village chests are found through the villages: the search covers the
      // sub-assets of every state, not just one, and does not stop at a match, so an id present
      // under two states is updated in both.
      for (const Handle<VillageDefine>& village : _map_villages) {
        if (!village) continue;
        for (const Handle<VillageState>& village_state : village->_states) {
          if (!village_state) continue;
          for (const Handle<MapAssetDefine>& sub : village_state->_sub_assets) {
            if (!sub || sub->_uni_id != asset_key) continue;
            // Cleared first, so SetState already runs with the flag off. Sub-assets of other types
            // give an empty handle here and go straight to SetState.
            if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>()) group->SetAutoGetAlive(false);
            sub->SetState(state, skip_animation);
          }
        }
      }
      break;
    case eMapAssetType::MapObstacle: SetEachWithId(_map_obstacles, asset_key, state, true); break;
    case eMapAssetType::Transport: SetEachWithId(_map_transports, asset_key, state, true); break;
    case eMapAssetType::MapEvent: SetEachWithId(_map_events, asset_key, state, true); break;
    case eMapAssetType::TimeReward: SetEachWithId(_map_timerewards, asset_key, state, true); break;
    case eMapAssetType::DynamicObject: SetEachWithId(_map_dynamic_objects, asset_key, state, true); break;
    // No asset is touched: the state is stored under the id, and a later update for the same id
    // replaces it.
    case eMapAssetType::RecordChest: _record_chest_states[asset_key] = state; break;
    // Listed so that this kind passes without the warning below.
    case eMapAssetType::ShopUnitItem: break;
    default: LogWarning("No Solution For Assettype:" + std::string(EnumName(kind))); break;
  }
  // Placed after the switch, so both managers are told once the assets have their new state. Kinds
  // that only warn get here too, since the cases break and do not return.
  if (Handle<TriggerAssetManager> triggers = FindQuietly<TriggerAssetManager>()) triggers->CheckAsset(asset_key, state);
  if (Handle<MapAreaTipManager> tips = FindQuietly<MapAreaTipManager>()) tips->RefreshTip(asset_key);
}

void GlobalMapControl::SetDailyChestUsed(int32_t asset_key) {
  for (const Handle<PlantDefine>& chest : _map_daily_chests) {
    // Searches the daily list alone, while SetMapAssetState looks for plants in _map_plants.
    if (chest && chest->_uni_id == asset_key) chest->SetState(eMapAssetState::Disable, true);
  }
}

}  // namespace brevink
