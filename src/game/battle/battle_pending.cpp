// Bodies still to be written; each says what it is and returns a neutral value.
#include <type_traits>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/aura_data.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/texture.hpp"

#pragma clang diagnostic ignored "-Wunused-parameter"

namespace brevink {

void EnemyGroupDefine::RefreshState(bool skip_animation) { Unfinished("EnemyGroupDefine.RefreshState"); }

}  // namespace brevink
