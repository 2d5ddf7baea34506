// GlobalTable: what every static data table has in common. A table is filled once at start-up from
// its file and then only read; its rows keep the order of the file. It comes in three forms, by key:
//
//   class GlobalFaQiTable : public GlobalTable<int32_t, FaQiDataStatic, GlobalFaQiTable> { ... };
//   class GlobalMatTable : public GlobalTable<UnionKey<int32_t, int32_t>, MatDataStatic, GlobalMatTable> {
//    public:
//     Ref<MatDataStatic> SeekData(int32_t type, int32_t uid) const { return InternalSeekData(type, uid); }
//   };
//
// A table keyed by one field stores its rows under that field; one keyed by two or three fields under
// their union key text (table_key.hpp), which its own typed SeekData builds through InternalSeekData.
// The one object of each table class lives in the running engine: made, empty, on first use. A table's
// header declares its GlobalTable extern, and its source file compiles it once.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "game/core/singleton.hpp"
#include "game/startup/load_asset_result.hpp"
#include "game/tables/table_key.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

namespace detail {

/// Reads a table file through the resource manager, deciphered, and hands its bytes to `fill`; a file
/// that is missing or does not decipher (the resource manager has said why) is not handed over, and one
/// that `fill` fails to parse is logged and leaves the table as it was. One frame later `on_loaded` runs;
/// what it throws is logged with the class name of `table_type`. Nothing is rethrown.
Routine LoadTable(std::string table_file_name, std::function<void(ByteSpan)> fill, std::function<void()> on_loaded,
                  const std::type_info& table_type);

}  // namespace detail

template <class TKey, class TValue, class TTable>
class GlobalTable {
 public:
  using Key = TKey;
  using Row = TValue;
  using Dictionary = OrderedMap<StoredKeyOf<TKey>, Ref<TValue>>;
  using Parser = std::function<Dictionary(ByteSpan)>;
  /// The parser of the row type, which the table manager uses unless a table names another.
  using DefaultParser = TableParser<TValue>;

  virtual ~GlobalTable() = default;

  /// The table of the running engine; empty until its load step has run. Asking never loads.
  static TTable& Instance();

  /// Fills the table from `table_file_name` with `parser`, then, one frame later, runs OnLoaded. A
  /// file that does not parse is logged and leaves the table as it was; nothing is rethrown.
  Routine Load(std::string table_file_name, Parser parser);

  /// The row stored under `id`, or null; tables keyed by two or three fields look up through their own SeekData.
  Ref<TValue> SeekData(KeyArgumentOf<TKey> id) const
    requires(!IsUnionKey<TKey>)
  {
    const Ref<TValue>* row = _table.Find(id);
    return row ? *row : Ref<TValue>();
  }

  /// Every row, in file order.
  const Dictionary& Rows() const { return _table; }

 protected:
  /// The row stored under the union key of the parts, each typed as the table's key part; null when none.
  Ref<TValue> InternalSeekData(KeyArgumentOf<UnionKeyPartOf<TKey, 0>> key1,
                               KeyArgumentOf<UnionKeyPartOf<TKey, 1>> key2) const
    requires(UnionKeySize<TKey> == 2)
  {
    return SeekText(key1, key2);
  }
  Ref<TValue> InternalSeekData(KeyArgumentOf<UnionKeyPartOf<TKey, 0>> key1, KeyArgumentOf<UnionKeyPartOf<TKey, 1>> key2,
                               KeyArgumentOf<UnionKeyPartOf<TKey, 2>> key3) const
    requires(UnionKeySize<TKey> == 3)
  {
    return SeekText(key1, key2, key3);
  }

  /// Runs one frame after the rows are in, also when none could be loaded.
  virtual void OnLoaded() {}

  Dictionary _table;

 private:
  // Only TTable itself derives from GlobalTable<..., TTable>.
  GlobalTable() = default;
  GlobalTable(const GlobalTable&) = delete;
  GlobalTable& operator=(const GlobalTable&) = delete;
  friend TTable;

  template <class... Parts>
  Ref<TValue> SeekText(const Parts&... parts) const {
    fmt::basic_memory_buffer<char, 128> text;  // room enough that a look-up allocates nothing
    AppendUnionKey(text, parts...);
    const Ref<TValue>* row = _table.Find(std::string_view(text.data(), text.size()));
    return row ? *row : Ref<TValue>();
  }
};

// Defined out of the class, so that a table whose header declares its GlobalTable extern makes its
// one object (its constructor, destructor and storage) and its loading in its own source file only.

template <class TKey, class TValue, class TTable>
TTable& GlobalTable<TKey, TValue, TTable>::Instance() {
  return Engine::Current().Service<SingleInstances>().template Object<TTable>();
}

template <class TKey, class TValue, class TTable>
Routine GlobalTable<TKey, TValue, TTable>::Load(std::string table_file_name, Parser parser) {
  return detail::LoadTable(
      std::move(table_file_name), [this, parser = std::move(parser)](ByteSpan data) { _table = parser(data); },
      [this] { OnLoaded(); }, typeid(*this));
}

class ScriptHost;

/// Makes the lookup of table class `Table` reachable for scripts (table_row_scripts.hpp); a table's
/// header declares this extern, and its source file compiles it once.
template <class Table>
void RegisterTableScript(ScriptHost& host);

/// Loads table TTable from `file` with the parser of its row type: the table's step of the load order.
/// A table's header declares this extern, and its source file compiles it once.
template <class TTable>
Routine LoadTableStep(std::string file) {
  return TTable::Instance().Load(std::move(file), &TTable::DefaultParser::Parse);
}

// What a table compiles once, in its own source: its storage and loading, its load step and its script
// binding. The table's header declares them with BREVINK_TABLE_EXTERN(Table), after the class; its source
// compiles them with BREVINK_TABLE_COMPILED(Table).
#define BREVINK_TABLE_EXTERN(Table)                                 \
  extern template class GlobalTable<Table::Key, Table::Row, Table>; \
  extern template Routine LoadTableStep<Table>(std::string file);   \
  extern template void RegisterTableScript<Table>(ScriptHost & host)
#define BREVINK_TABLE_COMPILED(Table)                        \
  template class GlobalTable<Table::Key, Table::Row, Table>; \
  template Routine LoadTableStep<Table>(std::string file);   \
  template void RegisterTableScript<Table>(ScriptHost & host)

}  // namespace brevink
