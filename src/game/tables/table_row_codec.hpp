// How a data table's row crosses to scripts: as the shared row itself, read-only, whose fields are
// the columns its row type lists and whose methods are the getters the row type offers them. Every
// `Ref` of a row type, wherever it is a result or an argument (a lookup, a list of rows, a getter
// that answers another table's row), crosses this one way.
//
// A row type with getters for scripts declares them in a static function of its own, defined beside
// the table scripts:
//
//   static void ScriptOperations(TableRowOperations<UnitDataStatic>& row);
//   ...
//   row.Method("GetName", &UnitDataStatic::GetName);
#pragma once

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/tables/table_columns.hpp"
#include "platform/base/error.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

/// A row type of a data table: one with a key, and columns (kColumnsOf) where its table is compiled.
template <class T>
concept TableRow = requires { T::kKey; };

/// The getters of a row type that scripts call as `row:Name(...)`.
template <class Row>
class TableRowOperations {
 public:
  explicit TableRowOperations(TypeInfo& info) : _info(info) {}

  template <class R, class... A>
  TableRowOperations& Method(std::string_view name, R (Row::*method)(A...), std::vector<std::string> parameters = {}) {
    return Add<R, A...>(
        name, [method](Row& row, A... arguments) -> R { return (row.*method)(std::forward<A>(arguments)...); },
        std::move(parameters));
  }
  template <class R, class... A>
  TableRowOperations& Method(std::string_view name, R (Row::*method)(A...) const,
                             std::vector<std::string> parameters = {}) {
    return Add<R, A...>(
        name, [method](Row& row, A... arguments) -> R { return (row.*method)(std::forward<A>(arguments)...); },
        std::move(parameters));
  }
  /// A getter whose script form differs from the C++ one (an out parameter, a result in another
  /// shape): `call` takes the row first.
  template <class F>
  TableRowOperations& Method(std::string_view name, F call, std::vector<std::string> parameters = {}) {
    using Traits = detail::CallableTraits<F>;
    return Adapted<typename Traits::Result>(name, std::move(call), std::move(parameters),
                                            static_cast<typename Traits::Arguments*>(nullptr));
  }

 private:
  template <class R, class Self, class... A, class F>
  TableRowOperations& Adapted(std::string_view name, F call, std::vector<std::string> parameters,
                              std::tuple<Self, A...>*) {
    return Add<R, A...>(name, std::move(call), std::move(parameters));
  }

  template <class R, class... A, class F>
  TableRowOperations& Add(std::string_view name, F invoke, std::vector<std::string> parameters) {
    static_assert((ScriptPullable<std::remove_cvref_t<A>> && ...) &&
                      (std::is_void_v<R> || ScriptPushable<std::remove_cvref_t<R>>),
                  "a row getter for scripts needs arguments and a result that cross");
    MethodInfo info;
    info.name = name;
    info.call = [method = std::string(name)](void*, const MethodArguments&) {
      throw ArgumentError("the method " + method + " cannot be called by a message");
    };
    info.script_call = [invoke, parameters = std::move(parameters)](void* target, ScriptStack& stack) {
      auto bound = [&invoke, target](A... arguments) -> R {
        return invoke(*static_cast<Row*>(target), std::forward<A>(arguments)...);
      };
      return detail::InvokeFromStack<R, A...>(stack, 2, parameters, bound);
    };
    _info.methods.push_back(std::move(info));
    return *this;
  }

  TypeInfo& _info;
};

namespace detail {

/// A column as a field that scripts read and cannot set.
template <class Row, class Field>
FieldInfo ColumnField(std::string_view name, Field Row::* member) {
  FieldInfo field;
  field.name = name;
  field.script_get = [member](const void* target, ScriptStack& stack) {
    FieldCodec<Field>::Push(stack, static_cast<const Row*>(target)->*member);
  };
  return field;
}

}  // namespace detail

/// The script form of a row type: a field per column, none settable (the rows are shared by the
/// whole client and never change after loading), and the getters the row type declares. A table's
/// header declares it extern for its row types; the table's source file, which holds their columns,
/// compiles it.
template <TableRow Row>
const TypeInfo& TableRowType() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.name = DemangledName(typeid(Row));
    built.cpp_type = typeid(Row);
    std::apply(
        [&built](const auto&... columns) {
          (built.fields.push_back(detail::ColumnField(columns.name, columns.member)), ...);
        },
        kColumnsOf<Row>);
    if constexpr (requires(TableRowOperations<Row>& row) { Row::ScriptOperations(row); }) {
      TableRowOperations<Row> operations(built);
      Row::ScriptOperations(operations);
    }
    return built;
  }();
  return info;
}

/// A row that has no hand-made description crosses in its script form; nil for none.
template <TableRow Row>
  requires(!Described<Row>)
struct FieldCodec<Ref<Row>> {
  /// Rows come from their table files only; a described field of a row type is for reading.
  static void Load(Ref<Row>&, const boost::json::value&, LoadContext& context) {
    context.Fail("a table row cannot be written in a scene or template");
  }
  static void Push(ScriptStack& stack, const Ref<Row>& row) {
    if (!row) return stack.PushNil();
    stack.PushShared(std::shared_ptr<void>(row.Shared()), TableRowType<Row>(), const_cast<Row*>(row.Get()));
  }
  static Ref<Row> Pull(ScriptStack& stack, int index, std::string_view name) {
    std::shared_ptr<void> keep;
    void* object = stack.ToObject(index, TableRowType<Row>(), name, nullptr, &keep);
    if (!object) return {};
    if (!keep) stack.Expected(index, name, TableRowType<Row>().name);
    return Ref<Row>(std::shared_ptr<Row>(std::move(keep), static_cast<Row*>(object)));
  }
};

}  // namespace brevink
