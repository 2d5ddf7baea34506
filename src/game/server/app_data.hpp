// AppData: the app-wide switches that several parts of the client read. Most are written by the
// hot-update side through its bindings; the client writes the version on record and the review flag.
#pragma once

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class AppVersionCode;
template <class T>
class Type;

class AppData : public ClassSingleton<AppData> {
 public:
  static void Describe(Type<AppData>& type);

  /// Show each magic-tool property with its range.
  bool _property_min_max = false;
  /// Ask before selling.
  bool _sell_confirm = false;
  /// The app version on record, set from the hot-fix list.
  Ref<AppVersionCode> _cur_version;
  /// Tint the map's dynamic objects by the day clock.
  bool _color_correction_by_time = false;
  /// Show the damage-per-second label on the battle skill buttons.
  bool _battle_dps = false;
  eMoveInputType _battle_move_input_type = eMoveInputType::JoyStick;
  /// The app runs in store-review mode (shenhe: review).
  bool _shenhe = false;
};

}  // namespace brevink
