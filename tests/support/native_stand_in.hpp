// A stand-in for the platform plug-in behind the native bridge, and a wait panel that records its
// stamps. The plug-in records every call, knows the five SDK components, and answers an operation with
// scripted callbacks from a thread of its own, as the real SDKs do; Join waits for those threads.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/native/native_plugin.hpp"
#include "game/native/native_wait_panel.hpp"

namespace brevink {

struct NativeCallRecord {
  std::string target;  // the class for static calls, the component for instance calls
  std::string method;
  std::string args;  // as a JSON array
};

/// One scripted callback: a name and its text (none for a callback without text).
struct NativeAnswer {
  std::string name;
  std::optional<std::string> json;
};

class NativeStandInPlugin : public NativePlugin, public std::enable_shared_from_this<NativeStandInPlugin> {
 public:
  NativeStandInPlugin();
  ~NativeStandInPlugin() override;

  std::unique_ptr<NativeClass> OpenClass(std::string_view class_name) override;

  /// After `method` of a component is called, delivers `answers` in order from another thread.
  void AnswerWith(const std::string& method, std::vector<NativeAnswer> answers);
  /// After `method` is called, delivers `answers` on the calling thread, inside the call.
  void AnswerAtOnceWith(const std::string& method, std::vector<NativeAnswer> answers);
  /// Delivers one callback from another thread now.
  void Deliver(const std::string& name, std::optional<std::string> json);
  /// Waits until every answering thread has finished.
  void Join();

  /// `method` raises from now on (a static or an instance operation).
  void RaiseOn(const std::string& method) { _raising.insert(method); }
  void SetBoolResult(const std::string& method, bool result) { _bool_results[method] = result; }
  /// The plug-in no longer knows `component`.
  void Forget(const std::string& component) { _components.erase(component); }

  std::vector<NativeCallRecord> Calls() const;
  int Count(const std::string& method) const;
  std::string LastArgs(const std::string& method) const;
  /// Handles opened and not yet closed.
  int OpenHandles() const { return _open_handles; }
  bool Bound() const;

  // Used by the handles it gives out.
  void Record(const std::string& target, const std::string& method, const NativeArgs& args);
  void CheckRaise(const std::string& method) const;
  bool Knows(const std::string& component) const { return _components.contains(component); }
  void Bind(std::shared_ptr<NativeCallbackReceiver> receiver);
  void AfterInstanceCall(const std::string& method);
  bool BoolResult(const std::string& method) const;
  std::atomic<int> _open_handles{0};

 private:
  std::shared_ptr<NativeCallbackReceiver> Receiver() const;

  mutable std::mutex _mutex;
  std::vector<NativeCallRecord> _calls;
  std::shared_ptr<NativeCallbackReceiver> _receiver;
  std::set<std::string> _components;
  std::set<std::string> _raising;
  std::map<std::string, bool> _bool_results;
  std::map<std::string, std::vector<NativeAnswer>> _answers;
  std::map<std::string, std::vector<NativeAnswer>> _answers_at_once;
  std::vector<std::thread> _threads;
};

/// Records the stamps of the network wait panel.
class RecordingWaitPanel : public NativeWaitPanel {
 public:
  int64_t WaitNet(bool immediate_show) override;
  void CancelWait(int64_t stamp) override;

  /// The stamps that still block the screen.
  const std::set<int64_t>& Waiting() const { return _waiting; }
  int Shown() const { return _shown; }
  bool AllImmediate() const { return _all_immediate; }

 private:
  int64_t _last_stamp = 1000;
  std::set<int64_t> _waiting;
  int _shown = 0;
  bool _all_immediate = true;
};

}  // namespace brevink
