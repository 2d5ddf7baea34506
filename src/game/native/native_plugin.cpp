/*
 * Supplies the plug-in that an engine uses while none is installed. Opening a class succeeds for
 * any name and its static calls do nothing, while an object obtained from it throws on each
 * operation. The host makes this default on the first request and keeps it until Install replaces
 * it.
 */
#include "game/native/native_plugin.hpp"

#include "platform/base/error.hpp"

namespace brevink {

namespace {

class InertObject : public NativeObject {
 public:
  explicit InertObject(std::string name) : _name(std::move(name)) {}
  void Call(std::string_view method, const NativeArgs&) override { Refuse(method); }
  bool CallBool(std::string_view method, const NativeArgs&) override { Refuse(method); }

 private:
  [[noreturn]] void Refuse(std::string_view method) const {
    throw Error("no native plug-in on this platform for " + std::string(method) + " of " + _name);
  }
  std::string _name;
};

class InertClass : public NativeClass {
 public:
  void CallStatic(std::string_view, const NativeArgs&) override {}
  std::unique_ptr<NativeObject> CallStaticObject(std::string_view, const NativeArgs& args) override {
    // Only a leading string names the object in its later error; an empty list or another type
    // gives an empty name.
    const auto* name = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    return std::make_unique<InertObject>(name ? *name : std::string());
  }
};

class InertPlugin : public NativePlugin {
 public:
  std::unique_ptr<NativeClass> OpenClass(std::string_view) override { return std::make_unique<InertClass>(); }
};

}  // namespace

NativePluginHost::NativePluginHost(Engine&) {}

std::shared_ptr<NativePlugin> NativePluginHost::Plugin() {
  // Also runs on the first request after Install(nullptr), which is how null restores the default.
  if (!_plugin) _plugin = std::make_shared<InertPlugin>();
  return _plugin;
}

void NativePluginHost::Install(std::shared_ptr<NativePlugin> plugin) { _plugin = std::move(plugin); }

}  // namespace brevink
