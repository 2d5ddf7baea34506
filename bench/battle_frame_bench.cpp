// A battle frame grows with the number of units, not faster: the frame of the battle loop's rules (map
// states, auras, every unit's update and state ageing, the damage queue) with 300 enemies costs at most
// 20 times the frame with 30. Five heroes hit a random enemy each frame; every enemy burns.
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class BattleScene {
 public:
  explicit BattleScene(int enemies) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "brevink_battle_bench";
    std::filesystem::create_directories(root / "content/GlobalTables");
    std::ofstream(root / "content/GlobalTables/State.csv")
        << "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,"
           "max_use_times,default_use_times,is_show_icon,icon,is_auto_charge\n"
           "1,Burn,,,1,0,3,0,99999,1,0,,0\n";
    _engine.App().SetFolders(root / "content", root / "user");
    _engine.App().SetEditor(true);
    _engine.CreateObject("resources")->AddComponent<ResourceManager>();
    auto tables = _engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
    RoutineHandle load =
        tables->StartRoutine(GlobalStateTable::Instance().Load("State.csv", &GlobalStateTable::DefaultParser::Parse));
    for (int i = 0; i < 100 && load.Running(); ++i) _engine.Step(kFrame);
    MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
    _battle = _engine.CreateObject("battle")->AddComponent<BattleManager>();
    _battle->SetEnabled(false);
    for (int i = 0; i < 5; ++i) AddUnit(true);
    for (int i = 0; i < enemies; ++i) AddUnit(false);
  }

  void Frame() {
    for (const Handle<UnitBattleControl>& hero : _battle->_hero_list) {
      if (_battle->_enemy_list.empty()) break;
      auto hit = MakeRef<DamageInfo>();
      hit->_attacker = hero;
      hit->_defender =
          _battle->_enemy_list[_engine.Random().Range(0, static_cast<int32_t>(_battle->_enemy_list.size()))];
      hit->_tags = {eDamageInfoTag::Direct};
      auto damage = MakeRef<Damage>();
      damage->_value = 10;
      hit->_damage.push_back(damage);
      _battle->AddDamageInfo(hit);
    }
    _battle->OnBattleUpdate(kFrame);
  }

 private:
  void AddUnit(bool player_side) {
    auto unit = _engine.CreateObject(player_side ? "hero" : "enemy")->AddComponent<UnitBattleControl>();
    unit->_unit_state = MakeRef<UnitState>();
    unit->_unit_state->_hp = unit->_unit_state->_hp_max = int64_t{1} << 40;
    unit->_unit_state->_mp_max = 100;
    unit->_in_global_map = false;
    unit->SetPlayerSide(player_side);
    unit->_battle_unit_hud = _engine.CreateObject("hud")->AddComponent<UnitHudInfoControl>();
    (player_side ? _battle->_hero_list : _battle->_enemy_list).push_back(unit);
    if (!player_side) {
      auto burn = MakeRef<StateData>();
      burn->_type = eStateType::RanShao;
      burn->_use_time = 1;
      burn->_value = 5;
      burn->_duration = 1;
      unit->GetBuffController()->AddState(unit, burn, nullptr);
    }
  }

  Engine _engine;
  Handle<BattleManager> _battle;
};

void Measure(benchmark::State& state, int enemies) {
  BattleScene scene(enemies);
  for (int i = 0; i < 30; ++i) scene.Frame();
  for (auto _ : state) scene.Frame();
}

const bool registered = AddFigure({
    .name = "Battle frame, 5 heroes against 300 enemies / against 30",
    .target = 20.0,
    .measured = [](benchmark::State& state) { Measure(state, 300); },
    .baseline = [](benchmark::State& state) { Measure(state, 30); },
});

}  // namespace
}  // namespace brevink::bench
