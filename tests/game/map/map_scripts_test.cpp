/*
 * Runs a script against the map's registered classes: the script reaches the one manager that
 * exists and changes its state, while managers absent from the scene come back as nil.
 */
#include "game/map/map_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class MapScriptsTest : public EngineFixture {};

// The sample's map screen switches the move mode through the map's interface component.
TEST_F(MapScriptsTest, ScriptsReachTheMapsManagersAndFindNoneThatIsMissing) {
  ScriptHost& host = engine.Service<ScriptHost>();
  RegisterMapScripts(host);
  auto ui = engine.CreateObject("MapUI")->AddComponent<GlobalMapUIControl>();
  // Neither a MiniMap nor a GlobalMapControl is created, so both lookups give nil. The script
  // keeps its text in the global result, which the second run reads back.
  host.Run(R"(
    GlobalMapUIControl.Instance():SetMoveInputType(0)
    result = tostring(MiniMap.Instance()) .. ":" .. tostring(GlobalMapControl.Instance())
  )",
           "map");
  EXPECT_EQ(ui->GetCurrentMoveInputType(), eMoveInputType::JoyStick);
  WithScriptValue(host.Run("return result", "query"), [](ScriptStack& stack, int index) {
    EXPECT_EQ(FieldCodec<std::string>::Pull(stack, index, "result"), "nil:nil");
  });
}

}  // namespace
}  // namespace brevink
