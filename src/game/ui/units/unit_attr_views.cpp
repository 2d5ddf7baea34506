/*
 * Turns a unit's state into label texts, either as a single power figure or as the whole attribute
 * sheet, and registers the fields and methods of these views and of the breakthrough animation's
 * widget holder. ShowUnitAttr draws on three sources: most figures come from the unit state, the
 * weapon mastery's kind from the unit data, and its value from the unit itself. Labels in the
 * sheet are optional, and indexed ones are reached through a bounds check, so a missing label
 * costs one entry and not the refresh. The order of the label arrays is fixed by the indices used
 * here.
 */
#include "game/ui/units/unit_attr_views.hpp"

#include <array>
#include <string>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Lets a layout leave out labels of the sheet: an empty handle is skipped silently. It also
// absorbs the empty handle that LabelAt returns for a bad index.
void SetTextIfAny(const Handle<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

/// Entry `index` of an editor-set label array; logs and gives an empty handle when out of range.
Handle<Label> LabelAt(const std::vector<Handle<Label>>& labels, std::size_t index, const char* what) {
  // The array lengths come from the editor and not from code, so each index is checked here before
  // use.
  if (index < labels.size()) return labels[index];
  LogError(std::string(what) + " label out of range: " + std::to_string(index));
  return {};
}

/// A weapon texture of GlobalThings' small weapon icons; none (logged) out of range.
Ref<Texture> WeaponSmallIcon(int32_t index) {
  Handle<GlobalThings> things = GlobalThings::Instance();
  if (!things) return nullptr;
  // The signed index is tested for negatives before the cast below, which would turn -1 into a
  // huge unsigned position.
  if (index < 0 || index >= static_cast<int32_t>(things->_weapon_type_small_icons.size())) {
    LogError("weapon icon out of range: " + std::to_string(index));
    return nullptr;
  }
  return things->_weapon_type_small_icons[static_cast<std::size_t>(index)];
}

// Splits the power kinds in two: numbers below it are damage types, those from it up to Qi are
// weapons. Subtracting it from a weapon kind gives the zero-based weapon index.
constexpr int32_t kFirstWeaponPower = static_cast<int32_t>(eDamagePowerFaHui::Jian);
// The state holds only the bonus on top of these bases. A critical damage bonus that converts to
// 20 percent is therefore displayed as 120 percent, and a unit without a bonus shows the base
// alone.
constexpr float kCriticalDamageBasePercent = 100;
// Same scheme with a higher base: a bonus that converts to 20 percent is displayed as 170.
constexpr float kRestraintBasePercent = 150;
constexpr float kShieldPowerBasePercent = 100;

}  // namespace

void UnitAttrPower::Describe(Type<UnitAttrPower>& type) {
  type.Base<Component>()
      .Field("_key", &UnitAttrPower::_key)
      .Field("_value", &UnitAttrPower::_value)
      .Field("_icon", &UnitAttrPower::_icon)
      .Method("Setup", &UnitAttrPower::Setup);
}
BREVINK_TYPE(UnitAttrPower)

void UnitAttrDetail::Describe(Type<UnitAttrDetail>& type) {
  using D = UnitAttrDetail;
  type.Base<Component>()
      .Field("_attrs_p", &D::_attrs_p)
      .Field("_weapon_xiuwei_icon", &D::_weapon_xiuwei_icon)
      .Field("_weapon_xiuwei_key", &D::_weapon_xiuwei_key)
      .Field("_weapon_power_key", &D::_weapon_power_key)
      .Field("_sttrs_base", &D::_sttrs_base)
      .Field("_sttrs_wuxing_damage", &D::_sttrs_wuxing_damage)
      .Field("_sttrs_wuxing_kangxing", &D::_sttrs_wuxing_kangxing)
      .Field("_hudun_jin", &D::_hudun_jin)
      .Field("_hudun_mu", &D::_hudun_mu)
      .Field("_hudun_shui", &D::_hudun_shui)
      .Field("_hudun_huo", &D::_hudun_huo)
      .Field("_hudun_tu", &D::_hudun_tu)
      .Field("_hudun_power", &D::_hudun_power)
      .Field("_chance_to_add_ranshao", &D::_chance_to_add_ranshao)
      .Field("_chance_to_add_liuxue", &D::_chance_to_add_liuxue)
      .Field("_chance_to_add_zhongdu", &D::_chance_to_add_zhongdu)
      .Field("_chance_to_add_chihuan", &D::_chance_to_add_chihuan)
      .Field("_chance_to_add_yunxuan", &D::_chance_to_add_yunxuan)
      .Field("_chance_to_add_bingleng", &D::_chance_to_add_bingleng)
      .Field("_chance_to_add_shiming", &D::_chance_to_add_shiming)
      .Field("_chance_to_add_jinzu", &D::_chance_to_add_jinzu)
      .Field("_chance_to_add_zhendang", &D::_chance_to_add_zhendang)
      .Field("_chance_to_add_ruohuo", &D::_chance_to_add_ruohuo)
      .Field("_chance_to_add_ruoliao", &D::_chance_to_add_ruoliao)
      .Field("_chance_to_add_chaoshi", &D::_chance_to_add_chaoshi)
      .Field("_chance_to_add_dongjie", &D::_chance_to_add_dongjie)
      .Field("_add_damage_to_boss", &D::_add_damage_to_boss)
      .Field("_add_lingli_guanzhu_power", &D::_add_lingli_guanzhu_power)
      .Field("_add_wuji_speed", &D::_add_wuji_speed)
      .Field("_reduce_jueji_cd", &D::_reduce_jueji_cd)
      .Field("_wuji_lingli_guanzhu_adjust", &D::_wuji_lingli_guanzhu_adjust)
      .Field("_jueji_lingli_guanzhu_adjust", &D::_jueji_lingli_guanzhu_adjust)
      .Field("_add_hp_after_wuji", &D::_add_hp_after_wuji)
      .Field("_add_mp_after_wuji", &D::_add_mp_after_wuji)
      .Method("ShowUnitAttr", &D::ShowUnitAttr)
      .Method("RefreshScrollView", &D::RefreshScrollView);
}
BREVINK_TYPE(UnitAttrDetail)

void UnitTuPoAnim::Describe(Type<UnitTuPoAnim>& type) {
  using A = UnitTuPoAnim;
  type.Base<AssetReference>()
      .Field("_hide_texts", &A::_hide_texts)
      .Field("_tupo_mats", &A::_tupo_mats)
      .Field("_tupo_fixed_mats", &A::_tupo_fixed_mats)
      .Field("_block_black", &A::_block_black)
      .Field("_guang_big", &A::_guang_big)
      .Field("_guang_centers", &A::_guang_centers)
      .Field("_detail_up_panel", &A::_detail_up_panel)
      .Field("_lv_widget", &A::_lv_widget)
      .Field("_hp_widget", &A::_hp_widget)
      .Field("_mp_widget", &A::_mp_widget)
      .Field("_jiqi_widget", &A::_jiqi_widget)
      .Field("_xiuwei_widget", &A::_xiuwei_widget)
      .Field("_linggen_widget", &A::_linggen_widget)
      .Field("_detail_up_lv_from", &A::_detail_up_lv_from)
      .Field("_detail_up_lv_to", &A::_detail_up_lv_to)
      .Field("_detail_up_hp_from", &A::_detail_up_hp_from)
      .Field("_detail_up_hp_to", &A::_detail_up_hp_to)
      .Field("_detail_up_mp_from", &A::_detail_up_mp_from)
      .Field("_detail_up_mp_to", &A::_detail_up_mp_to)
      .Field("_detail_up_jiqi_from", &A::_detail_up_jiqi_from)
      .Field("_detail_up_jiqi_to", &A::_detail_up_jiqi_to)
      .Field("_detail_up_xiuwei_title", &A::_detail_up_xiuwei_title)
      .Field("_detail_up_xiuwei_from", &A::_detail_up_xiuwei_from)
      .Field("_detail_up_xiuwei_to", &A::_detail_up_xiuwei_to)
      .Field("_detail_up_linggen_up", &A::_detail_up_linggen_up)
      .Field("_detail_up_tip_quit", &A::_detail_up_tip_quit);
}
BREVINK_TYPE(UnitTuPoAnim)

void UnitAttrPower::Setup(eDamagePowerFaHui power_type, int32_t value) {
  const auto kind = static_cast<int32_t>(power_type);
  if (kind >= 0 && kind < kFirstWeaponPower) {
    // Damage-type keys count from one while the kinds count from zero, so kind 0 reads
    // "ui_damage_type_1". These kinds have no picture, hence the hidden icon.
    _key->SetText(LocalizationService::Get("ui_damage_type_" + std::to_string(kind + 1)));
    _icon->Object().SetActive(false);
  } else if (kind >= kFirstWeaponPower && kind <= static_cast<int32_t>(eDamagePowerFaHui::Qi)) {
    const int32_t weapon = kind - kFirstWeaponPower;
    // Weapon keys count from zero, unlike the damage-type keys above: the first weapon kind reads
    // "ui_skill_type_0". The same index selects the small icon.
    _key->SetText(LocalizationService::Get("ui_skill_type_" + std::to_string(weapon)));
    // WeaponSmallIcon has already logged a bad index. The widget then keeps the picture it had.
    if (Ref<Texture> icon = WeaponSmallIcon(weapon)) _icon->SetPicture(icon);
  }
  // Written for every kind, including one outside both ranges, for which the caption and icon stay
  // as they were.
  _value->SetText(std::to_string(value));
}

std::string UnitAttrDetail::FormatPercent(float base_percent, int32_t value, bool show_plus_sign) {
  // The base is added after the conversion, so it is given in plain percent and not in the scaled
  // unit of `value`.
  const float p = ScaledInteger::ConvertToPercent(value) + base_percent;
  std::string text = Utils::ToString1(p) + "%";
  // The test is on the sum, base included, so zero also gets a plus sign. A negative number
  // already brings its own minus.
  if (show_plus_sign && p >= 0) text = "+" + text;
  return text;
}

void UnitAttrDetail::RefreshHuDunValue(const Handle<Label>& label, int32_t value) {
  SetTextIfAny(label, Utils::GetNumberStr(value, 2));
}

void UnitAttrDetail::RefreshAddStateChance(const Handle<Label>& label, int32_t chance) {
  SetTextIfAny(label, FormatPercent(0, chance, false));
}

void UnitAttrDetail::ShowUnitAttr(Handle<UnitControl> cur_unit, Ref<UnitState> state, Ref<UnitData> data) {
  // All three are needed further down, so they are checked before anything is written; on failure
  // the sheet keeps its previous texts.
  if (!cur_unit || !state || !data) {
    LogError("attribute sheet without a unit");
    return;
  }
  const UnitState& s = *state;
  // Writes one entry of the base column. The indices 0 to 7 used below are the order in which the
  // labels must be arranged in the editor: changing a number here moves the figure to another
  // caption.
  auto set_base = [&](std::size_t index, const std::string& text) {
    SetTextIfAny(LabelAt(_sttrs_base, index, "base"), text);
  };
  set_base(0, std::to_string(s._hp_max));
  set_base(1, std::to_string(s._mp_max));
  set_base(2, std::to_string(s._qigan));
  // A unit without a mastery loses only base entry 3 and the weapon captions, icon and damage; the
  // rest of the sheet is still filled.
  if (data->_gongfa_jingtongs.empty()) {
    LogError("unit has no weapon mastery: " + std::to_string(data->_id));
  } else {
    // The first mastery in the list decides which weapon the sheet presents; later ones are not
    // looked at.
    const eGongFaJingTong mastery = data->_gongfa_jingtongs.front()->_type;
    set_base(3, std::to_string(cur_unit->GetGongFaJingTongValue(mastery)));
    // Ties a weapon's caption key to the state member with its damage, so one index picks both.
    struct WeaponRow {
      const char* xiuwei_key;
      int32_t UnitState::* damage;
    };
    // The order matters: the same index also selects the small weapon icon and the
    // "ui_skill_type_" text, so a row moved here would show one weapon's damage under another's
    // name.
    static constexpr std::array<WeaponRow, 4> kWeapons{{{"ui_jian_xiuwei", &UnitState::_jian_damage},
                                                        {"ui_qiang_xiuwei", &UnitState::_qiang_damage},
                                                        {"ui_chui_xiuwei", &UnitState::_chui_damage},
                                                        {"ui_qi_xiuwei", &UnitState::_qi_damage}}};
    // Masteries count from one and the table from zero: mastery 1 picks the first row and 4 the
    // last. Any other number skips the weapon part, while base entry 3 has been written already.
    const int32_t weapon = static_cast<int32_t>(mastery) - 1;
    if (weapon >= 0 && weapon < static_cast<int32_t>(kWeapons.size())) {
      const WeaponRow& row = kWeapons[static_cast<std::size_t>(weapon)];
      if (_weapon_xiuwei_icon) {
        if (Ref<Texture> icon = WeaponSmallIcon(weapon)) _weapon_xiuwei_icon->SetPicture(icon);
      }
      SetTextIfAny(_weapon_xiuwei_key, LocalizationService::Get(row.xiuwei_key));
      // The caption is two localized pieces joined, the weapon's name followed by the word for
      // power.
      SetTextIfAny(_weapon_power_key, LocalizationService::Get("ui_skill_type_" + std::to_string(weapon)) +
                                          LocalizationService::Get("ui_power"));
      // Entry 0 of the damage column belongs to the weapon, which is why the elements in the loop
      // below start at entry 1.
      SetTextIfAny(LabelAt(_sttrs_wuxing_damage, 0, "damage"), std::to_string(s.*row.damage));
    }
  }
  set_base(4, Utils::ToString1(ScaledInteger::ConvertToPercent(s._critical_chance)) + "%");
  set_base(5, FormatPercent(kCriticalDamageBasePercent, s._critical_damage_enhance, false));
  set_base(6, std::to_string(s._hp_recover));
  set_base(7, FormatPercent(kRestraintBasePercent, s._add_damage_when_kezhi, false));

  // Both arrays list the elements in the same order, Jin, Mu, Shui, Huo, Tu, because the loop
  // reads them with one index. The label arrays must follow that order too.
  const std::array<int32_t, 5> damages{s._jin_damage, s._mu_damage, s._shui_damage, s._huo_damage, s._tu_damage};
  const std::array<int32_t, 5> resists{s._jin_resist, s._mu_resist, s._shui_resist, s._huo_resist, s._tu_resist};
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // The two columns are offset by one: for Jin, with i at 0, the damage goes to entry 1, after
    // the weapon, and the resistance to entry 0.
    SetTextIfAny(LabelAt(_sttrs_wuxing_damage, i + 1, "damage"), std::to_string(damages[i]));
    SetTextIfAny(LabelAt(_sttrs_wuxing_kangxing, i, "resistance"), std::to_string(resists[i]));
  }

  // These are the shields a unit has when battle begins, one per element; the power below them is
  // a percentage on a base of 100.
  RefreshHuDunValue(_hudun_jin, s._jin_hudun_on_battle_begin);
  RefreshHuDunValue(_hudun_mu, s._mu_hudun_on_battle_begin);
  RefreshHuDunValue(_hudun_shui, s._shui_hudun_on_battle_begin);
  RefreshHuDunValue(_hudun_huo, s._huo_hudun_on_battle_begin);
  RefreshHuDunValue(_hudun_tu, s._tu_hudun_on_battle_begin);
  SetTextIfAny(_hudun_power, FormatPercent(kShieldPowerBasePercent, s._add_hudun_power, false));

  // Pairs each label with its chance, so a new state needs one line here and a larger array size.
  // Labels missing from the layout are passed along as empty handles and skipped when written.
  const std::array<std::pair<Handle<Label>, int32_t>, 13> chances{{
      {_chance_to_add_ranshao, s._chance_to_add_state_ranshao},
      {_chance_to_add_liuxue, s._chance_to_add_state_liuxue},
      {_chance_to_add_zhongdu, s._chance_to_add_state_zhongdu},
      {_chance_to_add_chihuan, s._chance_to_add_state_chihuan},
      {_chance_to_add_yunxuan, s._chance_to_add_state_yunxuan},
      {_chance_to_add_bingleng, s._chance_to_add_state_bingleng},
      {_chance_to_add_shiming, s._chance_to_add_state_shiming},
      {_chance_to_add_jinzu, s._chance_to_add_state_jinzu},
      {_chance_to_add_zhendang, s._chance_to_add_state_zhendang},
      {_chance_to_add_ruohuo, s._chance_to_add_state_ruohuo},
      {_chance_to_add_ruoliao, s._chance_to_add_state_ruoliao},
      {_chance_to_add_chaoshi, s._chance_to_add_state_chaoshi},
      {_chance_to_add_dongjie, s._chance_to_add_state_dongjie},
  }};
  for (const auto& [label, chance] : chances) RefreshAddStateChance(label, chance);

  SetTextIfAny(_add_damage_to_boss, FormatPercent(0, s._add_damage_to_boss, false));
  SetTextIfAny(_add_lingli_guanzhu_power, FormatPercent(0, s._add_lingli_guanzhu_power, false));
  // The label's name and the state member's differ: the labels named after wuji show the pugong
  // figures, here and in the adjustment below.
  SetTextIfAny(_add_wuji_speed, FormatPercent(0, s._faster_cast_pugong, false));
  SetTextIfAny(_reduce_jueji_cd, FormatPercent(0, s._reduce_jueji_cd, false));
  // The two adjustments are shown as changes, so a gain carries an explicit plus sign; the
  // percentages above them go without one.
  SetTextIfAny(_wuji_lingli_guanzhu_adjust, FormatPercent(0, s._adjust_pugong_lingli_guanzhu, true));
  SetTextIfAny(_jueji_lingli_guanzhu_adjust, FormatPercent(0, s._adjust_jueji_lingli_guanzhu, true));
  // The last two are plain amounts and not scaled values, so they are printed without conversion
  // or percent sign.
  SetTextIfAny(_add_hp_after_wuji, std::to_string(s._add_hp_after_attack));
  SetTextIfAny(_add_mp_after_wuji, std::to_string(s._add_mp_after_attack));
}

// ShowUnitAttr doesn't call this, so refreshing the figures leaves the scroll view alone; a caller
// that wants it refreshed has to ask for it separately.
void UnitAttrDetail::RefreshScrollView() { Utils::RefreshScrollView(_attrs_p, 0); }

}  // namespace brevink
