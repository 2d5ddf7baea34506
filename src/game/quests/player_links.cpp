#include "game/quests/player_links.hpp"

#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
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
  if (!hero) return nullptr;
  Unfinished("UnitControl.GetFullIcon");
  return nullptr;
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
  Unfinished("VillageUIManager._cur_village");
  return false;
}

void SubmitQuest(int32_t, bool, bool, int32_t, int32_t, OnItems, OnOver) { Unfinished("CloudSave.SubmitQuest"); }

void ActiveQuest(int32_t, OnOver) { Unfinished("CloudSave.ActiveQuest"); }

void GetMapAsset(int32_t, OnOver) { Unfinished("CloudSave.GetMapAsset"); }

void GetAreaData(int32_t, OnOver) { Unfinished("CloudSave.GetAreaData"); }

void GetFuLuState(OnOver) { Unfinished("CloudSave.GetFuLuState"); }

}  // namespace brevink::player_links
