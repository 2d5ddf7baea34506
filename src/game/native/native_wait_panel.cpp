#include "game/native/native_wait_panel.hpp"

#include "platform/base/unfinished.hpp"

namespace brevink {

namespace {

class StampsOnly : public NativeWaitPanel {
 public:
  int64_t WaitNet(bool) override {
    Unfinished("the network wait panel");
    return ++_last_stamp;
  }
  void CancelWait(int64_t) override {}

 private:
  int64_t _last_stamp = 0;
};

}  // namespace

NativeWaitPanelHost::NativeWaitPanelHost(Engine&) {}

std::shared_ptr<NativeWaitPanel> NativeWaitPanelHost::Panel() {
  if (!_panel) _panel = std::make_shared<StampsOnly>();
  return _panel;
}

void NativeWaitPanelHost::Install(std::shared_ptr<NativeWaitPanel> panel) { _panel = std::move(panel); }

}  // namespace brevink
