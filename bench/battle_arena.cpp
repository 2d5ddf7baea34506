#include "battle_arena.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <string>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/entity_memory.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::bench {

namespace {

constexpr int64_t kEndlessHp = int64_t{1} << 40;
constexpr float kEndlessSeconds = 1e9f;
constexpr int kMaxStartFrames = 200;
// Long enough for every delayed spawn and appearance to be over.
constexpr int kSettleFrames = 45;

std::size_t CountBelow(const Transform& node) {
  std::size_t count = 1 + node.Object().Components().size();
  for (const Transform* child : node.Children()) count += CountBelow(*child);
  return count;
}

}  // namespace

BattleArena::BattleArena() {
  // By process too: two benchmark runs at once on one machine must not remove each other's content.
  static int arenas = 0;
  _root = std::filesystem::temp_directory_path() /
          ("brevink_battle_arena_" + std::to_string(::getpid()) + "_" + std::to_string(++arenas));
  std::filesystem::remove_all(_root);
  _engine = std::make_unique<Engine>();
  _engine->App().SetFolders(_root / "content", _root / "user");
  _engine->App().SetEditor(true);
  _engine->CreateObject("resources")->AddComponent<ResourceManager>();
  _world = std::make_unique<BattleWorld>(*_engine, _root / "content");
  _world->LoadTables();
  // Only what goes wrong is printed: a benchmark that errs measures the wrong thing.
  _engine->Log().SetEcho(false);
  _engine->Log().AddSink([](const LogEntry& entry) {
    if (entry.level >= eLogLevel::Error) fmt::print(stderr, "[battle arena] {} {}\n", entry.context, entry.text);
  });
  _world->SetParty({1000, 1, 2, 3, 4});
}

BattleArena::~BattleArena() {
  _world.reset();
  _engine.reset();
  std::filesystem::remove_all(_root);
}

void BattleArena::StartFight(int enemies, bool endless) {
  std::vector<int32_t> wave;
  wave.reserve(static_cast<std::size_t>(enemies));
  for (int i = 0; i < enemies; ++i) wave.push_back(i % 3 == 2 ? BattleWorld::kShaman : BattleWorld::kWolf);
  _world->SetWaves({{wave}});
  _world->group->_battle_timeout_seconds = endless ? kEndlessSeconds : 0;
  _world->Start();
  for (int i = 0; i < kMaxStartFrames && _world->battle->GetBattleState() != BattleManager::eState::InBattleLoop; ++i) {
    Frame();
  }
  if (!endless) return;
  for (int i = 0; i < kSettleFrames; ++i) Frame();
  for (const auto* side : {&_world->battle->_hero_list, &_world->battle->_enemy_list}) {
    for (const Handle<UnitBattleControl>& unit : *side) {
      if (unit) unit->State()._hp = unit->State()._hp_max = kEndlessHp;
    }
  }
}

bool BattleArena::FightToTheEnd(int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (_world->battle->GetBattleState() == BattleManager::eState::OutOfBattle) {
      // Without a server the reports of every battle would queue up for good, and the recording dialogs
      // keep every call: neither is the battle's memory.
      CloudSave::Instance()._sending_queue.clear();
      DialogRecorder::Current().Clear();
      return true;
    }
    Frame();
  }
  return false;
}

std::size_t BattleArena::LiveObjects() const {
  std::size_t count = 0;
  for (const Handle<GameObject>& root : _engine->Roots()) {
    if (root) count += CountBelow(root->Transform());
  }
  return count;
}

std::size_t HeapInUse() { return mallinfo2().uordblks + detail::Entities().BytesInUse(); }

}  // namespace brevink::bench
