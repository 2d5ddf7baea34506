/*
 * Builds the scene that the progression tests share and turns what the widgets leave behind into
 * plain strings that can be compared. The parser, the config and the dialogs are installed first,
 * the objects follow, and one frame lets them start. Only then are the recorded dialogs and the
 * request queue emptied, so a test sees just what it caused itself.
 */
#include "progression_fixture.hpp"

#include <boost/json.hpp>

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/network_block.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/label.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

ProgressionFixture::ProgressionFixture() {
  ItemTextParser::Install();
  GameConfig::SetInstance(MakeRef<GameConfig>());
  InstallAllRecordingDialogs();
  BuildObjects(engine, boost::json::parse(kUtils), "utils", false);
  // Asked for only after BuildObjects, which creates the Utils component from the JSON text.
  utils = Utils::Instance();
  data = engine.CreateObject("data")->AddComponent<DataControl>();
  auto things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  // MakeRef runs once, so all ten entries refer to the same 2 by 2 texture.
  things->_equip_type_texes.assign(10, MakeRef<Texture>(2, 2));
  engine.Service<SingleInstances>().Cache(things);
  block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
  StepFrames(1);
  DialogRecorder::Current().Clear();
  CloudSave::Instance()._sending_queue.clear();
}

// The parser is held in a static instance, which would otherwise outlive this fixture and reach
// the next test in the same process.
ProgressionFixture::~ProgressionFixture() { DataParse::SetInstance(nullptr); }

std::vector<std::string> ProgressionFixture::Tips() const {
  std::vector<std::string> texts;
  // TipControls lists the newest tip first, so each text goes in at the front to get the oldest
  // first.
  for (const Handle<TipControl>& tip : utils->TipControls()) texts.insert(texts.begin(), tip->_tip->Text());
  return texts;
}

std::vector<std::string> ProgressionFixture::Sent() const {
  std::vector<std::string> sent;
  for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue) {
    // A header without "t", or with one that is not a signed integer, throws here and fails the
    // test. A good message gives, for example, 1111 GetAchievementAward {"c":5}.
    sent.push_back(std::to_string(msg->_header.at("t").as_int64()) + " " + msg->Name() + " " +
                   boost::json::serialize(msg->_body));
  }
  return sent;
}

std::vector<std::string> ProgressionFixture::Dialogs() const { return DialogRecorder::Current().Texts(); }

}  // namespace brevink
