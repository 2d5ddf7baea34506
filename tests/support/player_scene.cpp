/*
 * Builds the objects and manager components that reply code works against on the caller's engine,
 * and returns handles to the ones a test uses directly.
 */
#include "support/player_scene.hpp"

namespace brevink {

PlayerScene MakePlayerScene(Engine& engine) {
  PlayerScene scene;
  engine.CreateObject("utils")->AddComponent<Utils>();
  Handle<GameObject> hero_template = engine.CreateObject("hero");
  hero_template->AddComponent<UnitControl>();
  hero_template->SetActive(false);
  scene.things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  // The template is reached through this field only; the returned scene has no handle to it.
  scene.things->_hero_define_obj = hero_template;
  engine.Service<SingleInstances>().Cache(scene.things);
  // A new config replaces the current instance, so values set on an earlier one do not carry over.
  GameConfig::SetInstance(MakeRef<GameConfig>());
  Handle<GameObject> managers = engine.CreateObject("managers");
  scene.data = managers->AddComponent<DataControl>();
  scene.applier = managers->AddComponent<NetworkDataManager>();
  scene.shops = managers->AddComponent<ShopManager>();
  managers->AddComponent<EconomicSystem>();
  managers->AddComponent<QuestDataManager>();
  managers->AddComponent<AchievementManager>();
  managers->AddComponent<FuLuManager>();
  Handle<GameObject> map = engine.CreateObject("map");
  map->AddComponent<GlobalMapControl>();
  map->AddComponent<GlobalMapUIControl>();
  map->AddComponent<FeiXingControl>();
  return scene;
}

}  // namespace brevink
