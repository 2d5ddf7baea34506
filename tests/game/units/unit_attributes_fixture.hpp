// A unit on the unit tables written by hand: a hero template with five roots of 2, two metal heart
// methods, two pills and two enemies, and tools worn from a recording equipment bag. The fixture is
// compiled once for the tests of heroes and of enemies, its tables apart from the rest.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/items/faqi_property.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class EquipBag;
class FaQi;
class UnitControl;

class UnitAttributesTest : public TableFixture {
 protected:
  using P = eFaQiPropertyType;

  UnitAttributesTest();

  /// The player's own hero at level 1: five roots of 2, Jian mastery 38-42-3, body 1280, qi sense 20,
  /// spirit power 360.
  Handle<UnitControl> Hero();
  Handle<UnitControl> Enemy(int32_t id, eUnitType type, int32_t level);
  static Ref<FaQi> Tool(std::initializer_list<std::pair<P, int32_t>> properties);
  /// Puts `tools` into the bag at positions 10, 11, ... and wears them in slots 0 to 5 of suit 0.
  void Wear(const Handle<UnitControl>& unit, std::vector<Ref<FaQi>> tools);
  int BagReads() const;

  Ref<EquipBag> bag;

 private:
  /// The natal-weapon, technique, heart-method, pill, enemy and character tables (unit_attributes_tables.cpp).
  void WriteAndLoadTables();
};

}  // namespace brevink
