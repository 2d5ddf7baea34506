/*
 * Passes activity on to the listed companions and skips empty handles; ManualCoActive goes by the
 * hierarchy, so an inactive parent switches them off too.
 */
#include "game/core/behaviours/co_active.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void CoActive::ManualCoActive() { SetCompanionsActive(Object().ActiveInHierarchy()); }

void CoActive::SetCompanionsActive(bool active) {
  for (const Handle<GameObject>& companion : _coactive_obj) {
    if (companion) companion->SetActive(active);
  }
}

void CoActive::Describe(Type<CoActive>& type) {
  type.Field("_coactive_obj", &CoActive::_coactive_obj).Method("ManualCoActive", &CoActive::ManualCoActive);
}
BREVINK_TYPE(CoActive)

}  // namespace brevink
