// The skill detail view of the hero dialogs: one technique of a unit (basic attack, ultimate or passive)
// with its kind, description, attribute rows and the unit's resulting power, the effects unlocked by
// technique level, tags, root requirements, spirit-power infusion and cool-down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/wrapper.hpp"
#include "game/units/technique_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class FillWidget;
class Label;
class TextureWidget;
class UnitControl;
struct GongFaAttr;
struct GongFaData;
struct GongFaDataStatic;

class SkillDetailShow : public Component {
 public:
  static void Describe(Type<SkillDetailShow>& type);

  void Setup(Handle<UnitControl> unit, Ref<GongFaData> gongfa, Ref<IntWrapper> lingli_level);
  void Refresh();
  /// The power attributes merged by kind (base values only), with the unit's own bonuses.
  std::vector<Ref<GongFaAttr>> CombinePowerAttrs(const std::vector<Ref<GongFaAttr>>& attrs) const;
  /// The attributes shown in attribute lists, order kept.
  static std::vector<Ref<GongFaAttr>> FilterAttrs(const std::vector<Ref<GongFaAttr>>& attrs);
  /// The unit's damage figure of the unlocked attributes; 0 without a unit.
  int64_t CalculateFinalPower(const std::vector<Ref<GongFaAttr>>& attrs) const;

  void OnClickLingLiTip();
  void OnClickCloseLingLiTip();
  void OnClickTeXiaoExplain();
  void OnClickCloseTeXiaoExplain();

  void Update() override;

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<TextureWidget> _icon_frame;
  Handle<TextureWidget> _dlg_bg;
  Handle<Label> _name_lb;
  Handle<Label> _type_lb;
  Handle<Label> _level_lb;
  Handle<Label> _base_desc_lb;
  Handle<Label> _damage_key_lb;
  float _damage_key_margin_top = 0;
  Handle<Label> _damage_value_lb;
  Handle<Label> _cd_lb;
  Handle<Label> _range_key_lb;
  Handle<Label> _range_value_lb;
  Handle<Transform> _detail_kv_p;
  bool _need_refresh_label_positions = false;
  Handle<Transform> _attr_p;
  Handle<GameObject> _attr_obj_key_value;
  Handle<GameObject> _attr_obj_single_line;
  Handle<Transform> _tag_p;
  Handle<GameObject> _tag_obj;
  Handle<Transform> _texiao_p;
  Handle<Label> _fahui_value;
  Handle<GameObject> _lingli_tip;
  Handle<Transform> _linggen_require_p;
  Handle<GameObject> _linggen_require_obj;
  Handle<GameObject> _texiao_explain_dlg;
  Handle<GameObject> _cost_part;
  Handle<Label> _lingli_lv;
  Handle<FillWidget> _lingli_lv_fill;
  Handle<Label> _mana_cost_lb;

  Handle<UnitControl> _unit;
  Ref<GongFaData> _gongfa;
  Ref<IntWrapper> _lingli_level;

  Handle<GameObject> _gongfa_final_power;
  Handle<Label> _final_power;
  Handle<Label> _final_rate;
  Handle<Transform> _lvup_part;
  Handle<Transform> _lvup_gongfa_attrs_p;
  Handle<Label> _lingli_lb;
  Handle<Label> _cool_down_lb;
  Handle<GameObject> _add_info_part;
  Handle<TextureWidget> _jichu_bg;

 private:
  void ClearTexts();
  void FillAttrRows(const std::vector<Ref<GongFaAttr>>& shown);
  void FillLevelEffectRows(GongFaDataStatic& row);
  void FillTags(GongFaDataStatic& row);
  void FillRequirements(GongFaDataStatic& row);
  void FillPowerPart(const std::vector<Ref<GongFaAttr>>& shown);
  void FillInfusion(GongFaDataStatic& row);
  void FillCoolDown(GongFaDataStatic& row);
  /// The attribute's value at the technique level over 100, else the skill template's; with the unit's bonuses.
  float CoolDownSeconds(const Ref<GongFaAttr>& attr, eGongFaAttr kind, const std::string& effect) const;
  int32_t LingLiLevel() const;
  Routine RefreshLabelPositionsAsync();
};

}  // namespace brevink
