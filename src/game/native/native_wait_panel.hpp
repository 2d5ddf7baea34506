// The network wait panel as the native components use it: each pending asynchronous SDK call holds one
// stamp of the panel, which blocks the screen until the stamp is cancelled. By default it is the scene's
// `NetworkBlock`; tests install one of their own.
#pragma once

#include <cstdint>
#include <memory>

namespace brevink {

class Engine;

class NativeWaitPanel {
 public:
  virtual ~NativeWaitPanel() = default;
  /// Shows the panel and answers a new stamp, never 0; with `immediate_show` it dims at once.
  virtual int64_t WaitNet(bool immediate_show) = 0;
  /// Removes `stamp` when the panel holds it; the panel hides once it holds none.
  virtual void CancelWait(int64_t stamp) = 0;
};

/// The wait panel of one engine.
class NativeWaitPanelHost {
 public:
  explicit NativeWaitPanelHost(Engine&);

  std::shared_ptr<NativeWaitPanel> Panel();
  /// Null puts the scene's panel back.
  void Install(std::shared_ptr<NativeWaitPanel> panel);

 private:
  std::shared_ptr<NativeWaitPanel> _panel;
};

}  // namespace brevink
