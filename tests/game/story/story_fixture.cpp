/*
 * Builds a small world in which a real StoryManager plays Lua stories, and gives the tests their
 * means to drive it and look into it. The constructor wires the managers, a stage, a camera with
 * its rig and a talk panel by hand. A test then loads its stories with Scripts, plays them through
 * `runner` and steps frames. Global and GlobalText read results by running a short probe on the
 * same script host, so they also work while a story is waiting.
 */
#include "game/story/story_fixture.hpp"

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/quests/talk.hpp"
#include "game/startup/game_engine.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/engine/camera.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

StoryFixture::StoryFixture() {
  engine.Time().SetFixedDeltaTime(kFrame);
  InstallAllRecordingDialogs();
  auto managers = engine.CreateObject("Managers");
  managers->AddComponent<HotFixRuntimeManager>();
  auto game = managers->AddComponent<GameEngine>();
  game->SetEnabled(false);  // its start-up is not what these tests are about
  AddFilled<Utils>(*managers);
  AddFilled<SoundManager>(*managers);
  managers->AddComponent<DataControl>();
  runner = managers->AddComponent<StoryManager>();
  runner->_stage_p = Handle<Transform>(&engine.CreateObject("stage")->Transform());
  auto camera = engine.CreateObject("camera");
  runner->_global_camera = camera->AddComponent<Camera>();
  runner->_auto_camera_size = camera->AddComponent<AutoCameraSize>();
  // The size control works on the same camera that the runner poses, so the camera must be added
  // before this line.
  runner->_auto_camera_size->_cam = runner->_global_camera;
  runner->_camera_follow = engine.CreateObject("story follow")->AddComponent<FixedFollow>();
  runner->_auto_cam = camera->AddComponent<StoryCameraRig>();

  auto talk_object = engine.CreateObject("talk");
  talk = talk_object->AddComponent<TalkManager>();
  talk->_talk_panel = engine.CreateObject("panel", &talk_object->Transform());
  talk->_talk_panel->AddComponent<Panel>();
  auto content = engine.CreateObject("content", &talk->_talk_panel->Transform());
  talk->_lb_content = content->AddComponent<Label>();
  talk->_typewriter_effect = content->AddComponent<TypewriterEffect>();
  talk->_next_btn = engine.CreateObject("next", &talk->_talk_panel->Transform());
  auto choices = engine.CreateObject("choices", &talk->_talk_panel->Transform());
  // The rows sit one level below "choices", so the parent of _talk_choice_p is the object that is
  // shown or hidden with the list.
  talk->_talk_choice_p = Handle<Transform>(&engine.CreateObject("rows", &choices->Transform())->Transform());
  // The template row is made outside the panel, so ChoiceRows never counts it.
  talk->_talk_choice_item = engine.CreateObject("choice row");
  talk->_talk_choice_item->AddComponent<TalkChoiceItem>()->_lb_content = talk->_talk_choice_item->AddComponent<Label>();
  talk->_talk_choice_item->SetActive(false);
  talk->_talk_panel->SetActive(false);
}

std::vector<Handle<TalkChoiceItem>> StoryFixture::ChoiceRows() {
  std::vector<Handle<TalkChoiceItem>> rows;
  for (int i = 0; i < talk->_talk_choice_p->ChildCount(); ++i) {
    // Children without a TalkChoiceItem are passed over.
    if (auto row = talk->_talk_choice_p->Child(i).Object().GetComponent<TalkChoiceItem>()) rows.push_back(row);
  }
  return rows;
}

std::string StoryFixture::GlobalText(const std::string& expression) {
  // "?" stays when the probe never reports, for example because the expression raised an error. A
  // nil value reads as "nil", which keeps it apart from an empty string.
  std::string value = "?";
  ScriptHost& host = engine.Service<ScriptHost>();
  // The function refers to this call's local value, so it is registered again on every call,
  // before the probe runs.
  host.Function("ReportText", [&value](std::string reported) { value = std::move(reported); }, {"value"});
  host.Run("ReportText(tostring(" + expression + "))", "probe");
  return value;
}

// Each pair is a story's name and the body of its Main: {"a", "x = 1"} becomes the module
// HotFix_Project.StoryScripts.a. Only the body is escaped, so a name must hold no quotes or
// backslashes.
void StoryFixture::Scripts(const std::vector<std::pair<std::string, std::string>>& stories) {
  std::string bundle = R"({"modules": [)";
  for (std::size_t i = 0; i < stories.size(); ++i) {
    if (i > 0) bundle += ",";
    bundle += R"({"name": "HotFix_Project.StoryScripts.)" + stories[i].first + R"(", "source": )" +
              Quoted("local S = {}\nS.__index = S\nfunction S:Main()\n" + stories[i].second + "\nend\nreturn S") + "}";
  }
  bundle += "]}";
  engine.Service<ScriptHost>().LoadBundle(bundle);
  stories::RegisterStoryScriptTypes(engine.Service<ScriptHost>());
}

double StoryFixture::Global(const std::string& expression) {
  double value = -99;
  ScriptHost& host = engine.Service<ScriptHost>();
  host.Function("Report", [&value](double reported) { value = reported; }, {"value"});
  // `or -99` turns nil and false into -99, while 0 counts as true in Lua and comes through as 0.
  host.Run("Report((" + expression + ") or -99)", "probe");
  return value;
}

void StoryFixture::ClickThroughTalk(int max_clicks) {
  // Ends early when the talk closes. A talk longer than `max_clicks` is left open.
  for (int i = 0; i < max_clicks && talk->IsTalking(); ++i) {
    talk->_typewriter_effect->Finish();
    StepFrames(1);
    talk->OnClickTalkNext();
    StepFrames(1);
  }
}

// Escapes quotes, backslashes and line breaks, the only characters it treats. JSON allows no raw
// control characters in a string, so a script passed here must not contain tabs. Bytes of UTF-8
// text go through unchanged.
std::string StoryFixture::Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace brevink
