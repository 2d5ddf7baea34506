#include "game/battle/battle_map_define.hpp"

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

BREVINK_TYPE(BattleMapDefine)
BREVINK_TYPE(BattleFieldAnchors)
BREVINK_TYPE(BattleFixedFollow)

void BattleMapDefine::Describe(Type<BattleMapDefine>& type) {
  type.Base<Component>()
      .Field("_camera_size", &BattleMapDefine::_camera_size)
      .Field("_camera_target_euler", &BattleMapDefine::_camera_target_euler)
      .Field("_camera_target_offset", &BattleMapDefine::_camera_target_offset)
      .Field("_view_bounds", &BattleMapDefine::_view_bounds)
      .Field("_ground_renderer", &BattleMapDefine::_ground_renderer)
      .Field("_enemy_gen_p", &BattleMapDefine::_enemy_gen_p)
      .Field("_player_gen_p", &BattleMapDefine::_player_gen_p)
      .Field("_anchor_bottom_center", &BattleMapDefine::_anchor_bottom_center)
      .Field("_anchor_top_center", &BattleMapDefine::_anchor_top_center);
}

void BattleFieldAnchors::Describe(Type<BattleFieldAnchors>& type) {
  type.Base<Component>()
      .Field("_bottom_center", &BattleFieldAnchors::_bottom_center)
      .Field("_up_center", &BattleFieldAnchors::_up_center);
}

void BattleFixedFollow::Describe(Type<BattleFixedFollow>& type) { type.Base<Component>(); }

}  // namespace brevink
