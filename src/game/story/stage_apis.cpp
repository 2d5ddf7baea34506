/*
 * Implements the objects through which scripts stage a story: actors, unit models, the camera,
 * coroutines and timelines. The Describe functions register the script-facing names, and the
 * method bodies follow. Plain move and rotate calls start a tween and return at once, while their
 * Async forms return a node that does nothing until played, then starts the same tween and waits
 * for its duration. StageApi lists the actors it creates and keeps one handle per unit model; a
 * handle records the model's state when made, so that ResetAllUnitModels can put it back. Camera
 * calls look up the StoryManager instance each time and skip their work without it.
 */
#include "game/story/stage_apis.hpp"

#include "game/story/story_nodes.hpp"

#include <functional>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/story/safe_resource_path.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink::stories {

// Scripts see the quoted names, so renaming a C++ method is harmless as long as its string stays;
// GameObject_ is published as GameObject, for example.
void ActorApi::Describe(Type<ActorApi>& type) {
  using A = ActorApi;
  type.Field("_name", &A::_name)
      .Field("_game_object", &A::_game_object)
      .Method("Name", &A::Name)
      .Method("GameObject", &A::GameObject_)
      .Method("SetPosition", &A::SetPosition)
      .Method("SetRotation", &A::SetRotation)
      .Method("MoveTo", &A::MoveTo)
      .Method("MoveBy", &A::MoveBy)
      .Method("RotateTo", &A::RotateTo)
      .Method("MoveToAsync", &A::MoveToAsync)
      .Method("MoveByAsync", &A::MoveByAsync)
      .Method("RotateToAsync", &A::RotateToAsync);
}

void UnitModelApi::Describe(Type<UnitModelApi>& type) {
  using A = UnitModelApi;
  // The save flags are the only field registered. The recorded original state is left out, and so
  // is ResetAll, which is reached through StageApi::ResetAllUnitModels.
  type.Field("_save_flags", &A::_save_flags)
      .Method("GameObject", &A::GameObject_)
      .Method("SetModelColliderEnabled", &A::SetModelColliderEnabled)
      .Method("ResetModelColliderEnabled", &A::ResetModelColliderEnabled)
      .Method("SetSaveFlags", &A::SetSaveFlags)
      .Method("HaveSetSaveFlag", &A::HaveSetSaveFlag)
      .Method("SetNoReaction", &A::SetNoReaction)
      .Method("ShowOrHide", &A::ShowOrHide)
      .Method("ResetShowOrHide", &A::ResetShowOrHide)
      .Method("SetPosition", &A::SetPosition)
      .Method("ResetPosition", &A::ResetPosition)
      .Method("ResetRotation", &A::ResetRotation)
      .Method("MoveToTarget", &A::MoveToTarget)
      .Method("ResetMoveSpeed", &A::ResetMoveSpeed)
      .Method("StopWalk", &A::StopWalk)
      .Method("SlowLookAt", &A::SlowLookAt);
}

void StageApi::Describe(Type<StageApi>& type) {
  using A = StageApi;
  type.Method("NewActor", &A::NewActor)
      .Method("DestroyActor", &A::DestroyActor)
      .Method("DestroyAllActors", &A::DestroyAllActors)
      .Method("DestroyActorOnVillageState", &A::DestroyActorOnVillageState)
      .Method("FindActor", &A::FindActor)
      .Method("GetPlayer", &A::GetPlayer)
      .Method("GetPlayers", &A::GetPlayers)
      .Method("GetNpc", &A::GetNpc)
      .Method("ResetAllUnitModels", &A::ResetAllUnitModels)
      .Method("GetMapAsset", &A::GetMapAsset);
}

void CameraApi::Describe(Type<CameraApi>& type) {
  using A = CameraApi;
  // SetFollowTarget is overloaded in C++, so its script name is bound to SetFollowTargetOf, which
  // picks the overload from the type of the script value.
  type.Method("EnableFollowMode", &A::EnableFollowMode)
      .Method("DisableFollowMode", &A::DisableFollowMode)
      .Method("SetFollowTarget", &A::SetFollowTargetOf)
      .Method("SetFollowRotation", &A::SetFollowRotation)
      .Method("SetFollowOffset", &A::SetFollowOffset)
      .Method("SetFollowOffsetAdd", &A::SetFollowOffsetAdd)
      .Method("SetPosition", &A::SetPosition)
      .Method("SetRotation", &A::SetRotation)
      .Method("SetOrthographicSize", &A::SetOrthographicSize)
      .Method("AnimateOrthographicSizeTo", &A::AnimateOrthographicSizeTo)
      .Method("AnimateOrthographicSizeToAsync", &A::AnimateOrthographicSizeToAsync)
      .Method("MoveTo", &A::MoveTo)
      .Method("MoveBy", &A::MoveBy)
      .Method("RotateTo", &A::RotateTo)
      .Method("MoveToAsync", &A::MoveToAsync)
      .Method("MoveByAsync", &A::MoveByAsync)
      .Method("RotateToAsync", &A::RotateToAsync)
      .Method("SyncFollowTargetWithGlobalMap", &A::SyncFollowTargetWithGlobalMap)
      .Method("RestoreFollowTargetToGlobalMap", &A::RestoreFollowTargetToGlobalMap);
}

void CoroutineApi::Describe(Type<CoroutineApi>& type) {
  type.Method("Start", &CoroutineApi::Start).Method("Stop", &CoroutineApi::Stop);
}

void TimeLineApi::Describe(Type<TimeLineApi>& type) {
  type.Method("NewTimeLine", &TimeLineApi::NewTimeLine).Method("Action", &TimeLineApi::Action);
}

}  // namespace brevink::stories

namespace brevink::stories {

namespace {

// Passed to SetNoReaction for each model that ResetAll puts back.
constexpr float kResetNoReactionSeconds = 1;
constexpr float kAnimateSizeSeconds = 1;

// A separate coroutine that takes its parameter by value. The wait therefore lives in its own
// frame and does not depend on the lambda that created it still existing.
Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

// True when at least one bit is shared, unlike HaveSetSaveFlag, which wants all the bits asked
// for.
bool Has(int32_t flags, UnitModelSaveFlags flag) { return (flags & static_cast<int32_t>(flag)) != 0; }

Tweens& TweenService() { return Engine::Current().Service<Tweens>(); }

// Scripts pass the ease as a plain integer. A value outside 0 to EaseCount - 1 falls back to
// DefaultEase instead of being cast to an enumerator that does not exist; -1 and EaseCount both
// end up there.
TweenOptions Eased(float duration, int32_t ease_type) {
  eEase ease = DefaultEase;
  if (ease_type >= 0 && ease_type < EaseCount) ease = static_cast<eEase>(ease_type);
  return TweenOptions::Over(duration, ease);
}

// Only 1 selects the object's own space; 0 and every other number mean world space.
eTweenSpace SpaceOf(int32_t space) { return space == 1 ? eTweenSpace::Self : eTweenSpace::World; }

// The handle is tested when the tween is about to start. For an Async node that is at play time,
// so an object that has gone by then is skipped.
void MoveObjectTo(const Handle<GameObject>& object, Vector3 to, float duration, int32_t ease_type) {
  if (object) TweenService().MoveTo(*object, to, Eased(duration, ease_type));
}

void MoveObjectBy(const Handle<GameObject>& object, Vector3 by, float duration, int32_t ease_type, int32_t space) {
  if (object) TweenService().MoveBy(*object, by, Eased(duration, ease_type), SpaceOf(space));
}

void RotateObjectTo(const Handle<GameObject>& object, Vector3 to, float duration, int32_t ease_type) {
  if (object) TweenService().RotateTo(*object, to, Eased(duration, ease_type));
}

/// A node that starts `action` when played and then waits `duration` seconds.
Ref<StoryNode> ActThenWait(std::function<void()> action, float duration) {
  // The action and the duration are stored by value because the node may be played long after the
  // call that built it. The lambda is a plain function, not a coroutine: the action runs as soon
  // as it is called, and only the wait is handed back as a routine.
  return MakeRef<YieldReturnStoryNode>([action = std::move(action), duration]() -> Routine {
    action();
    return WaitSeconds(duration);
  });
}

Handle<StoryManager> Runner() { return StoryManager::Instance(); }

// Gives an empty handle when there is no story manager or no global camera. The tween helpers and
// the setters below test for that, so callers need no check of their own.
Handle<GameObject> CameraObject() {
  Handle<StoryManager> runner = Runner();
  if (!runner || !runner->_global_camera) return {};
  return Handle<GameObject>(&runner->_global_camera->Object());
}

}  // namespace

void ActorApi::SetPosition(float x, float y, float z) {
  // Uses the transform's SetPosition, whereas the unit model and camera setters below write the
  // local position. The same numbers can therefore land elsewhere when the object has a parent.
  if (_game_object) _game_object->Transform().SetPosition({x, y, z});
}

void ActorApi::SetRotation(float euler_x, float euler_y, float euler_z) {
  if (_game_object) _game_object->Transform().SetEulerAngles({euler_x, euler_y, euler_z});
}

void ActorApi::MoveTo(float x, float y, float z, float duration, int32_t ease_type) {
  MoveObjectTo(_game_object, {x, y, z}, duration, ease_type);
}

void ActorApi::MoveBy(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type, int32_t space) {
  MoveObjectBy(_game_object, {delta_x, delta_y, delta_z}, duration, ease_type, space);
}

void ActorApi::RotateTo(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type) {
  RotateObjectTo(_game_object, {euler_x, euler_y, euler_z}, duration, ease_type);
}

Ref<StoryNode> ActorApi::MoveToAsync(float x, float y, float z, float duration, int32_t ease_type) {
  // The local copy matters: naming _game_object inside the [=] lambda would capture the this
  // pointer, and the node could then outlive the actor it points to. With the copy, the node holds
  // just the handle.
  Handle<GameObject> object = _game_object;
  return ActThenWait([=] { MoveObjectTo(object, {x, y, z}, duration, ease_type); }, duration);
}

Ref<StoryNode> ActorApi::MoveByAsync(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type,
                                     int32_t space) {
  Handle<GameObject> object = _game_object;
  return ActThenWait([=] { MoveObjectBy(object, {delta_x, delta_y, delta_z}, duration, ease_type, space); }, duration);
}

Ref<StoryNode> ActorApi::RotateToAsync(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type) {
  Handle<GameObject> object = _game_object;
  return ActThenWait([=] { RotateObjectTo(object, {euler_x, euler_y, euler_z}, duration, ease_type); }, duration);
}

UnitModelApi::UnitModelApi(Handle<UnitModelControl> unit_model_control)
    : _unit_model_control(std::move(unit_model_control)) {
  // Needs a live model, as it is dereferenced without a test. GetPlayer, GetPlayers and GetNpc
  // each check the model before they reach HandleOf, which makes the handle.
  UnitModelControl& model = *_unit_model_control;
  _original_is_show = model.IsShowOrHide();
  // A model without a collider records false here, and SetModelColliderEnabled later skips it.
  _original_model_collider_enabled = model._model_collider && model._model_collider->Enabled();
  _original_position = model.GetTransform().LocalPosition();
  if (model._sub_look_at) _original_rotation = model._sub_look_at->LocalEulerAngles();
  // Making a handle already changes the model: its collider is off until a script or a reset turns
  // it on. This has to come after the enabled state is recorded, or the reset would always put
  // back false.
  if (model._model_collider) model._model_collider->SetEnabled(false);
}

Handle<GameObject> UnitModelApi::GameObject_() const {
  if (!_unit_model_control) return {};
  return Handle<GameObject>(&_unit_model_control->Object());
}

void UnitModelApi::SetModelColliderEnabled(bool enabled) {
  if (_unit_model_control && _unit_model_control->_model_collider) {
    _unit_model_control->_model_collider->SetEnabled(enabled);
  }
}

// No save flag is consulted here, so the collider goes back to its recorded state even when other
// changes are kept.
void UnitModelApi::ResetModelColliderEnabled() { SetModelColliderEnabled(_original_model_collider_enabled); }

// Replaces the whole set of flags, so a caller that wants to add one must pass the old ones too.
void UnitModelApi::SetSaveFlags(int32_t flags) { _save_flags = flags; }

// All bits of the argument must be set. With _save_flags at 1, asking for 1 gives true, but asking
// for 3 gives 1 & 3 = 1, which is not 3, so false. Asking for 0 is always true.
bool UnitModelApi::HaveSetSaveFlag(int32_t flag) const { return (_save_flags & flag) == flag; }

void UnitModelApi::SetNoReaction(float duration) {
  if (_unit_model_control) _unit_model_control->SetNoReaction(duration);
}

void UnitModelApi::ShowOrHide(bool is_show, float fade_duration) {
  if (_unit_model_control) _unit_model_control->ShowOrHide(is_show, fade_duration, nullptr);
}

// With the Visibility flag set, the model stays as the story left it. Otherwise the recorded
// visibility returns with a fade duration of 0.
void UnitModelApi::ResetShowOrHide() {
  if (_unit_model_control && !Has(_save_flags, UnitModelSaveFlags::Visibility)) {
    _unit_model_control->ShowOrHide(_original_is_show, 0, nullptr);
  }
}

void UnitModelApi::SetPosition(float x, float y, float z) {
  if (!_unit_model_control) return;
  // The argument is a local position but the move target takes the value of Position(), so the
  // target must be read back after the move. Under an unrotated, unscaled parent at (10, 0, 0), a
  // local (1, 0, 0) gives a target of (11, 0, 0).
  _unit_model_control->GetTransform().SetLocalPosition({x, y, z});
  // The move target follows, so that the model does not walk back.
  _unit_model_control->_target_pos = _unit_model_control->GetTransform().Position();
}

void UnitModelApi::ResetPosition() {
  if (_unit_model_control && !Has(_save_flags, UnitModelSaveFlags::Position)) {
    // Goes through SetPosition and not straight to the transform, so that the move target is put
    // back along with the model.
    SetPosition(_original_position.x, _original_position.y, _original_position.z);
  }
}

void UnitModelApi::ResetRotation() {
  if (_unit_model_control && !Has(_save_flags, UnitModelSaveFlags::Rotation) && _unit_model_control->_unit_total) {
    _unit_model_control->_unit_total->SetLocalEulerAngles(_original_rotation);
  }
}

void UnitModelApi::MoveToTarget(float x, float y, float z, float speed) {
  if (!_unit_model_control) return;
  // The story speed is turned on before the move is ordered. ResetMoveSpeed is the counterpart
  // that turns it off, and ResetAll calls it too.
  _unit_model_control->EnableStoryMoveSpeed(speed);
  _unit_model_control->MoveToTarget(x, y, z);
}

void UnitModelApi::ResetMoveSpeed() {
  if (_unit_model_control) _unit_model_control->DisableStoryMoveSpeed();
}

void UnitModelApi::StopWalk() {
  if (_unit_model_control) _unit_model_control->StopWalk();
}

void UnitModelApi::SlowLookAt(float x, float y, float z, float speed, bool is_direct_turn) {
  if (_unit_model_control) _unit_model_control->SlowLookAt({x, y, z}, speed, is_direct_turn);
}

void UnitModelApi::ResetAll() {
  // A model destroyed during the story (the party rebuilt) has nothing to put back.
  if (!_unit_model_control) return;
  // The save flags cover visibility, position and rotation only; each of those steps tests its own
  // flag. The no-reaction time, the collider and the move speed are reset whatever the flags say.
  // With only the Position flag set, for example, the model stays where it is but gets its
  // collider state back.
  SetNoReaction(kResetNoReactionSeconds);
  ResetShowOrHide();
  ResetModelColliderEnabled();
  ResetPosition();
  ResetRotation();
  ResetMoveSpeed();
}

Ref<ActorApi> StageApi::NewActor(std::string asset_path, std::string name) {
  // The counter also advances for named actors and for failed loads, so generated names do not
  // repeat each other. With the counter at 4, creating "hero" uses up 4 and the next unnamed actor
  // is "actor_5". Names given by scripts are not checked for duplicates.
  if (name.empty()) name = "actor_" + std::to_string(_actor_ids);
  ++_actor_ids;
  Handle<GameObject> prototype;
  // A refused path never reaches the resource service. It leaves the prototype empty and so ends
  // in the same log line and null result as an asset that fails to load.
  if (IsSafeResourcePath(asset_path)) prototype = Engine::Current().Service<Resources>().LoadTemplate(asset_path);
  if (!prototype) {
    LogError("can not find asset at path: " + asset_path);
    return nullptr;
  }
  // The copy is placed under the stage root; the loaded template itself is not renamed or changed
  // here.
  Handle<GameObject> made = Engine::Current().Instantiate(*prototype, _stage_root.Get());
  made->SetName(name);
  auto actor = MakeRef<ActorApi>();
  actor->_name = std::move(name);
  actor->_game_object = made;
  // The stage and the script share the actor. The list keeps it alive and findable by name even if
  // the script drops its reference.
  _actors.push_back(actor);
  return actor;
}

void StageApi::DestroyActor(Ref<ActorApi> actor) {
  if (!actor) return;
  // The parameter is a reference of its own, so the actor survives being erased from the list and
  // its game object can still be read below. An actor that is not in the list is destroyed all the
  // same.
  std::erase(_actors, actor);
  if (actor->_game_object) Destroy(actor->_game_object);
}

void StageApi::DestroyAllActors() {
  // The list is cleared only after the loop, as erasing inside it would invalidate the iteration.
  // References held by scripts stay valid, but their actors leave the stage.
  for (const Ref<ActorApi>& actor : _actors) {
    if (actor->_game_object) Destroy(actor->_game_object);
  }
  _actors.clear();
}

void StageApi::DestroyActorOnVillageState(Ref<ActorApi> actor, int32_t village_id, eMapAssetState trigger_state) {
  // Looked up before anything changes, so that an unknown village id leaves the actor on the
  // stage.
  Handle<MapAssetDefine> village = FindVillageAsset(village_id);
  if (!village) {
    LogError("can not find village for id: " + std::to_string(village_id));
    return;
  }
  // From here the destroy trigger is responsible for the actor. FindActor no longer finds it, and
  // DestroyAllActors does not remove it before the village reaches the trigger state.
  std::erase(_actors, actor);
  if (Handle<StoryManager> runner = Runner()) runner->AddDestroyTrigger(village, actor, trigger_state);
}

// When names repeat, the actor created first wins. A miss is logged as an error, so this is not
// suited to testing whether a name is free.
Ref<ActorApi> StageApi::FindActor(std::string name) {
  for (const Ref<ActorApi>& actor : _actors) {
    if (actor->_name == name) return actor;
  }
  LogError("can not find actor for name: " + name);
  return nullptr;
}

Ref<UnitModelApi> StageApi::HandleOf(const Handle<UnitModelControl>& model) {
  // One model must keep one handle. A second one would record the state the story has already
  // changed: the first handle notes the collider as on and turns it off, so a second would note
  // off and the reset would leave it off.
  for (const Ref<UnitModelApi>& made : _unit_models) {
    if (made->_unit_model_control == model) return made;
  }
  auto made = MakeRef<UnitModelApi>(model);
  _unit_models.push_back(made);
  return made;
}

Ref<UnitModelApi> StageApi::GetPlayer() {
  std::vector<Handle<UnitModelControl>> party = PartyModels();
  // The player is the first entry of the party. If that entry is empty the call fails, without
  // falling back to the next member.
  if (party.empty() || !party.front()) {
    LogError("can not find player.");
    return nullptr;
  }
  return HandleOf(party.front());
}

std::vector<Ref<UnitModelApi>> StageApi::GetPlayers() {
  std::vector<Ref<UnitModelApi>> handles;
  for (const Handle<UnitModelControl>& model : PartyModels()) {
    // Empty party entries are skipped, so positions in the result can differ from those in the
    // party. An empty party gives an empty list and no error, unlike GetPlayer.
    if (model) handles.push_back(HandleOf(model));
  }
  return handles;
}

Ref<UnitModelApi> StageApi::GetNpc(int32_t unit_id) {
  Handle<UnitModelControl> model;
  // Two failures are told apart: false means no such npc, while true with an empty model means the
  // npc exists but has no UnitModelControl. Both return null, with different log lines.
  if (!FindNpcModel(unit_id, model)) {
    LogError("can not find npc for id: " + std::to_string(unit_id));
    return nullptr;
  }
  if (!model) {
    LogError(Format("npc(id={0}) does not contains UnitModelControl", unit_id));
    return nullptr;
  }
  return HandleOf(model);
}

void StageApi::ResetAllUnitModels() {
  // The handles stay in the list after the reset. A later GetPlayer or GetNpc returns the same
  // handle with its first recorded state, and the collider is not turned off again, since that
  // happens only in the constructor.
  for (const Ref<UnitModelApi>& handle : _unit_models) handle->ResetAll();
}

Ref<ActorApi> StageApi::GetMapAsset(int32_t map_asset_id) {
  LogError("unsupported map asset type: " + MapAssetTypeName(map_asset_id));
  LogError("can not find map asset for id: " + std::to_string(map_asset_id));
  return nullptr;
}

void CameraApi::EnableFollowMode() {
  // Only switches the _auto_cam component on; its target is left as it was.
  // RestoreFollowTargetToGlobalMap is the call that also changes the target.
  if (Handle<StoryManager> runner = Runner(); runner && runner->_auto_cam) runner->_auto_cam->SetEnabled(true);
}

void CameraApi::DisableFollowMode() {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_auto_cam) runner->_auto_cam->SetEnabled(false);
}

namespace {

// Changes the target of _camera_follow, not that of _auto_cam. An empty object is ignored, so the
// previous target stays in place.
void FollowObject(const Handle<GameObject>& object) {
  Handle<StoryManager> runner = Runner();
  if (!object || !runner || !runner->_camera_follow) return;
  runner->_camera_follow->_target = Handle<Transform>(&object->Transform());
}

}  // namespace

void CameraApi::SetFollowTarget(Ref<ActorApi> actor) {
  if (actor) FollowObject(actor->_game_object);
}

void CameraApi::SetFollowTarget(Ref<UnitModelApi> unit_model) {
  if (unit_model) FollowObject(unit_model->GameObject_());
}

void CameraApi::SetFollowTargetOf(ScriptRef target) {
  if (!target) return;
  // The script value is converted while it is on the script stack, inside this callback. The type
  // name decides the branch: a unit model is handled first, and anything else is tried as an
  // actor.
  WithScriptValue(target, [&](ScriptStack& stack, int index) {
    std::shared_ptr<void> keep;
    if (stack.TypeNameAt(index) == TypeOf<UnitModelApi>().name) {
      auto* model =
          static_cast<UnitModelApi*>(stack.ToObject(index, TypeOf<UnitModelApi>(), "unit_model", nullptr, &keep));
      // The new pointer shares ownership with keep while pointing at the model, so the object
      // cannot be freed during the call. Without an owner in keep the value is ignored.
      if (model && keep) SetFollowTarget(Ref<UnitModelApi>(std::shared_ptr<UnitModelApi>(keep, model)));
      return;
    }
    if (void* actor = stack.ToObject(index, TypeOf<ActorApi>(), "actor", nullptr, &keep); actor && keep) {
      return SetFollowTarget(Ref<ActorApi>(std::shared_ptr<ActorApi>(keep, static_cast<ActorApi*>(actor))));
    }
  });
}

void CameraApi::SetFollowRotation(float euler_x, float euler_y, float euler_z) {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_camera_follow) {
    // Turns the follow object's own transform, not the camera's; SetRotation below is the one that
    // turns the camera.
    runner->_camera_follow->GetTransform().SetLocalEulerAngles({euler_x, euler_y, euler_z});
  }
}

void CameraApi::SetFollowOffset(float x, float y, float z) {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_camera_follow)
    runner->_camera_follow->_offset = {x, y, z};
}

void CameraApi::SetFollowOffsetAdd(float x, float y, float z) {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_camera_follow) {
    // Overwrites the extra offset and does not accumulate: two calls with x = 1 leave 1, not 2.
    // The base offset set by SetFollowOffset is untouched.
    runner->_camera_follow->_offset_add = {x, y, z};
  }
}

void CameraApi::SetPosition(float x, float y, float z) {
  if (Handle<GameObject> camera = CameraObject()) camera->Transform().SetLocalPosition({x, y, z});
}

void CameraApi::SetRotation(float euler_x, float euler_y, float euler_z) {
  if (Handle<GameObject> camera = CameraObject()) camera->Transform().SetLocalEulerAngles({euler_x, euler_y, euler_z});
}

// Sets the size on the camera at once, whereas AnimateOrthographicSizeTo hands the target size and
// duration to the _auto_camera_size component.
void CameraApi::SetOrthographicSize(float orthographic_size) {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_global_camera) {
    runner->_global_camera->SetOrthographicSize(orthographic_size);
  }
}

void CameraApi::AnimateOrthographicSizeTo(float orthographic_size, float duration) {
  if (Handle<StoryManager> runner = Runner(); runner && runner->_auto_camera_size) {
    runner->_auto_camera_size->SetTargetSize(orthographic_size, duration);
  }
}

Ref<StoryNode> CameraApi::AnimateOrthographicSizeToAsync(float orthographic_size) {
  // The wait is the camera-size component's own duration, read when the node plays.
  return MakeRef<YieldReturnStoryNode>([orthographic_size]() -> Routine {
    // The temporary CameraApi keeps the node independent of the object it was requested from; the
    // camera is found again through the story manager.
    CameraApi().AnimateOrthographicSizeTo(orthographic_size, kAnimateSizeSeconds);
    Handle<StoryManager> runner = Runner();
    // Without a manager or a size component nothing is animated, and the wait is 0 seconds so that
    // the story still moves on.
    return WaitSeconds(runner && runner->_auto_camera_size ? runner->_auto_camera_size->_duration : 0);
  });
}

void CameraApi::MoveTo(float x, float y, float z, float duration, int32_t ease_type) {
  MoveObjectTo(CameraObject(), {x, y, z}, duration, ease_type);
}

void CameraApi::MoveBy(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type, int32_t space) {
  LogInfo("camera api moveby");
  MoveObjectBy(CameraObject(), {delta_x, delta_y, delta_z}, duration, ease_type, space);
}

void CameraApi::RotateTo(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type) {
  RotateObjectTo(CameraObject(), {euler_x, euler_y, euler_z}, duration, ease_type);
}

Ref<StoryNode> CameraApi::MoveToAsync(float x, float y, float z, float duration, int32_t ease_type) {
  // The camera is looked up when the node plays, not when it is built. If there is none by then,
  // no tween starts but the node still waits for the full duration.
  return ActThenWait([=] { CameraApi().MoveTo(x, y, z, duration, ease_type); }, duration);
}

Ref<StoryNode> CameraApi::MoveByAsync(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type,
                                      int32_t space) {
  return ActThenWait([=] { CameraApi().MoveBy(delta_x, delta_y, delta_z, duration, ease_type, space); }, duration);
}

Ref<StoryNode> CameraApi::RotateToAsync(float euler_x, float euler_y, float euler_z, float duration,
                                        int32_t ease_type) {
  return ActThenWait([=] { CameraApi().RotateTo(euler_x, euler_y, euler_z, duration, ease_type); }, duration);
}

void CameraApi::SyncFollowTargetWithGlobalMap() {
  Handle<StoryManager> runner = Runner();
  Handle<Transform> map_point = MapCameraFollowPoint();
  // All three are needed before anything is written, so a missing map point leaves the story
  // camera as it was.
  if (!runner || !runner->_camera_follow || !map_point) return;
  FixedFollow& story = *runner->_camera_follow;
  // The offsets are copied only if the map point has a FixedFollow of its own; the position and
  // rotation are copied either way. This is a single copy, so later movement of the map point is
  // not tracked.
  if (Handle<FixedFollow> map_follow = map_point->Object().GetComponent<FixedFollow>()) {
    story._offset = map_follow->_offset;
    story._offset_add = map_follow->_offset_add;
  }
  story.GetTransform().SetLocalPosition(map_point->LocalPosition());
  story.GetTransform().SetLocalRotation(map_point->LocalRotation());
}

void CameraApi::RestoreFollowTargetToGlobalMap() {
  Handle<StoryManager> runner = Runner();
  if (!runner || !runner->_auto_cam) return;
  // The target is switched before the component is enabled, so that it does not start following
  // the previous target.
  runner->_auto_cam->SetTarget(MapCameraFollowPoint());
  runner->_auto_cam->SetEnabled(true);
}

RoutineHandle CoroutineApi::Start(ScriptEnumerator enumerator) {
  // Without a runner the script gets an empty handle, which Stop accepts and ignores.
  if (!_coroutine_runner) {
    LogError("can not run coroutine. coroutine runner is null.");
    return {};
  }
  // The script enumerator is moved into a routine, which the runner then drives like a native one.
  return _coroutine_runner->StartRoutine(ScriptRoutine(std::move(enumerator)));
}

void CoroutineApi::Stop(RoutineHandle coroutine) {
  if (_coroutine_runner && coroutine) _coroutine_runner->StopRoutine(coroutine);
}

// The list is moved into the node, and the actions are usually built with Action below. Creating
// the node does not play it.
Ref<TimeLineStoryNode> TimeLineApi::NewTimeLine(std::vector<Ref<TimeLineAction>> actions) {
  return MakeRef<TimeLineStoryNode>(std::move(actions));
}

// Stores the callback with its start time and duration; it is not called here.
Ref<TimeLineAction> TimeLineApi::Action(float start_time, float duration, Delegate<void()> action) {
  return MakeRef<TimeLineAction>(start_time, duration, std::move(action));
}

}  // namespace brevink::stories
