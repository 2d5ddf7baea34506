#include "game/ui/dialogs/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/dialogs/all_dialogs.hpp"
#include "support/engine_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class DialogContractTest : public EngineFixture {};

// The login dialog publishes the keys of its saved settings beside its operations.
static_assert(LoginDlg::LoginTokenKey == "login_token" && LoginDlg::LoginDisplayIdKey == "login_display_id");

// Overloads count separately, since the total adds up the size of each dialog's operation table.
// Adding or removing a dialog or a single overload changes these totals, and then both the numbers
// and the test's name need to follow.
TEST(DialogContract, DeclaresNinetyThreeClassesWithTwoHundredFiftyEightOperations) {
  std::size_t operations = 0;
  for (const DialogDescription& dialog : AllDialogs()) operations += dialog.operations->size();
  EXPECT_EQ(AllDialogs().size(), 93u);
  EXPECT_EQ(operations, 258u);
}

// The two ShowUp overloads are separate entries, told apart only by position and parameter types,
// so reordering the declarations breaks these indexes.
TEST(DialogContract, OperationsAreDataInDeclarationOrderWithTheirTypes) {
  const std::vector<DialogOperation>& operations = DialogOperations<ShowItemDetailDlg>();
  ASSERT_EQ(operations.size(), 4u);
  EXPECT_EQ(operations[0].name, "ShowUp");
  EXPECT_EQ(operations[0].parameter_types, (std::vector<std::string>{"Ref<ItemBase>"}));
  EXPECT_EQ(operations[1].name, "ShowUp");
  EXPECT_EQ(operations[1].parameter_types, (std::vector<std::string>{"Ref<ItemBase>", "Handle<UnitControl>", "bool"}));
  EXPECT_EQ(operations[1].parameter_names, (std::vector<std::string>{"item", "viewer", "is_force_meet_require"}));
  EXPECT_EQ(operations[2].name, "ShowBottomBtn");
  EXPECT_EQ(operations[2].parameter_types, (std::vector<std::string>{"std::string", "bool", "OnChoosed"}));
  EXPECT_EQ(operations[3].name, "CloseDlg");
  EXPECT_TRUE(operations[3].parameter_types.empty());
  EXPECT_EQ(operations[3].result, "void");

  // Index 18 is SeekMat's place in declaration order. An operation declared ahead of it moves it
  // to 19.
  const DialogOperation& seek = DialogOperations<EquipBag>()[18];
  EXPECT_EQ(seek.name, "SeekMat");
  EXPECT_EQ(seek.result, "Ref<ItemBase>");
  EXPECT_EQ(seek.parameter_types, (std::vector<std::string>{"eItemType", "int32_t", "int32_t"}));
}

// Asking for a dialog with no installed instance gives an empty handle and logs an error rather
// than throwing.
TEST_F(DialogContractTest, AnUnregisteredDialogIsNullAndSaysSo) {
  EXPECT_FALSE(HotFixSingleton<AccountDlg>::Instance());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "instance of type HotFixSingleton<AccountDlg> is not initialized"));
  log.Clear();
}

// The recorded text prints enum values by name, strings in quotes, and both null references and an
// empty OnChoosed as null. Arguments that were left out do not appear, so the two ShowUp overloads
// stay distinguishable.
TEST_F(DialogContractTest, ARecordingDialogRecordsOverloadedCallsWithTheirArguments) {
  InstallRecordingDialog<ShenBaoDlg>();
  InstallRecordingDialog<ShowItemDetailDlg>();
  ShenBaoDlg::Instance()->ShowUp();
  ShenBaoDlg::Instance()->ShowUp(eShenBaoType::PanYunLv);
  ShowItemDetailDlg::Instance()->ShowUp(nullptr, nullptr, true);
  ShowItemDetailDlg::Instance()->ShowBottomBtn("ui_buy", false, OnChoosed());

  EXPECT_EQ(DialogRecorder::Current().Texts(), (std::vector<std::string>{
                                                   "ShenBaoDlg.ShowUp()",
                                                   "ShenBaoDlg.ShowUp(PanYunLv)",
                                                   "ShowItemDetailDlg.ShowUp(null, null, true)",
                                                   "ShowItemDetailDlg.ShowBottomBtn(\"ui_buy\", false, null)",
                                               }));
  // The argument is also kept with its type, so a test can compare the enum value itself instead
  // of its printed name.
  EXPECT_EQ(DialogRecorder::Current().Calls()[1].Argument<eShenBaoType>(0), eShenBaoType::PanYunLv);
}

// An operation nobody configured returns its type's default, here 0 and an empty reference.
// SetResult fixes one value, while SetAnswer computes the value from each recorded call.
TEST_F(DialogContractTest, ARecordingDialogAnswersWithADefaultOrWhatTheTestSet) {
  InstallRecordingDialog<EquipBag>();
  DialogRecorder& recorder = DialogRecorder::Current();
  EXPECT_EQ(EquipBag::Instance()->GetItemCount(eItemType::None, 1, 2), 0);
  EXPECT_FALSE(EquipBag::Instance()->GetEquipItemAt(3));

  recorder.SetResult("EquipBag", "IsBagAlmostFull", true);
  // Argument 0 is the item type, so 1 and 2 are the two numbers: for (None, 3, 4) the answer is 3
  // * 10 + 4 = 34.
  recorder.SetAnswer("EquipBag", "GetItemCount", [](const RecordedCall& call) {
    return call.Argument<int32_t>(1) * 10 + call.Argument<int32_t>(2);
  });
  EXPECT_TRUE(EquipBag::Instance()->IsBagAlmostFull());
  EXPECT_EQ(EquipBag::Instance()->GetItemCount(eItemType::None, 3, 4), 34);

  // Storing a result of the wrong type goes through; the ArgumentError comes only when the
  // operation is called and has to return it.
  recorder.SetResult("EquipBag", "GetEquipCount", std::string("seven"));
  EXPECT_THROW(EquipBag::Instance()->GetEquipCount(), ArgumentError);
}

TEST_F(DialogContractTest, ADialogCanCallBackTheActionItWasGiven) {
  InstallRecordingDialog<ShowStoryDlg>();
  // The answer runs inside ShowUp, so the callback, argument 2, has already fired when ShowUp
  // returns and the counter can be checked at once.
  DialogRecorder::Current().SetAnswer("ShowStoryDlg", "ShowUp",
                                      [](const RecordedCall& call) { call.Argument<Action>(2)(); });
  int over = 0;
  ShowStoryDlg::Instance()->ShowUp("title", "content", Action::Keyed([&over] { ++over; }));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(DialogRecorder::Current().Texts(),
            (std::vector<std::string>{"ShowStoryDlg.ShowUp(\"title\", \"content\", callback)"}));
}

TEST_F(DialogContractTest, EveryDialogCanHaveARecordingStandIn) {
  // The comparison of vectors includes order, so DialogsWithoutAnInstance must list the names in
  // the order of AllDialogs.
  std::vector<std::string> every_dialog;
  for (const DialogDescription& dialog : AllDialogs()) every_dialog.emplace_back(dialog.name);
  EXPECT_EQ(DialogsWithoutAnInstance(), every_dialog);

  InstallAllRecordingDialogs();
  EXPECT_EQ(DialogsWithoutAnInstance(), std::vector<std::string>{});
  MailDlg::Instance()->RemoveMails({"3", "4"});
  TitleDlg::Instance()->ShowUp(false);
  EXPECT_EQ(DialogRecorder::Current().Texts(),
            (std::vector<std::string>{"MailDlg.RemoveMails([\"3\", \"4\"])", "TitleDlg.ShowUp(false)"}));
}

}  // namespace
}  // namespace brevink
