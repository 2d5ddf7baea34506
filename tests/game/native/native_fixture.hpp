// A scene with a native manager over the stand-in plug-in and a recording wait panel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/native/native_manager.hpp"
#include "game/server/game_config.hpp"
#include "platform/base/json.hpp"
#include "support/engine_fixture.hpp"
#include "support/native_stand_in.hpp"

namespace brevink {

/// A handler that writes each data it receives into `into`, as JSON text.
inline NativeCallbackHandler Recorder(std::vector<std::string>& into) {
  return NativeCallbackHandler::Keyed([&into](const boost::json::value& data) { into.push_back(WriteJson(data)); },
                                      &into, "recorder");
}

class NativeFixture : public EngineFixture {
 protected:
  NativeFixture() {
    engine.Service<NativePluginHost>().Install(plugin);
    engine.Service<NativeWaitPanelHost>().Install(panel);
    auto config = MakeRef<GameConfig>();
    config->_server_url = MakeRef<ServerUrlConfig>();
    GameConfig::SetInstance(config);
  }
  ~NativeFixture() override { plugin->Join(); }

  /// The manager on its object, after its first frame.
  Handle<NativeManager> StartManager() {
    manager = engine.CreateObject("NativeRoot")->AddComponent<NativeManager>();
    StepFrames(1);
    return manager;
  }

  /// Lets every answering thread finish, then runs one frame, in which the queue is drained.
  void Deliver() {
    plugin->Join();
    StepFrames(1);
  }

  std::shared_ptr<NativeStandInPlugin> plugin = std::make_shared<NativeStandInPlugin>();
  std::shared_ptr<RecordingWaitPanel> panel = std::make_shared<RecordingWaitPanel>();
  Handle<NativeManager> manager;
};

}  // namespace brevink
