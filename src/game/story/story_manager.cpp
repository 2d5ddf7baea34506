/*
 * Keeps a queue of story requests and at most one current session. Play appends and tries to start
 * the front request; Stop ends the current session and tries the next. FixedUpdate steps the
 * session, then sweeps the destroy triggers, which are independent of whether a story is playing.
 * OnResetModule ends everything and starts nothing. _cur_story is the gate throughout: while it is
 * set, new requests only wait.
 */
#include "game/story/story_manager.hpp"

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/localization_service.hpp"
#include "game/startup/game_engine.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_map_links.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

using stories::MapAssetIsInState;

namespace {

/// Story scripts keep their lines in each language and pick them by the global `StoryLanguage`: "en" while
/// the game speaks English, else "zh". Set before each script is made, so a change of language reaches the
/// next story.
void PublishStoryLanguage(Engine& engine) {
  const std::string language = LocalizationService::Language() == "English" ? "en" : "zh";
  engine.Service<ScriptHost>().SetGlobal("StoryLanguage", language);
}

}  // namespace

void StoryAsset::Describe(Type<StoryAsset>& type) {
  type.Field("_key", &StoryAsset::_key).Field("_asset", &StoryAsset::_asset);
}

void StoryAssetDefine::Describe(Type<StoryAssetDefine>& type) {
  type.Base<Component>().Field("assets", &StoryAssetDefine::assets).Method("FindAsset", &StoryAssetDefine::FindAsset);
}
BREVINK_TYPE(StoryAssetDefine)

void StoryContext::Describe(Type<StoryContext>& type) { type.Field("_id", &StoryContext::_id); }

void StoryManager::Describe(Type<StoryManager>& type) {
  using M = StoryManager;
  // Play is overloaded, so the cast picks the form taking an id and a callback; scripts know it as
  // PlayStory.
  type.Base<Component>()
      .Field("_stage_p", &M::_stage_p)
      .Field("_global_camera", &M::_global_camera)
      .Field("_camera_follow", &M::_camera_follow)
      .Field("_auto_cam", &M::_auto_cam)
      .Field("_auto_camera_size", &M::_auto_camera_size)
      .Method("PlayStory", static_cast<void (M::*)(std::string, Delegate<void()>)>(&M::Play))
      .Method("Stop", &M::Stop)
      .Method("IsPlaying", &M::IsPlaying)
      .Method("CheckStoryExist", &M::CheckStoryExist)
      .Method("IsStoryPlayingOrInQueue", &M::IsStoryPlayingOrInQueue);
}
BREVINK_TYPE(StoryManager)

namespace {

constexpr float kDestroyTriggerInterval = 0.1f;

/// Story ids come from downloaded tables and become a class name: letters, digits and "_" only.
bool IsStoryClassName(std::string_view id) {
  // The loop would accept an empty id, so it is refused first. "Quest_12" passes; "a.b" fails,
  // since a dot would alter the class path built from the prefix.
  if (id.empty()) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

Handle<GameObject> StoryAssetDefine::FindAsset(const std::string& key) const {
  for (const StoryAsset& entry : assets) {
    if (entry._key == key) return entry._asset;
  }
  return {};
}

void StoryManager::FixedUpdate() {
  const float delta = GetEngine().Time().DeltaTime();
  // Held here: the session may end itself, and with it this reference, inside its own step.
  if (std::shared_ptr<StorySession> session = _cur_story) session->OnUpdate(delta);
  UpdateDestroyTriggers(delta);
}

void StoryManager::Play(Ref<StoryContext> context) {
  // Queued even when nothing is playing, so older requests keep their turn. Duplicates are
  // accepted.
  _story_queue.push_back(std::move(context));
  ShowNextStory();
}

void StoryManager::Play(std::string story_id, Delegate<void()> on_story_over) {
  Play(MakeRef<StoryContext>(std::move(story_id), std::move(on_story_over)));
}

void StoryManager::Stop() {
  // The local copy keeps the session alive through OnExit, even if _cur_story is cleared or
  // replaced meanwhile.
  if (std::shared_ptr<StorySession> session = _cur_story) {
    session->OnExit(false);
    // Cleared only if it is still the same session; otherwise a story started during OnExit would
    // be lost.
    if (_cur_story == session) _cur_story = nullptr;
  }
  ShowNextStory();
}

void StoryManager::ShowNextStory() {
  if (_cur_story) {
    LogInfo("wait for current story session complete first...");
    return;
  }
  if (_story_queue.empty()) {
    LogInfo("all story sessions complete.");
    return;
  }
  while (!_story_queue.empty()) {
    Ref<StoryContext> context = _story_queue.front();
    // Popped before the script is made, so a request that fails is not retried. With A and B
    // queued and A failing, A is logged and dropped and B starts in the same call.
    _story_queue.pop_front();
    std::shared_ptr<StorySession> session;
    try {
      session = std::make_shared<StorySession>(context);
    } catch (const std::exception& error) {
      LogError("create StorySession failed:");
      LogException(error);
      continue;
    }
    // Set before OnEnter, so that a Play made while entering queues behind this story instead of
    // starting a second one.
    _cur_story = session;
    session->OnEnter();
    return;
  }
}

bool StoryManager::CheckStoryExist(const std::string& story_id) {
  // Tests existence by really making the script and dropping it, so it is no cheap lookup.
  return !story_id.empty() && static_cast<bool>(CreateStoryScript(story_id));
}

bool StoryManager::IsStoryPlayingOrInQueue(const std::string& story_id) const {
  if (_cur_story && _cur_story->GetStoryId() == story_id) return true;
  for (const Ref<StoryContext>& context : _story_queue) {
    if (context->_id == story_id) return true;
  }
  return false;
}

Ref<stories::StoryScript> StoryManager::CreateStoryScript(const std::string& story_id) {
  if (!IsStoryClassName(story_id)) {
    // An empty id yields null quietly; only a malformed one is logged.
    if (!story_id.empty()) LogError("story id is not a script class name: " + story_id);
    return {};
  }
  Handle<GameEngine> engine = GameEngine::Instance();
  if (!engine) return {};
  PublishStoryLanguage(Engine::Current());
  HotFixObject made = engine->CreateHotFixObject(std::string(kScriptClassPrefix) + story_id);
  if (!made._script) return {};
  return MakeRef<stories::StoryScript>(made._script);
}

void StoryManager::AddDestroyTrigger(Handle<MapAssetDefine> map_asset, Ref<stories::ActorApi> actor,
                                     eMapAssetState trigger_state) {
  _destroy_triggers.push_back({std::move(map_asset), std::move(actor), trigger_state});
  // Makes the next step with a positive delta check all triggers at once instead of waiting out
  // the interval.
  _destroy_triggers_cd = 0;
}

void StoryManager::UpdateDestroyTriggers(float delta_time) {
  _destroy_triggers_cd -= delta_time;
  // With steps of 0.04 the countdown from 0.1 runs 0.06, 0.02, -0.02, so the sweep happens on the
  // third step.
  if (_destroy_triggers_cd >= 0) return;
  _destroy_triggers_cd = kDestroyTriggerInterval;
  // Runs from the back because erasing shifts later entries: with three triggers i is 2, 1, 0, and
  // none is skipped.
  for (std::size_t i = _destroy_triggers.size(); i-- > 0;) {
    DestroyTrigger& trigger = _destroy_triggers[i];
    // A missing map asset falls through and counts as triggered; otherwise the actor could never
    // be released.
    if (trigger.map_asset && !MapAssetIsInState(trigger.map_asset, trigger.trigger_state)) continue;
    // The actor's object may already be gone; the trigger is erased either way.
    if (trigger.actor && trigger.actor->_game_object) Destroy(trigger.actor->_game_object);
    _destroy_triggers.erase(_destroy_triggers.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void StoryManager::OnResetModule() {
  // Exits before the queue is cleared, so requests added during the exit are discarded too.
  if (std::shared_ptr<StorySession> session = _cur_story) session->OnExit(true);
  _cur_story = nullptr;
  _story_queue.clear();
  for (std::size_t i = _destroy_triggers.size(); i-- > 0;) {
    const Ref<stories::ActorApi>& actor = _destroy_triggers[i].actor;
    // Waiting actors are destroyed now, whatever state their map asset is in, because clearing the
    // triggers ends the wait for it.
    if (actor && actor->_game_object) Destroy(actor->_game_object);
  }
  _destroy_triggers.clear();
}

}  // namespace brevink
