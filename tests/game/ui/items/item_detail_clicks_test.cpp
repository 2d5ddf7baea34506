// The item detail view's buttons and check boxes, clicked through buttons wired by method name as the
// bag's view wires them: what each click opens, asks or says for the item shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/units/unit_control.hpp"
#include "platform/widgets/button.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// Makes an unlocked tool that varies only in level, forge level and quality, the three values by
// which the cases below expect a different answer.
Ref<FaQi> Tool(int32_t level, int32_t forge_lv, eItemQuality quality) {
  return MakeRef<FaQi>(eItemType::Jian, level, 1, 1, quality, nullptr, forge_lv, false, -1, nullptr, 0);
}

class ItemDetailClicksTest : public ProgressionFixture {
 protected:
  // The check boxes must be in place before the first frame, because the view hooks their clicks
  // when it starts. A box assigned later would be clicked without the view hearing of it.
  ItemDetailClicksTest() {
    detail = engine.CreateObject("detail")->AddComponent<ItemDetailShow>();
    // Walks over the addresses of the two handles so that each assignment writes the view's own
    // field rather than a copy.
    for (Handle<CheckBox>* box : {&detail->_lock_checkbox, &detail->_auto_use_checkbox}) {
      *box = engine.CreateObject("check box", &detail->GetTransform())->AddComponent<CheckBox>();
    }
    StepFrames(1);  // the view starts and takes the check boxes' clicks
  }

  /// Clicks a button whose click list names `method` on `target`'s object.
  void Click(Component& target, const std::string& method) {
    // Each click gets a button of its own with a single entry, so no earlier entry can fire along
    // with it. OnClick is called directly, which needs no pointer, camera or frame.
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&target.Object()), method, {}});
    button->OnClick();
  }

  Handle<ItemDetailShow> detail;
};

// Runs one click per row and compares everything it caused. A row with both lists empty states
// that the click must do nothing at all, as with enhancing a material.
TEST_F(ItemDetailClicksTest, EachButtonHandsTheShownItemToItsDialogOrSaysWhyNot) {
  struct Case {
    const char* name;
    // A factory rather than an item, so that each row makes its item inside the loop and no row
    // sees one that an earlier click has touched.
    std::function<Ref<ItemBase>()> item;
    const char* method;
    std::vector<std::string> dialogs;
    std::vector<std::string> tips;
  };
  const auto material = [] { return Ref<ItemBase>(MakeRef<Mat>(eItemType::LingShi, 1, 1, 1)); };
  // Enhancing opens the dialog below MaxFaQiLevel. At that level only a tip is left, and the
  // quality picks it: Star3 gives tip_qianghua_lv_max, Star0 gives tip_equip_cannot_qianghua.
  // Raising is the reverse: it needs the top level and a forge level below MaxForgeLevel, and both
  // ways of missing that give tip_plus_lv_max. General enhancement opens the dialog for a tool at
  // the top level with forge level 3.
  const Case cases[] = {
      {"use", material, "OnClickUse", {"EquipBag.UseItem(ref)"}, {}},
      {"the store", material, "OnClickCangKu", {"DockDlg.ShowUp(101)"}, {}},
      {"transfer",
       [] { return Ref<ItemBase>(Tool(1, 0, eItemQuality::Star0)); },
       "OnClickTransfer",
       {"EquipBag.TransferItem(ref)"},
       {}},
      {"enhance below the top level",
       [] { return Ref<ItemBase>(Tool(1, 0, eItemQuality::Star0)); },
       "OnClickQiangHua",
       {"EquipQiangHuaDlg.ShowUp(ref)"},
       {}},
      {"upgrade is the same button",
       [] { return Ref<ItemBase>(Tool(5, 0, eItemQuality::Star0)); },
       "OnClickUpgrade",
       {"EquipQiangHuaDlg.ShowUp(ref)"},
       {}},
      {"enhance at the top, a grade with levels",
       [] { return Ref<ItemBase>(Tool(FaQi::MaxFaQiLevel, 0, eItemQuality::Star3)); },
       "OnClickQiangHua",
       {},
       {"tip_qianghua_lv_max"}},
      {"enhance at the top, a grade without levels",
       [] { return Ref<ItemBase>(Tool(FaQi::MaxFaQiLevel, 0, eItemQuality::Star0)); },
       "OnClickQiangHua",
       {},
       {"tip_equip_cannot_qianghua"}},
      {"enhance a material", material, "OnClickQiangHua", {}, {}},
      {"raise at the top level",
       [] { return Ref<ItemBase>(Tool(FaQi::MaxFaQiLevel, 0, eItemQuality::Star2)); },
       "OnClickPlusEquip",
       {"EquipQiangHuaDlg.ShowUp(ref)"},
       {}},
      {"raise below the top level",
       [] { return Ref<ItemBase>(Tool(2, 0, eItemQuality::Star2)); },
       "OnClickPlusEquip",
       {},
       {"tip_plus_lv_max"}},
      {"raise when fully forged",
       [] { return Ref<ItemBase>(Tool(FaQi::MaxFaQiLevel, FaQi::MaxForgeLevel, eItemQuality::Star2)); },
       "OnClickPlusEquip",
       {},
       {"tip_plus_lv_max"}},
      {"raise a material", material, "OnClickPlusEquip", {}, {}},
      {"general enhancement",
       [] { return Ref<ItemBase>(Tool(FaQi::MaxFaQiLevel, 3, eItemQuality::Star0)); },
       "OnClickQiangHuaGeneral",
       {"EquipQiangHuaDlg.ShowUp(ref)"},
       {}},
      {"general enhancement of a material", material, "OnClickQiangHuaGeneral", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogRecorder::Current().Clear();
    // Dialog calls are cleared for every row, but tips pile up over the whole test, so the count
    // before the click marks where this row's tips begin. With two tips before and three after,
    // only the third is compared.
    const std::size_t tips_before = Tips().size();
    // Setting the field directly bypasses ShowItem, so the view can do with the two check boxes
    // that the fixture gives it.
    detail->_item = c.item();
    Click(*detail, c.method);
    EXPECT_EQ(DialogRecorder::Current().Texts(), c.dialogs);
    const std::vector<std::string> tips = Tips();
    EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(tips_before), tips.end()), c.tips);
    // The dialog is handed the item shown.
    if (!c.dialogs.empty() && c.dialogs.front().rfind("EquipBag.", 0) == 0) {
      // The recorded text shows the argument merely as "ref", so a call with the wrong item would
      // still match it. Comparing the argument itself proves the identity.
      EXPECT_EQ(DialogRecorder::Current().Calls().front().Argument<Ref<ItemBase>>(0), detail->_item);
    } else if (!c.dialogs.empty() && c.dialogs.front().rfind("EquipQiangHuaDlg.", 0) == 0) {
      // This dialog takes the tool as a FaQi while the view holds an ItemBase, hence the
      // comparison of the bare pointers.
      EXPECT_EQ(DialogRecorder::Current().Calls().front().Argument<Ref<FaQi>>(0).Get(), detail->_item.Get());
    }
  }
  log.Clear();
}

// The wearing is set up on both sides, and the two must agree: slot 2 of the unit's first suit
// holds bag position 5, and the tool at position 5 names unit 7 and slot 2.
TEST_F(ItemDetailClicksTest, AWornToolIsNotTransferredAndTheTipSaysWhy) {
  Handle<UnitControl> wearer = engine.CreateObject("wearer")->AddComponent<UnitControl>();
  // The same id goes into the tool's _unit_id_cache below; with different ids the tool would name
  // a wearer who is not among the heroes.
  wearer->_data->_id = 7;
  data->GetHeros().push_back(wearer);
  const Ref<FaQi> worn = Tool(1, 0, eItemQuality::Star0);
  worn->_bag_pos = 5;
  wearer->_state->_equiped_i0[2] = 5;
  worn->_unit_id_cache = 7;  // the bag's record of the wearer, as the loadout has it
  worn->_slot_index_of_suit_0_cache = 2;
  // -1 stands for no slot, so the tool is worn in the first suit alone.
  worn->_slot_index_of_suit_1_cache = -1;
  detail->_item = worn;
  Click(*detail, "OnClickTransfer");
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{"tip_can_not_transfer_equiped_by_unit"});
}

// The box is clicked twice, first with an item shown and then with none; only the first click may
// reach the bag.
TEST_F(ItemDetailClicksTest, TheLockBoxAsksTheBagOnlyWhileAnItemIsShownAndLeavesItsMarkToTheBag) {
  Handle<Button> box_button = detail->_lock_checkbox->Object().AddComponent<Button>();
  box_button->OnClickList().push_back({Handle<GameObject>(&detail->_lock_checkbox->Object()), "OnClicked", {}});
  detail->_item = Tool(1, 0, eItemQuality::Star0);
  box_button->OnClick();
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"EquipBag.ToggleEquipLockState(ref)"});
  // The click by itself leaves the box unmarked. The recording bag changes nothing, so a mark here
  // could only come from the view or the box running ahead of the bag's answer.
  EXPECT_FALSE(detail->_lock_checkbox->GetChecked());
  detail->_item = nullptr;
  DialogRecorder::Current().Clear();
  box_button->OnClick();
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
}

TEST_F(ItemDetailClicksTest, TheAutoUseBoxIgnoresItemsThatAreNoSealAndSealsWithoutATalisman) {
  // Nothing is put into this manager, so the seal below finds no talisman in it.
  Handle<FuLuManager> talismans = engine.CreateObject("talismans")->AddComponent<FuLuManager>();
  talismans->SetEnabled(false);
  Handle<Button> box_button = detail->_auto_use_checkbox->Object().AddComponent<Button>();
  box_button->OnClickList().push_back({Handle<GameObject>(&detail->_auto_use_checkbox->Object()), "OnClicked", {}});
  // One kind for each half of the rule: the first is no seal, the second is a seal without its
  // talisman. Either way the box must stay unmarked.
  for (eItemType type : {eItemType::LingShi, eItemType::TuMoLing}) {
    detail->_item = MakeRef<Mat>(type, 1, 1, 1);
    box_button->OnClick();
    EXPECT_FALSE(detail->_auto_use_checkbox->GetChecked()) << EnumName(type);
  }
  // A missing talisman is an ordinary case for the view, so it must not be logged as an error
  // either.
  EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace brevink
