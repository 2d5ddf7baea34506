// A world-map frame grows with what is near the party, not with the size of the map: with the party
// walking, a frame on a map of 20,000 plants and roaming enemies costs at most twice one of 2,000 at the
// same density, and making the larger map costs at most 12 times the smaller. One asset in ten is a
// roaming enemy that circles its spot while it is in view.
//
// Two loops of every fixed step go over the moving assets of the map as the grid's rules ask: the
// movers' step, which runs only the movers of switched-on assets, and the re-filing of moved assets in
// their cells. The grid hears of every switch and move as it happens, so both loops visit only the
// assets that are switched on or moved, and a far enemy that sleeps costs nothing; the first figure
// holds them. The second figure walks the same maps with the enemies standing still, which shows the
// rest of the frame.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/enemies/asset_mover.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kSquareMetresPerAsset = 100;  // some 200 assets within the party's window of cells
constexpr int kEnemyEvery = 10;
constexpr float kWalkSpeed = 6;  // metres per second, along a circle around the map's centre

class MapScene {
 public:
  MapScene(int assets, bool enemies_roam) : _side(std::sqrt(static_cast<float>(assets) * kSquareMetresPerAsset)) {
    const std::filesystem::path root = ScratchFolder("brevink_map_bench");
    _engine.App().SetFolders(root / "content", root / "user");
    MyPlayerPrefs::SetUid(1);  // the walk is recorded in the user's settings
    _map = _engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
    // The managers that the walk asks after every frame stand in the map's scene; switched off, since
    // only their presence matters here.
    _engine.CreateObject("Battle")->AddComponent<BattleManager>()->SetEnabled(false);
    _engine.CreateObject("Stories")->AddComponent<StoryManager>()->SetEnabled(false);
    _engine.CreateObject("Flying")->AddComponent<FeiXingControl>()->SetEnabled(false);
    _engine.CreateObject("Talismans")->AddComponent<FuLuManager>()->SetEnabled(false);
    Handle<GameObject> grid_object = _engine.CreateObject("Grid");
    auto corner = [&](const char* name, float at) {
      Handle<GameObject> marker = _engine.CreateObject(name, &grid_object->Transform());
      marker->Transform().SetPosition({at, 0, at});
      return Handle<Transform>(&marker->Transform());
    };
    Handle<GridMap> grid = _engine.CreateObject("Main", &grid_object->Transform())->AddComponent<GridMap>();
    grid->_bottom_left_corner = corner("BottomLeft", 0);
    grid->_top_right_corner = corner("TopRight", _side);
    grid->Initialize();
    _map->_grid_map_manager = grid_object->AddComponent<GridMapManager>();
    _map->_grid_map_manager->_maps = {grid};

    _map->_plant_p = _engine.CreateObject("Plants");
    _map->_map_enemy_p = _engine.CreateObject("MapEnemies");
    Handle<GameObject> templates = _engine.CreateObject("Templates");
    templates->SetActive(false);
    _plant = _engine.CreateObject("Plant", &templates->Transform());
    _plant->AddComponent<PlantDefine>();
    _enemy = _engine.CreateObject("MapEnemy", &templates->Transform());
    auto enemy = _enemy->AddComponent<MapEnemyDefine>();
    auto mover = _enemy->AddComponent<AssetMoveCircle>();
    mover->_radius = 5;
    mover->_angle_speed = 30;
    mover->_move_speed = 2;
    enemy->_mover = mover;
    enemy->_move_type = enemies_roam ? eAssetMoveType::VisibleUpdate : eAssetMoveType::Static;

    auto hero = _engine.CreateObject("Hero");
    auto body = _engine.CreateObject("Body", &hero->Transform());
    auto leader = hero->AddComponent<UnitModelControl>();
    leader->_unit_total = Handle<Transform>(&body->Transform());
    _leader = Handle<Transform>(&hero->Transform());
    _map->_player_units.push_back(leader);
    _assets = assets;
  }

  /// Makes and files the assets as the map's start-up does, then switches the map off until the party
  /// steps in.
  void CreateAssets() {
    for (int i = 0; i < _assets; ++i) {
      const bool is_enemy = i % kEnemyEvery == 0;
      Handle<GameObject> copy = _engine.Instantiate(*(is_enemy ? _enemy : _plant),
                                                    &(is_enemy ? _map->_map_enemy_p : _map->_plant_p)->Transform());
      copy->SetActive(true);
      copy->Transform().SetLocalPosition({_engine.Random().Range(0.0f, _side), 0, _engine.Random().Range(0.0f, _side)});
      Handle<MapAssetDefine> asset = copy->GetComponent<MapAssetDefine>();
      asset->SetOriginalTransform(copy->Transform());
      if (is_enemy) {
        _map->_map_enemys.push_back(asset.As<MapEnemyDefine>());
      } else {
        _map->_map_plants.push_back(asset.As<PlantDefine>());
      }
      _map->_grid_map_manager->AddObject(copy);
    }
    _map->_grid_map_manager->ResetAllMaps(false);
  }

  void Frame() {
    _angle += kWalkSpeed * kFrame / (_side / 4);
    const float centre = _side / 2;
    _leader->SetPosition({centre + std::cos(_angle) * _side / 4, 0, centre + std::sin(_angle) * _side / 4});
    _engine.Step(kFrame);
  }

 private:
  Engine _engine;
  float _side;
  int _assets = 0;
  float _angle = 0;
  Handle<GlobalMapControl> _map;
  Handle<GameObject> _plant;
  Handle<GameObject> _enemy;
  Handle<Transform> _leader;
};

void MeasureFrame(benchmark::State& state, int assets, bool enemies_roam) {
  MapScene scene(assets, enemies_roam);
  scene.CreateAssets();
  for (int i = 0; i < 120; ++i) scene.Frame();  // the first window is in and every visitor has run a pass
  for (auto _ : state) scene.Frame();
}

void MeasureCreation(benchmark::State& state, int assets) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      MapScene scene(assets, true);
      // A map is made once, after a scene load, when what it copies into is long out of the caches;
      // repeated creations would otherwise find the small map's memory, just freed by the repetition
      // before, still there, and its switch-off pass would find every copy there.
      EvictCaches();
      state.ResumeTiming();
      scene.CreateAssets();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

const bool frame_registered = AddFigure({
    .name = "World-map frame while walking, 20000 assets / 2000 at the same density",
    .target = 2.0,
    .measured = [](benchmark::State& state) { MeasureFrame(state, 20'000, true); },
    .baseline = [](benchmark::State& state) { MeasureFrame(state, 2'000, true); },
});

const bool still_frame_registered = AddFigure({
    .name = "World-map frame while walking, 20000 assets / 2000, enemies standing still",
    .target = 2.0,
    .measured = [](benchmark::State& state) { MeasureFrame(state, 20'000, false); },
    .baseline = [](benchmark::State& state) { MeasureFrame(state, 2'000, false); },
});

const bool creation_registered = AddFigure({
    .name = "World-map creation, 20000 assets / 2000",
    .target = 12.0,
    .measured = [](benchmark::State& state) { MeasureCreation(state, 20'000); },
    .baseline = [](benchmark::State& state) { MeasureCreation(state, 2'000); },
});

}  // namespace
}  // namespace brevink::bench
