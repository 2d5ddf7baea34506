// The unit component: description, set-up and the attribute sources.
#include "game/units/unit_control.hpp"

#include <numeric>

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

void UnitControl::Describe(Type<UnitControl>& type) {
  type.Base<Component>().Field("_battle_obj", &UnitControl::_battle_obj);
}

void UnitControl::SetupUnit(Ref<UnitData> data, Ref<UnitState> state) {
  if (data) _data = std::move(data);
  if (state) _state = std::move(state);
  Unfinished("skill loading and heart-method validity of the unit");
  CalcUnitState();
}

void UnitControl::SetLevel(int32_t lv) {
  _data->_level = lv;
  SetupUnit(nullptr, nullptr);
}

bool UnitControl::IsPlayer() const { return UnitData::IsPlayer(_data->_id); }

bool UnitControl::MaleOrFemale() const {
  int32_t id = _data->_id;
  return id == 5 || id == 9 || id == UnitData::PlayerId;
}

bool UnitControl::IsStar5() const {
  static constexpr int32_t kTopStarGrade = 5;
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  return row && row->star_grade == kTopStarGrade;
}

}  // namespace brevink

BREVINK_TYPE(brevink::UnitControl)
