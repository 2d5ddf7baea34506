// Records that the story nodes hand to the story dialogs: the pages of a full-screen story and what
// the name input asks for.
#pragma once

#include <string>

#include "game/ui/dialogs/contract_types.hpp"

namespace brevink {

/// One page of a full-screen story: a picture path and its text.
class FullScreenStoryPageData {
 public:
  std::string _image;
  std::string _text;
};

/// What the name input asks for, the text it starts with, whether it may be dismissed, and what it
/// calls when it closes.
class InputPlayerNameConfig {
 public:
  eInputNameType _type = eInputNameType::PlayerName;
  std::string _default_name;
  Action _on_closed_callback;
  bool _can_cancel = false;
};

}  // namespace brevink
