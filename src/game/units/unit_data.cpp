// The unit record: initialisation from the character row, the server's unit text and small queries.
#include "game/units/unit_data.hpp"

#include <algorithm>
#include <numeric>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/units/unit_state.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// Turns the server's unit text into a filled record and answers small questions about it. Parse
// pairs values with keys by position, gathers the added roots aside, finds the character row and
// hands both to Init, which works out the final roots from the levels just read. The queries then
// use the stored lists or look up global tables by _id. Describe registers members under the
// string names that the hot-update side uses, so renaming a C++ member must leave its string
// unchanged.
void UnitData::Describe(Type<UnitData>& type) {
  using U = UnitData;
  std::string (U::*xiuwei_name)() const = &U::GetXiuWeiName;
  int32_t (U::*jingjie_index)() const = &U::GetJingJieIndex;
  type.Field("_id", &U::_id)
      .Field("_name", &U::_name)
      .Field("_level", &U::_level)
      .Field("_unit_type", &U::_unit_type)
      .Field("_area_id", &U::_area_id)
      .Field("_area_point_id", &U::_area_point_id)
      .Field("_unit_type", &U::_unit_type)
      .Field("_suit_index", &U::_suit_index)
      .Field("_tixi_id", &U::_tixi_id)
      .Field("_tixi_lv", &U::_tixi_lv)
      .Field("_benming_lv", &U::_benming_lv)
      .Field("_linggen_adds", &U::_linggen_adds)
      .Field("_gongfa_jingtongs", &U::_gongfa_jingtongs)
      .Field("_skill_sequence_settings", &U::_skill_sequence_settings)
      .Field("_gongfa_jichus", &U::_gongfa_jichus)
      .Field("_gongfa_xinfas", &U::_gongfa_xinfas)
      .Field("_gongfa_juejis", &U::_gongfa_juejis)
      .Field("_gongfa_beidongs", &U::_gongfa_beidongs)
      .Field("_active_skill_sequence_setting_id", &U::_active_skill_sequence_setting_id)
      .Field("_skin_index", &U::_skin_index)
      .Field("_lingshou_index", &U::_lingshou_index)
      .Method("GetActiveSkillSequenceSetting", &U::GetActiveSkillSequenceSetting)
      .Method("GetDanYaoUseCount", &U::GetDanYaoUseCount)
      .Method("GetJingJieIndex", jingjie_index)
      .Method("GetLingGenJingChunLevel", &U::GetLingGenJingChunLevel)
      .Method("GetXiuWeiName", xiuwei_name)
      .Method("CanUseWeapon", &U::CanUseWeapon)
      .Method("UnitId", &U::UnitId);
}

// Reads _level and _benming_lv from the record itself, so both must be set before the call. The
// lists are cleared first, which lets a second call rebuild them instead of appending. The third
// parameter is unnamed and has no effect.
void UnitData::Init(const CharacterDataStatic& unit_static, const LingGenList& lga,
                    const std::vector<Ref<GongFaJingTong>>&) {
  _linggens->clear();
  _linggen_adds.clear();
  _gongfa_jingtongs.clear();
  _unit_type = unit_static.unit_type;
  _tixi_id = unit_static.tixi_id;
  auto row_roots = unit_static.GetLingGen(_level);
  auto benming_roots = unit_static.GetLingGenFromBenMing(_benming_lv);
  // The additions are written into the objects that GetLingGen returned, and those same objects go
  // into _linggens. A row value of 20 with an added 5 and a natal 3 of the same type ends as 28.
  // An added root whose type the row lacks changes nothing here.
  for (const auto& root : row_roots->_lg) {
    for (const auto& added : lga)
      if (added->_type == root->_type) root->_value += added->_value;
    for (const auto& natal : benming_roots)
      if (natal->_type == root->_type) root->_value += natal->_value;
    _linggens->push_back(root);
  }
  // Every added root is kept, even one that matched no row root, so GetLingGenAddedCount still
  // counts it.
  _linggen_adds.insert(_linggen_adds.end(), lga.begin(), lga.end());
  // Cloned so that later changes to the unit's mastery stay out of the shared character row.
  _gongfa_jingtongs.push_back(unit_static.gongfa_xiuwei.at(0)->Clone());
}

int32_t UnitData::GetLingGenAddedCount() const {
  return std::accumulate(_linggen_adds.begin(), _linggen_adds.end(), 0,
                         [](int32_t sum, const Ref<LingGenData>& root) { return sum + root->_value; });
}

// Integer division drops the remainder: added roots of 12 and 15 sum to 27 and give level 2.
int32_t UnitData::GetLingGenJingChunLevel() const { return GetLingGenAddedCount() / linggen_add_count_per_jingchun; }

// Despite the name, the result is a weapon kind as a number, not a yes or no, so callers must
// compare it with eItemType values.
int32_t UnitData::CanUseWeapon() const {
  auto row = GlobalCharacterTable::Instance().SeekData(_id);
  if (!row) {
    LogError(Format("Not find CharacterDataStatic for id: {0}", _id));
    return static_cast<int32_t>(eItemType::Jian);
  }
  return static_cast<int32_t>(row->weapon_type);
}

// Looks in the unit table, not the character table that Parse requires, so a parsed unit can still
// get an empty path. Nothing is logged in that case.
std::string UnitData::GetUnitInfo() const {
  auto row = GlobalUnit::Instance().SeekData(_id);
  return row ? row->GetFinalPath(_skin_index) : std::string();
}

std::string UnitData::GetXiuWeiNameByLevel(int32_t level) {
  // Without this exit level 0 would give layer index -1 and be named as layer 0 of the first
  // realm.
  if (level <= 0) return {};
  int32_t max_level = GlobalUnitLvUpTable::Instance().MaxUnitLevel();
  int32_t excess = 0;
  // The name is built from the clamped level and the surplus is appended at the end. With a
  // maximum of 100, level 103 reads as level 100 followed by (+3).
  if (level > max_level) {
    LogWarning("level is greater than max unit level. it will be clamped to max unit level.");
    excess = level - max_level;
    level = max_level;
  }
  static constexpr int32_t kFullLayer = 9;
  // Indexes are zero-based while the text keys and shown layers start at 1. Level 23 gives realm
  // index 2, key ui_jingjie3, and layer index 2, shown as 3. Level 20 gives key ui_jingjie2 and
  // layer index 9, which takes the full-layer text instead of a number.
  std::string text = LocalizationService::Get(Format("ui_jingjie{0}", GetJingJieIndexByLevel(level) + 1));
  int32_t layer = GetCengIndexByLevel(level);
  if (layer == kFullLayer)
    text += LocalizationService::Get("ui_ceng_full");
  else
    text += Utils::GetNumberUpperString(layer + 1) + LocalizationService::Get("ui_ceng");
  if (excess > 0) text += Format("(+{0})", excess);
  return text;
}

// Hands out the loadout held in the list, not a copy, so edits through it change the unit. The
// first matching id wins, and null means that none matches, as on a freshly parsed record, whose
// loadouts Parse leaves empty.
Ref<SkillSequenceSetting> UnitData::GetActiveSkillSequenceSetting() const {
  for (const auto& setting : _skill_sequence_settings)
    if (setting->_id == _active_skill_sequence_setting_id) return setting;
  return nullptr;
}

// A pill without an entry counts as taken 0 times; if an id is listed twice, the first entry
// decides.
int32_t UnitData::GetDanYaoUseCount(int32_t danyao_id) const {
  for (const auto& usage : _danyao_usage)
    if (usage->_id == danyao_id) return usage->_count;
  return 0;
}

std::pair<Ref<UnitData>, Ref<UnitState>> UnitData::Parse(std::string_view text, const std::vector<std::string>& keys) {
  auto data = MakeRef<UnitData>();
  auto values = Split(text, '_');
  // A length mismatch is only logged. The loop stops at the shorter list, so with 10 keys and 8
  // values the last two fields keep their defaults.
  if (values.size() != keys.size())
    LogWarning(Format("UnitData value count {0} differs from key count {1}", values.size(), keys.size()));
  // Held back until the loop ends, because Init can merge these roots only once the levels and the
  // row are known.
  LingGenList lga;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    const std::string& key = keys[i];
    const std::string& value = values[i];
    if (key == "uid")
      data->_id = ParseInt32(value);
    else if (key == "nm")
      data->_name = value;
    else if (key == "lv")
      data->_level = ParseInt32(value);
    else if (key == "b")
      data->_building_id = ParseInt32(value);
    else if (key == "bi")
      data->_building_pos = ParseInt32(value);
    else if (key == "tx")
      data->_tixi_lv = ParseInt32(value);
    else if (key == "txg")
      data->_tixi_gid = ParseInt32(value);
    else if (key == "bm")
      data->_benming_lv = ParseInt32(value);
    else if (key == "sn")
      data->_suit_index = ParseInt32(value);
    else if (key == "ap") {
      // "3^12" gives area 3 and point 12; further parts are ignored.
      auto parts = Split(value, '^');
      if (parts.size() < 2) throw ParseError("the unit's area field has no area point: " + value);
      data->_area_id = ParseInt32(parts[0]);
      data->_area_point_id = ParseInt32(parts[1]);
    } else if (key == "ls") {
      // Unlike the other numbers, unreadable text here does not throw but falls back to -1, the
      // member's default.
      int32_t index = -1;
      data->_lingshou_index = TryParseInt32(value, index) ? index : -1;
    } else if (key == "qy") {
      for (const auto& part : Split(value, '|'))
        if (auto qiyun = QiYunData::Load(part)) data->_qiyuns.push_back(qiyun);
    } else if (key == "lga") {
      for (const auto& part : Split(value, '|'))
        if (auto root = LingGenData::Load(part)) lga.push_back(root);
    } else if (key == "dy") {
      // Clearing first makes a repeated key replace the earlier pills, whereas repeated "qy" or
      // "lga" keys add to theirs. Entries that Load rejects are dropped without a log.
      data->_danyao_usage.clear();
      for (const auto& part : Split(value, '|'))
        if (auto usage = UseDanYaoData::Load(part)) data->_danyao_usage.push_back(usage);
    } else if (key == "exp" || key == "sf" || key == "gfjt" || key == "ss" || key == "tp" || key == "lg" ||
               key == "hp" || key == "mp" || key == "wx" || key == "hpm" || key == "mpm") {
    } else {
      // The empty branch above takes the keys that are known but not read, so only unexpected keys
      // are logged.
      LogWarning(Format("Unhandled UnitData field: index: {0}, key_name: {1}, field_str: {2}", i, key, value));
    }
  }
  // Looked up after the loop because "uid" may stand anywhere in the key order.
  auto row = GlobalCharacterTable::Instance().SeekData(data->_id);
  if (!row) {
    // A unit that no character describes cannot be initialised: the caller skips it.
    LogError(Format("no character row for unit {0}; the unit is skipped", data->_id));
    return {nullptr, nullptr};
  }
  data->Init(*row, lga, {});
  // The new state holds just its defaults: the HP and MP keys were skipped above, so its
  // attributes still have to be computed.
  return {data, MakeRef<UnitState>()};
}

}  // namespace brevink
