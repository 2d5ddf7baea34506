// The story-script interface for the stage, actors, the camera, routines and time lines. StageApi puts
// story-made objects (actors) on the stage and hands out shared handles on the map's unit models,
// recording each model's state so that the story's end can put it back. Operations ending in Async
// return a node that begins its action when played and finishes when the stated wait has elapsed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/map_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"
#include "platform/script/script_routine.hpp"
#include "platform/script/script_stack.hpp"

#include "game/story/story_apis.hpp"

namespace brevink {

class GameObject;
class ScriptHost;
class Transform;
class UnitModelControl;

namespace stories {

class StoryNode;
class TimeLineAction;
class TimeLineStoryNode;

/// Which changes of a unit model outlive the story.
enum class UnitModelSaveFlags : int32_t { None = 0, Position = 1, Rotation = 2, Visibility = 4 };

/// An object that a story made on its stage.
class ActorApi {
 public:
  static void Describe(Type<ActorApi>& type);

  const std::string& Name() const { return _name; }
  Handle<GameObject> GameObject_() const { return _game_object; }

  void SetPosition(float x, float y, float z);
  void SetRotation(float euler_x, float euler_y, float euler_z);
  void MoveTo(float x, float y, float z, float duration, int32_t ease_type);
  void MoveBy(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type, int32_t space);
  void RotateTo(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type);
  Ref<StoryNode> MoveToAsync(float x, float y, float z, float duration, int32_t ease_type);
  Ref<StoryNode> MoveByAsync(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type,
                             int32_t space);
  Ref<StoryNode> RotateToAsync(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type);

  std::string _name;
  Handle<GameObject> _game_object;
};

/// A story's handle on one unit model of the map.
class UnitModelApi {
 public:
  static void Describe(Type<UnitModelApi>& type);

  /// Records the model's state and switches its collider off.
  explicit UnitModelApi(Handle<UnitModelControl> unit_model_control);
  UnitModelApi() = default;

  Handle<GameObject> GameObject_() const;
  void SetModelColliderEnabled(bool enabled);
  void ResetModelColliderEnabled();
  void SetSaveFlags(int32_t flags);
  bool HaveSetSaveFlag(int32_t flag) const;
  void SetNoReaction(float duration);
  void ShowOrHide(bool is_show, float fade_duration);
  void ResetShowOrHide();
  void SetPosition(float x, float y, float z);
  void ResetPosition();
  void ResetRotation();
  void MoveToTarget(float x, float y, float z, float speed);
  void ResetMoveSpeed();
  void StopWalk();
  void SlowLookAt(float x, float y, float z, float speed, bool is_direct_turn);
  /// Puts the model back as it was recorded, except what the save flags keep; nothing once it is gone.
  void ResetAll();

  Handle<UnitModelControl> _unit_model_control;
  bool _original_is_show = false;
  bool _original_model_collider_enabled = false;
  Vector3 _original_position{0.0f};
  Vector3 _original_rotation{0.0f};
  int32_t _save_flags = 0;
};

class StageApi : public StoryScriptApi {
 public:
  static void Describe(Type<StageApi>& type);

  StageApi() = default;
  explicit StageApi(Handle<Transform> stage_root) : _stage_root(std::move(stage_root)) {}

  Ref<ActorApi> NewActor(std::string asset_path, std::string name);
  void DestroyActor(Ref<ActorApi> actor);
  void DestroyAllActors();
  void DestroyActorOnVillageState(Ref<ActorApi> actor, int32_t village_id, eMapAssetState trigger_state);
  Ref<ActorApi> FindActor(std::string name);
  Ref<UnitModelApi> GetPlayer();
  std::vector<Ref<UnitModelApi>> GetPlayers();
  Ref<UnitModelApi> GetNpc(int32_t unit_id);
  void ResetAllUnitModels();
  Ref<ActorApi> GetMapAsset(int32_t map_asset_id);

  Handle<Transform> _stage_root;
  std::vector<Ref<ActorApi>> _actors;
  std::vector<Ref<UnitModelApi>> _unit_models;
  int32_t _actor_ids = 0;

 private:
  Ref<UnitModelApi> HandleOf(const Handle<UnitModelControl>& model);
};

class CameraApi : public StoryScriptApi {
 public:
  static void Describe(Type<CameraApi>& type);

  void EnableFollowMode();
  void DisableFollowMode();
  void SetFollowTarget(Ref<ActorApi> actor);
  void SetFollowTarget(Ref<UnitModelApi> unit_model);
  /// The scripts' form of SetFollowTarget: an actor or a unit model.
  void SetFollowTargetOf(ScriptRef target);
  void SetFollowRotation(float euler_x, float euler_y, float euler_z);
  void SetFollowOffset(float x, float y, float z);
  void SetFollowOffsetAdd(float x, float y, float z);
  void SetPosition(float x, float y, float z);
  void SetRotation(float euler_x, float euler_y, float euler_z);
  void SetOrthographicSize(float orthographic_size);
  void AnimateOrthographicSizeTo(float orthographic_size, float duration);
  Ref<StoryNode> AnimateOrthographicSizeToAsync(float orthographic_size);
  void MoveTo(float x, float y, float z, float duration, int32_t ease_type);
  void MoveBy(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type, int32_t space);
  void RotateTo(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type);
  Ref<StoryNode> MoveToAsync(float x, float y, float z, float duration, int32_t ease_type);
  Ref<StoryNode> MoveByAsync(float delta_x, float delta_y, float delta_z, float duration, int32_t ease_type,
                             int32_t space);
  Ref<StoryNode> RotateToAsync(float euler_x, float euler_y, float euler_z, float duration, int32_t ease_type);
  void SyncFollowTargetWithGlobalMap();
  void RestoreFollowTargetToGlobalMap();
};

class CoroutineApi : public StoryScriptApi {
 public:
  static void Describe(Type<CoroutineApi>& type);

  CoroutineApi() = default;
  explicit CoroutineApi(Handle<Component> coroutine_runner) : _coroutine_runner(std::move(coroutine_runner)) {}

  RoutineHandle Start(ScriptEnumerator enumerator);
  void Stop(RoutineHandle coroutine);

  Handle<Component> _coroutine_runner;
};

class TimeLineApi : public StoryScriptApi {
 public:
  static void Describe(Type<TimeLineApi>& type);

  Ref<TimeLineStoryNode> NewTimeLine(std::vector<Ref<TimeLineAction>> actions);
  Ref<TimeLineAction> Action(float start_time, float duration, Delegate<void()> action);
};

/// A story script as the runner holds it: the script object of the hot-update side, whose fields
/// receive the thirteen API objects and whose Main yields the story's nodes.
class StoryScript {
 public:
  explicit StoryScript(ScriptRef object) : _object(std::move(object)) {}

  void InitApis(Ref<DataApi> data_, Ref<UiApi> ui_, Ref<QuestApi> quest_, Ref<AssetApi> asset_, Ref<BattleApi> battle_,
                Ref<CoroutineApi> coroutine_, Ref<StageApi> stage_, Ref<SoundApi> sound_, Ref<CameraApi> camera_,
                Ref<TimeLineApi> timeline_, Ref<EnvApi> env_, Ref<AchievementApi> achievement_, Ref<MapApi> map_);
  /// The coroutine over the script's Main.
  ScriptEnumerator Main();

  Ref<DataApi> data;
  Ref<UiApi> ui;
  Ref<QuestApi> quest;
  Ref<AssetApi> asset;
  Ref<BattleApi> battle;
  Ref<CoroutineApi> coroutine;
  Ref<StageApi> stage;
  Ref<SoundApi> sound;
  Ref<CameraApi> camera;
  Ref<TimeLineApi> timeline;
  Ref<EnvApi> env;
  Ref<AchievementApi> achievement;
  Ref<MapApi> map;

  ScriptRef _object;
};

/// Makes the story types that scripts build themselves reachable (TalkChoice.new, TimeLineAction.new,
/// TalkContent.InitTalk, the node constructors).
void RegisterStoryScriptTypes(ScriptHost& host);

}  // namespace stories
}  // namespace brevink
