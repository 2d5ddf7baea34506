/*
 * Lets the native components block the screen through the scene's NetworkBlock unless another
 * panel is installed.
 */
#include "game/native/native_wait_panel.hpp"

#include "game/server/network_block.hpp"

namespace brevink {

namespace {

/// The scene's own wait panel.
class SceneWaitPanel : public NativeWaitPanel {
 public:
  int64_t WaitNet(bool immediate_show) override { return NetworkBlock::Instance()->WaitNet(immediate_show); }
  void CancelWait(int64_t stamp) override {
    // A cancel that comes when the scene has no block is ignored.
    if (Handle<NetworkBlock> block = NetworkBlock::Instance()) block->CancelWait(stamp);
  }
};

}  // namespace

NativeWaitPanelHost::NativeWaitPanelHost(Engine&) {}

std::shared_ptr<NativeWaitPanel> NativeWaitPanelHost::Panel() {
  // Made on first use, and again after null was installed.
  if (!_panel) _panel = std::make_shared<SceneWaitPanel>();
  return _panel;
}

void NativeWaitPanelHost::Install(std::shared_ptr<NativeWaitPanel> panel) { _panel = std::move(panel); }

}  // namespace brevink
