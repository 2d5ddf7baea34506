// Award cells of the table rows (quests, achievements), which the hot-update side's parser reads into
// items.
#pragma once

#include <string>
#include <vector>

#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;

/// The awards of `cell`, parsed on first use into `cache`, after which `cached` holds. While no parser
/// is registered nothing is kept, and the next call reads again.
const std::vector<Ref<ItemBase>>& CachedAwards(const std::string& cell, std::vector<Ref<ItemBase>>& cache,
                                               bool& cached);

}  // namespace brevink
