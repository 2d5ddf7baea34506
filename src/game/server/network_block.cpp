/*
 * Keeps a list of open waits and shows the panel while it has entries. WaitNet adds a stamp and
 * CancelWait removes one; Update counts the time and switches the alphas at the time-out. A caller
 * that lets WaitNet allocate the stamp must keep the returned value to end its wait.
 */
#include "game/server/network_block.hpp"

#include <algorithm>

#include "game/server/cloud_save.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {
void NetworkBlock::Describe(Type<NetworkBlock>& type) {
  type.Base<Component>()
      .Field("_waiting_panel", &NetworkBlock::_waiting_panel)
      .Field("_waiting_bg", &NetworkBlock::_waiting_bg)
      .Field("_waiting_icon", &NetworkBlock::_waiting_icon)
      .Field("_block_timeout", &NetworkBlock::_block_timeout);
}

int64_t NetworkBlock::WaitNet(bool immediate_show) {
  const int64_t stamp = CloudSave::Instance().AllocateCallTimestamp();
  WaitNet(stamp, immediate_show);
  return stamp;
}

void NetworkBlock::WaitNet(int64_t stamp, bool immediate_show) {
  _waiting_stamp.push_back(stamp);
  ShowPanel(true);
  if (immediate_show) {
    // Starts the clock at the limit, so the Update below dims at once: 3 s plus a frame of 0.02 s
    // is 3.02, past the 3 s limit.
    _block_time = _block_timeout;
    Update();
  }
}

void NetworkBlock::CancelWait(int64_t stamp) {
  const auto found = std::find(_waiting_stamp.begin(), _waiting_stamp.end(), stamp);
  // Removes a single entry: with 7 waiting twice, one cancel leaves the other and the panel stays
  // up.
  if (found != _waiting_stamp.end()) _waiting_stamp.erase(found);
  if (_waiting_stamp.empty()) ShowPanel(false);
}

void NetworkBlock::CancelAllWait() {
  _waiting_stamp.clear();
  ShowPanel(false);
}

void NetworkBlock::Update() {
  if (!IsBlocking()) {
    _block_time = 0;
    return;
  }
  _block_time += GetEngine().Time().DeltaTime();
  const bool dimmed = _block_time >= _block_timeout;
  _waiting_bg->SetAlpha(dimmed ? kDimBackgroundAlpha : kClearBackgroundAlpha);
  _waiting_icon->SetAlpha(dimmed ? 1.0f : 0.0f);
}

void NetworkBlock::ShowPanel(bool shown) { _waiting_panel->Object().SetActive(shown); }

}  // namespace brevink

BREVINK_TYPE(brevink::NetworkBlock)
