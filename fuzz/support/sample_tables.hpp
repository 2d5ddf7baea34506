// The sample world's tables that the fuzzers' text readers look rows up in, filled from its files.
#pragma once

namespace brevink::fuzz {

/// The magic tools with their properties, the talisman properties and the materials.
void FillSampleItemTables();
/// The technique tags and attributes, the traits, the heart-method attributes and the spirit beasts.
void FillSampleUnitTables();

}  // namespace brevink::fuzz
