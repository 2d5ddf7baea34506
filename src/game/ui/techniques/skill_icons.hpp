// Small technique icons: one slot of a unit's cast sequence, and the technique icon of a unit
// (`UnitSkill`) that the hero dialogs click through.
#pragma once

#include <cstdint>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class TextureWidget;
struct GongFaData;

class SkillSequenceSlotItem : public Component {
 public:
  static void Describe(Type<SkillSequenceSlotItem>& type);

  /// Id 0 or less is an empty slot.
  void Setup(int32_t gongfa_type, bool is_learned);
  int32_t GetGongFaType() const { return _gongfa_type; }
  void OnClicked();
  void SetOnClickHandler(Delegate<void(Handle<SkillSequenceSlotItem>)> handler) {
    _on_click_handler = std::move(handler);
  }

  int32_t _gongfa_main_type = 701;  // the item main type this slot holds
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<TextureWidget> _icon_frame;
  Handle<GameObject> _remove_sign;
  Delegate<void(Handle<SkillSequenceSlotItem>)> _on_click_handler;
  int32_t _gongfa_type = 0;
};

class UnitSkill : public Component {
 public:
  using OnClickSkillCallBack = brevink::OnClickSkillCallBack;

  static void Describe(Type<UnitSkill>& type);

  void Setup(Ref<GongFaData> gongfa);
  void Refresh();
  void OnClicked();
  Ref<GongFaData> GetGongFaData() const { return _gongfa; }
  void SetOnClicked(OnClickSkillCallBack on_clicked) { _on_clicked = std::move(on_clicked); }

  Handle<TextureWidget> _icon;
  Handle<Label> _title;  // optional
  Handle<Label> _lv;     // optional
  Ref<GongFaData> _gongfa;
  OnClickSkillCallBack _on_clicked;
};

}  // namespace brevink
