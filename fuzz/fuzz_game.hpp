// A small game for the fuzzers whose input reaches the player data: the managers that the reply
// actions reach, as the game scene holds them, recording dialogs, the stand-in item parser, the
// character templates that a unit record needs and the record layouts that a login announces.
#pragma once

#include <boost/json.hpp>

#include "fuzz_items.hpp"
#include "fuzz_tables.hpp"
#include "game/core/global_things.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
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
#include "game/tables/table_manager.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::fuzz {

constexpr float kGameFrameSeconds = 1.0f / 30.0f;

inline void SetUpGame(Engine& engine) {
  MyPlayerPrefs::SetUid(1);
  InstallItemParser();
  InstallAllRecordingDialogs();
  FillTable<GlobalBenMingAttrTable>("id,name,effect,is_percent\n");
  FillTable<GlobalBenMingTable>("id,name,attr_groups\n0,none,\n1000,sword,\n");
  Handle<GlobalTableManager> tables = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  RoutineHandle characters = tables->StartRoutine(GlobalCharacterTable::Instance().Load());
  for (int frame = 0; frame < 10 && characters.Running(); ++frame) engine.Step(kGameFrameSeconds);
  engine.CreateObject("utils")->AddComponent<Utils>();
  Handle<GameObject> hero_template = engine.CreateObject("hero");
  hero_template->AddComponent<UnitControl>();
  hero_template->SetActive(false);
  Handle<GlobalThings> things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  things->_hero_define_obj = hero_template;
  engine.Service<SingleInstances>().Cached(typeid(GlobalThings)) = things;
  GameConfig::SetInstance(MakeRef<GameConfig>());
  Handle<GameObject> managers = engine.CreateObject("managers");
  managers->AddComponent<DataControl>();
  Handle<NetworkDataManager> applier = managers->AddComponent<NetworkDataManager>();
  managers->AddComponent<ShopManager>();
  managers->AddComponent<EconomicSystem>();
  managers->AddComponent<QuestDataManager>();
  managers->AddComponent<AchievementManager>();
  managers->AddComponent<FuLuManager>();
  Handle<GameObject> map = engine.CreateObject("map");
  map->AddComponent<GlobalMapControl>();
  map->AddComponent<GlobalMapUIControl>();
  map->AddComponent<FeiXingControl>();
  engine.Step(kGameFrameSeconds);
  // The record layouts that a login announces, with every unit field the client reads.
  applier->DisMessage("LoadSchema", 1, NetworkDataManager::SchemaReplyType,
                      boost::json::object{{"c", "id_nm_sh_mh_fm_ct_lt_hb_po_ot_fl_rl"},
                                          {"h", "uid_lv_nm_b_bi_tx_txg_bm_sn_ap_ls_qy_lga_dy_exp"}});
}

}  // namespace brevink::fuzz
