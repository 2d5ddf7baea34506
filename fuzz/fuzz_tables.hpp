// Filling a table straight from bytes, as its load step does but without the content folder, for the
// fuzzers that need a few rows in place.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_target.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/files.hpp"

namespace brevink::fuzz {

/// Reaches the stored rows and the after-load hook of a table.
template <class T>
struct TableAccess : T {
  static typename T::Dictionary& Rows(T& table) { return table.*(&TableAccess::_table); }
  static void Loaded(T& table) { (table.*(&TableAccess::OnLoaded))(); }
};

/// Parses `bytes` into table T of the running engine, as its load step: a file that does not parse
/// leaves the table as it was. What the parser or the hook raises stays here.
template <class T>
void FillTable(ByteSpan bytes) {
  Try([&] { TableAccess<T>::Rows(T::Instance()) = T::DefaultParser::Parse(bytes); });
}

template <class T>
void FillTable(std::string_view text) {
  FillTable<T>(ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// The bytes of one of the sample world's table files, read once; empty when it is missing.
inline const Bytes& SampleTable(const std::string& file) {
  static std::map<std::string, Bytes> read;
  auto [at, added] = read.try_emplace(file);
  if (added) {
    std::optional<Bytes> bytes =
        ReadFile(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content/GlobalTables" / file);
    if (bytes) at->second = std::move(*bytes);
  }
  return at->second;
}

/// Fills table T from the sample world's file of it.
template <class T>
void FillSampleTable() {
  FillTable<T>(ByteSpan(SampleTable(std::string(T::_table_file_name))));
}

}  // namespace brevink::fuzz
