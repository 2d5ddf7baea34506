// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_items.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

Ref<Texture> MapStateData::GetIcon() const {
  Unfinished("MapStateData.GetIcon");
  return {};
}
std::string MapStateData::GetName() const {
  Unfinished("MapStateData.GetName");
  return {};
}
Ref<FuLuData> FuLuData::Load(std::string_view) {
  Unfinished("FuLuData.Load");
  return {};
}
Ref<Texture> FuLuData::GetIcon() const {
  Unfinished("FuLuData.GetIcon");
  return {};
}
bool MatCountFuLuData::LoadAutoUse(int32_t) {
  Unfinished("MatCountFuLuData.LoadAutoUse");
  return {};
}
void MatCountFuLuData::SaveAutoUse(int32_t, bool) { Unfinished("MatCountFuLuData.SaveAutoUse"); }
int32_t MatCountFuLuData::GetBagPos() const {
  Unfinished("MatCountFuLuData.GetBagPos");
  return {};
}
void MatCountFuLuData::ToggleAutoUse() { Unfinished("MatCountFuLuData.ToggleAutoUse"); }
Ref<Texture> MatCountFuLuData::GetIcon() const {
  Unfinished("MatCountFuLuData.GetIcon");
  return {};
}
int32_t DailyLimitFuLuData::GetAvailableCount() const {
  Unfinished("DailyLimitFuLuData.GetAvailableCount");
  return {};
}
Ref<DailyLimitRewardScaleDataStatic> DailyLimitFuLuData::GetRewardScale() const {
  Unfinished("DailyLimitFuLuData.GetRewardScale");
  return {};
}
int32_t DailyLimitFuLuData::CalculateLimit(int32_t) {
  Unfinished("DailyLimitFuLuData.CalculateLimit");
  return {};
}
int32_t DailyLimitFuLuData::LoadState(int32_t) {
  Unfinished("DailyLimitFuLuData.LoadState");
  return {};
}
void DailyLimitFuLuData::SaveState(int32_t, int32_t) { Unfinished("DailyLimitFuLuData.SaveState"); }
std::string DailyLimitFuLuData::GetName() const {
  Unfinished("DailyLimitFuLuData.GetName");
  return {};
}
Ref<Texture> DailyLimitFuLuData::GetIcon() const {
  Unfinished("DailyLimitFuLuData.GetIcon");
  return {};
}
Ref<Texture> MultiLingQiFuLuData::GetIcon() const {
  Unfinished("MultiLingQiFuLuData.GetIcon");
  return {};
}
void FuLuManager::Start() { Unfinished("FuLuManager.Start"); }
void FuLuManager::Update() { Unfinished("FuLuManager.Update"); }
void FuLuManager::LoadFuLus(std::vector<std::string>) { Unfinished("FuLuManager.LoadFuLus"); }
void FuLuManager::UpdateFuLu(std::vector<std::string>) { Unfinished("FuLuManager.UpdateFuLu"); }
void FuLuManager::RemoveFuLu(std::string) { Unfinished("FuLuManager.RemoveFuLu"); }
void FuLuManager::RefreshAutoUseShow() { Unfinished("FuLuManager.RefreshAutoUseShow"); }
void FuLuManager::RefreshDailyLimitShow() { Unfinished("FuLuManager.RefreshDailyLimitShow"); }
void FuLuManager::SetupMapState(std::vector<Ref<BattleMapStateDataSource>>) { Unfinished("FuLuManager.SetupMapState"); }
void FuLuManager::OnGridMapChanged(int32_t) { Unfinished("FuLuManager.OnGridMapChanged"); }
bool FuLuManager::IsAllowUseTuMoLingInMap(int32_t) {
  Unfinished("FuLuManager.IsAllowUseTuMoLingInMap");
  return {};
}
void FuLuManager::OnClickMapStateItem(Handle<BattleMapStatePreviewItem>) {
  Unfinished("FuLuManager.OnClickMapStateItem");
}
void FuLuManager::ShowOrHideFuLuItem(int32_t, bool) { Unfinished("FuLuManager.ShowOrHideFuLuItem"); }
void FuLuManager::RefreshShow(int32_t) { Unfinished("FuLuManager.RefreshShow"); }
Ref<FuLuData> FuLuManager::FindFuLu(int32_t) const {
  Unfinished("FuLuManager.FindFuLu");
  return {};
}
std::vector<Ref<FuLuData>> FuLuManager::FindHighLevelFuLu(int32_t) const {
  Unfinished("FuLuManager.FindHighLevelFuLu");
  return {};
}
Ref<MatCountFuLuData> FuLuManager::SeekMatCountFuLuData(int32_t) const {
  Unfinished("FuLuManager.SeekMatCountFuLuData");
  return {};
}
Ref<MatCountFuLuData> FuLuManager::SeekMatCountFuLuData(int32_t, int32_t, int32_t) const {
  Unfinished("FuLuManager.SeekMatCountFuLuData");
  return {};
}
Ref<DailyLimitFuLuData> FuLuManager::SeekDailyLimitFuLuData(int32_t) const {
  Unfinished("FuLuManager.SeekDailyLimitFuLuData");
  return {};
}
void FuLuManager::OnResetModule() { Unfinished("FuLuManager.OnResetModule"); }
void FuLuManager::RefreshFinalValues() { Unfinished("FuLuManager.RefreshFinalValues"); }
void FuLuManager::CheckFuLuData() { Unfinished("FuLuManager.CheckFuLuData"); }
Handle<FuLuItem> FuLuManager::FindFuLuItem(int32_t) const {
  Unfinished("FuLuManager.FindFuLuItem");
  return {};
}
void FuLuManager::AddOrRefreshFuLuItem(const Ref<MapStateData>&) { Unfinished("FuLuManager.AddOrRefreshFuLuItem"); }
void FuLuManager::RemoveFuLuItem(int32_t) { Unfinished("FuLuManager.RemoveFuLuItem"); }
void FuLuManager::RepositionFuLuItems() { Unfinished("FuLuManager.RepositionFuLuItems"); }
void FuLuManager::RemoveMatCountFuLu(int32_t) { Unfinished("FuLuManager.RemoveMatCountFuLu"); }
void FuLuManager::RefreshDailyLimit(int32_t, int32_t) { Unfinished("FuLuManager.RefreshDailyLimit"); }
void FuLuManager::RefreshMultiLingQiShow() { Unfinished("FuLuManager.RefreshMultiLingQiShow"); }
void FuLuManager::DestroyBarChildren() { Unfinished("FuLuManager.DestroyBarChildren"); }
void FuLuItem::Setup(Ref<MapStateData>) { Unfinished("FuLuItem.Setup"); }
void FuLuItem::RefreshShow() { Unfinished("FuLuItem.RefreshShow"); }
void FuLuItem::RefreshShowByTime(int64_t) { Unfinished("FuLuItem.RefreshShowByTime"); }
void FuLuItem::OnClicked() { Unfinished("FuLuItem.OnClicked"); }
int32_t FuLuItem::GetMapStateId() const {
  Unfinished("FuLuItem.GetMapStateId");
  return {};
}
void FuLuItem::SetBlink(bool) { Unfinished("FuLuItem.SetBlink"); }
void BattleMapStatePreviewItem::Setup(Ref<BattleMapStateDataSource>) { Unfinished("BattleMapStatePreviewItem.Setup"); }
void BattleMapStatePreviewItem::OnClicked() { Unfinished("BattleMapStatePreviewItem.OnClicked"); }

}  // namespace brevink
