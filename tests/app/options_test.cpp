/*
 * Feeds argument lists to the client's option parser: a full valid one must fill the options, and
 * each bad one must give no options, an exit code other than 0 and a one-line message naming the
 * option at fault. A temporary folder supplies the paths that have to exist.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace brevink {
namespace {

TEST(ClientOptions, ReadsEveryOption) {
  TempFolder folder;
  // The config path must name a real file, as the missing one in the next test is refused.
  folder.Write("config.json", "{}");
  const std::string content = folder.Path().string();
  auto parsed =
      ParseClientOptions({"--headless", "--tour", "--content", content, "--config",
                          (folder.Path() / "config.json").string(), "--data-dir", "/tmp/x", "--seed", "7", "--frames",
                          "30", "--screenshot", (folder.Path() / "shot.png").string(), "--monkey", "90.5"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_TRUE(parsed.options->tour);
  EXPECT_EQ(parsed.options->seed, 7u);
  EXPECT_EQ(parsed.options->frames, 30);
  EXPECT_EQ(parsed.options->data_dir, "/tmp/x");
  // 90.5 has an exact binary form, so comparing with plain equality holds.
  EXPECT_EQ(parsed.options->monkey, 90.5);
}

TEST(ClientOptions, ABadOptionOrFileGetsOneLineAndAFailure) {
  TempFolder folder;
  const std::string content = folder.Path().string();
  // A list of arguments with one mistake in it, and the text that the message has to contain.
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  // Apart from the mistake each list is valid, with a real content folder unless that is the
  // mistake, so the message can only be about the option named.
  const Case cases[] = {
      {{"--content", content, "--bogus"}, "--bogus"},
      {{"--content", content + "/missing"}, "--content"},
      {{"--content", content, "--config", content + "/none.json"}, "--config"},
      {{"--content", content, "--frames", "-3"}, "--frames"},
      {{"--content", content, "--seed", "x"}, "--seed"},
      {{"--content", content, "--monkey", "0"}, "--monkey"},
      {{"--content", content, "--screenshot", content + "/no/dir/shot.png"}, "--screenshot"},
  };
  for (const Case& test : cases) {
    auto parsed = ParseClientOptions(test.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.exit_code, 0);
    // A message with any line break fails, even one at its very end.
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
    EXPECT_NE(parsed.message.find(test.says), std::string::npos) << parsed.message;
  }
}

}  // namespace
}  // namespace brevink
