// A scene with the player data and the reply applier, recording dialogs, the stand-in item parser,
// the character templates and a hero template, so that a test states only the replies it applies.
#pragma once

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/core/global_things.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/player/data_control.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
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
    engine.CreateObject("utils")->AddComponent<Utils>();
    Handle<GameObject> hero_template = engine.CreateObject("hero");
    hero_template->AddComponent<UnitControl>();
    hero_template->SetActive(false);
    things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
    things->_hero_define_obj = hero_template;
    engine.Service<SingleInstances>().Cached(typeid(GlobalThings)) = things;
    GameConfig::SetInstance(MakeRef<GameConfig>());
    Handle<GameObject> managers = engine.CreateObject("managers");
    data = managers->AddComponent<DataControl>();
    applier = managers->AddComponent<NetworkDataManager>();
    shops = managers->AddComponent<ShopManager>();
    managers->AddComponent<EconomicSystem>();
    managers->AddComponent<QuestDataManager>();
    managers->AddComponent<AchievementManager>();
    managers->AddComponent<FuLuManager>();
    Handle<GameObject> map = engine.CreateObject("map");
    map->AddComponent<GlobalMapControl>();
    map->AddComponent<GlobalMapUIControl>();
    map->AddComponent<FeiXingControl>();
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
