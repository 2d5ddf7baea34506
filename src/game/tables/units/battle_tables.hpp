// The tables used mainly in battle: enemies ("Enemy.csv") with their roots, growth texts, skills and
// extra properties; enemy skills ("EnemySkill.csv", technique rows); battle states ("State.csv") with
// their stacking rules; battle map states ("BattleMapState.csv"); element counters
// ("WuXingXiangKe.csv"); and formations ("ZhenFa.csv") with their slots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/faqi_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/state_types.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class Texture;
class ZhenFaSlot;

/// An extra property of an enemy: a magic-tool property kind and its value.
struct EnemyExtraProperty {
  /// "kind:value"; null unless there are exactly two parts.
  static Ref<EnemyExtraProperty> Load(std::string_view text);

  eFaQiPropertyType _type{};
  int32_t _value = 0;
};

struct EnemyDataStatic {
  int32_t id = 0;
  std::string name;
  std::string model;
  int32_t type = 0;
  std::string skill;                // enemy-skill ids separated by '|'
  std::string skill_cast_sequence;  // cast order separated by '|'
  eUnitWuXingType body_wuxing{};
  std::string linggen;        // roots per realm, as in the character templates
  std::string gongfa_xiuwei;  // weapon mastery, as in the character templates
  std::string tipo;
  std::string qigan;
  std::string extra_property;  // "kind:value" items separated by '|'
  int32_t force_lv = 0;        // above 0: the level the enemy always spawns at

  static constexpr auto kKey = TableKey(&EnemyDataStatic::id);
  static void ScriptOperations(TableRowOperations<EnemyDataStatic>& row);

  const std::vector<Ref<EnemyExtraProperty>>& ExtraProperty();
  const std::vector<int32_t>& Skill();
  const std::vector<int32_t>& SkillCastSequence();
  Ref<Texture> GetFullIcon() const;
  /// The level followed by its localised unit.
  static std::string GetXiuWeiNameByLevel(int32_t level);

 private:
  std::optional<std::vector<Ref<EnemyExtraProperty>>> _extra_property_cache;
  std::optional<std::vector<int32_t>> _skill_cache;
  std::optional<std::vector<int32_t>> _skill_cast_sequence_cache;
};
using EnemyDataStaticParser = TableParser<EnemyDataStatic>;
BREVINK_TABLE_ROW_EXTERN(EnemyDataStatic);

class GlobalEnemyTable : public GlobalTable<int32_t, EnemyDataStatic, GlobalEnemyTable> {
 public:
  static constexpr std::string_view _table_file_name = "Enemy.csv";
};
BREVINK_TABLE_EXTERN(GlobalEnemyTable);

class GlobalEnemySkillTable : public GlobalTable<int32_t, GongFaDataStatic, GlobalEnemySkillTable> {
 public:
  static constexpr std::string_view _table_file_name = "EnemySkill.csv";
};
BREVINK_TABLE_EXTERN(GlobalEnemySkillTable);

struct StateStatic {
  eStateType id = eStateType::None;
  std::string name;
  std::string desc;
  std::string effect;  // the state's visual effect
  float interval = 0.0f;
  eStateDurationUpdateMode duration_update_mode = eStateDurationUpdateMode::Keep;
  eStateValueUpdateMode value_update_mode = eStateValueUpdateMode::Keep;
  eStateUseTimeReduceMode use_time_reduce_mode = eStateUseTimeReduceMode::Zero;
  int32_t max_use_times = 0;
  int32_t default_use_times = 0;
  bool is_show_icon = false;
  std::string icon;
  bool is_auto_charge = false;  // refreshed instead of removed when its uses run out

  static constexpr auto kKey = TableKey(&StateStatic::id);
};
using StateStaticParser = TableParser<StateStatic>;
BREVINK_TABLE_ROW_EXTERN(StateStatic);

class GlobalStateTable : public GlobalTable<eStateType, StateStatic, GlobalStateTable> {
 public:
  static constexpr std::string_view _table_file_name = "State.csv";
  /// The state's name; empty without a row.
  std::string GetName(eStateType type) const;
};
BREVINK_TABLE_EXTERN(GlobalStateTable);

struct BattleMapStateDataStatic {
  int32_t id = 0;  // the map-state kind
  std::string name;
  std::string icon;
  std::string detail;
  std::string value;
  ePropertyValueType value_type = ePropertyValueType::Integer;

  static constexpr auto kKey = TableKey(&BattleMapStateDataStatic::id);
};
using BattleMapStateDataStaticParser = TableParser<BattleMapStateDataStatic>;
BREVINK_TABLE_ROW_EXTERN(BattleMapStateDataStatic);

class GlobalBattleMapStateTable : public GlobalTable<int32_t, BattleMapStateDataStatic, GlobalBattleMapStateTable> {
 public:
  static constexpr std::string_view _table_file_name = "BattleMapState.csv";
};
BREVINK_TABLE_EXTERN(GlobalBattleMapStateTable);

struct WuXingXiangKeStatic {
  eDamageType damage_wuxing = eDamageType::None;
  eUnitWuXingType defender_wuxing{};
  float damage_factor = 0.0f;
  bool is_kezhi = false;     // the damage element counters the defender's
  bool is_be_kezhi = false;  // the damage element is countered by the defender's

  static constexpr auto kKey = TableKey(&WuXingXiangKeStatic::damage_wuxing, &WuXingXiangKeStatic::defender_wuxing);
};
using WuXingXiangKeStaticParser = TableParser<WuXingXiangKeStatic>;
BREVINK_TABLE_ROW_EXTERN(WuXingXiangKeStatic);

class GlobalWuXingXiangKeTable
    : public GlobalTable<UnionKey<eDamageType, eUnitWuXingType>, WuXingXiangKeStatic, GlobalWuXingXiangKeTable> {
 public:
  static constexpr std::string_view _table_file_name = "WuXingXiangKe.csv";

  Ref<WuXingXiangKeStatic> SeekData(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
    return InternalSeekData(damage_wuxing, defender_wuxing);
  }
  /// The pair's damage factor; 1 without a row.
  float GetDamageFactor(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const;
  bool IsKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const;
  bool IsBeKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const;
  /// The first damage element, in file order, that counters `defender_wuxing`; None when none does.
  eDamageType GetKeZhiWuXing(eUnitWuXingType defender_wuxing) const;

 private:
  Ref<WuXingXiangKeStatic> FindItem(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const;
};
extern template class GlobalTable<UnionKey<eDamageType, eUnitWuXingType>, WuXingXiangKeStatic,
                                  GlobalWuXingXiangKeTable>;

struct ZhenFaDataStatic {
  int32_t id = 0;
  std::string name;
  eZhenFaEffect effect_type = eZhenFaEffect::None;
  int32_t effect_value = 0;  // at the first level
  int32_t lv_add_value = 0;  // added per formation level
  std::string slot_info;     // slot records separated by ','
  std::string effect_show;
  std::string desc;

  static constexpr auto kKey = TableKey(&ZhenFaDataStatic::id);
  static void ScriptOperations(TableRowOperations<ZhenFaDataStatic>& row);

  /// The slots that read, in order.
  const std::vector<Ref<ZhenFaSlot>>& Slots();

 private:
  std::optional<std::vector<Ref<ZhenFaSlot>>> _slots_cache;
};
using ZhenFaDataStaticParser = TableParser<ZhenFaDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ZhenFaDataStatic);

class GlobalZhenFa : public GlobalTable<int32_t, ZhenFaDataStatic, GlobalZhenFa> {
 public:
  static constexpr std::string_view _table_file_name = "ZhenFa.csv";
  /// The formation's name; empty without a row.
  std::string GetNameByType(int32_t id) const;
};
BREVINK_TABLE_EXTERN(GlobalZhenFa);

// The load steps and script bindings of this file's tables, each compiled once, in the source of its table.
extern template Routine LoadTableStep<GlobalWuXingXiangKeTable>(std::string file);
extern template void RegisterTableScript<GlobalWuXingXiangKeTable>(ScriptHost& host);

}  // namespace brevink
