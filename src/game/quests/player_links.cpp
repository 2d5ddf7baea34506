#include "game/quests/player_links.hpp"

#include "game/items/item_base.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::player_links {

std::vector<Handle<UnitControl>> Heroes() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetClonedHeros() : std::vector<Handle<UnitControl>>{};
}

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

int64_t CurrentTime() {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->GetCurrentTime() : 0;
}

bool IsChannelOpen() { return CloudSave::Instance().IsWebSocketOpen(); }

bool IsInVillage() {
  // Quests and triggers also run where no map is set up: no overlay means no village.
  Handle<VillageUIManager> overlay = Engine::Current().FindObjectOfType<VillageUIManager>();
  return overlay && overlay->_cur_village;
}

namespace {

constexpr int32_t kNotSent = -1;

/// A request that cannot be sent yet ends at once as failed, so that nothing waits for it forever.
void NotSent(std::string_view request, const OnOver& on_over) {
  Unfinished(request);
  if (on_over) on_over(kNotSent);
}

}  // namespace

void SubmitQuest(int32_t, bool, bool, int32_t, int32_t, OnItems, OnOver on_over) {
  NotSent("CloudSave.SubmitQuest", on_over);
}

void ActiveQuest(int32_t, OnOver on_over) { NotSent("CloudSave.ActiveQuest", on_over); }

void GetMapAsset(int32_t, OnOver on_over) { NotSent("CloudSave.GetMapAsset", on_over); }

void GetAreaData(int32_t, OnOver on_over) { NotSent("CloudSave.GetAreaData", on_over); }

void GetFuLuState(OnOver on_over) { NotSent("CloudSave.GetFuLuState", on_over); }

}  // namespace brevink::player_links
