// NetworkBlock: the wait panel. While the client waits for the server or for a platform SDK, a
// full-screen panel takes every touch, so that the player cannot start anything else. It shows at
// once, nearly invisible, and once the wait has lasted its time-out it dims the screen and shows a
// waiting icon. Waits may overlap: each has a 64-bit stamp, and the panel stays up until the last
// stamp is gone. Place it on an object that stays active, apart from the panel that it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"

namespace brevink {

class Panel;
class Widget;

class NetworkBlock : public Singleton<NetworkBlock> {
 public:
  static void Describe(Type<NetworkBlock>& type);

  /// Alphas of the background and the icon before and after the time-out.
  static constexpr float kClearBackgroundAlpha = 1.0f / 255.0f;
  static constexpr float kDimBackgroundAlpha = 64.0f / 255.0f;

  /// At least one stamp is waiting.
  bool IsBlocking() const { return !_waiting_stamp.empty(); }
  /// Begins a wait on a new stamp and returns it.
  int64_t WaitNet(bool immediate_show);
  /// Begins a wait on `stamp`; with `immediate_show` the screen dims in this very frame.
  void WaitNet(int64_t stamp, bool immediate_show);
  /// Ends one wait on `stamp`, when there is one; hides the panel when none is left.
  void CancelWait(int64_t stamp);
  void CancelAllWait();

  void Update() override;

  Handle<Panel> _waiting_panel;
  Handle<Widget> _waiting_bg;
  Handle<Widget> _waiting_icon;
  /// The open waits in the order they began; a stamp may be there more than once.
  std::vector<int64_t> _waiting_stamp;
  /// Seconds of game time that the panel stays clear before it dims.
  float _block_timeout = 3;
  /// Seconds of game time that the panel has been up without a break.
  float _block_time = 0;

 private:
  void ShowPanel(bool shown);
};

}  // namespace brevink
