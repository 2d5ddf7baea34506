/*
 * Gives map assets their shared behaviour: state, hud, routing by id and walking the player to
 * them. An asset's state lives in _cur_state, with _state as the original to fall back on, and it
 * reaches the hud only through RefreshState. The hud, the CoActive helper, the map and the UI may
 * each be absent, and the methods then skip that part. The static functions answer questions about
 * an id or a type without needing the object.
 */
#include "game/map/assets/map_asset_define.hpp"

#include "game/core/behaviours/co_active.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/map/enemies/asset_mover.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// A band starts just after the previous entry's last id, so the table must stay in ascending
// order.
struct IdBand {
  int32_t last;  // inclusive upper bound
  eMapAssetType type;
};

// Every id falls in one band, so that ids from the server, the tables and the stories are routed
// without the object. Above the last band every id is an enemy group.
constexpr IdBand kIdBands[] = {
    {999, eMapAssetType::ShopUnitItem},   {2000, eMapAssetType::NPC},
    {3000, eMapAssetType::Building},      {3500, eMapAssetType::Village},
    {4000, eMapAssetType::DynamicObject}, {4499, eMapAssetType::MenPai},
    {5000, eMapAssetType::Transport},     {6000, eMapAssetType::ChestInVillage},
    {6700, eMapAssetType::Mine},          {6800, eMapAssetType::TimeReward},
    {6900, eMapAssetType::MapEvent},      {7000, eMapAssetType::MapObstacle},
    {8000, eMapAssetType::MapEvent},      {9000, eMapAssetType::MapEnemy},
    {10000, eMapAssetType::FuBen},        {30000, eMapAssetType::Enemy},
    {40000, eMapAssetType::MapEnemy},     {60000, eMapAssetType::EnemyInFuBen},
    {79000, eMapAssetType::Plant},        {80000, eMapAssetType::RecordChest},
};

}  // namespace

// ResetToOrig is a marker and not a state to show: reading it gives the original state.
eMapAssetState MapAssetDefine::CurState() const {
  return _cur_state == eMapAssetState::ResetToOrig ? _state : _cur_state;
}

// The marker is resolved on writing, so a later change of _state does not alter the stored value.
// The getter still checks for it because _cur_state is also a registered field and can be set
// without this method.
void MapAssetDefine::CurState(eMapAssetState state) {
  _cur_state = state == eMapAssetState::ResetToOrig ? _state : state;
}

void MapAssetDefine::OnPlayerEnterDetectorRange(const Vector3& /*player_position*/,
                                                Handle<PlayerInRangeDetector> /*detector*/) {}

void MapAssetDefine::OnPlayerExitDetectorRange(const Vector3& /*player_position*/,
                                               Handle<PlayerInRangeDetector> /*detector*/) {}

ePlayerMeetMapPointPostProcess MapAssetDefine::OnPlayerMeetMapPoint() {
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

void MapAssetDefine::OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect> /*effect*/) {}

// Only records the state; the hud keeps its old look until RefreshState is called.
void MapAssetDefine::SetState(eMapAssetState state, bool /*skip_animation*/) { CurState(state); }

void MapAssetDefine::RefreshState(bool skip_animation) {
  if (_map_hud) _map_hud->SetHudState(CurState(), skip_animation);
}

// Creates nothing: gives the hud already held, which may be empty.
Handle<GlobalMapEventHud> MapAssetDefine::SetupHud() { return _map_hud; }

void MapAssetDefine::OnHudClicked() {}

eMapAssetType MapAssetDefine::GetMapAssetTypeById(int32_t asset_id) {
  for (const IdBand& band : kIdBands) {
    // The first band whose end is not below the id wins. For 4200, the band ending at 4000 fails
    // and the one ending at 4499 gives MenPai, while 4000 itself is still a DynamicObject. Zero
    // and negative ids land in the first band.
    if (asset_id <= band.last) return band.type;
  }
  return eMapAssetType::Enemy;
}

// A type not listed here counts as not global, so a new one must be added by hand.
// GetMapAssetTypeById never yields Chest; that case serves types obtained in another way.
bool MapAssetDefine::IsGlobalMapAsset(eMapAssetType type) {
  switch (type) {
    case eMapAssetType::Enemy:
    case eMapAssetType::MapEnemy:
    case eMapAssetType::Chest:
    case eMapAssetType::Village:
    case eMapAssetType::MenPai:
    case eMapAssetType::Mine:
    case eMapAssetType::Plant:
    case eMapAssetType::NPC:
    case eMapAssetType::FuBen:
    case eMapAssetType::MapObstacle: return true;
    default: return false;
  }
}

// Kept apart from the list above: Transport is accepted here although IsGlobalMapAsset answers
// false for it.
bool MapAssetDefine::IsSupportSavePlayerPosition(eMapAssetType type) {
  return type == eMapAssetType::Village || type == eMapAssetType::MenPai || type == eMapAssetType::FuBen ||
         type == eMapAssetType::Transport;
}

void MapAssetDefine::SetMapHudQuestState(eQuestState state) {
  // Stored even without a hud, so the quest state is not lost while none exists.
  _map_hud_quest_state = state;
  if (_map_hud) _map_hud->SetQuestState(state);
}

void MapAssetDefine::AttachCoActiveWithHud(Handle<GlobalMapEventHud> hud) {
  if (!hud) return;
  if (!_co_active_for_attached_hud) {
    // An existing CoActive on the object is reused before one is added, and the handle is kept, so
    // repeated calls do not pile up components.
    _co_active_for_attached_hud = Object().GetComponent<CoActive>();
    if (!_co_active_for_attached_hud) _co_active_for_attached_hud = Object().AddComponent<CoActive>();
  }
  // Replaces the whole list, so only the latest hud stays attached. This has to precede
  // ManualCoActive, which would otherwise run with the former list.
  _co_active_for_attached_hud->_coactive_obj = {hud->Object().Self()};
  _co_active_for_attached_hud->ManualCoActive();
}

void MapAssetDefine::SetHudCoActiveEnabled(bool enabled) {
  // Has no effect before a hud has been attached, and the request is not remembered for later.
  if (_co_active_for_attached_hud) _co_active_for_attached_hud->SetEnabled(enabled);
}

void MapAssetDefine::SetHudForceInvisible(bool force_invisible) {
  // Visibility is forced through the hud's follower; a hud without one is left as it is.
  if (_map_hud && _map_hud->_follow) _map_hud->_follow->SetForceInvisible(force_invisible);
}

void MapAssetDefine::MovePlayerToMeetPoint() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map) return;
  Handle<UnitModelControl> leader = map->GetMainHero();
  if (!leader) return;
  // Without a meet point of its own, the asset's position is the target.
  const Vector3 point = _click_hud_meet_point ? _click_hud_meet_point->Position() : GetTransform().Position();
  leader->MoveToTarget(point.x, point.y, point.z);
  // The sign marks the same point the leader was sent to; the walk goes ahead even when there is
  // no map UI.
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) ui->SetMoveSignPosition(point);
}

// Takes local values from the template, so they are relative to the template's parent and do not
// come from this asset's own transform.
void MapAssetDefine::SetOriginalTransform(const Transform& template_transform) {
  _original_pos = template_transform.LocalPosition();
  _original_rotation = template_transform.LocalRotation();
  _original_scale = template_transform.LocalScale();
}

Handle<MapAssetDefine> MapAssetDefine::FindInParents(const Transform& transform) {
  return transform.Object().GetComponentInParent<MapAssetDefine>(true);
}

// CurState is overloaded, so the cast is needed to pick the const reader; the setter is not
// registered as a method.
void MapAssetDefine::Describe(Type<MapAssetDefine>& type) {
  type.Base<Component>()
      .Field("_uni_id", &MapAssetDefine::_uni_id)
      .Field("_name", &MapAssetDefine::_name)
      .Field("_hud_point", &MapAssetDefine::_hud_point)
      .Field("_click_hud_meet_point", &MapAssetDefine::_click_hud_meet_point)
      .Field("_map_hud_obj", &MapAssetDefine::_map_hud_obj)
      .Field("_original_pos", &MapAssetDefine::_original_pos)
      .Field("_original_rotation", &MapAssetDefine::_original_rotation)
      .Field("_original_scale", &MapAssetDefine::_original_scale)
      .Field("_state", &MapAssetDefine::_state)
      .Field("_cur_state", &MapAssetDefine::_cur_state)
      .Field("_minimap_widget", &MapAssetDefine::_minimap_widget)
      .Field("_map_hud", &MapAssetDefine::_map_hud)
      .Field("_map_hud_quest_state", &MapAssetDefine::_map_hud_quest_state)
      .Field("_co_active_for_attached_hud", &MapAssetDefine::_co_active_for_attached_hud)
      .Field("_player_in_range_detector", &MapAssetDefine::_player_in_range_detector)
      .Field("_tracking_object_widget_obj", &MapAssetDefine::_tracking_object_widget_obj)
      .Field("_move_type", &MapAssetDefine::_move_type)
      .Field("_mover", &MapAssetDefine::_mover)
      .Method("GetName", &MapAssetDefine::GetName)
      .Method("CurState", static_cast<eMapAssetState (MapAssetDefine::*)() const>(&MapAssetDefine::CurState))
      .Method("RefreshState", &MapAssetDefine::RefreshState)
      .Method("OnHudClicked", &MapAssetDefine::OnHudClicked);
}

void MapPointCollider::Describe(Type<MapPointCollider>& type) { type.Base<Component>(); }

void SubAssetDefine::Describe(Type<SubAssetDefine>& type) {
  type.Field("_id", &SubAssetDefine::_id).Field("_obj", &SubAssetDefine::_obj);
}

BREVINK_TYPE(MapPointCollider)

}  // namespace brevink
