// Dialogs implemented by scripts are cheap to call: a call of a dialog operation implemented in Lua
// (`TitleDlg::ShowUp` through its forwarding class and the script forwarder, which finds the script
// object's method by name, converts the argument and calls it protected, with a stack trace on error)
// costs at most 3 times a bare `lua_pcall` of the same function as a hand-written caller makes it:
// the method fetched from the object by name, then called with the object and the argument, with no
// error handler.
#include <lua.hpp>

#include "game/ui/dialogs/account.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/running_engine.hpp"
#include "platform/script/lua_forwarder.hpp"
#include "platform/script/script_host.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr std::string_view kTitleDlg = R"({"modules": [{"name": "HotFix_Project.TitleDlg", "source":
  "local TitleDlg = {}\nTitleDlg.__index = TitleDlg\nfunction TitleDlg.new() return setmetatable({shown = 0}, TitleDlg) end\nfunction TitleDlg:ShowUp(quick) if quick then self.shown = self.shown + 1 end end\nreturn TitleDlg"}]})";

class Scene {
 public:
  Scene() : _host(_engine.Service<ScriptHost>()) {
    _host.LoadBundle(kTitleDlg);
    _object = _host.CreateObject("HotFix_Project.TitleDlg");
    _dlg = std::make_unique<TitleDlgForwarding<LuaForwarder>>(LuaForwarder(_object));
    // The bare call's object, kept on the stack.
    _state = _host.Stack().State();
    _host.Stack().Push(_object);
    _self = lua_gettop(_state);
  }
  Engine& GetEngine() { return _engine; }
  void Forwarded() {
    TitleDlg& dlg = *_dlg;
    dlg.ShowUp(true);
  }
  void Bare() {
    lua_getfield(_state, _self, "ShowUp");
    lua_pushvalue(_state, _self);
    lua_pushboolean(_state, true);
    lua_pcall(_state, 2, 0, 0);
  }

 private:
  Engine _engine;
  ScriptHost& _host;
  ScriptRef _object;
  std::unique_ptr<TitleDlg> _dlg;
  lua_State* _state = nullptr;
  int _self = 0;
};

Scene& Dialog() {
  static Scene scene;
  return scene;
}

const bool registered = AddFigure({
    .name = "dialog operation in Lua / bare lua_pcall",
    .target = 3.0,
    .measured =
        [](benchmark::State& state) {
          Scene& scene = Dialog();
          const RunningEngine running(scene.GetEngine());
          for (auto _ : state) scene.Forwarded();
        },
    .baseline =
        [](benchmark::State& state) {
          Scene& scene = Dialog();
          const RunningEngine running(scene.GetEngine());
          for (auto _ : state) scene.Bare();
        },
});

}  // namespace
}  // namespace brevink::bench
