// Applying a reply grows with its actions and no faster: an action list ten times as long costs at
// most 12 times as much to apply.
#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/running_engine.hpp"
#include "ratio.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::bench {
namespace {

// Must equal the number of add calls in AddBlock, since the actions counter and the 560 and 5,600
// in the figure's name rest on it: 14 * 40 = 560.
constexpr int kActionsPerBlock = 14;
constexpr int kBlocks = 40;

/// One block of the actions of a busy reply: currencies, counters, bags, combine states, shops and more.
void AddBlock(boost::json::array& actions, int block) {
  // Each action is an object with its code under "a" and its payload under "v"; the payload is
  // always text, even for a single number.
  auto add = [&actions](int32_t code, std::string value) {
    actions.push_back(boost::json::object{{"a", code}, {"v", std::move(value)}});
  };
  // The block number goes into some payloads, so those differ from block to block; the bag, shop
  // and other fixed payloads repeat unchanged.
  const std::string n = std::to_string(block);
  std::string bag;
  // Twenty entries that differ only in their third field, 0 to 19: "101^1^0^1,101^1^1^1," and so
  // on, with no leading comma.
  for (int pos = 0; pos < 20; ++pos) bag += (pos ? "," : "") + std::string("101^1^") + std::to_string(pos) + "^1";
  std::string counters;
  for (int id = 0; id < 10; ++id) counters += (id ? "|" : "") + std::to_string(id) + "^" + n;
  add(10, "1^" + n + "^1,2^30^0,5^" + n + "^2");
  add(50, counters);
  add(51, "3^" + n);
  add(201, bag);
  add(202, "3#102^1^1^1,4#103^1^1^1");
  add(205, "0#19^1^1^" + n);
  add(203, "7,8");
  add(207, "1^1|2^2|3^3");
  add(208, "2^" + n);
  add(308, "12_0_0_1^0^0^10_,101^1^1^1$1^0^0^5,102^1^1^1$1^0^0^5");
  add(309, "12_1#103^1^1^2$1^0^0^6");
  add(334, n);
  add(15, n);
  add(503, "1");
}

boost::json::value ActionList(int blocks) {
  boost::json::array actions;
  for (int block = 0; block < blocks; ++block) AddBlock(actions, block);
  return boost::json::object{{"al", std::move(actions)}};
}

class Scene {
 public:
  Scene() {
    // Echo goes off and the sink goes in before the managers are made, so an error logged while
    // they are set up also counts as the first error.
    _engine.Log().SetEcho(false);
    // A reply that a manager of the scene cannot take logs an error; the figure would time the logging.
    _engine.Log().AddSink([this](const LogEntry& entry) {
      if ((entry.level == eLogLevel::Error || entry.level == eLogLevel::Exception) && _first_error.empty()) {
        _first_error = entry.context + ": " + entry.text;
      }
    });
    InstallAllQuietDialogs();
    ItemTextParser::Install();
    GameConfig::SetInstance(MakeRef<GameConfig>());
    Handle<GameObject> managers = _engine.CreateObject("managers");
    managers->AddComponent<DataControl>();
    _applier = managers->AddComponent<NetworkDataManager>();
    managers->AddComponent<ShopManager>();
    managers->AddComponent<EconomicSystem>();
    managers->AddComponent<QuestDataManager>();
    managers->AddComponent<AchievementManager>();
    managers->AddComponent<FuLuManager>();
    _engine.Step(1.0f / 60.0f);
  }
  void Apply(const boost::json::value& reply) { _applier->DisMessage("Bench", 1, 11, reply); }
  const std::string& FirstError() const { return _first_error; }
  Engine& GetEngine() { return _engine; }

 private:
  Engine _engine;
  std::string _first_error;
  Handle<NetworkDataManager> _applier;
};

// Built at the first call and shared by both halves, so what earlier replies left in the managers
// is still there for later ones.
Scene& Players() {
  static Scene scene;
  return scene;
}

void ApplyReply(benchmark::State& state, int blocks) {
  static const boost::json::value small = ActionList(kBlocks);
  static const boost::json::value large = ActionList(kBlocks * 10);
  // Any count other than kBlocks picks the large list, so a third size would need a list of its
  // own.
  const boost::json::value& reply = blocks == kBlocks ? small : large;
  // This first call of Players builds the scene ahead of the loop, which keeps the setup out of
  // the timing.
  const RunningEngine running(Players().GetEngine());
  for (auto _ : state) Players().Apply(reply);
  // The first error is never cleared, so once one is logged, every later repetition of either half
  // fails too and the figure reports a miss.
  if (!Players().FirstError().empty()) state.SkipWithError(("the reply logged " + Players().FirstError()).c_str());
  state.counters["actions"] = static_cast<double>(blocks * kActionsPerBlock);
}

// Ten times the actions at a linear cost gives a ratio of 10; the target of 12 leaves a fifth on
// top for noise and fixed costs.
const bool ten_times = AddFigure({
    .name = "apply 5,600 reply actions / apply 560",
    .target = 12.0,
    .measured = [](benchmark::State& state) { ApplyReply(state, kBlocks * 10); },
    .baseline = [](benchmark::State& state) { ApplyReply(state, kBlocks); },
});

}  // namespace
}  // namespace brevink::bench
