// NativeManager: the bridge between the game and the platform SDKs. It owns the live SDK components
// (one per class name), the handlers registered per callback name and the queue of callbacks that the
// plug-in delivers on its own threads. The queue is the only thing shared between threads; every frame
// the main thread drains it under the queue's lock and runs the handlers there.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "game/core/singleton.hpp"
#include "game/native/native_component.hpp"
#include "game/native/native_plugin.hpp"
#include "platform/base/log.hpp"

namespace brevink {

/// Stands in the log for a secret value.
inline constexpr std::string_view kNativeLogMask = "***";

struct NativeCallbackMessage {
  std::string _name;
  boost::json::value _data;
};

/// The manager's side that platform threads may touch: the queue, its lock, and whether the manager
/// still takes callbacks. Shared with the receivers, which may outlive the manager.
class NativeCallbackQueue {
 public:
  /// Parses the text (logging `parse_error` when it does not parse) and queues the callback, unless the
  /// queue is closed. Any thread.
  void Receive(std::string_view name, std::optional<std::string_view> json_str, std::string_view parse_error);
  /// Logs and queues one callback, unless the queue is closed. Any thread.
  void Push(std::string_view name, std::optional<std::string_view> json_str, boost::json::value data);
  /// From now on, callbacks are dropped.
  void Close();
  /// Publishes each queued message in order, holding the lock throughout, so that a callback that the
  /// main thread queues meanwhile is published in the same drain and platform threads wait.
  void Drain(const std::function<void(const NativeCallbackMessage&)>& publish);

 private:
  std::recursive_mutex _lock_for_messages;
  std::deque<NativeCallbackMessage> _messages;
  bool _open = true;
};

/// The receiver handed to the plug-in; it feeds the manager's queue while the manager lives.
class NativeCallbackProxy : public NativeCallbackReceiver {
 public:
  explicit NativeCallbackProxy(std::weak_ptr<NativeCallbackQueue> native_manager)
      : _native_manager(std::move(native_manager)) {}
  void nativeCallback(std::string_view name, std::optional<std::string_view> json_str) override;

 private:
  std::weak_ptr<NativeCallbackQueue> _native_manager;
};

class NativeManager : public Singleton<NativeManager> {
 public:
  /// The shape of the entry through which iOS code delivers callbacks.
  using NativeCallback = void (*)(const char* name, const char* json);

  static void Describe(Type<NativeManager>& type);

  NativeManager();
  ~NativeManager() override;

  /// The live component of class T, made, looked up in the plug-in and loaded on first use; empty when
  /// making it fails.
  template <class T>
  Ref<T> GetNativeComponent();

  void RegisterNativeCallback(const std::string& name, const NativeCallbackHandler& handler);
  /// Removes the first handler equal to `handler` (same target and method).
  void UnregisterNativeCallback(const std::string& name, const NativeCallbackHandler& handler);
  /// Releases the component of `name`: unloads it and asks the plug-in to release its object.
  void UnloadNativeComponent(const std::string& name);
  /// Queues one received callback; any thread.
  void InternalDoNativeCallback(std::string_view name, std::optional<std::string_view> json_str,
                                boost::json::value data);

  /// Makes the callback receiver and binds it in the plug-in.
  void Load();
  /// Asks the plug-in to release every component and forgets components and handlers.
  void Unload();

  /// The iOS entry: any thread, while a manager lives.
  static void NativeCallbackIos(const char* name, const char* json);

  /// Index of the first handler equal to `handler`, -1 when none.
  static int FindHandlerIndex(const std::vector<NativeCallbackHandler>& handlers, const NativeCallbackHandler& handler);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class T>
  Ref<T> CreateNativeComponent();
  Ref<INativeComponent> CreateNativeComponentNamed(const std::string& key);
  static Ref<INativeComponent> CreateComponentFromName(std::string_view name);
  void InternalLoadNativeComponent(std::string_view name);
  void InternalUnloadNativeComponent(std::string_view name, const Ref<INativeComponent>& component);
  void SetupConfig();
  /// Stops taking callbacks, from the plug-in and from the iOS entry.
  void CloseQueue();
  void PublishMessage(const NativeCallbackMessage& msg);

  std::map<std::string, std::vector<NativeCallbackHandler>> _native_callbacks;
  std::map<std::string, Ref<INativeComponent>> _native_components;
  /// `_messages` with `_lock_for_messages`.
  std::shared_ptr<NativeCallbackQueue> _messages;
  std::shared_ptr<NativeCallbackProxy> _proxy;
};

template <class T>
Ref<T> NativeManager::GetNativeComponent() {
  const std::string key(T::_component_name);
  if (auto found = _native_components.find(key); found != _native_components.end()) {
    return found->second.template As<T>();
  }
  try {
    return CreateNativeComponent<T>();
  } catch (const std::exception& error) {
    LogException(error);
    return nullptr;
  }
}

template <class T>
Ref<T> NativeManager::CreateNativeComponent() {
  return CreateNativeComponentNamed(std::string(T::_component_name)).template As<T>();
}

}  // namespace brevink
