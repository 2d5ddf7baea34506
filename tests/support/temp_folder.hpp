// A folder of its own for a test, removed afterwards.
#pragma once

#include <filesystem>
#include <string_view>

namespace brevink {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// Writes `contents` to `relative`, making its folders.
  std::filesystem::path Write(std::string_view relative, std::string_view contents) const;

 private:
  std::filesystem::path _path;
};

}  // namespace brevink
