/*
 * Replaces the rows of the running engine's item tables with the sample world's, so the engine
 * must exist first.
 */
#include "fuzz_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "sample_tables.hpp"

namespace brevink::fuzz {

// Only rows are stored; no after-load hook runs here.
void FillSampleItemTables() {
  FillSampleTable<GlobalFaQiTable>();
  FillSampleTable<GlobalFaQiPropertyTable>();
  FillSampleTable<GlobalFuLuPropertyTable>();
  FillSampleTable<GlobalMatTable>();
}

}  // namespace brevink::fuzz
