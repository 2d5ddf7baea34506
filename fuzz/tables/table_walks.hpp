// What the tables fuzzer knows of each table: its file, how its rows come in, its after-load hook and
// its walk, which runs every getter and look-up on every row with a few probing numbers. The entry
// (tables.cpp) keeps the load order; each topic file here walks its tables and lists their entries.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "fuzz_tables.hpp"
#include "fuzz_target.hpp"
#include "platform/base/bytes.hpp"

namespace brevink::fuzz {

struct TableEntry {
  std::string_view file;
  void (*fill)(ByteSpan bytes);
  void (*loaded)();
  void (*walk)();
};

/// The entries of the unit, natal-treasure, pill, spirit-beast and battle tables.
std::span<const TableEntry> UnitTableEntries();
/// The entries of the technique and heart-method tables.
std::span<const TableEntry> TechniqueTableEntries();
/// The entries of the item, shop and area tables.
std::span<const TableEntry> ItemTableEntries();
/// The entries of the error code, quest, story, map and progress tables.
std::span<const TableEntry> WorldTableEntries();

/// Builds the character templates with their own load step, then reads every one.
void WalkCharacters(Engine& engine);

// For the walks.

/// Levels and counts for the getters; the level formulas walk every ten levels, so these stay in reach.
inline constexpr int32_t kProbes[] = {-1, 0, 1, 2, 3, 5, 9, 10, 11, 30, 31, 50, 51, 61, 100, 101, 1000};
/// Keys for the look-ups, the extremes included.
inline constexpr int32_t kKeys[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 3, 5, 9, 10, 61, 100, 1000,
                                    std::numeric_limits<int32_t>::max()};

template <class T>
using Access = TableAccess<T>;

/// Visits every row of table T that came out.
template <class T>
void ForRows(void (*visit)(typename T::Row& row)) {
  for (const auto& [key, row] : Access<T>::Rows(T::Instance())) {
    if (row) visit(*row);
  }
}

template <class E>
E As(int32_t number) {
  return static_cast<E>(number);
}

/// The entry of table T, walked by `kWalk`.
template <class T, void (*kWalk)(T& table)>
constexpr TableEntry EntryOf() {
  return {T::_table_file_name, [](ByteSpan bytes) { FillTable<T>(bytes); },
          [] { Try([] { Access<T>::Loaded(T::Instance()); }); }, [] { kWalk(T::Instance()); }};
}

}  // namespace brevink::fuzz
