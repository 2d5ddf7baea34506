/*
 * Runs a script against the registered unit views and checks that calls and callbacks cross the
 * language border in both directions. The views must be registered and the globals set before the
 * script runs, since it uses both by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/player/lingshou_data.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "game/ui/units/unit_view_scripts.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "platform/widgets/label.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class UnitViewScriptsTest : public UnitViewsFixture {};

TEST_F(UnitViewScriptsTest, ScriptsSetCallbacksAndCallTheStaticOperations) {
  ScriptHost& host = engine.Service<ScriptHost>();
  RegisterUnitViewScripts(host);
  auto beast = MakeRef<LingShouData>();
  beast->_is_locked = true;
  Handle<UnitHead> head = AddFilled<UnitHead>(*engine.CreateObject("head"));
  host.SetGlobal("beast", beast);
  host.SetGlobal("head", head);
  // The Lua function goes in as the click callback and receives the head, so `clicked` becomes 42,
  // the character id given to Setup. The locked beast yields false and its reason key. `result` is
  // not declared local, which lets the second Run read it.
  host.Run(R"(
    head:Setup(1000, 42, function(h) clicked = h:GetCharacterId() end)
    head:OnClicked()
    result = tostring(LingShouDetailShow.CheckCanSellLingShou(beast)) .. ":" ..
             LingShouDetailShow.GetSellFailReason(beast) .. ":" .. tostring(clicked) .. ":" ..
             UnitAttrDetail.FormatPercent(100, 2500, false)
  )",
           "views");
  WithScriptValue(host.Run("return result", "query"), [](ScriptStack& stack, int index) {
    EXPECT_EQ(FieldCodec<std::string>::Pull(stack, index, "result"), "false:tip_lingshou_is_locked:42:125%");
  });
  // Read from C++, the name shows that the script worked on this very head.
  EXPECT_EQ(head->_name_lb->Text(), "Hero");
}

}  // namespace
}  // namespace brevink
