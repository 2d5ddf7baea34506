/*
 * Carries values and calls between C++ and Lua: objects and functions go in as userdata and
 * closures, and script values come out as checked C++ values or registry references. A script's
 * access to an object lands in the metamethods, which look up the field or method in the box's
 * type description and turn C++ exceptions into Lua errors. The other way, a ScriptCall pushes a
 * message handler and a function, runs them under lua_pcall and restores the stack at its end.
 * Both sides share the ScriptCore found through a lua_State. OpenScriptObjects must run before
 * objects, callables or named calls are used.
 */
#include "platform/script/script_stack.hpp"

#include <lua.hpp>

#include <mutex>
#include <unordered_map>

#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_core.hpp"

namespace brevink {

namespace {

constexpr const char* kObjectMeta = "brevink.object";
constexpr const char* kCallableMeta = "brevink.callable";
constexpr const char* kMethodCache = "brevink.methods";
constexpr const char* kDispatcherChunk = "=[script call]";  // left out of stack traces

/// The dispatchers of calls by name, `function(object, name, ...)`, which call the function `name` of
/// `object` with the object first or without it; for few arguments, one of fixed arity, which is faster.
std::string DispatcherSource(bool pass_self, int arity) {
  // For arity 2 the parameters are ", a1, a2" and the call becomes method(object, a1, a2); without
  // the object, substr(2) drops the leading comma and space. A negative arity gives the variadic
  // form.
  std::string parameters;
  for (int index = 1; index <= arity; ++index) parameters += ", a" + std::to_string(index);
  if (arity < 0) parameters = ", ...";
  std::string arguments = pass_self ? "object" + parameters : parameters.empty() ? "" : parameters.substr(2);
  // The lookup runs inside the protected call, so an error raised by indexing is caught like one
  // from the function. Level 0 keeps error from adding a position in the dispatcher, and the final
  // return is a tail call, so the method takes over the dispatcher's frame.
  return "return function(object, name" + parameters + ")\n" + "  local method = object[name]\n" +
         "  if method == nil then error(\"the script object has no function '\" .. name .. \"'\", 0) end\n" +
         "  return method(" + arguments + ")\nend";
}

/// A C++ object as scripts hold it.
struct ObjectBox {
  Handle<Entity> handle;       // for scene objects and components
  std::shared_ptr<void> keep;  // for shared records
  const TypeInfo* type = nullptr;
  // Not owned through this pointer: for a scene object it may be used only while the handle is
  // live.
  void* object = nullptr;
  // Needed beside the handle, because a shared record's handle is empty too and would otherwise
  // read as destroyed.
  bool entity = false;

  bool Destroyed() const { return entity && !handle; }
};

// A C++ function as scripts hold it, in userdata that a CallCallable closure captures.
struct CallableBox {
  std::function<int(ScriptStack&)> call;
  std::string name;
};

// Null for anything without the object metatable, such as tables, other userdata and missing
// arguments.
ObjectBox* ObjectAt(lua_State* state, int index) {
  return static_cast<ObjectBox*>(luaL_testudata(state, index, kObjectMeta));
}

struct CallbackNames {
  std::mutex lock;
  std::unordered_map<std::type_index, std::string> names;
};

// A function-local static is built on first use, so names can be registered even from static
// initializers.
CallbackNames& TheCallbackNames() {
  static CallbackNames names;
  return names;
}

/// What scripts hold for a function marked as a callback type: an object of that type, known by a
/// description of its own, that carries the function. One description per type, kept for good.
struct CallbackTypes {
  std::mutex lock;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
};

// Each TypeInfo has its own allocation and is not replaced, so boxes may keep its address after
// the lock is released and while the map grows.
const TypeInfo& CallbackType(const std::type_info& type) {
  static CallbackTypes registry;
  const std::lock_guard hold(registry.lock);
  std::unique_ptr<TypeInfo>& info = registry.types[type];
  if (!info) {
    info = std::make_unique<TypeInfo>();
    info->name = DemangledName(type);
    info->cpp_type = type;
  }
  return *info;
}

/// The converter's name of a callback type; empty for other types.
std::string FindCallbackName(std::type_index type) {
  CallbackNames& registry = TheCallbackNames();
  const std::lock_guard hold(registry.lock);
  auto found = registry.names.find(type);
  // The name is copied while the lock is held, since NameScriptCallback may replace it later.
  return found == registry.names.end() ? std::string() : found->second;
}

/// How messages name the kind of the value at `index`.
std::string KindName(lua_State* state, int index) {
  if (ObjectBox* box = ObjectAt(state, index)) {
    std::string callback = box->entity ? std::string() : FindCallbackName(box->type->cpp_type);
    return callback.empty() ? box->type->name : callback;
  }
  return luaL_typename(state, index);
}

// Serves as __gc: Lua frees only the userdata's memory, so the destructor must run here to release
// what the box holds.
template <class Box>
int Collect(lua_State* state) {
  static_cast<Box*>(lua_touserdata(state, 1))->~Box();
  return 0;
}

/// Raises `message` as a script error at the calling script's line.
[[noreturn]] void RaiseAtCaller(lua_State* state, const std::string& message) {
  // Level 1 is the caller of the running C function, so the message gets the script's position in
  // front, such as "chest:12: ".
  luaL_where(state, 1);
  lua_pushlstring(state, message.data(), message.size());
  lua_concat(state, 2);
  lua_error(state);
  std::abort();  // lua_error does not return
}

// Must come before any use of the box's object pointer, which may no longer be valid once the
// scene object is gone.
void CheckAlive(lua_State* state, const ObjectBox& box) {
  if (box.Destroyed()) RaiseAtCaller(state, box.type->name + " was destroyed");
}

// Serves calls such as `chest:Open()`, with the method and the type it was first looked up on as
// upvalues. An exception must not pass through Lua's frames, so its text is kept and raised as a
// Lua error afterwards.
int CallMethod(lua_State* state) {
  const auto* method = static_cast<const MethodInfo*>(lua_touserdata(state, lua_upvalueindex(1)));
  const auto* owner = static_cast<const TypeInfo*>(lua_touserdata(state, lua_upvalueindex(2)));
  ObjectBox* box = ObjectAt(state, 1);
  if (!box) RaiseAtCaller(state, "the method " + method->name + " needs its object first: call it with ':'");
  CheckAlive(state, *box);
  // A script may write `a.Open(b)`, or get a closure cached for another type that shares the
  // method. The name is then looked up again in the actual object's type, so that the method and
  // the object pointer belong together.
  if (box->type != owner) {
    method = box->type->FindMethod(method->name);
    if (!method || !method->script_call) RaiseAtCaller(state, box->type->name + " has no such method");
  }
  std::string error;
  {
    // Makes this thread current, so that a ScriptCall made by the method uses its stack. The inner
    // block restores the previous thread before lua_error leaves the function.
    ScriptRunning running(state);
    try {
      ScriptStack stack(state);
      return method->script_call(box->object, stack);
    } catch (const std::exception& raised) {
      error = raised.what();
    }
  }
  RaiseAtCaller(state, error);
}

// Like CallMethod, but the box comes from the upvalue, so the whole stack holds the script's
// arguments.
int CallCallable(lua_State* state) {
  auto* box = static_cast<CallableBox*>(lua_touserdata(state, lua_upvalueindex(1)));
  std::string error;
  {
    ScriptRunning running(state);
    try {
      ScriptStack stack(state);
      return box->call(stack);
    } catch (const std::exception& raised) {
      error = raised.what();
    }
  }
  RaiseAtCaller(state, error);
}

// Fields win over methods of the same name. A key that is neither string nor number reads as nil,
// while an unknown name raises an error, so a misspelled member does not pass as nil.
int ObjectIndex(lua_State* state) {
  ObjectBox* box = ObjectAt(state, 1);
  const char* key = lua_tostring(state, 2);
  if (!box || !key) return 0;
  CheckAlive(state, *box);
  if (const FieldInfo* field = box->type->FindField(key); field && field->script_get) {
    std::string error;
    try {
      ScriptStack stack(state);
      field->script_get(box->object, stack);
      return 1;
    } catch (const std::exception& raised) {
      error = raised.what();
    }
    RaiseAtCaller(state, error);
  }
  if (const MethodInfo* method = box->type->FindMethod(key); method && method->script_call) {
    // One closure per method, kept in the metatable's cache.
    lua_getfield(state, LUA_REGISTRYINDEX, kMethodCache);
    // The cache is keyed by the MethodInfo's address. On a miss the stack becomes cache, closure,
    // closure; lua_rawsetp stores the top copy in the table at -3 and leaves the other as the
    // result.
    if (lua_rawgetp(state, -1, method) == LUA_TNIL) {
      lua_pop(state, 1);
      lua_pushlightuserdata(state, const_cast<MethodInfo*>(method));
      lua_pushlightuserdata(state, const_cast<TypeInfo*>(box->type));
      lua_pushcclosure(state, CallMethod, 2);
      lua_pushvalue(state, -1);
      lua_rawsetp(state, -3, method);
    }
    return 1;
  }
  RaiseAtCaller(state, box->type->name + " has no field or method '" + key + "' that scripts can use");
}

// Lua passes the object, the key and the new value, so the setter reads index 3. A key that is
// neither string nor number is ignored, and a field without a setter is read-only for scripts.
int ObjectNewIndex(lua_State* state) {
  ObjectBox* box = ObjectAt(state, 1);
  const char* key = lua_tostring(state, 2);
  if (!box || !key) return 0;
  CheckAlive(state, *box);
  const FieldInfo* field = box->type->FindField(key);
  if (!field || !field->script_set) {
    RaiseAtCaller(state, box->type->name + " has no field '" + key + "' that scripts can set");
  }
  std::string error;
  try {
    ScriptStack stack(state);
    field->script_set(box->object, stack, 3);
    return 0;
  } catch (const std::exception& raised) {
    error = raised.what();
  }
  RaiseAtCaller(state, error);
}

// Each push makes a new box, so two different userdata can stand for one object. Scene objects
// compare by handle, shared records by the pointer that they keep alive.
int ObjectEquals(lua_State* state) {
  ObjectBox* left = ObjectAt(state, 1);
  ObjectBox* right = ObjectAt(state, 2);
  bool same = left && right;
  if (same && left->entity) {
    same = right->entity && left->handle == right->handle;
  } else if (same) {
    same = left->keep == right->keep;
  }
  lua_pushboolean(state, same);
  return 1;
}

// Skips CheckAlive, so that a destroyed object can still be printed.
int ObjectText(lua_State* state) {
  ObjectBox* box = ObjectAt(state, 1);
  std::string text = box ? box->type->name : "object";
  if (box && box->Destroyed()) text += " (destroyed)";
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

// Runs as lua_pcall's message handler, before the stack unwinds, while the frames that raised the
// error can still be walked. Level 1 leaves out the handler itself.
int MessageHandler(lua_State* state) {
  std::string message;
  if (const char* text = lua_tostring(state, 1)) {
    message = text;
  } else if (luaL_callmeta(state, 1, "__tostring") && lua_type(state, -1) == LUA_TSTRING) {
    message = lua_tostring(state, -1);
  } else {
    message = std::string("(error object is a ") + luaL_typename(state, 1) + " value)";
  }
  const std::string traced = CoreOf(state).Traceback(state, message, 1);
  lua_pushlstring(state, traced.data(), traced.size());
  return 1;
}

}  // namespace

// No shared owner is left by now, so references dropped while lua_close collects the boxes fail to
// lock the core and do not touch the closing registry.
ScriptCore::~ScriptCore() {
  if (state) lua_close(state);
}

// Lua copies the main thread's extra space into each new thread, so this works from coroutines
// too. The pointer must have been stored there beforehand.
ScriptCore& CoreOf(lua_State* state) { return **static_cast<ScriptCore**>(lua_getextraspace(state)); }

// The previous thread is saved because calls nest: a script calls C++, which may call a script
// again.
ScriptRunning::ScriptRunning(lua_State* thread) : _core(CoreOf(thread)), _previous(_core.current) {
  _core.current = thread;
}
ScriptRunning::~ScriptRunning() { _core.current = _previous; }

// "@name" is a module, shown as its file when one is known, and "=text" is shown without its sign.
// Any other source is the chunk's own text, so a fixed label replaces it.
std::string ScriptCore::SourceName(std::string_view source) const {
  if (source.starts_with('@')) {
    const std::string module(source.substr(1));
    auto file = files.find(module);
    return file == files.end() ? module : file->second;
  }
  if (source.starts_with('=')) return std::string(source.substr(1));
  return "[string]";
}

// Walks outward from `level` until no frame is left. Only this thread's frames are listed, so a
// coroutine's trace does not show who resumed it.
std::string ScriptCore::Traceback(lua_State* thread, std::string_view message, int level) const {
  std::string text(message);
  // "module:line: what" names the module's file where the symbols know it.
  if (const auto colon = text.find(':'); colon != std::string::npos) {
    // With "chest" mapped to "scripts/chest.lua", "chest:12: no key" becomes
    // "scripts/chest.lua:12: no key"; a message with no known module before its first colon stays
    // as it is.
    if (auto file = files.find(text.substr(0, colon)); file != files.end()) text.replace(0, colon, file->second);
  }
  text += "\nstack traceback:";
  lua_Debug frame;
  for (; lua_getstack(thread, level, &frame); ++level) {
    lua_getinfo(thread, "Sln", &frame);
    if (std::string_view(frame.source) == kDispatcherChunk) continue;
    text += "\n\t";
    if (frame.currentline > 0) {
      text += SourceName(frame.source) + ":" + std::to_string(frame.currentline) + ":";
    } else {
      text += "[C]:";
    }
    // Lua gives a name only when the calling code reveals one. Otherwise the first letter of
    // `what` tells a main chunk from a Lua function, which is then located by the line where it is
    // defined.
    if (frame.name) {
      text += std::string(" in function '") + frame.name + "'";
    } else if (*frame.what == 'm') {
      text += " in main chunk";
    } else if (*frame.what == 'L') {
      text += " in function <" + SourceName(frame.source) + ":" + std::to_string(frame.linedefined) + ">";
    } else {
      text += " in ?";
    }
  }
  return text;
}

// Pops the top value into the registry, which keeps it from being collected while a copy of the
// reference exists. The identity has to be read first, because luaL_ref removes the value from the
// stack.
ScriptRef ScriptCore::RefTop(lua_State* thread) {
  ScriptRef ref;
  ref._data = std::make_shared<ScriptRef::Data>();
  // Weak, so that references held by C++ do not keep the interpreter alive. The plain owner
  // pointer beside it may be used only after Alive() has returned true.
  ref._data->core = weak_from_this();
  ref._data->owner = this;
  ref._data->identity = lua_topointer(thread, -1);
  ref._data->reference = luaL_ref(thread, LUA_REGISTRYINDEX);
  return ref;
}

// Releases through the core's own state, since the thread that made the reference may be gone.
// Without an interpreter the registry is gone as well, and nothing is left to release.
ScriptRef::Data::~Data() {
  if (auto owner = core.lock()) luaL_unref(owner->state, LUA_REGISTRYINDEX, reference);
}

// Equal for two references to the same table or function; null for an empty reference and for
// values without an address, such as booleans.
const void* ScriptRef::Identity() const { return _data ? _data->identity : nullptr; }

// The flag lives in the shared data, so all copies of a reference give one warning together. An
// empty reference stays silent.
void ScriptRef::ReportGone(std::string_view what) const {
  if (!_data || Alive() || _data->gone_reported) return;
  _data->gone_reported = true;
  LogWarning(std::string(what) + " called after the script interpreter had gone; nothing was run");
}

std::string ScriptCallbackName(std::type_index type) {
  std::string name = FindCallbackName(type);
  return name.empty() ? "function" : name;
}

// A later name for the same type replaces the earlier one.
void NameScriptCallback(std::type_index type, std::string name) {
  CallbackNames& registry = TheCallbackNames();
  const std::lock_guard hold(registry.lock);
  registry.names[type] = std::move(name);
}

namespace detail {

std::string FormatScriptSignature(std::string_view name, const std::vector<std::string>& parameters,
                                  std::initializer_list<std::string (*)()> kinds) {
  std::string text = std::string(name) + "(";
  std::size_t index = 0;
  for (auto kind : kinds) {
    text += (index == 0 ? "" : ", ") + ParameterName(parameters, index) + ": " + kind();
    ++index;
  }
  return text + ")";
}

// The loose round runs only when nothing fits exactly, so a loose fit cannot make an exact one
// ambiguous. Exactly one candidate must fit in the deciding round; with none or several, the error
// lists the given types from `first` on and every signature.
std::size_t ChooseOverload(ScriptStack& stack, int first, std::size_t count,
                           const std::function<bool(std::size_t, bool)>& accepts,
                           const std::function<std::string(std::size_t)>& signature) {
  std::vector<std::size_t> fitting;
  for (const bool exact : {true, false}) {
    for (std::size_t index = 0; index < count; ++index) {
      if (accepts(index, exact)) fitting.push_back(index);
    }
    if (!fitting.empty()) break;
  }
  if (fitting.size() == 1) return fitting.front();
  std::string given;
  for (int index = first; index <= stack.Top(); ++index) {
    given += (index == first ? "" : ", ") + stack.TypeNameAt(index);
  }
  std::string candidates;
  for (std::size_t index = 0; index < count; ++index) {
    candidates += (index == 0 ? "" : "; ") + signature(index);
  }
  throw ArgumentError(std::string(fitting.empty() ? "no overload takes" : "more than one overload takes") + " (" +
                      given + "): " + candidates +
                      (fitting.empty() ? "" : "; wrap a function in its callback type to choose"));
}

// std::function needs a copyable callable, which a captured unique_ptr would prevent; copies of
// the result share one binding.
std::function<int(ScriptStack&)> BindingFunction(std::unique_ptr<ScriptBinding> binding) {
  return [binding = std::shared_ptr<ScriptBinding>(std::move(binding))](ScriptStack& stack) {
    return binding->Call(stack);
  };
}

}  // namespace detail

// Moves the name and candidates out, so this object is spent afterwards. The overload is chosen
// anew at each call.
std::function<int(ScriptStack&)> ScriptOverloads::Callable() && {
  return [name = std::move(_name), candidates = std::move(_candidates)](ScriptStack& stack) {
    const std::size_t chosen = detail::ChooseOverload(
        stack, 1, candidates.size(),
        [&](std::size_t index, bool exact) { return candidates[index].accepts(stack, 1, exact); },
        [&](std::size_t index) { return candidates[index].signature(name, candidates[index].parameters); });
    return candidates[chosen].call(stack);
  };
}
bool ScriptRef::Alive() const { return _data && !_data->core.expired(); }

// Needs the ScriptCore to be reachable through CoreOf already. On success the stack is left as it
// was found.
void OpenScriptObjects(lua_State* state) {
  luaL_newmetatable(state, kObjectMeta);
  const luaL_Reg object_functions[] = {{"__index", ObjectIndex},     {"__newindex", ObjectNewIndex},
                                       {"__eq", ObjectEquals},       {"__tostring", ObjectText},
                                       {"__gc", Collect<ObjectBox>}, {nullptr, nullptr}};
  luaL_setfuncs(state, object_functions, 0);
  // Replaces the registry key that luaL_newmetatable stored as the name; Lua's own error messages
  // show this text as the value's type.
  lua_pushliteral(state, "object");
  lua_setfield(state, -2, "__name");
  lua_pushliteral(state, "object");
  lua_setfield(state, -2, "__metatable");  // scripts may not read or change it
  lua_pop(state, 1);
  lua_newtable(state);
  lua_setfield(state, LUA_REGISTRYINDEX, kMethodCache);
  luaL_newmetatable(state, kCallableMeta);
  lua_pushcfunction(state, Collect<CallableBox>);
  lua_setfield(state, -2, "__gc");
  lua_pop(state, 1);
  ScriptCore& core = CoreOf(state);
  for (bool pass_self : {true, false}) {
    // Slot 0 gets the variadic dispatcher and slot n + 1 the one for n arguments, matching the
    // `arity + 1` in ScriptCall.
    for (int arity = -1; arity <= ScriptCore::kFixedArity; ++arity) {
      const std::string source = DispatcherSource(pass_self, arity);
      if (luaL_loadbufferx(state, source.data(), source.size(), kDispatcherChunk, "t") != LUA_OK ||
          lua_pcall(state, 0, 1, 0) != LUA_OK) {
        throw Error("the script host's dispatcher does not load");
      }
      core.dispatchers[pass_self][arity + 1] = luaL_ref(state, LUA_REGISTRYINDEX);
    }
  }
}

// ---- ScriptStack ----

int ScriptStack::Top() const { return lua_gettop(_state); }
void ScriptStack::SetTop(int top) { lua_settop(_state, top); }
int ScriptStack::Absolute(int index) const { return lua_absindex(_state, index); }

// A missing argument reads as nil, so scripts may leave off trailing ones. Userdata counts as
// Object only with the object metatable.
eScriptType ScriptStack::TypeAt(int index) const {
  switch (lua_type(_state, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return eScriptType::Nil;
    case LUA_TBOOLEAN: return eScriptType::Boolean;
    case LUA_TNUMBER: return eScriptType::Number;
    case LUA_TSTRING: return eScriptType::String;
    case LUA_TTABLE: return eScriptType::Table;
    case LUA_TFUNCTION: return eScriptType::Function;
    case LUA_TTHREAD: return eScriptType::Thread;
    case LUA_TUSERDATA: return ObjectAt(_state, index) ? eScriptType::Object : eScriptType::Other;
    default: return eScriptType::Other;
  }
}

std::string ScriptStack::TypeNameAt(int index) const { return KindName(_state, index); }

void ScriptStack::PushNil() { lua_pushnil(_state); }
void ScriptStack::PushBool(bool value) { lua_pushboolean(_state, value); }
void ScriptStack::PushInteger(std::int64_t value) { lua_pushinteger(_state, static_cast<lua_Integer>(value)); }
void ScriptStack::PushNumber(double value) { lua_pushnumber(_state, value); }
void ScriptStack::PushString(std::string_view value) { lua_pushlstring(_state, value.data(), value.size()); }
void ScriptStack::PushCopy(int index) { lua_pushvalue(_state, index); }

// Pushes nil for an empty or dead reference, so exactly one value is added either way. The
// reference must belong to this stack's interpreter, as its number is looked up in this registry.
void ScriptStack::Push(const ScriptRef& value) {
  if (!value.Alive()) return lua_pushnil(_state);
  lua_rawgeti(_state, LUA_REGISTRYINDEX, value._data->reference);
}

void ScriptStack::PushEntity(const Handle<Entity>& handle, const TypeInfo& type, void* object) {
  auto* box = static_cast<ObjectBox*>(lua_newuserdatauv(_state, sizeof(ObjectBox), 0));
  new (box) ObjectBox{handle, nullptr, &type, object, true};
  // Attached only after the box is constructed, so that __gc cannot run a destructor on raw
  // memory.
  luaL_setmetatable(_state, kObjectMeta);
}

void ScriptStack::PushShared(std::shared_ptr<void> keep, const TypeInfo& type, void* object) {
  auto* box = static_cast<ObjectBox*>(lua_newuserdatauv(_state, sizeof(ObjectBox), 0));
  new (box) ObjectBox{{}, std::move(keep), &type, object, false};
  luaL_setmetatable(_state, kObjectMeta);
}

void ScriptStack::PushCallback(ScriptRef function, const std::type_info& type) {
  auto kept = std::make_shared<ScriptRef>(std::move(function));
  // Taken before the shared pointer is moved away; ToCallback reads the function back through this
  // address.
  ScriptRef* object = kept.get();
  PushShared(std::move(kept), CallbackType(type), object);
}

void ScriptStack::PushCallable(std::function<int(ScriptStack&)> call, std::string name) {
  auto* box = static_cast<CallableBox*>(lua_newuserdatauv(_state, sizeof(CallableBox), 0));
  new (box) CallableBox{std::move(call), std::move(name)};
  luaL_setmetatable(_state, kCallableMeta);
  // The upvalue keeps the box alive as long as the closure; scripts receive the function, not the
  // userdata.
  lua_pushcclosure(_state, CallCallable, 1);
}

bool ScriptStack::ToBool(int index) const { return lua_toboolean(_state, index); }

// Always throws, so code after a call to it can rely on the check having held.
void ScriptStack::Expected(int index, std::string_view name, std::string_view expected) const {
  throw ArgumentError("bad argument '" + std::string(name) + "' (" + std::string(expected) + " expected, got " +
                      TypeNameAt(index) + ")");
}

std::int64_t ScriptStack::ToInteger(int index, std::string_view name) const {
  int is_integer = 0;
  const lua_Integer value = lua_tointegerx(_state, index, &is_integer);
  // lua_tointegerx also converts strings, which the type test refuses: 3 and 3.0 pass, 3.5 and "3"
  // do not.
  if (!is_integer || lua_type(_state, index) != LUA_TNUMBER) Expected(index, name, "integer");
  return value;
}

double ScriptStack::ToNumber(int index, std::string_view name) const {
  if (lua_type(_state, index) != LUA_TNUMBER) Expected(index, name, "number");
  return lua_tonumber(_state, index);
}

std::string ScriptStack::ToString(int index, std::string_view name) const {
  // Tested first because lua_tolstring would accept a number and turn it into a string in place on
  // the stack.
  if (lua_type(_state, index) != LUA_TSTRING) Expected(index, name, "string");
  std::size_t size = 0;
  const char* text = lua_tolstring(_state, index, &size);
  return std::string(text, size);
}

// The view points into Lua's own string and is valid only while that string stays reachable, for
// instance on the stack; copy it to keep it longer.
std::string_view ScriptStack::ToView(int index, std::string_view name) const {
  if (lua_type(_state, index) != LUA_TSTRING) Expected(index, name, "string");
  std::size_t size = 0;
  const char* text = lua_tolstring(_state, index, &size);
  return {text, size};
}

// Nil gives an empty reference and a plain function fits any callback type, but a wrapped function
// must carry exactly this type.
ScriptRef ScriptStack::ToCallback(int index, std::type_index type, std::string_view name) const {
  const eScriptType kind = TypeAt(index);
  if (kind == eScriptType::Nil) return {};
  if (kind == eScriptType::Function) return ToRef(index);
  if (kind != eScriptType::Object) Expected(index, name, "function");
  ObjectBox* box = ObjectAt(_state, index);
  if (!box || box->entity || box->type->cpp_type != type) {
    const std::string wanted = ScriptCallbackName(type);
    Expected(index, name, wanted == "function" ? wanted : wanted + " or a function");
  }
  return *static_cast<const ScriptRef*>(box->object);
}

// Nil gives null, while a destroyed scene object raises NullReferenceError. What tracks or keeps
// the object goes out through `handle` or `keep`; passing null for one refuses that kind of
// object.
void* ScriptStack::ToObject(int index, const TypeInfo& wanted, std::string_view name, Handle<Entity>* handle,
                            std::shared_ptr<void>* keep) const {
  if (lua_isnoneornil(_state, index)) return nullptr;
  ObjectBox* box = ObjectAt(_state, index);
  if (!box) Expected(index, name, wanted.name);
  if (box->Destroyed())
    throw NullReferenceError("bad argument '" + std::string(name) + "': the " + box->type->name + " was destroyed");
  if (box->entity) {
    if (!handle) Expected(index, name, wanted.name);
    *handle = box->handle;
    return box->object;
  }
  void* object = box->type->CastTo(box->object, wanted);
  if (!object || !keep) Expected(index, name, wanted.name);
  *keep = box->keep;
  return object;
}

ScriptRef ScriptStack::ToRef(int index) const {
  // RefTop pops what it stores, so a copy is pushed first and the stack ends unchanged.
  lua_pushvalue(_state, index);
  return CoreOf(_state).RefTop(_state);
}

void ScriptStack::NewTable(int array_size, int field_count) { lua_createtable(_state, array_size, field_count); }
void ScriptStack::SetField(int table, const char* key) { lua_setfield(_state, table, key); }
// The value is pushed even when it is nil, so the caller has one value to pop in both cases.
bool ScriptStack::GetField(int table, const char* key) { return lua_getfield(_state, table, key) != LUA_TNIL; }
void ScriptStack::SetIndex(int table, std::int64_t index) { lua_seti(_state, table, index); }
void ScriptStack::GetIndex(int table, std::int64_t index) { lua_geti(_state, table, index); }
// The raw length, which ignores a __len metamethod.
std::int64_t ScriptStack::Length(int index) const { return static_cast<std::int64_t>(lua_rawlen(_state, index)); }
void ScriptStack::Pop(int count) { lua_pop(_state, count); }

// ---- ScriptCall ----

namespace {

// Reserved for the handler, function, arguments and results of one call; pushes do not check for
// room themselves, so a call needing more must reserve it.
constexpr int kCallStackSpace = 32;

}  // namespace

// The handler sits at `_top` + 1 and the function at `_top` + 2, where the results later begin.
// With a dead reference or no stack space, `_ready` stays false and nothing is pushed.
ScriptCall::ScriptCall(const ScriptRef& function) {
  if (!function.Alive()) return;
  _core = function._data->owner;
  // The thread now running, so that a call made from within a coroutine uses that coroutine's
  // stack.
  lua_State* state = _core->current;
  if (!lua_checkstack(state, kCallStackSpace)) return;
  _stack = ScriptStack(state);
  _top = lua_gettop(state);
  lua_pushcfunction(state, MessageHandler);
  lua_rawgeti(state, LUA_REGISTRYINDEX, function._data->reference);
  _base = _top + 2;
  _ready = true;
}

ScriptCall::ScriptCall(const ScriptRef& object, std::string_view name, eSelf self, int arguments) {
  if (!object.Alive()) return;
  _core = object._data->owner;
  lua_State* state = _core->current;
  if (!lua_checkstack(state, kCallStackSpace)) return;
  _stack = ScriptStack(state);
  _top = lua_gettop(state);
  _base = _top + 2;
  _ready = true;
  lua_pushcfunction(state, MessageHandler);
  // A count outside 0 to kFixedArity, such as a negative one, selects the variadic dispatcher.
  const int arity = arguments >= 0 && arguments <= ScriptCore::kFixedArity ? arguments : -1;
  lua_rawgeti(state, LUA_REGISTRYINDEX, _core->dispatchers[self == eSelf::Pass][arity + 1]);
  lua_rawgeti(state, LUA_REGISTRYINDEX, object._data->reference);
  // The object and the name lie above `_base`, so Run counts them as the dispatcher's first
  // arguments: three script arguments make five in all.
  lua_pushlstring(state, name.data(), name.size());
}

// Drops the handler and any results, so results must be read before this object goes.
ScriptCall::~ScriptCall() {
  if (_ready) _stack.SetTop(_top);
}

bool ScriptCall::Run(int results, std::string* error) {
  lua_State* state = _stack.State();
  // With `_top` at 4, `_base` is 6; two pushed arguments raise the top to 8, and 8 - 6 passes two.
  const int arguments = lua_gettop(state) - _base;
  ScriptRunning running(state);
  if (lua_pcall(state, arguments, results, _top + 1) == LUA_OK) return true;
  std::size_t size = 0;
  const char* text = lua_tolstring(state, -1, &size);
  *error = text ? std::string(text, size) : std::string("script error");
  return false;
}

// Logs a script's error instead of throwing; a call that is not ready returns false without a log
// entry. Context "Chest" and operation "Open" are logged as "Chest.Open".
bool ScriptCall::Invoke(int results, std::string_view context, std::string_view operation) {
  if (!_ready) return false;
  std::string error;
  if (Run(results, &error)) return true;
  LogError(error, operation.empty() ? std::string(context) : std::string(context) + "." + std::string(operation));
  return false;
}

// For callers that cannot go on without the call: a call that is not ready raises too, instead of
// being skipped.
void ScriptCall::InvokeOrRaise(int results) {
  if (!_ready) throw ScriptError("the script interpreter is gone");
  std::string error;
  if (!Run(results, &error)) throw ScriptError(error);
}

namespace detail {
void LogScriptResultError(std::string_view context, const std::exception& error) {
  LogError(std::string("the script's result does not convert: ") + error.what(), context);
}
}  // namespace detail

}  // namespace brevink
