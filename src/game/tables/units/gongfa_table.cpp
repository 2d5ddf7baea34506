/*
 * Turns the text cells of technique rows into attribute, tag and requirement objects, and finds
 * rows by item type. A row's accessors go through the two cache helpers, which call the table's
 * list readers once; these split the cell and let each item load itself. TransformAttr edits the
 * cached attribute objects in place, so what the row hands out afterwards is the rebuilt version,
 * not what the cell says. The element requirements are read from their own text and keep no cache;
 * their kind is sorted into root, weapon mastery or total by its number.
 */
#include "game/tables/units/gongfa_table.hpp"

#include <algorithm>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<GongFaDataStatic> = std::tuple(
    Column("id", &GongFaDataStatic::id), Column("name", &GongFaDataStatic::name),
    Column("effect", &GongFaDataStatic::effect), Column("attr", &GongFaDataStatic::attr),
    Column("tag", &GongFaDataStatic::tag), Column("texiao_lv", &GongFaDataStatic::texiao_lv),
    Column("texiao_lingli", &GongFaDataStatic::texiao_lingli), Column("desc", &GongFaDataStatic::desc),
    Column("skill_type", &GongFaDataStatic::skill_type), Column("lvup_group", &GongFaDataStatic::lvup_group),
    Column("shenshi_cost_base", &GongFaDataStatic::shenshi_cost_base),
    Column("shenshi_cost_add", &GongFaDataStatic::shenshi_cost_add), Column("require", &GongFaDataStatic::require),
    Column("lingli_cost", &GongFaDataStatic::lingli_cost), Column("quality", &GongFaDataStatic::quality));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(GongFaDataStatic);
BREVINK_TABLE_COMPILED(GlobalGongFaTable);

namespace {

// The root icons take indices 0 to 4, so the total's icon follows them.
constexpr int32_t kElementIconOfTotal = 5;

/// The element-power attributes that the design rebuilds, Jin to Qi.
constexpr eGongFaAttr kFaHuiAttrs[] = {
    eGongFaAttr::GongFa_JinDamageFaHui,   eGongFaAttr::GongFa_MuDamageFaHui,   eGongFaAttr::GongFa_ShuiDamageFaHui,
    eGongFaAttr::GongFa_HuoDamageFaHui,   eGongFaAttr::GongFa_TuDamageFaHui,   eGongFaAttr::GongFa_JianDamageFaHui,
    eGongFaAttr::GongFa_QiangDamageFaHui, eGongFaAttr::GongFa_ChuiDamageFaHui, eGongFaAttr::GongFa_QiDamageFaHui};

// The range tests and offsets below work on this number, so the enum's values matter: 1 to 5 are
// roots and 6 to 9 weapon masteries.
int32_t Number(eWuXingRequireType type) { return static_cast<int32_t>(type); }

}  // namespace

// ---- element requirements ----

bool WuXingRequire::IsSingleLingGen(eWuXingRequireType type) { return Number(type) >= 1 && Number(type) <= 5; }

// Any other kind yields Jin, which looks like a real answer; test IsSingleLingGen first where the
// difference matters.
eLingGen WuXingRequire::GetSingleLingGen(eWuXingRequireType type) {
  return IsSingleLingGen(type) ? static_cast<eLingGen>(Number(type)) : eLingGen::Jin;
}

bool WuXingRequire::IsTotalLingGen(eWuXingRequireType type) { return type == eWuXingRequireType::TotalLingGen; }

bool WuXingRequire::IsGongFaJingTong(eWuXingRequireType type) { return Number(type) >= 6 && Number(type) <= 9; }

// Kinds 6 to 9 map to masteries 1 to 4, so kind 7 gives 2; any other kind gives Empty.
eGongFaJingTong WuXingRequire::GetGongFaJingTong(eWuXingRequireType type) {
  return IsGongFaJingTong(type) ? static_cast<eGongFaJingTong>(Number(type) - 5) : eGongFaJingTong::Empty;
}

// Icon indices start at 0 in both sets: root 3 uses element icon 2, and mastery 8 uses aptitude
// icon 2. A kind outside the three groups gives null.
Ref<Texture> WuXingRequire::GetIcon(eWuXingRequireType type) {
  if (IsSingleLingGen(type)) return table_links::WuXingIcon(Number(type) - 1);
  if (IsGongFaJingTong(type)) return table_links::ZiZhiIcon(Number(type) - 6);
  if (IsTotalLingGen(type)) return table_links::WuXingIcon(kElementIconOfTotal);
  return {};
}

std::string WuXingRequire::GetName(eWuXingRequireType type) {
  // Indexed by kind minus 6, so the order must follow kinds 6 to 9 and the count must match
  // IsGongFaJingTong.
  static constexpr const char* kMasteryKeys[] = {"ui_jian_xiuwei", "ui_qiang_xiuwei", "ui_chui_xiuwei", "ui_qi_xiuwei"};
  if (IsSingleLingGen(type)) {
    return LocalizationService::Get("ui_wuxing" + std::to_string(Number(type))) +
           LocalizationService::Get("ui_linggen");
  }
  if (IsGongFaJingTong(type)) return LocalizationService::Get(kMasteryKeys[Number(type) - 6]);
  if (IsTotalLingGen(type)) return LocalizationService::Get("ui_linggen_total");
  return {};
}

// Whatever is neither a root nor a mastery reads the root total, without a test for the total
// kind; GetName and GetIcon, by contrast, return nothing for an unknown kind.
int32_t WuXingRequire::GetValueFromUnit(const Handle<UnitControl>& unit, eWuXingRequireType type) {
  if (!unit) return 0;
  if (IsSingleLingGen(type)) return table_links::UnitLingGenValue(unit, GetSingleLingGen(type));
  if (IsGongFaJingTong(type)) return table_links::UnitGongFaJingTongValue(unit, GetGongFaJingTong(type));
  return table_links::UnitTotalLingGenValue(unit);
}

// ---- technique rows ----

const std::vector<Ref<GongFaAttr>>& GongFaDataStatic::Attr() {
  return CacheGongFaAttrList(_attr_cache, attr, eGongFaUnlockType::None);
}

const std::vector<Ref<GongFaAttr>>& GongFaDataStatic::TeXiao() {
  return CacheGongFaAttrList(_texiao_cache, texiao_lv, eGongFaUnlockType::GongFaLevel);
}

const std::vector<Ref<GongFaAttr>>& GongFaDataStatic::TeXiaoLL() {
  return CacheGongFaAttrList(_texiao_ll_cache, texiao_lingli, eGongFaUnlockType::LingLiLevel);
}

const std::vector<Ref<GongFaTag>>& GongFaDataStatic::Tag() { return CacheGongFaTagList(_tag_cache, tag); }

// Built on the first call and then kept, so the localised prefix stays in the language of that
// call. Only ids 3001 to 4000 can get the prefix, and only when the row has a GongFaType
// attribute, whose base value picks the name's text key.
const std::string& GongFaDataStatic::Desc() {
  if (_desc_cache) return *_desc_cache;
  Ref<GongFaAttr> type_attr = IsGongFa() ? FindAttr(Attr(), eGongFaAttr::GongFaType) : Ref<GongFaAttr>();
  if (type_attr) {
    const std::string kind = LocalizationService::Get("ui_gongfa_jingtong_type_" + std::to_string(type_attr->_base_v));
    _desc_cache = cell_text::FormatCell(LocalizationService::Get("ui_gongfa_desc_prefix"), kind) + desc;
  } else {
    _desc_cache = desc;
  }
  return *_desc_cache;
}

// The optional records that the search has run and the reference inside it what was found, so a
// row without the attribute is not searched again.
eGongFaJingTongType GongFaDataStatic::JingTongType() {
  if (!_jingtong_type_attr) _jingtong_type_attr = FindAttr(Attr(), eGongFaAttr::GongFaType);
  return *_jingtong_type_attr ? static_cast<eGongFaJingTongType>((*_jingtong_type_attr)->_base_v)
                              : eGongFaJingTongType::JianZhan;
}

// The inputs are overwritten by the results: the base value of DamagePercent is a share before the
// call and a power after it, so a second run on the same row would take the power for a share.
// Both exits come before the first write and leave the attributes as they were.
void GongFaDataStatic::TransformAttr() {
  // Takes the list from the cache helper because Attr() returns it const and a cool-down may have
  // to be appended.
  std::vector<Ref<GongFaAttr>>& attrs = CacheGongFaAttrList(_attr_cache, attr, eGongFaUnlockType::None);
  Ref<GongFaAttr> damage_type = FindAttr(attrs, eGongFaAttr::DamageType);
  Ref<GongFaAttr> damage_percent = FindAttr(attrs, eGongFaAttr::DamagePercent);
  if (!damage_type || !damage_percent) return;
  const int32_t jie = quality;
  const int32_t tier = damage_type->_base_v;
  // The cool-down array has the same nine entries, so this check covers its use below too.
  if (tier < 0 || tier >= static_cast<int32_t>(GongFaDataDesign::_fahui.size())) {
    LogError(Format("GongFa {0}: damage type {1} has no design values", id, tier));
    return;
  }
  // The clamp keeps the remainder, 1 - share, from going negative; that remainder goes to the
  // element attributes.
  const float share = std::clamp(ScaledInteger::GetDirectScale(damage_percent->_base_v), 0.0f, 1.0f);
  const float fahui = GongFaDataDesign::_fahui[tier];
  // Scales at chong 1 and 10. For tier 3 and jie 2 they are 1.0 * 1.5 * 1.2 = 1.8 and 1.0 * 1.5 *
  // 3.0 = 4.5.
  const float scale_1 = fahui * GongFaDataDesign::GetScaleByJie(jie) * GongFaDataDesign::GetScaleByChong(1);
  const float scale_10 = fahui * GongFaDataDesign::GetScaleByJie(jie) * GongFaDataDesign::GetScaleByChong(10);
  const float x1 =
      share * scale_1 * static_cast<float>(jie) * static_cast<float>(GongFaDataDesign::_base_power_per_jie);
  const float x10 =
      share * scale_10 * static_cast<float>(jie) * static_cast<float>(GongFaDataDesign::_base_power_per_jie);
  // Continuing that example with a share of 0.5: x1 = 0.5 * 1.8 * 2 * 200 = 360 and x10 = 900, so
  // the base is 360 and each of the nine steps adds 60.
  damage_percent->_base_v = FloatToInt(x1);
  damage_percent->_add_v = FloatToInt((x10 - x1) / 9.0f);

  std::vector<Ref<GongFaAttr>> fahui_attrs;
  // Kinds the row does not have are left out, so no element attribute is created here.
  for (eGongFaAttr kind : kFaHuiAttrs) CollectAttr(fahui_attrs, attrs, kind);
  for (const Ref<GongFaAttr>& element : fahui_attrs) {
    // Read before SetBaseAddPercent replaces it. An element share of 1.0 in the example becomes
    // 0.9 at chong 1 and 2.25 at chong 10.
    const float element_share = ScaledInteger::GetDirectScale(element->_base_v);
    SetBaseAddPercent(*element, element_share * (1.0f - share) * scale_1, element_share * (1.0f - share) * scale_10);
  }

  Ref<GongFaAttr> action_cd = FindAttr(attrs, eGongFaAttr::ActionCd);
  if (!action_cd) {
    action_cd = MakeRef<GongFaAttr>();
    action_cd->_type = eGongFaAttr::ActionCd;
    // The list shares the object, so the value set below reaches the appended entry.
    attrs.push_back(action_cd);
  }
  // Stored in hundredths: 1.2 becomes 120.
  action_cd->_base_v = FloatToInt(GongFaDataDesign::_action_cd[tier] * 100.0f);
}

// An empty result also fills the cache, so a blank cell is read once. The returned reference
// points into the row itself and must not outlive it; it is mutable for TransformAttr.
std::vector<Ref<GongFaAttr>>& GongFaDataStatic::CacheGongFaAttrList(std::optional<std::vector<Ref<GongFaAttr>>>& cache,
                                                                    std::string_view text,
                                                                    eGongFaUnlockType unlock_type) {
  if (!cache) cache = GlobalGongFaTable::GetAttrList(text, unlock_type);
  return *cache;
}

std::vector<Ref<GongFaTag>>& GongFaDataStatic::CacheGongFaTagList(std::optional<std::vector<Ref<GongFaTag>>>& cache,
                                                                  std::string_view text) {
  if (!cache) cache = GlobalGongFaTable::GetTagList(text);
  return *cache;
}

// Returns the first match, so later duplicates of a kind are ignored. The result shares the list's
// object, and changes made through it show in the list.
Ref<GongFaAttr> GongFaDataStatic::FindAttr(const std::vector<Ref<GongFaAttr>>& attrs, eGongFaAttr type) {
  for (const Ref<GongFaAttr>& item : attrs) {
    if (item->_type == type) return item;
  }
  return {};
}

void GongFaDataStatic::CollectAttr(std::vector<Ref<GongFaAttr>>& collection, const std::vector<Ref<GongFaAttr>>& attrs,
                                   eGongFaAttr type) {
  if (Ref<GongFaAttr> found = FindAttr(attrs, type)) collection.push_back(std::move(found));
}

// Nine steps lie between the two values: 0.9 and 2.25 give a base of 0.9 and an addition of 0.15,
// both stored as scaled integers.
void GongFaDataStatic::SetBaseAddPercent(GongFaAttr& attr, float value_1, float value_10) {
  attr._base_v = ScaledInteger::ConvertToScaledInteger(value_1);
  attr._add_v = ScaledInteger::ConvertToScaledInteger((value_10 - value_1) / 9.0f);
}

// ---- the table ----

namespace {

// Both lookups below depend on this set; an item type added here is then sought in the technique
// table by each of them.
bool IsTechniqueItem(eItemType type) {
  return type == eItemType::GongFa || type == eItemType::GongFaCanJuan || type == eItemType::JueJi ||
         type == eItemType::JueJiCanJuan || type == eItemType::BeiDongJi;
}

}  // namespace

// The two tables' rows come back through their common interface, so the caller need not know which
// table answered.
Ref<ICommonGongFaDataStatic> GlobalGongFaTable::SeekCommonData(eItemType main_type, int32_t id) {
  if (IsTechniqueItem(main_type)) return Instance().SeekData(id);
  if (main_type == eItemType::XinFa || main_type == eItemType::XinFaCanJuan)
    return GlobalXinFaTable::Instance().SeekData(id);
  return {};
}

Ref<GongFaDataStatic> GlobalGongFaTable::SeekData(eItemType main_type, int32_t id) {
  return IsTechniqueItem(main_type) ? Instance().SeekData(id) : Ref<GongFaDataStatic>();
}

// Empty both for an item type of neither table and for an id without a row.
std::string GlobalGongFaTable::GetNameByType(eItemType main_type, int32_t id) {
  Ref<ICommonGongFaDataStatic> row = SeekCommonData(main_type, id);
  return row ? row->GetName() : std::string();
}

// Items that fail to load are dropped, so a position in the list need not match the position in
// the text.
std::vector<Ref<GongFaAttr>> GlobalGongFaTable::GetAttrList(std::string_view text, eGongFaUnlockType unlock_type) {
  std::vector<Ref<GongFaAttr>> list;
  if (text.empty()) return list;
  for (const std::string& item : Split(text, '|')) {
    if (Ref<GongFaAttr> attr = GongFaAttr::Load(item, unlock_type)) list.push_back(std::move(attr));
  }
  return list;
}

std::vector<Ref<GongFaTag>> GlobalGongFaTable::GetTagList(std::string_view text) {
  std::vector<Ref<GongFaTag>> list;
  if (text.empty()) return list;
  for (const std::string& item : Split(text, '|')) {
    if (Ref<GongFaTag> tag = GongFaTag::Load(item)) list.push_back(std::move(tag));
  }
  return list;
}

// "3:20|x|7:50" gives two requirements, kind 3 with 20 and kind 7 with 50. The kind's number is
// not checked against the known ranges, so readers must cope with unknown kinds.
std::vector<Ref<WuXingRequire>> GlobalGongFaTable::GetWuXingRequire(std::string_view text) {
  std::vector<Ref<WuXingRequire>> list;
  if (text.empty()) return list;
  for (const std::string& item : Split(text, '|')) {
    std::vector<std::string> parts = Split(item, ':');
    if (parts.size() != 2) continue;
    auto require = MakeRef<WuXingRequire>();
    require->wuxing_type = static_cast<eWuXingRequireType>(TolerantInt(parts[0]));
    require->require_value = TolerantInt(parts[1]);
    list.push_back(std::move(require));
  }
  return list;
}

void WuXingRequire::Describe(Type<WuXingRequire>& type) {
  type.Field("wuxing_type", &WuXingRequire::wuxing_type).Field("require_value", &WuXingRequire::require_value);
}

}  // namespace brevink
