/*
 * Loads a bundle whose entry registers script objects as the item parser, the bag and a dialog,
 * then calls them through their C++ types. Calls cross in both directions: C++ arguments arrive in
 * Lua, where the script stores them in globals, and Lua results come back as C++ items, lists or
 * flags. The fixture loads the bundle before each test, and Global() reads script values
 * afterwards. The last test goes the other way round, with a script listening to a C++ component.
 */
#include "game/hotfix/hotfix_registrations.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/hotfix/asset_reference.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// An entry that registers a script item parser ("type^level^uni_id^count", a tool's quality fifth)
/// and a script bag that keeps the count of the last item added.
constexpr std::string_view kBundle = R"({"modules": [{"name": "HotFix_Project.GameEngineHotFix", "source":
  "local Parse = {}\nParse.__index = Parse\nfunction Parse:ItemBase_Load(text)\n local t, l, u, c, q = string.match(text, '^(%d+)%^(%d+)%^(%d+)%^(%d+)%^?(%d*)$')\n if not t then return nil end\n t, l, u, c = math.tointeger(t), math.tointeger(l), math.tointeger(u), math.tointeger(c)\n if ItemBase.IsFaQi(t) then return FaQi.new(t, l, u, c, math.tointeger(tonumber(q) or 0)) end\n return Mat.new(t, l, u, c)\nend\nfunction Parse:MailData_ParseAwards(award)\n if award == '' then return nil end\n return {self:ItemBase_Load(award)}\nend\nlocal Bag = {}\nBag.__index = Bag\nfunction Bag:AddItem(item, pos, is_load)\n last = ItemBase.Fields(item)\n last_pos = pos\n return true\nend\nlocal Clock = {}\nClock.__index = Clock\nfunction Clock:RefreshByTime(now) stamp = now end\nlocal M = {}\nfunction M.Initialize()\n DataParse.SetInstance(setmetatable({}, Parse))\n EquipBag.SetInstance(setmetatable({}, Bag))\n SingleFuLuDlg.SetInstance(setmetatable({}, Clock))\nend\nreturn M"}]})";

class HotFixRegistrationsTest : public EngineFixture {
 protected:
  // The load has to finish here, since the singletons that the tests ask for are set by the
  // entry's Initialize. A constructor cannot hold an ASSERT, so a load that does not end is
  // reported and the test still runs.
  HotFixRegistrationsTest() {
    auto host = engine.CreateObject("host")->AddComponent<HotFixRuntimeManager>();
    RoutineHandle handle = host->StartRoutine(host->LoadHotFixAssembly(ToBytes(kBundle), std::nullopt));
    EXPECT_TRUE(StepUntil([&] { return !handle.Running(); }, 10));
  }
  // Evaluates any script expression that yields an integer; truth values have to be turned into 1
  // or 0 first. It returns -1 if Report was not reached.
  int64_t Global(std::string_view expression) {
    int64_t value = -1;
    engine.Service<ScriptHost>().Function("Report", [&value](int64_t reported) { value = reported; }, {"value"});
    engine.Service<ScriptHost>().Run("Report(" + std::string(expression) + ")", "probe");
    return value;
  }
};

TEST_F(HotFixRegistrationsTest, TheScriptParserMakesMaterialsAndToolsAndRefusesBadText) {
  Ref<DataParse> parse = DataParse::Instance();
  ASSERT_TRUE(parse);
  // Read as type 19, level 1, id 1 and count 5. The type is not a tool's, so the script makes a
  // Mat.
  Ref<ItemBase> stone = parse->ItemBase_Load("19^1^1^5");
  ASSERT_TRUE(stone);
  EXPECT_TRUE(std::dynamic_pointer_cast<Mat>(stone.Shared()));
  EXPECT_EQ(stone->_type, eItemType::QiangHuaShi);
  EXPECT_EQ(stone->_count, 5);
  // Type 101 is a tool's, so the script makes a FaQi and uses the fifth number, 3, as its quality.
  // Without a fifth number the quality would be 0.
  Ref<ItemBase> sword = parse->ItemBase_Load("101^2^1^1^3");
  auto tool = std::dynamic_pointer_cast<FaQi>(sword.Shared());
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->_level, 2);
  EXPECT_EQ(tool->_quality, eItemQuality::Star3);
  // The level is not a number, so the pattern does not match; the script returns nil, which
  // arrives as an empty reference.
  EXPECT_FALSE(parse->ItemBase_Load("19^x^1^5"));
  EXPECT_EQ(parse->MailData_ParseAwards("1^1^0^100").size(), 1u);
  EXPECT_TRUE(parse->MailData_ParseAwards("").empty());  // nil: no list yet, and no fault
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(HotFixRegistrationsTest, DialogsOfEveryWrittenTopicTakeScriptObjects) {
  Ref<EquipBag> bag = EquipBag::Instance();
  ASSERT_TRUE(bag);
  // The script's AddItem copies the item's fields into the global last and the position into
  // last_pos, so the checks below show that count 7 and position 3 arrived intact.
  EXPECT_TRUE(bag->AddItem(MakeRef<Mat>(eItemType::QiangHuaShi, 1, 1, 7), 3, true));
  EXPECT_EQ(Global("last._count"), 7);
  EXPECT_EQ(Global("last._type"), static_cast<int64_t>(eItemType::QiangHuaShi));
  EXPECT_EQ(Global("last_pos"), 3);
  Ref<SingleFuLuDlg> clock = SingleFuLuDlg::Instance();
  ASSERT_TRUE(clock);
  // The time stamp reaches the script as a plain whole number, which it stores unchanged in stamp.
  clock->RefreshByTime(UnixTimeStamp(1700000000));
  EXPECT_EQ(Global("stamp"), 1700000000);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

// Goes through the whole list of dialogs, so a dialog added there without a script registration
// fails here under its own name.
TEST_F(HotFixRegistrationsTest, EveryDialogClassCanTakeAScriptObject) {
  for (const DialogDescription& dialog : AllDialogs()) {
    EXPECT_EQ(Global("type(" + std::string(dialog.name) + ".SetInstance) == 'function' and 1 or 0"), 1) << dialog.name;
  }
}

TEST_F(HotFixRegistrationsTest, AScriptTakesTheButtonMessagesOfADialogObjectFoundByPath) {
  Handle<GameObject> root = engine.CreateObject("UIRoot");
  Handle<GameObject> dialog = engine.CreateObject("Bag");
  // The script looks the dialog up as 'UIRoot/Bag', so it has to hang under the root before the
  // chunk runs.
  dialog->Transform().SetParent(&root->Transform());
  Handle<MatUsePanel> reference = dialog->AddComponent<MatUsePanel>();
  // Two lookups, one that finds its object and one that does not. The second must give a false
  // value without an error in the log. The listener counts one button name, so heard also shows
  // that the name arrived.
  engine.Service<ScriptHost>().Run(
      "heard = 0\nfound = AssetReference.Listen('UIRoot/Bag', function(name) if name == 'OnClickSell' then heard = "
      "heard + 1 end end)\n"
      "missing = AssetReference.Listen('UIRoot/Nothing', function(name) end)",
      "listen");
  EXPECT_EQ(Global("found and 1 or 0"), 1);
  EXPECT_EQ(Global("missing and 1 or 0"), 0);
  reference->OnUIButtonMessage("OnClickSell");
  EXPECT_EQ(Global("heard"), 1);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace brevink
