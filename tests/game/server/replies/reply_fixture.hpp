// A scene with the player data and the reply applier, recording dialogs, the stand-in item parser,
// the character templates and a hero template, so that a test states only the replies it applies.
#pragma once

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "support/player_scene.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

class ReplyFixture : public TableFixture {
 protected:
  ReplyFixture() {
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
    DialogRecorder::Current().Clear();
  }
  ~ReplyFixture() override { DataParse::SetInstance(nullptr); }

  /// Applies an action list of (code, value) pairs as the reply to `request`.
  void Apply(const std::vector<std::pair<int32_t, std::string>>& actions, int64_t session_id = 1,
             const std::string& request = "Request") {
    boost::json::array list;
    for (const auto& [code, value] : actions) list.push_back(boost::json::object{{"a", code}, {"v", value}});
    applier->DisMessage(request, session_id, NetworkDataManager::ActionListReplyType,
                        boost::json::object{{"al", std::move(list)}});
  }
  void ApplyJson(std::string_view body, int32_t type = NetworkDataManager::ActionListReplyType) {
    applier->DisMessage("Request", 1, type, boost::json::parse(body));
  }
  void SetSchema(std::string account_keys, std::string unit_keys) {
    ApplyJson(boost::json::serialize(boost::json::object{{"c", account_keys}, {"h", unit_keys}}),
              NetworkDataManager::SchemaReplyType);
  }
  /// The recorded calls of one dialog operation, as texts.
  std::vector<std::string> CallsOf(std::string_view prefix) const {
    std::vector<std::string> texts;
    for (const std::string& text : DialogRecorder::Current().Texts())
      if (text.starts_with(prefix)) texts.push_back(text);
    return texts;
  }

  Handle<GlobalThings> things;
  Handle<DataControl> data;
  Handle<NetworkDataManager> applier;
  Handle<ShopManager> shops;
};

}  // namespace brevink
