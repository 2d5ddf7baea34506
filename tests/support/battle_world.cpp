// The battle world's scene: the battle's controllers, the managers that its units ask after, and its start.
#include "support/battle_world.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/joystick_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

namespace {

constexpr int32_t kPlayerUid = 1;

// Returns the transform instead of the object, because the battle's parent fields take transforms.
Handle<Transform> Node(Engine& engine, const char* name, Transform* parent) {
  return Handle<Transform>(&engine.CreateObject(name, parent)->Transform());
}

}  // namespace

// The order matters: the files are written first, then the resource root points at them, and only
// then does BuildScene load templates from there. The tables are not loaded here; LoadTables does
// that.
BattleWorld::BattleWorld(Engine& engine_, const std::filesystem::path& content) : engine(engine_) {
  WriteContent(content);
  engine.Service<Resources>().SetRoot(content);
  BuildScene();
}

void BattleWorld::BuildScene() {
  MyPlayerPrefs::SetUid(kPlayerUid);
  MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
  Resources& resources = engine.Service<Resources>();

  // The instance is entered among the single instances by hand, before the controllers below are
  // created.
  Handle<GameObject> things_object = engine.Instantiate(*resources.LoadTemplate("GlobalThings"));
  engine.Service<SingleInstances>().Cache(things_object->GetComponent<GlobalThings>());

  Handle<GameObject> root = engine.CreateObject("battle");
  battle = root->AddComponent<BattleManager>();
  progress = root->AddComponent<BattleProgressControl>();
  root->AddComponent<EnemyWaveControl>();
  root->AddComponent<BattleMapStateManager>();
  Handle<EnemyGroupDefineList> presets = root->AddComponent<EnemyGroupDefineList>();
  // The manager and the code at the end of this method refer to the same list, so the group pushed
  // there reaches the battle.
  battle->_preset_enemys = presets;

  battle->_map_scene = engine.CreateObject("map_scene");
  battle->_battle_scene = engine.CreateObject("battle_scene");
  battle->_battle_ui = engine.CreateObject("battle_ui");
  // Maps, units and dead units hang under the battle scene, while health displays, damage numbers
  // and buttons hang under the battle UI. Switching off one of the two parents therefore takes its
  // whole branch along.
  Transform* scene = &battle->_battle_scene->Transform();
  battle->_battle_map_p = Node(engine, "maps", scene);
  battle->_unit_p = Node(engine, "units", scene);
  battle->_dead_unit_p = Node(engine, "dead_units", scene);
  battle->_unit_hud_p = Node(engine, "unit_huds", &battle->_battle_ui->Transform());
  battle->_damage_hud_p = Node(engine, "damage_huds", &battle->_battle_ui->Transform());
  battle->_action_btns_p = Node(engine, "buttons", &battle->_battle_ui->Transform());
  // This is the template itself, not an object in the scene.
  battle->_action_btn_obj = resources.LoadTemplate("Units/Button");
  // Both branches start switched off, once all their nodes are in place.
  battle->_battle_scene->SetActive(false);
  battle->_battle_ui->SetActive(false);

  engine.CreateObject("sound")->AddComponent<SoundManager>();
  data = engine.CreateObject("data")->AddComponent<DataControl>();
  data->SetEnabled(false);  // holds the heroes; its start-up reads the server configuration
  // The map driver hands the battle the active formation's heroes; the map itself stays still.
  engine.CreateObject("map")->AddComponent<GlobalMapControl>()->SetEnabled(false);
  GlobalMapControl::Instance();  // the battle asks for the map only once it has been found
  AddFilled<ZhenxingControl>(*engine.CreateObject("formation"));
  ZhenxingControl::Instance();
  // The game's scene always has the joystick and the treasures, which every unit asks after.
  AddFilled<JoyStickControl>(*engine.CreateObject("joystick"))->SetEnabled(false);
  engine.CreateObject("treasures")->AddComponent<ShenBaoManager>()->SetEnabled(false);
  // As with the map, the results are dropped: the calls are made so that both objects have been
  // looked up before a battle starts.
  JoyStickControl::Instance();
  ShenBaoManager::Instance();
  InstallRecordingDialog<ZhenXingDlg>();
  InstallRecordingDialog<EquipBag>();

  // The group has a battle map but no segments yet; SetWaves supplies them.
  group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  group->_battle_ground_index = 1;
  // The first entry of a new list has index 0, which is the kPresetIndex that Start passes on.
  // Another group pushed before it would be fought instead.
  presets->_list.push_back(group);
}

// Picks the template by enemy id. An id without a case of its own, such as kWolf (9001), gets the
// wolf, so a new kind of enemy needs a case here to look different.
Handle<GameObject> BattleWorld::EnemyTemplate(int32_t enemy_id) const {
  const char* name = "Units/Wolf";
  switch (enemy_id) {
    case kShaman: name = "Units/Shaman"; break;
    case kStray: name = "Units/Stray"; break;
    case kGazer: name = "Units/Gazer"; break;
    case kQuaker: name = "Units/Quaker"; break;
    // The ghost does have a template, so what it lacks is only its table row.
    case kGhost: name = "Units/Ghost"; break;
    // The empty handle is the answer for an enemy without a template, and nothing is loaded.
    case kNoTemplate: return {};
    default: break;
  }
  return engine.Service<Resources>().LoadTemplate(name);
}

// Heroes and enemies come from what LoadTables, SetParty and SetWaves set up beforehand.
void BattleWorld::Start(bool allow_retreat) {
  // The callback keeps a pointer to this world, so the world must stay in place until the battle
  // has reported. Each report appends one value, true for a win, so several battles in one world
  // leave their results in order.
  battle->StartPresetBattle(kPresetIndex, NotifyBattleOver::Keyed([this](bool win) { results.push_back(win); }),
                            allow_retreat);
}

}  // namespace brevink
