/*
 * Builds units and tools in memory and stands in for the equipment bag. Tables are loaded in the
 * constructor, before `Hero` looks up its row. A worn tool reaches a unit indirectly: the slot
 * holds a bag position, and the recording dialog answers the lookup for it and logs the call.
 */
#include "unit_attributes_fixture.hpp"

#include <gtest/gtest.h>

#include "game/items/faqi.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

UnitAttributesTest::UnitAttributesTest() {
  WriteAndLoadTables();
  bag = InstallRecordingDialog<EquipBag>();
}

Handle<UnitControl> UnitAttributesTest::Hero() {
  auto unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
  unit->_data->_id = 1000;
  unit->_data->_level = 1;
  unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
  return unit;
}

// Sets just id, type and level; unlike `Hero`, it does not run `Init`.
Handle<UnitControl> UnitAttributesTest::Enemy(int32_t id, eUnitType type, int32_t level) {
  auto unit = engine.CreateObject("enemy")->AddComponent<UnitControl>();
  unit->_data->_id = id;
  unit->_data->_unit_type = type;
  unit->_data->_level = level;
  return unit;
}

Ref<FaQi> UnitAttributesTest::Tool(std::initializer_list<std::pair<P, int32_t>> properties) {
  auto tool = MakeRef<FaQi>();
  for (auto [kind, value] : properties) {
    auto property = MakeRef<FaQiProperty>();
    property->_id = kind;
    property->_value = value;
    tool->_properties->push_back(property);
  }
  return tool;
}

void UnitAttributesTest::Wear(const Handle<UnitControl>& unit, std::vector<Ref<FaQi>> tools) {
  DialogRecorder::Current().SetAnswer("EquipBag", "GetEquipItemAt", [tools](const RecordedCall& call) {
    // A position below 10 wraps to a huge index, so it gets null just like one past the last tool.
    const auto pos = static_cast<std::size_t>(call.Argument<int32_t>(0) - 10);
    return Ref<ItemBase>(pos < tools.size() ? tools[pos] : nullptr);
  });
  for (int32_t slot = 0; slot < static_cast<int32_t>(tools.size()); ++slot) unit->_state->_equiped_i0[slot] = 10 + slot;
}

// Counts from the start of the recording, so a second computation adds to the first: 6, then 12.
int UnitAttributesTest::BagReads() const {
  int reads = 0;
  for (const auto& call : DialogRecorder::Current().Calls()) reads += call.operation == "GetEquipItemAt";
  return reads;
}

}  // namespace brevink
