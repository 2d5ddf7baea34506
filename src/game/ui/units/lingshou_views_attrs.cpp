// The attribute rows of the spirit-beast detail view: a talent's name, a growth attribute with its value per
// level, and a trait with its strength and the root it asks of the wearer.
#include <string>
#include <vector>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/ui/units/lingshou_views.hpp"
#include "game/ui/units/view_text.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Grade taken by LingShouTeXingAttr::Setup when there is no viewing unit to match against, so the
// value still gets a rate and a colour by the same path as a graded one.
constexpr eLingShouAttrQiHeGrade kGradeWithoutUnit = eLingShouAttrQiHeGrade::Grade100;

}  // namespace

void LingShouTianFuItem::Describe(Type<LingShouTianFuItem>& type) {
  type.Base<Component>().Field("_name_lb", &LingShouTianFuItem::_name_lb).Method("Setup", &LingShouTianFuItem::Setup);
}
BREVINK_TYPE(LingShouTianFuItem)

void LingShouGrowAttr::Describe(Type<LingShouGrowAttr>& type) {
  type.Base<Component>()
      .Field("_icon", &LingShouGrowAttr::_icon)
      .Field("_name_lb", &LingShouGrowAttr::_name_lb)
      .Field("_value_lb", &LingShouGrowAttr::_value_lb)
      .Method("RefreshShow", &LingShouGrowAttr::RefreshShow);
}
BREVINK_TYPE(LingShouGrowAttr)

void LingShouTeXingAttr::Describe(Type<LingShouTeXingAttr>& type) {
  type.Base<Component>()
      .Field("_title_lb", &LingShouTeXingAttr::_title_lb)
      .Field("_require_lb", &LingShouTeXingAttr::_require_lb)
      .Method("Setup", &LingShouTeXingAttr::Setup);
}
BREVINK_TYPE(LingShouTeXingAttr)

void LingShouTianFuItem::Setup(eLingShouTianFu tianfu) {
  // A talent with no table row gives an empty label, so text from an earlier Setup can't stay on
  // screen.
  Ref<LingShouTianFuDataStatic> row = GlobalLingShouTianFuTable::Instance().SeekData(tianfu);
  _name_lb->SetText(row ? row->name : std::string());
}

void LingShouGrowAttr::Setup(LingShouAttrData data, Ref<LingShouData> lingshou) {
  // Both inputs are kept because RefreshShow takes no arguments and can be called again on its
  // own. They must be stored before the call below, which reads them.
  _data = data;
  _lingshou = std::move(lingshou);
  RefreshShow();
}

void LingShouGrowAttr::RefreshShow() {
  // The tint depends on the attribute's own value and not on its table row, so it is set before
  // the row lookup and also applies when the type is unknown.
  if (Handle<GlobalThings> things = GlobalThings::Instance())
    _icon->SetColor(things->GetLingShouGrowAttrColor(_data._value));
  Ref<LingShouAttrDataStatic> row = GlobalLingShouAttrTable::Instance().SeekData(_data._type);
  if (!row) {
    _name_lb->SetText("");
    _value_lb->SetText("");
    return;
  }
  _name_lb->SetText(LocalizationService::Get(row->desc_key));
  int32_t per_level = 0;
  int32_t final_value = 0;
  // Fills both numbers, the per-level gain and the final value. The localized text takes them the
  // other way round, final value first, so translations must keep that argument order.
  row->CalculateGrowAttrValue(_data, _lingshou, per_level, final_value);
  _value_lb->SetText(view_text::FormatLocalized("ui_lingshou_grow_attr_value", row->GetValueStr(final_value),
                                                row->GetValueStr(per_level)));
}

std::string LingShouTeXingAttr::GetTitlePrefix(eLingShouAttr attr) {
  // The trait kind's number doubles as a beast id: if the beast table has a row under that number,
  // the prefix carries that beast's name, otherwise the common prefix is used.
  if (Ref<LingShouDataStatic> beast = GlobalLingShouTable::Instance().SeekData(static_cast<int32_t>(attr))) {
    return view_text::FormatLocalized("ui_lingshou_texing_title_prefix", beast->name);
  }
  return view_text::FormatLocalized("ui_lingshou_texing_title_prefix_common");
}

std::string LingShouTeXingAttr::GetValueStr(const LingShouAttrDataStatic& attr_static,
                                            eLingShouAttrQiHeGrade qihe_grade, int32_t value) {
  Handle<GlobalThings> things = GlobalThings::Instance();
  const Color color = things ? things->GetLingShouQiHeColor(qihe_grade) : color::White;
  // Label colour markup: the hex code in brackets opens the colour and [-] closes it, so only the
  // value is tinted once it is embedded in the title.
  return "[" + ToHex(color) + "]" + attr_static.GetValueStr(value) + "[-]";
}

void LingShouTeXingAttr::Setup(eLingShouAttr attr, Ref<LingShouData> lingshou, Handle<UnitControl> unit) {
  Ref<LingShouAttrDataStatic> row = GlobalLingShouAttrTable::Instance().SeekData(attr);
  // An unknown trait clears both labels, so a reused slot doesn't keep the previous trait's text.
  if (!row) {
    _title_lb->SetText("");
    _require_lb->SetText("");
    return;
  }
  const std::string prefix = GetTitlePrefix(attr);
  const eLingShouAttrQiHeGrade grade = unit ? row->CalculateQiHeGrade(unit, lingshou) : kGradeWithoutUnit;
  // The rate is a fraction, shown as a percentage further down. At a rate of 0.75, a base value of
  // 30 gives 22.5 and is displayed as 22.
  const float rate = LingShouAttrDataStatic::GetQiHeRateFromGrade(grade);
  // A single-precision product, truncated.
  const int32_t value = FloatToInt(rate * static_cast<float>(row->base_value));
  const std::string value_text = GetValueStr(*row, grade, value);
  // Built from the inside out: the coloured value goes into the row's description, the description
  // into the localized title, and the prefix stands in front.
  _title_lb->SetText(
      prefix + view_text::FormatLocalized("ui_lingshou_texing_title", view_text::FormatText(row->desc, value_text)));

  const std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(row->lg_require);
  std::string require_name;
  // Only the first requirement is named. If there is none, the problem is logged and the row is
  // still drawn, with the required number but no root name.
  if (requirements.empty() || !requirements.front()) {
    LogError("trait without a root requirement: " + std::to_string(static_cast<int32_t>(attr)));
  } else {
    require_name = WuXingRequire::GetName(requirements.front()->wuxing_type);
  }
  std::string text = require_name + std::to_string(row->CalculateRequireValue(lingshou));
  // Without a unit there is no real match to report, so the percentage is left out. With one, a
  // rate of 0.75 is passed to the text as 75.
  if (unit) {
    text += view_text::FormatLocalized("ui_lingshou_texing_require_postfix", Utils::ToString1(rate * 100));
  }
  _require_lb->SetText(text);
}

}  // namespace brevink
