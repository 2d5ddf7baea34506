/*
 * Runs short Lua chunks against the mail, badge and account types and compares the outcome with
 * the same objects seen from C++. The fixture registers the core and UI types with the script host
 * first, since the chunks use them by name. Results come back either as text through Report or as
 * objects handed over through functions that a test registers itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/core_scripts.hpp"
#include "game/player/account_data.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/ui/red_point.hpp"
#include "game/ui/ui_scripts.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class DialogRecordsScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  DialogRecordsScriptsTest() {
    RegisterCoreScripts(Host());
    RegisterUiScripts(Host());
  }
};

TEST_F(DialogRecordsScriptsTest, AScriptMakesAMailAndAppliesAStateChangeToIt) {
  Ref<MailData> mail;
  // Hands the object made by the script over to C++, so the checks after the chunk read the very
  // mail that the script changed.
  Host().Function("Keep", [&mail](Ref<MailData> made) { mail = std::move(made); }, {"mail"});
  // The saved text joins id, state, time and award with underscores: 3, 2, 1700000000 and "x".
  // Title and content are not part of it, so the title is checked on the object instead.
  EXPECT_EQ(Reported(R"(local mail = MailData.new()
                        mail._id, mail._title, mail._content, mail._award = 3, "gift", "for you", "x"
                        local update = MailUpdateData.new()
                        update._id, update._state, update._time = 3, 2, 1700000000
                        mail:Update(update)
                        Keep(mail)
                        Report(mail:Save().d .. "/" .. mail._time))"),
            "3_2_1700000000_x/1700000000");
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->_state, eMailState::GetAward);
  EXPECT_EQ(mail->_title, "gift");
}

TEST_F(DialogRecordsScriptsTest, AMailUpdatesFromAStateChangeOrFromAnotherMail) {
  // The newer mail replaces state, time and title, but its content was not set, and the old "text"
  // stays.
  EXPECT_EQ(Reported(R"(local mail = MailData.new()
                        mail._title, mail._content = "old", "text"
                        local newer = MailData.new()
                        newer._state, newer._time, newer._title = 1, 1700000100, "new"
                        mail:Update(newer)
                        Report(mail._state .. "/" .. mail._time .. "/" .. mail._title .. "/" .. mail._content))"),
            "1/1700000100/new/text");
  // The error text stays empty if nothing is thrown, and the search below then fails, so a missing
  // error cannot go unnoticed. A number fits neither overload, and the message has to list both.
  std::string error;
  try {
    Host().Run("MailData.new():Update(7)", "probe");
  } catch (const ScriptError& raised) {
    error = raised.what();
  }
  EXPECT_NE(error.find("no overload takes (number): Update(update: MailUpdateData); Update(mail_data: MailData)"),
            std::string::npos)
      << error;
}

TEST_F(DialogRecordsScriptsTest, AScriptSharesAnIntegerAndSetsBadgeCounts) {
  // The script calls RedPointManager without an object; reading the nodes from this component
  // shows that the calls reached it.
  auto badges = engine.CreateObject("badges")->AddComponent<RedPointManager>();
  EXPECT_EQ(Reported(R"(local level = IntWrapper.new()
                        level:SetValue(4)
                        RedPointManager.SetCount("quest/main", 2)
                        RedPointManager.SetVisible("quest/side", true)
                        Report(tostring(level:Value())))"),
            "4");
  ASSERT_NE(badges->FindNode("quest"), nullptr);
  // A visible leaf counts as one, so the parent sums 2 from "quest/main" and 1 from "quest/side".
  EXPECT_EQ(badges->FindNode("quest")->_sub_count, 3);
  Host().Run("RedPointManager.ClearChildCount('quest')", "probe");
  EXPECT_EQ(badges->FindNode("quest")->_sub_count, 0);
}

TEST_F(DialogRecordsScriptsTest, AnAccountsObservableValuesReadAsValueAndCannotBeReplaced) {
  auto account = MakeRef<AccountData>();
  account->_lingshi.SetValue(120);
  int heard = 0;
  account->_lingshi.AddListener(Delegate<void(int32_t)>::Keyed([&heard](int32_t value) { heard = value; }));
  Host().Function("Account", [account] { return account; });

  EXPECT_EQ(Reported("Report(tostring(Account()._lingshi.Value))"), "120");
  // The refused assignment must leave the old observable in place. The listener added before it
  // proves that: it still hears the change to 130.
  EXPECT_THROW(Host().Run("Account()._lingshi = {Value = 1}", "probe"), ScriptError);
  account->_lingshi.SetValue(130);
  EXPECT_EQ(heard, 130);
}

}  // namespace
}  // namespace brevink
