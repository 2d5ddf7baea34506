/*
 * Passes map asset states on to the dialogs that show them, choosing the dialog by asset id. Calls
 * go through Dialog, which gives an empty reference when the dialog is not registered; the state
 * is then dropped and not kept for later. A dialog registered afterwards hears nothing of earlier
 * calls.
 */
#include "game/map/map_state_dialogs.hpp"

#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/dialogs/shop.hpp"

namespace brevink::map_state_dialogs {

namespace {

constexpr int32_t kReviewAssetId = 3;
constexpr int32_t kShopRestAssetId = 12;
constexpr int32_t kActivityFirstId = 78001;
constexpr int32_t kActivityIdCount = 18;

/// A registered dialog, or none without the error of a missing one: the map's states arrive in tests
/// and tools that register only the dialogs they watch.
template <class D>
Ref<D> Dialog() {
  return D::HasInstance() ? D::Instance() : Ref<D>();
}

}  // namespace

void TellSpecialDialogs(int32_t asset_key, eMapAssetState state) {
  if (asset_key == 1 || asset_key == 2) {
    if (Ref<AreaDlg> dialog = Dialog<AreaDlg>()) dialog->SetDailyAssetState(asset_key, state);
  } else if (asset_key == kReviewAssetId) {
    // The switch is on for Normal alone; each other state turns it off.
    if (Ref<TipReviewDlg> dialog = Dialog<TipReviewDlg>()) dialog->SetReviewState(state == eMapAssetState::Normal);
  }
  // Tested apart from the id chains above and below, so a chest in the table is reported even when
  // its id also matches one of them.
  if (GlobalLianGongDianTable::Instance().ContainsChestId(asset_key)) {
    if (Ref<LianGongDianDlg> dialog = Dialog<LianGongDianDlg>()) dialog->SetMapAssetState(asset_key, state);
  }
  if (asset_key == kShopRestAssetId) {
    if (Ref<ShopDlg> dialog = Dialog<ShopDlg>()) dialog->SetRestAssetState(kShopRestAssetId, state);
  } else if (asset_key >= kActivityFirstId && asset_key <= kActivityFirstId + kActivityIdCount) {
    if (Ref<ActivityDlg> dialog = Dialog<ActivityDlg>()) dialog->RefreshAssetState(asset_key, state);
  }
}

void RefreshFuBenShow() {
  if (Ref<YunHaiTuDlg> dialog = Dialog<YunHaiTuDlg>()) dialog->RefreshFuBenShow();
}

void RefreshMiJingShow(Handle<PlantDefine> updated_plant) {
  if (Ref<YunHaiTuDlg> dialog = Dialog<YunHaiTuDlg>()) dialog->RefreshMiJingShow(updated_plant);
}

}  // namespace brevink::map_state_dialogs
