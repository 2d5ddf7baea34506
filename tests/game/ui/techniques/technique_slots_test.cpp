// Technique slots: lock states, drawing, the catalogue group that numbers its slots and counts those
// learned, and heart methods dragged from slot to slot.
#include <gtest/gtest.h>

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "support/recording_dialog.hpp"
#pragma clang diagnostic pop

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"
#include "game/ui/techniques/xinfa_drag_drop.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

// Makes one natal-treasure attribute directly, without a table, so that a case can state in place
// which unlock kind the unit owns.
Ref<BenMingAttr> Natal(eBenMingAttrType type, int32_t value) {
  auto attr = MakeRef<BenMingAttr>();
  attr->_type = type;
  attr->_value = value;
  return attr;
}

// Puts the shared art in place with distinct textures for the add and locked pictures, so that a
// test can tell from the picture which state a slot has drawn. The member initialisers run before
// the constructor body, so the art and both textures exist when the body assigns them.
class TechniqueSlotsTest : public EngineFixture {
 protected:
  TechniqueSlotsTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    engine.Service<SingleInstances>().Cache(art);
    art->_add_icon = add_icon;
    art->_locked_icon = locked_icon;
    art->_item_skill_bg_disable = MakeRef<Texture>();
  }

  // The main type is normally part of the slot's layout, so it is set by hand here, before a test
  // calls Setup.
  Handle<GongFaItem> Slot(eItemType main_type) {
    Handle<GongFaItem> slot = AddFilled<GongFaItem>(*engine.CreateObject("slot"));
    slot->_main_type = static_cast<int32_t>(main_type);
    return slot;
  }

  Handle<GlobalThings> art = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  Ref<Texture> add_icon = MakeRef<Texture>();
  Ref<Texture> locked_icon = MakeRef<Texture>();
};

// Runs one slot through a table of lock rules. Each case passes no technique, so the slot can draw
// only the locked or the add picture, and the title must agree with the lock state.
TEST_F(TechniqueSlotsTest, ASlotLocksByRealmByNatalTreasureOrByItsLevel) {
  using enum eBenMingAttrType;
  struct Case {
    const char* what;
    bool by_jingjie;
    int32_t unlock_lv;
    bool by_benming;
    int32_t benming_slot;
    int32_t jingjie_lv;
    std::vector<Ref<BenMingAttr>> natal;
    bool locked;
  };
  // With the realm flag, a slot opens once the realm reaches the unlock level, so 3 at realm 3 is
  // open. With neither flag the realm is ignored: level 0 is open, and level 1 stays locked even
  // at realm 9. With the natal flag, the unit needs one of the two unlock kinds for that slot
  // number; slot 3 has none and stays locked.
  const std::vector<Case> cases = {
      {"realm slot 3 at realm 2", true, 3, false, 0, 2, {}, true},
      {"realm slot 3 at realm 3", true, 3, false, 0, 3, {}, false},
      {"neither flag, level 0", false, 0, false, 0, 0, {}, false},
      {"neither flag, level 1", false, 1, false, 0, 9, {}, true},
      {"natal slot 1 by kind 996", false, 0, true, 1, 0, {Natal(UnlockForXinFaSlot1, 1)}, false},
      {"natal slot 1 by kind 998", false, 0, true, 1, 0, {Natal(UnlockAndNoRequireForXinFaSlot1, 1)}, false},
      {"natal slot 1, slot 2 kinds only",
       false,
       0,
       true,
       1,
       0,
       {Natal(UnlockForXinFaSlot2, 1), Natal(UnlockAndNoRequireForXinFaSlot2, 1)},
       true},
      {"natal slot 2 by kind 999", false, 0, true, 2, 0, {Natal(UnlockAndNoRequireForXinFaSlot2, 2)}, false},
      {"natal slot 3", false, 0, true, 3, 0, {Natal(UnlockForXinFaSlot1, 1)}, true},
  };
  Handle<GongFaItem> slot = Slot(eItemType::XinFa);
  for (const Case& c : cases) {
    // All four lock settings are written for each case, because the slot is reused and a leftover
    // flag would decide the next case.
    slot->_is_lock_by_jingjie = c.by_jingjie;
    slot->_unlock_tixi_lv = c.unlock_lv;
    slot->_is_lock_by_benming = c.by_benming;
    slot->_benming_unlock_slot_id = c.benming_slot;
    slot->Setup(nullptr, 0, c.jingjie_lv, false, c.natal);
    EXPECT_EQ(slot->IsLocked(), c.locked) << c.what;
    EXPECT_EQ(slot->_icon->Picture(), c.locked ? locked_icon : add_icon) << c.what;
    EXPECT_EQ(slot->_title->Text(), c.locked ? "ui_not_unlock" : "") << c.what;
  }
  // The overload with a level compares it with the unlock level alone: 2 is below 3 and locked, 3
  // is open. It ignores the flags, since the last case left the natal flag set with the slot
  // locked.
  slot->_unlock_tixi_lv = 3;
  EXPECT_TRUE(slot->IsLocked(2));
  EXPECT_FALSE(slot->IsLocked(3));
}

// The level text and the active sign are set beforehand, so the checks prove that Setup clears
// what an earlier technique left, and not merely that a new slot starts empty.
TEST_F(TechniqueSlotsTest, AnEmptyOpenTechniqueSlotInvitesLearningAndHidesItsLevel) {
  Handle<GongFaItem> slot = Slot(eItemType::GongFa);
  slot->_lv->SetText("7");
  slot->_active_sign->SetActive(true);
  slot->Setup(nullptr, 0, 0, true, {});
  EXPECT_EQ(slot->_title->Text(), "ui_can_learn");
  EXPECT_EQ(slot->_icon->Picture(), add_icon);
  EXPECT_EQ(slot->_icon_bg->Picture(), art->_item_skill_bg_disable);
  EXPECT_EQ(slot->_lv->Text(), "");
  EXPECT_FALSE(slot->_lv->Object().ActiveSelf());
  EXPECT_FALSE(slot->_active_sign->ActiveSelf());
}

// Slot positions follow the order of the children and count from 1, so "c" gets position 3. The
// children must be created before BindItems, which gathers them.
TEST_F(TechniqueSlotsTest, TheGroupNumbersItsSlotsAndWritesTheCost) {
  auto group = engine.CreateObject("group");
  for (const char* name : {"a", "b", "c"}) engine.CreateObject(name, &group->Transform())->AddComponent<GongFaItem>();
  auto shown = group->AddComponent<GongFaItemGroup>();
  shown->BindItems();
  ASSERT_EQ(shown->_items.size(), 3u);
  EXPECT_EQ(shown->_items[0]->Object().Name(), "a");
  EXPECT_EQ(shown->_items[2]->_slot_pos, 3);
  shown->RefreshShenShiCost(12);  // no label: nothing to write
  shown->_shenshi_lb = engine.CreateObject("cost", &group->Transform())->AddComponent<Label>();
  shown->RefreshShenShiCost(12);
  EXPECT_EQ(shown->_shenshi_lb->Text(), "12");
}

// Slots are pushed straight into the list, so this test covers counting, height and click
// forwarding without the group building its own slots.
TEST_F(TechniqueSlotsTest, TheCatalogueGroupCountsLearnedSlotsAndClearAllKeepsTheCount) {
  Handle<TianShuXinFaGroup> group = AddFilled<TianShuXinFaGroup>(*engine.CreateObject("group"));
  group->Setup(2, 1);
  EXPECT_EQ(group->_title->Text(), "ui_xinfa_wuxing2ui_xinfa_type1");
  // Setup is called before any slot exists, and the count must then read 0/0.
  EXPECT_EQ(group->_info->Text(), "0/0");
  EXPECT_EQ(group->GetGroupHeight(), 350);
  for (int32_t i = 0; i < 6; ++i) {
    Handle<GongFaItem> slot = Slot(eItemType::XinFa);
    // The middle number is the level and the last the heart-method id. The six slots get ids 6001
    // to 6006 with levels 0, 1, 0, 1, 0, 1.
    slot->Setup(GongFaData::Load("0#801^" + std::to_string(i % 2) + "^" + std::to_string(6001 + i)), 0, 0, false, {});
    group->_item_list.push_back(slot);
  }
  // Six slots need 240 more height than five. Five give the same 350 as an empty group, so the
  // height grows in steps and not with each slot.
  EXPECT_EQ(group->GetGroupHeight(), 590);
  group->_item_list.pop_back();
  EXPECT_EQ(group->GetGroupHeight(), 350);

  // Without the sixth slot the levels are 0, 1, 0, 1, 0, so two are learned. Raising 6001 to level
  // 4 makes it three of five, and RefreshLv rewrites the count.
  group->RefreshLv(6001, 4);
  EXPECT_EQ(group->_info->Text(), "3/5");
  EXPECT_EQ(group->_item_list[0]->GetGongFaData()->_lv, 4);
  // ClearAll sets the levels to 0 but does not rewrite the label, so a caller that wants a new
  // count has to refresh it separately.
  group->ClearAll();
  for (const auto& slot : group->_item_list) EXPECT_EQ(slot->GetGongFaData()->_lv, 0);
  EXPECT_EQ(group->_info->Text(), "3/5");

  Handle<GongFaItem> clicked;
  group->SetOnClick(TianShuXinFaGroup::OnClick::Keyed([&](Handle<TianShuXinFaGroup> from, Handle<GongFaItem> slot) {
    EXPECT_EQ(from, group);
    clicked = slot;
  }));
  // Because the slot was added by hand, its click has to be bound to the group here. A click then
  // runs from the slot to OnClickGongFaItem, which passes the group and the slot to the handler
  // set above.
  group->_item_list[1]->SetOnClickHandler(
      Delegate<void(Handle<GongFaItem>)>::Bind(group, &TianShuXinFaGroup::OnClickGongFaItem));
  group->_item_list[1]->OnClicked();
  EXPECT_EQ(clicked, group->_item_list[1]);
}

// Sets up two heart-method slots, with a draggable object under the first, whose home position is
// (5, 6, 0). Each slot also has a child surface, since a drop reports the object under the pointer
// and the slot must be found from there.
class XinFaDragDropTest : public EngineFixture {
 protected:
  XinFaDragDropTest() {
    InstallRecordingDialog<HeroInfoDlg>();
    from = AddFilled<XinFaItem>(*engine.CreateObject("from"));
    to = AddFilled<XinFaItem>(*engine.CreateObject("to"));
    auto drag_object = engine.CreateObject("drag", &from->Object().Transform());
    drag_object->Transform().SetLocalPosition({5, 6, 0});
    drag = drag_object->AddComponent<XinFaDragDropItem>();
    drag->_cur_slot = from;
    icon = engine.CreateObject("icon", &drag_object->Transform())->AddComponent<TextureWidget>();
    icon->SetDepth(3);
    surface = engine.CreateObject("surface", &to->Object().Transform());
    own_surface = engine.CreateObject("own surface", &from->Object().Transform());
  }

  // Keeps only the swap requests, so other calls recorded for the dialogs do not affect the
  // result.
  std::vector<std::string> Swaps() {
    std::vector<std::string> texts;
    for (const auto& call : DialogRecorder::Current().Calls())
      if (call.operation == "SwapXinFaSlot") texts.push_back(call.Text());
    return texts;
  }

  // Plays a whole drag in the order the widget needs: start, move, end. The icon is raised by 10
  // while dragged, from 3 to 13, and must be back at 3 as soon as the drag ends, or it would climb
  // with each drag.
  void DragBy(const Vector3& delta, const Handle<GameObject>& onto) {
    drag->OnDragStart();
    EXPECT_EQ(icon->Depth(), 13);
    drag->OnDrag(delta);
    drag->OnDragEnd(onto);
    EXPECT_EQ(icon->Depth(), 3);
  }

  Handle<XinFaItem> from, to;
  Handle<XinFaDragDropItem> drag;
  Handle<TextureWidget> icon;
  Handle<GameObject> surface, own_surface;
};

// The first pass drops on nothing, the second on a child of the slot the drag came from. Both must
// end at home, which also gives the second pass the same starting point.
TEST_F(XinFaDragDropTest, DroppingOnNothingOrItsOwnSlotGlidesBackWithoutASwap) {
  for (const Handle<GameObject>& onto : {Handle<GameObject>(), own_surface}) {
    DragBy({40, 0, 0}, onto);
    // Right after the drop the object is still where it was released, at 5 + 40 = 45. It glides
    // back over time: part of the way after 0.1 s, home after 0.25 s in all.
    EXPECT_FLOAT_EQ(drag->GetTransform().LocalPosition().x, 45);
    StepSeconds(0.1f);
    const float halfway = drag->GetTransform().LocalPosition().x;
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 45);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(drag->GetTransform().LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(drag->GetTransform().LocalPosition().y, 6);
  }
  EXPECT_TRUE(Swaps().empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "drop to: own surface"));
}

// The drag object does not exchange the slots itself but asks the hero dialog to.
TEST_F(XinFaDragDropTest, DroppingOnAnotherSlotAsksTheHeroDialogToSwap) {
  DragBy({40, 0, 0}, surface);
  ASSERT_EQ(Swaps(), std::vector<std::string>{"HeroInfoDlg.SwapXinFaSlot(handle, handle)"});
  const RecordedCall& call = DialogRecorder::Current().Calls().back();
  // The order of the arguments matters: the slot dragged from comes first, the slot dropped on
  // second.
  EXPECT_EQ(call.Argument<Handle<XinFaItem>>(0), from);
  EXPECT_EQ(call.Argument<Handle<XinFaItem>>(1), to);
}

// The text gives layer 3 and heart method 6001. Passing null afterwards must reset the id to 0 and
// hide the icon, since the same slot is reused when a heart method is taken off.
TEST_F(XinFaDragDropTest, AHeartMethodSlotShowsItsLayerOrHidesItsIcon) {
  from->Setup(XinFaData::Load("1#801^3^6001"));
  EXPECT_EQ(from->GetXinFaId(), 6001);
  EXPECT_TRUE(from->_icon->Object().ActiveSelf());
  EXPECT_EQ(from->_lv->Text(), "ui_di3ui_ceng");
  from->Setup(nullptr);
  EXPECT_EQ(from->GetXinFaId(), 0);
  EXPECT_FALSE(from->_icon->Object().ActiveSelf());
}

}  // namespace
}  // namespace brevink
