// UnitData: the persistent record of one unit, a hero of the party or an enemy in a battle: what the
// server tells about it and what the client derives from its character row (roots, masteries,
// techniques, loadouts). It carries no behaviour beyond parsing, copying and simple queries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/units/gongfa_data.hpp"
#include "game/units/gongfa_jingtong.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_records.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

struct CharacterDataStatic;
struct UnitState;

struct UnitData {
  static constexpr int32_t PlayerId = 1000;

  /// What the hot-update side reads and calls by name.
  static void Describe(Type<UnitData>& type);
  static constexpr int32_t linggen_add_count_per_jingchun = 10;

  /// The server's '_'-separated unit text, read in the order of `keys`; also looks up the character
  /// row and initialises the record. Returns the record with a new state, or two nulls (logged) when no
  /// character row has the id. A key whose number does not parse raises ParseError.
  static std::pair<Ref<UnitData>, Ref<UnitState>> Parse(std::string_view text, const std::vector<std::string>& keys);

  /// Rebuilds the final roots and the mastery from the character row and the added roots.
  void Init(const CharacterDataStatic& unit_static, const LingGenList& lga,
            const std::vector<Ref<GongFaJingTong>>& gfa);

  static bool IsPlayer(int32_t id) { return id == PlayerId; }
  int32_t GetLingGenAddedCount() const;
  int32_t GetLingGenJingChunLevel() const;
  int32_t UnitId() const { return _id; }
  /// The weapon kind of the character row (an eItemType weapon), Jian when the row is missing.
  int32_t CanUseWeapon() const;
  /// Model path of the unit's skin, empty without a unit row.
  std::string GetUnitInfo() const;

  static std::string GetXiuWeiNameByLevel(int32_t level);
  std::string GetXiuWeiName() const { return GetXiuWeiNameByLevel(_level); }
  static int32_t GetJingJieIndexByLevel(int32_t level) { return (level - 1) / 10; }
  static int32_t GetCengIndexByLevel(int32_t level) { return (level - 1) % 10; }
  int32_t GetJingJieIndex() const { return GetJingJieIndexByLevel(_level); }
  int32_t GetCengIndex() const { return GetCengIndexByLevel(_level); }

  Ref<SkillSequenceSetting> GetActiveSkillSequenceSetting() const;
  void SetSkinIndex(int32_t id) { _skin_index = id; }
  int32_t GetDanYaoUseCount(int32_t danyao_id) const;

  int32_t _id = 0;
  int32_t _role_type = 0;
  std::string _name;
  int32_t _level = 0;
  int32_t _exp = 0;
  int32_t _building_id = 0;
  int32_t _building_pos = 0;
  int32_t _area_id = 0;
  int32_t _area_point_id = 0;
  eUnitType _unit_type = eUnitType::Human;
  int32_t _tixi_id = 0;
  int32_t _tixi_gid = 0;
  int32_t _tixi_lv = 0;
  int32_t _benming_lv = 0;
  std::vector<Ref<QiYunData>> _qiyuns;
  Ref<LingGenList> _linggens = MakeRef<LingGenList>();
  LingGenList _linggen_adds;
  std::vector<Ref<GongFaJingTong>> _gongfa_jingtongs;
  std::vector<Ref<GongFaData>> _gongfa_jichus;
  std::vector<Ref<GongFaData>> _gongfa_xinfas;
  std::vector<Ref<GongFaData>> _gongfa_juejis;
  std::vector<Ref<GongFaData>> _gongfa_beidongs;
  std::vector<Ref<GongFaTiXiTeZhiData>> _tixi_tezhi;
  std::vector<Ref<SkillSequenceSetting>> _skill_sequence_settings;
  int32_t _active_skill_sequence_setting_id = 0;
  int32_t _suit_index = 0;
  int32_t _skin_index = 0;
  int32_t _hp_level_total = 1;
  float _hp_level_factor = 1.0f;
  std::vector<Ref<UseDanYaoData>> _danyao_usage;
  int32_t _lingshou_index = -1;
};

}  // namespace brevink
