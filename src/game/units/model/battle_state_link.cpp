/*
 * Answers battle questions for unit models, treating an absent battle manager as being out of
 * battle.
 */
#include "game/units/model/battle_state_link.hpp"

#include "game/battle/battle_manager.hpp"
#include "platform/engine/engine.hpp"

namespace brevink::unit_model_links {

namespace {

Handle<BattleManager> PresentBattle() {
  if (Handle<BattleManager> cached = BattleManager::CachedInstance()) return cached;
  // Instance() is called only once the scene is known to hold a manager.
  return Engine::Current().FindObjectOfType<BattleManager>() ? BattleManager::Instance() : Handle<BattleManager>();
}

}  // namespace

bool IsOutOfBattle() {
  Handle<BattleManager> battle = PresentBattle();
  return !battle || battle->GetBattleState() == BattleManager::eState::OutOfBattle;
}

bool IsInBattleLoop() {
  // This is not the opposite of IsOutOfBattle: in any other battle state both are false.
  Handle<BattleManager> battle = PresentBattle();
  return battle && battle->GetBattleState() == BattleManager::eState::InBattleLoop;
}

Transform* BattleUnitParent() { return BattleManager::Instance()->_unit_p.Get(); }

}  // namespace brevink::unit_model_links
