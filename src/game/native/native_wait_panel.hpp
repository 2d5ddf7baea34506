// The network wait panel as the native components use it: each pending asynchronous SDK call holds one
// stamp of the panel, which blocks the screen until the stamp is cancelled. The panel itself belongs to
// the game channel's side of the client; until it is there, an engine without an installed panel hands
// out stamps that show nothing.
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
  /// Null puts the stand-in back.
  void Install(std::shared_ptr<NativeWaitPanel> panel);

 private:
  std::shared_ptr<NativeWaitPanel> _panel;
};

}  // namespace brevink
