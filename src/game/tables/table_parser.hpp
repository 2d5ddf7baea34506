// The one parser of the data tables: it turns a table file's bytes into the table's rows, driven by
// the row type's own list of columns. A row type declares, once, its key and its columns:
//
//   struct ErrorCodeStatic {
//     int32_t code = 0;
//     std::string client_message;
//     static constexpr auto kKey = TableKey(&ErrorCodeStatic::code);
//   };
//   using ErrorCodeStaticParser = TableParser<ErrorCodeStatic>;
//
// and, in the table's source file, where its parser is compiled:
//
//   template <>
//   constexpr auto kColumnsOf<ErrorCodeStatic> = std::tuple(
//       Column("code", &ErrorCodeStatic::code), Column("client_message", &ErrorCodeStatic::client_message));
//
// A row type that only one source file uses may instead keep the list in the class, as `kColumns`.
// Building a column list costs every file that sees it; the game's tables are included by a great
// many files that only look rows up, so their lists stay in the source that parses them.
//
// The file is read by CsvReader. Its first record names the columns; they may come in any order and
// extra ones are ignored. Every data record must have as many cells as the header, every column of the
// row must be in the header, and no two rows may share a key; any of these faults, or a file without
// a header, throws and fails the whole file. A cell that does not convert leaves its field at zero.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "game/tables/table_columns.hpp"
#include "game/tables/table_key.hpp"
#include "game/tables/table_row_codec.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/csv.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/number.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

namespace detail {

/// The key of a row: its key field's value, or the union key text of its key fields.
template <class Row, class... Fields>
auto RowKeyOf(const Row& row, const TableKeyFields<Row, Fields...>& key) {
  if constexpr (sizeof...(Fields) == 1) {
    return row.*std::get<0>(key.members);
  } else {
    return std::apply([&row](auto... members) { return UnionKeyText(row.*members...); }, key.members);
  }
}

template <class Row, class... Fields>
auto KeyTypeOf(const TableKeyFields<Row, Fields...>&) {
  if constexpr (sizeof...(Fields) == 1) {
    return std::type_identity<std::tuple_element_t<0, std::tuple<Fields...>>>{};
  } else {
    return std::type_identity<UnionKey<Fields...>>{};
  }
}

}  // namespace detail

/// The key type of a row type: its key field's type, or the UnionKey of its key fields.
template <class Row>
using RowKeyType = typename decltype(detail::KeyTypeOf(Row::kKey))::type;

/// Cell conversions, one per kind of field.
namespace table_cells {

/// Integer: blanks around, an optional sign, decimal digits; anything else gives 0.
inline void Convert(std::string_view cell, int32_t& field) { TryParseInt32(cell, field); }

/// Enumeration: the integer of the cell, whether or not a member has it.
template <class E>
  requires std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, int32_t>
void Convert(std::string_view cell, E& field) {
  int32_t number = 0;
  TryParseInt32(cell, number);
  field = static_cast<E>(number);
}

/// Flag: true for a non-zero integer; "true" is no integer and gives false.
inline void Convert(std::string_view cell, bool& field) {
  int32_t number = 0;
  TryParseInt32(cell, number);
  field = number != 0;
}

/// Decimal: "." as the point, an optional exponent; anything else gives 0.
inline void Convert(std::string_view cell, float& field) { TryParseFloat(cell, field); }

/// Vector: three decimals separated by '|'.
void Convert(std::string_view cell, Vector3& field);

/// Text: the cell as it stands.
inline void Convert(std::string_view cell, std::string& field) { field.assign(cell); }

}  // namespace table_cells

template <class Row>
class TableParser {
 public:
  using Key = RowKeyType<Row>;
  using Dictionary = OrderedMap<StoredKeyOf<Key>, Ref<Row>>;

  /// The rows of a table file, in file order; throws on a malformed file.
  static Dictionary Parse(ByteSpan file_content);

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

  // The class itself does not depend on the column list, so that naming the parser (an extern
  // instantiation, a look-up's types) builds none of it.

  /// The cell position of each column of the row type, found once for the whole file; a name that
  /// the header lacks is kMissing, which fails the first data record.
  static auto ColumnPositions(std::span<const std::string_view> header);
  static Ref<Row> ParseRow(std::span<const std::string_view> buffer, std::span<const std::size_t> positions);

  template <class Field>
  static void ParseCell(std::span<const std::string_view> buffer, std::size_t position,
                        const Column<Row, Field>& column, Row& row) {
    if (position == kMissing) throw IndexError(Format("no entry with the key \"{0}\"", column.name));
    table_cells::Convert(buffer[position], row.*column.member);
  }
};

// The members are defined out of the class, so that a table whose header declares its parser's
// instantiation extern has it compiled once, in the table's own source file.

template <class Row>
typename TableParser<Row>::Dictionary TableParser<Row>::Parse(ByteSpan file_content) {
  Dictionary rows;
  CsvReader reader(file_content);
  if (!reader.Next()) throw ParseError("the table file has no header record");
  const auto positions = ColumnPositions(reader.Cells());
  const std::size_t header_size = reader.Cells().size();
  for (int32_t record = 2; reader.Next(); ++record) {
    std::span<const std::string_view> cells = reader.Cells();
    if (cells.empty()) break;
    if (cells.size() != header_size) {
      throw ParseError(Format("columns size is not match to header size at line {0}.", record));
    }
    Ref<Row> row = ParseRow(cells, positions);
    auto key = detail::RowKeyOf(*row, Row::kKey);
    rows.Add(std::move(key), std::move(row));
  }
  return rows;
}

template <class Row>
auto TableParser<Row>::ColumnPositions(std::span<const std::string_view> header) {
  OrderedMap<std::string, std::size_t> index;
  for (std::size_t position = 0; position < header.size(); ++position) {
    index.Add(std::string(header[position]), position);
  }
  auto position_of = [&index](std::string_view name) {
    const std::size_t* found = index.Find(name);
    return found ? *found : kMissing;
  };
  constexpr auto& kColumns = kColumnsOf<Row>;
  std::array<std::size_t, std::tuple_size_v<std::remove_cvref_t<decltype(kColumns)>>> positions{};
  std::size_t next = 0;
  std::apply([&](const auto&... columns) { ((positions[next++] = position_of(columns.name)), ...); }, kColumns);
  return positions;
}

template <class Row>
Ref<Row> TableParser<Row>::ParseRow(std::span<const std::string_view> buffer, std::span<const std::size_t> positions) {
  Ref<Row> row = MakeRef<Row>();
  std::size_t next = 0;
  std::apply([&](const auto&... columns) { (ParseCell(buffer, positions[next++], columns, *row), ...); },
             kColumnsOf<Row>);
  return row;
}

// What a row type compiles once, in its table's source: its parser and its type for scripts. The table's
// header declares them with BREVINK_TABLE_ROW_EXTERN(Row), after the row; its source compiles them with
// BREVINK_TABLE_ROW_COMPILED(Row).
#define BREVINK_TABLE_ROW_EXTERN(Row)     \
  extern template class TableParser<Row>; \
  extern template const TypeInfo& TableRowType<Row>()
#define BREVINK_TABLE_ROW_COMPILED(Row) \
  template class TableParser<Row>;      \
  template const TypeInfo& TableRowType<Row>()

}  // namespace brevink
