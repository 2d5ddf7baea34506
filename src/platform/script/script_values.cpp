// The script form of the value kinds that type.hpp only declares: rotations, colours and parsed JSON.
#include <array>

#include <lua.hpp>

#include "platform/base/json.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// Leaves the new table on top of the stack. Each number is pushed right above the table, so the
// table is at -2 when SetField stores the number and pops it.
template <std::size_t N>
void PushFields(ScriptStack& stack, const std::array<const char*, N>& names, const std::array<float, N>& values) {
  stack.NewTable(0, static_cast<int>(N));
  for (std::size_t index = 0; index < N; ++index) {
    stack.PushNumber(values[index]);
    stack.SetField(-2, names[index]);
  }
}

/// Reads the named number fields of a table; a missing one keeps its value in `values`.
template <std::size_t N>
void PullFields(ScriptStack& stack, int index, std::string_view name, std::string_view expected,
                const std::array<const char*, N>& names, std::array<float, N>& values) {
  // Expected does not return, so from here on the value is a table; nil raises too.
  if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, expected);
  // GetField pushes onto the stack, so a relative index such as -1 would then mean the field's
  // value instead of the table.
  const int table = stack.Absolute(index);
  for (std::size_t field = 0; field < N; ++field) {
    // Only nil counts as missing: a field holding false goes to ToNumber and raises an error that
    // names the parameter, not the field.
    if (stack.GetField(table, names[field])) values[field] = static_cast<float>(stack.ToNumber(-1, name));
    // GetField pushes a value even when it answers false, so the pop is needed on both paths.
    stack.Pop();
  }
}

// Declared ahead because this function and the two container functions below call each other;
// `depth` grows by one for each container entered.
void PushJson(lua_State* state, const boost::json::value& value, std::size_t depth);

void PushJsonObject(lua_State* state, const boost::json::object& object, std::size_t depth) {
  lua_createtable(state, 0, static_cast<int>(object.size()));
  for (const auto& [key, item] : object) {
    // Passing the length keeps a key whole even if it contains zero bytes.
    lua_pushlstring(state, key.data(), key.size());
    PushJson(state, item, depth + 1);
    // Takes both key and item off the stack. Storing nil creates no entry in a Lua table, so
    // {"a":null,"b":2} arrives with only b.
    lua_rawset(state, -3);
  }
}

void PushJsonArray(lua_State* state, const boost::json::array& array, std::size_t depth) {
  lua_createtable(state, static_cast<int>(array.size()), 0);
  for (std::size_t index = 0; index < array.size(); ++index) {
    PushJson(state, array[index], depth + 1);
    // JSON arrays count from 0 and Lua sequences from 1, so element 0 is stored at 1.
    lua_rawseti(state, -2, static_cast<lua_Integer>(index) + 1);
  }
}

void PushJson(lua_State* state, const boost::json::value& value, std::size_t depth) {
  // The depth limit bounds the C++ recursion. The slot check is separate: Lua's push functions do
  // not grow the stack, and a container holds its table, a key and an item there at once.
  if (depth > kJsonMaxDepth || !lua_checkstack(state, 4)) {
    throw ArgumentError("the JSON value is nested too deeply for scripts");
  }
  switch (value.kind()) {
    case boost::json::kind::null: lua_pushnil(state); break;
    case boost::json::kind::bool_: lua_pushboolean(state, value.get_bool()); break;
    case boost::json::kind::int64: lua_pushinteger(state, value.get_int64()); break;
    case boost::json::kind::uint64:
      // Lua integers are signed 64-bit, so 9223372036854775808 would turn negative in a cast. It
      // is pushed as a float instead, which may round larger values.
      if (value.get_uint64() > static_cast<std::uint64_t>(INT64_MAX)) {
        lua_pushnumber(state, static_cast<double>(value.get_uint64()));
      } else {
        lua_pushinteger(state, static_cast<lua_Integer>(value.get_uint64()));
      }
      break;
    case boost::json::kind::double_: lua_pushnumber(state, value.get_double()); break;
    case boost::json::kind::string: lua_pushlstring(state, value.get_string().data(), value.get_string().size()); break;
    case boost::json::kind::array: PushJsonArray(state, value.get_array(), depth); break;
    case boost::json::kind::object: PushJsonObject(state, value.get_object(), depth); break;
  }
}

boost::json::value PullJson(ScriptStack& stack, int index, std::string_view name, std::size_t depth);

/// True when the table's keys are exactly 1..n, n > 0.
bool IsSequence(lua_State* state, int table) {
  // The raw length of a table with gaps may be the end of any gapless run, so it is only a
  // candidate for n. The walk below confirms it: keys are distinct, so `length` keys within
  // 1..length leave no gap. {10, 20, x = 1} has length 2 and fails on x.
  const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(state, table));
  // An empty table could be either form; this answer makes PullJson read it as an object.
  if (length == 0) return false;
  lua_Integer count = 0;
  lua_pushnil(state);
  while (lua_next(state, table)) {
    // Drops the value but leaves the key, which lua_next needs to find the following entry.
    lua_pop(state, 1);
    if (!lua_isinteger(state, -1) || lua_tointeger(state, -1) < 1 || lua_tointeger(state, -1) > length) {
      // Leaving early must remove the key by hand; when the walk runs to its end, lua_next has
      // already taken it.
      lua_pop(state, 1);
      return false;
    }
    ++count;
  }
  return count == length;
}

// `table` must be an absolute position, since both branches push while reading it. The caller
// picks the form: PullJson asks IsSequence, the object and array codecs fix it.
boost::json::value PullJsonTable(ScriptStack& stack, int table, std::string_view name, std::size_t depth,
                                 bool as_array) {
  lua_State* state = stack.State();
  if (as_array) {
    boost::json::array array;
    // Only positions 1 to the raw length are read, so with the array form forced {10, 20, x = 1}
    // gives [10, 20].
    const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(state, table));
    for (lua_Integer element = 1; element <= length; ++element) {
      lua_rawgeti(state, table, element);
      array.push_back(PullJson(stack, lua_gettop(state), name, depth + 1));
      lua_pop(state, 1);
    }
    return array;
  }
  boost::json::object object;
  lua_pushnil(state);
  while (lua_next(state, table)) {
    std::string key;
    // The key's type is tested first because lua_tostring changes a number in place, which would
    // confuse lua_next. Integer keys become text here on a C++ copy: 5 gives "5".
    if (lua_type(state, -2) == LUA_TSTRING) {
      key = lua_tostring(state, -2);
    } else if (lua_isinteger(state, -2)) {
      key = std::to_string(lua_tointeger(state, -2));
    } else {
      // Thrown with the key and value still on the stack; a caller that catches it has to restore
      // the height, as ArgumentsConvert does with its guard.
      throw ArgumentError("bad argument '" + std::string(name) + "' (a JSON object's keys are texts or integers)");
    }
    object[key] = PullJson(stack, lua_gettop(state), name, depth + 1);
    lua_pop(state, 1);
  }
  return object;
}

boost::json::value PullJson(ScriptStack& stack, int index, std::string_view name, std::size_t depth) {
  lua_State* state = stack.State();
  // The limit also ends the descent into a table that contains itself.
  if (depth > kJsonMaxDepth || !lua_checkstack(state, 4)) {
    throw ArgumentError("bad argument '" + std::string(name) + "' (nested too deeply)");
  }
  switch (lua_type(state, index)) {
    // An argument that was not passed reads the same as nil: JSON null.
    case LUA_TNONE:
    case LUA_TNIL: return nullptr;
    // The comparison makes a bool; the plain int from Lua would be stored as a JSON number.
    case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
      // Keeps Lua's two number kinds apart: 3 becomes an int64, 3.0 a double.
      if (lua_isinteger(state, index)) return static_cast<std::int64_t>(lua_tointeger(state, index));
      return lua_tonumber(state, index);
    case LUA_TSTRING: return boost::json::string(stack.ToString(index, name));
    case LUA_TTABLE: {
      // IsSequence pushes keys while it walks, so a relative index would stop pointing at the
      // table.
      const int table = lua_absindex(state, index);
      return PullJsonTable(stack, table, name, depth, IsSequence(state, table));
    }
    default: stack.Expected(index, name, "JSON value");
  }
}

// The order must match the value lists in Push and the positions that Pull reads back.
constexpr std::array<const char*, 4> kQuaternionFields = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> kColorFields = {"r", "g", "b", "a"};

}  // namespace

void FieldCodec<glm::quat>::Push(ScriptStack& stack, const glm::quat& value) {
  PushFields(stack, kQuaternionFields, {value.x, value.y, value.z, value.w});
}

glm::quat FieldCodec<glm::quat>::Pull(ScriptStack& stack, int index, std::string_view name) {
  // Fields left out keep these values, so an empty table reads as the identity rotation.
  std::array<float, 4> values = {0, 0, 0, 1};
  PullFields(stack, index, name, "quaternion", kQuaternionFields, values);
  // The constructor takes w first, while the array holds it last.
  return glm::quat(values[3], values[0], values[1], values[2]);
}

void FieldCodec<Color>::Push(ScriptStack& stack, const Color& value) {
  PushFields(stack, kColorFields, {value.r, value.g, value.b, value.a});
}

Color FieldCodec<Color>::Pull(ScriptStack& stack, int index, std::string_view name) {
  // The fourth value starts at 1, so {r = 1} gives (1, 0, 0, 1).
  std::array<float, 4> values = {0, 0, 0, 1};
  PullFields(stack, index, name, "colour", kColorFields, values);
  return Color(values[0], values[1], values[2], values[3]);
}

void FieldCodec<boost::json::value>::Push(ScriptStack& stack, const boost::json::value& value) {
  PushJson(stack.State(), value, 0);
}
boost::json::value FieldCodec<boost::json::value>::Pull(ScriptStack& stack, int index, std::string_view name) {
  return PullJson(stack, index, name, 0);
}

void FieldCodec<boost::json::object>::Push(ScriptStack& stack, const boost::json::object& value) {
  PushJsonObject(stack.State(), value, 0);
}
boost::json::object FieldCodec<boost::json::object>::Pull(ScriptStack& stack, int index, std::string_view name) {
  if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, "table");
  // With the object form forced, even a sequence stays an object: {10, 20} gives {"1":10,"2":20}.
  // as_object therefore finds the kind it expects.
  return PullJsonTable(stack, stack.Absolute(index), name, 0, false).as_object();
}

void FieldCodec<boost::json::array>::Push(ScriptStack& stack, const boost::json::array& value) {
  PushJsonArray(stack.State(), value, 0);
}
boost::json::array FieldCodec<boost::json::array>::Pull(ScriptStack& stack, int index, std::string_view name) {
  if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, "table");
  // With the array form forced, an empty table gives an empty array, where the general value codec
  // would give an object.
  return PullJsonTable(stack, stack.Absolute(index), name, 0, true).as_array();
}

}  // namespace brevink
