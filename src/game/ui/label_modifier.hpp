// UILabelModifierExtension: turns a label's text before it is laid out — full-width capitals for
// titles, or a zero-width space between characters so that long names may wrap anywhere.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class UILabelModifierExtension : public Component {
 public:
  BREVINK_NESTED_ENUM(eModifier, QuanJiaoUpper = 0, ForceSplit = 1)  // QuanJiao: full-width

  static void Describe(Type<UILabelModifierExtension>& type);
  void Awake() override;

  std::string Modify(std::string_view s) const;

  eModifier _modifier = eModifier::QuanJiaoUpper;
};

}  // namespace brevink
