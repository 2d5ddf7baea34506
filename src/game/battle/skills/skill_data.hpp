// SkillData: one loaded skill of one unit, built from an authored template and then upgraded by the
// technique's attributes, the weapon mastery, its special effects and the unit's innate attributes.
// SkillDataDefine is the component on a skill template that holds the authored skill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/battle/skill_types.hpp"
#include "game/battle/skills/total_upgrade_info.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/table_types.hpp"
#include "game/units/gongfa_attr.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class TimeLine;
class UnitBattleControl;
struct BenMingAttr;

class SkillBase {
 public:
  virtual ~SkillBase() = default;
  virtual void SetLevel(int32_t level, int32_t level_lingli) {
    _level = level;
    _level_lingli = level_lingli;
  }
  int32_t GetLevel() const { return _level; }
  int32_t GetLevelLingLi() const { return _level_lingli; }

  std::string _name;
  int32_t _level = 0;
  int32_t _level_lingli = 0;  // spirit-power level
};

struct SkillData : public SkillBase {
 public:
  static void Describe(Type<SkillData>& type);

  void SetGongFaSource(eItemType gongfa_main_type, int32_t gongfa_type) {
    _gongfa_main_type = gongfa_main_type;
    _gongfa_type = gongfa_type;
  }
  eItemType GetGongFaMainType() const { return _gongfa_main_type; }
  int32_t GetGongFaType() const { return _gongfa_type; }
  void SetManaCostAdjust(int32_t mana_cost_adjust) { _mana_cost_adjust = mana_cost_adjust; }
  void SetDamageType(eDamageType type) { _damage_type = type; }

  Ref<GongFaAttr> FindAttr(eGongFaAttr attr_type) const;
  /// 1 marks a healing skill, 0 a damaging one.
  int32_t GetIntent() const;
  /// The unlocked entries of that kind, each valued at the skill's level.
  int32_t SumAttrValue(eGongFaAttr attr_type) const;
  const TotalUpgradeInfo& GetTotalUpgradeInfo() const { return _total_upgrade_info; }
  /// Range, cool-downs and mana cost from the technique's attributes; an empty list changes nothing.
  void ApplyGongFaAttrs(const std::vector<Ref<GongFaAttr>>* attrs);
  void SetGongFaJingTong(eGongFaJingTongType type, int32_t level);
  void SetUpgrade(const std::vector<Ref<GongFaAttr>>* texiaos, const std::vector<Ref<BenMingAttr>>* benming_attrs);
  int64_t GetManaCost(int64_t cur_mp) const;
  /// rate (1/10000) of the MP, truncated toward zero in single precision.
  static int64_t GetManaCost(int32_t mana_cost, int64_t cur_mp_max);
  /// Attack energy a basic attack needs after attack-speed upgrades.
  float GetActionCd(const UnitBattleControl* unit) const;
  float GetCalculatedCastCd(int32_t reduce_jueji_cd_base, bool is_player_side) const;
  float GetTimeLineDuration() const;
  Ref<SkillData> Clone() const;

  eSkillMainType _type = eSkillMainType::Basic;
  int32_t _mana_cost = 0;  // rate of the caster's current MP, 10000 = 100 %
  float _range = 0.2f;
  float _action_cd = 0.3f;
  float _cast_cd = 5;
  float _current_cd = 0;
  Ref<TimeLine> _timeLine;
  eSkillFacingType _facing_type = eSkillFacingType::FaceToTarget;
  TotalUpgradeInfo _total_upgrade_info;
  int32_t _fahuidu = 10;
  std::vector<Ref<GongFaAttr>> _attrs;
  eDamageType _damage_type = eDamageType::None;
  eDamageTypeSecond _damage_type_second = eDamageTypeSecond::FengLi;
  eSkillTeleportStyle _teleport_style = eSkillTeleportStyle::Forward;
  bool _force_teleport = false;
  eItemType _gongfa_main_type = eItemType::None;
  int32_t _gongfa_type = 0;  // id of the source technique
  eGongFaJingTongType _jingtong_type = eGongFaJingTongType::JianZhan;
  int32_t _jingtong_level = 0;
  int32_t _mana_cost_adjust = 0;

 private:
  bool IsUnlocked(const GongFaAttr& attr) const;
  void ApplyTeXiao(const GongFaAttr& attr);
  void ApplyBenMing(const BenMingAttr& attr);
};

class SkillDataDefine : public Component {
 public:
  static void Describe(Type<SkillDataDefine>& type) {
    type.Base<Component>().Field("_skill", &SkillDataDefine::_skill);
  }

  SkillData _skill;
};

}  // namespace brevink
