// The folders' rules of inclusion, read from the sources themselves: the platform knows nothing of the
// game or the program, the client nothing of the sample world or the tests, and the libraries other
// than fmt, GLM and JSON stay inside the platform's (and the program's) source files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace brevink {
namespace {

const std::filesystem::path kSource = std::filesystem::path(BREVINK_SOURCE_DIR) / "src";

/// "file:line: include" for every include line of the sources below `folder` that matches `pattern`,
/// skipping the files for which `exempt` holds.
std::vector<std::string> IncludesMatching(const std::filesystem::path& folder, const std::regex& pattern,
                                          bool (*exempt)(const std::filesystem::path&) = nullptr) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
    if (exempt && exempt(path)) continue;
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (std::regex_search(line, pattern)) {
        found.push_back(std::filesystem::relative(path, kSource).string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(LayeringTest, ThePlatformIncludesNothingOfTheGameOrTheProgram) {
  EXPECT_EQ(IncludesMatching(kSource / "platform", std::regex(R"(#\s*include\s*"(game|app)/)")),
            std::vector<std::string>{});
}

TEST(LayeringTest, TheClientIncludesNothingOfTheSampleWorldOrTheTests) {
  EXPECT_EQ(IncludesMatching(kSource, std::regex(R"(#\s*include\s*"(sample|tests|support|fuzz|bench)/)")),
            std::vector<std::string>{});
}

TEST(LayeringTest, OnlyPlatformSourcesIncludeTheLibrariesBehindIt) {
  // A platform header may wrap a library only where it is private to its folder or is the wrapper.
  auto platform_source = [](const std::filesystem::path& path) {
    const std::string relative = std::filesystem::relative(path, kSource).generic_string();
    return (relative.starts_with("platform/") && path.extension() == ".cpp") ||
           relative == "platform/net/net_core.hpp" || relative == "platform/net/byte_stream.hpp" ||
           relative == "platform/net/byte_stream_tls.hpp" || relative == "platform/net/http_request_impl.hpp" ||
           relative == "platform/net/web_socket_connection.hpp" || relative == "platform/net/precompiled.hpp" ||
           relative == "platform/window/precompiled.hpp" || relative == "platform/base/ordered_map.hpp";
  };
  EXPECT_EQ(IncludesMatching(kSource / "platform",
                             std::regex(R"(#\s*include\s*<(boost/(?!json)|lua|SDL|openssl/|zlib|tsl/|utf8|CLI/))"),
                             +platform_source),
            std::vector<std::string>{});
  EXPECT_EQ(IncludesMatching(kSource / "game",
                             std::regex(R"(#\s*include\s*<(boost/(?!json)|lua|SDL|openssl/|zlib|tsl/|utf8|CLI/))")),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace brevink
