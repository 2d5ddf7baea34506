// Filling, filtering and sorting the bag's item grid grows with the items: a grid of 2,000 magic tools
// costs at most 15 times one of 200. Each round shows the whole list, files it under a two-kind filter
// and files it again without one.
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/player/data_control.hpp"
#include "game/server/game_config.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/running_engine.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kSmall = 200;
constexpr int kLarge = 2'000;
constexpr int kToolIds = 10;
constexpr std::array<eItemType, 4> kKinds{eItemType::Jian, eItemType::Qiang, eItemType::Chui, eItemType::Qi};
constexpr float kFrameSeconds = 1.0f / 30.0f;

/// The tool table for the icons and names of the cells, in a folder of its own.
std::filesystem::path WriteTables() {
  const std::filesystem::path root = ScratchFolder("brevink_grid_bench");
  std::filesystem::create_directories(root / "content" / "GlobalTables");
  std::ofstream tools(root / "content" / "GlobalTables" / "FaQi.csv");
  tools << "id,name,model,value,desc,source\n";
  for (eItemType kind : kKinds) {
    for (int id = 1; id <= kToolIds; ++id) {
      tools << static_cast<int>(kind) * 10'000 + id << ",Tool " << id << ",tool_" << id << ",0-1,,\n";
    }
  }
  return root;
}

/// Tools of every kind, level, quality and forge level, in an order unlike the grid's.
ItemList Tools(int count) {
  ItemList tools;
  for (int index = 0; index < count; ++index) {
    const int mixed = (index * 7'919) % count;
    auto tool = MakeRef<FaQi>(kKinds[static_cast<std::size_t>(mixed % 4)], 1 + mixed % 6, 1 + mixed % kToolIds, 1,
                              static_cast<eItemQuality>(mixed % 4), nullptr, mixed % 4, false, -1, nullptr, 0);
    tool->_bag_pos = index;
    tools.push_back(tool);
  }
  return tools;
}

/// A grid with its own engine, filled again and again with one list of tools.
class World {
 public:
  explicit World(int count) {
    const std::filesystem::path root = WriteTables();
    _engine.App().SetFolders(root / "content", root / "user");
    // The tables are read from the content folder as the editor reads them; a device reads its copy in
    // the persistent folder, which the start-up would first fill.
    _engine.App().SetEditor(true);
    GameConfig::SetInstance(MakeRef<GameConfig>());
    _engine.CreateObject("resources")->AddComponent<ResourceManager>();
    _engine.CreateObject("utils")->AddComponent<Utils>();
    _engine.CreateObject("data")->AddComponent<DataControl>();
    RoutineHandle load = _engine.CreateObject("tables")->AddComponent<Utils>()->StartRoutine(
        GlobalFaQiTable::Instance().Load("FaQi.csv", &GlobalFaQiTable::DefaultParser::Parse));
    while (load.Running()) _engine.Step(kFrameSeconds);

    auto holder = _engine.CreateObject("grid");
    _grid = holder->AddComponent<ItemContainerShow>();
    _grid->_item_parent = Handle<Transform>(&_engine.CreateObject("cells", &holder->Transform())->Transform());
    _grid->_item_obj = MakeCell();
    _grid->_empty_show = _engine.CreateObject("empty");
    _filter = MakeRef<FilterOptions>();
    _filter->_mode = eFilterMode::Filter;
    _filter->_selected_types = {eItemType::Jian, eItemType::Qiang};
    _tools = Tools(count);
  }

  void Round() {
    _grid->ShowItemList(_tools);
    _grid->Sort(_filter);
    _grid->Sort(nullptr);
    _engine.Step(kFrameSeconds);  // the cells of the last round go at the end of a frame
  }

  Engine& GetEngine() { return _engine; }

 private:
  /// A cell as the bag's template has it: icon, name, count and kind.
  Handle<GameObject> MakeCell() {
    auto cell = _engine.CreateObject("cell");
    cell->SetActive(false);
    auto item = cell->AddComponent<EquipItem>();
    auto icon = _engine.CreateObject("icon", &cell->Transform());
    item->_icon = icon->AddComponent<ItemIcon>();
    item->_icon->_icon = _engine.CreateObject("picture", &icon->Transform())->AddComponent<TextureWidget>();
    item->_name = _engine.CreateObject("name", &cell->Transform())->AddComponent<Label>();
    item->_count_lb = _engine.CreateObject("count", &cell->Transform())->AddComponent<Label>();
    item->_lb_type = _engine.CreateObject("type", &cell->Transform())->AddComponent<Label>();
    return cell;
  }

  Engine _engine;
  Handle<ItemContainerShow> _grid;
  Ref<FilterOptions> _filter;
  ItemList _tools;
};

/// Each half has a grid of its own: the first round of a repetition destroys the cells that the grid's
/// last round left, which must be as many as its own round makes, not as many as the other half's.
World& TheWorld(int count) {
  static World small(kSmall);
  static World large(kLarge);
  return count == kSmall ? small : large;
}

const bool registered = AddFigure({
    .name = "fill, filter and sort 2,000 items / 200 items",
    .target = 15.0,
    .measured =
        [](benchmark::State& state) {
          World& world = TheWorld(kLarge);
          const RunningEngine running(world.GetEngine());
          for (auto _ : state) world.Round();
        },
    .baseline =
        [](benchmark::State& state) {
          World& world = TheWorld(kSmall);
          const RunningEngine running(world.GetEngine());
          for (auto _ : state) world.Round();
        },
});

}  // namespace
}  // namespace brevink::bench
