// The map's reputation widget: the cloud-sea reputation's level and how far the value has come within it.
#include <gtest/gtest.h>

#include "game/items/item_text_parser.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Loads a one-row reputation table and wires a level label and a progress bar into the map UI by
// hand. The row's lv column, 0#100#300, holds the thresholds at which levels 1, 2 and 3 begin.
class ReputationPathsTest : public TableFixture {
 protected:
  ReputationPathsTest() {
    ItemTextParser::Install();
    WriteTable("ShengWang.csv",
               "id,name,village_id,menpai_info,lv,reward,desc,source\n"
               "1,Cloud Sea,10,,0#100#300,,,\n");
    EXPECT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    ui->_shengwang_lv = engine.CreateObject("level")->AddComponent<Label>();
    ui->_shengwang_progress = engine.CreateObject("bar")->AddComponent<TextureWidget>();
  }
  ~ReputationPathsTest() override { DataParse::SetInstance(nullptr); }

  Handle<GlobalMapUIControl> ui;
};

TEST_F(ReputationPathsTest, TheWidgetShowsTheCloudSeaLevelAndTheShareOfItReached) {
  struct Case {
    int32_t value;
    const char* level;
    float fill;
  };
  // The fill is the share of the way from the current threshold to the next: 150 lies in 100 to
  // 300, so (150 - 100) / 200 = 0.25, and 299 gives 199 / 200 = 0.995. From 300 on no further
  // threshold exists, so the bar stays full and 900 still reads level 3.
  for (Case c :
       {Case{0, "1", 0}, Case{150, "2", 0.25f}, Case{299, "2", 0.995f}, Case{300, "3", 1}, Case{900, "3", 1}}) {
    ui->SetYunHaiZhouShengWang(c.value);
    EXPECT_EQ(ui->_shengwang_lv->Text(), c.level) << c.value;
    EXPECT_NEAR(ui->_shengwang_progress->FillAmount(), c.fill, 1e-6f) << c.value;
  }
}

}  // namespace
}  // namespace brevink
