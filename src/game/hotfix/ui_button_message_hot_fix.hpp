// UIButtonMessageHotFix: carries a button's pointer event to a dialog as the message
// "OnUIButtonMessage" with a function name, which the dialog's AssetReference hands to the hot-update
// module that drives it. The trigger chooses which event sends.
#pragma once

#include <string>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/pointer_handler.hpp"

namespace brevink {

class UIButtonMessageHotFix : public Component, public PointerHandler {
 public:
  BREVINK_NESTED_ENUM(eTrigger, OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4,
                      OnDoubleClick = 5)

  static void Describe(Type<UIButtonMessageHotFix>& type);

  void Start() override;
  void OnEnable() override;

  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void OnClick() override;
  void OnDoubleClick() override;

  /// The object that receives the message; the own object when empty.
  Handle<GameObject> target;
  std::string functionName;
  eTrigger trigger = eTrigger::OnClick;
  bool mStarted = false;

 private:
  void Send();
};

}  // namespace brevink
