/*
 * Builds the scene once per test and turns short inputs into replies. Apply, ApplyJson and
 * SetSchema all end in the applier's DisMessage, with session 1 unless Apply is given another.
 * What the replies do to the dialogs is read back from the shared DialogRecorder by CallsOf and
 * ItemsGivenToBag.
 */
#include "game/server/replies/reply_fixture.hpp"

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_base.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "support/player_scene.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

ReplyFixture::ReplyFixture() {
  MyPlayerPrefs::SetUid(1);  // replies arrive for a logged-in player
  ItemTextParser::Install();
  InstallAllRecordingDialogs();
  WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
  WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n1000,sword,\n");
  EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
  EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
  PlayerScene scene = MakePlayerScene(engine);
  things = scene.things;
  data = scene.data;
  applier = scene.applier;
  shops = scene.shops;
  StepFrames(1);
  // Comes last, so calls made while the scene was built do not show up in a test's results.
  DialogRecorder::Current().Clear();
}

// The DataParse instance is global and would otherwise carry over into the next test.
ReplyFixture::~ReplyFixture() { DataParse::SetInstance(nullptr); }

void ReplyFixture::Apply(const std::vector<std::pair<int32_t, std::string>>& actions, int64_t session_id,
                         const std::string& request) {
  boost::json::array list;
  // The pair {25, "1^100"} becomes {"a":25,"v":"1^100"}. The value is text in each case, so tests
  // of wrong types go through ApplyJson.
  for (const auto& [code, value] : actions) list.push_back(boost::json::object{{"a", code}, {"v", value}});
  applier->DisMessage(request, session_id, NetworkDataManager::ActionListReplyType,
                      boost::json::object{{"al", std::move(list)}});
}

void ReplyFixture::ApplyJson(std::string_view body) { ApplyJson(body, NetworkDataManager::ActionListReplyType); }

void ReplyFixture::ApplyJson(std::string_view body, int32_t type) {
  // parse throws on text that is not JSON, so even a body with wrong types has to be well formed.
  applier->DisMessage("Request", 1, type, boost::json::parse(body));
}

void ReplyFixture::SetSchema(std::string account_keys, std::string unit_keys) {
  // Sends both key lists, so both are replaced; a test that changes one of them has to send its
  // own body.
  ApplyJson(boost::json::serialize(boost::json::object{{"c", account_keys}, {"h", unit_keys}}),
            NetworkDataManager::SchemaReplyType);
}

std::vector<std::string> ReplyFixture::CallsOf(std::string_view prefix) const {
  std::vector<std::string> texts;
  for (const std::string& text : DialogRecorder::Current().Texts())
    if (text.starts_with(prefix)) texts.push_back(text);
  return texts;
}

std::vector<std::string> ReplyFixture::ItemsGivenToBag(std::string_view operation) const {
  std::vector<std::string> found;
  for (const RecordedCall& call : DialogRecorder::Current().Calls()) {
    if (call.dialog != "EquipBag" || call.operation != operation) continue;
    // The operation must take an item as its first argument and have at least two more, since
    // those texts are read by index.
    const Ref<ItemBase>& item = call.Argument<Ref<ItemBase>>(0);
    found.push_back(std::to_string(static_cast<int32_t>(item->_type)) + "@" + call.argument_texts[1] + ":" +
                    call.argument_texts[2]);
  }
  return found;
}

}  // namespace brevink
