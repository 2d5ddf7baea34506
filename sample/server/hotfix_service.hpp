// The sample server's hot-fix service: the list of the current release files of the sample's client
// version, and the downloads of those files. A file of the hot-fix folder stands in front of the
// release file of the same name, so that the list names one changed file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brevink::sample {

struct ServiceReply {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;
};

class HotFixService {
 public:
  HotFixService(std::filesystem::path release_folder, std::filesystem::path hotfix_folder, std::string version);

  /// The reply to `target` (path and query), or none when the path is not this service's.
  std::optional<ServiceReply> Handle(std::string_view target) const;

  static constexpr std::string_view kListPath = "/game-service/hero/hotfix";
  static constexpr std::string_view kFilesPath = "/client_hotfix/";

 private:
  ServiceReply List(std::string_view query) const;
  ServiceReply File(std::string_view name) const;
  /// The file to serve under `name`: the hot-fix copy, else the release copy; none for other names.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  std::filesystem::path _release_folder;
  std::filesystem::path _hotfix_folder;
  std::string _version;
};

}  // namespace brevink::sample
