// The data tables as scripts reach them. A row crosses as the shared row itself, read-only, whose
// fields are the columns its row type lists; a table gives `GlobalX.SeekData(key...)` with one
// argument per key part, as its own SeekData takes them, answering the row or nil:
//
//   local stone = GlobalMatTable.SeekData(19, 1)
//   if stone then print(stone.name) end
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

namespace detail {

/// A column as a field that scripts read and cannot set.
template <class Row, class Field>
FieldInfo ColumnField(const Column<Row, Field>& column) {
  FieldInfo field;
  field.name = column.name;
  field.script_get = [member = column.member](const void* target, ScriptStack& stack) {
    FieldCodec<Field>::Push(stack, static_cast<const Row*>(target)->*member);
  };
  return field;
}

}  // namespace detail

/// The script form of a row type: a field per column, none settable (the rows are shared by the
/// whole client and never change after loading).
template <class Row>
const TypeInfo& TableRowType() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.name = DemangledName(typeid(Row));
    built.cpp_type = typeid(Row);
    std::apply([&built](const auto&... columns) { (built.fields.push_back(detail::ColumnField(columns)), ...); },
               Row::kColumns);
    return built;
  }();
  return info;
}

/// Pushes a row in its script form; nil for none.
template <class Row>
void PushTableRow(ScriptStack& stack, const Ref<Row>& row) {
  if (!row) return stack.PushNil();
  stack.PushShared(std::shared_ptr<void>(row.Shared()), TableRowType<Row>(), const_cast<Row*>(row.Get()));
}

namespace detail {

/// A row as a script result: the codec of the call machinery, over the row's script form.
template <class Row>
struct ScriptTableRow {
  Ref<Row> row;
};

template <class Table, class... Parts>
void RegisterSeekData(ScriptHost& host, const std::string& path, std::tuple<Parts...>*) {
  host.Function(
      path + ".SeekData",
      [](Parts... parts) { return ScriptTableRow<typename Table::Row>{Table::Instance().SeekData(parts...)}; }, {});
}

template <class Row, class... Fields>
std::tuple<Fields...>* KeyPartsOf(const TableKeyFields<Row, Fields...>&) {
  return nullptr;
}

template <class R, class C, class... A>
std::tuple<std::remove_cvref_t<A>...>* ParametersOf(R (C::*)(A...) const) {
  return nullptr;
}

template <class Table, class... Parts>
constexpr bool SeeksBy(std::tuple<Parts...>*) {
  return requires(const Table& table, Parts... parts) { table.SeekData(parts...); };
}

/// The parameters of the script SeekData: the key parts where the table seeks by them, else those
/// of the table's own one SeekData (a table that walks its rows by other values).
template <class Table>
auto SeekParameters() {
  using KeyParts = decltype(KeyPartsOf(Table::Row::kKey));
  if constexpr (SeeksBy<Table>(KeyParts{})) {
    return KeyParts{};
  } else if constexpr (requires { ParametersOf(&Table::SeekData); }) {
    return ParametersOf(&Table::SeekData);
  }
}

}  // namespace detail

template <class Row>
struct FieldCodec<detail::ScriptTableRow<Row>> {
  static void Push(ScriptStack& stack, const detail::ScriptTableRow<Row>& value) { PushTableRow(stack, value.row); }
};

/// Makes `GlobalX.SeekData` of table class `Table` reachable, X being the class's own name.
template <class Table>
void RegisterTableScript(ScriptHost& host) {
  // A table keyed by several parts without a typed SeekData of its own has none for scripts either.
  if constexpr (!std::is_void_v<decltype(detail::SeekParameters<Table>())>) {
    detail::RegisterSeekData<Table>(host, DemangledName(typeid(Table)), detail::SeekParameters<Table>());
  }
}

}  // namespace brevink
