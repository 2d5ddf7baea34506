#include "game/server/replies/player_links.hpp"

#include "game/units/gongfa_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink::player_links {

std::vector<int32_t> UnitSkinIds(int32_t) {
  Unfinished("ChangeDressPanel.UnitSkinIds");
  return {};
}

}  // namespace brevink::player_links
