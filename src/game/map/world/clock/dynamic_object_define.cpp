#include "game/map/world/clock/dynamic_object_define.hpp"

#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_state_complete.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

void DynamicObjectTime::Describe(Type<DynamicObjectTime>& type) {
  type.Field("_hour", &DynamicObjectTime::_hour)
      .Field("_minute", &DynamicObjectTime::_minute)
      .Field("_second", &DynamicObjectTime::_second);
}

void DynamicObjectActionParameter::Describe(Type<DynamicObjectActionParameter>& type) {
  type.Field("_name", &DynamicObjectActionParameter::_name)
      .Field("_type", &DynamicObjectActionParameter::_type)
      .Field("_value", &DynamicObjectActionParameter::_value);
}

DynamicObjectActionParameter::Value DynamicObjectActionParameter::ParseValue() const {
  switch (_type) {
    case eDynamicObjectActionParameterType::Bool: return _value == "true" || _value == "True" || _value == "1";
    case eDynamicObjectActionParameterType::Int: {
      int32_t value = 0;
      return TryParseInt32(_value, value) ? value : 0;
    }
    case eDynamicObjectActionParameterType::Float: {
      float value = 0;
      return TryParseFloat(_value, value) ? value : 0.0f;
    }
    case eDynamicObjectActionParameterType::Vector3: return TableParserUtils::ParseVector3(_value, '|');
    default: return {};
  }
}

void DynamicObjectActionRule::Describe(Type<DynamicObjectActionRule>& type) {
  type.Field("_begin_time", &DynamicObjectActionRule::_begin_time)
      .Field("_end_time", &DynamicObjectActionRule::_end_time)
      .Field("_action_type", &DynamicObjectActionRule::_action_type)
      .Field("_parameters", &DynamicObjectActionRule::_parameters);
}

bool DynamicObjectActionRule::Matches(float t) const {
  return static_cast<float>(_begin_time.GetTotalSeconds()) <= t && t < static_cast<float>(_end_time.GetTotalSeconds());
}

void DynamicObjectDefine::Describe(Type<DynamicObjectDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_action_rules", &DynamicObjectDefine::_action_rules)
      .Field("_cur_village_id", &DynamicObjectDefine::_cur_village_id)
      .Field("_story_id", &DynamicObjectDefine::_story_id);
}

Handle<UnitModelControl> DynamicObjectDefine::GetModel() const {
  return Object().GetComponentInChildren<UnitModelControl>(true);
}

ePlayerMeetMapPointPostProcess DynamicObjectDefine::OnPlayerMeetMapPoint() {
  Handle<DynamicObjectDefine> self(this);
  if (map_links::TryQuestStory(_uni_id, self)) return ePlayerMeetMapPointPostProcess::StopWalk;
  if (_story_id.empty() || !map_links::StoryExists(_story_id)) return ePlayerMeetMapPointPostProcess::ContinueWalk;
  map_links::PlayStory(_story_id, self);
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

void DynamicObjectDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void DynamicObjectDefine::SetStateByReset(eMapAssetState state) { MapAssetDefine::SetState(state, true); }

void DynamicObjectDefine::RefreshState(bool /*skip_animation*/) {
  if (!IsMapStateComplete()) return;
  Handle<DynamicObjectManager> manager = FindQuietly<DynamicObjectManager>();
  if (!manager) return;
  if (CurState() == eMapAssetState::Normal) {
    manager->AddDynamicObject(Handle<DynamicObjectDefine>(this));
  } else {
    manager->RemoveDynamicObject(Handle<DynamicObjectDefine>(this));
  }
}

Handle<GlobalMapEventHud> DynamicObjectDefine::SetupHud() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  return MakeMapHud(*this, HudTemplateOr(*this, ui ? ui->_map_point_hud : Handle<GameObject>()), GetName(), CurState(),
                    nullptr);
}

void DynamicObjectDefine::RefreshQuestState() {
  eQuestState state = eQuestState::None;
  if (_cur_village_id != 0) {
    Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
    if (Handle<VillageDefine> village = map ? map->FindVillage(_cur_village_id) : Handle<VillageDefine>()) {
      village->RefreshQuestState();
    }
  } else {
    state = GetQuestStateByUnit(_uni_id);
  }
  SetMapHudQuestState(state);
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
    minimap->UpdateQuestWidgetState(_uni_id, state, Handle<Transform>(&GetTransform()));
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::DynamicObjectTime)
BREVINK_TYPE(brevink::DynamicObjectActionParameter)
BREVINK_TYPE(brevink::DynamicObjectActionRule)
BREVINK_TYPE(brevink::DynamicObjectDefine)
