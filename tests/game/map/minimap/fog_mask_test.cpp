/*
 * Checks the minimap's fog mask and its widgets on a MiniMap whose files lie in a temporary
 * folder. The mask is 128 by 128 bytes, where 0 is unexplored, 1 half clear and 2 clear; tests
 * load it, light it, save it and compare the bytes in memory, in the texture and on disk. The last
 * test leaves the mask aside and destroys widgets behind the minimap's back, then looks for errors
 * in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/world/points/building_define.hpp"
#include "platform/base/files.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class FogMaskTest : public EngineFixture {
 protected:
  FogMaskTest() {
    // The folders are set before the minimap is created, so that it finds the temporary folder
    // from its first access on.
    engine.App().SetFolders(folder.Path(), folder.Path());
    minimap = engine.CreateObject("MiniMap")->AddComponent<MiniMap>();
  }
  std::filesystem::path MaskFile() const { return minimap->GetMaskFilePath(); }

  TempFolder folder;
  Handle<MiniMap> minimap;
};

TEST_F(FogMaskTest, BytesAreColumnMajorAndAShortFileIsPaddedUnexplored) {
  // A texel's index is column * 128 + row, so these 129 bytes fill column 0 and reach just one
  // texel into column 1.
  std::string bytes(129, '\0');
  bytes[128] = 2;  // column 1, row 0
  minimap->_map_index = "0_0";
  folder.Write("persistent/minimap_0_0.mpd", bytes);
  minimap->LoadMiniMap("0_0");
  EXPECT_EQ(minimap->_mask_data.size(), 16384u);
  // A clear texel has alpha 0 and an unexplored one alpha 1. Read by rows, byte 128 would have
  // cleared (0, 1) instead, which is why both pixels are checked.
  EXPECT_EQ(minimap->_map_mask_tex->GetPixel(1, 0).a, 0);
  EXPECT_EQ(minimap->_map_mask_tex->GetPixel(0, 1).a, 1);
  minimap->SaveMaskInfo();  // the copy holds only what was read
  EXPECT_EQ(ReadFile(MaskFile())->size(), 16384u);
}

TEST_F(FogMaskTest, LightingClearsNearTexelsHalfClearsARingAndNeverDarkens) {
  minimap->LoadMiniMap("0_0");
  minimap->SaveMaskInfo();  // no file: the padded mask is written once
  const auto written = ReadFile(MaskFile());
  // The world's origin falls on texel (64, 64). Radius 1.6 clears what lies within it and half
  // clears up to 1.5 times as far, 2.4; the texel 3 away stays at 0.
  minimap->LightMapMask({0, 0, 0}, 1.6f);
  EXPECT_EQ(minimap->_mask_data[64 * 128 + 64], 2);
  EXPECT_EQ(minimap->_mask_data[66 * 128 + 64], 1);  // 2 away: within 2.4
  EXPECT_EQ(minimap->_mask_data[67 * 128 + 64], 0);
  minimap->LightMapMask({0, 0, 0}, 1.0f);  // the ring is not darkened by a smaller light
  EXPECT_EQ(minimap->_mask_data[64 * 128 + 64], 2);
  EXPECT_EQ(minimap->_mask_data[65 * 128 + 64], 2);
  minimap->SaveMaskInfo();
  EXPECT_NE(*ReadFile(MaskFile()), *written);
  const auto saved = ReadFile(MaskFile());
  // Saving again with no light in between must leave the file's bytes as they were.
  minimap->SaveMaskInfo();
  EXPECT_EQ(*ReadFile(MaskFile()), *saved);
}

TEST_F(FogMaskTest, WorldToMapFlipsBothAxes) {
  // Map x is world x times -10 and map y is world z times -10; the height, 5 here, is dropped.
  EXPECT_EQ(minimap->PositionWorldToMap({1, 5, 2}), Vector3(-10, -20, 0));
}

TEST_F(FogMaskTest, WidgetsThatWentWithTheirAssetAreSkippedByTheRefreshesAndTheReset) {
  minimap->_widget_p = Handle<Transform>(&engine.CreateObject("small layer")->Transform());
  minimap->_widget_large_p = Handle<Transform>(&engine.CreateObject("large layer")->Transform());
  Handle<GameObject> templates = engine.CreateObject("templates");
  // The template's parent is off, so the template itself is not active in the scene.
  templates->SetActive(false);
  Handle<GameObject> widget = engine.CreateObject("widget", &templates->Transform());
  widget->AddComponent<MapWidget>();
  auto event = engine.CreateObject("event")->AddComponent<MapEventDefine>();
  event->_uni_id = 6801;
  event->_minimap_widget = widget;
  minimap->AddMapAsset(event, {});
  ASSERT_TRUE(minimap->_widgets.at(6801) && minimap->_widgets_large.at(6801));
  Destroy(*minimap->_widgets.at(6801));  // a map event's widgets go with its content
  Destroy(*minimap->_widgets_large.at(6801));
  StepFrames(1);
  minimap->RefreshWidget(6801, true);
  minimap->UpdateWidgetState(6801, false);
  minimap->OnResetModule();
  StepFrames(2);  // the range refresh runs at the end of a frame
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace brevink
