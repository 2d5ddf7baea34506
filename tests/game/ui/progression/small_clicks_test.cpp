// Buttons of the activity, bag, crafting and property rows that report the click, open a dialog or say why
// not, clicked through buttons wired by method name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/items/faqi_property.hpp"
#include "game/items/mat.hpp"
#include "game/ui/items/crafting_slots.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/ui/items/property_rows.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "platform/widgets/button.hpp"
#include "progression_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class SmallClicksTest : public ProgressionFixture {
 protected:
  /// Clicks a button whose click list names `method` on `target`'s object.
  void Click(Component& target, const std::string& method) {
    // Each call makes a fresh button with one entry in its list, so a second click does not fire
    // an earlier entry again. The entry holds the object and the method's name, not a function
    // pointer, so a renamed handler still compiles here and shows up as a failing test.
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&target.Object()), method, {}});
    button->OnClick();
  }
};

TEST_F(SmallClicksTest, RowsReportTheirClickWithThemselvesAndWithoutACallbackNothingHappens) {
  Handle<ActivityItem> card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  Handle<LianDanTargetItem> recipe = AddFilled<LianDanTargetItem>(*engine.CreateObject("recipe"));
  Handle<EquipProperty> row = AddFilled<EquipProperty>(*engine.CreateObject("row"));
  Handle<ItemSlot> slot = AddFilled<ItemSlot>(*engine.CreateObject("slot"));
  Handle<EquipPlanButton> plan = AddFilled<EquipPlanButton>(*engine.CreateObject("plan"));
  Handle<LianQiTargetItem> forging = AddFilled<LianQiTargetItem>(*engine.CreateObject("forging"));
  // One case per widget: the handler's name, the widget, and a function that installs a callback
  // adding the reported widget to the given list. The callback types and the ways to set them
  // differ between the widgets, and listen keeps that difference out of the loop below.
  struct Case {
    const char* method;
    Component* widget;
    std::function<void(std::vector<Component*>&)> listen;
  };
  const Case cases[] = {
      {"OnClickShowDetail", card.Get(),
       [&](std::vector<Component*>& heard) {
         card->SetOnClickShowDetail(ActivityItem::OnClickShowDetailCallBack::Keyed(
             [&heard](Handle<ActivityItem> c) { heard.push_back(c.Get()); }));
       }},
      {"OnClickInfoBtn", recipe.Get(),
       [&](std::vector<Component*>& heard) {
         recipe->_on_click_info_callback =
             OnLianDanTargetItemClicked::Keyed([&heard](Handle<LianDanTargetItem> r) { heard.push_back(r.Get()); });
       }},
      {"OnClickSelectArea", row.Get(),
       [&](std::vector<Component*>& heard) {
         row->SetOnSelected(
             OnEquipPropertySelected::Keyed([&heard](Handle<EquipProperty> r) { heard.push_back(r.Get()); }));
       }},
      {"OnClicked", slot.Get(),
       [&](std::vector<Component*>& heard) {
         slot->_slot_showing_notify = OnSlotShowing::Keyed([&heard](Handle<ItemSlot> r) { heard.push_back(r.Get()); });
       }},
      {"OnClicked", plan.Get(),
       [&](std::vector<Component*>& heard) {
         plan->SetOnClicked(
             OnEquipPlanButtonClicked::Keyed([&heard](Handle<EquipPlanButton> r) { heard.push_back(r.Get()); }));
       }},
      {"OnClicked", forging.Get(),
       [&](std::vector<Component*>& heard) {
         forging->SetOnClickCallback(
             OnClickLianQiTargetItem::Keyed([&heard](Handle<LianQiTargetItem> r) { heard.push_back(r.Get()); }));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widget->Object().Name() + "." + c.method);
    // The installed callbacks keep a reference to this vector, which ends with the iteration, so a
    // widget must not be clicked after its own turn.
    std::vector<Component*> heard;
    // With no callback set, this click must pass without effect; a dialog, request or error caused
    // by it is caught after the loop.
    Click(*c.widget, c.method);  // no one listens yet
    c.listen(heard);
    Click(*c.widget, c.method);
    EXPECT_EQ(heard, std::vector<Component*>{c.widget});
  }
  // These checks cover all twelve clicks, two for each of the six widgets: apart from the
  // callback, a click leaves no trace.
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log.Errors(), "");
}

TEST_F(SmallClicksTest, AMaterialCellReportsItsItemAndAnEmptyOneNothing) {
  Handle<MatItem> cell = AddFilled<MatItem>(*engine.CreateObject("material"));
  std::vector<Ref<ItemBase>> chosen;
  cell->SetOnChoosed(OnChoosed::Keyed([&chosen](Ref<ItemBase> item) { chosen.push_back(item); }));
  // The callback is in place but the cell holds no item yet, so the click must not report a null
  // item.
  Click(*cell, "OnClicked");
  EXPECT_TRUE(chosen.empty());
  cell->_item = MakeRef<Mat>(eItemType::LingShi, 1, 1, 1);
  Click(*cell, "OnClicked");
  EXPECT_EQ(chosen, std::vector<Ref<ItemBase>>{cell->_item});
}

TEST_F(SmallClicksTest, AnEmptySlotRowOffersTheEssenceChooserAndAPillsMaterialOpensItsDetail) {
  Handle<EquipProperty> row = AddFilled<EquipProperty>(*engine.CreateObject("row"));
  row->SetOnChoosedZhenYuan(OnChoosed::Keyed([](Ref<ItemBase>) {}));
  Click(*row, "OnClicked");  // no property shown
  // A new property does not count as a slot until its id is set to Slot below. Together with the
  // null property before it, this gives the two states in which a click opens nothing.
  row->_property = MakeRef<FaQiProperty>();
  Click(*row, "OnClicked");  // an attribute, not a slot
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  row->_property->_id = eFaQiPropertyType::Slot;
  Click(*row, "OnClicked");
  // The row hands a callback on to the chooser. The recorder prints it as the word callback, so
  // this text shows that one was passed, not which one.
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"ChooseZhenYuanDlg.ShowUp(callback)"});

  DialogRecorder::Current().Clear();
  Handle<LianDanMatSlotItem> pill_material = AddFilled<LianDanMatSlotItem>(*engine.CreateObject("pill material"));
  Click(*pill_material, "OnClicked");
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  pill_material->_mat = MakeRef<Mat>(eItemType::LingShi, 1, 1, 1);
  Click(*pill_material, "OnClicked");
  ASSERT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)"});
  // The recorded text says just ref for an object, so the argument itself is compared to prove
  // that the dialog got this very material.
  EXPECT_EQ(DialogRecorder::Current().Calls()[0].Argument<Ref<ItemBase>>(0), pill_material->_mat);
}

TEST_F(SmallClicksTest, AClaimedRewardAndAnExchangeOutOfTimeSayWhyWithoutAsking) {
  Handle<ActivityRewardItem> reward = AddFilled<ActivityRewardItem>(*engine.CreateObject("reward"));
  Handle<LingShiDuiHuanListItem> exchange = AddFilled<LingShiDuiHuanListItem>(*engine.CreateObject("exchange"));
  // Neither widget has been given any data. Both handlers answer with a tip alone, so no request
  // reaches the sending queue.
  Click(*reward, "OnClickAlreadyGot");
  Click(*exchange, "OnClickCombineInvalid");
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_already_got_reward", "tip_lingshi_zhuanhua_no_time"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace brevink
