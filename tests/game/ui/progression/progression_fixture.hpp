// What the progression widgets' tests share: tables in a content folder of the test's own, recording
// dialogs, the stand-in item parser, the player data, tips that a test can read back and the requests
// that the widgets queue on the game channel. The scene is built in progression_fixture.cpp, once for
// all the tests that use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/resources.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

class NetworkBlock;
class Utils;

/// Utils with a tip layer and a tip template, so that the tips shown can be read back.
inline constexpr std::string_view kUtils = R"({"name": "Utils", "components": [{"type": "Utils", "_tip_dlg": "tips",
    "_tip_obj": "tip"}, {"type": "SoundManager", "_start_delay": 0}], "children": [{"name": "Tips", "id": "tips"},
    {"name": "Templates", "active": false, "children": [
    {"name": "Tip", "id": "tip", "components": [{"type": "Widget"},
      {"type": "TipControl", "_tip": "label", "_bg": "bg", "_icon": "icon"}], "children": [
      {"name": "Label", "id": "label", "components": [{"type": "Label"}]},
      {"name": "Icon", "id": "icon", "components": [{"type": "TextureWidget"}]},
      {"name": "Bg", "id": "bg", "components": [{"type": "TextureWidget"}]}]}]}]})";

class ProgressionFixture : public TableFixture {
 protected:
  ProgressionFixture();
  ~ProgressionFixture() override;

  /// The texts of the tips shown, the oldest first.
  std::vector<std::string> Tips() const;
  /// Each queued request as "type name body".
  std::vector<std::string> Sent() const;
  std::vector<std::string> Dialogs() const;

  Handle<Utils> utils;
  Handle<DataControl> data;
  Handle<NetworkBlock> block;
};

}  // namespace brevink
