/*
 * Checks a table of texts read from a CSV file, looked up by key in the chosen language. The
 * fixture writes the built-in file before a test constructs its Localization, because the
 * constructor already loads it. Reload then takes the content from a hook if one is set and has an
 * answer, and otherwise from the built-in file. Problems with the content are reported through the
 * captured log and a false result, and a failed reload leaves the loaded texts in place.
 */
#include "platform/widgets/localization.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/error.hpp"
#include "platform/base/files.hpp"
#include "platform/base/log.hpp"
#include "support/current_log.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

namespace fs = std::filesystem;

// The first column is the key, and the other headings name the languages. The English text of
// tip_two_lines holds a backslash and an n, the Chinese one a real line break inside quotes; both
// must come out as a line break. ui_only_english stops after one text, and ui_count uses its
// arguments in a different order per language.
constexpr std::string_view kBuiltIn =
    "KEY,English,Chinese\n"
    "ui_ok,OK,\xE7\xA1\xAE\xE5\xAE\x9A\n"
    "tip_two_lines,\"First, then\\nsecond\",\"\xE4\xB8\x80\n\xE4\xBA\x8C\"\n"
    "ui_only_english,Only\n"
    "ui_count,\"{0} of {1:F1}\",\"{1:F1}\xE4\xB8\xAA{0}\"\n";

/// A built-in localisation file in a fresh folder, and a captured log.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteFileAtomic(_file, ToBytes(kBuiltIn))); }

  // The order of these members matters: the paths are built from _temp, and _entries refers into
  // _log, so what is used must be declared first.
  TempFolder _temp;
  fs::path _folder = _temp.Path();
  fs::path _file = _folder / "Localization.csv";
  CurrentLogCapture _log;
  std::vector<LogEntry>& _entries = _log.entries;
};

TEST_F(LocalizationTest, TextsComeInTheChosenLanguageAndAMissingKeyGivesTheKey) {
  Localization texts(_file);
  EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "Chinese"}));
  EXPECT_EQ(texts.Language(), "English") << "the first language until one is chosen";
  EXPECT_EQ(texts.Get("ui_ok"), "OK");
  EXPECT_EQ(texts.Get("tip_two_lines"), "First, then\nsecond");
  EXPECT_EQ(texts.Get("no_such_key"), "no_such_key");

  texts.SetLanguage("Chinese");
  EXPECT_EQ(texts.Language(), "Chinese");
  EXPECT_EQ(texts.Get("ui_ok"), "\xE7\xA1\xAE\xE5\xAE\x9A");
  EXPECT_EQ(texts.Get("tip_two_lines"), "\xE4\xB8\x80\n\xE4\xBA\x8C");
  EXPECT_EQ(texts.Get("ui_only_english"), "ui_only_english") << "a short record has no Chinese text";

  // A language that the file lacks is accepted and kept as the current one; lookups then give the
  // key, as for a missing text.
  texts.SetLanguage("French");
  EXPECT_EQ(texts.Language(), "French");
  EXPECT_EQ(texts.Get("ui_ok"), "ui_ok");
}

TEST_F(LocalizationTest, FormatByKeyFillsTheCurrentLanguagesText) {
  Localization texts(_file);
  // F1 rounds 2.25 to 2.3, and an argument that no placeholder uses is ignored. The reverse, a
  // placeholder without an argument, throws.
  EXPECT_EQ(texts.Format("ui_count", 3, 2.25f, "surplus"), "3 of 2.3");
  texts.SetLanguage("Chinese");
  // The literal is split because a hex escape takes in all hex digits that follow: written
  // together, the 3 would become part of \xAA.
  EXPECT_EQ(texts.Format("ui_count", 3, 2.25f),
            "2.3\xE4\xB8\xAA"
            "3");
  EXPECT_EQ(texts.Format("no_such_key", 1), "no_such_key");
  EXPECT_THROW(texts.Format("ui_count", 3), FormatError);
}

TEST_F(LocalizationTest, ReloadAsksTheHookFirstAndFallsBackToTheBuiltInFile) {
  Localization texts(_file);
  texts.SetLanguage("Chinese");
  std::vector<std::string> asked;
  // The languages stand in the opposite order here, so the texts must be found by heading and not
  // by column position. The key column's heading also differs from the built-in file's.
  std::optional<Bytes> answer = ToBytes("id,Chinese,English\nui_ok,\xE5\xA5\xBD,Fine\nui_new,\xE6\x96\xB0,New\n");
  // The hook reads answer by reference, so assigning to it below changes what the next Reload gets
  // without setting the hook again.
  texts.SetLoadHook([&](std::string_view name) {
    asked.emplace_back(name);
    return answer;
  });

  ASSERT_TRUE(texts.Reload());
  EXPECT_EQ(asked, std::vector<std::string>{"Localization.csv"});
  EXPECT_EQ(texts.Language(), "Chinese") << "the chosen language survives a reload";
  EXPECT_EQ(texts.Get("ui_ok"), "\xE5\xA5\xBD");
  EXPECT_EQ(texts.Get("ui_new"), "\xE6\x96\xB0");

  // An empty optional means that the hook has nothing to offer. The built-in file is read in full
  // again, so ui_new, known from the hook's content alone, is gone.
  answer = std::nullopt;
  ASSERT_TRUE(texts.Reload());
  EXPECT_EQ(texts.Get("ui_ok"), "\xE7\xA1\xAE\xE5\xAE\x9A");
  EXPECT_EQ(texts.Get("ui_new"), "ui_new");

  texts.SetLoadHook(nullptr);
  ASSERT_TRUE(texts.Reload());
  EXPECT_EQ(asked.size(), 2u) << "a removed hook is not asked";
}

TEST_F(LocalizationTest, FailedReloadKeepsTheTable) {
  Localization texts(_file);
  // In order: no content, a blank line, a heading without a language, and a language named twice.
  for (std::string_view broken : {"", "\r\n", "KEY\nui_ok\n", "KEY,English,English\nui_ok,a,b\n"}) {
    // Cleared per round so that the count below shows one log entry for this failure alone.
    _entries.clear();
    texts.SetLoadHook([&](std::string_view) { return std::optional<Bytes>(ToBytes(broken)); });
    EXPECT_FALSE(texts.Reload()) << broken;
    EXPECT_EQ(texts.Get("ui_ok"), "OK") << broken;
    EXPECT_EQ(_entries.size(), 1u) << broken;
  }
}

TEST_F(LocalizationTest, MissingBuiltInFileGivesKeys) {
  // Construction does not throw for an absent file. It logs an error and leaves the table empty,
  // with no language chosen.
  Localization texts(_folder / "absent.csv");
  EXPECT_EQ(texts.Get("ui_ok"), "ui_ok");
  EXPECT_TRUE(texts.Languages().empty());
  EXPECT_EQ(texts.Language(), "");
  EXPECT_FALSE(texts.Reload());
  ASSERT_FALSE(_entries.empty());
  EXPECT_EQ(_entries[0].level, eLogLevel::Error);
}

TEST_F(LocalizationTest, ARepeatedKeyKeepsItsFirstTexts) {
  // Replaces the fixture's file before the constructor reads it.
  ASSERT_TRUE(WriteFileAtomic(_file, ToBytes("KEY,English\nui_ok,first\nui_ok,second\n")));
  Localization texts(_file);
  EXPECT_EQ(texts.Get("ui_ok"), "first");
  ASSERT_EQ(_entries.size(), 1u);
  EXPECT_EQ(_entries[0].level, eLogLevel::Warning);
}

}  // namespace
}  // namespace brevink
