// The talk of a village's unit heads: a cell may offer variants "a|b", optionally after one "prefix:".
#include "game/map/world/village/village_ui_manager.hpp"

#include "platform/base/text.hpp"

namespace brevink {

std::string VillageUIManager::ChooseTalkVariant(const std::string& talk, int32_t (*pick)(int32_t count)) {
  if (talk.find('|') == std::string::npos) return talk;
  std::string prefix;
  std::string variants = talk;
  if (talk.find(':') != std::string::npos) {
    std::vector<std::string> parts = Split(talk, ':');
    if (parts.size() == 2) {
      prefix = parts[0] + ":";
      variants = parts[1];
    }
  }
  std::vector<std::string> choices = Split(variants, '|');
  if (choices.empty()) return prefix;
  const int32_t index = pick(static_cast<int32_t>(choices.size()));
  return prefix + choices[static_cast<size_t>(index) < choices.size() ? static_cast<size_t>(index) : 0];
}

}  // namespace brevink
