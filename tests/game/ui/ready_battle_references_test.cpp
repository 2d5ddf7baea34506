/*
 * Builds the ready-battle dialog from JSON, then lets a script find its reference component by
 * name and hand the four references back to C++. The objects are built and the view scripts
 * registered before the script runs, since it looks the dialog up.
 */
#include "game/ui/ready_battle_references.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "game/hotfix/view_scripts.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// References are written as id strings: _enemy_p points at the object whose id is enemies. The
// object names all differ, so a mixed-up reference changes the reported text.
constexpr const char* kReadyBattleDlg = R"({"name": "ReadyBattleDlg", "id": "dlg",
  "components": [{"type": "ReadyBattleDlgAssetRef", "_dlg": "dlg", "_unit_show_item_obj": "row",
                  "_enemy_p": "enemies", "_hero_p": "heroes"}],
  "children": [{"name": "row", "id": "row"}, {"name": "enemies", "id": "enemies"},
               {"name": "heroes", "id": "heroes"}]})";

class ReadyBattleReferencesTest : public EngineFixture {};

TEST_F(ReadyBattleReferencesTest, TheDialogsModuleFindsItsRowTemplateAndBothParentsFromTheEditorsReferences) {
  BuildObjects(engine, boost::json::parse(kReadyBattleDlg), "ready_battle", false);
  ScriptHost& host = engine.Service<ScriptHost>();
  RegisterViewScripts(host);
  // Stays empty if the script does not get as far as Report, and the comparison then fails.
  std::string reported;
  host.Function(
      "Report",
      [&reported](Handle<GameObject> dlg, Handle<GameObject> row, Handle<Transform> enemies, Handle<Transform> heroes) {
        reported = dlg->Name() + "/" + row->Name() + "/" + enemies->Name() + "/" + heroes->Name();
      },
      {"dlg", "row", "enemies", "heroes"});
  host.Run(R"(local refs = UI.Find("ReadyBattleDlg", "ReadyBattleDlgAssetRef")
              Report(refs._dlg, refs._unit_show_item_obj, refs._enemy_p, refs._hero_p))",
           "probe");
  EXPECT_EQ(reported, "ReadyBattleDlg/row/enemies/heroes");
}

}  // namespace
}  // namespace brevink
