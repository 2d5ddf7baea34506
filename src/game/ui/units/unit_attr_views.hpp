// Views of a unit's abilities: the icon of one of its techniques (UnitSkill), one power figure
// (UnitAttrPower), the full attribute sheet (UnitAttrDetail), and the widgets of the breakthrough
// animation that the hot-update side plays (UnitTuPoAnim).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/techniques/skill_icons.hpp"
#include "game/ui/widget_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;
class TextureWidget;
class Transform;
class UnitControl;
class Widget;
struct GongFaData;
struct UnitData;
struct UnitState;

class UnitAttrPower : public Component {
 public:
  static void Describe(Type<UnitAttrPower>& type);

  void Setup(eDamagePowerFaHui power_type, int32_t value);

  Handle<Label> _key;
  Handle<Label> _value;
  Handle<TextureWidget> _icon;
};

class UnitAttrDetail : public Component {
 public:
  static void Describe(Type<UnitAttrDetail>& type);

  void ShowUnitAttr(Handle<UnitControl> cur_unit, Ref<UnitState> state, Ref<UnitData> data);
  void RefreshScrollView();
  /// The scaled value as a percent plus `base_percent`, one decimal, "%", and "+" when asked and not negative.
  static std::string FormatPercent(float base_percent, int32_t value, bool show_plus_sign);
  static void RefreshHuDunValue(const Handle<Label>& label, int32_t value);
  static void RefreshAddStateChance(const Handle<Label>& label, int32_t chance);

  Handle<Transform> _attrs_p;
  Handle<TextureWidget> _weapon_xiuwei_icon;
  Handle<Label> _weapon_xiuwei_key;
  Handle<Label> _weapon_power_key;
  std::vector<Handle<Label>> _sttrs_base;             // eight
  std::vector<Handle<Label>> _sttrs_wuxing_damage;    // six: weapon, then Jin..Tu
  std::vector<Handle<Label>> _sttrs_wuxing_kangxing;  // five: Jin..Tu
  Handle<Label> _hudun_jin, _hudun_mu, _hudun_shui, _hudun_huo, _hudun_tu, _hudun_power;
  Handle<Label> _chance_to_add_ranshao, _chance_to_add_liuxue, _chance_to_add_zhongdu, _chance_to_add_chihuan,
      _chance_to_add_yunxuan, _chance_to_add_bingleng, _chance_to_add_shiming, _chance_to_add_jinzu,
      _chance_to_add_zhendang, _chance_to_add_ruohuo, _chance_to_add_ruoliao, _chance_to_add_chaoshi,
      _chance_to_add_dongjie;
  Handle<Label> _add_damage_to_boss, _add_lingli_guanzhu_power, _add_wuji_speed, _reduce_jueji_cd,
      _wuji_lingli_guanzhu_adjust, _jueji_lingli_guanzhu_adjust, _add_hp_after_wuji, _add_mp_after_wuji;
};

/// The breakthrough animation's widgets; the hot-update side plays it.
class UnitTuPoAnim : public AssetReference {
 public:
  static void Describe(Type<UnitTuPoAnim>& type);

  std::vector<Handle<GameObject>> _hide_texts;
  std::vector<Handle<GameObject>> _tupo_mats;
  std::vector<Handle<GameObject>> _tupo_fixed_mats;
  Handle<TextureWidget> _block_black;
  Handle<TextureWidget> _guang_big;
  std::vector<Handle<Widget>> _guang_centers;
  Handle<GameObject> _detail_up_panel;
  Handle<Widget> _lv_widget, _hp_widget, _mp_widget, _jiqi_widget, _xiuwei_widget, _linggen_widget;
  Handle<Label> _detail_up_lv_from, _detail_up_lv_to, _detail_up_hp_from, _detail_up_hp_to, _detail_up_mp_from,
      _detail_up_mp_to, _detail_up_jiqi_from, _detail_up_jiqi_to, _detail_up_xiuwei_title, _detail_up_xiuwei_from,
      _detail_up_xiuwei_to;
  Handle<GameObject> _detail_up_linggen_up;
  Handle<Label> _detail_up_tip_quit;
};

}  // namespace brevink
