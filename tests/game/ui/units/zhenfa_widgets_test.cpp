/*
 * Exercises the formation slots with their drag handles, the formation list entry and the mail
 * row, by calling their event methods as the input system would and reading the widgets
 * afterwards. Slots are wired by hand because slot, handle and picture refer to each other; the
 * entry and the row come from AddFilled. Records are shared with the views, so a test changes a
 * record in place and calls Refresh. The drag test also needs time to pass, since a handle returns
 * to its slot by a tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_base.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/ui/units/zhenfa_widgets.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class ZhenFaWidgetsTest : public UnitViewsFixture {
 protected:
  /// A board slot as the editor makes it: the slot, its drag handle, and the picture inside the handle;
  /// a drop surface is a child of the slot.
  struct Slot {
    Handle<ZhenFaSlotShow> show;
    Handle<UnitSelectDragDropItem> handle;
    Handle<GameObject> surface;
  };
  // Parents matter here: a drop is reported with the surface object, and the slot it belongs to is
  // the surface's parent. Moving the handle moves the picture inside it as well.
  Slot MakeSlot(const std::string& name) {
    Handle<GameObject> object = engine.CreateObject(name, &board->Transform());
    Handle<GameObject> handle_object = engine.CreateObject("handle", &object->Transform());
    Handle<GameObject> image = engine.CreateObject("image", &handle_object->Transform());
    Slot slot;
    slot.show = object->AddComponent<ZhenFaSlotShow>();
    slot.show->_unit_img = image->AddComponent<TextureWidget>();
    // Depth 3 differs from the 10 used during a drag, so the tests can see it being restored.
    slot.show->_unit_img->SetDepth(3);
    slot.handle = handle_object->AddComponent<UnitSelectDragDropItem>();
    // Slot and handle point at each other. Both links are made before FillUnsetReferences, which
    // then has only the remaining references to supply.
    slot.handle->cur_slot = slot.show;
    slot.show->_drag_drop_item = slot.handle;
    FillUnsetReferences(*slot.show);
    slot.surface = engine.CreateObject("surface", &object->Transform());
    return slot;
  }

  // Initialised after the base fixture's constructor, so the engine is ready, and before the test
  // body calls MakeSlot.
  Handle<GameObject> board = engine.CreateObject("board");
};

TEST_F(ZhenFaWidgetsTest, SlotStandsAtItsRecordAndDrawsOnlyOwnedUnits) {
  AddHero(1000);
  Slot slot = MakeSlot("slot");
  Handle<ZhenFaSlotShow> clicked;
  // The first two numbers of the record become the slot's local position, with z at 0.
  slot.show->Setup(ZhenFaSlot::Load(100, -50, 1, 0, 0, eZhenFaSlotEnhance::None, 0, 0), 1000,
                   OnClickZhenFaSlot::Keyed([&](Handle<ZhenFaSlotShow> s) { clicked = s; }));
  EXPECT_EQ(slot.show->GetTransform().LocalPosition(), Vector3(100, -50, 0));
  EXPECT_EQ(slot.show->_unit_img_depth_original, 3);
  EXPECT_TRUE(slot.show->_unit_img->Object().ActiveSelf());
  EXPECT_TRUE(slot.show->IsSlotUsed());
  slot.show->OnClicked();
  EXPECT_EQ(clicked, slot.show);

  // A unit that the server's formation names but the player does not own draws as an empty slot.
  slot.show->SetUnitIn(1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "formation unit not owned: 1"));
  log.Clear();
  EXPECT_FALSE(slot.show->_unit_img->Object().ActiveSelf());
  EXPECT_EQ(slot.show->GetCharacterId(), 1);
}

TEST_F(ZhenFaWidgetsTest, RemoveButtonShowsOnlyWhileTheSlotHoldsAUnit) {
  AddHero(1000);
  Slot slot = MakeSlot("slot");
  slot.show->Setup(1000, nullptr);
  // The wish to show the button is remembered apart from its visibility: emptying the slot hides
  // the button, and putting unit 1000 back shows it with no second call.
  slot.show->SetShowRemoveBtn(true);
  EXPECT_TRUE(slot.show->_remove_btn->ActiveSelf());
  // Id 0 empties the slot. It also drops the picture, so the texture of the former unit is not
  // kept.
  slot.show->SetUnitIn(0);
  EXPECT_FALSE(slot.show->_remove_btn->ActiveSelf());
  EXPECT_FALSE(slot.show->_unit_img->Object().ActiveSelf());
  EXPECT_EQ(slot.show->_unit_img->Picture(), nullptr);
  slot.show->SetUnitIn(1000);
  EXPECT_TRUE(slot.show->_remove_btn->ActiveSelf());
  int removes = 0;
  slot.show->SetClickRemoveBtnCallback(OnClickZhenFaSlot::Keyed([&](Handle<ZhenFaSlotShow>) { ++removes; }));
  slot.show->OnClickRemoveBtn();
  EXPECT_EQ(removes, 1);
}

TEST_F(ZhenFaWidgetsTest, DroppingOnAnotherSlotSwapsOnceAndElsewhereTweensBack) {
  AddHero(1000);
  Slot source = MakeSlot("source");
  Slot target = MakeSlot("target");
  source.show->Setup(1000, nullptr);
  std::vector<std::pair<Handle<ZhenFaSlotShow>, Handle<ZhenFaSlotShow>>> swaps;
  source.handle->SetSwapSlotCallback(OnSwapZhenFaSlot::Keyed(
      [&](Handle<ZhenFaSlotShow> from, Handle<ZhenFaSlotShow> to) { swaps.emplace_back(from, to); }));
  Transform& handle = source.handle->GetTransform();

  // One whole drag: the start enlarges the handle to 1.2 and lifts the picture to depth 10, the
  // position is set as the pointer would leave it, and the end restores scale and depth at once.
  // Only the position depends on where the drop landed.
  auto drag_to = [&](const Handle<GameObject>& surface, const Vector3& drop_at) {
    source.handle->OnDragStart();
    EXPECT_EQ(handle.LocalScale(), Vector3(1.2f, 1.2f, 1));
    EXPECT_EQ(source.show->_unit_img->Depth(), 10);
    handle.SetLocalPosition(drop_at);
    source.handle->OnDragEnd(surface);
    EXPECT_EQ(handle.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(source.show->_unit_img->Depth(), 3);
  };

  drag_to(target.surface, {40, 0, 0});
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].first, source.show);
  EXPECT_EQ(swaps[0].second, target.show);
  // This wait is as long as the one that completes a return tween below, so an unchanged position
  // proves that no tween was started after a swap.
  StepSeconds(0.3f);
  EXPECT_EQ(handle.LocalPosition(), Vector3(40, 0, 0));  // stays where it was dropped
  source.show->RefreshUnit();                            // the owner's refresh puts it back
  EXPECT_EQ(handle.LocalPosition(), Vector3(0, 0, 0));

  // Dropping on the slot's own surface counts as no move: no swap is reported and the handle
  // glides home. At 0.1 s it has left the drop point, and by 0.3 s in total it is at the origin.
  drag_to(source.surface, {25, 5, 0});  // back on its own slot
  StepSeconds(0.1f);
  EXPECT_NE(handle.LocalPosition(), Vector3(25, 5, 0));  // on its way
  StepSeconds(0.2f);
  EXPECT_EQ(handle.LocalPosition(), Vector3(0, 0, 0));
  drag_to(nullptr, {30, 5, 0});  // outside every slot
  StepSeconds(0.3f);
  EXPECT_EQ(handle.LocalPosition(), Vector3(0, 0, 0));
  // Still the one swap from the first drag, so neither the slot itself nor a null surface reached
  // the callback.
  EXPECT_EQ(swaps.size(), 1u);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "drop to:surface"));
}

TEST_F(ZhenFaWidgetsTest, FormationEntryNamesItsRowAndShowsItsSigns) {
  WriteTable("ZhenFa.csv",
             "id,name,effect_type,effect_value,lv_add_value,slot_info,effect_show,desc\n3,Crane,0,0,0,,,\n");
  ASSERT_TRUE(LoadTable<GlobalZhenFa>("ZhenFa.csv"));
  Handle<ZhenFaItem> item = AddFilled<ZhenFaItem>(*engine.CreateObject("formation"));
  int clicks = 0;
  item->Setup(3, OnZhenFaItemClicked::Keyed([&](Handle<ZhenFaItem>) { ++clicks; }));
  EXPECT_EQ(item->_name->Text(), "Crane");
  EXPECT_EQ(item->GetZhenFaId(), 3);
  item->SetSelected(false);
  item->SetActiveSign(true);
  EXPECT_FALSE(item->_sel_sign->ActiveSelf());
  EXPECT_TRUE(item->_active_sign->ActiveSelf());
  item->OnClicked();
  EXPECT_EQ(clicks, 1);
  // Row 9 is absent: the entry logs it and keeps the old name but takes the new id, so name and id
  // no longer belong together.
  item->Setup(9, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "formation not found: 9"));
  log.Clear();
  EXPECT_EQ(item->_name->Text(), "Crane");
  EXPECT_EQ(item->GetZhenFaId(), 9);
}

TEST_F(ZhenFaWidgetsTest, MailRowShowsReadStateAndAnUnclaimedAward) {
  Handle<MailItem> row = AddFilled<MailItem>(*engine.CreateObject("mail"));
  auto mail = MakeRef<MailData>();
  mail->_title = "Gift";
  // The award icon needs an award in the mail, so one item is put in; the state alone would not
  // bring it up.
  mail->_award_cache = ItemList{MakeRef<ItemBase>(eItemType::MatUnitLvUp, 1, 1000, 1)};
  Handle<MailItem> clicked;
  row->Setup(mail, OnClickMailItem::Keyed([&](Handle<MailItem> sender) { clicked = sender; }));
  EXPECT_EQ(row->_title_lb->Text(), "Gift");
  EXPECT_TRUE(row->_unread_icon->Object().ActiveSelf());
  EXPECT_FALSE(row->_read_icon->Object().ActiveSelf());
  EXPECT_FALSE(row->_readed_sign->ActiveSelf());
  EXPECT_TRUE(row->_award_icon->Object().ActiveSelf());

  // Reading the mail swaps the two envelope icons and shows the read sign, but the award icon
  // stays until the state is GetAward. Each change needs a Refresh, as the row does not follow the
  // record by itself.
  mail->_state = eMailState::Read;
  row->Refresh();
  EXPECT_FALSE(row->_unread_icon->Object().ActiveSelf());
  EXPECT_TRUE(row->_read_icon->Object().ActiveSelf());
  EXPECT_TRUE(row->_readed_sign->ActiveSelf());
  EXPECT_TRUE(row->_award_icon->Object().ActiveSelf());
  mail->_state = eMailState::GetAward;
  row->Refresh();
  EXPECT_FALSE(row->_award_icon->Object().ActiveSelf());
  row->OnClicked();
  EXPECT_EQ(clicked, row);
  EXPECT_EQ(row->GetMailData(), mail);
}

}  // namespace
}  // namespace brevink
