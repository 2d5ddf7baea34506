#include "game/quests/player_links.hpp"

#include "game/items/item_base.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::player_links {

std::set<int32_t> HeroIds() {
  Unfinished("DataControl hero list");
  return {};
}

std::vector<Handle<UnitControl>> Heroes() {
  Unfinished("DataControl hero list");
  return {};
}

std::string MainPlayerName() {
  Unfinished("DataControl.GetMainPlayerName");
  return {};
}

Ref<Texture> HeroFullIcon(int32_t) {
  Unfinished("DataControl.FindHero");
  return {};
}

int32_t MaxHeroLevel() {
  Unfinished("DataControl.GetPlayerUnitMaxLv");
  return 0;
}

int64_t CurrentTime() {
  Unfinished("DataControl.GetCurrentTime");
  return 0;
}

bool IsChannelOpen() {
  Unfinished("CloudSave.IsWebSocketOpen");
  return false;
}

void SubmitQuest(int32_t, bool, bool, int32_t, int32_t, OnItems, OnOver) { Unfinished("CloudSave.SubmitQuest"); }

void ActiveQuest(int32_t, OnOver) { Unfinished("CloudSave.ActiveQuest"); }

void GetMapAsset(int32_t, OnOver) { Unfinished("CloudSave.GetMapAsset"); }

void GetAreaData(int32_t, OnOver) { Unfinished("CloudSave.GetAreaData"); }

void GetFuLuState(OnOver) { Unfinished("CloudSave.GetFuLuState"); }

}  // namespace brevink::player_links
