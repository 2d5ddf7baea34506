/*
 * Builds a name by drawing one entry from the family names and appending one from the lists that
 * fit the sex. GetRandomName first sees that all five lists are loaded, whatever the sex; Draw
 * then treats the lists it is given as one long row and picks a single index in it. The lists
 * belong to the running engine, so later calls reuse them without reading the files again.
 */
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
    // Splitting at either character can leave an empty piece between CR and LF or after the last
    // line; keeping it would let a draw give a blank name.
    if (!line.empty()) names.push_back(std::move(line));
  }
  return names;
}

const NameList& Loaded(Engine& engine, std::optional<NameList>& list, std::string_view name) {
  // An unset optional means not read yet, while an empty list means read without result, so a
  // missing file is neither tried nor logged again.
  if (!list) list = LoadList(engine, name);
  return *list;
}

/// One name of the pool, every name equally likely; empty for an empty pool.
std::string Draw(Engine& engine, std::initializer_list<const NameList*> pool) {
  std::size_t total = 0;
  for (const NameList* list : pool) total += list->size();
  if (total == 0) return {};
  auto index = static_cast<std::size_t>(engine.Random().Range(0, static_cast<int32_t>(total)));
  // Walks the index down to the list that holds it: with lists of 3 and 5 names, index 4 passes
  // the first list, becomes 1 and gives the second name of the second list.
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
  const NameList& male1 = Loaded(engine, lists._male1, "male1");
  const NameList& male2 = Loaded(engine, lists._male2, "male2");
  const NameList& female1 = Loaded(engine, lists._female1, "female1");
  const NameList& female2 = Loaded(engine, lists._female2, "female2");
  const NameList& xing = Loaded(engine, lists._xing, "xing");

  std::string name = Draw(engine, {&xing});
  switch (sex) {
    case eNickNameSexType::Female: name += Draw(engine, {&female1, &female2}); break;
    case eNickNameSexType::Male: name += Draw(engine, {&male1, &male2}); break;
    case eNickNameSexType::NoRequirement: name += Draw(engine, {&male1, &male2, &female1, &female2}); break;
    default: break;
  }
  return name;
}

}  // namespace brevink
