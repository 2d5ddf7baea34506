// The fuzzers' small game, compiled once for all of them. The sources of this folder are shared by the
// entries, each of which is a source of the folder above.
#include "fuzz_game.hpp"

#include "fuzz_items.hpp"
#include "fuzz_players.hpp"
#include "fuzz_tables.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::fuzz {

void SetUpGame(Engine& engine) {
  MyPlayerPrefs::SetUid(1);
  InstallItemParser();
  InstallAllRecordingDialogs();
  FillTable<GlobalBenMingAttrTable>("id,name,effect,is_percent\n");
  FillTable<GlobalBenMingTable>("id,name,attr_groups\n0,none,\n1000,sword,\n");
  Handle<GlobalTableManager> tables = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  RoutineHandle characters = tables->StartRoutine(GlobalCharacterTable::Instance().Load());
  for (int frame = 0; frame < 10 && characters.Running(); ++frame) engine.Step(kGameFrameSeconds);
  SetUpPlayers(engine);
}

}  // namespace brevink::fuzz
