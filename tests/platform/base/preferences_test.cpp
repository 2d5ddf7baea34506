/*
 * Checks a small key-value store that is kept in memory, written to a JSON file by Save and read
 * back when a Preferences object is constructed. Most tests write with one object and read with a
 * second on the same folder, so the values must have gone through the file. The fixture also
 * captures the log, because a damaged store is reported there as an error while the store itself
 * starts empty. Such a file is moved aside, not overwritten.
 */
#include "platform/base/preferences.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/base/files.hpp"
#include "platform/base/log.hpp"
#include "support/current_log.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

namespace fs = std::filesystem;

/// A fresh data folder and a captured log for each test.
class PreferencesTest : public ::testing::Test {
 protected:
  fs::path StoreFile() const { return _folder / "preferences.json"; }
  // Plants a file directly, bypassing Preferences. A failed ASSERT here returns from this helper
  // only, so the calling test is marked as failed but runs on.
  void PutStore(std::string_view text) {
    ASSERT_TRUE(CreateFolders(_folder));
    ASSERT_TRUE(WriteFileAtomic(StoreFile(), ToBytes(text)));
  }
  int Errors() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [](const LogEntry& entry) { return entry.level == eLogLevel::Error; }));
  }

  // Members are initialised in the order of their declaration, and each path below uses the one
  // before it, so this order must stay.
  TempFolder _temp;
  fs::path _data = _temp.Path();
  // Only the name is formed here; a test that doesn't call PutStore relies on Save to create the
  // folder.
  fs::path _folder = _data / "settings";
  CurrentLogCapture _log;
  // Refers into _log, which therefore has to be declared first.
  std::vector<LogEntry>& _entries = _log.entries;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAfterSaving) {
  // The zero byte is added as a counted string, since a literal holding it would end there when
  // appended.
  const std::string text =
      "\xE7\x81\xB5\xE6\xA0\xB9 \"quoted\"\n\\tab\t\xF0\x9F\x90\x89" + std::string(1, '\0') + "end";
  {
    // The inner scope destroys this object before the file is read again.
    Preferences store(_folder);
    store.SetInt("min", std::numeric_limits<int32_t>::min());
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("big", std::numeric_limits<float>::max());
    store.SetFloat("negative_zero", -0.0f);
    // JSON numbers have no form for infinity or NaN, so these values test that the store writes
    // them in some other way.
    store.SetFloat("infinity", -std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("negative_nan", -std::numeric_limits<float>::quiet_NaN());
    store.SetString("text", text);
    store.SetString("empty", "");
    store.SetString("uid_1234.battle_speed_up", "2");
    ASSERT_TRUE(store.Save());
  }
  Preferences again(_folder);
  EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(again.GetFloat("big"), std::numeric_limits<float>::max());
  // Negative zero equals zero, so the sign bit has to be checked on its own.
  EXPECT_TRUE(std::signbit(again.GetFloat("negative_zero")));
  EXPECT_EQ(again.GetFloat("infinity"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so equality can't be used here.
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_TRUE(std::isnan(again.GetFloat("negative_nan")));
  EXPECT_EQ(again.GetString("text"), text);
  EXPECT_TRUE(again.HasKey("empty"));
  // A stored empty string counts as present and wins over the default.
  EXPECT_EQ(again.GetString("empty", "default"), "");
  EXPECT_EQ(again.GetString("uid_1234.battle_speed_up"), "2");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PreferencesTest, ReadingAnotherKindOrAMissingKeyGivesTheDefault) {
  Preferences store(_folder);
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  store.SetInt("k", 5);
  // A read of another kind doesn't convert: the integer 5 gives neither "5" nor 5.0, but the
  // default.
  EXPECT_EQ(store.GetString("k", "d"), "d");
  EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store.GetInt("k", 9), 5);
  store.SetString("k", "5");
  EXPECT_EQ(store.GetInt("k", 9), 9) << "a new kind replaces the old value";
  EXPECT_EQ(store.GetString("k"), "5");
}

TEST_F(PreferencesTest, DeletionsLastOnlyOnceSaved) {
  {
    Preferences store(_folder);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    // Deleting an absent key is accepted silently.
    store.DeleteKey("never_there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
  }
  {
    Preferences unsaved(_folder);
    // The first object deleted "a" after its last Save and was then destroyed, so the file still
    // holds the key: destruction doesn't save.
    EXPECT_TRUE(unsaved.HasKey("a"));
    unsaved.DeleteAll();
    EXPECT_FALSE(unsaved.HasKey("b"));
    ASSERT_TRUE(unsaved.Save());
  }
  Preferences cleared(_folder);
  EXPECT_FALSE(cleared.HasKey("a"));
  EXPECT_FALSE(cleared.HasKey("b"));
}

TEST_F(PreferencesTest, StoreIsOwnerOnlyInAFolderOfItsOwn) {
  // With the mask cleared, the permissions checked below come from the store itself and not from
  // the process settings.
  mode_t old_umask = ::umask(0);
  Preferences store(_folder);
  store.SetInt("a", 1);
  // The result is kept rather than asserted at once, because a failed ASSERT would leave the test
  // before the process-wide mask is restored.
  bool saved = store.Save();
  ::umask(old_umask);
  ASSERT_TRUE(saved);
  EXPECT_EQ(store.Path(), StoreFile());
  struct stat info{};
  ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
  // The mask 0777 drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(_folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PreferencesTest, LeftoverTemporaryFileOfAKilledSaveIsIgnored) {
  PutStore(R"({"format":1,"values":{"a":{"int":1}}})");
  // Stands for a save that was killed halfway: the text breaks off inside a key, next to an intact
  // store.
  ASSERT_TRUE(WriteFileAtomic(_folder / "preferences.json.tmp", ToBytes(R"({"format":1,"val)")));
  Preferences store(_folder);
  EXPECT_EQ(store.GetInt("a"), 1);
  store.SetInt("a", 2);
  // Saving must still work with the leftover in place.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Preferences(_folder).GetInt("a"), 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PreferencesTest, DamagedStoreIsSetAsideAndNeverOverwritten) {
  // A single bad entry condemns the whole file. Besides broken JSON, the rows cover another format
  // number, a wrong type for the values, an int one past the int32 maximum, an unknown kind and an
  // entry with two kinds.
  const std::vector<std::string> damaged = {
      "not json",
      R"({"format":1,"values":{"a":{"int":1}})",  // cut short
      "{}",
      R"({"format":2,"values":{}})",
      R"({"format":1,"values":[]})",
      R"({"format":1,"values":{"a":{"int":"1"}}})",
      R"({"format":1,"values":{"a":{"int":2147483648}}})",
      R"({"format":1,"values":{"a":{"float":"0.1x"}}})",
      R"({"format":1,"values":{"a":{"bool":true}}})",
      R"({"format":1,"values":{"a":{"int":1,"string":"1"}}})",
      "{\"format\":1,\"values\":{\"a\":{\"string\":\"\xFF\"}}}",
  };
  for (const std::string& contents : damaged) {
    // Each round needs an empty folder, as an earlier damaged copy would push the next one to a
    // numbered name, and an empty log, as exactly one error is expected.
    fs::remove_all(_folder);
    _entries.clear();
    PutStore(contents);
    Preferences store(_folder);
    EXPECT_FALSE(store.HasKey("a")) << contents;
    EXPECT_EQ(Errors(), 1) << contents;
    EXPECT_EQ(ReadFile(_folder / "preferences.json.damaged"), ToBytes(contents)) << contents;
    // The original name is free again, so a later Save can't destroy the damaged contents.
    EXPECT_FALSE(FileExists(StoreFile())) << contents;
  }
}

TEST_F(PreferencesTest, EarlierDamagedCopiesAreKept) {
  PutStore("first damage");
  Preferences first(_folder);
  first.SetInt("a", 1);
  ASSERT_TRUE(first.Save());
  // Replaces the good file that first has just saved, so the next load meets a second damaged one.
  ASSERT_TRUE(WriteFileAtomic(StoreFile(), ToBytes("second damage")));
  Preferences second(_folder);
  EXPECT_FALSE(second.HasKey("a"));
  EXPECT_EQ(ReadFile(_folder / "preferences.json.damaged"), ToBytes("first damage"));
  // The plain name is taken, so the second copy gets the suffix .1 and the first stays untouched.
  EXPECT_EQ(ReadFile(_folder / "preferences.json.damaged.1"), ToBytes("second damage"));
  ASSERT_TRUE(second.Save());
  // One error for each damaged load; the saves add none.
  EXPECT_EQ(Errors(), 2);
}

TEST_F(PreferencesTest, InvalidUtf8BecomesReplacementCharactersInsteadOfDamagingTheStore) {
  {
    Preferences store(_folder);
    store.SetString("key\xFF", "a\xC3");
    // Replacement happens on setting, before any save, and the lookup finds the value although it
    // is given the raw key.
    EXPECT_EQ(store.GetString("key\xFF"), "a\xEF\xBF\xBD");
    ASSERT_TRUE(store.Save());
  }
  Preferences again(_folder);
  // After reloading, the key is found under its replaced form, which is what the file holds.
  EXPECT_EQ(again.GetString("key\xEF\xBF\xBD"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace brevink
