/*
 * Fills the running engine's unit tables from the sample files, each independently: one that
 * raises while parsing keeps its old rows and the next is still filled.
 */
#include "fuzz_tables.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "sample_tables.hpp"

namespace brevink::fuzz {

// File bytes are cached for the process, so a later call for a fresh engine parses again without
// reading the disk.
void FillSampleUnitTables() {
  FillSampleTable<GlobalGongFaTagTable>();
  FillSampleTable<GlobalGongFaAttrTable>();
  FillSampleTable<GlobalTeZhiPropertyTable>();
  FillSampleTable<GlobalTeZhiUnlockRequirementTable>();
  FillSampleTable<GlobalXinFaAttrTable>();
  FillSampleTable<GlobalLingShouTable>();
  FillSampleTable<GlobalLingShouTianFuTable>();
}

}  // namespace brevink::fuzz
