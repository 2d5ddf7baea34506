// The party's heroes from the active formation, and the server's record of where the party last
// entered, sent only when it changes.
#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/player/data_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/units/unit_control.hpp"

namespace brevink {

// Walks the unit ids of the formation activated in the dialog, in their order, and asks the player
// data for each hero. Ids without a hero are skipped, so the result can be shorter than the
// formation. It is empty when the dialog, the player data or an active formation is absent.
std::vector<Handle<UnitControl>> GlobalMapControl::GetActiveZhenXingHeros() const {
  std::vector<Handle<UnitControl>> heroes;
  Ref<ZhenXingDlg> dialog = ZhenXingDlg::Instance();
  Handle<DataControl> data = DataControl::Instance();
  if (!dialog || !data) return heroes;
  Ref<ZhenFaData> formation = dialog->GetActivatedZhenXing();
  if (!formation) return heroes;
  for (int32_t unit_id : formation->_units) {
    if (Handle<UnitControl> hero = data->FindHeroById(unit_id)) heroes.push_back(hero);
  }
  return heroes;
}

void GlobalMapControl::ReloadAllUnit() { AddPlayerUnit(GetActiveZhenXingHeros()); }

void GlobalMapControl::SavePlayerPosition(int32_t map_asset_id) {
  Handle<DataControl> data = DataControl::Instance();
  if (!data) return;
  Ref<PlayerPosition>& position = data->_account._player_pos;
  // A player without a record falls through: the id is sent, then the record is created to hold
  // it, so the next call with the same id stops here.
  if (position && position->_id == map_asset_id) return;
  CloudSave::Instance().SavePlayerPosition(map_asset_id, false, {});
  if (!position) position = MakeRef<PlayerPosition>();
  position->_id = map_asset_id;
}

}  // namespace brevink
