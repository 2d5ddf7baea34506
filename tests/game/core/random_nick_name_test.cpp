/*
 * Checks how random nicknames are drawn from word lists in a content folder: a family name joined
 * to a given name out of the pool for the requested sex. A test writes its lists, calls Start to
 * make the engine over them and then counts draws or compares names. Lists that are missing or
 * empty add nothing to the pool, and the name is then made of what remains.
 */
#include "game/core/random_nick_name.hpp"

#include <gtest/gtest.h>

#include <map>

#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// An engine over a content folder that holds the word lists a case writes.
class RandomNickNameTest : public testing::Test {
 protected:
  TempFolder content;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<CapturedLog> log;

  void Start() {
    EngineOptions options;
    // A fixed seed makes the draws repeatable, so the statistical bounds do not pass in one run
    // and fail in the next.
    options.seed = 7;
    options.content = content.Path();
    engine = std::make_unique<Engine>(options);
    log = std::make_unique<CapturedLog>(engine->Log());
  }
  void WriteList(std::string_view name, std::string_view text) {
    content.Write("RandomNames/" + std::string(name) + ".txt", text);
  }
};

TEST_F(RandomNickNameTest, EveryNameOfThePoolIsEquallyLikelyWhateverTheListSizes) {
  WriteList("xing", "李");
  WriteList("male1", "A\nB\r\n\r\nC\r");  // line ends of every kind; empty lines skipped
  WriteList("male2", "D");
  WriteList("female1", "E\n");
  WriteList("female2", "F\n");
  Start();
  std::map<std::string, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++counts[RandomNickName::GetRandomName(eNickNameSexType::Male)];
  ASSERT_EQ(counts.size(), 4u);
  for (std::string_view name : {"李A", "李B", "李C", "李D"}) {
    // male1 holds three names and male2 one, so each of the four expects 1000 of 4000 draws, give
    // or take 200. Choosing a list first would give 李D about 2000.
    EXPECT_NEAR(counts[std::string(name)], kDraws / 4, kDraws / 20) << name;
  }

  counts.clear();
  for (int i = 0; i < 600; ++i) ++counts[RandomNickName::GetRandomName(eNickNameSexType::NoRequirement)];
  // NoRequirement pools both sexes: 4 male and 2 female given names with one family name make 6.
  EXPECT_EQ(counts.size(), 6u);
  EXPECT_EQ(log->Count(eLogLevel::Error), 0) << log->Errors();
}

TEST_F(RandomNickNameTest, AMissingListIsLoggedOnceAndCountsAsEmpty) {
  WriteList("xing", "王\n张\n");
  WriteList("female1", "Lan\nMei\n");
  Start();
  std::map<std::string, int> counts;
  for (int i = 0; i < 100; ++i) ++counts[RandomNickName::GetRandomName(eNickNameSexType::Female)];
  for (const auto& [name, count] : counts) {
    EXPECT_TRUE(name == "王Lan" || name == "王Mei" || name == "张Lan" || name == "张Mei") << name;
  }
  EXPECT_EQ(counts.size(), 4u);
  // male1, male2 and female2 are missing: one error each, not one a draw.
  EXPECT_EQ(log->Count(eLogLevel::Error), 3) << log->Errors();
  EXPECT_TRUE(log->Contains(eLogLevel::Error, "cannot load TextAsset from RandomNames/female2"));
  log->Clear();

  std::string name = RandomNickName::GetRandomName(eNickNameSexType::Male);  // an empty pool
  // With no given names the family name stands alone; the unknown value 7 below ends the same way.
  EXPECT_TRUE(name == "王" || name == "张") << name;
  name = RandomNickName::GetRandomName(static_cast<eNickNameSexType>(7));
  EXPECT_TRUE(name == "王" || name == "张") << name;
  EXPECT_EQ(log->Count(eLogLevel::Error), 0);
}

TEST_F(RandomNickNameTest, WithoutFamilyNamesOnlyTheGivenNameIsDrawn) {
  WriteList("male1", "Feng\n");
  WriteList("male2", "");
  Start();
  EXPECT_EQ(RandomNickName::GetRandomName(eNickNameSexType::Male), "Feng");
  log->Clear();
}

}  // namespace
}  // namespace brevink
