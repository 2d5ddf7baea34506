// The schedules of the dynamic objects: matching a rule to the clock and walking to a map point or into a
// village, holding still while the clock is paused.
#include <algorithm>

#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr float kMapArrivalRadius = 1;
constexpr float kVillageArrivalRadius = 5;
constexpr float kReaimSeconds = 0.1f;
constexpr float kVillageFadeSeconds = 1.0f;
constexpr float kResetFadeSeconds = 0.5f;

Handle<VillageDefine> FindVillage(int32_t id) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->FindVillage(id) : Handle<VillageDefine>();
}

void WalkTo(UnitModelControl& model, const Vector3& target) { model.MoveToTarget(target.x, target.y, target.z); }

}  // namespace

bool DynamicObjectManager::IsBusyDoingAction(const DynamicObjectDefine& obj) const {
  return obj._action_coroutine.Running();
}

void DynamicObjectManager::MarkActionCompleted(DynamicObjectDefine& obj) { obj._action_coroutine = {}; }

void DynamicObjectManager::AddDynamicObject(Handle<DynamicObjectDefine> obj) {
  if (!obj || std::find(_objs.begin(), _objs.end(), obj) != _objs.end()) return;
  _objs.push_back(obj);
  if (Handle<UnitModelControl> model = obj->GetModel()) model->SetupFadeChangerByBinder();
}

void DynamicObjectManager::RemoveDynamicObject(Handle<DynamicObjectDefine> obj) {
  auto found = std::find(_objs.begin(), _objs.end(), obj);
  if (found == _objs.end()) return;
  _objs.erase(found);
  if (!obj) return;
  obj->_action_coroutine.Stop();
  MarkActionCompleted(*obj);
  Handle<UnitModelControl> model = obj->GetModel();
  if (model) {
    model->StopWalk();
    model->ShowOrHide(true, kResetFadeSeconds, nullptr);
    model->SetModelColliderEnabled(true, 0, false);
  }
  Transform& transform = obj->GetTransform();
  transform.SetLocalPosition(obj->_original_pos);
  transform.SetLocalRotation(obj->_original_rotation);
  if (model) model->SlowLookAt(transform.Position() + transform.Forward(), 500, true);
  obj->SetHudForceInvisible(false);
  obj->_cur_village_id = 0;
}

std::vector<Handle<DynamicObjectDefine>> DynamicObjectManager::GetDynamicObjectInVillage(int32_t village_id) const {
  std::vector<Handle<DynamicObjectDefine>> found;
  for (const Handle<DynamicObjectDefine>& obj : _objs) {
    if (obj && obj->_cur_village_id == village_id) found.push_back(obj);
  }
  return found;
}

void DynamicObjectManager::UpdateDynamicObjects(float t) {
  const std::vector<Handle<DynamicObjectDefine>> objs = _objs;
  for (const Handle<DynamicObjectDefine>& obj : objs) {
    if (!obj || IsBusyDoingAction(*obj)) continue;
    if (const DynamicObjectActionRule* rule = FindMatchAction(*obj, t)) DoAction(obj, *rule);
  }
}

const DynamicObjectActionRule* DynamicObjectManager::FindMatchAction(const DynamicObjectDefine& obj, float t) const {
  for (const DynamicObjectActionRule& rule : obj._action_rules) {
    if (rule.Matches(t)) return &rule;
  }
  return nullptr;
}

namespace {

const DynamicObjectActionParameter* FindActionParameterByName(const DynamicObjectDefine& obj,
                                                              const DynamicObjectActionRule& rule,
                                                              std::string_view name) {
  for (const DynamicObjectActionParameter& parameter : rule._parameters) {
    if (parameter._name == name) return &parameter;
  }
  LogError("can not find parameter named " + std::string(name) + " in " + obj.Object().Name(), obj.Object().Name());
  return nullptr;
}

template <class T>
T ParameterAs(const DynamicObjectActionParameter* parameter, T fallback) {
  if (!parameter) return fallback;
  DynamicObjectActionParameter::Value value = parameter->ParseValue();
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  return fallback;
}

}  // namespace

int32_t DynamicObjectManager::GetActionParameterInt(const DynamicObjectDefine& obj, const DynamicObjectActionRule& rule,
                                                    std::string_view name) const {
  return ParameterAs<int32_t>(FindActionParameterByName(obj, rule, name), 0);
}

float DynamicObjectManager::GetActionParameterFloat(const DynamicObjectDefine& obj, const DynamicObjectActionRule& rule,
                                                    std::string_view name) const {
  return ParameterAs<float>(FindActionParameterByName(obj, rule, name), 0.0f);
}

Vector3 DynamicObjectManager::GetActionParameterVector3(const DynamicObjectDefine& obj,
                                                        const DynamicObjectActionRule& rule,
                                                        std::string_view name) const {
  return ParameterAs<Vector3>(FindActionParameterByName(obj, rule, name), Vector3(0.0f));
}

void DynamicObjectManager::DoAction(Handle<DynamicObjectDefine> obj, const DynamicObjectActionRule& rule) {
  if (rule._action_type == eDynamicObjectActionType::MoveToVillage) {
    const int32_t id = GetActionParameterInt(*obj, rule, "id");
    const float speed = GetActionParameterFloat(*obj, rule, "speed");
    Handle<VillageDefine> village = FindVillage(id);
    if (!village) {
      LogError(Format("can not find village for id: {0}", id));
      return;
    }
    obj->_action_coroutine = StartRoutine(DoActionMoveToVillageAsync(obj, village, speed));
  } else if (rule._action_type == eDynamicObjectActionType::MoveToMap) {
    const Vector3 pos = GetActionParameterVector3(*obj, rule, "pos");
    const float speed = GetActionParameterFloat(*obj, rule, "speed");
    obj->_action_coroutine = StartRoutine(DoActionMoveToMapAsync(obj, pos, speed));
  }
}

Routine DynamicObjectManager::DoActionMoveToMapAsync(Handle<DynamicObjectDefine> obj, Vector3 pos, float speed) {
  co_await NextFrame();
  Handle<UnitModelControl> model = obj ? obj->GetModel() : Handle<UnitModelControl>();
  if (!model) {
    if (obj) MarkActionCompleted(*obj);
    co_return;
  }
  if (obj->_cur_village_id != 0) co_await ExitVillageAsync(obj, model);
  model->EnableStoryMoveSpeed(speed);
  while (obj && model) {
    if (Distance(obj->GetTransform().Position(), pos) < kMapArrivalRadius) {
      model->StopWalk();
      model->DisableStoryMoveSpeed();
      break;
    }
    if (!IsPaused()) {
      WalkTo(*model, pos);
    } else if (model->_is_busy_moving) {
      model->StopWalk();
    }
    co_await Seconds(kReaimSeconds);
  }
  if (obj) MarkActionCompleted(*obj);
}

Routine DynamicObjectManager::DoActionMoveToVillageAsync(Handle<DynamicObjectDefine> obj, Handle<VillageDefine> village,
                                                         float speed) {
  co_await NextFrame();
  Handle<UnitModelControl> model = obj ? obj->GetModel() : Handle<UnitModelControl>();
  if (!model || !village || obj->_cur_village_id == village->_uni_id) {
    if (obj) MarkActionCompleted(*obj);
    co_return;
  }
  if (obj->_cur_village_id != 0) co_await ExitVillageAsync(obj, model);
  model->EnableStoryMoveSpeed(speed);
  const float radius = village->_exit_point
                           ? Distance(village->GetTransform().Position(), village->_exit_point->Position())
                           : kVillageArrivalRadius;
  while (obj && model && village) {
    if (Distance(obj->GetTransform().Position(), village->GetTransform().Position()) < radius) {
      model->StopWalk();
      model->DisableStoryMoveSpeed();
      co_await EnterVillageAsync(obj, model, village);
      break;
    }
    if (!IsPaused()) {
      WalkTo(*model, village->GetTransform().Position());
    } else if (model->_is_busy_moving) {
      model->StopWalk();
    }
    co_await Seconds(kReaimSeconds);
  }
  if (obj) MarkActionCompleted(*obj);
}

Routine DynamicObjectManager::EnterVillageAsync(Handle<DynamicObjectDefine> obj, Handle<UnitModelControl> model,
                                                Handle<VillageDefine> village) {
  if (!model->IsShowOrHide()) {
    obj->_cur_village_id = village->_uni_id;
    RefreshQuestMarkers(*obj, village->_uni_id);
    co_return;
  }
  model->SetModelColliderEnabled(false, 0, false);
  obj->_cur_village_id = village->_uni_id;
  obj->SetHudForceInvisible(true);
  auto faded = std::make_shared<bool>(false);
  model->ShowOrHide(false, kVillageFadeSeconds, [faded] { *faded = true; });
  while (!*faded && model) co_await NextFrame();
  if (obj) RefreshQuestMarkers(*obj, village ? village->_uni_id : 0);
}

Routine DynamicObjectManager::ExitVillageAsync(Handle<DynamicObjectDefine> obj, Handle<UnitModelControl> model) {
  const int32_t old_village = obj->_cur_village_id;
  if (model->IsShowOrHide()) {
    obj->_cur_village_id = 0;
    RefreshQuestMarkers(*obj, old_village);
    co_return;
  }
  auto faded = std::make_shared<bool>(false);
  model->ShowOrHide(true, kVillageFadeSeconds, [faded] { *faded = true; });
  while (!*faded && model) co_await NextFrame();
  if (!obj) co_return;
  if (model) model->SetModelColliderEnabled(true, 0, false);
  obj->_cur_village_id = 0;
  obj->SetHudForceInvisible(false);
  RefreshQuestMarkers(*obj, old_village);
}

void DynamicObjectManager::RefreshQuestMarkers(DynamicObjectDefine& obj, int32_t village_id) {
  if (Handle<VillageDefine> village = FindVillage(village_id)) village->RefreshQuestState();
  obj.RefreshQuestState();
  if (Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>()) quests->RefreshMapQuestTrackShow();
}

void DynamicObjectManager::OnResetModule() {
  _clock_in_seconds = 0;
  _color_correction_cur_cd = 0;
  _is_clock_paused = true;
  _auto_save_clock_cur_cd = _auto_save_clock_cd;
  const std::vector<Handle<DynamicObjectDefine>> objs = _objs;
  for (const Handle<DynamicObjectDefine>& obj : objs) RemoveDynamicObject(obj);
  _objs.clear();
}

}  // namespace brevink
