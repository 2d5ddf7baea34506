// ObserverLabel: a label that binds itself, when it starts, to one of the account's observable
// values chosen in the editor, and shows it in the compact number form from then on.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class ObservableIntValue;

class ObserverLabel : public Component {
 public:
  /// The account value shown: the three currencies (spirit stones, heavenly crystals, immortal essence), the five
  /// elemental spirit energies, stamina and heart-method cultivation.
  BREVINK_NESTED_ENUM(eBindTarget, LingShi = 0, TianJing = 1, XianYuan = 2, LingQi_Jin = 3, LingQi_Mu = 4,
                      LingQi_Shui = 5, LingQi_Huo = 6, LingQi_Tu = 7, TiLi = 8, XinFaXiuWei = 9)

  static void Describe(Type<ObserverLabel>& type);
  void Start() override;

  /// Shows the value with at most two decimals in the compact form.
  void OnValueChanged(int32_t new_value);

  /// The account value that a target names; null for a target outside the list.
  static ObservableIntValue* AccountValue(eBindTarget target);

  eBindTarget _target = eBindTarget::LingShi;
  Handle<Label> _label;
};

}  // namespace brevink
