// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/quests/talk.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

Handle<GameObject> StoryAssetDefine::FindAsset(const std::string&) const {
  Unfinished("StoryAssetDefine.FindAsset");
  return {};
}
StoryContext::StoryContext(std::string, Delegate<void()>, Handle<MapAssetDefine>, Handle<StoryAssetDefine>) {
  Unfinished("StoryContext");
}
StorySession::StorySession(Ref<StoryContext>) { Unfinished("StorySession"); }
void StorySession::OnEnter() { Unfinished("StorySession.OnEnter"); }
void StorySession::OnUpdate(float) { Unfinished("StorySession.OnUpdate"); }
void StorySession::OnExit(bool) { Unfinished("StorySession.OnExit"); }
std::string StorySession::GetStoryId() const {
  Unfinished("StorySession.GetStoryId");
  return {};
}
Ref<stories::StoryNode> StorySession::NodeFromYield() {
  Unfinished("StorySession.NodeFromYield");
  return {};
}
void StorySession::PlayCurrentNode(float) { Unfinished("StorySession.PlayCurrentNode"); }
void StorySession::RestoreMap() { Unfinished("StorySession.RestoreMap"); }

void StoryManager::FixedUpdate() {}
void StoryManager::Play(Ref<StoryContext>) { Unfinished("StoryManager.Play"); }
void StoryManager::Play(std::string, Delegate<void()>) { Unfinished("StoryManager.Play"); }
void StoryManager::Stop() { Unfinished("StoryManager.Stop"); }
bool StoryManager::CheckStoryExist(const std::string&) {
  Unfinished("StoryManager.CheckStoryExist");
  return false;
}
bool StoryManager::IsStoryPlayingOrInQueue(const std::string&) const {
  Unfinished("StoryManager.IsStoryPlayingOrInQueue");
  return false;
}
Ref<stories::StoryScript> StoryManager::CreateStoryScript(const std::string&) {
  Unfinished("StoryManager.CreateStoryScript");
  return {};
}
void StoryManager::AddDestroyTrigger(Handle<MapAssetDefine>, Ref<stories::ActorApi>, eMapAssetState) {
  Unfinished("StoryManager.AddDestroyTrigger");
}
void StoryManager::OnResetModule() { Unfinished("StoryManager.OnResetModule"); }
void StoryManager::ShowNextStory() { Unfinished("StoryManager.ShowNextStory"); }
void StoryManager::UpdateDestroyTriggers(float) {}

namespace stories {

bool StoryNode::Load(const std::string&) {
  Unfinished("StoryNode.Load");
  return {};
}
void StoryNode::OnUpdate(float) { Unfinished("StoryNode.OnUpdate"); }
std::vector<Ref<StoryNode>> StoryNode::LoadNodes(std::string_view) {
  Unfinished("StoryNode.LoadNodes");
  return {};
}
Ref<StoryNode> StoryNode::CreateNode(eStoryNodeType) {
  Unfinished("StoryNode.CreateNode");
  return {};
}
Delegate<void()> StoryNode::FinishCallback() {
  Unfinished("StoryNode.FinishCallback");
  return {};
}
TalkStoryNode::TalkStoryNode(std::vector<Ref<TalkContent>>) { Unfinished("TalkStoryNode"); }
void TalkStoryNode::Play() { Unfinished("TalkStoryNode.Play"); }
bool TalkStoryNode::Load(const std::string&) {
  Unfinished("TalkStoryNode.Load");
  return {};
}
TalkChoiceNode::TalkChoiceNode(std::vector<Ref<TalkChoice>>) { Unfinished("TalkChoiceNode"); }
void TalkChoiceNode::Play() { Unfinished("TalkChoiceNode.Play"); }
void DismissTalkStoryNode::Play() { Unfinished("DismissTalkStoryNode.Play"); }
void FullScreenStoryNode::Play() { Unfinished("FullScreenStoryNode.Play"); }
void ShowStoryStoryNode::Play() { Unfinished("ShowStoryStoryNode.Play"); }
void InputPlayerNameStoryNode::Play() { Unfinished("InputPlayerNameStoryNode.Play"); }
void InputMenPaiNameStoryNode::Play() { Unfinished("InputMenPaiNameStoryNode.Play"); }
void ActivateQuestStoryNode::Play() { Unfinished("ActivateQuestStoryNode.Play"); }
bool ActivateQuestStoryNode::Load(const std::string&) {
  Unfinished("ActivateQuestStoryNode.Load");
  return {};
}
void SubmitQuestStoryNode::Play() { Unfinished("SubmitQuestStoryNode.Play"); }
bool SubmitQuestStoryNode::Load(const std::string&) {
  Unfinished("SubmitQuestStoryNode.Load");
  return {};
}
void SubmitAssetStoryNode::Play() { Unfinished("SubmitAssetStoryNode.Play"); }
void BattleStoryNode::Play() { Unfinished("BattleStoryNode.Play"); }
TimeLineStoryNode::TimeLineStoryNode(std::vector<Ref<TimeLineAction>>) { Unfinished("TimeLineStoryNode"); }
void TimeLineStoryNode::Play() { Unfinished("TimeLineStoryNode.Play"); }
void TimeLineStoryNode::OnUpdate(float) { Unfinished("TimeLineStoryNode.OnUpdate"); }
void EnterMapMengJingStoryNode::Play() { Unfinished("EnterMapMengJingStoryNode.Play"); }
void YieldReturnStoryNode::Play() { Unfinished("YieldReturnStoryNode.Play"); }
Ref<TalkContent> DataApi::Talk(std::string, std::string) {
  Unfinished("DataApi.Talk");
  return {};
}
Ref<FullScreenStoryPageData> DataApi::Page(std::string, std::string) {
  Unfinished("DataApi.Page");
  return {};
}
std::string DataApi::QueryMainPlayerName() {
  Unfinished("DataApi.QueryMainPlayerName");
  return {};
}
int32_t DataApi::GetBagItemCount(int32_t, int32_t, int32_t) {
  Unfinished("DataApi.GetBagItemCount");
  return {};
}
void DataApi::SetClock(int32_t, int32_t, int32_t) { Unfinished("DataApi.SetClock"); }
int32_t DataApi::GetCurrentHuanQingMiJingLevel() {
  Unfinished("DataApi.GetCurrentHuanQingMiJingLevel");
  return {};
}
void DataApi::SetHuanQingMiJingLevel(int32_t) { Unfinished("DataApi.SetHuanQingMiJingLevel"); }
int32_t DataApi::GetAchievementLevel(int32_t) {
  Unfinished("DataApi.GetAchievementLevel");
  return {};
}
int32_t DataApi::GetHeroCountInCurrentZhenXing() {
  Unfinished("DataApi.GetHeroCountInCurrentZhenXing");
  return {};
}
void DataApi::GetAsset(int32_t, int32_t) { Unfinished("DataApi.GetAsset"); }
eMapAssetState DataApi::GetRecordChestState(int32_t) {
  Unfinished("DataApi.GetRecordChestState");
  return {};
}
Ref<StoryNode> UiApi::ShowTalk(std::vector<Ref<TalkContent>>) {
  Unfinished("UiApi.ShowTalk");
  return {};
}
Ref<TalkChoiceNode> UiApi::ShowTalkChoice(std::vector<Ref<TalkChoice>>) {
  Unfinished("UiApi.ShowTalkChoice");
  return {};
}
Ref<StoryNode> UiApi::DismissTalk() {
  Unfinished("UiApi.DismissTalk");
  return {};
}
Ref<FullScreenStoryNode> UiApi::ShowFullScreenStory(std::vector<Ref<FullScreenStoryPageData>>) {
  Unfinished("UiApi.ShowFullScreenStory");
  return {};
}
Ref<StoryNode> UiApi::ShowStory(std::string, std::string) {
  Unfinished("UiApi.ShowStory");
  return {};
}
Ref<StoryNode> UiApi::InputPlayerName() {
  Unfinished("UiApi.InputPlayerName");
  return {};
}
void UiApi::ShowVillage(Handle<VillageDefine>) { Unfinished("UiApi.ShowVillage"); }
void UiApi::ShowBlackMask(float) { Unfinished("UiApi.ShowBlackMask"); }
Ref<StoryNode> UiApi::ShowBlackMaskAsync(float) {
  Unfinished("UiApi.ShowBlackMaskAsync");
  return {};
}
void UiApi::EnterBlackMask(float) { Unfinished("UiApi.EnterBlackMask"); }
Ref<StoryNode> UiApi::EnterBlackMaskAsync(float) {
  Unfinished("UiApi.EnterBlackMaskAsync");
  return {};
}
Ref<StoryNode> UiApi::ShowBlackScreenStory(float, std::string) {
  Unfinished("UiApi.ShowBlackScreenStory");
  return {};
}
void UiApi::ExitBlackMask(float) { Unfinished("UiApi.ExitBlackMask"); }
Ref<StoryNode> UiApi::ExitBlackMaskAsync(float) {
  Unfinished("UiApi.ExitBlackMaskAsync");
  return {};
}
void UiApi::ShowTalkItem(std::string, std::string) { Unfinished("UiApi.ShowTalkItem"); }
void UiApi::HideTalkItem() { Unfinished("UiApi.HideTalkItem"); }
void UiApi::ShowShop(std::vector<int32_t>) { Unfinished("UiApi.ShowShop"); }
void UiApi::ShowUnitShop() { Unfinished("UiApi.ShowUnitShop"); }
void UiApi::ShowBuGaoLan(int32_t, std::string) { Unfinished("UiApi.ShowBuGaoLan"); }
void UiApi::ShowLianDanLu() { Unfinished("UiApi.ShowLianDanLu"); }
void UiApi::ShowDaDian(Handle<BuildingDefine>) { Unfinished("UiApi.ShowDaDian"); }
void UiApi::ShowLianQiFang() { Unfinished("UiApi.ShowLianQiFang"); }
void UiApi::ShowLianQiFeiXing() { Unfinished("UiApi.ShowLianQiFeiXing"); }
void UiApi::ShowDengXianTai() { Unfinished("UiApi.ShowDengXianTai"); }
void UiApi::ShowShenNvXiang() { Unfinished("UiApi.ShowShenNvXiang"); }
void UiApi::ShowLianHuaXuanJing() { Unfinished("UiApi.ShowLianHuaXuanJing"); }
void UiApi::ShowLianHuaLingShi() { Unfinished("UiApi.ShowLianHuaLingShi"); }
void UiApi::ShowTutorialMove() { Unfinished("UiApi.ShowTutorialMove"); }
void UiApi::ShowJiuYouZhiMen() { Unfinished("UiApi.ShowJiuYouZhiMen"); }
void UiApi::CloseYouMing() { Unfinished("UiApi.CloseYouMing"); }
void QuestApi::SubmitQuest(int32_t) { Unfinished("QuestApi.SubmitQuest"); }
void QuestApi::ActivateQuest(int32_t) { Unfinished("QuestApi.ActivateQuest"); }
eQuestState QuestApi::QueryQuestState(int32_t) {
  Unfinished("QuestApi.QueryQuestState");
  return {};
}
void AssetApi::SubmitAsset(int32_t) { Unfinished("AssetApi.SubmitAsset"); }
Ref<SubmitAssetStoryNode> AssetApi::SubmitAssetAsync(int32_t) {
  Unfinished("AssetApi.SubmitAssetAsync");
  return {};
}
Ref<BattleStoryNode> BattleApi::EnterBattle(int32_t) {
  Unfinished("BattleApi.EnterBattle");
  return {};
}
void SoundApi::PlaySound(std::string, float) { Unfinished("SoundApi.PlaySound"); }
void SoundApi::PlayBackground(std::string) { Unfinished("SoundApi.PlayBackground"); }
void SoundApi::StopBackground() { Unfinished("SoundApi.StopBackground"); }
void MapApi::EnterMengJing() { Unfinished("MapApi.EnterMengJing"); }
void MapApi::ExitFromHuanQingMiJing() { Unfinished("MapApi.ExitFromHuanQingMiJing"); }
bool AchievementApi::IsUnlocked(int32_t) {
  Unfinished("AchievementApi.IsUnlocked");
  return {};
}
int32_t AchievementApi::GetProgress(int32_t) {
  Unfinished("AchievementApi.GetProgress");
  return {};
}
void ActorApi::SetPosition(float, float, float) { Unfinished("ActorApi.SetPosition"); }
void ActorApi::SetRotation(float, float, float) { Unfinished("ActorApi.SetRotation"); }
void ActorApi::MoveTo(float, float, float, float, int32_t) { Unfinished("ActorApi.MoveTo"); }
void ActorApi::MoveBy(float, float, float, float, int32_t, int32_t) { Unfinished("ActorApi.MoveBy"); }
void ActorApi::RotateTo(float, float, float, float, int32_t) { Unfinished("ActorApi.RotateTo"); }
Ref<StoryNode> ActorApi::MoveToAsync(float, float, float, float, int32_t) {
  Unfinished("ActorApi.MoveToAsync");
  return {};
}
Ref<StoryNode> ActorApi::MoveByAsync(float, float, float, float, int32_t, int32_t) {
  Unfinished("ActorApi.MoveByAsync");
  return {};
}
Ref<StoryNode> ActorApi::RotateToAsync(float, float, float, float, int32_t) {
  Unfinished("ActorApi.RotateToAsync");
  return {};
}
UnitModelApi::UnitModelApi(Handle<UnitModelControl>) { Unfinished("UnitModelApi"); }
Handle<GameObject> UnitModelApi::GameObject_() const {
  Unfinished("UnitModelApi.GameObject_");
  return {};
}
void UnitModelApi::SetModelColliderEnabled(bool) { Unfinished("UnitModelApi.SetModelColliderEnabled"); }
void UnitModelApi::ResetModelColliderEnabled() { Unfinished("UnitModelApi.ResetModelColliderEnabled"); }
void UnitModelApi::SetSaveFlags(int32_t) { Unfinished("UnitModelApi.SetSaveFlags"); }
bool UnitModelApi::HaveSetSaveFlag(int32_t) const {
  Unfinished("UnitModelApi.HaveSetSaveFlag");
  return {};
}
void UnitModelApi::SetNoReaction(float) { Unfinished("UnitModelApi.SetNoReaction"); }
void UnitModelApi::ShowOrHide(bool, float) { Unfinished("UnitModelApi.ShowOrHide"); }
void UnitModelApi::ResetShowOrHide() { Unfinished("UnitModelApi.ResetShowOrHide"); }
void UnitModelApi::SetPosition(float, float, float) { Unfinished("UnitModelApi.SetPosition"); }
void UnitModelApi::ResetPosition() { Unfinished("UnitModelApi.ResetPosition"); }
void UnitModelApi::ResetRotation() { Unfinished("UnitModelApi.ResetRotation"); }
void UnitModelApi::MoveToTarget(float, float, float, float) { Unfinished("UnitModelApi.MoveToTarget"); }
void UnitModelApi::ResetMoveSpeed() { Unfinished("UnitModelApi.ResetMoveSpeed"); }
void UnitModelApi::StopWalk() { Unfinished("UnitModelApi.StopWalk"); }
void UnitModelApi::SlowLookAt(float, float, float, float, bool) { Unfinished("UnitModelApi.SlowLookAt"); }
void UnitModelApi::ResetAll() { Unfinished("UnitModelApi.ResetAll"); }
Ref<ActorApi> StageApi::NewActor(std::string, std::string) {
  Unfinished("StageApi.NewActor");
  return {};
}
void StageApi::DestroyActor(Ref<ActorApi>) { Unfinished("StageApi.DestroyActor"); }
void StageApi::DestroyAllActors() { Unfinished("StageApi.DestroyAllActors"); }
void StageApi::DestroyActorOnVillageState(Ref<ActorApi>, int32_t, eMapAssetState) {
  Unfinished("StageApi.DestroyActorOnVillageState");
}
Ref<ActorApi> StageApi::FindActor(std::string) {
  Unfinished("StageApi.FindActor");
  return {};
}
Ref<UnitModelApi> StageApi::GetPlayer() {
  Unfinished("StageApi.GetPlayer");
  return {};
}
std::vector<Ref<UnitModelApi>> StageApi::GetPlayers() {
  Unfinished("StageApi.GetPlayers");
  return {};
}
Ref<UnitModelApi> StageApi::GetNpc(int32_t) {
  Unfinished("StageApi.GetNpc");
  return {};
}
void StageApi::ResetAllUnitModels() { Unfinished("StageApi.ResetAllUnitModels"); }
Ref<ActorApi> StageApi::GetMapAsset(int32_t) {
  Unfinished("StageApi.GetMapAsset");
  return {};
}
Ref<UnitModelApi> StageApi::HandleOf(const Handle<UnitModelControl>&) {
  Unfinished("StageApi.HandleOf");
  return {};
}
void CameraApi::EnableFollowMode() { Unfinished("CameraApi.EnableFollowMode"); }
void CameraApi::DisableFollowMode() { Unfinished("CameraApi.DisableFollowMode"); }
void CameraApi::SetFollowTarget(Ref<ActorApi>) { Unfinished("CameraApi.SetFollowTarget"); }
void CameraApi::SetFollowTarget(Ref<UnitModelApi>) { Unfinished("CameraApi.SetFollowTarget"); }
void CameraApi::SetFollowTargetOf(ScriptRef) { Unfinished("CameraApi.SetFollowTargetOf"); }
void CameraApi::SetFollowRotation(float, float, float) { Unfinished("CameraApi.SetFollowRotation"); }
void CameraApi::SetFollowOffset(float, float, float) { Unfinished("CameraApi.SetFollowOffset"); }
void CameraApi::SetFollowOffsetAdd(float, float, float) { Unfinished("CameraApi.SetFollowOffsetAdd"); }
void CameraApi::SetPosition(float, float, float) { Unfinished("CameraApi.SetPosition"); }
void CameraApi::SetRotation(float, float, float) { Unfinished("CameraApi.SetRotation"); }
void CameraApi::SetOrthographicSize(float) { Unfinished("CameraApi.SetOrthographicSize"); }
void CameraApi::AnimateOrthographicSizeTo(float, float) { Unfinished("CameraApi.AnimateOrthographicSizeTo"); }
Ref<StoryNode> CameraApi::AnimateOrthographicSizeToAsync(float) {
  Unfinished("CameraApi.AnimateOrthographicSizeToAsync");
  return {};
}
void CameraApi::MoveTo(float, float, float, float, int32_t) { Unfinished("CameraApi.MoveTo"); }
void CameraApi::MoveBy(float, float, float, float, int32_t, int32_t) { Unfinished("CameraApi.MoveBy"); }
void CameraApi::RotateTo(float, float, float, float, int32_t) { Unfinished("CameraApi.RotateTo"); }
Ref<StoryNode> CameraApi::MoveToAsync(float, float, float, float, int32_t) {
  Unfinished("CameraApi.MoveToAsync");
  return {};
}
Ref<StoryNode> CameraApi::MoveByAsync(float, float, float, float, int32_t, int32_t) {
  Unfinished("CameraApi.MoveByAsync");
  return {};
}
Ref<StoryNode> CameraApi::RotateToAsync(float, float, float, float, int32_t) {
  Unfinished("CameraApi.RotateToAsync");
  return {};
}
void CameraApi::SyncFollowTargetWithGlobalMap() { Unfinished("CameraApi.SyncFollowTargetWithGlobalMap"); }
void CameraApi::RestoreFollowTargetToGlobalMap() { Unfinished("CameraApi.RestoreFollowTargetToGlobalMap"); }
RoutineHandle CoroutineApi::Start(ScriptEnumerator) {
  Unfinished("CoroutineApi.Start");
  return {};
}
void CoroutineApi::Stop(RoutineHandle) { Unfinished("CoroutineApi.Stop"); }
Ref<TimeLineStoryNode> TimeLineApi::NewTimeLine(std::vector<Ref<TimeLineAction>>) {
  Unfinished("TimeLineApi.NewTimeLine");
  return {};
}
Ref<TimeLineAction> TimeLineApi::Action(float, float, Delegate<void()>) {
  Unfinished("TimeLineApi.Action");
  return {};
}
void StoryScript::InitApis(Ref<DataApi>, Ref<UiApi>, Ref<QuestApi>, Ref<AssetApi>, Ref<BattleApi>, Ref<CoroutineApi>,
                           Ref<StageApi>, Ref<SoundApi>, Ref<CameraApi>, Ref<TimeLineApi>, Ref<EnvApi>,
                           Ref<AchievementApi>, Ref<MapApi>) {
  Unfinished("StoryScript.InitApis");
}
ScriptEnumerator StoryScript::Main() {
  Unfinished("StoryScript.Main");
  return {};
}

}  // namespace stories
}  // namespace brevink
