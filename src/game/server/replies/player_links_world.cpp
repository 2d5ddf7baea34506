// What the reply handlers ask of the world map and the game channel.
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"

namespace brevink::player_links {

using replies::WithManager;

// All the map functions go through WithManager, while the channel functions further down call
// CloudSave::Instance() directly.
void SetMapAssetState(int32_t asset_key, const std::string& state, bool skip_animation) {
  WithManager<GlobalMapControl>([&](GlobalMapControl& map) { map.SetMapAssetState(asset_key, state, skip_animation); });
}

void SetDailyChestUsed(int32_t asset_key) {
  WithManager<GlobalMapControl>([&](GlobalMapControl& map) { map.SetDailyChestUsed(asset_key); });
}

void ReloadAllUnit() {
  WithManager<GlobalMapControl>([](GlobalMapControl& map) { map.ReloadAllUnit(); });
}

void OnAssetInitDone() {
  WithManager<GlobalMapControl>([](GlobalMapControl& map) { map.OnAssetInitDone(); });
}

// The vector is captured by reference, so the units are not copied on the way to the map.
void AddPlayerUnit(const std::vector<Handle<UnitControl>>& units) {
  WithManager<GlobalMapControl>([&](GlobalMapControl& map) { map.AddPlayerUnit(units); });
}

// The map and its interface are separate managers, each reached through its own WithManager call,
// with the map reset first.
void MapOnResetModule() {
  WithManager<GlobalMapControl>([](GlobalMapControl& map) { map.OnResetModule(); });
  WithManager<GlobalMapUIControl>([](GlobalMapUIControl& hud) { hud.OnResetModule(); });
}

// The unit handlers call this after a whole list of heroes has been applied, not once per hero.
void AccountInfo() {
  WithManager<GlobalMapUIControl>([](GlobalMapUIControl& hud) { hud.AccountInfo(); });
}

void SetYunHaiZhouShengWang(int32_t value) {
  WithManager<GlobalMapUIControl>([&](GlobalMapUIControl& hud) { hud.SetYunHaiZhouShengWang(value); });
}

void RefreshAllAreaTips() {
  WithManager<MapAreaTipManager>([](MapAreaTipManager& tips) { tips.RefreshAllTip(); });
}

void LoadHuanQingMiJingLevel() {
  WithManager<EnemyManager>([](EnemyManager& enemies) { enemies.LoadHuanQingMiJingLevel(); });
}

// Hands the hero to the flying control; UpdateUnit calls it only when the suit index changed,
// SetUnitEquip after each entry with a known hero.
void RefreshByUnitEquip(const Handle<UnitControl>& hero) {
  WithManager<FeiXingControl>([&](FeiXingControl& flying) { flying.RefreshByUnitEquip(hero); });
}

bool IsWebSocketOpen() { return CloudSave::Instance().IsWebSocketOpen(); }

int32_t ServerOffsetHours() { return CloudSave::Instance().ServerOffsetHours(); }

void HandleError_UnderAgeGameTimeLimit() { CloudSave::Instance().HandleError_UnderAgeGameTimeLimit(); }

// The callback is taken by value and moved on, so this function's copy must not be used after the
// call.
void GetTiLiData(OnActionOver on_action_over) { CloudSave::Instance().GetTiLiData(std::move(on_action_over)); }

// An empty callback is passed, so callers of this function get no notice of when the request ends
// or of its error code.
void SubmitAchievement(int32_t achievement_id, int32_t value) {
  CloudSave::Instance().SubmitAchievement(achievement_id, value, OnActionOver());
}

// The unit ids are passed in the order given.
void SetupZhenXing(int32_t zhenfa_id, const std::vector<int32_t>& units) {
  CloudSave::Instance().SetupZhenXing(zhenfa_id, units);
}

}  // namespace brevink::player_links
