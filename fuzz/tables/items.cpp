// The tables fuzzer's walks over the item tables: magic tools, materials and forging, talismans,
// shops and prices, and the areas with their buildings.
#include <cstdint>

#include "game/items/faqi.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/mat.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/units/table_links.hpp"
#include "tables/table_walks.hpp"

namespace brevink::fuzz {
namespace {

// The row getters run first, then look-ups with keys that need not be in the table. ForRows takes
// a plain function pointer, so the row lambdas in these walks can capture nothing; one that needs
// the table calls Instance() again in place of using the parameter.
void Walk(GlobalFaQiTable& table) {
  ForRows<GlobalFaQiTable>([](FaQiDataStatic& row) {
    Try([&] { row.Value(); });
    Try([&] { row.ContainsProperty("1"); });
    Try([&] { row.ContainsProperty(""); });
  });
  for (int32_t probe : kKeys) {
    // The first key stays at 101 while the second runs through kKeys; the next call moves both
    // keys together. So (101, 0) and (0, 0) are tried, but (0, 1000) is not.
    Try([&] { table.SeekData(101, probe); });
    Try([&] { table.SeekData(probe, probe); });
  }
}

void Walk(GlobalMatTable& table) {
  ForRows<GlobalMatTable>([](MatDataStatic& row) {
    Try([&] { row.V1AsInt(); });
    Try([&] { row.V2AsInt(); });
    Try([&] { row.V1AsItemConsumeType(); });
    Try([&] { row.V2AsDanFang(); });
    // The row's own type and id are the keys here, so the look-up is also asked for a row the
    // table does hold.
    Try([&] { GlobalMatTable::Instance().SeekData(row.type, row.id); });
  });
  Try([&] { table.GetAll(); });
}

// EntryOf passes in T::Instance(), the same object ForRows asks for its rows, so the unnamed
// parameter only selects the overload.
void Walk(GlobalMatUnitLvUpTable&) {
  ForRows<GlobalMatUnitLvUpTable>([](MatUnitLvUpDataStatic& row) {
    Try([&] { row.V1AsInt(); });
    Try([&] { row.V2AsInt(); });
  });
}

void Walk(GlobalBuildingTable& table) {
  ForRows<GlobalBuildingTable>([](BuildingDataStatic& row) {
    Try([&] { row.Produce(); });
    Try([&] { row.Cost(); });
    Try([&] { row.UnlockRecipt(); });
    Try([&] { row.CostValue(); });
    Try([&] { GlobalBuildingTable::Instance().SeekDataById(row.id); });
  });
  // kKeys holds both ends of int32_t, so key arithmetic inside SeekData is met with the smallest
  // and largest numbers as well as small ones.
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalFaQiPropertyTable& table) {
  Try([&] { table.GetAllQiWenProperty(); });
}

void Walk(GlobalShopInfoTable&) {
  ForRows<GlobalShopInfoTable>([](ShopInfoDataStatic& row) { Try([&] { row.RequireSw(); }); });
}

void Walk(GlobalForgeTable& table) {
  ForRows<GlobalForgeTable>([](ForgeDataStatic& row) {
    Try([&] { row.Produce(); });
    Try([&] { row.MatForge(); });
    Try([&] { row.MatUnlock(); });
    Try([&] { row.ShengWangVisible(); });
  });
  // GetAllData and Check concern the table as a whole, so they run once after the row loop and not
  // once a row.
  Try([&] { table.GetAllData(); });
  Try([&] { table.Check(); });
}

void Walk(GlobalBuyTiLiTable& table) {
  Try([&] { table.MaxBuyTimes(); });
}

void Walk(GlobalMatLvGroupTable& table) {
  ForRows<GlobalMatLvGroupTable>([](MatLvGroupDataStatic& row) { Try([&] { row.Mats(); }); });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalMatCombineTable& table) {
  ForRows<GlobalMatCombineTable>([](MatCombineDataStatic& row) { Try([&] { row.Mats(); }); });
  // One item per probe serves both look-ups. The probe goes in as the third constructor argument
  // and the numbers on either side stay 1, so the items differ from each other in that argument
  // alone.
  for (int32_t probe : kProbes) {
    Ref<ItemBase> item = MakeRef<Mat>(eItemType::LianDanMat, 1, probe, 1);
    Try([&] { table.SeekByMat(item); });
    Try([&] { table.SeekByTarget(item); });
  }
  // Both look-ups take a reference that may be empty, so each is also called with one that holds
  // no item.
  Try([&] { table.SeekByMat(Ref<ItemBase>()); });
  Try([&] { table.SeekByTarget(Ref<ItemBase>()); });
}

// There is nothing to call, but the overload has to exist: EntryOf<GlobalAreaTable, Walk> needs a
// function that takes exactly a GlobalAreaTable&, and its fill and loaded steps come with that
// entry.
void Walk(GlobalAreaTable&) {}

void Walk(GlobalAreaPointTable& table) {
  ForRows<GlobalAreaPointTable>([](AreaPointDataStatic& row) {
    Try([&] { row.Cost(); });
    Try([&] { row.Produce(); });
    // The grades are read once and then searched with all 17 probes inside one Try. A throw from
    // ZhuShou or from one probe leaves the lambda and skips the probes after it. The const
    // reference also keeps the list alive for the loop if ZhuShou returns it by value.
    Try([&] {
      const auto& grades = row.ZhuShou();
      for (int32_t probe : kProbes) AreaPointZhuShouGradeData::LocateGrade(grades, probe);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalForgeMatTable&) {
  ForRows<GlobalForgeMatTable>([](ForgeMatDataStatic& row) {
    Try([&] { row.Data(); });
    Try([&] { row.WuXing(); });
    // The twelve numbers from -1 to 10 become eDamageType through As, a bare static_cast with no
    // range check, so ContainsWuXing has to cope with numbers outside the enumeration.
    for (int32_t probe = -1; probe <= 10; ++probe) Try([&] { row.ContainsWuXing(As<eDamageType>(probe)); });
  });
}

void Walk(GlobalItemSellValueTable& table) {
  ForRows<GlobalItemSellValueTable>([](ItemSellValueStatic& row) {
    Try([&] { row.ItemType(); });
    // One row can cover several item types, and each is looked up with the row's own level. A row
    // of level 3 that lists two types gives two look-ups, both at level 3.
    Try([&] {
      for (eItemType type : row.ItemType()) GlobalItemSellValueTable::Instance().FindSellValue(type, row.level);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.FindSellValue(As<eItemType>(probe), probe); });
}

void Walk(GlobalItemSellValueDaoJuTable& table) {
  ForRows<GlobalItemSellValueDaoJuTable>([](ItemSellValueDaoJuDataStatic& row) {
    // Tries both ends of the row's id range and the neighbour just outside each. For a row from
    // 100 to 200 the ids are 100, 200, 99 and 201, which shows up a comparison that is off by one.
    for (int32_t uni_id : {row.uid_min, row.uid_max, row.uid_min - 1, row.uid_max + 1}) {
      Try([&] { GlobalItemSellValueDaoJuTable::Instance().FindSellValue(row.item_type, row.level, uni_id); });
    }
  });
  // The same number stands for the type, the level and the id, so these look-ups do not mix, say,
  // a small type with an extreme id.
  for (int32_t probe : kKeys) Try([&] { table.FindSellValue(As<eItemType>(probe), probe, probe); });
}

void Walk(GlobalFuLuPropertyTable&) {
  ForRows<GlobalFuLuPropertyTable>([](FuLuPropertyStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetValue(probe); });
  });
}

void Walk(GlobalFuLuTable& table) {
  ForRows<GlobalFuLuTable>([](FuLuDataStatic& row) {
    Try([&] { row.Attr(); });
    Try([&] { row.Item(); });
    Try([&] { row.RewardScale(); });
    Try([&] { row.SwAdd(); });
    Try([&] { row.AchieveAdd(); });
    // GetGroupType is static and works from the id alone, so it needs no row object.
    Try([&] { FuLuDataStatic::GetGroupType(row.id); });
    // Reads the attributes again, since the first call dropped its result, and hands each
    // reference to the static GetDescription as it stands, with no null test here.
    Try([&] {
      for (const Ref<FuLuProperty>& property : row.Attr()) FuLuProperty::GetDescription(property);
    });
  });
  for (int32_t probe = -1; probe <= 5; ++probe) Try([&] { table.GetAllByCategory(As<eFuLuCategory>(probe)); });
}

void Walk(GlobalFaQiPropertyScoreWeightTable& table) {
  ForRows<GlobalFaQiPropertyScoreWeightTable>([](FaQiPropertyScoreWeightDataStatic& row) {
    Try([&] { row.W0(); });
    Try([&] { row.W2(); });
    // The general probe numbers are cast to property types here, so values as far apart as -1 and
    // 1000 reach GetWeight.
    for (int32_t probe : kProbes) Try([&] { row.GetWeight(As<eFaQiPropertyType>(probe)); });
  });
  Try([&] { table.Check(); });
}

void Walk(GlobalEquipMaxLvTable& table) {
  ForRows<GlobalEquipMaxLvTable>([](EquipMaxLvDataStatic& row) {
    Try([&] { row.EquipType(); });
    // EquipType gives plain numbers, so each goes to SeekData without a cast, paired with the
    // row's level.
    Try([&] {
      for (int32_t type : row.EquipType()) GlobalEquipMaxLvTable::Instance().SeekData(type, row.level);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalShopUnitInfoTable& table) {
  Try([&] { table.GetAllShopUnit(); });
}

void Walk(GlobalDaZuoXiuXingTable& table) {
  ForRows<GlobalDaZuoXiuXingTable>([](DaZuoXiuXingDataStatic& row) {
    Try([&] { row.Cost(); });
    // Feeds the row's own type and cost back into the look-up. Cost has to pass through
    // table_links::AsMat first, because SeekData takes a Mat as its second key.
    Try([&] {
      GlobalDaZuoXiuXingTable::Instance().SeekData(static_cast<int32_t>(row.type), table_links::AsMat(row.Cost()));
    });
  });
  for (int32_t probe : kKeys) {
    // Each key is tried with an empty Mat and then with a real one that carries the same number.
    Try([&] { table.SeekData(probe, Ref<Mat>()); });
    Try([&] { table.SeekData(probe, MakeRef<Mat>(eItemType::ConsumeItem, 1, probe, 1)); });
  }
}

void Walk(GlobalShenBaoTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.SeekByType(As<eShenBaoType>(probe)); });
}

void Walk(GlobalLianDanTargetTable& table) {
  ForRows<GlobalLianDanTargetTable>([](LianDanTargetDataStatic& row) { Try([&] { row.Mats(); }); });
  Try([&] { table.GetAll(); });
}

}  // namespace

// The name Walk stands for a whole set of overloads, and EntryOf picks the one whose parameter is
// its table. A table listed here without its own Walk does not compile, while a Walk without an
// entry here is not run. The load order is kept by the caller, not by this list.
std::span<const TableEntry> ItemTableEntries() {
  // The array must be static because the span that is returned only points at it; an ordinary
  // local would be gone by the time the caller reads the entries.
  static constexpr TableEntry kEntries[] = {
      EntryOf<GlobalFaQiTable, Walk>(),
      EntryOf<GlobalMatTable, Walk>(),
      EntryOf<GlobalMatUnitLvUpTable, Walk>(),
      EntryOf<GlobalBuildingTable, Walk>(),
      EntryOf<GlobalFaQiPropertyTable, Walk>(),
      EntryOf<GlobalShopInfoTable, Walk>(),
      EntryOf<GlobalForgeTable, Walk>(),
      EntryOf<GlobalBuyTiLiTable, Walk>(),
      EntryOf<GlobalMatLvGroupTable, Walk>(),
      EntryOf<GlobalMatCombineTable, Walk>(),
      EntryOf<GlobalAreaTable, Walk>(),
      EntryOf<GlobalAreaPointTable, Walk>(),
      EntryOf<GlobalForgeMatTable, Walk>(),
      EntryOf<GlobalItemSellValueTable, Walk>(),
      EntryOf<GlobalItemSellValueDaoJuTable, Walk>(),
      EntryOf<GlobalFuLuPropertyTable, Walk>(),
      EntryOf<GlobalFuLuTable, Walk>(),
      EntryOf<GlobalFaQiPropertyScoreWeightTable, Walk>(),
      EntryOf<GlobalEquipMaxLvTable, Walk>(),
      EntryOf<GlobalShopUnitInfoTable, Walk>(),
      EntryOf<GlobalDaZuoXiuXingTable, Walk>(),
      EntryOf<GlobalShenBaoTable, Walk>(),
      EntryOf<GlobalLianDanTargetTable, Walk>(),
  };
  return kEntries;
}

}  // namespace brevink::fuzz
