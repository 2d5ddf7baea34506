// The sample's formation dialog, in the script host as the game runs it: it keeps the formations the
// server sends, answers the active one, shows its slots and asks the server for a new arrangement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/hotfix/asset_reference.hpp"
#include "game/hotfix/hotfix_registrations.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// The dialog object's reference, as a scene gives it one.
class FormationReference final : public AssetReference {
 public:
  static void Describe(Type<FormationReference>& type) { type.Base<AssetReference>(); }
};
BREVINK_TYPE(FormationReference)

std::string Source(const std::string& module) {
  std::ifstream file(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/hotfix" / (module + ".lua"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class FormationDialogTest : public EngineFixture {
 protected:
  // The order matters: the widgets come first, then the script bundle and the native
  // registrations, and only then the line of script that creates the dialog. That script requires
  // the module by the same "HotFix_Project." name under which the bundle lists it.
  FormationDialogTest() {
    Handle<GameObject> ui = engine.CreateObject("UIRoot");
    Handle<GameObject> panel = engine.CreateObject("ZhenXingDlg", &ui->Transform());
    reference = panel->AddComponent<FormationReference>();
    // The names count from Slot0 and match the numbers in the tap messages, so OnClickSlot2 means
    // the third label here.
    for (int slot = 0; slot < 3; ++slot) {
      Handle<GameObject> widget = engine.CreateObject("Slot" + std::to_string(slot), &panel->Transform());
      labels[slot] = engine.CreateObject("Label", &widget->Transform())->AddComponent<Label>();
    }
    ScriptHost& host = engine.Service<ScriptHost>();
    boost::json::array modules;
    for (const char* module : {"StubDlg", "ZhenXingDlgModule"}) {
      modules.push_back(
          boost::json::object{{"name", std::string("HotFix_Project.") + module}, {"source", Source(module)}});
    }
    host.LoadBundle(WriteJson(boost::json::object{{"modules", modules}}));
    HotFixDelegateHelper::Register(host);
    HotFixAdaptorHelper::Register(host);
    HotFixBindings::Register(host);
    // The script object is installed as the dialog's shared instance, so the native calls in the
    // tests run the Lua code.
    host.Run(R"(ZhenXingDlg.SetInstance(require("HotFix_Project.ZhenXingDlgModule").new()))", "setup");
    dialog = ZhenXingDlg::Instance();
    // The sending queue belongs to a shared instance. It is emptied so that the tests count only
    // the requests they cause themselves.
    CloudSave::Instance()._sending_queue.clear();
  }

  std::vector<std::string> SlotTexts() const {
    std::vector<std::string> texts;
    for (const auto& label : labels) texts.push_back(label->Text());
    return texts;
  }

  Handle<FormationReference> reference;
  std::array<Handle<Label>, 3> labels;
  Ref<ZhenXingDlg> dialog;
};

TEST_F(FormationDialogTest, TheFirstFormationSentIsTheActiveOneAndAnUpdateReplacesIt) {
  ASSERT_TRUE(dialog);
  // Commas part the formations, ^ the fields and | the units: the first entry gives id 1 with
  // units 1000, 1 and 0. Both entries carry 1 in the middle field, yet the first is the active
  // one. The entry "broken" has no fields and must not stop the others from loading.
  dialog->LoadAllZhenXing("1^1^1000|1|0,2^1^1|0|0,broken");
  Ref<ZhenFaData> active = dialog->GetActivatedZhenXing();
  ASSERT_TRUE(active);
  EXPECT_EQ(active->_id, 1);
  EXPECT_EQ(active->_units, (std::vector<int32_t>{1000, 1, 0}));
  EXPECT_TRUE(dialog->HaveZhenXing(2));
  EXPECT_FALSE(dialog->HaveZhenXing(3));
  EXPECT_EQ(SlotTexts()[2], "空位");  // no hero stands there

  // An update with a known id replaces the whole row of units. The 0 moves from the third slot to
  // the first, and the labels follow without a further call.
  dialog->UpdateZhenXing("1^1^0|1|1000");
  EXPECT_EQ(dialog->GetActivatedZhenXing()->_units, (std::vector<int32_t>{0, 1, 1000}));
  EXPECT_EQ(SlotTexts()[0], "空位");

  // An empty list is a valid message and clears what was loaded before, the active formation
  // included.
  dialog->LoadAllZhenXing("");
  EXPECT_FALSE(dialog->GetActivatedZhenXing());
  EXPECT_FALSE(dialog->HaveZhenXing(1));
}

TEST_F(FormationDialogTest, ASlotTapMovesTheLeaderThereAndAsksTheServer) {
  dialog->LoadAllZhenXing("1^1^1000|1|0");
  // The leader, 1000, stands in slot 0. Tapping slot 2 swaps it with the 0 there, so the request
  // carries 0|1|1000 while the unit in the middle stays put.
  reference->OnUIButtonMessage("OnClickSlot2");
  // Held by reference, so the size check at the end also sees requests added by the later taps.
  auto& sent = CloudSave::Instance()._sending_queue;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back()->Name(), "SetupZhenXing");
  EXPECT_EQ(WriteJson(sent.back()->_body), R"({"id":1,"l":"0|1|1000"})");
  // The arrangement changes when the server confirms it, not before.
  EXPECT_EQ(dialog->GetActivatedZhenXing()->_units, (std::vector<int32_t>{1000, 1, 0}));

  // The first request is still unconfirmed, so the dialog goes on judging taps by the old
  // arrangement, in which the leader holds slot 0. That tap and the unknown message both add
  // nothing.
  reference->OnUIButtonMessage("OnClickSlot0");  // the leader is there already
  reference->OnUIButtonMessage("OnClickSomethingElse");
  EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
}  // namespace brevink
