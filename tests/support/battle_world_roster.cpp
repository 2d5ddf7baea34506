// The battle world's tables, its party and its waves of enemies.
#include <string>
#include <utility>
#include <vector>

#include "game/battle/enemy_group_define.hpp"
#include "game/player/data_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "support/battle_world.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// The id of the "Line" row in ZhenFa.csv, the only formation written there; it has five slots.
constexpr int32_t kFormationId = 1;

}  // namespace

// Runs the loads one after another as routines on the manager component. It stops at the first
// that is still running after its 100 frames, about 3.3 s of engine time, and returns false
// without starting the rest. True means that each routine ended in time.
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

// Adds the heroes that the player's data lacks; one already there keeps its old level and skills.
// LoadTables must have succeeded first, and each new id needs a character row, since the result of
// SeekData is dereferenced unchecked.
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
    // Hero 1000 gets skills 3001 and 5001, and any other id is shifted by one: hero 1 gets 3002
    // and 5002, hero 5 gets 3006 and 5006. Only 1000 and 1 to 5 therefore lead to their own rows
    // in Skill.csv.
    const std::string basic = std::to_string(3000 + (id == 1000 ? 1 : id + 1));
    const std::string ultimate = std::to_string(5000 + (id == 1000 ? 1 : id + 1));
    hero->SetSkillSequenceSettingList(1, {SkillSequenceSetting::Load("1^" + basic + "^" + ultimate + "^")});
    data->GetHeros().push_back(hero);
  }
  // Takes the whole list, heroes skipped above included, so a second call replaces the line-up
  // although the heroes stay in the data.
  auto formation = MakeRef<ZhenFaData>();
  formation->_id = kFormationId;
  formation->_lv = 1;
  formation->_units = hero_ids;
  // The answer must be held in exactly the operation's result type, because AnswerAs casts it
  // without conversion.
  DialogRecorder::Current().SetResult("ZhenXingDlg", "GetActivatedZhenXing", formation);
}

// The nesting is segments, then waves, then enemy ids: {{{a, b}, {c}}} is one segment of two
// waves. Earlier segments are dropped, a repeated id gives another enemy, and each wave gets the
// same countdown.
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

}  // namespace brevink
