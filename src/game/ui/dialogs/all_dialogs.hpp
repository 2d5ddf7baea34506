// Every abstract dialog class, for what is made of all of them at once: the script binder's table of
// operations, and tests that stand a recording dialog in for each.
#pragma once

#include <string_view>
#include <vector>

#include "game/ui/dialogs/account.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/craft.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "game/ui/dialogs/story.hpp"

// clang-format off
/// Applies DIALOG(Name, OPS) to every dialog class, topic by topic.
#define BREVINK_ALL_DIALOGS(DIALOG) \
  BREVINK_ACCOUNT_DIALOGS(DIALOG)   \
  BREVINK_BAG_DIALOGS(DIALOG)       \
  BREVINK_CRAFT_DIALOGS(DIALOG)     \
  BREVINK_HERO_DIALOGS(DIALOG)      \
  BREVINK_MAP_DIALOGS(DIALOG)       \
  BREVINK_QUEST_DIALOGS(DIALOG)     \
  BREVINK_SHOP_DIALOGS(DIALOG)      \
  BREVINK_STORY_DIALOGS(DIALOG)
// clang-format on

namespace brevink {

struct DialogDescription {
  std::string_view name;
  const std::vector<DialogOperation>* operations;
};

/// Every dialog class with its operations, topic by topic.
const std::vector<DialogDescription>& AllDialogs();

}  // namespace brevink
