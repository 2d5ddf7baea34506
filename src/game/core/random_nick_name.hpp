// RandomNickName: proposes a player name, a family name followed by a given name, drawn from the word
// lists "RandomNames/male1", "male2", "female1", "female2" and "xing" (family names) of the content.
#pragma once

#include <string>

#include "platform/base/enum.hpp"

namespace brevink {

BREVINK_ENUM(eNickNameSexType, NoRequirement = 0, Male = 1, Female = 2)

class RandomNickName {
 public:
  /// A family name and, by `sex`, a given name, each uniformly from its lists laid end to end. A list
  /// that is missing counts as empty (logged once a run); an unknown sex gives no given name.
  static std::string GetRandomName(eNickNameSexType sex);
};

}  // namespace brevink
