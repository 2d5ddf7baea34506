/*
 * Builds the scene that the start-up and reset tests share, and reads results back from the script
 * side and the log. The constructor prepares folders and dialog templates, MakeScene adds the
 * objects, and stepping frames lets the engine start.
 */
#include "game/startup/game_engine_fixture.hpp"

#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/engine/resources.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

GameEngineFixture::GameEngineFixture() {
  engine.App().SetEditor(true);
  engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
  // The root is read from the application, so the folders must be set first.
  engine.Service<Resources>().SetRoot(engine.App().ContentPath());
  folder.Write("content/Dlg/TitleDlg.json", R"({"name": "TitleDlg"})");
  folder.Write("content/Dlg/BagDlg.json", R"({"name": "BagDlg"})");
}

void GameEngineFixture::MakeScene() {
  auto managers = engine.CreateObject("Managers");
  managers->AddComponent<ResourceManager>();
  managers->AddComponent<HotFixRuntimeManager>();
  dlgs = engine.CreateObject("Dlgs");
  game = managers->AddComponent<GameEngine>();
  // Set before any frame runs, so the engine has its dialog parent when it starts.
  game->_dlgs_p = Handle<Transform>(&dlgs->Transform());
}

int64_t GameEngineFixture::ScriptNumber(std::string_view expression) {
  // Stays -99 if the script fails before it reports.
  int64_t value = -99;
  ScriptHost& host = engine.Service<ScriptHost>();
  host.Function("Report", [&value](int64_t reported) { value = reported; }, {"value"});
  host.Run("Report(" + std::string(expression) + ")", "probe");
  return value;
}

void GameEngineFixture::StartUp() {
  MakeScene();
  StepFrames(40);
}

std::vector<std::string> NamedManagers(const CapturedLog& log, eLogLevel level, const std::vector<std::string>& names) {
  std::vector<std::string> named;
  for (const LogEntry& entry : log.Entries()) {
    if (entry.level != level) continue;
    for (const std::string& name : names) {
      // The surrounding spaces keep a name from matching inside a longer one.
      if (entry.text.find(" " + name + " ") != std::string::npos) named.push_back(name);
    }
  }
  return named;
}

}  // namespace brevink
