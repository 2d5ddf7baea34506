// The unit component: description, set-up and the attribute sources.
#include "game/units/unit_control.hpp"

#include <numeric>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// Exposes the unit component to the engine's type registry, binds a record and a state to it, and
// answers level-text, name and icon questions. Set-up and level changes share one refresh that
// ends in the attribute computation. Icon and name lookups start from the record's id and go to
// the static tables, while the element icon depends on the element that the last computation left
// in the state.
void UnitControl::Describe(Type<UnitControl>& type) {
  using U = UnitControl;
  // The method is overloaded, so a typed pointer picks the one-argument version; the bare name
  // would be ambiguous in the call below.
  int32_t (U::*sum_from_benming)(eBenMingAttrType) const = &U::SumValueFromBenMing;
  type.Base<Component>()
      .Field("_battle_obj", &U::_battle_obj)
      .Field("_data", &U::_data)
      .Field("_state", &U::_state)
      .Method("IsPlayer", &U::IsPlayer)
      .Method("MaleOrFemale", &U::MaleOrFemale)
      .Method("GetUnitId", &U::GetUnitId)
      .Method("HaveGongFa", &U::HaveGongFa)
      .Method("FindGongFa", &U::FindGongFa)
      .Method("IsGongFaEquiped", &U::IsGongFaEquiped)
      .Method("GetFullIcon", &U::GetFullIcon)
      .Method("GetGongFaJingTongValue", &U::GetGongFaJingTongValue)
      .Method("SumValueFromBenMing", sum_from_benming)
      .Method("SumValueFromDanYao", &U::SumValueFromDanYao)
      .Method("GetActiveBenMingAttrs", &U::GetActiveBenMingAttrs);
}

// A null argument keeps the current object, which lets SetLevel pass two nulls to refresh the unit
// in place.
void UnitControl::SetupUnit(Ref<UnitData> data, Ref<UnitState> state) {
  if (data) _data = std::move(data);
  if (state) _state = std::move(state);
  LoadSkill();
  RefreshXinFaValidity();
  // Last, because the sums read the passive techniques and heart methods that the two calls above
  // refresh.
  CalcUnitState();
}

void UnitControl::SetLevel(int32_t lv) {
  _data->_level = lv;
  SetupUnit(nullptr, nullptr);
}

bool UnitControl::IsPlayer() const { return UnitData::IsPlayer(_data->_id); }

// A fixed id list decides: another unit yields false until its id is added here.
bool UnitControl::MaleOrFemale() const {
  int32_t id = _data->_id;
  return id == 5 || id == 9 || id == UnitData::PlayerId;
}

bool UnitControl::IsStar5() const {
  static constexpr int32_t kTopStarGrade = 5;
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  return row && row->star_grade == kTopStarGrade;
}

// Tens pick the realm name and units the stage: level 37 reads ui_jingjie3 and, when full, appends
// 7 and the stage suffix.
std::string UnitControl::GetUnitLevelStr(int32_t level, bool full) {
  std::string text = LocalizationService::Get(Format("ui_jingjie{0}", level / 10));
  if (full) text += std::to_string(level % 10) + LocalizationService::Get("ui_jie");
  return text;
}

Ref<Texture> UnitControl::GetWuXingIcon() const {
  Handle<GlobalThings> things = GlobalThings::Instance();
  if (!things) return nullptr;
  const auto& icons = things->_wuxing_icons;
  const int32_t wuxing = _state->_unit_wuxing;
  // HunYuan takes the last icon, an element its own; a state never computed has no element yet.
  const int32_t index =
      wuxing == static_cast<int32_t>(eUnitWuXingType::HunYuan) ? static_cast<int32_t>(icons.size()) - 1 : wuxing - 1;
  // Catches element 0, whose index is -1, and HunYuan with an empty icon list, which also gives
  // -1.
  if (index < 0 || index >= static_cast<int32_t>(icons.size())) {
    LogError(Format("no element icon for unit {0} of element {1}", _data->_id, wuxing));
    return nullptr;
  }
  return icons[static_cast<std::size_t>(index)];
}

Ref<Texture> UnitControl::GetFullIcon() const {
  auto row = GlobalUnit::Instance().SeekData(_data->_id);
  if (!row) {
    LogError(Format("no unit row for the full icon of unit {0}", _data->_id));
    return nullptr;
  }
  return row->GetFullIcon(_data->_skin_index);
}

Ref<Texture> UnitControl::GetHeadTallIcon() const {
  auto row = GlobalUnit::Instance().SeekData(_data->_id);
  if (!row) {
    LogError(Format("no unit row for the head icon of unit {0}", _data->_id));
    return nullptr;
  }
  return row->GetHeadTallIcon(_data->_skin_index);
}

std::string UnitControl::GetObjectName(bool is_player_side) const {
  if (is_player_side) return Format("Unit_{0}_{1}", _data->_id, _data->_name);
  auto enemy = GlobalEnemyTable::Instance().SeekData(_data->_id);
  // An enemy without a row still gets a name, with nothing after the second underscore.
  return Format("Enemy_{0}_{1}", _data->_id, enemy ? enemy->name : std::string());
}

}  // namespace brevink

// The header declares this instantiation extern, so the other files link to the one made here.
BREVINK_TYPE(brevink::UnitControl)
template const brevink::TypeInfo& brevink::TypeOf<brevink::UnitControl>();
