// The data tables as scripts reach them. A row crosses as its row type's script form (see
// table_row_codec.hpp); a table gives `GlobalX.SeekData(key...)` with one
// argument per key part, as its own SeekData takes them, answering the row or nil:
//
//   local stone = GlobalMatTable.SeekData(19, 1)
//   if stone then print(stone.name) end
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/tables/table_parser.hpp"
#include "game/tables/table_row_codec.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

namespace detail {

template <class Table, class... Parts>
void RegisterSeekData(ScriptHost& host, const std::string& path, std::tuple<Parts...>*) {
  host.Function(path + ".SeekData",
                [](Parts... parts) -> Ref<typename Table::Row> { return Table::Instance().SeekData(parts...); }, {});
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

/// `path`, a lookup of table class `Table` that scripts call on the table's single instance.
template <class Table, class R, class... A>
void RegisterTableCall(ScriptHost& host, std::string_view path, R (Table::*call)(A...) const,
                       std::vector<std::string> parameters = {}) {
  host.Function(
      path, [call](A... arguments) -> R { return (Table::Instance().*call)(std::forward<A>(arguments)...); },
      std::move(parameters));
}

/// Makes `GlobalX.SeekData` of table class `Table` reachable, X being the class's own name.
template <class Table>
void RegisterTableScript(ScriptHost& host) {
  // A table keyed by several parts without a typed SeekData of its own has none for scripts either.
  if constexpr (!std::is_void_v<decltype(detail::SeekParameters<Table>())>) {
    detail::RegisterSeekData<Table>(host, DemangledName(typeid(Table)), detail::SeekParameters<Table>());
  }
}

}  // namespace brevink
