// The game engine's start-up scene for its tests: the editor over a content folder with two dialog
// templates, the resource manager, the script host and the engine, which starts with the next frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

class GameEngine;

/// The entry registers a title dialog that counts its operations in the global `title`, and its Reset
/// records the reason, failing for a reason other than 0.
inline constexpr std::string_view kBundle = R"({"modules": [
  {"name": "HotFix_Project.GameEngineHotFix", "source":
    "title = {enter = 0, shown = 0, quick = false}\nreset_reason = -1\nlocal Title = {}\nTitle.__index = Title\nfunction Title:ShowEnterGame() title.enter = title.enter + 1 end\nfunction Title:ShowUp(quick) title.shown = title.shown + 1 title.quick = quick end\nlocal M = {}\nfunction M.Initialize() TitleDlg.SetInstance(setmetatable({}, Title)) end\nfunction M.Reset(reason) reset_reason = reason end\nreturn M"}
]})";

class GameEngineFixture : public EngineFixture {
 protected:
  GameEngineFixture();

  /// Builds the start-up objects; the game engine starts with the next frame.
  void MakeScene();

  int64_t ScriptNumber(std::string_view expression);

  /// Runs frames until the start-up has shown the title, or a bound.
  void StartUp();

  TempFolder folder;
  Handle<GameObject> dlgs;
  Handle<GameEngine> game;
};

/// The managers of the scene that an entry of the log names, in the order the entries came.
std::vector<std::string> NamedManagers(const CapturedLog& log, eLogLevel level, const std::vector<std::string>& names);

}  // namespace brevink
