// Level-up rows and costs, the book detail and the book icon, drawn from a small technique table.
#include <gtest/gtest.h>

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "support/recording_dialog.hpp"
#pragma clang diagnostic pop

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/items/mat.hpp"
#include "game/ui/reward_tips.hpp"
#include "game/ui/techniques/book_views.hpp"
#include "game/ui/techniques/gongfa_lvup.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/tezhi_values.hpp"
#include "game/units/unit_records.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"
#include "support/live_children.hpp"
#include "technique_books_fixture.hpp"

namespace brevink {
namespace {

// Reuses one row for three calls, so each Setup must overwrite or deliberately leave what the
// previous one wrote.
TEST_F(TechniqueBooksTest, ALevelUpRowShowsBothValuesOrOnlyTheNewlyUnlockedOne) {
  Handle<GongFaLvUpAttrShow> row = AddFilled<GongFaLvUpAttrShow>(*engine.CreateObject("row"));
  // The value grows by 100 a level: level 1 gives 5000 × 1.0 = 5000, and level 2 gives (5000 +
  // 100) × 1.5. This row prints the damage figure raw, whereas the book detail shows the same 5000
  // as 50%.
  row->Setup(GongFaAttr::Load("1:5000+100", eGongFaUnlockType::None), false, 1, 2, 1.0f, 1.5f);
  EXPECT_EQ(row->_key_lb->Text(), "Damage {0}");
  EXPECT_EQ(row->_from_lb->Text(), "5000");
  EXPECT_EQ(row->_to_lb->Text(), "7650");  // 5100 × 1.5
  // With the flag true there is no next value to show, so the target label gets dashes although a
  // level 10 is passed. The stored 1250 counts hundredths of a percent, hence 12.5 before
  // rounding.
  row->Setup(GongFaAttr::Load("101:1250", eGongFaUnlockType::None), true, 9, 10, 1.0f, 1.0f);
  EXPECT_EQ(row->_from_lb->Text(), "13ui_percent");  // 12.5 rounds away from zero
  EXPECT_EQ(row->_to_lb->Text(), "--");

  // A marker text makes an untouched label visible: the effect 6:40-3 unlocks at level 3, so going
  // from 2 to 3 has no earlier value and Setup must leave the from label as it was.
  row->_from_lb->SetText("kept");
  row->Setup(GongFaAttr::Load("6:40-3", eGongFaUnlockType::GongFaLevel), false, 2, 3, 1.0f, 1.0f);
  EXPECT_EQ(row->_to_lb->Text(), "40 (ui_new_unlock)");
  EXPECT_EQ(row->_from_lb->Text(), "kept");
}

// The colour follows only the SetIsEnough flag; the item does not compare the two counts itself.
// That is why the test can turn the label from red to grey while the counts stay at 3 and 1.
TEST_F(TechniqueBooksTest, ACostItemHidesWithoutACostAndReddensWhatIsShort) {
  Handle<GongFaLvUpCostItem> cost = AddFilled<GongFaLvUpCostItem>(*engine.CreateObject("cost"));
  cost->SetCount(3);
  cost->SetOwnCount(1);
  cost->SetIsEnough(false);
  EXPECT_EQ(cost->_count_lb->Text(), "x3");
  // No text table is loaded, so the key reads as itself and the owned count of 1 does not appear
  // in the label.
  EXPECT_EQ(cost->_bag_count_lb->Text(), "ui_own_count");
  EXPECT_EQ(cost->_bag_count_lb->GetColor(), color::Red);
  cost->SetIsEnough(true);
  EXPECT_EQ(cost->_bag_count_lb->GetColor(), Color(80 / 255.0f, 80 / 255.0f, 80 / 255.0f));
  // A null cost hides the whole object, not just its labels, so an unused item leaves nothing on
  // screen.
  cost->Setup(nullptr);
  EXPECT_FALSE(cost->Object().ActiveSelf());
}

// Technique 3001 has two attributes and one level effect. One attribute is dropped by the view's
// filter, which leaves the damage row and then the effect row.
TEST_F(TechniqueBooksTest, AFragmentShowsItsFilteredRowsAndOffersToCombine) {
  // The recorder has to stand in for the combine dialog before the clicks below, because the test
  // reads those clicks back as recorded calls.
  InstallRecordingDialog<MatCombineDlg>();
  Handle<BookDetailShow> view = Detail();
  view->ShowItem(MakeRef<Mat>(eItemType::GongFaCanJuan, 1, 3001, 4));
  EXPECT_EQ(view->_base_desc_lb->Text(), "[888888]cut");
  EXPECT_EQ(view->_count_lb->Text(), "ui_mat_count");
  auto rows = LiveChildren<GongFaAttrShow>(view->_attr_p);
  ASSERT_EQ(rows.size(), 2u);  // the range row is filtered out, and no divine-sense row
  EXPECT_EQ(rows[0]->_attr->_type, eGongFaAttr::DamagePercent);
  EXPECT_EQ(rows[0]->_value->Text(), "50%");
  // The second row's offset shows that rows are laid out by position and do not pile up on the
  // template's place.
  EXPECT_FLOAT_EQ(rows[1]->GetTransform().LocalPosition().x, 95);
  // The level-3 effect at level 1: dimmed, with its unlock label.
  EXPECT_FLOAT_EQ(rows[1]->_key->Alpha(), 0.5f);
  EXPECT_TRUE(rows[1]->_unlock_lv->Object().ActiveSelf());
  EXPECT_EQ(rows[1]->_unlock_lv->Text(), "ui_jingjie3");
  EXPECT_TRUE(view->_combine_btn->ActiveSelf());
  EXPECT_TRUE(view->_bg_canye->Object().ActiveSelf());
  EXPECT_FALSE(view->_bg_book->Object().ActiveSelf());

  // Combining and selling open the same dialog with the same item; only the second argument tells
  // them apart, true for combining and false for selling.
  view->OnClickCombine();
  view->OnClickSellBook();
  std::vector<std::string> calls;
  for (const auto& call : DialogRecorder::Current().Calls()) calls.push_back(call.Text());
  EXPECT_EQ(calls, (std::vector<std::string>{"MatCombineDlg.ShowUp(ref, true)", "MatCombineDlg.ShowUp(ref, false)"}));
}

// The same view shows two books in turn, so rows left over from the first would show up in the
// count for the second.
TEST_F(TechniqueBooksTest, AWholeBookPutsItsDivineSenseCostFirstAndAHeartMethodBookShowsNoRows) {
  Handle<BookDetailShow> view = Detail();
  view->ShowItem(MakeRef<Mat>(eItemType::GongFa, 1, 3002, 1));
  auto rows = LiveChildren<GongFaAttrShow>(view->_attr_p);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_attr->_type, eGongFaAttr::CostShenShi);
  // The divine-sense cost is drawn as one child per point: technique 3002 costs 2, so there are
  // two children, the second 60 above the first.
  EXPECT_EQ(rows[0]->_shenshi_p->Children().size(), 2u);
  EXPECT_FLOAT_EQ(rows[0]->_shenshi_p->Children()[1]->LocalPosition().y, 60);  // stacked upwards
  EXPECT_FALSE(view->_combine_btn->ActiveSelf());
  EXPECT_TRUE(view->_bg_book->Object().ActiveSelf());

  // Frames pass before and after the second ShowItem so that the rows of the first book are gone
  // by the time the children are counted.
  StepFrames(1);
  view->ShowItem(MakeRef<Mat>(eItemType::XinFa, 1, 6001, 1));
  StepFrames(1);
  EXPECT_EQ(view->_base_desc_lb->Text(), "");
  EXPECT_TRUE(LiveChildren<GongFaAttrShow>(view->_attr_p).empty());
  EXPECT_TRUE(view->_bg_book->Object().ActiveSelf());
}

// One icon goes through four Setup calls. The last two find no background of their own, so what
// they leave behind is checked against the picture set by the fragment.
TEST_F(TechniqueBooksTest, ABookIconTakesTheBackgroundOfItsKindAndSkillType) {
  art->_book_jueji_bgs = {MakeRef<Texture>(), MakeRef<Texture>(), MakeRef<Texture>()};
  art->_book_canye_bg = MakeRef<Texture>();
  Handle<BookInfo> info = AddFilled<BookInfo>(*engine.CreateObject("book"));
  // Technique 5001 has skill type 2, which is used directly as an index into the list and so picks
  // the third texture.
  info->Setup(MakeRef<Mat>(eItemType::JueJi, 1, 5001, 1));
  EXPECT_EQ(info->_book_bg->Picture(), art->_book_jueji_bgs[2]);
  EXPECT_EQ(info->_book_icon->GetTransform().LocalPosition(), Vector3(20, 25, 0));
  info->Setup(MakeRef<Mat>(eItemType::JueJiCanJuan, 1, 5001, 1));
  EXPECT_EQ(info->_book_bg->Picture(), art->_book_canye_bg);

  // The list holds three textures, so index 9 lies outside it. The icon must log an error instead
  // of reading past the end, and the fragment background set just before is still shown.
  info->Setup(MakeRef<Mat>(eItemType::JueJi, 1, 5002, 1));  // skill type 9 has no background
  EXPECT_EQ(info->_book_bg->Picture(), art->_book_canye_bg);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "book background"));
  log.Clear();
  info->Setup(MakeRef<Mat>(eItemType::JueJi, 1, 9999, 1));  // no row: nothing
  EXPECT_EQ(info->_book_bg->Picture(), art->_book_canye_bg);
}

// The toast makes its title from a BookInfo prototype, so the prototype must be filled and
// assigned before SetUp runs.
TEST_F(TechniqueBooksTest, ABookToastFillsItsTitleWithTheBook) {
  art->_book_jueji_bgs = {MakeRef<Texture>(), MakeRef<Texture>(), MakeRef<Texture>()};
  Handle<GetRewardTip> tip = AddFilled<GetRewardTip>(*engine.CreateObject("toast"));
  GameObject& title = engine.CreatePrototype("book title");
  AddFilled<BookInfo>(title);
  tip->_book_name_obj = title.Self();
  tip->SetUp(MakeRef<Mat>(eItemType::JueJi, 1, 5001, 1));
  log.Clear();  // the sample has no item icon for the book
  // The search includes inactive objects. Exactly one result means that SetUp made a single title
  // under the toast, and the background check below proves that it was filled with the book.
  auto filled = tip->Object().GetComponentsInChildren<BookInfo>(true);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0]->_book_bg->Picture(), art->_book_jueji_bgs[2]);
  EXPECT_FALSE(tip->_icon->Object().ActiveSelf());
}

// The pop-up has a fixed number of item slots and hides those without data: two properties fill
// two of three slots, and an empty requirement list hides both requirement slots together with
// their title.
TEST_F(TechniqueBooksTest, ATraitPopUpShowsItsPropertiesAndHidesAnEmptyRequirementList) {
  GameObject& holder = *engine.CreateObject("trait");
  Handle<GongFaTiXiTeZhiDetailShow> detail = holder.AddComponent<GongFaTiXiTeZhiDetailShow>();
  for (const char* name : {"p1", "p2", "p3"})
    AddFilled<TeZhiPropertyItem>(*engine.CreateObject(name, &holder.Transform()));
  for (const char* name : {"r1", "r2"})
    AddFilled<TeZhiUnlockRequirementItem>(*engine.CreateObject(name, &holder.Transform()));
  FillUnsetReferences(*detail);
  // BindItems collects the items from the children, so the children must exist before this call
  // and the counts are checked right after it.
  detail->BindItems();
  ASSERT_EQ(detail->_property_items.size(), 3u);
  ASSERT_EQ(detail->_requirement_items.size(), 2u);

  auto data = MakeRef<GongFaTiXiTeZhiData>();
  for (const char* text : {"faster", "stronger"}) {
    auto property = MakeRef<TeZhiPropertyData>(TeZhiProperty::Load("1^5"));
    // The description is written by hand because the property kind has no table row to take a text
    // from.
    property->_description = text;
    data->_properties.push_back(property);
  }
  log.Clear();  // the property kind has no row here
  // The dialog starts closed so that the later check proves that ShowUp opened it.
  detail->_dlg->SetActive(false);
  detail->ShowUp(data);
  StepFrames(1);
  EXPECT_TRUE(detail->_dlg->ActiveSelf());
  EXPECT_EQ(detail->_property_items[1]->_property_lb->Text(), "stronger");
  EXPECT_TRUE(detail->_property_items[1]->Object().ActiveSelf());
  EXPECT_FALSE(detail->_property_items[2]->Object().ActiveSelf());
  EXPECT_FALSE(detail->_requirement_title->ActiveSelf());
  for (const auto& item : detail->_requirement_items) EXPECT_FALSE(item->Object().ActiveSelf());
  detail->Close();
  EXPECT_FALSE(detail->_dlg->ActiveSelf());
}

}  // namespace
}  // namespace brevink
