// The spirit roots' panels as scene files and scripts see them: their fields and the methods bound for scripts.
#include "game/ui/units/linggen_panel.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/units/view_text.hpp"
#include "game/ui/widget_motion.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/random.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

// Registers the panel's scene handles and its public methods. The unit, the loaded material and
// the two widget lists are left out: they are filled at run time by ShowUp and CheckMatEnough. The
// active index is registered although RefreshLingGenUp computes it anew on each call, so a value
// set from outside lasts only until then.
void LingGenDetailPanel::Describe(Type<LingGenDetailPanel>& type) {
  using P = LingGenDetailPanel;
  // The quoted names are written separately from the member pointers. Renaming a member in C++
  // leaves its registered name unchanged, while editing the string changes the name that scene
  // files and scripts have to use.
  type.Base<Component>()
      .Field("_linggen_p", &P::_linggen_p)
      .Field("_linggen_obj", &P::_linggen_obj)
      .Field("_lb_linggen_desc", &P::_lb_linggen_desc)
      .Field("_lvup_mat_icon", &P::_lvup_mat_icon)
      .Field("_lvup_mat_count", &P::_lvup_mat_count)
      .Field("_cur_active_lg_index", &P::_cur_active_lg_index)
      .Field("_lg_up_p", &P::_lg_up_p)
      .Field("_lg_up_obj", &P::_lg_up_obj)
      .Field("_lb_jingchun", &P::_lb_jingchun)
      .Field("_btn_lvup", &P::_btn_lvup)
      .Field("_btn_invalid", &P::_btn_invalid)
      .Method("ShowUp", &P::ShowUp)
      .Method("RefreshLingGenUp", &P::RefreshLingGenUp)
      .Method("RefreshLingGenValue", &P::RefreshLingGenValue)
      .Method("CheckUnitLvEnough", &P::CheckUnitLvEnough)
      .Method("CheckMatEnough", &P::CheckMatEnough)
      .Method("OnClickClose", &P::OnClickClose)
      .Method("OnClickAddLingGen", &P::OnClickAddLingGen)
      .Method("OnClickTipUnitLvUp", &P::OnClickTipUnitLvUp)
      .Method("OnClickMatIcon", &P::OnClickMatIcon)
      .Method("OnAddLingGenDone", &P::OnAddLingGenDone);
}
BREVINK_TYPE(LingGenDetailPanel)

void LingGenUIShow::Describe(Type<LingGenUIShow>& type) {
  using S = LingGenUIShow;
  // The selection callback is the one field left out; it reaches the widget through Setup. Setup
  // also overwrites the type, the three values and the original position, so what a scene stores
  // for those lasts only until that call. The optional handles and the small-form switch are not
  // touched by it and keep their stored values.
  type.Base<Component>()
      .Field("_linggen_icons", &S::_linggen_icons)
      .Field("_icon", &S::_icon)
      .Field("_count", &S::_count)
      .Field("_icon_min", &S::_icon_min)
      .Field("_icon_max", &S::_icon_max)
      .Field("_tween", &S::_tween)
      .Field("_selected_sign", &S::_selected_sign)
      .Field("_orig_pos", &S::_orig_pos)
      .Field("_is_selected", &S::_is_selected)
      .Field("_type", &S::_type)
      .Field("_value", &S::_value)
      .Field("_value_jichu", &S::_value_jichu)
      .Field("_value_max", &S::_value_max)
      .Field("_fill_part", &S::_fill_part)
      .Field("_small_show_or_big", &S::_small_show_or_big)
      .Method("Setup", &S::Setup)
      .Method("Refresh", &S::Refresh)
      .Method("RefreshTween", &S::RefreshTween)
      .Method("OnClickSelect", &S::OnClickSelect)
      .Method("SetSelect", &S::SetSelect);
}
BREVINK_TYPE(LingGenUIShow)

void LingGenUpItem::Describe(Type<LingGenUpItem>& type) {
  // Both texture lists are read at element - 1, so they need the same element order, with the
  // entry for element 1 first. A list that is too short is logged, and the icon keeps its picture.
  // Setup replaces _lg_type.
  type.Base<Component>()
      .Field("_icon", &LingGenUpItem::_icon)
      .Field("_icon_bg", &LingGenUpItem::_icon_bg)
      .Field("_shine", &LingGenUpItem::_shine)
      .Field("_icon_texes", &LingGenUpItem::_icon_texes)
      .Field("_icon_gray_texes", &LingGenUpItem::_icon_gray_texes)
      .Field("_lg_type", &LingGenUpItem::_lg_type)
      .Method("Setup", &LingGenUpItem::Setup)
      .Method("SetState", &LingGenUpItem::SetState);
}
BREVINK_TYPE(LingGenUpItem)

}  // namespace brevink
