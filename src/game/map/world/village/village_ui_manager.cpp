#include "game/map/world/village/village_ui_manager.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/quiet_instance.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr int kIslandSizeSmall = 3;
constexpr int kIslandSizeMedium = 4;

}  // namespace

void VillageUIManager::Describe(Type<VillageUIManager>& type) {
  type.Base<Component>()
      .Field("_village_ui", &VillageUIManager::_village_ui)
      .Field("_title_lb", &VillageUIManager::_title_lb)
      .Field("_top_part", &VillageUIManager::_top_part)
      .Field("_unit_p", &VillageUIManager::_unit_p)
      .Field("_unit_obj", &VillageUIManager::_unit_obj)
      .Method("ShowVillige", &VillageUIManager::ShowVillige)
      .Method("GetCurrentVillage", &VillageUIManager::GetCurrentVillage)
      .Method("OnClickExitVillage", &VillageUIManager::OnClickExitVillage);
}

void VillageUIManager::ShowVillige(Handle<VillageDefine> village, bool is_init) {
  if (!village) return;
  _cur_village = village;
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) {
    map->EnterMapPoint(Handle<Transform>(&village->GetTransform()), village->_camera_offset, village->_camera_rotate,
                       village->_camera_size);
  }
  if (_village_ui) {
    if (is_init) {
      _village_ui->SetActive(true);
    } else {
      map_links::PopupDialog(_village_ui);
    }
  }
  village->SetHudForceInvisible(true);
  village->SetHudCoActiveEnabled(false);
  if (_title_lb) _title_lb->SetText(village->GetName());
  _sub_assets = village->GetSubAssets();
  OpenSubAssetHuds();
  if (village->CurState() == eMapAssetState::Enemy) {
    if (_top_part) _top_part->SetActive(false);
    return;
  }
  if (_top_part) _top_part->SetActive(true);
  FillUnitHeads();
}

void VillageUIManager::OpenSubAssetHuds() {
  for (const Handle<MapAssetDefine>& sub : _sub_assets) {
    if (!sub) continue;
    if (Handle<BuildingDefine> building = sub.As<BuildingDefine>()) {
      building->SetupHud();
      building->RefreshQuestState();
      building->Setup();
    } else if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>(); group && group->_is_fuben) {
      if (group->_cur_state == eMapAssetState::Disable) continue;
      if (Handle<GlobalMapEventHud> hud = group->SetupHud().As<GlobalMapEventHud>()) hud->SetExpandShow(true, false);
      group->Setup();
      group->SetInVillage(true);
    } else if (Handle<ChestInVillageDefine> chest = sub.As<ChestInVillageDefine>()) {
      if (chest->CurState() == eMapAssetState::Disable) continue;
      if (Handle<GlobalMapEventHud> hud = chest->SetupHud()) hud->SetExpandShow(true, false);
      chest->RefreshQuestState();
      chest->SetInVillage(true);
    } else {
      sub->SetupHud();
      sub->RefreshQuestState();
    }
  }
}

void VillageUIManager::FillUnitHeads() {
  _unit_head_list.clear();
  Unfinished("VillageUIManager: the unit heads of the village's NPCs (UnitHead)");
}

void VillageUIManager::OnClickExitVillage() { DoExitVillage(false); }

void VillageUIManager::OnResetModule() {
  if (_cur_village) DoExitVillage(false);
}

void VillageUIManager::DoExitVillage(bool /*is_reset_module*/) {
  if (!_cur_village) return;
  Handle<VillageDefine> village = _cur_village;
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) {
    const Vector3 from = village->GetTransform().Position();
    map->ExitMapPoint(village->_exit_point ? village->_exit_point : Handle<Transform>(&village->GetTransform()), from);
  }
  village->SetHudForceInvisible(false);
  village->SetHudCoActiveEnabled(true);
  const bool keep_on_map = village->_island_size != kIslandSizeSmall && village->_island_size != kIslandSizeMedium &&
                           village->CurState() == eMapAssetState::Enemy;
  for (const Handle<MapAssetDefine>& sub : _sub_assets) {
    if (!sub) continue;
    Handle<GlobalMapEventHud> hud = sub->GetHud();
    if (!keep_on_map) {
      if (hud) Destroy(hud->Object());
      sub->_map_hud = {};
      continue;
    }
    if (hud) hud->SetExpandShow(false, true);
    if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>(); group && group->_is_fuben)
      group->SetInVillage(false);
    if (Handle<ChestInVillageDefine> chest = sub.As<ChestInVillageDefine>()) chest->SetInVillage(false);
    if (Handle<BuildingDefine> building = sub.As<BuildingDefine>();
        building && building->_type == eMapBuildingType::Exit) {
      if (hud) Destroy(hud->Object());
      sub->_map_hud = {};
    }
  }
  _cur_village = {};
  if (_village_ui) _village_ui->SetActive(false);
  // The heads' objects go with the strip's children when it is filled again.
  _unit_head_list.clear();
  for (const Handle<NpcDefine>& npc : _unit_list) {
    if (npc) npc->HideVillageHead();
  }
  _unit_list.clear();
  _building_shou_huo_icons.clear();
}

void VillageUIManager::AddBuildingShouHuo(Handle<BuildingShouHuo> shou_huo) {
  _building_shou_huo_icons.push_back(std::move(shou_huo));
}

void VillageUIManager::RefreshBuildingShouHuoIcons(const Ref<MenPaiBuildingData>& building_data) {
  if (!building_data) return;
  for (const Handle<BuildingShouHuo>& icon : _building_shou_huo_icons) {
    if (icon && icon->GetBuildingId() == building_data->_id)
      icon->SetVisible(building_data->CalculateProductCount() > 0);
  }
}

void VillageUIManager::OnClickBuildingShouHuo(Handle<BuildingShouHuo> sender) {
  if (!sender) return;
  map_requests::GetBuildingProduct(sender->GetBuildingId(),
                                   map_requests::OnErrorCode::Keyed([sender](int32_t error_code) {
                                     if (error_code == 0 && sender) sender->SetVisible(false);
                                   }));
}

void VillageUIManager::OnClickUnitHead(Handle<UnitHead> /*sender*/) {
  Unfinished("VillageUIManager.OnClickUnitHead: UnitHead");
}

void BuildingShouHuo::Describe(Type<BuildingShouHuo>& type) {
  type.Base<Component>().Field("_icon", &BuildingShouHuo::_icon).Method("OnClicked", &BuildingShouHuo::OnClicked);
}

void BuildingShouHuo::Setup(int32_t building_id, OnClicked_ on_clicked) {
  _building_id = building_id;
  _on_clicked = std::move(on_clicked);
}

void BuildingShouHuo::OnClicked() {
  if (_on_clicked) _on_clicked(Handle<BuildingShouHuo>(this));
}

void BuildingShouHuo::SetVisible(bool is_visible) { Object().SetActive(is_visible); }

}  // namespace brevink

BREVINK_TYPE(brevink::VillageUIManager)
BREVINK_TYPE(brevink::BuildingShouHuo)
