// How a row type of a data table names its columns and its key: `Column("name", &Row::field)` for
// each column, gathered in a tuple, and `TableKey(&Row::field, ...)` (table_parser.hpp shows a row type).
#pragma once

#include <string_view>
#include <tuple>

namespace brevink {

/// One column of a row type: the header name and the field it fills.
template <class Row, class Field>
struct Column {
  constexpr Column(std::string_view column_name, Field Row::* field) : name(column_name), member(field) {}
  std::string_view name;
  Field Row::* member;
};

/// The field or fields that key a row type, in key order.
template <class Row, class... Fields>
struct TableKeyFields {
  std::tuple<Fields Row::*...> members;
};
template <class Row, class... Fields>
constexpr TableKeyFields<Row, Fields...> TableKey(Fields Row::*... members) {
  return {{members...}};
}

/// The columns of a row type, as a tuple of Column: its `kColumns`, unless its table's source file
/// specializes this.
template <class Row>
constexpr auto kColumnsOf = Row::kColumns;

}  // namespace brevink
