#include "support/battle_world.hpp"

#include <fstream>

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
#include "game/core/utils.hpp"
#include "game/map/global_map_control.hpp"
#include "game/player/data_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/joystick_control.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"
#include "support/technique_table.hpp"

namespace brevink {

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int32_t kFormationId = 1;
constexpr int32_t kPlayerUid = 1;

// ---- tables ----

// attr: 1 damage percent, 2 range in hundredths, 98 energy per attack in hundredths, 99 cool-down in
// hundredths, 102 intent (1 heals), 506 shield after damage, 622 chance to set burning.
constexpr const char* kHeroSkills =
    "3001,Slash,slash,1:10000|2:150|98:100,,,,,1,0,0,0,,,1\n"
    "3002,Bolt,bolt,1:6000|2:800|98:120|622:10000,,,,,4,0,0,0,,,1\n"
    "3003,Mend,mend,1:3000|2:900|98:150|102:1,,,,,2,0,0,0,,,1\n"
    "3004,Guard,slash,1:8000|2:150|98:100|506:2000,,,,,5,0,0,0,,,1\n"
    "3005,Quake,quake,1:7000|2:600|98:150,,,,,5,0,0,0,,,1\n"
    "4001,Calm,,,,,,,0,0,0,0,,,1\n4002,Calm,,,,,,,0,0,0,0,,,1\n4003,Calm,,,,,,,0,0,0,0,,,1\n"
    "4004,Calm,,,,,,,0,0,0,0,,,1\n4005,Calm,,,,,,,0,0,0,0,,,1\n4006,Calm,,,,,,,0,0,0,0,,,1\n"
    "3006,Slash,slash,1:10000|2:150|98:100,,,,,3,0,0,0,,,1\n"
    "5001,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n"
    "5002,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n"
    "5003,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n"
    "5004,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n"
    "5005,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n"
    "5006,Storm,storm,1:30000|2:600|99:800,,,,,1,0,0,0,,,1\n";

constexpr const char* kEnemySkills =
    "7001,Bite,slash,1:8000|2:150|98:120,,,,,2,0,0,0,,0,1\n"
    "7002,Hex,bolt,1:6000|2:700|98:150,,,,,3,0,0,0,,0,1\n"
    "7003,Lost,nowhere,1:8000|2:150|98:120,,,,,2,0,0,0,,0,1\n"
    "7004,Stare,idle,1:8000|2:150|98:120,,,,,2,0,0,0,,0,1\n"
    "7005,Quake,quake,1:3000|2:150|98:120|599:10000,,,,,5,0,0,0,,0,1\n";

constexpr const char* kEnemyHeader =
    "id,name,model,type,skill,skill_cast_sequence,body_wuxing,linggen,gongfa_xiuwei,tipo,qigan,extra_property,"
    "force_lv\n";
constexpr const char* kEnemies =
    "9001,Wolf,,1,7001,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9002,Shaman,,1,7002,0,3,2-2-2-2-2,20-20-2,400|40|10,10|10|1,,0\n"
    "9003,Stray,,1,7003,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9004,Gazer,,1,7004,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9005,Quaker,,1,7005,0,5,2-2-2-2-2,20-20-2,6000|60|20,10|10|1,,0\n";

constexpr const char* kStates =
    "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,max_use_times,"
    "default_use_times,is_show_icon,icon,is_auto_charge\n"
    "1,Burn,,,1,1,3,0,3,3,0,,0\n"
    "301,HuiXiang,,,0,0,3,1,9,1,0,,0\n"
    "5,Stun,,,1.5,1,0,1,1,1,0,,0\n"
    "407,Shield,,,0,0,3,1,1,1,0,,0\n"
    "502,HpRecover,,,1,0,0,0,99999,99999,0,,0\n"
    "503,MpRecover,,,1,0,0,0,99999,99999,0,,0\n"
    "510,LingYan,,,1,0,3,0,9,1,0,,0\n";

// Five slots in a row, 1.5 apart, across the formation sign.
constexpr const char* kZhenFa =
    "id,name,effect_type,effect_value,lv_add_value,slot_info,effect_show,desc\n"
    "1,Line,0,0,0,\"0|0_1_0_0_0_0_0,-225|0_1_0_0_0_0_0,225|0_1_0_0_0_0_0,-450|0_1_0_0_0_0_0,450|0_1_0_0_0_0_0\",,\n";

// ---- templates ----

constexpr const char* kBattleMap = R"({"name": "Arena", "components": [{"type": "BattleMapDefine",
  "_camera_size": 12, "_camera_target_euler": [50, 0, 0], "_view_bounds": [-15, -12, 30, 24],
  "_enemy_gen_p": "enemy_gen", "_player_gen_p": "player_gen",
  "_anchor_bottom_center": "bottom", "_anchor_top_center": "top"}],
  "children": [{"name": "enemy_gen", "id": "enemy_gen", "position": [0, 0, 5]},
               {"name": "player_gen", "id": "player_gen", "position": [0, 0, -5]},
               {"name": "bottom", "id": "bottom", "position": [0, 0, -10]},
               {"name": "top", "id": "top", "position": [0, 0, 10]}]})";

constexpr const char* kSixColours = R"(["#FFFFFF", "#81C784", "#4FC3F7", "#BA68C8", "#FFB74D", "#E57373"])";
const std::string kGlobalThings = std::string(R"({"name": "GlobalThings", "components": [{"type": "GlobalThings",
  "_hudun_colors": )") + kSixColours +
                                  R"(, "_enemy_colors": )" + kSixColours + R"(, "_item_skill_frame_colors": )" +
                                  kSixColours + R"(,
  "_battle_unit_huds": ["@Units/Hud", "@Units/Hud", "@Units/Hud", "@Units/Hud", "@Units/Hud", "@Units/Hud"]},
  {"type": "Utils", "_tip_obj": "@UI/Tip", "_tip_buff_obj": "@UI/Tip", "_tip_dlg": "tips", "_black_mask": "mask",
   "_black_mask_story": "story"}],
  "children": [{"name": "tips", "id": "tips"}, {"name": "mask", "id": "mask", "children": [
                 {"name": "story", "id": "story", "components": [{"type": "Label"}]}]}]})";

/// The components of a body on the battle ground: model with its turning rig, capsule, hit points.
std::string Body(const std::string& extra_components) {
  return R"("components": [)" + extra_components + R"(
    {"type": "UnitBattleControl"},
    {"type": "UnitModelControl", "_min_target_gap": 0.05, "_unit_total": "total", "_sub_look_at": "look", "_hud_point": "hud",
     "_hit_point": "hit", "_fire_point": "fire", "_center_point": "centre"},
    {"type": "CapsuleCollider", "_radius": 0.5, "_height": 2}],
  "children": [{"name": "total", "id": "total", "children": [
                 {"name": "fire", "id": "fire", "position": [0, 1, 0.5]}]},
               {"name": "look", "id": "look"},
               {"name": "hud", "id": "hud", "position": [0, 2.2, 0]},
               {"name": "hit", "id": "hit", "position": [0, 1, 0]},
               {"name": "centre", "id": "centre", "position": [0, 1, 0]}])";
}

std::string EnemyTemplateText(int32_t id, const char* name) {
  return std::string(R"({"name": ")") + name + R"(", )" +
         Body(R"({"type": "UnitControl", "_data": {"_id": )" + std::to_string(id) + R"(, "_unit_type": "Creep"}},)") +
         "}";
}

/// A skill definition: one main action at `time`, the cast ending at `duration`.
std::string SkillTemplate(const char* type, const std::string& action, float time, float duration) {
  return std::string(R"({"name": "skill", "components": [{"type": "SkillDataDefine", "_skill": {"_type": ")") + type +
         R"(", "_timeLine": {"_padding_end_duration": )" + std::to_string(duration - time) +
         R"(, "_nodes": [{"_time": )" + std::to_string(time) + R"(, "_action": )" + action + "}]}}}]}";
}

struct Content {
  const char* path;
  std::string text;
};

std::vector<Content> Templates() {
  const std::string strike =
      R"({"type": "FireBulletAction", "_prefab": "@Effects/Strike", "_skill_target": "EnemyFront"})";
  const std::string bolt = R"({"type": "FireBulletAction", "_prefab": "@Effects/Bolt", "_skill_target": "EnemyFront"})";
  const std::string mend =
      R"({"type": "FireBulletAction", "_prefab": "@Effects/Strike", "_skill_target": "TeammateHPLow"})";
  // The heroes' areas are aimed at fixed points, which only enemies' casts record.
  const std::string quake = R"({"type": "FireAoeAction", "_prefab": "@Effects/Quake", "_skill_target": "EnemyFront",
    "_effect_pos": "GoToTarget", "_fixed_launch_pos": true})";
  // An enemy's area lands where its target stands, after a warning on the ground.
  const std::string enemy_quake = R"({"type": "FireAoeAction", "_prefab": "@Effects/Quake",
    "_skill_target": "EnemyFront", "_effect_pos": "GoToTarget", "_show_warning_effect": true})";
  const std::string stare = R"({"type": "PlaySoundAction", "_sound_name": "stare"})";
  return {
      {"BattleMap/1.json", kBattleMap},
      {"Units/Hero.json", std::string(R"({"name": "Hero", )") + Body("") + "}"},
      {"Units/Wolf.json", EnemyTemplateText(BattleWorld::kWolf, "Wolf")},
      {"Units/Shaman.json", EnemyTemplateText(BattleWorld::kShaman, "Shaman")},
      {"Units/Stray.json", EnemyTemplateText(BattleWorld::kStray, "Stray")},
      {"Units/Gazer.json", EnemyTemplateText(BattleWorld::kGazer, "Gazer")},
      {"Units/Quaker.json", EnemyTemplateText(BattleWorld::kQuaker, "Quaker")},
      {"Units/Ghost.json", EnemyTemplateText(BattleWorld::kGhost, "Ghost")},
      {"Units/Hud.json", R"({"name": "Hud", "components": [{"type": "UnitHudInfoControl"}]})"},
      {"GlobalThings.json", kGlobalThings},
      {"UI/Tip.json", R"({"name": "Tip", "components": [{"type": "TipControl", "_tip": "text"}],
        "children": [{"name": "text", "id": "text", "components": [{"type": "Label"}]}]})"},
      {"Units/Button.json", R"({"name": "Button", "components": [{"type": "BattleSkillButtonControl",
        "_hud_control": "hud"}], "children": [{"name": "hud", "id": "hud",
        "components": [{"type": "UnitHudInfoControl"}]}]})"},
      // A strike lands where its target stands at once; the bolt flies straight and hits what it touches.
      {"Effects/Strike.json", R"({"name": "Strike", "components": [{"type": "EffectSingleTarget",
        "_fly_or_static": false, "_duration": 0.2}]})"},
      {"Effects/Bolt.json", R"({"name": "Bolt", "components": [
        {"type": "SphereCollider", "_radius": 0.3, "_is_trigger": true},
        {"type": "ColliderEvent"},
        {"type": "EffectSingleTarget", "_fly_or_static": true, "_track_type": "Direction", "_current_speed": 12,
         "_fly_duration": 1.2, "_collider_event": "Bolt"}]})"},
      {"Effects/Quake.json", R"({"name": "Quake", "components": [
        {"type": "SphereCollider", "_radius": 2.5, "_is_trigger": true},
        {"type": "AreaOfEffect", "_duration": 0.5, "_hit_duration": 0.2}]})"},
      {"GongFaEffect/base.json", SkillTemplate("Basic", strike, 0.2f, 0.5f)},
      {"GongFaEffect/slash.json", SkillTemplate("Basic", strike, 0.2f, 0.5f)},
      {"GongFaEffect/bolt.json", SkillTemplate("Basic", bolt, 0.2f, 0.5f)},
      {"GongFaEffect/mend.json", SkillTemplate("Basic", mend, 0.3f, 0.6f)},
      {"GongFaEffect/quake.json", SkillTemplate("Basic", quake, 0.4f, 0.8f)},
      {"GongFaEffect/storm.json", SkillTemplate("Anger", quake, 0.3f, 1.0f)},
      {"EnemySkill/slash.json", SkillTemplate("Basic", strike, 0.3f, 0.6f)},
      {"EnemySkill/bolt.json", SkillTemplate("Basic", bolt, 0.3f, 0.6f)},
      {"EnemySkill/idle.json", SkillTemplate("Basic", stare, 0.3f, 0.6f)},
      {"EnemySkill/quake.json", SkillTemplate("Basic", enemy_quake, 0.4f, 0.8f)},
  };
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

Handle<Transform> Node(Engine& engine, const char* name, Transform* parent) {
  return Handle<Transform>(&engine.CreateObject(name, parent)->Transform());
}

}  // namespace

BattleWorld::BattleWorld(Engine& engine_, const std::filesystem::path& content) : engine(engine_) {
  WriteContent(content);
  engine.Service<Resources>().SetRoot(content);
  BuildScene();
}

void BattleWorld::WriteContent(const std::filesystem::path& content) {
  const std::filesystem::path tables = content / "GlobalTables";
  Write(tables / "Skill.csv", std::string(kSkillTableHeader) + kHeroSkills);
  Write(tables / "EnemySkill.csv", std::string(kSkillTableHeader) + kEnemySkills);
  Write(tables / "Enemy.csv", std::string(kEnemyHeader) + kEnemies);
  Write(tables / "State.csv", kStates);
  Write(tables / "ZhenFa.csv", kZhenFa);
  Write(tables / "BenMingAttr.csv", "id,name,effect,is_percent\n");
  Write(tables / "BenMing.csv", "id,name,attr_groups\n0,none,\n");
  for (const Content& file : Templates()) Write(content / file.path, file.text);
}

bool BattleWorld::LoadTables() {
  Handle<GlobalTableManager> tables = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  std::vector<Routine> loads;
  loads.push_back(
      GlobalBenMingAttrTable::Instance().Load("BenMingAttr.csv", &GlobalBenMingAttrTable::DefaultParser::Parse));
  loads.push_back(GlobalBenMingTable::Instance().Load("BenMing.csv", &GlobalBenMingTable::DefaultParser::Parse));
  loads.push_back(GlobalGongFaTable::Instance().Load("Skill.csv", &GlobalGongFaTable::DefaultParser::Parse));
  loads.push_back(
      GlobalEnemySkillTable::Instance().Load("EnemySkill.csv", &GlobalEnemySkillTable::DefaultParser::Parse));
  loads.push_back(GlobalEnemyTable::Instance().Load("Enemy.csv", &GlobalEnemyTable::DefaultParser::Parse));
  loads.push_back(GlobalStateTable::Instance().Load("State.csv", &GlobalStateTable::DefaultParser::Parse));
  loads.push_back(GlobalZhenFa::Instance().Load("ZhenFa.csv", &GlobalZhenFa::DefaultParser::Parse));
  loads.push_back(GlobalCharacterTable::Instance().Load());
  for (Routine& load : loads) {
    RoutineHandle handle = tables->StartRoutine(std::move(load));
    for (int frame = 0; frame < 100 && handle.Running(); ++frame) engine.Step(kFrame);
    if (handle.Running()) return false;
  }
  return true;
}

void BattleWorld::BuildScene() {
  MyPlayerPrefs::SetUid(kPlayerUid);
  MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
  Resources& resources = engine.Service<Resources>();

  Handle<GameObject> things_object = engine.Instantiate(*resources.LoadTemplate("GlobalThings"));
  engine.Service<SingleInstances>().Cache(things_object->GetComponent<GlobalThings>());

  Handle<GameObject> root = engine.CreateObject("battle");
  battle = root->AddComponent<BattleManager>();
  progress = root->AddComponent<BattleProgressControl>();
  root->AddComponent<EnemyWaveControl>();
  root->AddComponent<BattleMapStateManager>();
  Handle<EnemyGroupDefineList> presets = root->AddComponent<EnemyGroupDefineList>();
  battle->_preset_enemys = presets;

  battle->_map_scene = engine.CreateObject("map_scene");
  battle->_battle_scene = engine.CreateObject("battle_scene");
  battle->_battle_ui = engine.CreateObject("battle_ui");
  Transform* scene = &battle->_battle_scene->Transform();
  battle->_battle_map_p = Node(engine, "maps", scene);
  battle->_unit_p = Node(engine, "units", scene);
  battle->_dead_unit_p = Node(engine, "dead_units", scene);
  battle->_unit_hud_p = Node(engine, "unit_huds", &battle->_battle_ui->Transform());
  battle->_damage_hud_p = Node(engine, "damage_huds", &battle->_battle_ui->Transform());
  battle->_action_btns_p = Node(engine, "buttons", &battle->_battle_ui->Transform());
  battle->_action_btn_obj = resources.LoadTemplate("Units/Button");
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
  JoyStickControl::Instance();
  ShenBaoManager::Instance();
  InstallRecordingDialog<ZhenXingDlg>();
  InstallRecordingDialog<EquipBag>();

  group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  group->_battle_ground_index = 1;
  presets->_list.push_back(group);
}

void BattleWorld::SetParty(const std::vector<int32_t>& hero_ids, int32_t level) {
  Handle<GameObject> hero_template = engine.Service<Resources>().LoadTemplate("Units/Hero");
  for (int32_t id : hero_ids) {
    if (data->FindHeroById(id)) continue;
    auto hero = engine.CreateObject("hero_" + std::to_string(id))->AddComponent<UnitControl>();
    hero->_battle_obj = hero_template;
    hero->_data->_id = id;
    hero->_data->_level = level;
    hero->_data->Init(*GlobalCharacterTable::Instance().SeekData(id), {}, {});
    hero->SetupUnit(nullptr, nullptr);
    const std::string basic = std::to_string(3000 + (id == 1000 ? 1 : id + 1));
    const std::string ultimate = std::to_string(5000 + (id == 1000 ? 1 : id + 1));
    hero->SetSkillSequenceSettingList(1, {SkillSequenceSetting::Load("1^" + basic + "^" + ultimate + "^")});
    data->GetHeros().push_back(hero);
  }
  auto formation = MakeRef<ZhenFaData>();
  formation->_id = kFormationId;
  formation->_lv = 1;
  formation->_units = hero_ids;
  DialogRecorder::Current().SetResult("ZhenXingDlg", "GetActivatedZhenXing", formation);
}

void BattleWorld::SetWaves(const std::vector<std::vector<std::vector<int32_t>>>& segments, int32_t level,
                           float countdown) {
  group->_enemy_segments.clear();
  for (const auto& waves : segments) {
    auto segment = MakeRef<EnemySegmentDefine>();
    for (const auto& enemies : waves) {
      auto wave = MakeRef<EnemyWaveDefine>();
      wave->_countdown = countdown;
      wave->_max_delay = 0.2f;
      for (int32_t id : enemies) {
        auto enemy = MakeRef<EnemyDefine>();
        enemy->_lv = level;
        enemy->_enemy_obj = EnemyTemplate(id);
        wave->_enemys.push_back(enemy);
      }
      segment->_waves.push_back(wave);
    }
    group->_enemy_segments.push_back(segment);
  }
}

Handle<GameObject> BattleWorld::EnemyTemplate(int32_t enemy_id) const {
  const char* name = "Units/Wolf";
  switch (enemy_id) {
    case kShaman: name = "Units/Shaman"; break;
    case kStray: name = "Units/Stray"; break;
    case kGazer: name = "Units/Gazer"; break;
    case kQuaker: name = "Units/Quaker"; break;
    case kGhost: name = "Units/Ghost"; break;
    case kNoTemplate: return {};
    default: break;
  }
  return engine.Service<Resources>().LoadTemplate(name);
}

void BattleWorld::Start(bool allow_retreat) {
  battle->StartPresetBattle(kPresetIndex, NotifyBattleOver::Keyed([this](bool win) { results.push_back(win); }),
                            allow_retreat);
}

}  // namespace brevink
