/*
 * Checks how the update list is read: version codes split into numbers, served file names turned
 * into stored ones, and JSON entries accepted or refused. Tables of small inputs cover the odd
 * cases, and no engine is needed.
 */
#include "game/startup/hot_fix_file_data.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "platform/base/json.hpp"

namespace brevink {
namespace {

// A part that is empty or not a number counts as 0, so "3..4" gives 3.0.4 and "2.10.x.7" gives
// 2.10.0, its fourth part ignored. A leading space and plus sign are accepted, and no code at all
// gives 0.0.0.
TEST(AppVersionCodeTest, TakesTheFirstThreeNumbersAndKeepsTheText) {
  struct Case {
    std::optional<std::string> code;
    int32_t major, minor, revision;
    std::string printed, kept;
  };
  const Case cases[] = {
      {"2.10.x.7", 2, 10, 0, "2.10.0", "2.10.x.7"}, {"1.2", 1, 2, 0, "1.2.0", "1.2"},
      {"3..4", 3, 0, 4, "3.0.4", "3..4"},           {" +5.6.7", 5, 6, 7, "5.6.7", " +5.6.7"},
      {std::nullopt, 0, 0, 0, "0.0.0", ""},
  };
  for (const Case& c : cases) {
    AppVersionCode version(c.code);
    EXPECT_EQ(version._major, c.major) << c.kept;
    EXPECT_EQ(version._minor, c.minor) << c.kept;
    EXPECT_EQ(version._revision, c.revision) << c.kept;
    EXPECT_EQ(version.ToString(), c.printed);
    EXPECT_EQ(version.Code(), c.kept);
  }
}

// Only an ending counts, in either case: "a.test.csv" keeps its name, and ".test" becomes empty.
TEST(HotFixFileDataTest, AFileServedAsTestIsStoredWithoutTheSuffix) {
  HotFixFileData file;
  for (auto [server, local] :
       {std::pair{"HotFix_Project.dll.test", "HotFix_Project.dll"}, std::pair{"Unit.csv.TEST", "Unit.csv"},
        std::pair{"Unit.csv", "Unit.csv"}, std::pair{".test", ""}, std::pair{"a.test.csv", "a.test.csv"}}) {
    file._file_name = server;
    EXPECT_EQ(file.GetServerFileName(), server);
    EXPECT_EQ(file.GetLocalFileName(), local);
  }
}

TEST(HotFixFileDataTest, AnEntryNeedsAllSixKeysWithValuesOfTheirKind) {
  const std::string good = R"({"id":7,"filename":"Unit.csv","version":"1.0.2","md5":"AB","platform":1,"filesize":300})";
  Ref<HotFixFileData> file = HotFixFileData::Load(*ParseJson(good).value);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->_id, 7);
  EXPECT_EQ(file->_file_name, "Unit.csv");
  EXPECT_EQ(file->_version, "1.0.2");
  EXPECT_EQ(file->_md5, "AB");
  EXPECT_EQ(file->_platform, 1);
  EXPECT_EQ(file->_file_size, 300);

  // In turn: no size, a number as name, a size in quotes, a size of 2^32, which is too big for 32
  // bits, and two values that are not objects.
  for (const char* bad : {R"({"id":7,"filename":"Unit.csv","version":"1.0.2","md5":"AB","platform":1})",
                          R"({"id":7,"filename":3,"version":"1.0.2","md5":"AB","platform":1,"filesize":300})",
                          R"({"id":7,"filename":"a","version":"1.0.2","md5":"AB","platform":1,"filesize":"300"})",
                          R"({"id":7,"filename":"a","version":"1","md5":"AB","platform":1,"filesize":4294967296})",
                          R"(["Unit.csv"])", "null"}) {
    EXPECT_FALSE(HotFixFileData::Load(*ParseJson(bad).value)) << bad;
  }
}

}  // namespace
}  // namespace brevink
