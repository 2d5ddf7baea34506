/*
 * Runs one story from entry to exit. The session gives the story's script its API objects, then
 * takes story nodes from the script's Main one at a time and plays each until it is finished.
 * OnUpdate drives this: it fetches a node when none is current and passes it to PlayCurrentNode,
 * which clears _cur_node once the node is over. OnEnter hides the map's interface and remembers
 * the music; OnExit clears the stage and brings music, camera and interface back. The steps of
 * both go through Guarded, so that one failing step does not stop those after it.
 */
#include <exception>
#include <string>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/sound_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

using namespace stories;

namespace {

// Shared by OnEnter and RestoreMap, so that hiding and showing the panels take the same time.
constexpr float kMapPanelSeconds = 0.5f;
constexpr float kVillageCameraSizeSeconds = 1;

}  // namespace

StoryContext::StoryContext(std::string id, Delegate<void()> on_story_over, Handle<MapAssetDefine> map_asset,
                           Handle<StoryAssetDefine> story_asset)
    : _id(std::move(id)),
      _on_story_over(std::move(on_story_over)),
      _map_asset(std::move(map_asset)),
      _story_asset(std::move(story_asset)) {}

// Throws when no script can be made for the id, so a constructed session has a script.
StorySession::StorySession(Ref<StoryContext> context) : _context(std::move(context)) {
  _script = StoryManager::CreateStoryScript(_context->_id);
  if (!_script) throw Error("cannot create StoryScript for id: " + _context->_id);
  Handle<StoryManager> runner = StoryManager::Instance();
  // Kept as a member besides being handed to the script, because OnExit needs it to destroy the
  // actors and reset the unit models.
  _stage_api = MakeRef<StageApi>(runner ? runner->_stage_p : Handle<Transform>());
  _script->InitApis(MakeRef<DataApi>(), MakeRef<UiApi>(), MakeRef<QuestApi>(), MakeRef<AssetApi>(),
                    MakeRef<BattleApi>(), MakeRef<CoroutineApi>(Handle<Component>(runner.Get())), _stage_api,
                    MakeRef<SoundApi>(), MakeRef<CameraApi>(), MakeRef<TimeLineApi>(),
                    MakeRef<EnvApi>(_context->_map_asset, _context->_story_asset), MakeRef<AchievementApi>(),
                    MakeRef<MapApi>());
  // Main is called only after InitApis, so the script has its APIs by then.
  _node_enumerator = _script->Main();
}

std::string StorySession::GetStoryId() const { return _context ? _context->_id : std::string(); }

// Runs the step at once and turns a std::exception into log entries, so the caller goes on with
// its next step. For story "s1" and the step "camera" the line reads "story s1: camera failed."
template <class F>
void StorySession::Guarded(std::string_view what, F step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError("story " + GetStoryId() + ": " + std::string(what) + " failed.");
    LogException(error);
  }
}

void StorySession::OnEnter() {
  LogInfo("enter story: " + GetStoryId());
  Handle<StoryManager> runner = StoryManager::Instance();
  Guarded("stage", [&] {
    if (runner && runner->_stage_p) runner->_stage_p->Object().SetActive(true);
  });
  Guarded("music", [&] {
    if (Handle<SoundManager> sound = SoundManager::Instance()) {
      const std::string& name = sound->CurrentBgmName();
      // Stays unset when no music was playing, which tells OnExit to stop the story's music
      // instead of going back to a track.
      if (!name.empty()) _old_bgm_name = name;
    }
  });
  Guarded("camera", [&] {
    if (runner && runner->_auto_cam) {
      if (runner->_camera_follow)
        runner->_auto_cam->SetTarget(Handle<Transform>(&runner->_camera_follow->GetTransform()));
      // The rig is off during the story; RestoreMap switches it on again.
      runner->_auto_cam->SetEnabled(false);
    }
  });
  Guarded("village screen", [] { ShowVillageScreen(false); });
  Guarded("map panels", [] {
    ShowMapPanels(false, kMapPanelSeconds);
    ShowBottomButtons(false, kMapPanelSeconds);
    ShowTrackingWidgets(false);
  });
  Guarded("move input", [] { StopMoveInput(true); });
  Guarded("map huds", [] { ShowAllMapHuds(false); });
  Guarded("flying display", [] { ShowFlyingEnergy(false); });
}

// Turns what the script has just yielded into a node. Null means either that nothing was yielded,
// which is accepted silently, or that the value is unsupported, which is logged. In both cases
// OnUpdate returns without a current node and advances the script again on its next call, so an
// empty yield costs one update.
Ref<StoryNode> StorySession::NodeFromYield() {
  switch (_node_enumerator.CurrentKind()) {
    case eScriptYield::Nothing: return nullptr;
    case eScriptYield::Object:
      // An Error from the conversion and a null result both end at the warning below.
      try {
        if (auto node = _node_enumerator.CurrentAs<Ref<StoryNode>>()) return node;
      } catch (const Error&) {
        break;  // some other object: warned below
      }
      break;
    case eScriptYield::Wait:
    // Waits and nested enumerators are wrapped in a node, so PlayCurrentNode handles them like the
    // nodes a script builds itself.
    case eScriptYield::Enumerator: return MakeRef<YieldReturnStoryNode>(_node_enumerator.Current());
    case eScriptYield::Other: break;
  }
  LogWarning("unsupported yield return object type: " + _node_enumerator.CurrentTypeName());
  return nullptr;
}

// The script advances only while no node is current. For a yielded talk node, the same update
// calls Play, later updates call the node's OnUpdate, the update that finds it Finished clears it,
// and the one after that calls MoveNext.
void StorySession::OnUpdate(float delta_time) {
  Handle<StoryManager> runner = StoryManager::Instance();
  if (!_node_enumerator) {
    if (runner) runner->Stop();
    return;
  }
  if (!_cur_node) {
    // Reached one update after the script ended: the update in which MoveNext returns false leaves
    // with no node, and the next one stops the runner here.
    if (_is_enumerator_finished) {
      if (runner) runner->Stop();
      return;
    }
    try {
      _is_enumerator_finished = !_node_enumerator.MoveNext();
    } catch (const std::exception& error) {
      LogError(std::string("StoryScript node enumerator move next error: ") + error.what());
      LogException(error);
      // A script that raises ends its story like one that has run out: the next update calls Stop.
      _is_enumerator_finished = true;
      return;
    }
    if (!_is_enumerator_finished) _cur_node = NodeFromYield();
    if (!_cur_node) return;
  }
  PlayCurrentNode(delta_time);
}

void StorySession::PlayCurrentNode(float delta_time) {
  // A node that raises is finished, so that a broken step cannot hold the story forever.
  Ref<StoryNode> node = _cur_node;
  try {
    switch (node->State()) {
      case eStoryNodeState::Initial: node->Play(); break;
      case eStoryNodeState::Playing: node->OnUpdate(delta_time); break;
      case eStoryNodeState::Finished: _cur_node = nullptr; break;
    }
  } catch (const std::exception& error) {
    LogError("story node failed in story " + GetStoryId() + "; it is skipped.");
    LogException(error);
    // _cur_node is not cleared here; that is left to the Finished case on a later update.
    node->Finish();
  }
}

// With is_reset_module set, the talk is not dismissed and the story-over callback is not called;
// everything else runs either way. The callback comes after RestoreMap, so the steps above cannot
// overwrite what it changes.
void StorySession::OnExit(bool is_reset_module) {
  if (!is_reset_module) {
    Guarded("talk", [] {
      if (Handle<TalkManager> talk = TalkManager::Instance()) talk->Dismiss(nullptr);
    });
  }
  Guarded("actors", [&] {
    if (_stage_api) _stage_api->DestroyAllActors();
  });
  Guarded("unit models", [&] {
    if (_stage_api) _stage_api->ResetAllUnitModels();
  });
  Guarded("music", [&] {
    Handle<SoundManager> sound = SoundManager::Instance();
    if (!sound) return;
    const std::string& now = sound->CurrentBgmName();
    // An unset name compares as empty text, so silence before and after the story needs no action.
    // With "a" remembered and "b" playing, "a" is played again; with nothing remembered, "b" is
    // stopped; with "a" in both places the track runs on without a restart.
    const std::string old = _old_bgm_name.value_or(std::string());
    if (now == old) return;
    if (_old_bgm_name) {
      sound->PlayBackGround(*_old_bgm_name);
    } else {
      sound->StopBackGround();
    }
  });
  RestoreMap();
  if (!is_reset_module && _context && _context->_on_story_over) {
    try {
      _context->_on_story_over();
    } catch (const std::exception& error) {
      LogError("error when invoke on story over callback.");
      LogException(error);
    }
  }
  LogInfo("exit story: " + GetStoryId());
}

// The shown village is looked up first, and later steps depend on it. With a village, its camera
// and screen come back, while map panels, tracking widgets, move input and flying display stay as
// OnEnter left them. Without one, or when the look-up fails, those four are restored and the map
// camera is reset.
void StorySession::RestoreMap() {
  Handle<StoryManager> runner = StoryManager::Instance();
  std::optional<VillageCamera> village;
  Guarded("village", [&] { village = ShownVillageCamera(); });
  Guarded("camera", [&] {
    if (village) {
      SetMapCamera(*village);
      if (runner && runner->_auto_camera_size) {
        runner->_auto_camera_size->SetTargetSize(village->size, kVillageCameraSizeSeconds);
      }
    } else {
      ResetMapCamera();
    }
  });
  Guarded("camera rig", [&] {
    if (runner && runner->_auto_cam) {
      // The target is replaced before the rig is enabled, so it does not start on the one set in
      // OnEnter.
      runner->_auto_cam->SetTarget(MapCameraFollowPoint());
      runner->_auto_cam->SetEnabled(true);
    }
  });
  Guarded("village screen", [&] {
    if (village) ShowVillageScreen(true);
  });
  Guarded("map panels", [&] {
    ShowBottomButtons(true, kMapPanelSeconds);
    if (!village) {
      ShowMapPanels(true, kMapPanelSeconds);
      ShowTrackingWidgets(true);
    }
  });
  Guarded("move input", [&] {
    if (!village) StopMoveInput(false);
  });
  Guarded("map huds", [&] {
    ShowAllMapHuds(true);
    if (!village) ShowFlyingEnergy(true);
  });
}

}  // namespace brevink
