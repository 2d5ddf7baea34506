#include "game/battle/states/area_of_effect.hpp"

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

BREVINK_TYPE(AreaOfEffect)
BREVINK_TYPE(AoeWarningEffect)

void AreaOfEffect::Describe(Type<AreaOfEffect>& type) {
  type.Base<Component>()
      .Field("_duration", &AreaOfEffect::_duration)
      .Field("_caster_is_player_side", &AreaOfEffect::_caster_is_player_side)
      .Field("_move_speed", &AreaOfEffect::_move_speed)
      .Field("_hit_duration", &AreaOfEffect::_hit_duration)
      .Field("_hit_effect", &AreaOfEffect::_hit_effect)
      .Field("_hit_duration_end", &AreaOfEffect::_hit_duration_end)
      .Field("_fixed_knock_back_dir", &AreaOfEffect::_fixed_knock_back_dir);
}

void AoeWarningEffect::Describe(Type<AoeWarningEffect>& type) {
  type.Base<Component>()
      .Field("_progress_obj", &AoeWarningEffect::_progress_obj)
      .Field("_fire_aoe_time", &AoeWarningEffect::_fire_aoe_time)
      .Field("_follow_target", &AoeWarningEffect::_follow_target);
}

}  // namespace brevink
