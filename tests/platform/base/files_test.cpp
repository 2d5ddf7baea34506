/*
 * Checks the file helpers against a real temporary folder: whole-file replacement, permission
 * bits, error logging, folder listing and keeping relative paths inside a root. The fixture owns
 * the folder, and its Put and Text go through the helpers under test instead of separate file
 * code. Two tests swap the current log for one they can inspect, because a failed write or
 * replacement must be logged as well as returned.
 */
#include "platform/base/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/log.hpp"
#include "support/current_log.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

namespace fs = std::filesystem;

/// A fresh folder for one test, removed with its contents afterwards.
class FilesTest : public ::testing::Test {
 protected:
  // A failed ASSERT_TRUE returns from Put only, so the calling test carries on with the failure
  // recorded.
  void Put(const fs::path& path, std::string_view text) { ASSERT_TRUE(WriteFileAtomic(path, ToBytes(text))); }
  // A missing file and an empty one both give empty text here, so tests that need the difference
  // call ReadFile directly.
  std::string Text(const fs::path& path) { return ToText(ReadFile(path).value_or(Bytes{})); }

  TempFolder _temp;
  // Must stay declared after _temp, because members are initialised in declaration order and this
  // one reads the path from it.
  fs::path _folder = _temp.Path();
};

mode_t ModeOf(const fs::path& path) {
  struct stat info{};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file-type bits and keeps the read, write and execute bits, so the result
  // compares directly with values such as 0644.
  return info.st_mode & 0777;
}

TEST_F(FilesTest, WriteReplacesContentsAndReadReturnsThem) {
  fs::path file = _folder / "data.bin";
  EXPECT_FALSE(ReadFile(file));
  // A zero byte, both line-end bytes and bytes above 0x7F would reveal a read that stops early or
  // translates text.
  Bytes binary = {0x00, 0xFF, 0x0A, 0x0D, 0x80};
  ASSERT_TRUE(WriteFileAtomic(file, binary));
  EXPECT_EQ(ReadFile(file), binary);
  Put(file, "second");
  EXPECT_EQ(Text(file), "second");
  ASSERT_TRUE(WriteFileAtomic(file, Bytes{}));
  // An empty file yields a present value with no bytes in it, which differs from the absent value
  // given for a missing file.
  EXPECT_EQ(ReadFile(file), Bytes{});
  EXPECT_FALSE(ReadFile(_folder)) << "a folder is not a file";
}

TEST_F(FilesTest, InterruptedWriteLeavesOldContentsAndItsLeftoverIsReplaced) {
  fs::path file = _folder / "store.json";
  Put(file, "old");
  // What a kill between writing and renaming leaves: a half-written, read-only temporary file.
  fs::path leftover = _folder / "store.json.tmp";
  {
    std::FILE* out = std::fopen(leftover.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("half", out);
    std::fclose(out);
  }
  ::chmod(leftover.c_str(), 0400);
  EXPECT_EQ(Text(file), "old");

  // An ordinary user cannot open a 0400 file for writing, so this succeeds only if the write gets
  // the leftover out of its way.
  Put(file, "new");
  EXPECT_EQ(Text(file), "new");
  EXPECT_FALSE(fs::exists(leftover));
  // The listing holds bare entry names, not full paths.
  EXPECT_EQ(ListFolder(_folder), std::vector<fs::path>{"store.json"});
}

TEST_F(FilesTest, OwnerOnlyFilesCannotBeReadByOthersWhateverTheUmask) {
  // With the umask at zero the system removes no permission bits, so the modes found come from the
  // write itself. Both results are kept and asserted only after the old mask is back, because an
  // early return would leave the changed mask to the tests that follow.
  mode_t old_umask = ::umask(0);
  fs::path secret = _folder / "secret";
  fs::path shared = _folder / "shared";
  bool wrote_secret = WriteFileAtomic(secret, ToBytes("x"), eFileMode::OwnerOnly);
  bool wrote_shared = WriteFileAtomic(shared, ToBytes("x"));
  ::umask(old_umask);
  ASSERT_TRUE(wrote_secret && wrote_shared);
  EXPECT_EQ(ModeOf(secret), 0600u);
  EXPECT_EQ(ModeOf(shared), 0644u);
  // Replacing a shared file owner-only restricts it too.
  ASSERT_TRUE(WriteFileAtomic(shared, ToBytes("y"), eFileMode::OwnerOnly));
  EXPECT_EQ(ModeOf(shared), 0600u);
}

TEST_F(FilesTest, FailedWriteIsLoggedAndReported) {
  std::vector<LogEntry> entries;
  {
    CurrentLogCapture log;
    EXPECT_FALSE(WriteFileAtomic(_folder / "missing" / "file", ToBytes("x")));
    // The entries are copied out because the capture ends with this block, before the checks run.
    entries = log.entries;
  }
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, eLogLevel::Error);
  EXPECT_NE(entries[0].context.find("missing"), std::string::npos);
}

TEST_F(FilesTest, AFinishedFileReplacesTheOldOneWholeAndAMissingOneLeavesItAlone) {
  Put(_folder / "table.csv", "old");
  Put(_folder / "table.csv.download", "new rows");
  EXPECT_TRUE(ReplaceFileWith(_folder / "table.csv", _folder / "table.csv.download"));
  EXPECT_EQ(Text(_folder / "table.csv"), "new rows");
  EXPECT_FALSE(FileExists(_folder / "table.csv.download"));

  Logger log;
  log.SetEcho(false);
  int errors = 0;
  log.AddSink([&](const LogEntry& entry) { errors += entry.level == eLogLevel::Error ? 1 : 0; });
  SetCurrentLog(&log);
  const bool replaced = ReplaceFileWith(_folder / "table.csv", _folder / "gone.download");
  // The current log points at a local object, so it is reset before any check and before that
  // object goes out of scope.
  SetCurrentLog(nullptr);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Text(_folder / "table.csv"), "new rows");
}

TEST_F(FilesTest, ExistsRemoveAndCreateFolders) {
  fs::path nested = _folder / "a" / "b";
  // Neither a nor b exists yet, so the missing parent has to be created too.
  ASSERT_TRUE(CreateFolders(nested));
  EXPECT_TRUE(CreateFolders(nested)) << "an existing folder is fine";
  fs::path file = nested / "f";
  EXPECT_FALSE(FileExists(file));
  Put(file, "x");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(nested)) << "a folder is not a file";
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_TRUE(RemoveFile(file)) << "nothing left to remove";
  EXPECT_FALSE(RemoveFile(nested)) << "folders are not removed";
  EXPECT_TRUE(fs::is_directory(nested));
  Put(_folder / "plain", "x");
  EXPECT_FALSE(CreateFolders(_folder / "plain")) << "a file is in the way";
}

TEST_F(FilesTest, FolderListIsSortedByBytes) {
  for (const char* name : {"b", "a0", "C", "a", "\xE4\xB8\xAD"}) Put(_folder / name, "x");
  CreateFolders(_folder / "B");
  // Names compare as raw bytes: upper case comes before lower case, a before the longer a0, and
  // the name starting with 0xE4 last. Folders are listed along with files.
  std::vector<fs::path> expected = {"B", "C", "a", "a0", "b", "\xE4\xB8\xAD"};
  EXPECT_EQ(ListFolder(_folder), expected);
  EXPECT_TRUE(ListFolder(_folder / "missing").empty());
}

TEST_F(FilesTest, ResolveInsideRefusesPathsThatLeaveTheRoot) {
  fs::path root = _folder / "content";
  fs::path outside = _folder / "outside";
  CreateFolders(root / "icons");
  CreateFolders(outside);
  Put(outside / "secret", "x");
  // The links test where a path really ends up: escape and secret_link lead out of the root, while
  // alias points to a folder within it.
  fs::create_directory_symlink(outside, root / "escape");
  fs::create_directory_symlink(root / "icons", root / "alias");
  fs::create_symlink(outside / "secret", root / "secret_link");

  // Any parent step is refused, even icons/.. which would only lead back to the root. The NUL case
  // passes its length of 9, since a plain C string would end at the zero byte and test icons/a
  // instead.
  const std::vector<std::pair<std::string, const char*>> refused = {
      {"", "empty"},
      {".", "only the root"},
      {"./", "only the root"},
      {"/etc/passwd", "absolute"},
      {"..", "parent"},
      {"../outside/secret", "parent"},
      {"icons/../../outside", "parent in the middle"},
      {"icons/..", "parent at the end"},
      {std::string("icons/a\0b", 9), "NUL byte"},
      {"escape/secret", "symbolic link to outside"},
      {"escape/new_file", "symbolic link to outside, file not yet there"},
      {"secret_link", "symbolic link to an outside file"},
  };
  for (const auto& [relative, why] : refused) {
    EXPECT_FALSE(ResolveInside(root, fs::path(relative))) << why << ": " << relative;
  }

  // Names made of or containing dots, such as ... and a..b, are ordinary names and not parent
  // steps. Extra ./ and doubled slashes are folded away, the alias link stays in the returned
  // path, and the target need not exist yet.
  const std::vector<std::pair<std::string, fs::path>> accepted = {
      {"icons/sword.png", root / "icons" / "sword.png"},
      {"./icons//sword.png", root / "icons" / "sword.png"},
      {"icons/tag:3|gold", root / "icons" / "tag:3|gold"},
      {"...", root / "..."},
      {"a..b/c", root / "a..b" / "c"},
      {"alias/x", root / "alias" / "x"},
      {"new_folder/new_file", root / "new_folder" / "new_file"},
  };
  for (const auto& [relative, expected] : accepted) {
    EXPECT_EQ(ResolveInside(root, relative), expected) << relative;
  }
}

TEST(PlainFileName, OnlyANameOfAnEntryInTheFolderPasses) {
  for (const std::string& name : {std::string("battle"), std::string("..png"), std::string(".hidden")}) {
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  }
  // The backslash is refused although POSIX systems allow it in names. The last string gives its
  // length so that the zero byte stays inside it.
  for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("/etc"), std::string("a\\b"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace brevink
