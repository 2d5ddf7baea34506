// A small game for the fuzzers whose input reaches the player data: the managers that the reply
// actions reach, as the game scene holds them, recording dialogs, the stand-in item parser, the
// character templates that a unit record needs and the record layouts that a login announces.
#pragma once

#include <boost/json.hpp>

#include "fuzz_items.hpp"
#include "fuzz_tables.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "support/player_scene.hpp"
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
  Handle<NetworkDataManager> applier = MakePlayerScene(engine).applier;
  engine.Step(kGameFrameSeconds);
  // The record layouts that a login announces, with every unit field the client reads.
  applier->DisMessage("LoadSchema", 1, NetworkDataManager::SchemaReplyType,
                      boost::json::object{{"c", "id_nm_sh_mh_fm_ct_lt_hb_po_ot_fl_rl"},
                                          {"h", "uid_lv_nm_b_bi_tx_txg_bm_sn_ap_ls_qy_lga_dy_exp"}});
}

}  // namespace brevink::fuzz
