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

// The four arguments are unnamed and reach no field in this body, so a new record holds just what
// its member initializers give it.
AchievementData::AchievementData(int32_t, int32_t, int32_t, int64_t) { Unfinished("AchievementData"); }
// The text is not looked at: null comes back for well-formed and malformed input alike. A loop
// that collects records from here has to test each result before storing or reading it.
Ref<AchievementData> AchievementData::Load(std::string_view) {
  Unfinished("AchievementData.Load");
  return {};
}
// The other record is borrowed by const reference and not kept, so the caller may drop it as soon
// as the call returns.
void AchievementData::Update(const AchievementData&) { Unfinished("AchievementData.Update"); }
void AchievementData::RefreshSegment() { Unfinished("AchievementData.RefreshSegment"); }
// Gives 0 whatever the progress and the thresholds are. A caller that uses the result as an index
// must first check that its list has an element, because index 0 is already out of range for an
// empty vector.
int32_t AchievementData::GetSegmentByProgress(int32_t, const std::vector<int32_t>&) {
  Unfinished("AchievementData.GetSegmentByProgress");
  return {};
}
// False for every record, so callers take their branch for an achievement that is still locked.
bool AchievementData::IsUnlocked() {
  Unfinished("AchievementData.IsUnlocked");
  return {};
}
// Every record gets the same key, 0. With equal keys std::sort promises no particular order, while
// std::stable_sort keeps the order the list came in.
int32_t AchievementData::SortOrder() const {
  Unfinished("AchievementData.SortOrder");
  return {};
}
// Null here means there is no static row to read, so test the result before reaching for a table
// field.
Ref<AchievementDataStatic> AchievementData::AchieveStatic() {
  Unfinished("AchievementData.AchieveStatic");
  return {};
}
// The record comes in by value, so the call holds its own reference to it until it returns.
void AchieveAppear::ShowUp(Ref<AchievementAppearData>) { Unfinished("AchieveAppear.ShowUp"); }
void AchieveAppear::OnClicked() { Unfinished("AchieveAppear.OnClicked"); }
// The handle is not read; the result is a default-constructed Routine.
Routine AchieveAppear::PlayAnim(Handle<AchieveAppear>) {
  Unfinished("AchieveAppear.PlayAnim");
  return {};
}
void AchievementManager::FixedUpdate() { Unfinished("AchievementManager.FixedUpdate"); }
// The string is taken by value and dropped at the end of the call. No record is added, so lookups
// by id find nothing afterwards either.
void AchievementManager::LoadAchievements(std::string) { Unfinished("AchievementManager.LoadAchievements"); }
void AchievementManager::UpdateAchievements(std::string) { Unfinished("AchievementManager.UpdateAchievements"); }
// Null for every id. Callers need the same check they would make for an id that is not in the
// list.
Ref<AchievementData> AchievementManager::GetAchievementById(int32_t) const {
  Unfinished("AchievementManager.GetAchievementById");
  return {};
}
// 0 is also the honest answer for an achievement nobody has started, so the number alone cannot
// tell an unknown id from one without progress. Use GetAchievementById where that difference
// matters.
int32_t AchievementManager::GetAchievementProgressById(int32_t) const {
  Unfinished("AchievementManager.GetAchievementProgressById");
  return {};
}
void AchievementManager::AddAchieveTip(Ref<AchievementAppearData>) { Unfinished("AchievementManager.AddAchieveTip"); }
void AchievementManager::ShowAchieveCompleteTip() { Unfinished("AchievementManager.ShowAchieveCompleteTip"); }
// Null comes back even when the argument is a valid record. Test the result, not the record that
// was passed in.
Ref<AchievementData> AchievementManager::Checked(Ref<AchievementData>) {
  Unfinished("AchievementManager.Checked");
  return {};
}
void KillRewardManager::Start() { Unfinished("KillRewardManager.Start"); }
void KillRewardManager::LoadKillRewardText(std::string_view) { Unfinished("KillRewardManager.LoadKillRewardText"); }
void KillRewardManager::RefreshKillProgress(int32_t, int32_t) { Unfinished("KillRewardManager.RefreshKillProgress"); }
// ShenBaoManager::RunLevelEffect passes the FanHunDeng effect value in here, after a full load and
// after that ShenBao is gained or levels up. The number is not stored by this body.
void KillRewardManager::SetKillRewardMaxCount(int32_t) { Unfinished("KillRewardManager.SetKillRewardMaxCount"); }
// Besides any direct caller, the quick button of the FanHunDeng ShenBao arrives here through
// ShenBaoManager::OnClickShenBaoQuickUse.
void KillRewardManager::OnClickKillReward() { Unfinished("KillRewardManager.OnClickKillReward"); }
void KillRewardManager::OnResetModule() { Unfinished("KillRewardManager.OnResetModule"); }
void KillRewardManager::Refresh() { Unfinished("KillRewardManager.Refresh"); }
void KillRewardManager::ShowBar(bool) { Unfinished("KillRewardManager.ShowBar"); }
// Null is also the documented answer for text that does not have exactly three parts, so a caller
// cannot tell the two cases apart and should keep the sect data it already has.
Ref<MenPaiData> MenPaiData::Load(std::string_view) {
  Unfinished("MenPaiData.Load");
  return {};
}
// As with MenPaiData::Load, null equals the documented answer for a text with too few fields. Such
// a result must not go into the building list, whose readers would then meet a null entry.
Ref<MenPaiBuildingData> MenPaiBuildingData::Load(std::string_view) {
  Unfinished("MenPaiBuildingData.Load");
  return {};
}
// 0 reads as nothing ready to collect. The result depends on none of the fields, so changing the
// level or the produce index does not move it.
int32_t MenPaiBuildingData::CalculateProductCount() const {
  Unfinished("MenPaiBuildingData.CalculateProductCount");
  return {};
}
// Both kinds of cost, material and level, get the same null icon, so a widget has to cope with
// having no texture to draw.
Ref<Texture> BuildingLevelUpCostData::GetIcon() const {
  Unfinished("BuildingLevelUpCostData.GetIcon");
  return {};
}
std::string BuildingLevelUpCostData::GetName() const {
  Unfinished("BuildingLevelUpCostData.GetName");
  return {};
}
// The needed amount is 0 for both kinds of cost, including a level cost whose _level was set by
// the constructor.
int32_t BuildingLevelUpCostData::GetCount() const {
  Unfinished("BuildingLevelUpCostData.GetCount");
  return {};
}
int32_t BuildingLevelUpCostData::GetOwnCount() const {
  Unfinished("BuildingLevelUpCostData.GetOwnCount");
  return {};
}
// False although GetCount and GetOwnCount both give 0, where comparing the two would say the cost
// is met. Ask this method for the decision instead of working it out from the counts.
bool BuildingLevelUpCostData::CheckEnough() const {
  Unfinished("BuildingLevelUpCostData.CheckEnough");
  return {};
}
// _menpai is left alone. It starts as a default record with an empty name and level 0, not as
// null, so code may read it before any sect text has arrived.
void MenPaiBuildingManager::LoadMenPai(std::string) { Unfinished("MenPaiBuildingManager.LoadMenPai"); }
void MenPaiBuildingManager::UpdateMenPai(std::string) { Unfinished("MenPaiBuildingManager.UpdateMenPai"); }
// _menpai_buildings keeps its contents, which at the start means an empty list.
void MenPaiBuildingManager::LoadBuilding(std::string) { Unfinished("MenPaiBuildingManager.LoadBuilding"); }
void MenPaiBuildingManager::UpdateBuilding(std::string) { Unfinished("MenPaiBuildingManager.UpdateBuilding"); }
// The list is not searched, so null comes back even for an id that is in _menpai_buildings.
Ref<MenPaiBuildingData> MenPaiBuildingManager::GetMenPaiBuilding(int32_t) const {
  Unfinished("MenPaiBuildingManager.GetMenPaiBuilding");
  return {};
}
// Neither _menpai nor the building list is emptied here, so references taken from them stay valid
// across a reset.
void MenPaiBuildingManager::OnResetModule() { Unfinished("MenPaiBuildingManager.OnResetModule"); }
// Both views are borrowed for the length of the call and nothing keeps them, so the caller may
// pass views of temporaries.
void MenPaiBuildingManager::ApplyMenPai(std::string_view, std::string_view) {
  Unfinished("MenPaiBuildingManager.ApplyMenPai");
}
std::string AreaData::GetName() const {
  Unfinished("AreaData.GetName");
  return {};
}
Ref<AreaPointData> AreaPointData::Load(std::string_view) {
  Unfinished("AreaPointData.Load");
  return {};
}
// The result is an empty vector, not a vector of null points, so callers can loop over it without
// testing entries. The separator character has no influence.
std::vector<Ref<AreaPointData>> AreaPointData::LoadItems(std::string_view, char) {
  Unfinished("AreaPointData.LoadItems");
  return {};
}
void TimeRewardManager::Update() { Unfinished("TimeRewardManager.Update"); }
void TimeRewardManager::LoadAreas(std::string) { Unfinished("TimeRewardManager.LoadAreas"); }
void TimeRewardManager::UpdateAreas(std::string) { Unfinished("TimeRewardManager.UpdateAreas"); }
void TimeRewardManager::UpdateAreaPoints(std::string) { Unfinished("TimeRewardManager.UpdateAreaPoints"); }
// Null whatever the id, so the result needs a test before its fields are read.
Ref<AreaData> TimeRewardManager::FindArea(int32_t) const {
  Unfinished("TimeRewardManager.FindArea");
  return {};
}
Ref<AreaPointData> TimeRewardManager::FindAreaPoint(int32_t) const {
  Unfinished("TimeRewardManager.FindAreaPoint");
  return {};
}
// No children is expressed as an empty vector returned by value. The caller owns it and may change
// it freely.
std::vector<Ref<AreaPointData>> TimeRewardManager::FindChildAreaPoint(int32_t) const {
  Unfinished("TimeRewardManager.FindChildAreaPoint");
  return {};
}
Ref<AreaData> TimeRewardManager::FindParentArea(int32_t) const {
  Unfinished("TimeRewardManager.FindParentArea");
  return {};
}
// The id form expresses no parent as 0, where FindParentArea gives null. A caller that feeds this
// id into another lookup must be ready for that lookup to find nothing.
int32_t TimeRewardManager::FindParentAreaId(int32_t) const {
  Unfinished("TimeRewardManager.FindParentAreaId");
  return {};
}
std::string TimeRewardManager::GetAreaPointName(int32_t) const {
  Unfinished("TimeRewardManager.GetAreaPointName");
  return {};
}
// The vector behind the pointer is neither read nor written. It keeps what the caller had in it,
// and a null pointer does no harm in this body.
std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForAreaPoint(int32_t, std::vector<int32_t>*) {
  Unfinished("TimeRewardManager.SummaryUnitMatsForAreaPoint");
  return {};
}
// Reports under the same name as the overload with the extra vector, so the message alone does not
// say which of the two was called.
std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForAreaPoint(int32_t) {
  Unfinished("TimeRewardManager.SummaryUnitMatsForAreaPoint");
  return {};
}
std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForArea(int32_t) {
  Unfinished("TimeRewardManager.SummaryUnitMatsForArea");
  return {};
}
void TimeRewardManager::CheckAreaData() { Unfinished("TimeRewardManager.CheckAreaData"); }
void TimeRewardManager::RefreshMapTimeReward() { Unfinished("TimeRewardManager.RefreshMapTimeReward"); }
void TimeRewardManager::OnResetModule() { Unfinished("TimeRewardManager.OnResetModule"); }
// Both lists are const references and stay unchanged; the result is a separate, empty list, which
// reads as no added profit.
std::vector<Ref<ItemBase>> TimeRewardManager::CalculateAddedProfit(const std::vector<Ref<ItemBase>>&,
                                                                   const std::vector<Ref<ItemBase>>&) {
  Unfinished("TimeRewardManager.CalculateAddedProfit");
  return {};
}
// 0 leaves a total unchanged when the caller adds the result to it, which suits a value that is an
// addition and not a factor.
int32_t TimeRewardManager::CalculateAdditionalProduceByZhuShou(int32_t,
                                                               const std::vector<Ref<AreaPointZhuShouGradeData>>&,
                                                               const Handle<UnitControl>&) {
  Unfinished("TimeRewardManager.CalculateAdditionalProduceByZhuShou");
  return {};
}
// The result is 0 and not one of the arguments passed in. A caller that replaces an amount with
// this result ends up with 0, not with the amount it had.
int32_t TimeRewardManager::ApplyShenNvXiang(int32_t, int32_t) {
  Unfinished("TimeRewardManager.ApplyShenNvXiang");
  return {};
}
void TimeRewardManager::ShowShenNvXiangButtons(bool) { Unfinished("TimeRewardManager.ShowShenNvXiangButtons"); }
// The item list is taken by value, so the caller pays for a copy unless it moves the list in. Null
// comes back, and the result must be tested before it is filled further.
Ref<AreaData> TimeRewardManager::AddArea(int32_t, UnixTimeStamp, std::vector<Ref<ItemBase>>, int32_t) {
  Unfinished("TimeRewardManager.AddArea");
  return {};
}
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
// Auto-use reads as off for every id.
bool MatCountFuLuData::LoadAutoUse(int32_t) {
  Unfinished("MatCountFuLuData.LoadAutoUse");
  return {};
}
// Nothing is stored, so LoadAutoUse still answers false after a call that saved true.
void MatCountFuLuData::SaveAutoUse(int32_t, bool) { Unfinished("MatCountFuLuData.SaveAutoUse"); }
// A plain 0, not a negative number. Code that tests for a negative position to detect an item
// outside the bag will take this for a real position.
int32_t MatCountFuLuData::GetBagPos() const {
  Unfinished("MatCountFuLuData.GetBagPos");
  return {};
}
void MatCountFuLuData::ToggleAutoUse() { Unfinished("MatCountFuLuData.ToggleAutoUse"); }
Ref<Texture> MatCountFuLuData::GetIcon() const {
  Unfinished("MatCountFuLuData.GetIcon");
  return {};
}
// 0 tells callers that no use is left, the same as a limit that has been spent.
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
// The state is 0 for every argument, also after SaveState was given something else.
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
// False for every map, so callers follow the path on which use is refused.
bool FuLuManager::IsAllowUseTuMoLingInMap(int32_t) {
  Unfinished("FuLuManager.IsAllowUseTuMoLingInMap");
  return {};
}
void FuLuManager::OnClickMapStateItem(Handle<BattleMapStatePreviewItem>) {
  Unfinished("FuLuManager.OnClickMapStateItem");
}
void FuLuManager::ShowOrHideFuLuItem(int32_t, bool) { Unfinished("FuLuManager.ShowOrHideFuLuItem"); }
void FuLuManager::RefreshShow(int32_t) { Unfinished("FuLuManager.RefreshShow"); }
// Null for every id, also when a FuLu with that id is loaded.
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
// Shares its reported name with the one-argument overload, so a message does not show which lookup
// was asked for.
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
// An empty handle comes back, so test it before calling anything on the item.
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
// 0 for every item, so items cannot be told apart by this id.
int32_t FuLuItem::GetMapStateId() const {
  Unfinished("FuLuItem.GetMapStateId");
  return {};
}
void FuLuItem::SetBlink(bool) { Unfinished("FuLuItem.SetBlink"); }
void BattleMapStatePreviewItem::Setup(Ref<BattleMapStateDataSource>) { Unfinished("BattleMapStatePreviewItem.Setup"); }
void BattleMapStatePreviewItem::OnClicked() { Unfinished("BattleMapStatePreviewItem.OnClicked"); }
ShenBao::ShenBao(int32_t, int32_t) { Unfinished("ShenBao"); }
Ref<ShenBao> ShenBao::Load(std::string_view) {
  Unfinished("ShenBao.Load");
  return {};
}
int32_t ShenBao::GetValue(int32_t, int32_t) {
  Unfinished("ShenBao.GetValue");
  return {};
}
std::string ShenBao::GetValueStr(int32_t, int32_t) {
  Unfinished("ShenBao.GetValueStr");
  return {};
}
int32_t ShenBao::GetLvExp(int32_t, int32_t) {
  Unfinished("ShenBao.GetLvExp");
  return {};
}
Ref<Mat> ShenBao::GetLvUpMat(int32_t) {
  Unfinished("ShenBao.GetLvUpMat");
  return {};
}
void ShenBao::RefreshLevel() { Unfinished("ShenBao.RefreshLevel"); }
void ShenBaoQuickBtn::OnClicked() { Unfinished("ShenBaoQuickBtn.OnClicked"); }
void ShenBaoManager::LoadShenBaoText(std::string_view, bool) { Unfinished("ShenBaoManager.LoadShenBaoText"); }
void ShenBaoManager::BeginUpdateShenBao() { Unfinished("ShenBaoManager.BeginUpdateShenBao"); }
void ShenBaoManager::LoadShenBaoList(std::vector<Ref<ShenBao>>) { Unfinished("ShenBaoManager.LoadShenBaoList"); }
void ShenBaoManager::AddShenBao(Ref<ShenBao>) { Unfinished("ShenBaoManager.AddShenBao"); }
void ShenBaoManager::EndUpdateShenBao(bool) { Unfinished("ShenBaoManager.EndUpdateShenBao"); }
int32_t ShenBaoManager::GetShenBaoValue(int32_t) const {
  Unfinished("ShenBaoManager.GetShenBaoValue");
  return {};
}
int32_t ShenBaoManager::GetShenBaoLevel(int32_t) const {
  Unfinished("ShenBaoManager.GetShenBaoLevel");
  return {};
}
Ref<ShenBao> ShenBaoManager::SeekShenBao(int32_t) const {
  Unfinished("ShenBaoManager.SeekShenBao");
  return {};
}
void ShenBaoManager::OnClickShenBaoQuickUse(int32_t) { Unfinished("ShenBaoManager.OnClickShenBaoQuickUse"); }
void ShenBaoManager::OnResetModule() { Unfinished("ShenBaoManager.OnResetModule"); }
void ShenBaoManager::RunLevelEffect(const ShenBao&, bool) { Unfinished("ShenBaoManager.RunLevelEffect"); }

}  // namespace brevink
