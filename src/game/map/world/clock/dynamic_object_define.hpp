// DynamicObjectDefine: an NPC-like map asset with a walking model whose schedule the day clock runs
// (dynamic_object_manager.hpp), with the schedule records set in the editor: each rule says, between two
// times of day, walk to a map point or walk into a village.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_object_types.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class UnitModelControl;

class DynamicObjectTime {
 public:
  static void Describe(Type<DynamicObjectTime>& type);

  int32_t GetTotalSeconds() const { return _hour * 3600 + _minute * 60 + _second; }

  int32_t _hour = 0;
  int32_t _minute = 0;
  int32_t _second = 0;
};

class DynamicObjectActionParameter {
 public:
  static void Describe(Type<DynamicObjectActionParameter>& type);

  using Value = std::variant<std::monostate, bool, int32_t, float, Vector3>;
  /// The value of the text by the declared type; monostate for an unknown type.
  Value ParseValue() const;

  std::string _name;
  eDynamicObjectActionParameterType _type = eDynamicObjectActionParameterType::Bool;
  std::string _value;
};

class DynamicObjectActionRule {
 public:
  static void Describe(Type<DynamicObjectActionRule>& type);

  /// Begin <= t < end; a window whose end is not after its begin never matches.
  bool Matches(float t) const;

  DynamicObjectTime _begin_time;
  DynamicObjectTime _end_time;
  eDynamicObjectActionType _action_type = eDynamicObjectActionType::MoveToMap;
  std::vector<DynamicObjectActionParameter> _parameters;
};

class DynamicObjectDefine : public MapAssetDefine {
 public:
  static void Describe(Type<DynamicObjectDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::DynamicObject; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void RefreshQuestState() override;
  /// The base state change, without animation and without refresh.
  void SetStateByReset(eMapAssetState state);
  Handle<UnitModelControl> GetModel() const;

  std::vector<DynamicObjectActionRule> _action_rules;
  RoutineHandle _action_coroutine;
  int32_t _cur_village_id = 0;
  std::string _story_id;
};

}  // namespace brevink
