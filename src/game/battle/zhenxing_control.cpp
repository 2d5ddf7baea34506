#include "game/battle/zhenxing_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(ZhenxingControl)

void ZhenxingControl::Describe(Type<ZhenxingControl>& type) {
  type.Base<Component>()
      .Field("_sign", &ZhenxingControl::_sign)
      .Field("_slots", &ZhenxingControl::_slots)
      .Field("_slots_p", &ZhenxingControl::_slots_p)
      .Field("_center_marker", &ZhenxingControl::_center_marker)
      .Field("_is_pressed", &ZhenxingControl::_is_pressed)
      .Field("_enable_input", &ZhenxingControl::_enable_input)
      .Field("_config_enable_battle_control", &ZhenxingControl::_config_enable_battle_control);
}

}  // namespace brevink
