/*
 * Runs the overlay for the village the player is inside: camera, window, sub-asset HUDs and the
 * row of unit heads. ShowVillige opens it and DoExitVillage undoes it, with _cur_village marking
 * that a village is open. The lists of sub-assets, heads and units are filled on entry and walked
 * again on exit, so whatever entry switches on must be matched there. Clicks on heads and product
 * icons come back through delegates and lead to a story, a talk or a request.
 */
#include "game/map/world/village/village_ui_manager.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr int kIslandSizeSmall = 3;
constexpr int kIslandSizeMedium = 4;
constexpr std::string_view kStoryTalk = "story:";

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
  // Set before anything else because FillUnitHeads reads the village from here.
  _cur_village = village;
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) {
    map->EnterMapPoint(Handle<Transform>(&village->GetTransform()), village->_camera_offset, village->_camera_rotate,
                       village->_camera_size);
  }
  if (_village_ui) {
    // On initialisation the window is simply switched on; otherwise it goes through the dialog
    // pop-up.
    if (is_init) {
      _village_ui->SetActive(true);
    } else {
      map_links::PopupDialog(_village_ui);
    }
  }
  // The village's own HUD gives way to those of its sub-assets while it is open. DoExitVillage
  // reverses both settings.
  village->SetHudForceInvisible(true);
  village->SetHudCoActiveEnabled(false);
  if (_title_lb) _title_lb->SetText(village->GetName());
  // A copy, so that exit handles the same assets that were opened even if the village has changed
  // state in between.
  _sub_assets = village->GetSubAssets();
  OpenSubAssetHuds();
  // An Enemy village shows neither the top part nor unit heads.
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
      // The quest state is refreshed before the Disable test, so the test sees the result.
      // Disabled groups get no HUD here.
      group->RefreshQuestState();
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
  if (_unit_p) Utils::ClearChildren(*_unit_p);
  _unit_head_list.clear();
  Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
  // Filled even if the head template is missing, since exit walks this list to call
  // HideVillageHead.
  _unit_list = units && _cur_village ? units->GetVillageUnits(_cur_village->_uni_id) : std::vector<Handle<NpcDefine>>();
  if (!_unit_p || !_unit_obj) return;
  for (std::size_t i = 0; i < _unit_list.size(); ++i) {
    const Handle<NpcDefine>& npc = _unit_list[i];
    if (!npc) continue;
    Handle<GameObject> object = GetEngine().Instantiate(*_unit_obj, _unit_p.Get());
    object->SetActive(true);
    // Placed by list index, so a missing unit leaves its place open: with entry 1 empty, entry 2
    // still sits at 2 * kUnitHeadGap.
    object->Transform().SetLocalPosition(Vector3(kUnitHeadGap * static_cast<float>(i), 0, 0));
    Handle<UnitHead> head = object->GetComponent<UnitHead>();
    if (!head) continue;
    // The unit id given to the head is what OnClickUnitHead later uses to find the unit again.
    head->Setup(npc->_uni_id, 0,
                OnUnitHeadClicked::Bind(Handle<VillageUIManager>(this), &VillageUIManager::OnClickUnitHead));
    _unit_head_list.push_back(head);
    npc->ShowInVillage(head);
  }
  if (FindQuietly<Utils>()) Utils::RefreshScrollView(_unit_p, 0);
}

void VillageUIManager::OnClickExitVillage() { DoExitVillage(false); }

void VillageUIManager::OnResetModule() {
  if (_cur_village) DoExitVillage(false);
}

void VillageUIManager::DoExitVillage(bool /*is_reset_module*/) {
  // _cur_village is cleared further down, so a second exit does nothing.
  if (!_cur_village) return;
  Handle<VillageDefine> village = _cur_village;
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) {
    const Vector3 from = village->GetTransform().Position();
    // Without an exit point the village's own position serves as the way out.
    map->ExitMapPoint(village->_exit_point ? village->_exit_point : Handle<Transform>(&village->GetTransform()), from);
  }
  village->SetHudForceInvisible(false);
  village->SetHudCoActiveEnabled(true);
  // Sub-asset HUDs stay on the map only for an Enemy village whose size is neither 3 nor 4. An
  // Enemy village of size 2 keeps them; one of size 3, or any village in the Normal state, loses
  // them.
  const bool keep_on_map = village->_island_size != kIslandSizeSmall && village->_island_size != kIslandSizeMedium &&
                           village->CurState() == eMapAssetState::Enemy;
  for (const Handle<MapAssetDefine>& sub : _sub_assets) {
    if (!sub) continue;
    Handle<GlobalMapEventHud> hud = sub->GetHud();
    if (!keep_on_map) {
      if (hud) Destroy(hud->Object());
      // The handle is dropped together with its HUD, so the asset no longer refers to a destroyed
      // object.
      sub->_map_hud = {};
      continue;
    }
    // Collapses the HUDs that entry had expanded, as they remain on the map.
    if (hud) hud->SetExpandShow(false, true);
    if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>(); group && group->_is_fuben)
      group->SetInVillage(false);
    if (Handle<ChestInVillageDefine> chest = sub.As<ChestInVillageDefine>()) chest->SetInVillage(false);
    // The exit makes sense only inside the village, so its HUD goes even when the others stay.
    if (Handle<BuildingDefine> building = sub.As<BuildingDefine>();
        building && building->_type == eMapBuildingType::Exit) {
      if (hud) Destroy(hud->Object());
      sub->_map_hud = {};
    }
  }
  _cur_village = {};
  if (_village_ui) _village_ui->SetActive(false);
  for (const Handle<UnitHead>& head : _unit_head_list) {
    if (head) Destroy(head->Object());
  }
  _unit_head_list.clear();
  for (const Handle<NpcDefine>& npc : _unit_list) {
    if (npc) npc->HideVillageHead();
  }
  _unit_list.clear();
  // Only the references are dropped here; the icon objects are not destroyed by this step.
  _building_shou_huo_icons.clear();
}

void VillageUIManager::AddBuildingShouHuo(Handle<BuildingShouHuo> shou_huo) {
  _building_shou_huo_icons.push_back(std::move(shou_huo));
}

void VillageUIManager::RefreshBuildingShouHuoIcons(const Ref<MenPaiBuildingData>& building_data) {
  if (!building_data) return;
  // Does not stop at the first match, so several icons for one building are all updated. An icon
  // shows only while the product count is above zero.
  for (const Handle<BuildingShouHuo>& icon : _building_shou_huo_icons) {
    if (icon && icon->GetBuildingId() == building_data->_id)
      icon->SetVisible(building_data->CalculateProductCount() > 0);
  }
}

void VillageUIManager::OnClickBuildingShouHuo(Handle<BuildingShouHuo> sender) {
  if (!sender) return;
  map_requests::GetBuildingProduct(sender->GetBuildingId(),
                                   map_requests::OnErrorCode::Keyed([sender](int32_t error_code) {
                                     // The icon hides only when the request succeeds with code 0.
                                     // It may be gone by the time the answer arrives, so the
                                     // handle is tested again.
                                     if (error_code == 0 && sender) sender->SetVisible(false);
                                   }));
}

// Tries the sources in a fixed order: the unit's dynamic object, a quest story, then the talk cell
// of its table row. The first that applies ends the click.
void VillageUIManager::OnClickUnitHead(Handle<UnitHead> sender) {
  Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
  Handle<NpcDefine> npc = sender && units ? units->FindUnit(sender->GetUnitCode()) : Handle<NpcDefine>();
  if (!npc) return;
  // A unit that belongs to a dynamic object speaks through it: the click counts as the player
  // meeting that object. Nothing else is tried, even if the object is not found.
  if (npc->_belong_dynamic_obj != 0) {
    Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
    if (Handle<DynamicObjectDefine> owner =
            map ? map->FindDynamicObject(npc->_belong_dynamic_obj) : Handle<DynamicObjectDefine>()) {
      owner->OnPlayerMeetMapPoint();
    }
    return;
  }
  if (map_links::TryQuestStory(npc->_uni_id, npc)) return;
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(npc->_uni_id);
  if (!row) return;
  const std::string& talk = row->talk;
  if (talk.find(kStoryTalk) != std::string::npos) {
    // The story id is the cell after its first six characters.
    map_links::PlayStory(talk.substr(Utf8Prefix(talk, kStoryTalk.size()).size()), npc);
    return;
  }
  const std::string chosen =
      ChooseTalkVariant(talk, [](int32_t count) { return Engine::Current().Random().Range(0, count); });
  map_links::ShowTalk(chosen, nullptr);
}

void BuildingShouHuo::Describe(Type<BuildingShouHuo>& type) {
  type.Base<Component>().Field("_icon", &BuildingShouHuo::_icon).Method("OnClicked", &BuildingShouHuo::OnClicked);
}

void BuildingShouHuo::Setup(int32_t building_id, OnClicked_ on_clicked) {
  _building_id = building_id;
  _on_clicked = std::move(on_clicked);
}

void BuildingShouHuo::OnClicked() {
  // A click before Setup has supplied a callback is ignored.
  if (_on_clicked) _on_clicked(Handle<BuildingShouHuo>(this));
}

void BuildingShouHuo::SetVisible(bool is_visible) { Object().SetActive(is_visible); }

}  // namespace brevink

BREVINK_TYPE(brevink::VillageUIManager)
BREVINK_TYPE(brevink::BuildingShouHuo)
