/*
 * Collects the ids from the skin chooser's own list, in its order, so that callers need not
 * include the dress panel.
 */
#include "game/server/replies/player_links.hpp"

#include "game/ui/units/dress_panel.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_records.hpp"

namespace brevink::player_links {

std::vector<int32_t> UnitSkinIds(int32_t unit_id) {
  std::vector<int32_t> ids;
  for (const Ref<SkinData>& skin : ChangeDressPanel::GetSkinDatas(unit_id)) ids.push_back(skin->id);
  return ids;
}

}  // namespace brevink::player_links
