#include "fuzz_players.hpp"

#include <boost/json.hpp>

#include "fuzz_game.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "support/player_scene.hpp"

namespace brevink::fuzz {

void SetUpPlayers(Engine& engine) {
  Handle<NetworkDataManager> applier = MakePlayerScene(engine).applier;
  engine.Step(kGameFrameSeconds);
  // The record layouts that a login announces, with every unit field the client reads.
  applier->DisMessage("LoadSchema", 1, NetworkDataManager::SchemaReplyType,
                      boost::json::object{{"c", "id_nm_sh_mh_fm_ct_lt_hb_po_ot_fl_rl"},
                                          {"h", "uid_lv_nm_b_bi_tx_txg_bm_sn_ap_ls_qy_lga_dy_exp"}});
}

}  // namespace brevink::fuzz
