// Buttons of the activity, crafting and property rows that only report the click or say why not, clicked
// through buttons wired by method name: each calls its owner back with itself, or shows its tip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ui/items/crafting_slots.hpp"
#include "game/ui/items/property_rows.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "platform/widgets/button.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

class SmallClicksTest : public ProgressionFixture {
 protected:
  /// Clicks a button whose click list names `method` on `target`'s object.
  void Click(Component& target, const std::string& method) {
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&target.Object()), method, {}});
    button->OnClick();
  }
};

TEST_F(SmallClicksTest, RowsReportTheirClickWithThemselvesAndWithoutACallbackNothingHappens) {
  Handle<ActivityItem> card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  Handle<LianDanTargetItem> recipe = AddFilled<LianDanTargetItem>(*engine.CreateObject("recipe"));
  Handle<EquipProperty> row = AddFilled<EquipProperty>(*engine.CreateObject("row"));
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    std::vector<Component*> heard;
    Click(*c.widget, c.method);  // no one listens yet
    c.listen(heard);
    Click(*c.widget, c.method);
    EXPECT_EQ(heard, std::vector<Component*>{c.widget});
  }
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log.Errors(), "");
}

TEST_F(SmallClicksTest, AClaimedRewardAndAnExchangeOutOfTimeSayWhyWithoutAsking) {
  Handle<ActivityRewardItem> reward = AddFilled<ActivityRewardItem>(*engine.CreateObject("reward"));
  Handle<LingShiDuiHuanListItem> exchange = AddFilled<LingShiDuiHuanListItem>(*engine.CreateObject("exchange"));
  Click(*reward, "OnClickAlreadyGot");
  Click(*exchange, "OnClickCombineInvalid");
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_already_got_reward", "tip_lingshi_zhuanhua_no_time"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace brevink
