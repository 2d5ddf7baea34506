/*
 * Gives quest and progression code a narrow set of free functions in place of direct use of the
 * player data, the server connection and the village overlay. Nothing is stored here: reads look
 * up DataControl on each call and fall back to an empty or zero result when it is absent. Requests
 * wrap the caller's callback and pass it on to CloudSave.
 */
#include "game/quests/player_links.hpp"

#include "game/items/item_base.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/quests/quest_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::player_links {

std::vector<Handle<UnitControl>> Heroes() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetClonedHeros() : std::vector<Handle<UnitControl>>{};
}

// Skips empty handles, and the set gives ids in ascending order without duplicates.
std::set<int32_t> HeroIds() {
  std::set<int32_t> ids;
  for (const Handle<UnitControl>& hero : Heroes()) {
    if (hero) ids.insert(hero->GetUnitId());
  }
  return ids;
}

std::string MainPlayerName() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetMainPlayerName() : std::string();
}

Ref<Texture> HeroFullIcon(int32_t unit_id) {
  Handle<DataControl> data = DataControl::Instance();
  Handle<UnitControl> hero = data ? data->FindHeroById(unit_id) : Handle<UnitControl>();
  return hero ? hero->GetFullIcon() : nullptr;
}

int32_t MaxHeroLevel() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetPlayerUnitMaxLv() : 0;
}

// The fallback of 0 matters to TimeRewardManager: at time 0 no area with a time of 0 or later
// counts as due, so polling rests until the player data exists.
int64_t CurrentTime() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetCurrentTime() : 0;
}

bool IsChannelOpen() { return CloudSave::Instance().IsWebSocketOpen(); }

bool IsInVillage() {
  // Quests and triggers also run where no map is set up: no overlay means no village.
  Handle<VillageUIManager> overlay = Engine::Current().FindObjectOfType<VillageUIManager>();
  // An overlay alone isn't enough; it must also have a current village.
  return overlay && overlay->_cur_village;
}

void SubmitQuest(int32_t quest_id, bool only_report, bool with_progress, int32_t progress, int32_t total,
                 OnItems on_get_item_list, OnOver on_over) {
  // The request reads the quest's id, kind and progress; the kind matters only for item quests.
  auto quest = MakeRef<QuestData>();
  // A temporary quest is filled from the arguments alone, so the caller needs no quest object, and
  // fields not set here keep their defaults.
  quest->_id = quest_id;
  quest->_type = with_progress ? eQuestType::Normal : eQuestType::SubmitItem;
  quest->_cur_progress = progress;
  quest->_total_progress = total;
  CloudSave::Instance().SubmitQuest(quest, only_report, OnGetItemList(std::move(on_get_item_list)),
                                    OnActionOver(std::move(on_over)), false);
}

void ActiveQuest(int32_t quest_id, OnOver on_over) {
  CloudSave::Instance().ActiveQuest(quest_id, OnActionOver(std::move(on_over)));
}

void GetMapAsset(int32_t asset_id, OnOver on_over) {
  CloudSave::Instance().GetMapAsset(asset_id, OnActionOver(std::move(on_over)));
}

void GetAreaData(int32_t area_id, OnOver on_over) {
  CloudSave::Instance().GetAreaData(area_id, OnActionOver(std::move(on_over)));
}

void GetFuLuState(OnOver on_over) { CloudSave::Instance().GetFuLuState(OnActionOver(std::move(on_over))); }

}  // namespace brevink::player_links
