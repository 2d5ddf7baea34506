/*
 * Runs the start-up load of the data tables as one coroutine that walks a list of steps and awaits
 * each in turn, so a later table can read an earlier one. Check works on two tables that the same
 * list fills, so it belongs after a finished load.
 */
#include "game/tables/table_manager.hpp"

#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void GlobalTableManager::Describe(Type<GlobalTableManager>& type) { type.Base<Component>(); }
BREVINK_TYPE(GlobalTableManager)

Routine GlobalTableManager::Load() { return LoadSteps(LoadOrder()); }

// The coroutine keeps only the span, not a copy of the steps, so the array behind it must outlive
// the whole load.
Routine GlobalTableManager::LoadSteps(std::span<const TableLoadStep> steps) {
  const float begin_load_tables_time = Engine::Current().Time().UnscaledTime();
  LogInfo(Format("load begin time: {0}", begin_load_tables_time));
  // Awaiting inside the loop keeps the order: no step starts before the previous one has ended.
  // The file name is passed as an owned string, which the step can hold while it is suspended.
  for (const TableLoadStep& step : steps) co_await step.load(std::string(step.file));
  const float end_time = Engine::Current().Time().UnscaledTime();
  LogInfo(Format("load end time: {0}, total cost: {1} seconds", end_time, end_time - begin_load_tables_time));
}

void GlobalTableManager::Check() {
  GlobalForgeTable::Instance().Check();
  GlobalFaQiPropertyScoreWeightTable::Instance().Check();
}

}  // namespace brevink
