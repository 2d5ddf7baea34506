/*
 * Checks how a mail is saved, how the two kinds of update merge into it, and how its attachments
 * are parsed on demand. Award() hands the award text to the registered DataParse and keeps the
 * list in _award_cache, but only when the list has items. Later reads then use the cache, while an
 * empty outcome leaves the way open for another try. The last two tests register a parser that
 * counts its calls to make this visible.
 */
#include "game/ui/dialogs/mail_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/hotfix/data_parse.hpp"
#include "game/hotfix/hotfix_singleton.hpp"

#include "platform/base/json.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class MailDataTest : public EngineFixture {};

// Builds a mail with its fields set and _award_cache left unset, so the first Award() has to parse
// unless a test fills the cache itself.
MailData Mail(int32_t id, eMailState state, int64_t time, std::string award, std::string title, std::string content) {
  MailData mail;
  mail._id = id;
  mail._state = state;
  mail._time = UnixTimeStamp(time);
  mail._award = std::move(award);
  mail._title = std::move(title);
  mail._content = std::move(content);
  return mail;
}

TEST(MailData, SavesContentTitleAndTheJoinedFieldsInThatOrder) {
  MailData mail = Mail(5, eMailState::Read, 1700000000, "a", "Gift", "For you");
  // The "d" field joins id, state, time and award with underscores: id 5, Read as 1, the time,
  // then "a". An empty award still leaves its underscore at the end, as in "0_3_0_".
  EXPECT_EQ(WriteJson(mail.Save()), R"({"c":"For you","t":"Gift","d":"5_1_1700000000_a"})");

  MailData empty = Mail(0, eMailState::Removed, 0, "", "", "");
  EXPECT_EQ(WriteJson(empty.Save()), R"({"c":"","t":"","d":"0_3_0_"})");
}

// The update carries id 9 on purpose: the mail keeps its own id 5.
TEST(MailData, AnUpdateTakesStateAndTime) {
  MailData mail = Mail(5, eMailState::Unread, 100, "a", "Gift", "For you");
  MailUpdateData update;
  update._id = 9;
  update._state = eMailState::GetAward;
  update._time = UnixTimeStamp(200);
  mail.Update(update);
  EXPECT_EQ(mail._id, 5);
  EXPECT_EQ(mail._state, eMailState::GetAward);
  EXPECT_EQ(mail._time, UnixTimeStamp(200));
}

// State and time are taken over in any case, but an empty title or content keeps the old one. The
// award stays "a" although the other mail brings "b".
TEST(MailData, AnotherMailGivesItsTitleAndContentOnlyWhereTheyAreNotEmpty) {
  MailData mail = Mail(5, eMailState::Unread, 100, "a", "Gift", "For you");
  mail.Update(Mail(6, eMailState::Read, 300, "b", "", "New text"));
  EXPECT_EQ(mail._title, "Gift");
  EXPECT_EQ(mail._content, "New text");
  EXPECT_EQ(mail._state, eMailState::Read);
  EXPECT_EQ(mail._time, UnixTimeStamp(300));
  EXPECT_EQ(mail._award, "a");

  mail.Update(Mail(6, eMailState::Read, 300, "", "Other", ""));
  EXPECT_EQ(mail._title, "Other");
  EXPECT_EQ(mail._content, "New text");
}

TEST_F(MailDataTest, KeptAttachmentsAreGivenWithoutParsingAgain) {
  MailData mail = Mail(5, eMailState::Unread, 100, "1^1^0^5", "Gift", "");
  // The two null entries only give the cache a size. No parser is registered, so a parse would
  // give an empty list instead of 2.
  mail._award_cache = ItemList{nullptr, nullptr};
  EXPECT_EQ(mail.Award().size(), 2u);
  EXPECT_EQ(log.Count(eLogLevel::Warning), 0);
}

// With no parser the read gives an empty list and logs an error, and the cache stays without a
// value rather than holding an empty list.
TEST_F(MailDataTest, AnAwardTextThatGivesNoListIsNotKept) {
  MailData mail = Mail(5, eMailState::Unread, 100, "1^1^0^5", "Gift", "");
  EXPECT_TRUE(mail.Award().empty());
  EXPECT_FALSE(mail._award_cache.has_value());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "is not initialized"));  // no parser registered yet
  log.Clear();
}

/// Parses awards into as many items as the text has '|'-separated parts, counting its calls; while
/// `ready` is false it gives nothing, as a script does whose tables are not loaded yet.
class CountingParser : public DataParse {
 public:
  int calls = 0;
  bool ready = true;
  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string& award) override {
    ++calls;
    if (!ready) return {};
    // One more part than there are separators: "a|b" has one '|' and gives 2 null references,
    // which is enough for tests that look only at the size.
    return std::vector<Ref<ItemBase>>(static_cast<std::size_t>(std::count(award.begin(), award.end(), '|') + 1));
  }
  // The remaining loaders exist to complete the interface; the tests here use only the award
  // parser.
  Ref<MailData> MailData_Load(const boost::json::object&) override { return nullptr; }
  Ref<MailUpdateData> MailUpdateData_Load(const std::string&) override { return nullptr; }
  Ref<ActionData> ActionData_Load(const std::string&) override { return nullptr; }
  Ref<ItemBase> ItemBase_Load(const std::string&) override { return nullptr; }
};

TEST_F(MailDataTest, TheFirstReadParsesTheAwardAndLaterReadsKeepIt) {
  auto parser = MakeRef<CountingParser>();
  // The parser must be registered before the first Award(), which is when the mail looks for it.
  HotFixSingleton<DataParse>::SetInstance(parser);
  MailData mail = Mail(5, eMailState::Unread, 100, "a|b", "Gift", "");
  EXPECT_EQ(mail.Award().size(), 2u);
  EXPECT_EQ(mail.Award().size(), 2u);
  EXPECT_EQ(parser->calls, 1);
}

TEST_F(MailDataTest, AParseThatGivesNothingIsNotKeptSoALaterReadFindsTheAttachments) {
  auto parser = MakeRef<CountingParser>();
  parser->ready = false;
  HotFixSingleton<DataParse>::SetInstance(parser);
  MailData mail = Mail(5, eMailState::Unread, 100, "a|b|c", "Gift", "");
  EXPECT_TRUE(mail.Award().empty());
  // The same mail is read again once the parser is ready. Had the empty list been kept, this read
  // would give 0 items and the call count would stay at 1.
  parser->ready = true;
  EXPECT_EQ(mail.Award().size(), 3u);
  EXPECT_EQ(parser->calls, 2);
}

}  // namespace
}  // namespace brevink
