// The dialogs that stories open: full-screen pages, a titled story text, a general tip and the name input. Each
// list names a dialog's operations in declaration order; see dialog.hpp for what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_FULL_SCREEN_STORY_DLG(OP)                                                                             \
  OP(void, ShowStory, (StoryPageList pages, Action on_story_over, bool auto_play), (pages, on_story_over, auto_play))

#define BREVINK_GENERAL_TIP_DLG(OP)                                            \
  OP(void, ShowUp, (std::string title, std::string content), (title, content))

#define BREVINK_INPUT_PLAYER_NAME_DLG(OP)                         \
  OP(void, ShowUp, (Ref<InputPlayerNameConfig> config), (config))

#define BREVINK_SHOW_STORY_DLG(OP)                                                      \
  OP(void, ShowUp, (std::string title, std::string content, Action on_show_story_over), \
     (title, content, on_show_story_over))

/// The story dialogs, for whatever is made of every dialog.
#define BREVINK_STORY_DIALOGS(DIALOG)                       \
  DIALOG(FullScreenStoryDlg, BREVINK_FULL_SCREEN_STORY_DLG) \
  DIALOG(GeneralTipDlg, BREVINK_GENERAL_TIP_DLG)            \
  DIALOG(InputPlayerNameDlg, BREVINK_INPUT_PLAYER_NAME_DLG) \
  DIALOG(ShowStoryDlg, BREVINK_SHOW_STORY_DLG)

// clang-format on

namespace brevink {

BREVINK_STORY_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
