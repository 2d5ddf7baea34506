/*
 * Registers the members of the heart-method list, panel and row types under string names, so that
 * they can be reached by name. The types described here bind fields and no methods, and all name
 * AssetReference as their base. Each description pairs a string with a member pointer: the
 * compiler checks the pointer but not the string, so renaming a member forces a change here while
 * its old string would still compile.
 */
#include "game/ui/techniques/xinfa_references.hpp"

#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void XinFaListItem::Describe(Type<XinFaListItem>& type) {
  // The three buttons, the full-level tip and the active sign are bound as separate members, so
  // code that fills an item can address each of them on its own.
  type.Base<AssetReference>()
      .Field("_active_sign", &XinFaListItem::_active_sign)
      .Field("_icon", &XinFaListItem::_icon)
      .Field("_icon_bg", &XinFaListItem::_icon_bg)
      .Field("_icon_frame", &XinFaListItem::_icon_frame)
      .Field("_title_lb", &XinFaListItem::_title_lb)
      .Field("_lv_lb", &XinFaListItem::_lv_lb)
      .Field("_property_learned_lb", &XinFaListItem::_property_learned_lb)
      .Field("_property_active_lb", &XinFaListItem::_property_active_lb)
      .Field("_learn_btn", &XinFaListItem::_learn_btn)
      .Field("_xiulian_btn", &XinFaListItem::_xiulian_btn)
      .Field("_lv_full_tip", &XinFaListItem::_lv_full_tip)
      .Field("_cost_lb", &XinFaListItem::_cost_lb)
      .Field("_switch_btn", &XinFaListItem::_switch_btn);
}
BREVINK_TYPE(XinFaListItem)

void XinFaListPanel::Describe(Type<XinFaListPanel>& type) {
  // Four parallel groups (gongjue, yujue, tijue, lingjue) each bind an item parent, three summary
  // labels and a tab. A further group therefore takes five entries, spread over three places in
  // this chain. `_items_obj`, `_title_lb` and `_switch_yunzhuan` exist once and belong to no
  // single group.
  type.Base<AssetReference>()
      .Field("_items_obj", &XinFaListPanel::_items_obj)
      .Field("_gongjue_items_p", &XinFaListPanel::_gongjue_items_p)
      .Field("_yujue_items_p", &XinFaListPanel::_yujue_items_p)
      .Field("_tijue_items_p", &XinFaListPanel::_tijue_items_p)
      .Field("_lingjue_items_p", &XinFaListPanel::_lingjue_items_p)
      .Field("_title_lb", &XinFaListPanel::_title_lb)
      .Field("_gongjue_summary_title_lb", &XinFaListPanel::_gongjue_summary_title_lb)
      .Field("_gongjue_summary_detail_lb", &XinFaListPanel::_gongjue_summary_detail_lb)
      .Field("_gongjue_summary_not_meet_require_lb", &XinFaListPanel::_gongjue_summary_not_meet_require_lb)
      .Field("_yujue_summary_title_lb", &XinFaListPanel::_yujue_summary_title_lb)
      .Field("_yujue_summary_detail_lb", &XinFaListPanel::_yujue_summary_detail_lb)
      .Field("_yujue_summary_not_meet_require_lb", &XinFaListPanel::_yujue_summary_not_meet_require_lb)
      .Field("_tijue_summary_title_lb", &XinFaListPanel::_tijue_summary_title_lb)
      .Field("_tijue_summary_detail_lb", &XinFaListPanel::_tijue_summary_detail_lb)
      .Field("_tijue_summary_not_meet_require_lb", &XinFaListPanel::_tijue_summary_not_meet_require_lb)
      .Field("_lingjue_summary_title_lb", &XinFaListPanel::_lingjue_summary_title_lb)
      .Field("_lingjue_summary_detail_lb", &XinFaListPanel::_lingjue_summary_detail_lb)
      .Field("_lingjue_summary_not_meet_require_lb", &XinFaListPanel::_lingjue_summary_not_meet_require_lb)
      .Field("_gongjue_tab", &XinFaListPanel::_gongjue_tab)
      .Field("_yujue_tab", &XinFaListPanel::_yujue_tab)
      .Field("_tijue_tab", &XinFaListPanel::_tijue_tab)
      .Field("_lingjue_tab", &XinFaListPanel::_lingjue_tab)
      .Field("_switch_yunzhuan", &XinFaListPanel::_switch_yunzhuan);
}
BREVINK_TYPE(XinFaListPanel)

void XinFaAttrShow::Describe(Type<XinFaAttrShow>& type) {
  // Just a key and a value label: unlike GongFaAttrShow, this row binds no Setup, so its texts
  // come from whoever holds the row.
  type.Base<AssetReference>().Field("_key_lb", &XinFaAttrShow::_key_lb).Field("_value_lb", &XinFaAttrShow::_value_lb);
}
BREVINK_TYPE(XinFaAttrShow)

void ChooseXinFaListItem::Describe(Type<ChooseXinFaListItem>& type) {
  // The button is bound as two members, its background and its label, where XinFaListItem binds
  // whole buttons.
  type.Base<AssetReference>()
      .Field("_book_item", &ChooseXinFaListItem::_book_item)
      .Field("_title_lb", &ChooseXinFaListItem::_title_lb)
      .Field("_attr_lb", &ChooseXinFaListItem::_attr_lb)
      .Field("_require_lb", &ChooseXinFaListItem::_require_lb)
      .Field("_xiulian_btn_bg", &ChooseXinFaListItem::_xiulian_btn_bg)
      .Field("_xiulian_btn_lb", &ChooseXinFaListItem::_xiulian_btn_lb)
      .Field("_quality_bg", &ChooseXinFaListItem::_quality_bg)
      .Field("_quality_texes", &ChooseXinFaListItem::_quality_texes);
}
BREVINK_TYPE(ChooseXinFaListItem)

void ChooseXinFaPanel::Describe(Type<ChooseXinFaPanel>& type) {
  // There is one `_items_p` here, against the four parents of XinFaListPanel, so this panel's
  // items aren't split into groups.
  type.Base<AssetReference>()
      .Field("_cur_slot_item", &ChooseXinFaPanel::_cur_slot_item)
      .Field("_items_obj", &ChooseXinFaPanel::_items_obj)
      .Field("_items_p", &ChooseXinFaPanel::_items_p)
      .Field("_empty_tip", &ChooseXinFaPanel::_empty_tip)
      .Field("_choose_tip_lb", &ChooseXinFaPanel::_choose_tip_lb);
}
BREVINK_TYPE(ChooseXinFaPanel)

}  // namespace brevink
