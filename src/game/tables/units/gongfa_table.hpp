// The technique table ("Skill.csv"): one row per basic attack, passive and ultimate, with its
// attributes, tags, element and costs; the element requirements of technique books; and the design
// constants from which a row's attributes can be rebuilt. Enemy skills and the unused ultimate table
// share the row type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class Texture;
class UnitControl;

/// A requirement of a technique book on the unit that learns it: a root, a weapon mastery or the root total.
struct WuXingRequire {
  bool IsSingleLingGen() const { return IsSingleLingGen(wuxing_type); }
  eLingGen GetSingleLingGen() const { return GetSingleLingGen(wuxing_type); }
  bool IsTotalLingGen() const { return IsTotalLingGen(wuxing_type); }
  bool IsGongFaJingTong() const { return IsGongFaJingTong(wuxing_type); }
  eGongFaJingTong GetGongFaJingTong() const { return GetGongFaJingTong(wuxing_type); }
  Ref<Texture> GetIcon() const { return GetIcon(wuxing_type); }

  static bool IsSingleLingGen(eWuXingRequireType type);
  static eLingGen GetSingleLingGen(eWuXingRequireType type);
  static bool IsTotalLingGen(eWuXingRequireType type);
  static bool IsGongFaJingTong(eWuXingRequireType type);
  static eGongFaJingTong GetGongFaJingTong(eWuXingRequireType type);
  static Ref<Texture> GetIcon(eWuXingRequireType type);
  /// The localised name of what the requirement measures; empty for an unknown kind.
  static std::string GetName(eWuXingRequireType type);
  /// What the unit has of it; 0 without a unit.
  static int32_t GetValueFromUnit(const Handle<UnitControl>& unit, eWuXingRequireType type);
  static void Describe(Type<WuXingRequire>& type);

  eWuXingRequireType wuxing_type{};
  int32_t require_value = 0;
};

/// The numbers from which a technique's attributes are designed, by tier and element.
struct GongFaDataDesign {
  static constexpr std::array<float, 9> _fahui = {0.8f, 0.8f, 0.8f, 1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.2f};
  static constexpr std::array<float, 9> _action_cd = {1.2f, 1.0f, 0.8f, 1.2f, 1.0f, 0.8f, 1.2f, 1.0f, 0.8f};
  static constexpr float _scale_by_jie_base = 0.5f;
  static constexpr float _scale_by_jie_add = 0.5f;
  static constexpr float _scale_by_chong_base = 1.0f;
  static constexpr float _scale_by_chong_add = 0.2f;
  static constexpr int32_t _base_power_per_jie = 200;

  static float GetScaleByJie(int32_t jie) { return _scale_by_jie_add * static_cast<float>(jie) + _scale_by_jie_base; }
  static float GetScaleByChong(int32_t chong) {
    return _scale_by_chong_add * static_cast<float>(chong) + _scale_by_chong_base;
  }
};

struct GongFaDataStatic : ICommonGongFaDataStatic {
  int32_t id = 0;
  std::string name;
  std::string effect;
  std::string attr;           // GongFaAttr items separated by '|'
  std::string tag;            // GongFaTag items separated by '|'; also the icon name
  std::string texiao_lv;      // attributes unlocked by technique level
  std::string texiao_lingli;  // attributes unlocked by spirit-power level
  std::string desc;
  eDamageType skill_type = eDamageType::None;
  int32_t lvup_group = 0;
  int32_t shenshi_cost_base = 0;
  int32_t shenshi_cost_add = 0;
  std::string require;  // WuXingRequire items separated by '|'
  std::string lingli_cost;
  int32_t quality = 0;

  static constexpr auto kKey = TableKey(&GongFaDataStatic::id);
  static void ScriptOperations(TableRowOperations<GongFaDataStatic>& row);

  virtual const std::vector<Ref<GongFaAttr>>& Attr();
  const std::vector<Ref<GongFaAttr>>& TeXiao();
  const std::vector<Ref<GongFaAttr>>& TeXiaoLL();
  const std::vector<Ref<GongFaTag>>& Tag();
  /// The description; a basic attack with a weapon kind begins with that kind's name.
  const std::string& Desc();
  /// The weapon kind of the technique's GongFaType attribute; JianZhan when it has none.
  eGongFaJingTongType JingTongType();
  /// Rebuilds the damage, element-power and cool-down attributes from the design constants.
  void TransformAttr();

  std::string GetName() const override { return name; }
  std::string GetEffect() const override { return effect; }
  std::string GetTag() const override { return tag; }
  std::string GetDesc() override { return Desc(); }
  int32_t GetQuality() const override { return quality; }
  eDamageType GetSkillType() const override { return skill_type; }
  int32_t GetLvUpGroup() const override { return lvup_group; }
  int32_t GetShenShiCostBase() const override { return shenshi_cost_base; }
  int32_t GetShenShiCostAdd() const override { return shenshi_cost_add; }
  std::string GetRequire() const override { return require; }
  std::string GetLingLiCost() const override { return lingli_cost; }

 private:
  bool IsGongFa() const { return id >= 3001 && id <= 4000; }
  static std::vector<Ref<GongFaAttr>>& CacheGongFaAttrList(std::optional<std::vector<Ref<GongFaAttr>>>& cache,
                                                           std::string_view text, eGongFaUnlockType unlock_type);
  static std::vector<Ref<GongFaTag>>& CacheGongFaTagList(std::optional<std::vector<Ref<GongFaTag>>>& cache,
                                                         std::string_view text);
  static Ref<GongFaAttr> FindAttr(const std::vector<Ref<GongFaAttr>>& attrs, eGongFaAttr type);
  static void CollectAttr(std::vector<Ref<GongFaAttr>>& collection, const std::vector<Ref<GongFaAttr>>& attrs,
                          eGongFaAttr type);
  static void SetBaseAddPercent(GongFaAttr& attr, float value_1, float value_10);

  std::optional<std::vector<Ref<GongFaAttr>>> _attr_cache;
  std::optional<std::vector<Ref<GongFaAttr>>> _texiao_cache;
  std::optional<std::vector<Ref<GongFaAttr>>> _texiao_ll_cache;
  std::optional<std::vector<Ref<GongFaTag>>> _tag_cache;
  std::optional<std::string> _desc_cache;
  std::optional<Ref<GongFaAttr>> _jingtong_type_attr;
};

using GongFaDataStaticParser = TableParser<GongFaDataStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaDataStatic);

class GlobalGongFaTable : public GlobalTable<int32_t, GongFaDataStatic, GlobalGongFaTable> {
 public:
  static constexpr std::string_view _table_file_name = "Skill.csv";

  using GlobalTable::SeekData;
  /// The technique row (701, 702, 711, 712, 803) or heart-method row (801, 802) of an item type; null otherwise.
  static Ref<ICommonGongFaDataStatic> SeekCommonData(eItemType main_type, int32_t id);
  /// The technique row for the technique item types; null otherwise.
  static Ref<GongFaDataStatic> SeekData(eItemType main_type, int32_t id);
  static std::string GetNameByType(eItemType main_type, int32_t id);
  static std::vector<Ref<GongFaAttr>> GetAttrList(std::string_view text, eGongFaUnlockType unlock_type);
  static std::vector<Ref<GongFaTag>> GetTagList(std::string_view text);
  /// "type:value" items separated by '|'; an item without exactly two parts is skipped.
  static std::vector<Ref<WuXingRequire>> GetWuXingRequire(std::string_view text);
};
BREVINK_TABLE_EXTERN(GlobalGongFaTable);

}  // namespace brevink
