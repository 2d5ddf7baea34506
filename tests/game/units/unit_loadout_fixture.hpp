// A hero at level 1 on hand-written technique, enemy-skill and natal-weapon tables, with recording
// equipment, treasure and hero dialogs. The fixture is compiled once for the tests of what a unit
// wears and knows and of the skills it loads, its tables apart from the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tables/table_fixture.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

struct GongFaData;
class UnitControl;

class UnitLoadoutTest : public TableFixture {
 protected:
  UnitLoadoutTest();

  /// The texts of the recorded calls of `operation`; the recorder is cleared after.
  std::vector<std::string> Calls(std::string_view operation);

  static Ref<GongFaData> Technique(std::string_view text);

  Handle<UnitControl> unit;

 private:
  /// The natal-weapon, technique, enemy-skill and character tables (unit_loadout_tables.cpp).
  void WriteAndLoadTables();
};

}  // namespace brevink
