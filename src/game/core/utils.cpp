#include "game/core/utils.hpp"

namespace brevink {

void Utils::Describe(Type<Utils>& type) { type.Base<Component>(); }

}  // namespace brevink

BREVINK_TYPE(brevink::Utils)
