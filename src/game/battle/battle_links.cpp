#include "game/battle/battle_links.hpp"

#include "game/battle/states/battle_map_state.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "platform/engine/engine.hpp"

namespace brevink::battle_links {

namespace {
template <class T>
Handle<T> Quiet() {
  Handle<T> found = T::CachedInstance();
  if (!found) found = Engine::Current().FindObjectOfType<T>();
  return found;
}
}  // namespace

int32_t ShenBaoValue(eShenBaoType type) {
  Handle<ShenBaoManager> manager = Quiet<ShenBaoManager>();
  return manager ? manager->GetShenBaoValue(static_cast<int32_t>(type)) : 0;
}

int32_t MapStateSum(eBattleMapStateType type, bool is_player_side) {
  Handle<BattleMapStateManager> manager = Quiet<BattleMapStateManager>();
  return manager ? manager->SumPropertyValue(type, is_player_side) : 0;
}

float Random01() { return Engine::Current().Random().Value(); }

float RandomRange(float min, float max) { return Engine::Current().Random().Range(min, max); }

}  // namespace brevink::battle_links
