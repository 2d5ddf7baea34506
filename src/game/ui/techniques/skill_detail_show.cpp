/*
 * Fills the detail panel of one technique from its table row, its learned data and an optional
 * unit. Setup stores the three inputs and runs Refresh, which looks up the row and rebuilds the
 * attribute, effect, tag and requirement rows. For basic and ultimate techniques a merged
 * attribute list feeds both the rows and the final power, and infusion and cooldown follow; other
 * kinds get a shorter layout. Without a unit, the unit's bonuses and the final power are left out.
 * Apart from this, Update starts a routine that restacks the labels on request.
 */
#include "game/ui/techniques/skill_detail_show.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/battle/damage/damage.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/ui/techniques/technique_art.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_state.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr float kAttrRowStep = -80;
constexpr float kLevelEffectRowStep = -90;
constexpr int32_t kTagsPerRow = 3;
constexpr float kTagColumnStep = 300;
constexpr float kTagRowStep = -90;
// Applied to x, unlike the row steps above: requirements run to the left at 0, -175, -350.
constexpr float kRequireStep = -175;
constexpr int kPassiveBaseHeight = 280;
constexpr int kSkillBaseHeight = 430;
constexpr float kPassiveLvUpY = -140;
constexpr float kSkillLvUpY = -280;
constexpr int32_t kMaxInfusion = ScaledInteger::ScaleRate;
// Cooldown attributes are stored in hundredths of a second: 250 means 2.5 seconds.
constexpr float kCdScale = 100;

// These two kinds get merged attributes, final power, infusion and cooldown; Refresh and
// FillAttrRows both branch on this test, so rows and layout stay in step.
bool IsBasicOrUltimate(eItemType type) { return type == eItemType::GongFa || type == eItemType::JueJi; }

// Null entries are skipped and later duplicates ignored; the result is null when the kind is
// absent.
Ref<GongFaAttr> FirstOfKind(const std::vector<Ref<GongFaAttr>>& attrs, eGongFaAttr kind) {
  auto found = std::ranges::find_if(attrs, [kind](const Ref<GongFaAttr>& a) { return a && a->_type == kind; });
  return found == attrs.end() ? Ref<GongFaAttr>() : *found;
}

/// Adds `value` to the entry of `type`, or appends a plain entry.
void Merge(std::vector<Ref<GongFaAttr>>& merged, eGongFaAttr type, int32_t value) {
  // Changes the entry in place, so the list may hold only entries created here. Passing a list
  // with a table row's own attributes would raise the table values on each refresh.
  if (Ref<GongFaAttr> entry = FirstOfKind(merged, type)) {
    entry->_base_v += value;
    return;
  }
  auto entry = MakeRef<GongFaAttr>();
  entry->_type = type;
  entry->_base_v = value;
  merged.push_back(std::move(entry));
}

// Accepts an empty handle, so ClearTexts can run over its whole list even when a label is not
// assigned.
void Clear(const Handle<Label>& label) {
  if (label) label->SetText("");
}

}  // namespace

void SkillDetailShow::Describe(Type<SkillDetailShow>& type) {
  // The unit, the technique and the infusion level are not registered as fields; they arrive
  // through Setup.
  type.Base<Component>()
      .Field("_icon", &SkillDetailShow::_icon)
      .Field("_icon_bg", &SkillDetailShow::_icon_bg)
      .Field("_icon_frame", &SkillDetailShow::_icon_frame)
      .Field("_dlg_bg", &SkillDetailShow::_dlg_bg)
      .Field("_name_lb", &SkillDetailShow::_name_lb)
      .Field("_type_lb", &SkillDetailShow::_type_lb)
      .Field("_level_lb", &SkillDetailShow::_level_lb)
      .Field("_base_desc_lb", &SkillDetailShow::_base_desc_lb)
      .Field("_damage_key_lb", &SkillDetailShow::_damage_key_lb)
      .Field("_damage_key_margin_top", &SkillDetailShow::_damage_key_margin_top)
      .Field("_damage_value_lb", &SkillDetailShow::_damage_value_lb)
      .Field("_cd_lb", &SkillDetailShow::_cd_lb)
      .Field("_range_key_lb", &SkillDetailShow::_range_key_lb)
      .Field("_range_value_lb", &SkillDetailShow::_range_value_lb)
      .Field("_detail_kv_p", &SkillDetailShow::_detail_kv_p)
      .Field("_need_refresh_label_positions", &SkillDetailShow::_need_refresh_label_positions)
      .Field("_attr_p", &SkillDetailShow::_attr_p)
      .Field("_attr_obj_key_value", &SkillDetailShow::_attr_obj_key_value)
      .Field("_attr_obj_single_line", &SkillDetailShow::_attr_obj_single_line)
      .Field("_tag_p", &SkillDetailShow::_tag_p)
      .Field("_tag_obj", &SkillDetailShow::_tag_obj)
      .Field("_texiao_p", &SkillDetailShow::_texiao_p)
      .Field("_fahui_value", &SkillDetailShow::_fahui_value)
      .Field("_lingli_tip", &SkillDetailShow::_lingli_tip)
      .Field("_linggen_require_p", &SkillDetailShow::_linggen_require_p)
      .Field("_linggen_require_obj", &SkillDetailShow::_linggen_require_obj)
      .Field("_texiao_explain_dlg", &SkillDetailShow::_texiao_explain_dlg)
      .Field("_cost_part", &SkillDetailShow::_cost_part)
      .Field("_lingli_lv", &SkillDetailShow::_lingli_lv)
      .Field("_lingli_lv_fill", &SkillDetailShow::_lingli_lv_fill)
      .Field("_mana_cost_lb", &SkillDetailShow::_mana_cost_lb)
      .Field("_gongfa_final_power", &SkillDetailShow::_gongfa_final_power)
      .Field("_final_power", &SkillDetailShow::_final_power)
      .Field("_final_rate", &SkillDetailShow::_final_rate)
      .Field("_lvup_part", &SkillDetailShow::_lvup_part)
      .Field("_lvup_gongfa_attrs_p", &SkillDetailShow::_lvup_gongfa_attrs_p)
      .Field("_lingli_lb", &SkillDetailShow::_lingli_lb)
      .Field("_cool_down_lb", &SkillDetailShow::_cool_down_lb)
      .Field("_add_info_part", &SkillDetailShow::_add_info_part)
      .Field("_jichu_bg", &SkillDetailShow::_jichu_bg)
      .Method("Setup", &SkillDetailShow::Setup)
      .Method("Refresh", &SkillDetailShow::Refresh)
      .Method("CombinePowerAttrs", &SkillDetailShow::CombinePowerAttrs)
      .Method("OnClickLingLiTip", &SkillDetailShow::OnClickLingLiTip)
      .Method("OnClickCloseLingLiTip", &SkillDetailShow::OnClickCloseLingLiTip)
      .Method("OnClickTeXiaoExplain", &SkillDetailShow::OnClickTeXiaoExplain)
      .Method("OnClickCloseTeXiaoExplain", &SkillDetailShow::OnClickCloseTeXiaoExplain);
}
BREVINK_TYPE(SkillDetailShow)

void SkillDetailShow::Setup(Handle<UnitControl> unit, Ref<GongFaData> gongfa, Ref<IntWrapper> lingli_level) {
  _unit = std::move(unit);
  _gongfa = std::move(gongfa);
  _lingli_level = std::move(lingli_level);
  Refresh();
}

// The wrapper is read on each call and not cached, so a changed value shows at the next Refresh.
// No wrapper counts as level 0.
int32_t SkillDetailShow::LingLiLevel() const { return _lingli_level ? _lingli_level->Value() : 0; }

void SkillDetailShow::ClearTexts() {
  // The list holds pointers to the handles, so the handles themselves are not copied.
  for (const Handle<Label>* label : {&_name_lb, &_type_lb, &_level_lb, &_base_desc_lb, &_damage_key_lb,
                                     &_damage_value_lb, &_range_value_lb, &_cd_lb})
    Clear(*label);
}

void SkillDetailShow::Refresh() {
  // A missing technique and an unknown one end the same way: the texts are blanked and the method
  // returns, because everything below dereferences both _gongfa and row.
  Ref<GongFaDataStatic> row = _gongfa ? GlobalGongFaTable::SeekData(_gongfa->_main_type, _gongfa->_type) : nullptr;
  if (!row) {
    ClearTexts();
    return;
  }
  const eItemType main_type = _gongfa->_main_type;
  _name_lb->SetText(row->name);
  _base_desc_lb->SetText("[495666]" + row->Desc());
  _icon->SetPicture(LoadGongFaIcon(std::to_string(row->id)));
  if (IsBasicOrUltimate(main_type)) {
    _type_lb->SetText(
        LocalizationService::Get("ui_damage_type_" + std::to_string(static_cast<int32_t>(row->skill_type))) +
        LocalizationService::Get(main_type == eItemType::JueJi ? "ui_skill_main_type_2" : "ui_skill_main_type_0"));
  }

  std::vector<Ref<GongFaAttr>> shown;
  if (IsBasicOrUltimate(main_type)) {
    // Works on a copy of the list, so the appended effects do not grow the row's own attributes.
    // The begin and end iterators come from separate calls, which requires TeXiao() and TeXiaoLL()
    // to return a reference to the same vector each time.
    std::vector<Ref<GongFaAttr>> all = row->Attr();
    all.insert(all.end(), row->TeXiao().begin(), row->TeXiao().end());
    all.insert(all.end(), row->TeXiaoLL().begin(), row->TeXiaoLL().end());
    shown = CombinePowerAttrs(all);
    // The entries can be dereferenced unchecked because CombinePowerAttrs leaves out nulls.
    // Merging leaves at most one entry per kind, so a single erase is enough; FillInfusion shows
    // the mana cost on its own line.
    auto mana = std::ranges::find_if(shown, [](const Ref<GongFaAttr>& a) { return a->_type == eGongFaAttr::ManaCost; });
    if (mana != shown.end()) shown.erase(mana);
  } else {
    // Other kinds show the row's attributes as they are, with no merging, level check or unit
    // bonus.
    shown = row->Attr();
  }
  FillAttrRows(shown);
  FillLevelEffectRows(*row);
  FillTags(*row);
  _fahui_value->SetText(cell_text::FormatCell(LocalizationService::Get("ui_fahuidu"),
                                              LocalizationService::Get("ui_" + std::to_string(_gongfa->_fahuidu))));
  FillRequirements(*row);
  _cost_part->SetActive(false);
  // Hidden for every kind first; FillPowerPart shows it again for basic and ultimate techniques.
  _add_info_part->SetActive(false);
  _lingli_lv_fill->SetFillAmount(1);
  // The shorter layout has to undo what an earlier basic or ultimate technique left on the same
  // panel: its power part, its two texts, the background height and the position of the level-up
  // part.
  if (!IsBasicOrUltimate(main_type)) {
    _gongfa_final_power->SetActive(false);
    _lingli_lb->SetText("");
    _cool_down_lb->SetText("");
    _jichu_bg->SetHeight(kPassiveBaseHeight);
    _lvup_part->SetLocalPosition({0, kPassiveLvUpY, 0});
    return;
  }
  // Gets the same list as the attribute rows, so the total is built from the merged values shown
  // there.
  FillPowerPart(shown);
  FillInfusion(*row);
  FillCoolDown(*row);
}

void SkillDetailShow::FillAttrRows(const std::vector<Ref<GongFaAttr>>& shown) {
  // Each refresh creates its rows anew; without this step they would pile up on those of the last
  // refresh. The other row-filling methods start the same way.
  Utils::ClearChildren(*_attr_p);
  const Handle<GameObject>& prototype =
      IsBasicOrUltimate(_gongfa->_main_type) ? _attr_obj_key_value : _attr_obj_single_line;
  for (size_t i = 0; i < shown.size(); ++i) {
    // The position comes from the index: the third row sits at y -160, and a row that could not be
    // made leaves its place free without moving the others.
    auto show = MakeRow<GongFaAttrShow>(prototype, _attr_p, {0, kAttrRowStep * static_cast<float>(i), 0});
    if (show)
      show->Setup(_unit, shown[i], _gongfa->_lv, _gongfa->_fahuidu, LingLiLevel(), _gongfa->_shenshi_cost_actual);
  }
  // Runs after the loop, once all rows are in place.
  Utils::RefreshScrollView(_attr_p, 0);
}

// Lists every effect of the row, locked ones included, and tells the row display whether each is
// reached. An effect with unlock level 5 is passed as false at technique level 4 and as true from
// 5 on. The entries must not be null, as they are dereferenced unchecked.
void SkillDetailShow::FillLevelEffectRows(GongFaDataStatic& row) {
  Utils::ClearChildren(*_lvup_gongfa_attrs_p);
  const std::vector<Ref<GongFaAttr>>& effects = row.TeXiao();
  for (size_t i = 0; i < effects.size(); ++i) {
    const GongFaAttr& effect = *effects[i];
    auto show = MakeRow<GongFaAttrShow>(_attr_obj_single_line, _lvup_gongfa_attrs_p,
                                        {0, kLevelEffectRowStep * static_cast<float>(i), 0});
    if (show) show->Setup(effect._type, effect._base_v, effect._unlock_lv, _gongfa->_lv >= effect._unlock_lv);
  }
}

void SkillDetailShow::FillTags(GongFaDataStatic& row) {
  Utils::ClearChildren(*_tag_p);
  const std::vector<Ref<GongFaTag>> tags = row.Tag();
  for (size_t i = 0; i < tags.size(); ++i) {
    const int32_t n = static_cast<int32_t>(i);
    const auto column = static_cast<float>(n % kTagsPerRow);
    const int32_t row_of_tag = n / kTagsPerRow;
    const auto line = static_cast<float>(row_of_tag);
    auto show = MakeRow<GongFaTagShow>(_tag_obj, _tag_p, {column * kTagColumnStep, line * kTagRowStep, 0});
    if (show) show->Setup(tags[i]);
  }
}

void SkillDetailShow::FillRequirements(GongFaDataStatic& row) {
  Utils::ClearChildren(*_linggen_require_p);
  const std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(row.require);
  for (size_t i = 0; i < requirements.size(); ++i) {
    const WuXingRequire& require = *requirements[i];
    auto show = MakeRow<WuXingRequireShow>(_linggen_require_obj, _linggen_require_p,
                                           {kRequireStep * static_cast<float>(i), 0, 0});
    // Without a unit there is no value to compare, so -1 is passed in its place.
    const int32_t current = _unit ? WuXingRequire::GetValueFromUnit(_unit, require.wuxing_type) : -1;
    if (show) show->Setup(require.wuxing_type, current, require.require_value);
  }
}

void SkillDetailShow::FillPowerPart(const std::vector<Ref<GongFaAttr>>& shown) {
  // Reverses the hiding done earlier in Refresh, so this must run after it. The taller layout is
  // applied before the unit check because infusion and cooldown are shown even without a unit.
  _add_info_part->SetActive(true);
  _jichu_bg->SetHeight(kSkillBaseHeight);
  _lvup_part->SetLocalPosition({0, kSkillLvUpY, 0});
  if (!_unit) {
    _gongfa_final_power->SetActive(false);
    return;
  }
  const int32_t level = LingLiLevel();
  _lingli_lv->SetText(Utils::GetNumberUpperString(level) + LocalizationService::Get("ui_cheng"));
  _gongfa_final_power->SetActive(true);
  const float rate = GongFaData::LingLiLevelToFinalRate(level);
  _final_rate->SetText("x" + Format("{0:F1}", rate));
  // Multiplies by the unrounded rate, not the one-decimal text: a sum of 1000 at a rate of 1.25
  // gives 1250. The result is cut to a whole number only after the multiplication.
  _final_power->SetText(std::to_string(FloatToInt64(rate * static_cast<float>(CalculateFinalPower(shown)))));
}

void SkillDetailShow::FillInfusion(GongFaDataStatic& row) {
  // Stays as the text when the row has no mana cost attribute.
  std::string text = "0%";
  // Reads the row itself, since Refresh has already taken the mana cost out of the merged list.
  if (Ref<GongFaAttr> mana = FirstOfKind(row.Attr(), eGongFaAttr::ManaCost)) {
    int32_t v = mana->GetValue(_gongfa->_lv);
    if (_unit) {
      const UnitState& state = *_unit->_state;
      // Ultimates and basic techniques have separate adjustments in the unit's state, so a bonus
      // for one does not alter the other.
      v += _gongfa->_main_type == eItemType::JueJi ? state._adjust_jueji_lingli_guanzhu
                                                   : state._adjust_pugong_lingli_guanzhu;
      // The adjustment can carry the sum past either end, so it is held between 0 and one full
      // scale unit. Without a unit the table value is shown unclamped.
      v = std::clamp(v, 0, kMaxInfusion);
    }
    text = Utils::ToString1(ScaledInteger::ConvertToPercent(v)) + "%";
  }
  _lingli_lb->SetText(cell_text::FormatCell(LocalizationService::Get("ui_skill_lingli_guanzhu"), text));
}

void SkillDetailShow::FillCoolDown(GongFaDataStatic& row) {
  // Ultimates are timed by CastCd and basic techniques by ActionCd; the same kind later selects
  // the fallback field and the unit bonus.
  const eGongFaAttr kind = _gongfa->_main_type == eItemType::JueJi ? eGongFaAttr::CastCd : eGongFaAttr::ActionCd;
  const float seconds = CoolDownSeconds(FirstOfKind(row.Attr(), kind), kind, row.effect);
  _cool_down_lb->SetText(
      cell_text::FormatCell(LocalizationService::Get("ui_skill_cool_down"), Utils::ToString1(seconds)));
}

// Prefers the table attribute and loads the effect template only when that is absent. If neither
// the template nor its skill definition is found, the base stays 0. The template's values are
// already in seconds here and are not divided by kCdScale.
float SkillDetailShow::CoolDownSeconds(const Ref<GongFaAttr>& attr, eGongFaAttr kind, const std::string& effect) const {
  float seconds = 0;
  if (attr) {
    seconds = static_cast<float>(attr->GetValue(_gongfa->_lv)) / kCdScale;
  } else if (Handle<GameObject> prototype = GetEngine().Service<Resources>().LoadTemplate("GongFaEffect/" + effect)) {
    if (Handle<SkillDataDefine> define = prototype->GetComponent<SkillDataDefine>())
      seconds = kind == eGongFaAttr::ActionCd ? define->_skill._action_cd : define->_skill._cast_cd;
  }
  // With no unit the base time is the answer.
  if (!_unit) return seconds;
  const UnitState& state = *_unit->_state;
  // The reduction is a share of the time: a scale of 0.2 turns 10 seconds into 8. The clamp keeps
  // a reduction of more than the whole from giving a negative time.
  if (kind == eGongFaAttr::CastCd && state._reduce_jueji_cd > 0)
    seconds *= std::clamp(1.0f - ScaledInteger::GetDirectScale(state._reduce_jueji_cd), 0.0f, 1.0f);
  // Faster casting divides instead of subtracting: an additive scale of 1.25 turns 10 seconds into
  // 8, and larger bonuses shorten the time without reaching 0.
  if (kind == eGongFaAttr::ActionCd && state._faster_cast_pugong > 0)
    seconds /= ScaledInteger::GetAdditiveScale(state._faster_cast_pugong);
  return seconds;
}

// Returns one new entry per kind, in order of first appearance, with base values summed; unit
// bonuses of kinds not yet present come last. A base value of 100 and a unit bonus of 50 of the
// same kind give a single entry of 150. The input entries are not changed.
std::vector<Ref<GongFaAttr>> SkillDetailShow::CombinePowerAttrs(const std::vector<Ref<GongFaAttr>>& attrs) const {
  std::vector<Ref<GongFaAttr>> merged;
  const int32_t lv = _gongfa ? _gongfa->_lv : 0;
  for (const auto& attr : attrs) {
    if (!attr || !GongFaAttr::IsPowerAttr(attr->_type)) continue;
    // An effect unlocked at technique level 5 is left out at level 4 and joins the sum at level 5.
    if (attr->_unlock_type == eGongFaUnlockType::GongFaLevel && lv < attr->_unlock_lv) continue;
    Merge(merged, attr->_type, attr->_base_v);
  }
  if (!_unit) return merged;
  const UnitState& s = *_unit->_state;
  // The size is part of the type: an extra pair will not compile until it is raised. A size that
  // is too large only adds pairs with value 0, which the loop below skips.
  const std::array<std::pair<eGongFaAttr, int32_t>, 10> bonuses = {{
      {eGongFaAttr::GongFa_JinDamageFaHui, s._jin_damage_fahui},
      {eGongFaAttr::GongFa_MuDamageFaHui, s._mu_damage_fahui},
      {eGongFaAttr::GongFa_ShuiDamageFaHui, s._shui_damage_fahui},
      {eGongFaAttr::GongFa_HuoDamageFaHui, s._huo_damage_fahui},
      {eGongFaAttr::GongFa_TuDamageFaHui, s._tu_damage_fahui},
      {eGongFaAttr::GongFa_AllWuXingFaHui, s._all_wuxing_damage_fahui},
      {eGongFaAttr::GongFa_JianDamageFaHui, s._jian_damage_fahui},
      {eGongFaAttr::GongFa_QiangDamageFaHui, s._qiang_damage_fahui},
      {eGongFaAttr::GongFa_ChuiDamageFaHui, s._chui_damage_fahui},
      {eGongFaAttr::GongFa_QiDamageFaHui, s._qi_damage_fahui},
  }};
  for (const auto& [type, value] : bonuses)
    if (value > 0) Merge(merged, type, value);
  return merged;
}

std::vector<Ref<GongFaAttr>> SkillDetailShow::FilterAttrs(const std::vector<Ref<GongFaAttr>>& attrs) {
  std::vector<Ref<GongFaAttr>> kept;
  // Keeps the order and hands on the same objects, not copies, so changing a kept entry also
  // changes the one in the input.
  for (const auto& attr : attrs)
    if (attr && !GongFaAttr::IsHideFromGongFaAttrShow(attr->_type)) kept.push_back(attr);
  return kept;
}

int64_t SkillDetailShow::CalculateFinalPower(const std::vector<Ref<GongFaAttr>>& attrs) const {
  if (!_unit) return 0;
  const int32_t lv = _gongfa ? _gongfa->_lv : 0;
  // Summed in 64 bits, so that many large 32-bit contributions do not overflow.
  int64_t sum = 0;
  for (const auto& attr : attrs) {
    if (!attr) continue;
    if (attr->_unlock_type == eGongFaUnlockType::GongFaLevel && lv < attr->_unlock_lv) continue;
    if (attr->_unlock_type == eGongFaUnlockType::LingLiLevel && LingLiLevel() < attr->_unlock_lv) continue;
    // Kinds for which the unit has no matching power return an empty optional and add nothing.
    if (std::optional<int32_t> power = GongFaAttrShow::PowerOfKind(_unit, attr->_type))
      sum += DamagePower::CalculateValue(*power, attr->GetValue(lv));
  }
  return sum;
}

void SkillDetailShow::OnClickLingLiTip() { Utils::Instance()->PopupDialog(_lingli_tip, false, false, false); }
// Only deactivates the object, so the same tip can be opened again.
void SkillDetailShow::OnClickCloseLingLiTip() { _lingli_tip->SetActive(false); }
void SkillDetailShow::OnClickTeXiaoExplain() {
  Utils::Instance()->PopupDialog(_texiao_explain_dlg, false, false, false);
}
void SkillDetailShow::OnClickCloseTeXiaoExplain() { _texiao_explain_dlg->SetActive(false); }

void SkillDetailShow::Update() {
  if (!_need_refresh_label_positions) return;
  // Cleared before the routine starts, so one request leads to one run and not to a new one each
  // frame.
  _need_refresh_label_positions = false;
  StartRoutine(RefreshLabelPositionsAsync());
}

Routine SkillDetailShow::RefreshLabelPositionsAsync() {
  // Waits until the frame ends, so the heights below are read after this frame's text changes.
  co_await EndOfFrame();
  // Moves the label vertically only; x and z keep their values.
  auto place = [](const Handle<Label>& label, float y) {
    Transform& t = label->GetTransform();
    t.SetLocalPosition({t.LocalPosition().x, y, t.LocalPosition().z});
  };
  const auto height = [](const Handle<Label>& label) { return static_cast<float>(label->Height()); };
  // Each position builds on the heights of the labels above it, so the steps must stay in order.
  // With the description at -100, a height of 60 and a margin of 10, the key goes to -170; a key
  // height of 30 puts the value at -200.
  float y = _base_desc_lb->GetTransform().LocalPosition().y - height(_base_desc_lb) - _damage_key_margin_top;
  place(_damage_key_lb, y);
  y -= height(_damage_key_lb);
  place(_damage_value_lb, y);
  // The margin is added again here to set the range pair apart from the damage pair; a key and its
  // value have no gap between them.
  y -= height(_damage_value_lb) + _damage_key_margin_top;
  place(_range_key_lb, y);
  y -= height(_range_key_lb);
  place(_range_value_lb, y);
}

}  // namespace brevink
