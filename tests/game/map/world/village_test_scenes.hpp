// The village pieces that the overlay's tests stand on: a village with one state object, the NPCs of
// unit rows, and an overlay that makes its heads from a template.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/engine/engine.hpp"

namespace brevink {

class MapUnitManager;
class VillageDefine;
class VillageUIManager;

/// Village `id` with one state object, in state Normal.
Handle<VillageDefine> MakeVillage(Engine& engine, int32_t id);

/// An NPC under `units` for each of the unit rows `ids`, with the village, the walker and the kind that
/// its row names.
void AddNpcsOfRows(const Handle<MapUnitManager>& units, std::initializer_list<int32_t> ids);

/// A village overlay that puts its heads on a strip of their own, each made from a filled head template.
Handle<VillageUIManager> MakeVillageOverlay(Engine& engine);

}  // namespace brevink
