/*
 * Shows a heart method in its slot and handles dragging its icon onto another slot. Starting a
 * drag records the local position and raises the depth of the child widgets; releasing lowers them
 * again, then either slides the icon back or asks the hero dialog to swap the two slots. Start and
 * release must come in pairs, because the depth is shifted by a difference and not restored from a
 * saved value.
 */
#include "game/ui/techniques/xinfa_drag_drop.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/widget.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/hero.hpp"
#pragma clang diagnostic pop

namespace brevink {
namespace {

constexpr float kRevertSeconds = 0.2f;

}  // namespace

void XinFaItem::Describe(Type<XinFaItem>& type) {
  type.Base<Component>()
      .Field("_icon", &XinFaItem::_icon)
      .Field("_name", &XinFaItem::_name)
      .Field("_lv", &XinFaItem::_lv)
      .Field("_drag_drop_item", &XinFaItem::_drag_drop_item)
      .Field("_slot_pos", &XinFaItem::_slot_pos)
      .Method("Setup", &XinFaItem::Setup)
      .Method("GetXinFaId", &XinFaItem::GetXinFaId)
      .Method("OnClicked", &XinFaItem::OnClicked);
}
BREVINK_TYPE(XinFaItem)

void XinFaItem::Setup(Ref<XinFaData> xinfa) {
  _xinfa = std::move(xinfa);
  if (!_xinfa) {
    _icon->Object().SetActive(false);
    return;
  }
  // Needed when a slot that was empty, and so had its icon hidden, is filled again.
  _icon->Object().SetActive(true);
  _lv->SetText(LocalizationService::Get("ui_di") + std::to_string(_xinfa->_lv) + LocalizationService::Get("ui_ceng"));
}

int32_t XinFaItem::GetXinFaId() const { return _xinfa ? _xinfa->_type : 0; }

void XinFaDragDropItem::Describe(Type<XinFaDragDropItem>& type) {
  type.Base<DragDropItem>()
      .Field("_cur_slot", &XinFaDragDropItem::_cur_slot)
      .Method("RevertPosition", &XinFaDragDropItem::RevertPosition);
}
BREVINK_TYPE(XinFaDragDropItem)

void XinFaDragDropItem::StartDragging() {
  // Taken before the base class starts the drag, while the icon still stands in its slot.
  _revert_pos = GetTransform().LocalPosition();
  if (!_child_widgets) _child_widgets = Object().GetComponentsInChildren<Widget>(true);
  ShiftDepth(kDragDepthRaise);
  DragDropItem::StartDragging();
}

void XinFaDragDropItem::OnDragDropRelease(const Handle<GameObject>& surface) {
  Handle<XinFaItem> target;
  if (surface) {
    LogInfo(Format("drop to: {0}", surface->Name()));
    // The slot component is looked up on the parent of the surface that was hit, not on the
    // surface itself.
    if (Handle<Transform> parent = surface->Transform().Parent()) target = parent->Object().GetComponent<XinFaItem>();
  }
  // Takes back the raise from StartDragging: a widget at depth 5 is at 15 during the drag and at 5
  // again here.
  ShiftDepth(-kDragDepthRaise);
  DragDropItem::OnDragDropRelease(surface);
  // An empty target covers a drop on nothing, on a surface without a parent and on one whose
  // parent is no slot. The icon's own slot counts as no move.
  if (!target || target == _cur_slot) {
    RevertPosition(true);
    return;
  }
  if (Ref<HeroInfoDlg> dialog = HotFixSingleton<HeroInfoDlg>::Instance()) dialog->SwapXinFaSlot(_cur_slot, target);
}

void XinFaDragDropItem::ShiftDepth(int32_t delta) {
  if (delta == 0 || !_child_widgets) return;
  // The list is kept between drags, so a widget may be gone by now; empty handles are skipped.
  for (const auto& widget : *_child_widgets)
    if (widget) widget->SetDepth(widget->Depth() + delta);
}

// The position is local to the parent. Before any drag it is still zero, so a call then moves the
// icon to the parent's origin.
void XinFaDragDropItem::RevertPosition(bool animated) {
  if (!animated) {
    GetTransform().SetLocalPosition(_revert_pos);
    return;
  }
  TweenOptions options;
  options.duration = kRevertSeconds;
  GetEngine().Service<Tweens>().MoveLocal(Object(), _revert_pos, options);
}

}  // namespace brevink
