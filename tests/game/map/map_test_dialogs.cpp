/*
 * Lets map tests set up and read the recording dialogs without including their headers, by passing
 * each call on to the shared recorder.
 */
#include "game/map/map_test_dialogs.hpp"

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::map_test {

void InstallDialogs() { InstallAllRecordingDialogs(); }

void SetBagAlmostFull(bool almost_full) {
  DialogRecorder::Current().SetResult("EquipBag", "IsBagAlmostFull", almost_full);
}

std::vector<std::string> DialogCalls() { return DialogRecorder::Current().Texts(); }

void SetMapKillEnemyEffect(Handle<GameObject> effect_template) {
  Engine& engine = Engine::Current();
  auto things = engine.CreateObject("things")->AddComponent<GlobalThings>();
  things->_map_kill_enemy_effect = std::move(effect_template);
  // Cached as the single instance, so code that looks up the shared GlobalThings finds this one
  // with the effect set.
  engine.Service<SingleInstances>().Cache(things);
}

}  // namespace brevink::map_test
