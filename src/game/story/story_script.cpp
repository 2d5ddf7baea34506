/*
 * Joins the C++ side of stories to their scripts. RegisterStoryScriptTypes gives scripts the
 * functions that create nodes and talk data, InitApis puts the API objects on a story's script
 * object, and Main wraps that object's Main method so that it can be run step by step. InitApis
 * has to come before the script's Main uses those fields. Bind supplies the script functions for
 * both Main and the one-time waits of story nodes.
 */
#include <string>

#include "game/quests/talk.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_apis.hpp"
#include "game/story/story_nodes.hpp"
#include "game/story/story_script_helpers.hpp"
#include "platform/engine/engine.hpp"
#include "platform/script/script_host.hpp"

namespace brevink::stories {

StoryScriptHelpers::StoryScriptHelpers(Engine& engine) : _engine(engine) {}

// Two calls are involved: the cached script function takes the argument and returns a new function
// without parameters that remembers it. One cached function thus serves any number of stories or
// waits. A helper name other than "main" selects the wait form.
ScriptRef StoryScriptHelpers::Bind(std::string_view helper, const ScriptRef& argument) {
  // A reference to the member, so the assignment below fills the cache and not a local copy.
  ScriptRef& function = helper == "main" ? _main_of : _yield_once;
  // True before the first use, and again if the stored function is no longer alive; the script
  // text is then run anew.
  if (!function.Alive()) {
    ScriptHost& host = _engine.Service<ScriptHost>();
    // o:Main() is looked up when the returned function runs, not when it is bound. The wait form
    // yields its value once and then ends.
    function = helper == "main"
                   ? host.Run("return function(o) return function() return o:Main() end end", "StoryScript.Main")
                   : host.Run("return function(w) return function() coroutine.yield(w) end end", "StoryScript.Wait");
  }
  ScriptCall call(function);
  if (!call.Ready()) throw ScriptError("the script interpreter cannot take the call");
  call.Stack().Push(argument);
  call.InvokeOrRaise(1);
  // Turned into a ScriptRef while `call` is still in scope, since the result is read from that
  // call's stack.
  return call.Stack().ToRef(call.Result());
}

void StoryScript::InitApis(Ref<DataApi> data_, Ref<UiApi> ui_, Ref<QuestApi> quest_, Ref<AssetApi> asset_,
                           Ref<BattleApi> battle_, Ref<CoroutineApi> coroutine_, Ref<StageApi> stage_,
                           Ref<SoundApi> sound_, Ref<CameraApi> camera_, Ref<TimeLineApi> timeline_, Ref<EnvApi> env_,
                           Ref<AchievementApi> achievement_, Ref<MapApi> map_) {
  // The APIs are kept as C++ members and also set on the script object below, so both sides reach
  // the same objects.
  data = std::move(data_);
  ui = std::move(ui_);
  quest = std::move(quest_);
  asset = std::move(asset_);
  battle = std::move(battle_);
  coroutine = std::move(coroutine_);
  stage = std::move(stage_);
  sound = std::move(sound_);
  camera = std::move(camera_);
  timeline = std::move(timeline_);
  env = std::move(env_);
  achievement = std::move(achievement_);
  map = std::move(map_);
  WithScriptValue(_object, [&](ScriptStack& stack, int object) {
    // Generic because the codec is picked from each API's own Ref type. The names passed to it are
    // the fields that story scripts read, so changing one breaks the scripts that use it.
    auto set = [&](const char* name, const auto& api) {
      FieldCodec<std::remove_cvref_t<decltype(api)>>::Push(stack, api);
      stack.SetField(object, name);
    };
    set("data", data);
    set("ui", ui);
    set("quest", quest);
    set("asset", asset);
    set("battle", battle);
    set("coroutine", coroutine);
    set("stage", stage);
    set("sound", sound);
    set("camera", camera);
    set("timeline", timeline);
    set("env", env);
    set("achievement", achievement);
    set("map", map);
  });
}

// Binding does not enter the script's Main; its body starts when the bound function is run.
ScriptEnumerator StoryScript::Main() {
  return ScriptEnumerator(Engine::Current().Service<StoryScriptHelpers>().Bind("main", _object));
}

void RegisterStoryScriptTypes(ScriptHost& host) {
  // The quoted names are what scripts call, and the list after each function names its parameters
  // in order. The state arrives as a plain integer and is converted to the enum here.
  host.Function("TalkChoice.new",
                [](std::string title, int32_t state) {
                  return MakeRef<TalkChoice>(std::move(title), static_cast<eTalkChoiceState>(state));
                },
                {"title", "state"});
  host.Function("TalkContent.InitTalk",
                [](int32_t unit_id, std::string content) { return TalkContent::InitTalk(unit_id, std::move(content)); },
                {"unit_id", "content"});
  host.Function("TimeLineAction.new",
                [](float start_time, float duration, Delegate<void()> action) {
                  return MakeRef<TimeLineAction>(start_time, duration, std::move(action));
                },
                {"start_time", "duration", "action"});
  // Created through MakeRef, as the nodes' weak callbacks need a shared owner.
  host.Function("EnterMapMengJingStoryNode.new", [] { return MakeRef<EnterMapMengJingStoryNode>(); });
  host.Function("ActivateQuestStoryNode.new",
                [](int32_t quest_id) { return MakeRef<ActivateQuestStoryNode>(quest_id); }, {"quest_id"});
  host.Function("SubmitQuestStoryNode.new", [](int32_t quest_id) { return MakeRef<SubmitQuestStoryNode>(quest_id); },
                {"quest_id"});
  host.Function("InputMenPaiNameStoryNode.new", [] { return MakeRef<InputMenPaiNameStoryNode>(); });
  // Malformed text raises from here into the calling script, while unknown types are only left out
  // of the returned list.
  host.Function("StoryNode.LoadNodes", [](std::string text) { return StoryNode::LoadNodes(text); }, {"str"});
}

}  // namespace brevink::stories
