// What the battle world writes to its content folder: the table rows and the templates.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/battle_world.hpp"
#include "support/technique_table.hpp"

namespace brevink {

namespace {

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

// Ends with its own line break because WriteContent joins header and rows with nothing between. A
// row needs all thirteen fields, the empty ones included, or its later values slide under the
// wrong column.
constexpr const char* kEnemyHeader =
    "id,name,model,type,skill,skill_cast_sequence,body_wuxing,linggen,gongfa_xiuwei,tipo,qigan,extra_property,"
    "force_lv\n";
// The fifth field points into kEnemySkills, 9001 to 7001 and so on to 9005 and 7005, so ids must
// change in both tables together. The seventh field, body_wuxing, equals the ninth field of that
// skill's row: the Quaker has 5, as 7005 does. The Quaker's tipo starts with 6000, ten times the
// Wolf's 600.
constexpr const char* kEnemies =
    "9001,Wolf,,1,7001,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9002,Shaman,,1,7002,0,3,2-2-2-2-2,20-20-2,400|40|10,10|10|1,,0\n"
    "9003,Stray,,1,7003,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9004,Gazer,,1,7004,0,2,2-2-2-2-2,20-20-2,600|60|20,10|10|1,,0\n"
    "9005,Quaker,,1,7005,0,5,2-2-2-2-2,20-20-2,6000|60|20,10|10|1,,0\n";

// Carries its header in the same string, so WriteContent writes it as it stands. Read against that
// header, Burn has an interval of 1 with three uses both by default and at most, Stun an interval
// of 1.5 with one use, and the two recover rows 99999 uses.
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

// A complete JSON array, brackets included, so that it can be spliced in as a value without
// quotes. Its six entries match the six huds listed in kGlobalThings.
constexpr const char* kSixColours = R"(["#FFFFFF", "#81C784", "#4FC3F7", "#BA68C8", "#FFB74D", "#E57373"])";
// Joined at run time during static initialisation, unlike the constant strings around it, so
// WriteContent must not run from another source's static initialiser, where this could still be
// empty. The values "tips", "mask" and "story" are the ids of the children at the end, and a
// renamed child needs the same change in the component that refers to it.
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
  // Gives only a fragment: the caller adds the opening brace with the name, and the closing brace.
  // The extra components are pasted directly before the first fixed one, so they must be empty or
  // end with a comma. Each reference, such as "_fire_point": "fire", repeats a child's id. The
  // fire point hangs under "total" and so moves with it, 0.5 ahead, which is the capsule's radius;
  // the hit and centre points are at 1, half its height.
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

// Puts a UnitControl with the enemy's id in front of the common body. The hero template has none,
// because SetParty adds the UnitControl to a separate object and hands it the body as _battle_obj.
// The name is pasted unescaped, so it must not hold quotes or backslashes.
std::string EnemyTemplateText(int32_t id, const char* name) {
  return std::string(R"({"name": ")") + name + R"(", )" +
         Body(R"({"type": "UnitControl", "_data": {"_id": )" + std::to_string(id) + R"(, "_unit_type": "Creep"}},)") +
         "}";
}

/// A skill definition: one main action at `time`, the cast ending at `duration`.
std::string SkillTemplate(const char* type, const std::string& action, float time, float duration) {
  // The timeline stores the rest after the action rather than the whole length: time 0.2 and
  // duration 0.5 give a padding of 0.3. The duration must therefore not be less than the time, or
  // the padding turns negative. The action is pasted raw and has to be one whole JSON object.
  return std::string(R"({"name": "skill", "components": [{"type": "SkillDataDefine", "_skill": {"_type": ")") + type +
         R"(", "_timeLine": {"_padding_end_duration": )" + std::to_string(duration - time) +
         R"(, "_nodes": [{"_time": )" + std::to_string(time) + R"(, "_action": )" + action + "}]}}}]}";
}

// One file to write, its path relative to the content folder. The path is only a pointer and must
// outlive the entry, which the string literals in Templates do.
struct Content {
  const char* path;
  std::string text;
};

// The folder tells whose cast a template serves, so slash is written twice: a hero's strike comes
// at 0.2 and an enemy's at 0.3. A new name in the third column of a skill table needs a file here
// in the matching folder. GongFaEffect/base.json is the exception, as no row of the tables names
// it.
std::vector<Content> Templates() {
  // A prefab is named by "@" and its path without the extension: "@Effects/Strike" stands for
  // Effects/Strike.json below, so the two must be renamed together.
  const std::string strike =
      R"({"type": "FireBulletAction", "_prefab": "@Effects/Strike", "_skill_target": "EnemyFront"})";
  // The bolt's template flies at speed 12 for 1.2, which is 14.4 in all. That exceeds the ranges
  // of the skills that fire it, 8 for row 3002 and 7 for row 7002, so a target in range is reached
  // before the flight ends.
  const std::string bolt = R"({"type": "FireBulletAction", "_prefab": "@Effects/Bolt", "_skill_target": "EnemyFront"})";
  // Differs from the strike only in whom it picks. That it heals comes from the attribute 102:1 in
  // row 3003, not from this action.
  const std::string mend =
      R"({"type": "FireBulletAction", "_prefab": "@Effects/Strike", "_skill_target": "TeammateHPLow"})";
  // The heroes' areas are aimed at fixed points, which only enemies' casts record.
  const std::string quake = R"({"type": "FireAoeAction", "_prefab": "@Effects/Quake", "_skill_target": "EnemyFront",
    "_effect_pos": "GoToTarget", "_fixed_launch_pos": true})";
  // An enemy's area lands where its target stands, after a warning on the ground.
  const std::string enemy_quake = R"({"type": "FireAoeAction", "_prefab": "@Effects/Quake",
    "_skill_target": "EnemyFront", "_effect_pos": "GoToTarget", "_show_warning_effect": true})";
  // Has no target and no prefab, so a cast of skill 7004 runs its full time without sending out
  // anything that could hit.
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

// Replaces a file that already exists, so the content can be written again into the same folder.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, flushed and closed at the end of this statement, so the file can be
  // read as soon as the function returns.
  std::ofstream(file) << text;
}

}  // namespace

// Has to run before LoadTables, which asks for these same csv names, and before SetParty, which
// loads Units/Hero. The character table is loaded there without a file name and gets no file here.
void BattleWorld::WriteContent(const std::filesystem::path& content) {
  const std::filesystem::path tables = content / "GlobalTables";
  // Both skill tables share one header, so hero and enemy rows must keep the same fifteen fields.
  // The header has to bring its own line break, as nothing is put between it and the rows.
  Write(tables / "Skill.csv", std::string(kSkillTableHeader) + kHeroSkills);
  Write(tables / "EnemySkill.csv", std::string(kSkillTableHeader) + kEnemySkills);
  Write(tables / "Enemy.csv", std::string(kEnemyHeader) + kEnemies);
  Write(tables / "State.csv", kStates);
  Write(tables / "ZhenFa.csv", kZhenFa);
  // A header without rows: the table exists for LoadTables to load but holds no entries.
  Write(tables / "BenMingAttr.csv", "id,name,effect,is_percent\n");
  // The single row, id 0, ends in a comma, which leaves its attr_groups field empty.
  Write(tables / "BenMing.csv", "id,name,attr_groups\n0,none,\n");
  for (const Content& file : Templates()) Write(content / file.path, file.text);
}

}  // namespace brevink
