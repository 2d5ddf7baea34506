/*
 * Plays the platform side of the native bridge inside the test process. Class and object handles
 * forward their calls to one shared plug-in object, which logs each call, raises where the test
 * asked for it, and then runs scripted callbacks against the bound receiver. Control thus passes
 * from a class handle, through a component lookup, to an instance call that triggers the answers.
 * One mutex guards the call log, the scripted answers, the receiver and the thread list, and it is
 * not held while a callback runs, so a callback may call back into the plug-in.
 */
#include "support/native_stand_in.hpp"

#include "game/native/native_utils_android.hpp"
#include "platform/base/error.hpp"

namespace brevink {

namespace {

class StandInObject : public NativeObject {
 public:
  StandInObject(std::shared_ptr<NativeStandInPlugin> plugin, std::string component)
      : _plugin(std::move(plugin)), _component(std::move(component)) {
    // The count goes up here and down in the destructor. The handle shares ownership of the
    // plug-in, so the counter is still there when the last handle closes.
    ++_plugin->_open_handles;
  }
  ~StandInObject() override { --_plugin->_open_handles; }

  void Call(std::string_view method, const NativeArgs& args) override {
    const std::string name(method);
    // Recording comes before the raise, so a call that fails still appears in Calls(); the raise
    // in turn keeps its answers from being delivered.
    _plugin->Record(_component, name, args);
    _plugin->CheckRaise(name);
    _plugin->AfterInstanceCall(name);
  }
  bool CallBool(std::string_view method, const NativeArgs& args) override {
    // Going through Call means that answers given at once have already reached the receiver when
    // the result is read.
    Call(method, args);
    return _plugin->BoolResult(std::string(method));
  }

 private:
  std::shared_ptr<NativeStandInPlugin> _plugin;
  std::string _component;
};

class StandInClass : public NativeClass {
 public:
  StandInClass(std::shared_ptr<NativeStandInPlugin> plugin, std::string name)
      : _plugin(std::move(plugin)), _name(std::move(name)) {
    ++_plugin->_open_handles;
  }
  ~StandInClass() override { --_plugin->_open_handles; }

  void CallStatic(std::string_view method, const NativeArgs& args) override {
    const std::string name(method);
    _plugin->Record(_name, name, args);
    _plugin->CheckRaise(name);
    // Any other first argument leaves the current receiver in place. Static calls do not reach
    // AfterInstanceCall, so they trigger no scripted answers.
    if (name == "bindNativeCallback" && !args.empty()) {
      if (auto* receiver = std::get_if<std::shared_ptr<NativeCallbackReceiver>>(&args.front()))
        _plugin->Bind(*receiver);
    }
  }
  std::unique_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) override {
    CallStatic(method, args);
    const auto* component = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    // The lookup is already in the log when it yields null. Knows is asked only here, so an object
    // handle obtained before Forget keeps working.
    if (method != "findNativeComponent" || !component || !_plugin->Knows(*component)) return nullptr;
    return std::make_unique<StandInObject>(_plugin, *component);
  }

 private:
  std::shared_ptr<NativeStandInPlugin> _plugin;
  std::string _name;
};

}  // namespace

NativeStandInPlugin::NativeStandInPlugin()
    : _components{"TapLogin", "WeChat", "MobileAuth", "TapAntiAddiction", "TapUpdate"} {}

// Destroying a std::thread that is still joinable ends the process, so the threads are joined
// first.
NativeStandInPlugin::~NativeStandInPlugin() { Join(); }

std::unique_ptr<NativeClass> NativeStandInPlugin::OpenClass(std::string_view class_name) {
  if (class_name != kNativeEntryClass) throw Error("no class " + std::string(class_name));
  // shared_from_this throws unless a shared_ptr already owns the plug-in, so tests must create it
  // through one.
  return std::make_unique<StandInClass>(shared_from_this(), std::string(class_name));
}

void NativeStandInPlugin::AnswerWith(const std::string& method, std::vector<NativeAnswer> answers) {
  std::lock_guard lock(_mutex);
  // Replaces an earlier script for the method. Scripts are not used up: each later call delivers
  // the whole list again.
  _answers[method] = std::move(answers);
}

void NativeStandInPlugin::AnswerAtOnceWith(const std::string& method, std::vector<NativeAnswer> answers) {
  std::lock_guard lock(_mutex);
  _answers_at_once[method] = std::move(answers);
}

void NativeStandInPlugin::Deliver(const std::string& name, std::optional<std::string> json) {
  // Receiver() takes the same non-recursive mutex, so it must run before the lock below. The
  // receiver is the one bound now, even if another is bound before the thread runs.
  auto receiver = Receiver();
  std::lock_guard lock(_mutex);
  _threads.emplace_back([receiver, name, json] {
    if (receiver) receiver->nativeCallback(name, json ? std::optional<std::string_view>(*json) : std::nullopt);
  });
}

void NativeStandInPlugin::Join() {
  std::vector<std::thread> threads;
  {
    // The list is swapped out under the lock and joined without it; otherwise a callback waiting
    // for the mutex would never finish and neither would the join.
    std::lock_guard lock(_mutex);
    threads.swap(_threads);
  }
  for (auto& thread : threads) thread.join();
}

std::vector<NativeCallRecord> NativeStandInPlugin::Calls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

int NativeStandInPlugin::Count(const std::string& method) const {
  int count = 0;
  for (const auto& call : Calls()) count += call.method == method;
  return count;
}

std::string NativeStandInPlugin::LastArgs(const std::string& method) const {
  // Later matches overwrite earlier ones; the text stays empty if the method was never called.
  std::string args;
  for (const auto& call : Calls()) {
    if (call.method == method) args = call.args;
  }
  return args;
}

bool NativeStandInPlugin::Bound() const { return Receiver() != nullptr; }

void NativeStandInPlugin::Record(const std::string& target, const std::string& method, const NativeArgs& args) {
  std::lock_guard lock(_mutex);
  _calls.push_back({target, method, NativeUtilsAndroid::DumpArgs(args)});
}

void NativeStandInPlugin::CheckRaise(const std::string& method) const {
  if (_raising.contains(method)) throw Error("the plug-in failed in " + method);
}

void NativeStandInPlugin::Bind(std::shared_ptr<NativeCallbackReceiver> receiver) {
  std::lock_guard lock(_mutex);
  _receiver = std::move(receiver);
}

void NativeStandInPlugin::AfterInstanceCall(const std::string& method) {
  std::vector<NativeAnswer> later;
  std::vector<NativeAnswer> at_once;
  {
    // Both scripts are copied, because the callbacks below run unlocked and may script new answers
    // for the same method.
    std::lock_guard lock(_mutex);
    if (auto found = _answers.find(method); found != _answers.end()) later = found->second;
    if (auto found = _answers_at_once.find(method); found != _answers_at_once.end()) at_once = found->second;
  }
  auto receiver = Receiver();
  for (const auto& answer : at_once) {
    if (receiver) {
      receiver->nativeCallback(answer.name, answer.json ? std::optional<std::string_view>(*answer.json) : std::nullopt);
    }
  }
  if (later.empty()) return;
  std::lock_guard lock(_mutex);
  // One thread delivers the whole list, which keeps its order; separate Deliver calls use a thread
  // each and have no order among themselves.
  _threads.emplace_back([receiver, later] {
    for (const auto& answer : later) {
      if (receiver) {
        receiver->nativeCallback(answer.name,
                                 answer.json ? std::optional<std::string_view>(*answer.json) : std::nullopt);
      }
    }
  });
}

bool NativeStandInPlugin::BoolResult(const std::string& method) const {
  std::lock_guard lock(_mutex);
  auto found = _bool_results.find(method);
  return found != _bool_results.end() && found->second;
}

std::shared_ptr<NativeCallbackReceiver> NativeStandInPlugin::Receiver() const {
  std::lock_guard lock(_mutex);
  return _receiver;
}

int64_t RecordingWaitPanel::WaitNet(bool immediate_show) {
  ++_shown;
  // Turns false at the first wait that is not immediate and stays false; with no waits it is true.
  _all_immediate = _all_immediate && immediate_show;
  // Stamps count up from 1000, so the first wait gets 1001 and the second 1002, and a cancelled
  // stamp is not given out again.
  _waiting.insert(++_last_stamp);
  return _last_stamp;
}

// Erasing an unknown or already cancelled stamp does nothing, and the count of waits shown is not
// reduced.
void RecordingWaitPanel::CancelWait(int64_t stamp) { _waiting.erase(stamp); }

}  // namespace brevink
