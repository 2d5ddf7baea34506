/*
 * Turns attribute, tag and requirement values into coloured, localized label texts. MakeRow copies
 * a template and returns its row component, on which the caller then runs Setup. A full attribute
 * row settles its text in stages: the attribute's own value, the unit's power figure in its place
 * where one applies, then the lock state, and last the choice between a separate value label and a
 * single line. The row keeps the attribute and level so that a later click can explain a level
 * lock.
 */
#include "game/ui/techniques/skill_rows.hpp"

#include <string>

#include "game/battle/damage/damage.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_state.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/story.hpp"
#pragma clang diagnostic pop

namespace brevink {
namespace {

constexpr std::string_view kKeyColour = "[666666]";
constexpr float kLockedAlpha = 0.5f;
constexpr float kUnlockedKeyX = -475;
constexpr int kUnlockedKeyWidth = 960;
// Pips are spaced along y in the book view and towards negative x elsewhere: pip 2 sits at y 120
// or at x -80.
constexpr float kBookPipStep = 60;
constexpr float kPipStep = -40;

// The search resumes at the erased position, because the rest of the text has moved up to it; two
// adjacent placeholders are therefore both removed.
std::string WithoutPlaceholder(std::string text) {
  constexpr std::string_view kPlaceholder = "{0}";
  for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at))
    text.erase(at, kPlaceholder.size());
  return text;
}

int32_t SumOfElementDamages(const UnitState& state) {
  return state._jin_damage + state._mu_damage + state._shui_damage + state._huo_damage + state._tu_damage;
}

/// The realm word that names a technique level ("ui_jingjie3" for level 3).
std::string RealmName(int32_t level) { return LocalizationService::Get("ui_jingjie" + std::to_string(level)); }

// Lets callers dim a row without first checking whether its template has the label.
void SetAlpha(const Handle<Label>& label, float alpha) {
  if (label) label->SetAlpha(alpha);
}

}  // namespace

// ---- GongFaAttrShow ----

void GongFaAttrShow::Describe(Type<GongFaAttrShow>& type) {
  using FullSetup = void (GongFaAttrShow::*)(Handle<UnitControl>, Ref<GongFaAttr>, int32_t, int32_t, int32_t, int32_t);
  using EffectSetup = void (GongFaAttrShow::*)(eGongFaAttr, int32_t, int32_t, bool);
  // Setup has two overloads, so its bare address would be ambiguous. The casts pick one each, and
  // the level-effect overload gets a name of its own so that the two can be told apart by name.
  type.Base<Component>()
      .Field("_icon", &GongFaAttrShow::_icon)
      .Field("_key", &GongFaAttrShow::_key)
      .Field("_value", &GongFaAttrShow::_value)
      .Field("_shenshi_p", &GongFaAttrShow::_shenshi_p)
      .Field("_shenshi_obj", &GongFaAttrShow::_shenshi_obj)
      .Field("_unlock_lv", &GongFaAttrShow::_unlock_lv)
      .Field("_bg", &GongFaAttrShow::_bg)
      .Field("_book_show", &GongFaAttrShow::_book_show)
      .Field("_lv", &GongFaAttrShow::_lv)
      .Method("Setup", static_cast<FullSetup>(&GongFaAttrShow::Setup))
      .Method("SetupLevelEffect", static_cast<EffectSetup>(&GongFaAttrShow::Setup))
      .Method("OnClickLvNeed", &GongFaAttrShow::OnClickLvNeed);
}
BREVINK_TYPE(GongFaAttrShow)

std::string GongFaAttrShow::AppendFinalPower(std::string fahui_str, int32_t power, int32_t power_fahui,
                                             float final_power_rate) {
  // The rate multiplies the computed value, and the product is converted to an integer last. With
  // a computed value of 240 and a rate of 1.5, the text "18%" becomes "18% (360)".
  const auto value = static_cast<float>(DamagePower::CalculateValue(power, power_fahui));
  return fahui_str + " (" + std::to_string(FloatToInt64(value * final_power_rate)) + ")";
}

std::string GongFaAttrShow::GetFaHuiDuAttrStr(int32_t power, int32_t power_fahui, float final_power_rate) {
  // The rate is part of the percentage shown: a scale of 0.12 at rate 1.5 gives "18%".
  // AppendFinalPower gets the unscaled `power_fahui` and applies the rate itself, so the rate must
  // not be multiplied in beforehand.
  const float percent = ScaledInteger::GetDirectScale(power_fahui) * final_power_rate * 100.0f;
  return AppendFinalPower(Format("{0:F0}", percent) + "%", power, power_fahui, final_power_rate);
}

std::string GongFaAttrShow::GetAllWuXingFaHuiDuAttrStr(const Handle<UnitControl>& unit, int32_t power_fahui,
                                                       float final_power_rate) {
  return GetFaHuiDuAttrStr(SumOfElementDamages(*unit->_state), power_fahui, final_power_rate);
}

std::optional<int32_t> GongFaAttrShow::PowerOfKind(const Handle<UnitControl>& unit, eGongFaAttr type) {
  // The unit and its state must exist; Setup checks the unit before it calls this.
  const UnitState& s = *unit->_state;
  switch (type) {
    case eGongFaAttr::DamagePercent: return s._total_damage;
    case eGongFaAttr::GongFa_JinDamageFaHui: return s._jin_damage;
    case eGongFaAttr::GongFa_MuDamageFaHui: return s._mu_damage;
    case eGongFaAttr::GongFa_ShuiDamageFaHui: return s._shui_damage;
    case eGongFaAttr::GongFa_HuoDamageFaHui: return s._huo_damage;
    case eGongFaAttr::GongFa_TuDamageFaHui: return s._tu_damage;
    case eGongFaAttr::GongFa_JianDamageFaHui: return s._jian_damage;
    case eGongFaAttr::GongFa_QiangDamageFaHui: return s._qiang_damage;
    case eGongFaAttr::GongFa_ChuiDamageFaHui: return s._chui_damage;
    case eGongFaAttr::GongFa_QiDamageFaHui: return s._qi_damage;
    case eGongFaAttr::GongFa_AllWuXingFaHui: return SumOfElementDamages(s);
    // No value is different from a damage of 0: a power kind with 0 damage still gets the
    // percentage and figure, while another kind keeps its ordinary value text.
    default: return std::nullopt;
  }
}

void GongFaAttrShow::Setup(Handle<UnitControl> unit, Ref<GongFaAttr> attr, int32_t lv, int32_t fahuidu,
                           int32_t lv_lingli, int32_t shenshi_cost_actual) {
  // Stored ahead of the null check, so a row given no attribute forgets its former one and its
  // click does nothing.
  _unit = std::move(unit);
  _attr = std::move(attr);
  _lv = lv;
  // Hidden first because the row may have been locked in an earlier Setup; the locked branch below
  // shows it again.
  if (_unlock_lv) _unlock_lv->Object().SetActive(false);
  if (!_attr) {
    LogError("GongFaAttrShow: no attribute to show");
    return;
  }
  const std::string name = GongFaAttr::GetAttrKey(_attr->_type);
  // The value normally has its own label, so the placeholder is dropped from the key. A row
  // without that label writes its key again at the end, with the value filled in.
  _key->SetText(std::string(kKeyColour) + WithoutPlaceholder(name));

  // This cost is drawn as a number of pips instead of text, and returns before the alpha, power
  // and lock steps.
  if (_attr->_type == eGongFaAttr::CostShenShi) {
    if (_value) _value->SetText("");
    const int32_t pips = GongFaAttr::GetAttrValue(_attr->_type, _attr->_base_v, _attr->_add_v, lv);
    // Without this, a repeated Setup would add its pips to the earlier ones.
    Utils::ClearChildren(*_shenshi_p);
    for (int32_t i = 0; i < pips; ++i) {
      Handle<GameObject> pip = Utils::Instance()->QuickInstantiate(_shenshi_obj, _shenshi_p);
      const auto f = static_cast<float>(i);
      // Book pips are just placed; the lit part is left as the template has it.
      if (_book_show) {
        pip->Transform().SetLocalPosition({0, kBookPipStep * f, 0});
        continue;
      }
      pip->Transform().SetLocalPosition({kPipStep * f, 0, 0});
      if (Handle<GameObject> lit = Utils::FindChild(pip, "In")) {
        // The first `shenshi_cost_actual` pips are lit: with 5 pips and an actual cost of 3, pips
        // 0 to 2 are on and 3 and 4 off.
        lit->SetActive(i < shenshi_cost_actual);
        LogInfo("shenshi_obj: " + pip->Name() + ", child_in: " + lit->Name());
      }
    }
    return;
  }

  // Undoes the dimming that a locked attribute may have left on the same labels.
  SetAlpha(_key, 1);
  SetAlpha(_value, 1);
  std::string value_text = GongFaAttr::GetAttrValueStr(_attr->_type, _attr->_base_v, _attr->_add_v, lv, fahuidu);
  // The book view and rows without a unit keep the plain value. Otherwise a power kind has its
  // text replaced, with the rate taken from the spirit-power level and not from the technique
  // level.
  if (!_book_show && _unit) {
    if (std::optional<int32_t> power = PowerOfKind(_unit, _attr->_type)) {
      const float rate = GongFaData::LingLiLevelToFinalRate(lv_lingli);
      value_text = GetFaHuiDuAttrStr(*power, _attr->GetValue(lv), rate);
    }
  }

  // Each lock compares the level of its own kind, and reaching the unlock level opens it: with
  // unlock level 3, level 2 is locked and level 3 is not. An attribute has one unlock type, so at
  // most one of the two flags is true.
  const bool by_lingli = _attr->_unlock_type == eGongFaUnlockType::LingLiLevel && lv_lingli < _attr->_unlock_lv;
  const bool by_level = _attr->_unlock_type == eGongFaUnlockType::GongFaLevel && lv < _attr->_unlock_lv;
  if (by_lingli || by_level) {
    SetAlpha(_key, kLockedAlpha);
    SetAlpha(_value, kLockedAlpha);
    const std::string number = Utils::GetNumberUpperString(_attr->_unlock_lv);
    // A template with an unlock label shows the requirement there, as a sentence for spirit power
    // or as the realm word for a technique level. Without the label, the requirement is appended
    // to the value text, so this has to happen before that text is written.
    if (_unlock_lv) {
      _unlock_lv->Object().SetActive(true);
      _unlock_lv->SetText(by_lingli ? cell_text::FormatCell(LocalizationService::Get("ui_need_lingli_lv"), number)
                                    : RealmName(_attr->_unlock_lv));
    } else {
      value_text += cell_text::FormatCell(
          LocalizationService::Get(by_lingli ? "ui_need_lingli_lv" : "ui_need_gongfa_lv"), number);
    }
  } else if (_attr->_unlock_type == eGongFaUnlockType::None) {
    // An attribute that never needs unlocking gets a wider key at a fixed x, keeping its y. One
    // whose lock has been opened keeps the template's layout.
    Transform& key = _key->GetTransform();
    key.SetLocalPosition({kUnlockedKeyX, key.LocalPosition().y, 0});
    _key->SetWidth(kUnlockedKeyWidth);
  }

  // On a single line the value takes the place of the name's placeholder: a name "Power {0}" with
  // the value "18% (360)" reads "Power 18% (360)". Any lock text appended above is included.
  if (_value)
    _value->SetText(value_text);
  else
    _key->SetText(std::string(kKeyColour) + cell_text::FormatCell(name, value_text));
}

void GongFaAttrShow::Setup(eGongFaAttr attr_type, int32_t value, int32_t unlock_lv, bool is_unlocked) {
  _attr = nullptr;  // a level-effect row keeps no attribute for its click
  // Percent kinds are converted from their scaled form and shown without decimals; other kinds
  // print the raw integer, so 25 reads "25".
  const std::string argument = GongFaAttr::IsPercent(attr_type)
                                   ? Format("{0:F0}", ScaledInteger::ConvertToPercent(value)) + "%"
                                   : std::to_string(value);
  _key->SetText(std::string(kKeyColour) + cell_text::FormatCell(GongFaAttr::GetAttrKey(attr_type), argument));
  _key->SetAlpha(is_unlocked ? 1 : kLockedAlpha);
  // The realm is written for locked and unlocked effects alike; the key's alpha is what tells them
  // apart.
  if (_unlock_lv) _unlock_lv->SetText(RealmName(unlock_lv));
}

void GongFaAttrShow::OnClickLvNeed() {
  // The same condition as `by_level` in Setup, tested against the level stored there, so a level
  // gained since then counts after the next Setup. Rows locked by spirit power don't react.
  if (!_attr || _attr->_unlock_type != eGongFaUnlockType::GongFaLevel || _lv >= _attr->_unlock_lv) return;
  if (Ref<GeneralTipDlg> dialog = HotFixSingleton<GeneralTipDlg>::Instance()) {
    dialog->ShowUp(LocalizationService::Get("ui_explain"),
                   cell_text::FormatCell(LocalizationService::Get("ui_need_gongfa_lv_detail"),
                                         Utils::GetNumberUpperString(_attr->_unlock_lv)));
  }
}

// ---- GongFaTagShow ----

void GongFaTagShow::Describe(Type<GongFaTagShow>& type) {
  type.Base<Component>().Field("_name", &GongFaTagShow::_name).Method("Setup", &GongFaTagShow::Setup);
}
BREVINK_TYPE(GongFaTagShow)

void GongFaTagShow::Setup(Ref<GongFaTag> tag) {
  _tag = std::move(tag);
  if (!_tag) return;
  // The table is asked first, so the shown name is requested just for tags that have a row; an
  // unknown tag is logged and the label keeps its text.
  if (GlobalGongFaTagTable::Instance().SeekData(_tag->_tag))
    _name->SetText(_tag->GetShowName());
  else
    LogError("gongfa tag not found! " + EnumName(_tag->_tag));
}

// ---- WuXingRequireShow ----

void WuXingRequireShow::Describe(Type<WuXingRequireShow>& type) {
  type.Base<Component>()
      .Field("_linggen_icon", &WuXingRequireShow::_linggen_icon)
      .Field("_cur_value", &WuXingRequireShow::_cur_value)
      .Method("Setup", &WuXingRequireShow::Setup);
}
BREVINK_TYPE(WuXingRequireShow)

void WuXingRequireShow::Setup(eWuXingRequireType type, int32_t cur_value, int32_t require_value) {
  const std::string name = WuXingRequire::GetName(type) + " ";
  // Zero is a real value, not the "no unit" mark: 0 of 5 still shows both numbers.
  if (cur_value < 0) {
    _cur_value->SetText("[ffffff]" + name + std::to_string(require_value));
    return;
  }
  // Meeting the requirement exactly counts as enough: 5 of 5 is green, 4 of 5 red. The closing tag
  // ends the colour before the slash, so the required value isn't tinted.
  const char* colour = cur_value < require_value ? "[aa2222]" : "[88ff00]";
  _cur_value->SetText(name + colour + std::to_string(cur_value) + "[-]/" + std::to_string(require_value));
}

template <class T>
Handle<T> MakeRow(const Handle<GameObject>& prototype, const Handle<Transform>& parent, const Vector3& position) {
  Handle<GameObject> row = Utils::Instance()->QuickInstantiate(prototype, parent);
  row->Transform().SetLocalPosition(position);
  // The copy is already placed under the parent by now and stays there even if the component is
  // missing, so callers have to test the returned handle before using it.
  Handle<T> component = row->GetComponent<T>();
  if (!component) LogError("row template " + row->Name() + " lacks its row component");
  return component;
}
// The template's body is visible in this source alone, so other sources link against these
// instantiations. A new row type needs its own line here, or its callers fail to link.
template Handle<GongFaAttrShow> MakeRow(const Handle<GameObject>&, const Handle<Transform>&, const Vector3&);
template Handle<GongFaTagShow> MakeRow(const Handle<GameObject>&, const Handle<Transform>&, const Vector3&);
template Handle<WuXingRequireShow> MakeRow(const Handle<GameObject>&, const Handle<Transform>&, const Vector3&);

}  // namespace brevink
