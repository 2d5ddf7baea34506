/*
 * Gives each instance its own directory under the system's temporary folder, named by process id
 * and a counter.
 */
#include "support/temp_folder.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

namespace brevink {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  _path = std::filesystem::temp_directory_path() /
          ("brevink-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids recur, so a folder left by a killed run could bear this name.
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The overload with an error code does not throw on a failed removal, which would end the
  // process from a destructor.
  std::filesystem::remove_all(_path, error);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view contents) const {
  std::filesystem::path file = _path / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << contents;
  return file;
}

}  // namespace brevink
