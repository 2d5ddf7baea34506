/*
 * Gives battle code a quiet way to reach singletons and engine services that a scene may lack. The
 * numeric reads fetch a handle, test it and fall back to 0, and the stamina notice is dropped when
 * its manager is missing. The random helpers draw from the engine's shared source, so an added or
 * removed draw shifts the numbers that later callers receive.
 */
#include "game/battle/battle_links.hpp"

#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/unit/battle_lookup.hpp"
#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/ui/reward_tips.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace brevink::battle_links {

namespace {
template <class T>
Handle<T> Quiet() {
  return PresentInstance<T>();
}
}  // namespace

Handle<GlobalThings> Things() {
  Engine& engine = Engine::Current();
  // A cached instance skips the template check. Without one, Instance() is reached only after the
  // template has loaded, so absent content gives an empty handle.
  if (Handle<GlobalThings> cached = engine.Service<SingleInstances>().Cached<GlobalThings>()) return cached;
  if (!engine.Service<Resources>().LoadTemplate("GlobalThings")) return nullptr;
  return GlobalThings::Instance();
}

int32_t ShenBaoValue(eShenBaoType type) {
  Handle<ShenBaoManager> manager = Quiet<ShenBaoManager>();
  return manager ? manager->GetShenBaoValue(static_cast<int32_t>(type)) : 0;
}

int32_t MapStateSum(eBattleMapStateType type, bool is_player_side) {
  Handle<BattleMapStateManager> manager = Quiet<BattleMapStateManager>();
  return manager ? manager->SumPropertyValue(type, is_player_side) : 0;
}

int32_t Stamina() {
  Handle<DataControl> data = Quiet<DataControl>();
  return data ? data->_account._tili_value.Value() : 0;
}

void ShowEmptyStaminaNotice() {
  constexpr float kNoticeDelay = 0.7f;
  Handle<MapRewardManager> rewards = Quiet<MapRewardManager>();
  Handle<GlobalThings> things = Things();
  if (!rewards) return;
  // GlobalThings supplies just the icon, so without it the notice still appears with its texts and
  // a null icon.
  rewards->ShowReward(things ? things->_tili_empty_icon : nullptr, Color{0, 0, 0, 1},
                      LocalizationService::Get("ui_tili_empty_reward"), LocalizationService::Get("ui_cur_state"),
                      kNoticeDelay);
}

float Random01() { return Engine::Current().Random().Value(); }

// Random01() sits behind the &&, so swapping the operands would spend a draw on a chance of 0 or
// less.
bool RollChance(int32_t chance) { return chance > 0 && damage_formulas::RollChance(chance, Random01()); }

float RandomRange(float min, float max) { return Engine::Current().Random().Range(min, max); }

}  // namespace brevink::battle_links
