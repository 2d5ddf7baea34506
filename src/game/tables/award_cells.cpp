/*
 * Parses an award cell once and returns the caller's own cache by reference.
 */
#include "game/tables/award_cells.hpp"

#include "game/hotfix/data_parse.hpp"

namespace brevink {

const std::vector<Ref<ItemBase>>& CachedAwards(const std::string& cell, std::vector<Ref<ItemBase>>& cache,
                                               bool& cached) {
  // The flag decides, not the size, so a cell without awards is not parsed again.
  if (!cached) {
    Ref<DataParse> parser = DataParse::Instance();
    if (!parser) return cache;
    cache = parser->MailData_ParseAwards(cell);
    cached = true;
  }
  return cache;
}

}  // namespace brevink
