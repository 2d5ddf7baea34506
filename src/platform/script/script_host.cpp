/*
 * Runs one Lua state with a reduced library and connects it to C++. Bundles only store module
 * sources; a module is compiled and run when `require` reaches BundleSearcher, and Lua then keeps
 * its value. C++ enters scripts through Run, Require and CreateObject, which call by ScriptCall
 * and hand results back as references. In the other direction, callables are pushed on the stack
 * and SetGlobalFromTop stores them under a dotted path. These methods work on the core's current
 * state, which may be a coroutine rather than the main state.
 */
#include "platform/script/script_host.hpp"

#include <lua.hpp>

#include "platform/base/error.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/script/script_core.hpp"
#include "platform/script/script_debug_service.hpp"
#include "platform/script/script_routine.hpp"

namespace brevink {

namespace {

/// Makes an object of a class: `Class.new()`, or an empty table with the class as its metatable.
constexpr std::string_view kCreateObject = R"(
local class = ...
if type(class) ~= "table" then return nil end
if type(class.new) == "function" then return class.new() end
if class.__index == nil then class.__index = class end
return setmetatable({}, class)
)";

/// package.searchers entry: a module of the bundle, loaded as text only.
int BundleSearcher(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  const ScriptCore& core = CoreOf(state);
  auto module = core.modules.find(name);
  // A searcher that finds nothing returns a text, which `require` adds to the error it raises when
  // no searcher succeeds.
  if (module == core.modules.end()) {
    lua_pushfstring(state, "no module '%s' in the bundle", name);
    return 1;
  }
  // The leading "@" tells Lua that the rest is a source name, so messages begin with the module's
  // name and the line.
  const std::string chunk = std::string("@") + name;
  if (luaL_loadbufferx(state, module->second.source.data(), module->second.source.size(), chunk.c_str(), "t") !=
      LUA_OK) {
    return luaL_error(state, "error loading module '%s': %s", name, lua_tostring(state, -1));
  }
  // `require` calls the loaded chunk with the module's name and this second result, so the chunk
  // gets the name twice.
  lua_pushstring(state, name);
  return 2;
}

/// `load` that takes text chunks only, whatever mode the script asks for.
int TextLoad(lua_State* state) {
  // Pads to three arguments so that the mode has a slot, but never to four: `load` takes a nil
  // fourth argument as an environment of nil, while a missing one means the globals. For load(s),
  // the stack grows from 1 to 3 values, and the original function goes below them.
  if (lua_gettop(state) < 3) lua_settop(state, 3);
  lua_pushliteral(state, "t");
  lua_replace(state, 3);
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

/// `print` writes to the client's log.
int LogPrint(lua_State* state) {
  std::string line;
  const int count = lua_gettop(state);
  for (int index = 1; index <= count; ++index) {
    if (index > 1) line += '\t';
    std::size_t size = 0;
    // luaL_tolstring honours `__tostring` and leaves its text on the stack, hence the pop after
    // each argument. Appending by size keeps embedded zero bytes.
    const char* text = luaL_tolstring(state, index, &size);
    line.append(text, size);
    lua_pop(state, 1);
  }
  LogInfo(line, "script");
  return 0;
}

void Remove(lua_State* state, int table, const char* name) {
  lua_pushnil(state);
  lua_setfield(state, table, name);
}

}  // namespace

void OpenScriptSandbox(lua_State* state) {
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
                                {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
                                {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : libraries) {
    // This sets the global and also leaves the library on the stack, hence the pop.
    luaL_requiref(state, library.name, library.func, 1);
    lua_pop(state, 1);
  }
  lua_pushglobaltable(state);
  const int globals = lua_gettop(state);
  Remove(state, globals, "dofile");
  Remove(state, globals, "loadfile");
  lua_getfield(state, globals, "load");
  // The original `load` lives on only as the upvalue of TextLoad, out of the scripts' direct
  // reach.
  lua_pushcclosure(state, TextLoad, 1);
  lua_setfield(state, globals, "load");
  lua_pushcfunction(state, LogPrint);
  lua_setfield(state, globals, "print");

  // `require` stays, over the preloaded modules and the bundle only: no paths, no native libraries.
  lua_getfield(state, globals, LUA_LOADLIBNAME);
  const int package = lua_gettop(state);
  Remove(state, package, "loadlib");
  Remove(state, package, "searchpath");
  lua_pushliteral(state, "");
  lua_setfield(state, package, "path");
  lua_pushliteral(state, "");
  lua_setfield(state, package, "cpath");
  // `require` reads `package.searchers` at each call, so a new table with two entries replaces the
  // standard four. The preload searcher stays first, and a preloaded module therefore wins over
  // one of the same name in the bundle.
  lua_getfield(state, package, "searchers");
  lua_createtable(state, 2, 0);
  lua_geti(state, -2, 1);  // the preload searcher
  lua_seti(state, -2, 1);
  lua_pushcfunction(state, BundleSearcher);
  lua_seti(state, -2, 2);
  lua_setfield(state, package, "searchers");
  lua_settop(state, globals - 1);
}

ScriptHost::ScriptHost(Engine& /*engine*/)
    : _core(std::make_shared<ScriptCore>()), _debugger(std::make_unique<ScriptDebugService>()) {
  lua_State* state = luaL_newstate();
  if (!state) throw Error("the script interpreter could not start");
  // The core must know its state, and the extra space must point back to the core, before anything
  // below runs: CoreOf has to find the core from a bare state. Lua copies the main state's extra
  // space into each new coroutine.
  _core->state = state;
  _core->current = state;
  *static_cast<ScriptCore**>(lua_getextraspace(state)) = _core.get();
  OpenScriptObjects(state);
  OpenScriptSandbox(state);
  if (luaL_loadbufferx(state, kCreateObject.data(), kCreateObject.size(), "=create object", "t") != LUA_OK) {
    throw Error("the script host's own chunk does not load");
  }
  // RefTop pops the compiled chunk and keeps it for CreateObject, so it is compiled once.
  _create_object = _core->RefTop(state);
  RegisterWaits();
}

// Defined here because the debugger's type is incomplete in the header, and destroying the
// unique_ptr needs the whole type.
ScriptHost::~ScriptHost() = default;

ScriptStack ScriptHost::Stack() { return ScriptStack(_core->current); }

std::string ScriptHost::StackTrace() const {
  std::string trace = _core->Traceback(_core->current, "", 0);
  // The trace starts with the line break that follows the empty message, and dropping one
  // character removes it.
  return trace.substr(1);  // without the empty message's line
}

void ScriptHost::LoadBundle(std::string_view bytes) {
  auto parsed = ParseJson(bytes);
  if (!parsed.value) throw ParseError("the script bundle is not JSON: " + parsed.error);
  const boost::json::array* modules = GetArray(*parsed.value, "modules");
  if (!modules) throw ParseError("the script bundle has no \"modules\" list");
  // Modules are gathered here first, so a bad entry raises before the core changes and the modules
  // loaded earlier stay as they were.
  std::unordered_map<std::string, ScriptCore::Module> loaded;
  for (const auto& module : *modules) {
    const auto* name = module.is_object() ? module.get_object().if_contains("name") : nullptr;
    const auto* source = module.is_object() ? module.get_object().if_contains("source") : nullptr;
    if (!name || !name->is_string() || name->get_string().empty() || !source || !source->is_string()) {
      throw ParseError("a module of the script bundle lacks its \"name\" or \"source\"");
    }
    // Within a bundle, the last of two modules with one name wins.
    loaded[std::string(name->get_string())] = {std::string(source->get_string())};
  }
  // A new source replaces an older one of the same name, but a module that was already required
  // keeps its value, since `require` does not run it again.
  for (auto& [name, module] : loaded) _core->modules[name] = std::move(module);
}

void ScriptHost::LoadSymbols(std::string_view bytes) {
  auto parsed = ParseJson(bytes);
  if (!parsed.value) throw ParseError("the script symbols are not JSON: " + parsed.error);
  const boost::json::object* files = GetObject(*parsed.value, "files");
  if (!files) throw ParseError("the script symbols have no \"files\" map");
  for (const auto& [module, file] : *files) {
    // Entries that are not strings are skipped; the others are added to the names known before.
    if (file.is_string()) _core->files[std::string(module)] = std::string(file.get_string());
  }
}

bool ScriptHost::HasModule(std::string_view name) const { return _core->modules.contains(std::string(name)); }

ScriptRef ScriptHost::Run(std::string_view source, std::string_view chunk) {
  lua_State* state = _core->current;
  ScriptStackGuard guard{ScriptStack(state)};
  // With "=" in front, Lua shows the chunk's name as given.
  const std::string name = "=" + std::string(chunk);
  if (luaL_loadbufferx(state, source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
    throw ScriptError(lua_tostring(state, -1));
  }
  ScriptCall call(_core->RefTop(state));
  call.InvokeOrRaise(1);
  // RefTop pops what it refers to, so it gets a copy and the call's own result slot stays in
  // place.
  lua_pushvalue(state, call.Result());
  return _core->RefTop(state);
}

ScriptRef ScriptHost::Require(std::string_view module) {
  lua_State* state = _core->current;
  ScriptStackGuard guard{ScriptStack(state)};
  // Going through Lua's own `require` gives C++ and scripts the same module value.
  lua_getglobal(state, "require");
  ScriptCall call(_core->RefTop(state));
  // Readiness is checked before the argument is pushed, since the push needs the call's stack.
  if (!call.Ready()) throw ScriptError("the script interpreter cannot take the call");
  call.Stack().PushString(module);
  call.InvokeOrRaise(1);
  lua_pushvalue(state, call.Result());
  return _core->RefTop(state);
}

ScriptRef ScriptHost::CreateObject(std::string_view class_name) {
  // A class missing from the bundle gives an empty reference, whereas Require would raise.
  if (!HasModule(class_name)) return {};
  ScriptRef type = Require(class_name);
  lua_State* state = _core->current;
  ScriptStackGuard guard{ScriptStack(state)};
  ScriptCall call(_create_object);
  if (!call.Ready()) throw ScriptError("the script interpreter cannot take the call");
  call.Stack().Push(type);
  call.InvokeOrRaise(1);
  // Nil means that the module's value is not a table or that its `new` returned nil; both give an
  // empty reference.
  if (lua_isnil(state, call.Result())) return {};
  lua_pushvalue(state, call.Result());
  return _core->RefTop(state);
}

// Walks the path one key at a time, keeping just the table reached so far. For "Wait.Seconds" the
// dot is at 4, so the first key is "Wait", `from` becomes 5 and the last key is "Seconds". A step
// through something other than a table gives an empty reference.
ScriptRef ScriptHost::Global(std::string_view path) {
  lua_State* state = _core->current;
  ScriptStackGuard guard{ScriptStack(state)};
  lua_pushglobaltable(state);
  std::size_t from = 0;
  while (true) {
    const std::size_t dot = path.find('.', from);
    const std::string key(path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (!lua_istable(state, -1)) return {};
    lua_pushlstring(state, key.data(), key.size());
    // Raw access runs no `__index` metamethod, so the lookup cannot call script code.
    lua_rawget(state, -2);
    lua_remove(state, -2);
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  if (lua_isnil(state, -1)) return {};
  return _core->RefTop(state);
}

void ScriptHost::Overloaded(std::string_view path, ScriptOverloads overloads) {
  Stack().PushCallable(std::move(overloads).Callable(), std::string(path));
  SetGlobalFromTop(path);
}

void ScriptHost::AddConverter(const std::string& name, const std::type_info& type) {
  NameScriptCallback(type, name);
  Stack().PushCallable(
      [&type](ScriptStack& stack) {
        // `type` may be captured by reference because type_info objects last until the program
        // ends.
        ScriptRef function = stack.ToCallback(1, type, "function");
        stack.PushCallback(std::move(function), type);
        return 1;
      },
      name);
  SetGlobalFromTop(name);
}

// Expects the value on top of the stack. It walks down from the globals above the value and then
// removes both, leaving the stack one lower than at entry.
void ScriptHost::SetGlobalFromTop(std::string_view path) {
  lua_State* state = _core->current;
  const int value = lua_gettop(state);
  lua_pushglobaltable(state);
  std::size_t from = 0;
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', from)) {
    const std::string key(path.substr(from, dot - from));
    lua_pushlstring(state, key.data(), key.size());
    lua_rawget(state, -2);
    // A missing step, or one that holds something other than a table, is replaced by a new table.
    // The stack is then parent, new table, key, new table, so the parent is at -4.
    if (!lua_istable(state, -1)) {
      lua_pop(state, 1);
      lua_newtable(state);
      lua_pushlstring(state, key.data(), key.size());
      lua_pushvalue(state, -2);
      lua_rawset(state, -4);
    }
    lua_remove(state, -2);
    from = dot + 1;
  }
  const std::string key(path.substr(from));
  lua_pushlstring(state, key.data(), key.size());
  lua_pushvalue(state, value);
  lua_rawset(state, -3);
  lua_settop(state, value - 1);
}

}  // namespace brevink
