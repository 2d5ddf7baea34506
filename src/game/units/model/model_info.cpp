/*
 * Registers the four attachment points and the run-plays-idle flag under their member names;
 * UnitModelControl::InitUnitModel later reads them from the loaded model.
 */
#include "game/units/model/model_info.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void ModelInfo::Describe(Type<ModelInfo>& type) {
  type.Field("_back_bone", &ModelInfo::_back_bone)
      .Field("_fire_point", &ModelInfo::_fire_point)
      .Field("_hit_point", &ModelInfo::_hit_point)
      .Field("_center_point", &ModelInfo::_center_point)
      .Field("_run_play_idle", &ModelInfo::_run_play_idle);
}
BREVINK_TYPE(ModelInfo)

}  // namespace brevink
