/*
 * Builds the scene that the view tests share and gives them a way to act as the player's data and
 * the server. The constructor loads tables, creates the single instances and managers, lets one
 * frame pass and then empties what that start-up recorded, so a test begins with no dialogs and no
 * queued requests. Sent and AnswerLast both work on the sending queue of CloudSave, while Tips
 * reads the layer built from the JSON above the constructor.
 */
#include "unit_views_fixture.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string_view>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/network_block.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/ui/red_point.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/label.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

/// The shared helpers with a tip layer and a tip template, so that floating tips can be read back.
constexpr std::string_view kUtils = R"({"name": "Utils", "components": [
    {"type": "Utils", "_tip_dlg": "tips", "_tip_obj": "tip"}, {"type": "SoundManager", "_start_delay": 0}],
  "children": [{"name": "Tips", "id": "tips"},
    {"name": "Tip", "id": "tip", "components": [{"type": "Widget"},
      {"type": "TipControl", "_tip": "label", "_bg": "bg", "_icon": "icon"}], "children": [
      {"name": "Label", "id": "label", "components": [{"type": "Label"}]},
      {"name": "Icon", "id": "icon", "components": [{"type": "TextureWidget"}]},
      {"name": "Bg", "id": "bg", "components": [{"type": "TextureWidget"}]}]}]})";

}  // namespace

UnitViewsFixture::UnitViewsFixture() {
  ItemTextParser::Install();
  InstallAllRecordingDialogs();
  WriteAndLoadTables();
  GameConfig::SetInstance(MakeRef<GameConfig>());
  // References in the JSON are written as ids: "_tip_obj": "tip" points at the child whose id is
  // "tip". The Utils instance fetched next comes from this tree.
  BuildObjects(engine, boost::json::parse(kUtils), "utils", false);
  utils = Utils::Instance();
  things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  // The component is added by hand, so it is cached as the single instance; code that asks for
  // GlobalThings then gets the one whose icons are filled below.
  engine.Service<SingleInstances>().Cache(things);
  for (int i = 0; i < 8; ++i) things->_wuxing_icons.push_back(MakeRef<Texture>());
  for (int i = 0; i < 9; ++i) things->_equip_type_texes.push_back(MakeRef<Texture>());
  Handle<GameObject> managers = engine.CreateObject("managers");
  data = managers->AddComponent<DataControl>();
  applier = managers->AddComponent<NetworkDataManager>();
  managers->AddComponent<RedPointManager>();
  MyPlayerPrefs::SetUid(1);
  block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
  // The frame has to pass before the two clears. In the other order, anything recorded or queued
  // during it would appear in the test's own results.
  StepFrames(1);
  DialogRecorder::Current().Clear();
  CloudSave::Instance()._sending_queue.clear();
}

// Takes back state set through static calls, which does not end with the fixture's members;
// ClearUid is the counterpart of SetUid(1) in the constructor.
UnitViewsFixture::~UnitViewsFixture() {
  DataParse::SetInstance(nullptr);
  MyPlayerPrefs::ClearUid();
}

// Writes the id and level straight into the hero's data and adds the hero to the player's list,
// which makes the unit count as owned. Duplicates are not checked: a second call with the same id
// adds a second hero.
Handle<UnitControl> UnitViewsFixture::AddHero(int32_t id, int32_t level) {
  Handle<UnitControl> hero = engine.CreateObject("hero" + std::to_string(id))->AddComponent<UnitControl>();
  hero->_data->_id = id;
  hero->_data->_level = level;
  data->GetHeros().push_back(hero);
  return hero;
}

// Reads the queue without emptying it, so repeated calls return the earlier requests again, in
// queue order. A body with one field comes out compact, as in: Name {"id":1}.
std::vector<std::string> UnitViewsFixture::Sent() const {
  std::vector<std::string> texts;
  for (const auto& message : CloudSave::Instance()._sending_queue) {
    texts.push_back(message->Name() + " " + boost::json::serialize(message->_body));
  }
  return texts;
}

void UnitViewsFixture::AnswerLast(int32_t error_code) {
  const auto& queue = CloudSave::Instance()._sending_queue;
  // Guards back() on an empty queue. ASSERT leaves only this function, so the calling test is
  // marked as failed but runs on.
  ASSERT_FALSE(queue.empty());
  applier->InvokeActionOver(queue.back()->SessionId(), error_code);
}

void UnitViewsFixture::SetTexts(const std::string& lines) {
  // The header is added here, so callers pass rows only, each ending in a line break.
  folder.Write("Localization.csv", "KEY,English\n" + lines);
  LocalizationService::Current().SetTable(std::make_shared<Localization>(folder.Path() / "Localization.csv"));
}

std::vector<std::string> UnitViewsFixture::Tips() const {
  std::vector<std::string> texts;
  for (const auto& tip : utils->TipControls()) {
    // Inserting at the front reverses the list: controls C, B, A come back as A, B, C. Tips whose
    // handle is no longer valid are skipped.
    if (tip) texts.insert(texts.begin(), tip->_tip->Text());
  }
  return texts;
}

}  // namespace brevink
