/*
 * Registers the button handler by name for the type system and passes each function name on to the
 * delegate.
 */
#include "game/hotfix/asset_reference.hpp"

namespace brevink {

void AssetReference::Describe(Type<AssetReference>& type) {
  type.Base<Component>().Method("OnUIButtonMessage", &AssetReference::OnUIButtonMessage);
}
BREVINK_TYPE(AssetReference)

void AssetReference::OnUIButtonMessage(std::string function_name) {
  if (_on_ui_button_message) _on_ui_button_message(std::move(function_name));
}

}  // namespace brevink
