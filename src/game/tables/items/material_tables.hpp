// The material and crafting tables: materials of every item kind without a table of its own
// ("Mat.csv"), unit level-up materials ("Mat_UnitLvUp.csv"), material level groups ("MatLvGroup.csv"),
// exchanges of materials for another item ("MatCombine.csv"), magic-tool recipes ("Forge.csv") and
// what a forging material contributes ("ForgeMat.csv").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/items/table_item_links.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct MatDataStatic {
  int32_t type = 0;  // eItemType of the material
  int32_t id = 0;    // unique id within the type
  std::string name;
  std::string detail;
  std::string v1;      // type-dependent: production points of a fixed product, or the consume type
  std::string v2;      // type-dependent: production points of a chosen product, or a recipe item list
  std::string source;  // '|'-separated texts of where it is obtained
  bool batch_use = false;

  int32_t V1AsInt() const;
  int32_t V2AsInt() const;
  eItemConsumeType V1AsItemConsumeType() const;
  /// The recipe items of `v2`; see LoadDanFang.
  const std::vector<Ref<ItemBase>>& V2AsDanFang() const;
  /// Every '|' part of `v`, empty ones too, through the item parser; a part it rejects is logged and left out.
  std::vector<Ref<ItemBase>> LoadDanFang(std::string_view v) const;

  static constexpr auto kKey = TableKey(&MatDataStatic::type, &MatDataStatic::id);
  static void ScriptOperations(TableRowOperations<MatDataStatic>& row);

 private:
  mutable std::optional<eItemConsumeType> _v1_as_consume_type_cache;
  mutable std::optional<int32_t> _v2_as_int_cache;
  mutable std::optional<int32_t> _v1_as_int_cache;
  mutable std::optional<std::vector<Ref<ItemBase>>> _v2_as_danfang_cache;
};

using MatDataStaticParser = TableParser<MatDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MatDataStatic);

class GlobalMatTable : public GlobalTable<UnionKey<int32_t, int32_t>, MatDataStatic, GlobalMatTable> {
 public:
  static constexpr std::string_view _table_file_name = "Mat.csv";

  Ref<MatDataStatic> SeekData(int32_t type, int32_t uid) const { return InternalSeekData(type, uid); }
  /// Every row, in file order.
  std::vector<Ref<MatDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalMatTable);

struct MatUnitLvUpDataStatic {
  int32_t id = 0;
  std::string name;
  std::string detail;
  std::string v1;
  std::string v2;
  std::string source;

  int32_t V1AsInt() const;
  int32_t V2AsInt() const;

  static constexpr auto kKey = TableKey(&MatUnitLvUpDataStatic::id);

 private:
  mutable std::optional<int32_t> _v2_as_int_cache;
  mutable std::optional<int32_t> _v1_as_int_cache;
};

using MatUnitLvUpDataStaticParser = TableParser<MatUnitLvUpDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MatUnitLvUpDataStatic);

class GlobalMatUnitLvUpTable : public GlobalTable<int32_t, MatUnitLvUpDataStatic, GlobalMatUnitLvUpTable> {
 public:
  static constexpr std::string_view _table_file_name = "Mat_UnitLvUp.csv";
};
BREVINK_TABLE_EXTERN(GlobalMatUnitLvUpTable);

struct MatLvGroupDataStatic {
  int32_t groupId = 0;
  int32_t lv = 0;
  std::string mats;  // '|'-separated items

  const std::vector<Ref<ItemBase>>& Mats() const;

  static constexpr auto kKey = TableKey(&MatLvGroupDataStatic::groupId, &MatLvGroupDataStatic::lv);
  static void ScriptOperations(TableRowOperations<MatLvGroupDataStatic>& row);

 private:
  mutable std::optional<std::vector<Ref<ItemBase>>> _mats_cache;
};

using MatLvGroupDataStaticParser = TableParser<MatLvGroupDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MatLvGroupDataStatic);

class GlobalMatLvGroupTable
    : public GlobalTable<UnionKey<int32_t, int32_t>, MatLvGroupDataStatic, GlobalMatLvGroupTable> {
 public:
  static constexpr std::string_view _table_file_name = "MatLvGroup.csv";

  Ref<MatLvGroupDataStatic> SeekData(int32_t group_id, int32_t lv) const { return InternalSeekData(group_id, lv); }
};
BREVINK_TABLE_EXTERN(GlobalMatLvGroupTable);

struct MatCombineDataStatic {
  int32_t id = 0;      // sent to the server with an exchange
  std::string target;  // item text of what is obtained
  std::string mats;    // '|'-separated items given up
  int32_t count = 0;   // uses allowed a day

  const std::vector<Ref<ItemBase>>& Mats() const;

 private:
  mutable std::optional<std::vector<Ref<ItemBase>>> _mats_cache;

 public:
  int32_t strategy = 0;
  int32_t maxcount = 0;
  int32_t shenbao = 0;

  static constexpr auto kKey = TableKey(&MatCombineDataStatic::target);
  static void ScriptOperations(TableRowOperations<MatCombineDataStatic>& row);
};

using MatCombineDataStaticParser = TableParser<MatCombineDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MatCombineDataStatic);

class GlobalMatCombineTable : public GlobalTable<std::string, MatCombineDataStatic, GlobalMatCombineTable> {
 public:
  static constexpr std::string_view _table_file_name = "MatCombine.csv";

  /// The first row, in file order, one of whose materials is the same item as `mat`; null when none.
  Ref<MatCombineDataStatic> SeekByMat(const Ref<ItemBase>& mat) const;
  /// The first row, in file order, whose target is the same item as `target`; a target text that does
  /// not parse is skipped.
  Ref<MatCombineDataStatic> SeekByTarget(const Ref<ItemBase>& target) const;
};
BREVINK_TABLE_EXTERN(GlobalMatCombineTable);

/// The parts of a recipe's product text "type^level`(kind:...)(kind:...)^uni_id".
struct ForgeProduceText {
  int32_t type = 0;
  int32_t level = 0;  // written in base 62
  int32_t uni_id = 0;
  std::string properties;

  /// The parts, or none for a text of the wrong shape.
  static std::optional<ForgeProduceText> Parse(std::string_view produce);
  /// The property kind of every "(kind:...)" group, in order, groups whose kind does not parse left out;
  /// a group without its ':' or ')' ends the scan.
  static std::vector<int32_t> PropertyKinds(std::string_view props);
};

struct ForgeDataStatic {
  int32_t id = 0;
  std::string name;
  std::string produce;            // the magic tool made
  std::string mat_forge;          // '|'-separated items one forging consumes
  std::string mat_unlock;         // '|'-separated items that unlock the recipe
  std::string shengwang_visible;  // "faction^value" that makes the recipe visible

  /// The magic tool the recipe makes, or null for a malformed text (parsed again on the next call).
  Ref<FaQi> Produce() const;
  /// The main properties of `props`, the first the main one; `level` is not used.
  static std::vector<Ref<FaQiProperty>> ParseProperties(std::string_view props, eItemQuality quality, int32_t level);
  const std::vector<Ref<ItemBase>>& MatForge() const;
  const std::vector<Ref<ItemBase>>& MatUnlock() const;
  /// The reputation that shows the recipe, or null; parsed once, also when it gives null.
  Ref<ShengWangData> ShengWangVisible() const;

  static constexpr auto kKey = TableKey(&ForgeDataStatic::id);
  static void ScriptOperations(TableRowOperations<ForgeDataStatic>& row);

 private:
  mutable Ref<FaQi> _produce_cache;
  mutable Ref<ShengWangData> _shengwang_visible_cache;
  mutable bool _shengwang_visible_cache_is_inited = false;
  mutable std::optional<std::vector<Ref<ItemBase>>> _mat_forge;
  mutable std::optional<std::vector<Ref<ItemBase>>> _mat_unlock_cache;
};

using ForgeDataStaticParser = TableParser<ForgeDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ForgeDataStatic);

class GlobalForgeTable : public GlobalTable<int32_t, ForgeDataStatic, GlobalForgeTable> {
 public:
  static constexpr std::string_view _table_file_name = "Forge.csv";

  /// Every row, in file order.
  std::vector<Ref<ForgeDataStatic>> GetAllData() const;
  /// Editor check: logs every recipe whose product is malformed, has no magic-tool row, or whose
  /// main properties differ from that row's.
  void Check() const;
};
BREVINK_TABLE_EXTERN(GlobalForgeTable);

/// What a forging material adds to one element.
struct ForgeMatWuXingData {
  eDamageType _wuxing{};
  int32_t _value = 0;

  /// "element^value"; null for an empty text or another number of parts; a bad number gives 0.
  static Ref<ForgeMatWuXingData> Load(std::string_view s);
  /// Load of every '|' part, null results left out; an empty text gives none.
  static std::vector<Ref<ForgeMatWuXingData>> LoadItems(std::string_view s);
  static void Describe(Type<ForgeMatWuXingData>& type);
};

struct ForgeMatDataStatic {
  int32_t id = 0;  // unique id of the forging material
  std::string name;
  std::string data;  // item text of the material
  int32_t quality = 0;
  std::string wuxing;  // '|'-separated "element^value"
  int32_t mass = 0;

  Ref<ItemBase> Data() const;
  const std::vector<Ref<ForgeMatWuXingData>>& WuXing() const;
  bool ContainsWuXing(eDamageType wuxing) const;

  static constexpr auto kKey = TableKey(&ForgeMatDataStatic::id);
  static void ScriptOperations(TableRowOperations<ForgeMatDataStatic>& row);

 private:
  mutable Ref<ItemBase> _data_cache;
  mutable std::optional<std::vector<Ref<ForgeMatWuXingData>>> _wuxing_cache;
};

using ForgeMatDataStaticParser = TableParser<ForgeMatDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ForgeMatDataStatic);

class GlobalForgeMatTable : public GlobalTable<int32_t, ForgeMatDataStatic, GlobalForgeMatTable> {
 public:
  static constexpr std::string_view _table_file_name = "ForgeMat.csv";
};
BREVINK_TABLE_EXTERN(GlobalForgeMatTable);

}  // namespace brevink
