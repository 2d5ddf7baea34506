// What story scripts show: talks and choices, full-screen pages, black masks, and the dialogs that a
// story opens.
#include "game/story/story_apis.hpp"

#include "game/core/utils.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/story/story_nodes.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/dialogs/dialog_records.hpp"
#include "platform/engine/type.hpp"

namespace brevink::stories {

// The text is the registered name and the pointer its target. A new method needs a line here to be
// registered, and renaming only the C++ side leaves the registered name as it was.
void UiApi::Describe(Type<UiApi>& type) {
  using A = UiApi;
  type.Method("ShowTalk", &A::ShowTalk)
      .Method("ShowTalkChoice", &A::ShowTalkChoice)
      .Method("DismissTalk", &A::DismissTalk)
      .Method("ShowFullScreenStory", &A::ShowFullScreenStory)
      .Method("ShowStory", &A::ShowStory)
      .Method("InputPlayerName", &A::InputPlayerName)
      .Method("ShowVillage", &A::ShowVillage)
      .Method("ShowBlackMask", &A::ShowBlackMask)
      .Method("ShowBlackMaskAsync", &A::ShowBlackMaskAsync)
      .Method("EnterBlackMask", &A::EnterBlackMask)
      .Method("EnterBlackMaskAsync", &A::EnterBlackMaskAsync)
      .Method("ShowBlackScreenStory", &A::ShowBlackScreenStory)
      .Method("ExitBlackMask", &A::ExitBlackMask)
      .Method("ExitBlackMaskAsync", &A::ExitBlackMaskAsync)
      .Method("ShowTalkItem", &A::ShowTalkItem)
      .Method("HideTalkItem", &A::HideTalkItem)
      .Method("ShowShop", &A::ShowShop)
      .Method("ShowUnitShop", &A::ShowUnitShop)
      .Method("ShowBuGaoLan", &A::ShowBuGaoLan)
      .Method("ShowLianDanLu", &A::ShowLianDanLu)
      .Method("ShowDaDian", &A::ShowDaDian)
      .Method("ShowLianQiFang", &A::ShowLianQiFang)
      .Method("ShowLianQiFeiXing", &A::ShowLianQiFeiXing)
      .Method("ShowDengXianTai", &A::ShowDengXianTai)
      .Method("ShowShenNvXiang", &A::ShowShenNvXiang)
      .Method("ShowLianHuaXuanJing", &A::ShowLianHuaXuanJing)
      .Method("ShowLianHuaLingShi", &A::ShowLianHuaLingShi)
      .Method("ShowTutorialMove", &A::ShowTutorialMove)
      .Method("ShowJiuYouZhiMen", &A::ShowJiuYouZhiMen)
      .Method("CloseYouMing", &A::CloseYouMing);
}

namespace {

// Used by each mask call here that takes an alpha, so plain and awaited masks look alike.
constexpr float kMaskAlpha = 1;
constexpr int32_t kShenNvXiangArea = 1;

// Supplies the waiting part of ShowBlackMaskAsync, since ShowBlackMask itself gives back nothing
// to wait on.
Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

// May give null; the callers test for it and then do nothing.
template <class D>
Ref<D> Dialog() {
  return D::Instance();
}

}  // namespace

// Only builds the node. The session plays it once the script has yielded it, so a call whose
// result is not yielded leaves the talk unplayed. The other methods that return a node work the
// same way, while the void methods act at the moment of the call.
Ref<StoryNode> UiApi::ShowTalk(std::vector<Ref<TalkContent>> talk_contents) {
  return MakeRef<TalkStoryNode>(std::move(talk_contents));
}

// Returned as its own class rather than as StoryNode, so the caller can reach the members that
// only a choice node has.
Ref<TalkChoiceNode> UiApi::ShowTalkChoice(std::vector<Ref<TalkChoice>> choices) {
  return MakeRef<TalkChoiceNode>(std::move(choices));
}

Ref<StoryNode> UiApi::DismissTalk() { return MakeRef<DismissTalkStoryNode>(); }

Ref<FullScreenStoryNode> UiApi::ShowFullScreenStory(std::vector<Ref<FullScreenStoryPageData>> pages) {
  return MakeRef<FullScreenStoryNode>(std::move(pages));
}

Ref<StoryNode> UiApi::ShowStory(std::string title, std::string content) {
  return MakeRef<ShowStoryStoryNode>(std::move(title), std::move(content));
}

Ref<StoryNode> UiApi::InputPlayerName() { return MakeRef<InputPlayerNameStoryNode>(); }

// Gives the script no node to yield, so the story does not wait for the village.
void UiApi::ShowVillage(Handle<VillageDefine> village) { OpenVillage(village); }

void UiApi::ShowBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ShowBlackMask(time, kMaskAlpha);
}

// The mask starts when the lambda runs, not when the script makes this call. With a time of 0.5 it
// starts the mask and returns a routine that waits 0.5 seconds. That wait is by the clock alone,
// so it takes its full length even when there is no Utils to show a mask.
Ref<StoryNode> UiApi::ShowBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    // A temporary object is enough because ShowBlackMask uses no members, and it keeps the lambda
    // from depending on the lifetime of this UiApi.
    UiApi().ShowBlackMask(time);
    return WaitSeconds(time);
  });
}

void UiApi::EnterBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->EnterBlackMask(time, "", kMaskAlpha);
}

Ref<StoryNode> UiApi::EnterBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    // Looked up when the lambda runs rather than when the node is built. Without it the lambda
    // returns an empty routine.
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->EnterBlackMaskAsync(time, "", kMaskAlpha) : Routine();
  });
}

// Uses the same routine as EnterBlackMaskAsync, with the story's text added. The text is captured
// by value because the lambda outlives the parameter. Leaving the mask takes a separate call.
Ref<StoryNode> UiApi::ShowBlackScreenStory(float time, std::string story) {
  return MakeRef<YieldReturnStoryNode>([time, story]() -> Routine {
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->EnterBlackMaskAsync(time, story, kMaskAlpha) : Routine();
  });
}

void UiApi::ExitBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ExitBlackMask(time);
}

// Waits on the routine that Utils returns, unlike ShowBlackMaskAsync, which counts the seconds
// itself.
Ref<StoryNode> UiApi::ExitBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->ExitBlackMaskAsync(time) : Routine();
  });
}

// Goes straight to the talk manager instead of through a node, so a call placed before the yield
// of a talk takes effect before that talk is played.
void UiApi::ShowTalkItem(std::string path, std::string name) {
  if (Handle<TalkManager> talk = TalkManager::Instance()) talk->ShowTalkItem(path, name);
}

void UiApi::HideTalkItem() {
  if (Handle<TalkManager> talk = TalkManager::Instance()) talk->HideTalkItem();
}

// This and the dialog methods below return nothing to yield, so the script cannot use them to wait
// until the dialog is closed.
void UiApi::ShowShop(std::vector<int32_t> shop_ids) {
  if (auto dlg = Dialog<ShopDlg>()) dlg->ShowShop(shop_ids);
}

void UiApi::ShowUnitShop() {
  if (auto dlg = Dialog<ShopUnitDlg>()) dlg->ShowUp();
}

void UiApi::ShowBuGaoLan(int32_t bugaolan_id, std::string title) {
  if (auto dlg = Dialog<BuGaoLanDlg>()) dlg->ShowUp(bugaolan_id, title);
}

void UiApi::ShowLianDanLu() {
  if (auto dlg = Dialog<LianDanDlg>()) dlg->ShowUp();
}

void UiApi::ShowDaDian(Handle<BuildingDefine> building) {
  if (auto dlg = Dialog<DaDianDlg>()) dlg->ShowUp(building);
}

void UiApi::ShowLianQiFang() {
  if (auto dlg = Dialog<LianQiDlg>()) dlg->ShowUp();
}

void UiApi::ShowLianQiFeiXing() {
  if (auto dlg = Dialog<LianQiFeiXingDlg>()) dlg->ShowUp();
}

void UiApi::ShowDengXianTai() {
  if (auto dlg = Dialog<DengXianTaiDlg>()) dlg->ShowUp();
}

// The dialog takes an area number, which is fixed here so that scripts need not pass one.
void UiApi::ShowShenNvXiang() {
  if (auto dlg = Dialog<AreaDlg>()) dlg->ShowUp(kShenNvXiangArea);
}

void UiApi::ShowLianHuaXuanJing() {
  if (auto dlg = Dialog<LianHuaXuanJingDlg>()) dlg->ShowUp();
}

// Opens HeChengLingShiDlg; the dialog's name does not follow the method's.
void UiApi::ShowLianHuaLingShi() {
  if (auto dlg = Dialog<HeChengLingShiDlg>()) dlg->ShowUp();
}

void UiApi::ShowTutorialMove() {
  if (auto dlg = Dialog<TutorialMoveDlg>()) dlg->ShowUp();
}

void UiApi::ShowJiuYouZhiMen() {
  if (auto dlg = Dialog<JiuYouZhiMenDlg>()) dlg->ShowUp();
}

// Closes a dialog that no method of this class opens.
void UiApi::CloseYouMing() {
  if (auto dlg = Dialog<YouMingXuanFuDlg>()) dlg->CloseDlg();
}

}  // namespace brevink::stories
