#include "game/core/random_nick_name.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {
namespace {

using NameList = std::vector<std::string>;

/// The word lists of the running engine, each read on first need and kept for the run.
struct NickNameLists {
  explicit NickNameLists(Engine&) {}
  std::optional<NameList> _male1;
  std::optional<NameList> _male2;
  std::optional<NameList> _female1;
  std::optional<NameList> _female2;
  std::optional<NameList> _xing;
};

NameList LoadList(Engine& engine, std::string_view name) {
  std::string path = "RandomNames/" + std::string(name);
  std::optional<Bytes> text = engine.Service<Resources>().LoadBytes(path + ".txt");
  if (!text) {
    LogError("cannot load TextAsset from " + path);
    return {};
  }
  NameList names;
  for (std::string& line : SplitAny(ToText(*text), "\r\n")) {
    if (!line.empty()) names.push_back(std::move(line));
  }
  return names;
}

void LoadMissing(Engine& engine, NickNameLists& lists) {
  std::pair<std::optional<NameList>*, std::string_view> order[] = {
      {&lists._male1, "male1"},     {&lists._male2, "male2"}, {&lists._female1, "female1"},
      {&lists._female2, "female2"}, {&lists._xing, "xing"},
  };
  for (auto& [list, name] : order) {
    if (!*list) *list = LoadList(engine, name);
  }
}

/// One name of the pool, every name equally likely; empty for an empty pool.
std::string Draw(Engine& engine, std::initializer_list<const NameList*> pool) {
  std::size_t total = 0;
  for (const NameList* list : pool) total += list->size();
  if (total == 0) return {};
  auto index = static_cast<std::size_t>(engine.Random().Range(0, static_cast<int32_t>(total)));
  for (const NameList* list : pool) {
    if (index < list->size()) return (*list)[index];
    index -= list->size();
  }
  return {};
}

}  // namespace

std::string RandomNickName::GetRandomName(eNickNameSexType sex) {
  Engine& engine = Engine::Current();
  NickNameLists& lists = engine.Service<NickNameLists>();
  LoadMissing(engine, lists);
  const NameList& male1 = lists._male1.value();
  const NameList& male2 = lists._male2.value();
  const NameList& female1 = lists._female1.value();
  const NameList& female2 = lists._female2.value();

  std::string name = Draw(engine, {&lists._xing.value()});
  switch (sex) {
    case eNickNameSexType::Female: name += Draw(engine, {&female1, &female2}); break;
    case eNickNameSexType::Male: name += Draw(engine, {&male1, &male2}); break;
    case eNickNameSexType::NoRequirement: name += Draw(engine, {&male1, &male2, &female1, &female2}); break;
    default: break;
  }
  return name;
}

}  // namespace brevink
