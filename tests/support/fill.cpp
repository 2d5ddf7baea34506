/*
 * Walks the fields in a component's type description and calls fill_unset on those that have one.
 */
#include "support/fill.hpp"

namespace brevink {

void FillUnsetReferences(Component& component) {
  const TypeInfo& type = component.GetType();
  void* target = type.from_component(&component);
  for (const FieldInfo& field : type.fields) {
    if (field.fill_unset) field.fill_unset(target, component.Object());
  }
}

}  // namespace brevink
