#include "game/progression/menpai_building_manager.hpp"

#include "game/items/mat.hpp"
#include "platform/engine/texture.hpp"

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

void BuildingLevelUpCostData::Describe(Type<BuildingLevelUpCostData>& type) {
  using C = BuildingLevelUpCostData;
  type.Field("_type", &C::_type)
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
