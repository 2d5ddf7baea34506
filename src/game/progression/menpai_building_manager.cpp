/*
 * Keeps the MenPai record and its list of buildings, both parsed from delimited text, and works
 * out what buildings yield and whether a level-up can be paid for. Loading replaces the building
 * list, whereas updating merges into it and keeps the existing objects, so references held
 * elsewhere stay current. Yields come from a building's _exp and the static tables. Level costs
 * are checked against the MenPai record in the manager, material costs against the bag or
 * DataControl.
 */
#include "game/progression/menpai_building_manager.hpp"

#include "game/items/mat.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void MenPaiData::Describe(Type<MenPaiData>& type) {
  type.Field("_name", &MenPaiData::_name)
      .Field("_level", &MenPaiData::_level)
      .Field("_shengwang", &MenPaiData::_shengwang);
}

void MenPaiBuildingData::Describe(Type<MenPaiBuildingData>& type) {
  using B = MenPaiBuildingData;
  type.Field("_id", &B::_id)
      .Field("_name", &B::_name)
      .Field("_level", &B::_level)
      .Field("_exp", &B::_exp)
      .Field("_fabaos", &B::_fabaos)
      .Field("_produce_index", &B::_produce_index)
      .Method("CalculateProductCount", &B::CalculateProductCount);
}

// The value of _type decides which field counts: DaDianLevel costs read _level, Mat costs read
// _mat, and the other field is ignored.
void BuildingLevelUpCostData::Describe(Type<BuildingLevelUpCostData>& type) {
  using C = BuildingLevelUpCostData;
  type.Field("_type", &C::_type)
      .Field("_mat", &C::_mat)
      .Field("_level", &C::_level)
      .Method("GetIcon", &C::GetIcon)
      .Method("GetName", &C::GetName)
      .Method("GetCount", &C::GetCount)
      .Method("GetOwnCount", &C::GetOwnCount)
      .Method("CheckEnough", &C::CheckEnough);
}

void MenPaiBuildingManager::Describe(Type<MenPaiBuildingManager>& type) {
  using M = MenPaiBuildingManager;
  type.Base<Component>()
      .Field("_menpai", &M::_menpai)
      .Field("_menpai_buildings", &M::_menpai_buildings)
      .Method("GetMenPaiBuilding", &M::GetMenPaiBuilding);
}
BREVINK_TYPE(MenPaiBuildingManager)

}  // namespace brevink

namespace brevink {

namespace {

// The building with this id carries its product index in the fifth field, where the others carry
// their fabao list.
constexpr int32_t kStoreBuilding = 800;

}  // namespace

// Expects "name_level_shengwang". The count must be exactly three, so a name with an underscore in
// it would make the whole text be refused.
Ref<MenPaiData> MenPaiData::Load(std::string_view action_v) {
  std::vector<std::string> parts = Split(action_v, '_');
  if (parts.size() != 3) return nullptr;
  auto data = MakeRef<MenPaiData>();
  data->_name = parts[0];
  data->_level = TolerantInt(parts[1]);
  data->_shengwang = TolerantInt(parts[2]);
  return data;
}

// Expects "id_name_level_exp_fabaos_index", with the fabaos split by '|' and the index optional.
// For example, "5_Hall_2_300_7|9_1" gives level 2, exp 300, fabaos 7 and 9 and product index 1.
// Fewer than five fields give null; fields after the sixth are ignored.
Ref<MenPaiBuildingData> MenPaiBuildingData::Load(std::string_view action_v) {
  std::vector<std::string> fields = Split(action_v, '_');
  if (fields.size() < 5) return nullptr;
  auto building = MakeRef<MenPaiBuildingData>();
  building->_id = TolerantInt(fields[0]);
  building->_name = fields[1];
  building->_level = TolerantInt(fields[2]);
  building->_exp = TolerantInt(fields[3]);
  // Must come before the fabao list is read, or the product index would be taken for a fabao.
  // "800_Shop_1_50_2" gives index 2 and leaves _fabaos empty.
  if (building->_id == kStoreBuilding) {
    building->_produce_index = TolerantInt(fields[4]);
    return building;
  }
  for (const std::string& fabao : Split(fields[4], '|')) building->_fabaos.push_back(TolerantInt(fabao));
  // A building that lacks its product index takes the first product.
  building->_produce_index = fields.size() > 5 ? TolerantInt(fields[5]) : 0;
  return building;
}

// Tells how many products the building's _exp pays for at its present level. The row is looked up
// by id and level together, so a level-up can change both the products and the way they are
// counted.
int32_t MenPaiBuildingData::CalculateProductCount() const {
  Ref<BuildingDataStatic> row = GlobalBuildingTable::Instance().SeekData(_id, _level);
  if (!row) return 0;
  const std::vector<Ref<ItemBase>>& products = row->Produce();
  // Fixed production takes its cost from the material's V1, user-selected production from V2. A
  // missing material row gives 0, and both callers read a cost of 0 as no yield, which also keeps
  // them from dividing by zero.
  auto cost_of = [](const ItemBase& product, bool v1) {
    Ref<MatDataStatic> mat = GlobalMatTable::Instance().SeekData(static_cast<int32_t>(product._type), product._uni_id);
    return mat ? (v1 ? mat->V1AsInt() : mat->V2AsInt()) : 0;
  };
  switch (row->produceType) {
    case eBuildingProduceType::UserSelected: {
      // The index comes from parsed text and the product list from the table, so nothing else ties
      // them together. The test for a negative index must come before the cast, which would turn
      // it into a huge unsigned number.
      if (_produce_index < 0 || static_cast<std::size_t>(_produce_index) >= products.size()) return 0;
      const int32_t cost = cost_of(*products[static_cast<std::size_t>(_produce_index)], false);
      return cost == 0 ? 0 : CheckedDivide(_exp, cost);
    }
    case eBuildingProduceType::Fixed: {
      if (_exp <= 0) return 0;
      int32_t remaining = _exp;
      int32_t count = 0;
      // Products are served in table order, each taking as many whole units as it can and leaving
      // the remainder to the next. With an exp of 250 and costs of 100 and 20, the first yields 2
      // and leaves 50, the second yields 2 and leaves 10, for a count of 4. Reordering the table's
      // products can therefore change the result.
      for (const Ref<ItemBase>& product : products) {
        const int32_t cost = cost_of(*product, true);
        const int32_t yield = cost == 0 ? 0 : CheckedDivide(remaining, cost);
        remaining -= cost * yield;
        count += yield;
        if (remaining <= 0) break;
      }
      return count;
    }
  }
  return 0;
}

// A material cost shows the item's own icon. Other costs, and a material cost with no _mat, load a
// picture named after the number of _type, so renumbering the enum means renaming those resources.
Ref<Texture> BuildingLevelUpCostData::GetIcon() const {
  if (_type == eBuildingLevelUpCostType::Mat && _mat) return ItemBase::GetIcon(Ref<ItemBase>(_mat));
  return Engine::Current().Service<Resources>().Load<Texture>("BuildingLevelUpCost/" +
                                                              std::to_string(static_cast<int32_t>(_type)));
}

std::string BuildingLevelUpCostData::GetName() const {
  switch (_type) {
    case eBuildingLevelUpCostType::DaDianLevel: return LocalizationService::Get("ui_dadian_level");
    case eBuildingLevelUpCostType::Mat: return _mat ? ItemBase::GetName(Ref<ItemBase>(_mat), false) : std::string();
  }
  return {};
}

// The required amount in the unit of the cost: a level for DaDianLevel, a number of items for Mat.
// It pairs with GetOwnCount.
int32_t BuildingLevelUpCostData::GetCount() const {
  switch (_type) {
    case eBuildingLevelUpCostType::DaDianLevel: return _level;
    case eBuildingLevelUpCostType::Mat: return _mat ? _mat->_count : 0;
  }
  return 0;
}

int32_t BuildingLevelUpCostData::GetOwnCount() const {
  switch (_type) {
    case eBuildingLevelUpCostType::DaDianLevel: {
      Handle<MenPaiBuildingManager> manager = MenPaiBuildingManager::Instance();
      // The level is read from the manager's record at each call, so the answer follows
      // UpdateMenPai at once. _menpai must be set whenever the manager exists.
      return manager ? manager->_menpai->_level : 0;
    }
    case eBuildingLevelUpCostType::Mat: {
      Ref<EquipBag> bag = EquipBag::Instance();
      return bag && _mat ? bag->GetItemCount(_mat->_type, _mat->_level, _mat->_uni_id) : 0;
    }
  }
  return 0;
}

// Having exactly the required amount is enough. A cost that can't be judged, such as one with no
// _mat or no DataControl, counts as not met.
bool BuildingLevelUpCostData::CheckEnough() const {
  switch (_type) {
    case eBuildingLevelUpCostType::DaDianLevel: return GetOwnCount() >= _level;
    case eBuildingLevelUpCostType::Mat: {
      if (!_mat) return false;
      // Types that IsHuoBi accepts are checked through DataControl rather than by counting items
      // in the bag, so GetOwnCount plays no part for them.
      if (ItemBase::IsHuoBi(_mat->_type)) {
        Handle<DataControl> data = DataControl::Instance();
        return data && data->HuoBiEnough(_mat->_type, _mat->_count);
      }
      return GetOwnCount() >= _mat->_count;
    }
  }
  return false;
}

// Shared by load and update, which differ only in the log text; the format must use {0} to {2} for
// name, level and shengwang. The parsed values are copied into the existing record, so anyone
// holding it sees them, and the dialog is refreshed only after that. Text that doesn't parse
// changes nothing.
void MenPaiBuildingManager::ApplyMenPai(std::string_view v, std::string_view log_format) {
  Ref<MenPaiData> parsed = MenPaiData::Load(v);
  if (!parsed) return;
  LogInfo(Format(log_format, parsed->_name, parsed->_level, parsed->_shengwang));
  *_menpai = *parsed;
  if (Ref<DaDianDlg> dlg = DaDianDlg::Instance()) dlg->Refresh();
}

void MenPaiBuildingManager::LoadMenPai(std::string v) {
  ApplyMenPai(v, "Load MenPai: name: {0}, level: {1}, shengwang: {2}");
}

void MenPaiBuildingManager::UpdateMenPai(std::string v) {
  ApplyMenPai(v, "Update MenPai: name: {0}, level: {1}, shengwang: {2}");
}

// Replaces the whole list with new objects, so a building fetched earlier no longer belongs to it.
// Entries that don't parse are skipped, and empty text leaves the list empty.
void MenPaiBuildingManager::LoadBuilding(std::string vs) {
  _menpai_buildings.clear();
  for (const std::string& part : Split(vs, ',')) {
    if (Ref<MenPaiBuildingData> building = MenPaiBuildingData::Load(part)) _menpai_buildings.push_back(building);
  }
}

// Buildings the text doesn't mention stay as they are, and unknown ids are appended. With 1 and 2
// held, an update naming 2 and 3 changes 2, adds 3 and leaves 1 alone.
void MenPaiBuildingManager::UpdateBuilding(std::string vs) {
  for (const std::string& part : Split(vs, ',')) {
    Ref<MenPaiBuildingData> parsed = MenPaiBuildingData::Load(part);
    if (!parsed) continue;
    Ref<MenPaiBuildingData> held = GetMenPaiBuilding(parsed->_id);
    if (!held) {
      _menpai_buildings.push_back(parsed);
      continue;
    }
    // Fields are copied one by one to keep the held object, so a new field in MenPaiBuildingData
    // must be added here too or updates will not carry it. The icons are refreshed after the copy
    // because the overlay is handed this object.
    held->_level = parsed->_level;
    held->_name = parsed->_name;
    held->_exp = parsed->_exp;
    held->_fabaos = parsed->_fabaos;
    held->_produce_index = parsed->_produce_index;
    // The village overlay exists only on the map; without it there is no icon to refresh.
    if (Handle<VillageUIManager> overlay = Engine::Current().FindObjectOfType<VillageUIManager>())
      overlay->RefreshBuildingShouHuoIcons(held);
  }
}

// Searches in list order and returns the first match, or null when the id is not held.
// UpdateBuilding relies on that null to tell a new building from a known one.
Ref<MenPaiBuildingData> MenPaiBuildingManager::GetMenPaiBuilding(int32_t id) const {
  for (const Ref<MenPaiBuildingData>& building : _menpai_buildings) {
    if (building->_id == id) return building;
  }
  return nullptr;
}

// Only the buildings are dropped; the MenPai record keeps its values until ApplyMenPai overwrites
// them.
void MenPaiBuildingManager::OnResetModule() { _menpai_buildings.clear(); }

}  // namespace brevink
