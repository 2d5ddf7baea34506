// The story runner. A story is a script class of the hot-update side ("HotFix_Project.StoryScripts." +
// its id) whose Main yields story nodes and waits; the runner plays stories one at a time in the order
// they were asked for, hands each script its thirteen API objects, steps it at the fixed rate, plays
// each node it yields, and on the way in and out takes over and gives back the parts of the world map
// a story uses (music, camera, village screen, map panels and HUDs, move input, flying display).
// Bodies: story_manager.cpp (queue, stepping, destroy triggers), story_session.cpp (one story).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/script/script_routine.hpp"

namespace brevink {

class AutoCameraSize;
class Camera;
class FixedFollow;
class GameObject;
class MapAssetDefine;
class StoryCameraRig;
class Transform;

namespace stories {
class ActorApi;
class StageApi;
class StoryNode;
class StoryScript;
}  // namespace stories

/// A keyed scene object that a map event places for its story's script.
class StoryAsset {
 public:
  static void Describe(Type<StoryAsset>& type);

  std::string _key;
  Handle<GameObject> _asset;
};

/// On the content object of a map event: the scene objects its story may use, by key.
class StoryAssetDefine : public Component {
 public:
  static void Describe(Type<StoryAssetDefine>& type);

  /// The first asset whose key equals `key`; none when there is none.
  Handle<GameObject> FindAsset(const std::string& key) const;

  std::vector<StoryAsset> assets;
};

/// A request to play a story.
class StoryContext {
 public:
  static void Describe(Type<StoryContext>& type);

  StoryContext() = default;
  explicit StoryContext(std::string id, Delegate<void()> on_story_over = nullptr,
                        Handle<MapAssetDefine> map_asset = nullptr, Handle<StoryAssetDefine> story_asset = nullptr);

  std::string _id;  // also the script's class name
  Delegate<void()> _on_story_over;
  Handle<MapAssetDefine> _map_asset;
  Handle<StoryAssetDefine> _story_asset;
};

/// One running story.
class StorySession {
 public:
  /// Makes the script and its APIs and calls Main; raises when the script cannot be made.
  explicit StorySession(Ref<StoryContext> context);

  void OnEnter();
  void OnUpdate(float delta_time);
  void OnExit(bool is_reset_module);
  std::string GetStoryId() const;
  bool IsScriptCreated() const { return static_cast<bool>(_script); }
  const Ref<stories::StoryNode>& CurrentNode() const { return _cur_node; }

  Ref<StoryContext> _context;
  ScriptEnumerator _node_enumerator;
  bool _is_enumerator_finished = false;
  Ref<stories::StoryNode> _cur_node;
  std::optional<std::string> _old_bgm_name;
  Ref<stories::StageApi> _stage_api;
  Ref<stories::StoryScript> _script;

 private:
  /// The node for a yielded value; null for nothing or a value of no known kind.
  Ref<stories::StoryNode> NodeFromYield();
  void PlayCurrentNode(float delta_time);
  void RestoreMap();
  /// Runs one step of the restore, logging an error instead of passing it on.
  template <class F>
  void Guarded(std::string_view what, F step);
};

class StoryManager : public Singleton<StoryManager> {
 public:
  static void Describe(Type<StoryManager>& type);

  /// An actor whose object is destroyed once a map asset reaches a state, or is gone.
  struct DestroyTrigger {
    Handle<MapAssetDefine> map_asset;
    Ref<stories::ActorApi> actor;
    eMapAssetState trigger_state = eMapAssetState::Normal;
  };

  void FixedUpdate() override;

  void Play(Ref<StoryContext> context);
  void Play(std::string story_id, Delegate<void()> on_story_over);
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(_cur_story); }
  bool CheckStoryExist(const std::string& story_id);
  bool IsStoryPlayingOrInQueue(const std::string& story_id) const;
  /// The script of the class "HotFix_Project.StoryScripts." + id; null when the host has none.
  static Ref<stories::StoryScript> CreateStoryScript(const std::string& story_id);
  void AddDestroyTrigger(Handle<MapAssetDefine> map_asset, Ref<stories::ActorApi> actor, eMapAssetState trigger_state);
  void OnResetModule();

  Handle<Transform> _stage_p;
  Handle<Camera> _global_camera;
  Handle<FixedFollow> _camera_follow;
  Handle<StoryCameraRig> _auto_cam;
  Handle<AutoCameraSize> _auto_camera_size;
  std::shared_ptr<StorySession> _cur_story;
  std::deque<Ref<StoryContext>> _story_queue;
  std::vector<DestroyTrigger> _destroy_triggers;
  float _destroy_triggers_cd = 0;

  static constexpr std::string_view kScriptClassPrefix = "HotFix_Project.StoryScripts.";

 private:
  void ShowNextStory();
  void UpdateDestroyTriggers(float delta_time);
};

}  // namespace brevink
