/*
 * Connects one label to one observable account value. Start finds the label and the value and adds
 * OnValueChanged as a listener; from then on each change of the value rewrites the text.
 */
#include "game/ui/observer_label.hpp"

#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/ui/observable_int_value.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr int32_t kShownDecimals = 2;

}  // namespace

void ObserverLabel::Describe(Type<ObserverLabel>& type) {
  type.Base<Component>().Field("_target", &ObserverLabel::_target).Field("_label", &ObserverLabel::_label);
}
BREVINK_TYPE(ObserverLabel)

void ObserverLabel::Start() {
  // The label must be known before AddListener, which calls OnValueChanged at once with the
  // current value.
  if (!_label) _label = Object().GetComponent<Label>();
  ObservableIntValue* value = AccountValue(_target);
  if (!value) return;
  value->AddListener(ObservableIntValue::Listener::Bind(Handle<ObserverLabel>(this), &ObserverLabel::OnValueChanged));
}

void ObserverLabel::OnValueChanged(int32_t new_value) {
  _label->SetText(Utils::GetNumberStr(new_value, kShownDecimals));
}

ObservableIntValue* ObserverLabel::AccountValue(eBindTarget target) {
  const auto number = static_cast<int32_t>(target);
  // Keeps the index into the table below within its ten entries.
  if (number < static_cast<int32_t>(eBindTarget::LingShi) || number > static_cast<int32_t>(eBindTarget::XinFaXiuWei)) {
    return nullptr;
  }
  // The targets list the currencies in another order than their item types.
  constexpr int32_t kItemTypeOfTarget[] = {1, 2, 3, 5, 6, 7, 8, 9, 4, 10};
  Handle<DataControl> data = DataControl::Instance();
  if (!data) return nullptr;
  // For example, LingQi_Jin (3) asks for item type 5 and TiLi (8) for type 4.
  return data->_account.HuoBi(static_cast<eItemType>(kItemTypeOfTarget[number]));
}

}  // namespace brevink
