// The inputs that once made a fuzzer fail, replayed through the fuzzer's own entry: each must now run to
// its end under the sanitizers. Each folder of fuzz/regressions is named for its target.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "fuzz_target.hpp"
#include "platform/base/files.hpp"

namespace brevink::fuzz {
namespace {

const std::filesystem::path kRegressions = std::filesystem::path(BREVINK_SOURCE_DIR) / "fuzz/regressions";

TEST(FuzzRegressionsTest, EveryKeptInputRunsThroughItsTargetsEntry) {
  std::set<std::string> names;
  for (const Target& target : Targets()) {
    names.emplace(target.name);
    for (const std::filesystem::path& entry : ListFolder(kRegressions / target.name)) {
      const std::filesystem::path file = kRegressions / target.name / entry;
      SCOPED_TRACE(file.string());
      std::optional<Bytes> bytes = ReadFile(file);
      ASSERT_TRUE(bytes);
      target.entry(*bytes);
    }
  }
  EXPECT_EQ(names.size(), 5u) << "one entry for each fuzzer";
  // A folder that names no target would never replay.
  for (const std::filesystem::path& entry : ListFolder(kRegressions)) {
    if (std::filesystem::is_directory(kRegressions / entry)) EXPECT_TRUE(names.contains(entry.string())) << entry;
  }
}

}  // namespace
}  // namespace brevink::fuzz
