// A scene with the story runner, the talk panel and a hot-update host whose bundle holds the story
// scripts of a test, each a Lua class "HotFix_Project.StoryScripts." + id. One fixed step per frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/engine_fixture.hpp"

namespace brevink {

class StoryManager;
class TalkChoiceItem;
class TalkManager;

class StoryFixture : public EngineFixture {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  StoryFixture();

  /// The choice rows now shown.
  std::vector<Handle<TalkChoiceItem>> ChoiceRows();

  std::string GlobalText(const std::string& expression);

  /// Loads story scripts: each pair is an id and the body of its Main (a Lua function body over `self`).
  void Scripts(const std::vector<std::pair<std::string, std::string>>& stories);

  /// A Lua global as a number, -99 when it is not one.
  double Global(const std::string& expression);

  /// Ends a story that waits on a talk: clicks until the talk session is over.
  void ClickThroughTalk(int max_clicks = 20);

  static std::string Quoted(const std::string& text);

  Handle<StoryManager> runner;
  Handle<TalkManager> talk;
};

}  // namespace brevink
