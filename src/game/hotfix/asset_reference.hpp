// AssetReference: the component at the root of each dialog object through which the dialog's buttons
// reach the hot-update module that drives it. Each dialog's own subclass adds the references to the
// widgets of its template, set in the editor and read only by that module.
#pragma once

#include <string>

#include "platform/base/delegate.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

class AssetReference : public Component {
 public:
  static void Describe(Type<AssetReference>& type);

  /// A button's message: hands the function name to the module's action; dropped while none is set.
  void OnUIButtonMessage(std::string function_name);

  /// Set by the hot-update module.
  Delegate<void(std::string)> _on_ui_button_message;

 protected:
  AssetReference() = default;
};

}  // namespace brevink
