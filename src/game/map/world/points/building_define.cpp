/*
 * Handles what happens when the player clicks or walks into a building, a unit or a story event on
 * the map. Each class changes its state through MapAssetDefine first and then brings its own HUD
 * or content into line with CurState(). A building click tries one source of action after another
 * and stops at the first that applies, while units and events answer an arrival by telling the
 * walker to stop or go on. Quest marks travel outward, from a unit to its village and dynamic
 * object. Managers are mostly looked up at the moment of use, and a missing one skips that step.
 */
#include "game/map/world/points/building_define.hpp"

#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_state_complete.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// The pointer to member lets one lookup serve every HUD and icon template. Without a UI control
// the result is an empty handle, so callers must cope with having no template.
Handle<GameObject> UiTemplate(Handle<GameObject> GlobalMapUIControl::* field) {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  return ui ? (*ui).*field : Handle<GameObject>();
}

// Looks exactly two levels up and no further, so a building must sit one holder object below its
// village. A missing parent or grandparent gives an empty handle.
Handle<VillageDefine> GrandparentVillage(const Component& component) {
  Handle<Transform> parent = component.GetTransform().Parent();
  Handle<Transform> grandparent = parent ? parent->Parent() : Handle<Transform>();
  return grandparent ? grandparent->Object().GetComponent<VillageDefine>() : Handle<VillageDefine>();
}

}  // namespace

void BuildingDefine::Describe(Type<BuildingDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_type", &BuildingDefine::_type)
      .Field("_talks", &BuildingDefine::_talks)
      .Field("_sub_ids", &BuildingDefine::_sub_ids)
      .Field("_story_id", &BuildingDefine::_story_id)
      .Field("_locked_story_id", &BuildingDefine::_locked_story_id)
      .Field("_building_hud_obj", &BuildingDefine::_building_hud_obj)
      .Method("OnHudClicked", &BuildingDefine::OnHudClicked);
}

// Worked out on every read and never written back: once the chest list stops being empty, the next
// call returns Normal again without a SetState. Other stored states, Locked among them, pass
// through unchanged.
eMapAssetState BuildingDefine::CurState() const {
  const eMapAssetState stored = MapAssetDefine::CurState();
  if (_type == eMapBuildingType::LianGongDian && stored == eMapAssetState::Normal &&
      map_links::LianGongDianNormalStateChestIds(_uni_id).empty()) {
    return eMapAssetState::Disable;
  }
  return stored;
}

void BuildingDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  // The HUD gets CurState(), not the argument: a practice hall set to Normal with no open chest
  // must show as Disable.
  if (_map_hud) _map_hud->SetHudState(CurState(), skip_animation);
}

Handle<GlobalMapEventHud> BuildingDefine::SetupHud() {
  Handle<BuildingDefine> self(this);
  // The click comes long after this call, so the callback holds a handle and tests it instead of
  // using a bare this.
  Handle<GameObject> hud_template =
      _building_hud_obj ? _building_hud_obj : UiTemplate(&GlobalMapUIControl::_map_point_building_hud);
  return MakeMapHud(*this, hud_template, GetName(), CurState(), [self] {
    if (self) self->OnHudClicked();
  });
}

// Adds the collect icon, for the LianDanLu type only. It hangs under _map_hud, so the HUD must
// exist before this runs; otherwise the method returns without doing anything.
void BuildingDefine::Setup() {
  if (_type != eMapBuildingType::LianDanLu) return;
  Handle<MenPaiBuildingManager> buildings = FindQuietly<MenPaiBuildingManager>();
  Ref<MenPaiBuildingData> alchemy = buildings ? buildings->GetMenPaiBuilding(kAlchemySectBuilding) : nullptr;
  Handle<GameObject> icon_template = UiTemplate(&GlobalMapUIControl::_building_shouhuo_icon);
  if (!alchemy || !icon_template || !_map_hud) return;
  // A village held by enemies keeps its HUDs on the map when it is left: the next visit takes up the icon
  // already there rather than stacking a second one that nothing refreshes.
  Handle<BuildingShouHuo> icon = _map_hud->Object().GetComponentInChildren<BuildingShouHuo>(true);
  if (!icon) {
    icon = GetEngine().Instantiate(*icon_template, &_map_hud->GetTransform())->GetComponent<BuildingShouHuo>();
  }
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  if (!icon || !overlay) return;
  // Runs for a reused icon as well, so its building id, click target and visibility are renewed on
  // each visit. A product count of 0 hides the icon, 1 or more shows it.
  icon->Setup(alchemy->_id, BuildingShouHuo::OnClicked_::Bind(overlay, &VillageUIManager::OnClickBuildingShouHuo));
  icon->SetVisible(alchemy->CalculateProductCount() > 0);
  overlay->AddBuildingShouHuo(icon);
}

Handle<VillageDefine> BuildingDefine::FindBelongVillage() const { return GrandparentVillage(*this); }

void BuildingDefine::HandleClickByStory(const std::string& story_id) {
  map_links::PlayStory(story_id, Handle<MapAssetDefine>(this));
}

// Runs after the talk lines. A type with no case, such as the default NPCHouse, opens nothing, so
// a new building type needs its own case here.
void BuildingDefine::HandleClickByType(eMapBuildingType type) {
  switch (type) {
    case eMapBuildingType::BuGaoLan: map_links::ShowBuGaoLanDlg(_uni_id, GetName()); break;
    case eMapBuildingType::ShangRen: map_links::ShowShopDlg(_sub_ids); break;
    case eMapBuildingType::ShangRen_Unit: map_links::ShowShopUnitDlg(); break;
    case eMapBuildingType::DaDian: map_links::ShowDaDianDlg(Handle<BuildingDefine>(this)); break;
    case eMapBuildingType::LianDanLu: map_links::ShowLianDanDlg(); break;
    case eMapBuildingType::LianQiFang: map_links::ShowLianQiFreeDlg(); break;
    case eMapBuildingType::RongLu: map_links::ShowRongLianDlg(); break;
    case eMapBuildingType::QiWen: map_links::ShowQiWenDlg(); break;
    // The arena has no dialog of its own: a building with id 12 plays the story "leitai_12".
    case eMapBuildingType::LeiTai: map_links::PlayStory("leitai_" + std::to_string(_uni_id)); break;
    case eMapBuildingType::LianGongDian: map_links::ShowLianGongDianDlg(_uni_id); break;
    case eMapBuildingType::Exit:
      if (Handle<VillageUIManager> overlay = VillageUIManager::Instance()) overlay->OnClickExitVillage();
      break;
    default: break;
  }
}

// The order of the tests is the priority: locked story, quest story, the building's own story,
// then talk followed by its function. Each of the first three returns, so a building with a
// _story_id never reaches HandleClickByType from here.
void BuildingDefine::OnHudClicked() {
  Handle<BuildingDefine> self(this);
  if (CurState() == eMapAssetState::Locked) {
    map_links::PlayStory(_locked_story_id, self);
    return;
  }
  // The notice board skips the quest test, so a waiting quest story can't keep the player from
  // opening it.
  if (_type != eMapBuildingType::BuGaoLan && map_links::TryQuestStory(_uni_id, self)) return;
  if (!_story_id.empty()) {
    HandleClickByStory(_story_id);
    return;
  }
  // The type is copied at the click, so the function opened after the talk is the one the player
  // chose, and the handle is tested again in case the building has gone meanwhile.
  const eMapBuildingType type = _type;
  map_links::ShowTalkLines(_talks, Delegate<void()>::Keyed([self, type] {
                             if (self) self->HandleClickByType(type);
                           }));
}

void NpcDefine::Describe(Type<NpcDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_belong_village", &NpcDefine::_belong_village)
      .Field("_belong_dynamic_obj", &NpcDefine::_belong_dynamic_obj)
      .Field("_unit_type", &NpcDefine::_unit_type)
      .Field("_unit_common_obj", &NpcDefine::_unit_common_obj)
      .Field("_unit_model", &NpcDefine::_unit_model);
}

// A null row leaves the fields as they were and still makes the HUD. The HUD comes last because it
// is built from the name and state of this unit.
void NpcDefine::Setup(const Ref<UnitDataStatic>& unit_static) {
  if (unit_static) {
    _uni_id = unit_static->id;
    _name = unit_static->name;
    _belong_village = unit_static->village;
    _belong_dynamic_obj = unit_static->dynamic_obj;
    _unit_type = static_cast<int32_t>(unit_static->type);
  }
  SetupHud();
}

// Refreshes at once so that the new head gets its quest mark without waiting for the next quest
// change. After HideVillageHead the handle is empty and RefreshQuestState leaves the head out.
void NpcDefine::ShowInVillage(Handle<UnitHead> unit_head) {
  _village_unit_head = std::move(unit_head);
  RefreshQuestState();
}

// Stops the walk only when something is played or shown: a quest story first, else the talk of the
// unit's table row. No row or no talk lines lets the player walk on.
ePlayerMeetMapPointPostProcess NpcDefine::OnPlayerMeetMapPoint() {
  if (map_links::TryQuestStory(_uni_id, Handle<MapAssetDefine>(this))) return ePlayerMeetMapPointPostProcess::StopWalk;
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(_uni_id);
  if (!row) return ePlayerMeetMapPointPostProcess::ContinueWalk;
  std::vector<Ref<TalkContent>> lines = TalkContent::ParseTalkContents(row->talk);
  if (lines.empty()) return ePlayerMeetMapPointPostProcess::ContinueWalk;
  map_links::ShowTalkLines(std::move(lines));
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

Handle<GlobalMapEventHud> NpcDefine::SetupHud() {
  return MakeMapHud(*this, UiTemplate(&GlobalMapUIControl::_map_point_npc_hud), GetName(), CurState(), nullptr);
}

void NpcDefine::RefreshQuestState() {
  MapAssetDefine::RefreshQuestState();
  if (_village_unit_head) {
    // A unit tied to a dynamic object shows that object's quest state. With _belong_dynamic_obj 7
    // and _uni_id 301 the mark is asked for 7; with 0, which means no object, it is asked for 301.
    const int32_t id = _belong_dynamic_obj != 0 ? _belong_dynamic_obj : _uni_id;
    _village_unit_head->SetQuestState(static_cast<int32_t>(GetQuestStateByUnit(id)));
  }
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map) return;
  // The village and the dynamic object refresh after the unit, so their marks follow whenever one
  // of their units changes. Without a map control neither is reached.
  if (_belong_village != 0) {
    if (Handle<VillageDefine> village = map->FindVillage(_belong_village)) village->RefreshQuestState();
  }
  if (_belong_dynamic_obj != 0) {
    if (Handle<DynamicObjectDefine> obj = map->FindDynamicObject(_belong_dynamic_obj)) obj->RefreshQuestState();
  }
}

void MapEventDefine::Describe(Type<MapEventDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_content_obj", &MapEventDefine::_content_obj)
      .Field("_hud_obj", &MapEventDefine::_hud_obj)
      .Method("SetStateToNormal", &MapEventDefine::SetStateToNormal)
      .Method("SetStateToDisable", &MapEventDefine::SetStateToDisable);
}

void MapEventDefine::Setup() {
  RefreshState(true);
  SetupHud();
}

// Empty whenever the event has no content, which RefreshState keeps only in the Normal state.
Handle<Component> MapEventDefine::GetStoryAsset() const {
  return _content ? Handle<Component>(_content->GetComponent<StoryAssetDefine>()) : Handle<Component>();
}

// Any state but Normal lets the player pass. A quest story replaces the event's own one; otherwise
// id 205 plays "event_205", with the assets found on the content, or an empty handle if there are
// none.
ePlayerMeetMapPointPostProcess MapEventDefine::OnPlayerMeetMapPoint() {
  if (CurState() != eMapAssetState::Normal) return ePlayerMeetMapPointPostProcess::ContinueWalk;
  Handle<MapEventDefine> self(this);
  if (map_links::TryQuestStory(_uni_id, self)) return ePlayerMeetMapPointPostProcess::StopWalk;
  Handle<StoryAssetDefine> assets = _content ? _content->GetComponent<StoryAssetDefine>() : Handle<StoryAssetDefine>();
  map_links::PlayStory("event_" + std::to_string(_uni_id), self, assets);
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

void MapEventDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

// Can be called repeatedly: content is made only when none is held, so a second Normal refresh
// neither duplicates it nor adds it to the minimap again.
void MapEventDefine::RefreshState(bool skip_animation) {
  MapAssetDefine::RefreshState(skip_animation);
  if (CurState() != eMapAssetState::Normal) {
    // The handle is cleared along with the object, so the next change to Normal builds fresh
    // content. The HUD is only hidden and can be shown again.
    if (_content) Destroy(*_content);
    _content = {};
    if (_map_hud) _map_hud->SetHudState(eMapAssetState::Invisible, true);
    return;
  }
  if (!_content) {
    if (!_content_obj) {
      // A missing template is reported and makes no content, so the map's set-up goes on.
      LogError("name:" + Object().Name());
    } else {
      _content = GetEngine().Instantiate(*_content_obj, &GetTransform());
      // Puts the content exactly on the event point, whatever offset or rotation the template was
      // saved with.
      _content->Transform().SetLocalPosition(Vector3(0.0f));
      _content->Transform().SetLocalRotation(quaternion::Identity);
      if (_minimap_widget) {
        if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
          minimap->AddMapAsset(Handle<MapAssetDefine>(this), Handle<Transform>(&_content->Transform()));
        }
      }
    }
  }
  // Without a template there is no content to activate, yet the HUD still turns Normal.
  if (_content) _content->SetActive(true);
  if (_map_hud) _map_hud->SetHudState(eMapAssetState::Normal, true);
}

// An event without a HUD template keeps whatever HUD it already has.
Handle<GlobalMapEventHud> MapEventDefine::SetupHud() {
  if (!_hud_obj) return _map_hud;
  Handle<MapEventDefine> self(this);
  // Only two looks exist here: Locked, Disable and the rest all become Invisible, matching what
  // RefreshState sets later.
  const eMapAssetState shown =
      CurState() == eMapAssetState::Normal ? eMapAssetState::Normal : eMapAssetState::Invisible;
  // A click doesn't play the story itself; it asks the player to move to the meet point, and the
  // story starts from OnPlayerMeetMapPoint.
  return MakeMapHud(*this, _hud_obj, _name, shown, [self] {
    if (self) self->MovePlayerToMeetPoint();
  });
}

}  // namespace brevink

BREVINK_TYPE(brevink::BuildingDefine)
BREVINK_TYPE(brevink::NpcDefine)
BREVINK_TYPE(brevink::MapEventDefine)
