// What quests, talk and progression read of the player's data and send to the server, kept in one
// place: each body forwards to the player data or the game channel.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class ItemBase;
class Texture;
class UnitControl;

namespace player_links {

/// The unit ids of the player's heroes.
std::set<int32_t> HeroIds();
/// The player's heroes, in the player data's order.
std::vector<Handle<UnitControl>> Heroes();
std::string MainPlayerName();
/// The full-body picture of the player's hero with that unit id for its current skin; none when the
/// player has no such hero.
Ref<Texture> HeroFullIcon(int32_t unit_id);
int32_t MaxHeroLevel();
/// The server's current time in Unix seconds.
int64_t CurrentTime();
bool IsChannelOpen();
/// Whether the party stands inside a village screen.
bool IsInVillage();

using OnOver = Delegate<void(int32_t)>;
using OnItems = Delegate<void(std::vector<Ref<ItemBase>>)>;

/// The quest submit request: progress and total are left out for SubmitItem quests (`with_progress`).
void SubmitQuest(int32_t quest_id, bool only_report, bool with_progress, int32_t progress, int32_t total,
                 OnItems on_get_item_list, OnOver on_over);
void ActiveQuest(int32_t quest_id, OnOver on_over);
void GetMapAsset(int32_t asset_id, OnOver on_over);
void GetAreaData(int32_t area_id, OnOver on_over);
void GetFuLuState(OnOver on_over);

}  // namespace player_links
}  // namespace brevink
