/*
 * Describes the two state components to the engine's type system, naming the fields that hold data
 * from outside the code. The behaviour itself is in the timer code.
 */
#include "game/battle/states/battle_state_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(BattleStateControl)
BREVINK_TYPE(BattleStateEffectControl)

void BattleStateControl::Describe(Type<BattleStateControl>& type) {
  // _state, _unit and _destroyed are left out because Setup and DestroyState fill them at run
  // time.
  type.Base<Component>()
      .Field("_is_show_icon", &BattleStateControl::_is_show_icon)
      .Field("_icon", &BattleStateControl::_icon)
      .Field("_icon_bg", &BattleStateControl::_icon_bg)
      .Field("_value", &BattleStateControl::_value)
      .Field("_duration_orig", &BattleStateControl::_duration_orig);
}

void BattleStateEffectControl::Describe(Type<BattleStateEffectControl>& type) {
  // DestroyEffect uses both fields: it stops the systems in _ps, then keeps the object for
  // _destroy_delay seconds.
  type.Base<Component>()
      .Field("_destroy_delay", &BattleStateEffectControl::_destroy_delay)
      .Field("_ps", &BattleStateEffectControl::_ps);
}

}  // namespace brevink
