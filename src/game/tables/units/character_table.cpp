/*
 * Builds character templates from delimited texts and computes a unit's attributes at a given
 * level. The constructor splits every text once; the level getters then only combine the stored
 * base, realm step and level step. The natal-treasure queries share one walk over the groups
 * unlocked so far. The constructor looks the treasure up in GlobalBenMingTable, so that table must
 * be filled before GlobalCharacterTable::Load builds the templates. Templates are shared, which is
 * why roots by level and techniques are handed out as clones.
 */
#include "game/tables/units/character_table.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "game/core/utils.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// RealmIndex divides level - 1 by this, so levels 1 to 10 are realm 0 and level 11 is the first of
// realm 1.
constexpr int32_t kLevelsPerRealm = 10;
constexpr int32_t kElementCount = 5;
constexpr int32_t kSpiritPowerRealmFactor = 10;  // lingli grows ten level steps at each realm

/// The technique text prefixes of the three lists: basic attack, passive, then every ultimate.
constexpr std::string_view kBasicAttackPrefix = "1#701^1^";
constexpr std::string_view kPassivePrefix = "1#803^1^";
constexpr std::string_view kUltimatePrefix = "1#711^1^";

/// The realm index of a level, never below the first realm.
int32_t RealmIndex(int32_t level) { return std::max(0, (level - 1) / kLevelsPerRealm); }

/// Part `index` of `parts` as an integer; 0 when it is missing or no integer.
int32_t PartOrZero(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? TolerantInt(parts[index]) : 0;
}

eGongFaJingTong MasteryOfWeapon(eItemType weapon_type) {
  switch (weapon_type) {
    case eItemType::Jian: return eGongFaJingTong::Jian;
    case eItemType::Qiang: return eGongFaJingTong::Qiang;
    case eItemType::Chui: return eGongFaJingTong::Chui;
    case eItemType::Qi: return eGongFaJingTong::Qi;
    // Any other item type leaves the mastery with the enum's zero value.
    default: return eGongFaJingTong{};
  }
}

/// One set of roots per realm; a realm that does not read counts as five roots of 0.
std::vector<Ref<LingGenCollect>> LoadRealms(std::string_view text) {
  std::vector<Ref<LingGenCollect>> realms;
  for (const std::string& piece : Split(text, '|')) {
    Ref<LingGenCollect> realm = LingGenCollect::Load(piece);
    realms.push_back(realm ? realm : LingGenCollect::Zero());
  }
  return realms;
}

/// The body weight of later levels for a monster: heavier the higher it stands.
int32_t MonsterBodyWeight(int32_t level) {
  if (level <= 30) return 6;
  if (level <= 50) return 9;
  if (level <= 100) return 12;
  // Integer division adds 1 for every four full levels above 100: level 103 still weighs 12, level
  // 104 weighs 13 and level 200 weighs 37.
  return (level - 100) / 4 + 12;
}

// The list must not be empty, since size() - 1 would wrap around; the callers test for that first.
// Levels beyond the last realm keep its entry: with five entries, level 61 is realm 6 and reads
// index 4.
template <class T>
const T& AtRealm(const std::vector<T>& list, int32_t level) {
  return list[std::min<std::size_t>(static_cast<std::size_t>(RealmIndex(level)), list.size() - 1)];
}

}  // namespace

// The initializer list sets id and weapon_type because the body already reads them, for the log
// text and for the mastery's kind.
CharacterDataStatic::CharacterDataStatic(int32_t id_, int32_t unit_id_, std::string_view linggen,
                                         std::string_view linggen_qianli, std::string_view gongfa_xiuwei_,
                                         std::string_view shenshi_, std::string_view tipo_, std::string_view jiqi_,
                                         std::string_view shenfa_, eItemType weapon_type_, eUnitType unit_type_,
                                         int32_t benming_id, int32_t star_grade_, std::string_view lingli_,
                                         std::string_view gongfa_)
    : id(id_), unit_id(unit_id_), weapon_type(weapon_type_) {
  lg = LoadRealms(linggen);
  lg_ql = LoadRealms(linggen_qianli);

  // "38-42-3" gives a base of 38, 42 per breakthrough and 3 per level. The list always receives
  // exactly one mastery, that of the unit's weapon.
  std::vector<std::string> mastery = Split(gongfa_xiuwei_, '-');
  auto jingtong = MakeRef<GongFaJingTong>();
  jingtong->_type = MasteryOfWeapon(weapon_type);
  jingtong->_base_value = PartOrZero(mastery, 0);
  jingtong->_tupo_add = PartOrZero(mastery, 1);
  jingtong->_lvup_add = PartOrZero(mastery, 2);
  gongfa_xiuwei.push_back(std::move(jingtong));

  for (const std::string& part : Split(shenshi_, '|')) {
    int32_t value = 0;
    // Unlike the roots, a part that is no integer is logged and left out, so the values after it
    // move down one realm: "3|x|14" gives 14 for level 11.
    if (TryParseInt32(part, value)) {
      shenshi.push_back(value);
    } else {
      LogError("Load Charater Data Error: shenshi");
    }
  }

  std::vector<std::string> body = Split(tipo_, '|');
  // A wrong number of parts is only logged; the parts that exist are still used and the others
  // read as 0.
  if (body.size() != 3) LogError("tipo error: " + std::to_string(id) + " - " + std::string(tipo_));
  tipo = PartOrZero(body, 0);
  tipo_grade_up = PartOrZero(body, 1);
  tipo_level_up = PartOrZero(body, 2);

  std::vector<std::string> qi_sense = Split(jiqi_, '|');
  jiqi = PartOrZero(qi_sense, 0);
  jiqi_grade_up = PartOrZero(qi_sense, 1);
  jiqi_level_up = PartOrZero(qi_sense, 2);

  std::vector<std::string> movement = Split(shenfa_, '|');
  shenfa = PartOrZero(movement, 0);
  shenfa_up = PartOrZero(movement, 1);

  unit_type = unit_type_;
  // Treasure id 0 and unknown ids both give the empty treasure. The result can still be null when
  // the table has no id-0 row, which ForEachBenMingAttr checks for.
  benming = GlobalBenMingTable::Instance().GetBenMingOrEmpty(benming_id);
  star_grade = star_grade_;

  std::vector<std::string> spirit_power = Split(lingli_, '|');
  lingli = PartOrZero(spirit_power, 0);
  lingli_level_up = PartOrZero(spirit_power, 1);
  // The text holds only the base and the level step; the realm step is derived. "360|24" gives 24
  // per level score and 240 per realm.
  lingli_grade_up = kSpiritPowerRealmFactor * lingli_level_up;

  std::vector<std::string> techniques = Split(gongfa_, '|');
  for (std::size_t position = 0; position < techniques.size(); ++position) {
    // An empty part is skipped but still counts as a position, so "3001||5001" has no passive and
    // 5001 remains an ultimate.
    if (techniques[position].empty()) continue;
    std::string_view prefix = position == 0 ? kBasicAttackPrefix : position == 1 ? kPassivePrefix : kUltimatePrefix;
    // The cell holds only the last piece of the technique text: "3001" in first position is loaded
    // as "1#701^1^3001".
    Ref<GongFaData> technique = GongFaData::Load(std::string(prefix) + techniques[position]);
    if (!technique) continue;
    (position == 0 ? gongfa : position == 1 ? beidong : jueji).push_back(std::move(technique));
  }
}

int32_t CharacterDataStatic::GetTiPo(int32_t level, bool human_or_monster) const {
  // The weight affects only the level score, not the realm step. For a human with "1280|900|36" at
  // level 11 the sum is 1280 + 1 * 900 + CalculateUnitLvScore(10, 1) * 36.
  const int32_t weight = human_or_monster ? 1 : MonsterBodyWeight(level);
  return tipo + RealmIndex(level) * tipo_grade_up + Utils::CalculateUnitLvScore(level - 1, weight) * tipo_level_up;
}

int32_t CharacterDataStatic::GetLingLi(int32_t level) const {
  // Spirit power, like qi sense, uses weight 1 for every unit; only the body distinguishes
  // monsters.
  return lingli + RealmIndex(level) * lingli_grade_up + Utils::CalculateUnitLvScore(level - 1, 1) * lingli_level_up;
}

int32_t CharacterDataStatic::GetQiGan(int32_t level) const {
  return jiqi + RealmIndex(level) * jiqi_grade_up + Utils::CalculateUnitLvScore(level - 1, 1) * jiqi_level_up;
}

// Movement has no realm step and multiplies the level itself, not level - 1: "82|8" already gives
// 90 at level 1.
int32_t CharacterDataStatic::GetShenFa(int32_t level) const { return shenfa + level * shenfa_up; }

int32_t CharacterDataStatic::GetShenShi(int32_t level) const { return shenshi.empty() ? 0 : AtRealm(shenshi, level); }

Ref<LingGenCollect> CharacterDataStatic::GetLingGen(int32_t level) const {
  return lg.empty() ? MakeRef<LingGenCollect>() : AtRealm(lg, level)->Clone();
}

Ref<LingGenCollect> CharacterDataStatic::GetLingGenQianLi(int32_t level) const {
  return lg_ql.empty() ? MakeRef<LingGenCollect>() : AtRealm(lg_ql, level)->Clone();
}

const LingGenList& CharacterDataStatic::GetBasicLingGen() const {
  // The static empty list gives the returned reference something lasting to point at when the
  // template has no roots.
  static const LingGenList kNone;
  return lg.empty() ? kNone : lg.front()->_lg;
}

void CharacterDataStatic::Describe(Type<CharacterDataStatic>& type) {
  using C = CharacterDataStatic;
  type.Field("id", &C::id)
      .Field("unit_id", &C::unit_id)
      .Field("weapon_type", &C::weapon_type)
      .Field("unit_type", &C::unit_type)
      .Field("lg", &C::lg)
      .Field("star_grade", &C::star_grade)
      .Field("benming", &C::benming)
      .Method("GetBasicLingGen", &C::GetBasicLingGen)
      .Method("GetWuXingType", &C::GetWuXingType);
}

// Taken from the first realm's roots, so a unit's element does not change with its level.
eUnitWuXingType CharacterDataStatic::GetWuXingType() const { return table_links::CalcUnitWuXing(GetBasicLingGen()); }

std::vector<Ref<GongFaData>> CharacterDataStatic::CloneGongFaDataList(const std::vector<Ref<GongFaData>>& list,
                                                                      int32_t level) {
  std::vector<Ref<GongFaData>> copies;
  for (const Ref<GongFaData>& technique : list) {
    Ref<GongFaData> copy = technique->Clone();
    // The level is set on the clone, so the template's own technique keeps the level it was loaded
    // with. The list must hold no nulls; the constructor keeps them out.
    copy->_lv = level;
    copies.push_back(std::move(copy));
  }
  return copies;
}

// Each treasure level unlocks one more group: with five groups, level 3 visits the first three and
// level 9 all five. The test for levels of 0 and below must stay ahead of the cast to size_t,
// where a negative level would become a huge count and unlock everything.
template <class Visit>
void CharacterDataStatic::ForEachBenMingAttr(int32_t benming_lv, Visit visit) const {
  if (benming_lv <= 0 || !benming) return;
  const std::vector<Ref<BenMingAttrGroup>>& groups = benming->AttrGroups();
  const std::size_t covered = std::min(groups.size(), static_cast<std::size_t>(benming_lv));
  for (std::size_t i = 0; i < covered; ++i) {
    for (const Ref<BenMingAttr>& attr : groups[i]->_attrs) visit(attr);
  }
}

LingGenList CharacterDataStatic::GetLingGenFromBenMing(int32_t benming_lv) const {
  std::array<int32_t, kElementCount> sums{};
  ForEachBenMingAttr(benming_lv, [&sums](const Ref<BenMingAttr>& attr) {
    const int32_t type = static_cast<int32_t>(attr->_type);
    const int32_t first = static_cast<int32_t>(eBenMingAttrType::JinXiLingGen);
    // Relies on the five single-element kinds having consecutive values from JinXiLingGen on, in
    // the order of the elements. WuXingLingGen adds to all five: 3 of the first kind and 2 of
    // WuXingLingGen give sums of 5, 2, 2, 2 and 2.
    if (type >= first && type < first + kElementCount) {
      sums[type - first] += attr->_value;
    } else if (attr->_type == eBenMingAttrType::WuXingLingGen) {
      for (int32_t& sum : sums) sum += attr->_value;
    }
  });
  LingGenList roots;
  for (int32_t i = 0; i < kElementCount; ++i) {
    // LingGenData counts its elements from 1, the sums from 0. A sum of 0 or less yields no root
    // at all.
    if (sums[i] > 0) roots.push_back(MakeRef<LingGenData>(i + 1, sums[i]));
  }
  return roots;
}

int32_t CharacterDataStatic::SumValueFromBenMing(int32_t benming_lv, eBenMingAttrType attr_type) const {
  int32_t sum = 0;
  ForEachBenMingAttr(benming_lv, [&](const Ref<BenMingAttr>& attr) {
    if (attr->_type == attr_type) sum += attr->_value;
  });
  return sum;
}

std::vector<Ref<BenMingAttr>> CharacterDataStatic::GetBenMingAttrs(int32_t benming_lv) const {
  std::vector<Ref<BenMingAttr>> attrs;
  // The Refs point at the attributes in the treasure row's cache, so a change made through them
  // reaches every user of that row.
  ForEachBenMingAttr(benming_lv, [&attrs](const Ref<BenMingAttr>& attr) { attrs.push_back(attr); });
  return attrs;
}

Routine GlobalCharacterTable::Load() {
  co_await NextFrame();
  // The old templates stay in place during the wait above. Emptying the table lets Load run again
  // without adding to the earlier templates, and no wait lies between emptying and rebuilding.
  _table = {};
  BuildTemplates();
}

Ref<CharacterDataStatic> GlobalCharacterTable::SeekData(int32_t id) const {
  const Ref<CharacterDataStatic>* row = _table.Find(id);
  return row ? *row : Ref<CharacterDataStatic>();
}

std::vector<int32_t> GlobalCharacterTable::GetAllUnitIds() const {
  std::vector<int32_t> ids;
  for (auto [id, row] : _table) ids.push_back(id);
  return ids;
}

void GlobalCharacterTable::Add(Ref<CharacterDataStatic> data) {
  // The id is read before the call because argument evaluation order is not fixed: data could
  // already be moved from when data->id is read.
  const int32_t id = data->id;
  _table.Add(id, std::move(data));
}

Routine LoadCharacterTable(std::string) { co_await GlobalCharacterTable::Instance().Load(); }

}  // namespace brevink
