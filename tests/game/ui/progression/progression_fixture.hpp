// What the progression widgets' tests share: tables in a content folder of the test's own, recording
// dialogs, the stand-in item parser, the player data, tips that a test can read back and the requests
// that the widgets queue on the game channel.
#pragma once

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/core/global_things.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/network_block.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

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
  ProgressionFixture() {
    ItemTextParser::Install();
    GameConfig::SetInstance(MakeRef<GameConfig>());
    InstallAllRecordingDialogs();
    BuildObjects(engine, boost::json::parse(kUtils), "utils", false);
    utils = Utils::Instance();
    data = engine.CreateObject("data")->AddComponent<DataControl>();
    auto things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
    things->_equip_type_texes.assign(10, MakeRef<Texture>(2, 2));
    engine.Service<SingleInstances>().Cache(things);
    block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
    StepFrames(1);
    DialogRecorder::Current().Clear();
    CloudSave::Instance()._sending_queue.clear();
  }
  ~ProgressionFixture() override { DataParse::SetInstance(nullptr); }

  /// The texts of the tips shown, the oldest first.
  std::vector<std::string> Tips() const {
    std::vector<std::string> texts;
    for (const Handle<TipControl>& tip : utils->TipControls()) texts.insert(texts.begin(), tip->_tip->Text());
    return texts;
  }
  /// Each queued request as "type name body".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue) {
      sent.push_back(std::to_string(msg->_header.at("t").as_int64()) + " " + msg->Name() + " " +
                     boost::json::serialize(msg->_body));
    }
    return sent;
  }
  std::vector<std::string> Dialogs() const { return DialogRecorder::Current().Texts(); }

  Handle<Utils> utils;
  Handle<DataControl> data;
  Handle<NetworkBlock> block;
};

}  // namespace brevink
