/*
 * Describes to the type system the handles that the scene sets on the component; its tip list and
 * timers are left out.
 */
#include "game/core/utils.hpp"

#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void Utils::Describe(Type<Utils>& type) {
  type.Base<Component>()
      .Field("_tip_dlg", &Utils::_tip_dlg)
      .Field("_tip_obj", &Utils::_tip_obj)
      .Field("_tip_buff_obj", &Utils::_tip_buff_obj)
      .Field("_black_mask", &Utils::_black_mask)
      .Field("_black_mask_story", &Utils::_black_mask_story);
}

}  // namespace brevink

BREVINK_TYPE(brevink::Utils)
