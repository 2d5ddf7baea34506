/*
 * Carries SDK callbacks from platform threads to game handlers on the main thread, and creates and
 * releases the SDK components. A callback enters through the bound proxy or the iOS entry, is
 * parsed and logged under the queue's lock, and waits until Update drains the queue and
 * PublishMessage runs the handlers for its name. Awake makes the queue reachable from iOS, and
 * Start sends the configuration before it binds the proxy. Closing the queue comes first in
 * teardown, so late callbacks are dropped.
 */
#include "game/native/native_manager.hpp"

#include <array>
#include <span>

#include "game/native/mobile_auth.hpp"
#include "game/native/tap_anti_addiction.hpp"
#include "game/native/tap_login.hpp"
#include "game/native/tap_update.hpp"
#include "game/native/we_chat.hpp"
#include "game/server/game_config.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::string_view kParseErrorAndroid = "parse native callback message error.";
constexpr std::string_view kParseErrorIos = "parse native callback message error:";

// One row per callback name, with room for two keys; a third needs a larger array.
struct SecretKeys {
  std::string_view callback;
  std::array<std::string_view, 2> keys;  // unused places empty
};

// Callback values that the log must not show.
const SecretKeys kSecretCallbackKeys[] = {
    {"TapLogin.success", {"access_token", "mac_key"}},
    {"MobileAuth.token", {"token"}},
    {"WeChat.auth", {"code"}},
    {"WeChat.qrCodeAuthFinish", {"code"}},
};

/// `text` with the values of `keys` replaced by the mask; text that does not parse as an object is
/// withheld whole, since it may still hold them.
std::string MaskedJson(std::string_view text, std::span<const std::string_view> keys) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value || !parsed.value->is_object()) return parsed.value ? std::string(text) : "(withheld: not JSON)";
  boost::json::object& object = parsed.value->get_object();
  for (std::string_view key : keys) {
    // The lookup does not insert, so an absent key stays absent in the logged text. With the key
    // "token", {"token":"abc"} is logged as {"token":"***"}.
    if (auto* value = key.empty() ? nullptr : object.if_contains(key)) *value = kNativeLogMask;
  }
  return WriteJson(*parsed.value);
}

// A callback without a row in the table is logged word for word, so a new callback that carries a
// credential needs a row there. Absent text is logged as an empty string.
std::string CallbackTextForLog(std::string_view name, std::optional<std::string_view> json_str) {
  if (!json_str) return {};
  for (const SecretKeys& secret : kSecretCallbackKeys) {
    if (secret.callback == name && !json_str->empty()) return MaskedJson(*json_str, secret.keys);
  }
  return std::string(*json_str);
}

// The manager whose queue the iOS entry feeds.
std::mutex ios_target_lock;
// Weak, so the iOS entry does not keep a released manager's queue alive. Reads and writes happen
// under ios_target_lock.
std::weak_ptr<NativeCallbackQueue> ios_target;

std::unique_ptr<NativeClass> OpenEntryClass() {
  return Engine::Current().Service<NativePluginHost>().Plugin()->OpenClass(kNativeEntryClass);
}

}  // namespace

// ---- the queue, on any thread ----

void NativeCallbackQueue::Receive(std::string_view name, std::optional<std::string_view> json_str,
                                  std::string_view parse_error) {
  // Held from the open check through Push, so Close cannot come between them. Push locks again on
  // the same thread, which is why the mutex is recursive.
  std::lock_guard lock(_lock_for_messages);
  if (!_open) return;
  boost::json::value data;
  if (json_str && !json_str->empty()) {
    JsonParseResult parsed = ParseJson(*json_str);
    if (parsed.value) {
      data = std::move(*parsed.value);
    } else {
      // The reason names a place in the text, never its content.
      LogError(parse_error);
      LogException(ParseError(parsed.error));
    }
  }
  // Also reached when the text is absent, empty or unparsable. The handlers then get a null value,
  // so a component that waits for this callback can still end its wait.
  Push(name, json_str, std::move(data));
}

void NativeCallbackQueue::Push(std::string_view name, std::optional<std::string_view> json_str,
                               boost::json::value data) {
  std::lock_guard lock(_lock_for_messages);
  if (!_open) return;
  LogInfo("received native callback. name: " + std::string(name) + ", json_str: " + CallbackTextForLog(name, json_str));
  _messages.push_back(NativeCallbackMessage{std::string(name), std::move(data)});
}

// Messages already queued are kept; only new ones are refused. Called from another thread, this
// waits for a running Receive or Drain to finish.
void NativeCallbackQueue::Close() {
  std::lock_guard lock(_lock_for_messages);
  _open = false;
}

void NativeCallbackQueue::Drain(const std::function<void(const NativeCallbackMessage&)>& publish) {
  std::lock_guard lock(_lock_for_messages);
  while (!_messages.empty()) {
    NativeCallbackMessage message = std::move(_messages.front());
    // Removed before publishing, so a message whose handler throws out of the drain is not
    // delivered again.
    _messages.pop_front();
    publish(message);
  }
}

void NativeCallbackProxy::nativeCallback(std::string_view name, std::optional<std::string_view> json_str) {
  // The locked pointer keeps the queue alive until Receive returns, even if the manager is
  // released meanwhile.
  if (auto queue = _native_manager.lock()) queue->Receive(name, json_str, kParseErrorAndroid);
}

void NativeManager::NativeCallbackIos(const char* name, const char* json) {
  std::shared_ptr<NativeCallbackQueue> queue;
  {
    std::lock_guard lock(ios_target_lock);
    // Only the pointer is taken under this lock, which is released before Receive. Otherwise this
    // thread could hold it while waiting for the queue, as a handler inside Drain destroys the
    // manager and waits for this lock in CloseQueue: a deadlock.
    queue = ios_target.lock();
  }
  if (!queue) return;
  std::optional<std::string_view> json_str;
  if (json) json_str = json;
  // A null name becomes an empty one, since a string_view must not be built from a null pointer.
  queue->Receive(name ? name : "", json_str, kParseErrorIos);
}

// ---- the manager, on the main thread ----

void NativeManager::Describe(Type<NativeManager>& type) { type.Base<Component>(); }

NativeManager::NativeManager() : _messages(std::make_shared<NativeCallbackQueue>()) {}

void NativeManager::Awake() {
  std::lock_guard lock(ios_target_lock);
  // The manager woken last receives the iOS callbacks.
  ios_target = _messages;
}

void NativeManager::Start() {
  // If this throws, Load is not reached and no receiver is bound.
  SetupConfig();
  Load();
}

void NativeManager::Update() {
  _messages->Drain([this](const NativeCallbackMessage& message) { PublishMessage(message); });
}

// Also on release, for a manager that was never woken and so never told of its destruction.
NativeManager::~NativeManager() { CloseQueue(); }

void NativeManager::OnDestroy() {
  // Closed before the components are released, so callbacks that arrive during the release are
  // dropped. The destructor closes again, which changes nothing.
  CloseQueue();
  Unload();
}

void NativeManager::CloseQueue() {
  _messages->Close();
  std::lock_guard lock(ios_target_lock);
  // Cleared only while it still points to this queue. If a second manager woke before this one was
  // destroyed, the target is already the second one's and must stay.
  if (ios_target.lock() == _messages) ios_target.reset();
}

void NativeManager::SetupConfig() {
  const std::string config = GameConfig::Instance()->GetServerUrl()->_native_config.ToJson();
  // The plug-in gets the full configuration; the masking below affects only the logged copy.
  OpenEntryClass()->CallStatic("setConfig", {config});
  constexpr std::string_view kSecretSettings[] = {"mobileAuthSecret", "tapClientToken"};
  LogInfo("NativeManager.SetupConfig: " + MaskedJson(config, kSecretSettings));
}

void NativeManager::Load() {
  _proxy = std::make_shared<NativeCallbackProxy>(_messages);
  OpenEntryClass()->CallStatic("bindNativeCallback", {std::static_pointer_cast<NativeCallbackReceiver>(_proxy)});
}

// The components' own Unload is not called here: MobileAuth's, for one, comes back to
// UnloadNativeComponent, which would erase entries from the map this loop is walking. Clearing the
// callbacks also drops the references that handlers hold to their components.
void NativeManager::Unload() {
  for (const auto& [name, component] : _native_components) {
    OpenEntryClass()->CallStatic("unloadNativeComponent", {name});
  }
  _native_components.clear();
  _native_callbacks.clear();
}

Ref<INativeComponent> NativeManager::CreateNativeComponentNamed(const std::string& key) {
  Ref<INativeComponent> component = CreateComponentFromName(key);
  if (!component) throw Error("create NativeComponent " + key + " failed. Please check name.");
  InternalLoadNativeComponent(key);
  component->Load();
  // Stored last, so a component whose Load throws leaves no entry and the next request tries
  // again.
  _native_components[key] = component;
  return component;
}

// A new component class needs a line here. Without one, GetNativeComponent logs the error and
// returns an empty reference.
Ref<INativeComponent> NativeManager::CreateComponentFromName(std::string_view name) {
  if (name == TapLogin::_component_name) return TapLogin::CreateInstance();
  if (name == WeChat::_component_name) return WeChat::CreateInstance();
  if (name == MobileAuth::_component_name) return MobileAuth::CreateInstance();
  if (name == TapAntiAddiction::_component_name) return TapAntiAddiction::CreateInstance();
  if (name == TapUpdate::_component_name) return TapUpdate::CreateInstance();
  return nullptr;
}

void NativeManager::InternalLoadNativeComponent(std::string_view name) {
  auto entry = OpenEntryClass();
  if (!entry->CallStaticObject("findNativeComponent", {std::string(name)})) {
    // A failed lookup is only logged; the component is still loaded and stored.
    LogError("findNativeComponent " + std::string(name) + " failed. Please check name.");
  }
}

void NativeManager::InternalUnloadNativeComponent(std::string_view name, const Ref<INativeComponent>&) {
  OpenEntryClass()->CallStatic("unloadNativeComponent", {std::string(name)});
}

void NativeManager::UnloadNativeComponent(const std::string& name) {
  auto found = _native_components.find(name);
  // This ends the recursion. When game code calls Unload on a live MobileAuth, that call arrives
  // here, the entry is erased and Unload runs a second time; its nested call finds no entry and
  // returns.
  if (found == _native_components.end()) return;
  // Removed first, so that a component whose Unload comes back here with its own name finds nothing;
  // the local reference keeps it alive through its own Unload.
  const Ref<INativeComponent> component = found->second;
  _native_components.erase(found);
  if (!component) return;
  component->Unload();
  InternalUnloadNativeComponent(name, component);
}

void NativeManager::RegisterNativeCallback(const std::string& name, const NativeCallbackHandler& handler) {
  // Duplicates are kept, so a handler registered twice runs twice per message and needs two
  // removals.
  _native_callbacks[name].push_back(handler);
}

void NativeManager::UnregisterNativeCallback(const std::string& name, const NativeCallbackHandler& handler) {
  auto found = _native_callbacks.find(name);
  if (found == _native_callbacks.end()) return;
  const int index = FindHandlerIndex(found->second, handler);
  // The name keeps its entry even when its list becomes empty; later messages then run nothing and
  // are not logged as unregistered.
  if (index >= 0) found->second.erase(found->second.begin() + index);
}

int NativeManager::FindHandlerIndex(const std::vector<NativeCallbackHandler>& handlers,
                                    const NativeCallbackHandler& handler) {
  for (std::size_t index = 0; index < handlers.size(); ++index) {
    if (handlers[index] == handler) return static_cast<int>(index);
  }
  return -1;
}

void NativeManager::InternalDoNativeCallback(std::string_view name, std::optional<std::string_view> json_str,
                                             boost::json::value data) {
  // The text serves only the log line; handlers receive the data, which the caller has already
  // parsed.
  _messages->Push(name, json_str, std::move(data));
}

void NativeManager::PublishMessage(const NativeCallbackMessage& msg) {
  auto found = _native_callbacks.find(msg._name);
  if (found == _native_callbacks.end()) {
    LogInfo("Native callback: " + msg._name + " is not registered!");
    return;
  }
  // A copy: handlers that register or unregister meanwhile change only later messages.
  const std::vector<NativeCallbackHandler> handlers = found->second;
  for (std::size_t index = 0; index < handlers.size(); ++index) {
    // Each handler has its own try block, so one that throws a standard exception does not keep
    // the rest from running.
    try {
      handlers[index](msg._data);
    } catch (const std::exception& error) {
      LogError(Format("[{0} {1}] native callback handler throws error: {2}", Object().Name(), index, error.what()));
      LogException(error);
    }
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::NativeManager)
