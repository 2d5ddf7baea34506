// The build's bundling script names a story script by its folder, so that the runner finds the scripts
// kept in StoryScripts/ under the names it looks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/story/stage_apis.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "platform/script/script_core.hpp"
#include "platform/script/script_host.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class StoryBundleTest : public StoryFixture {
 protected:
  /// Runs the bundling script over `sources/` and returns the bundle's text.
  std::string Bundle() {
    const std::string command =
        std::string("\"") + BREVINK_CMAKE_COMMAND + "\" -DSOURCES=\"" + (folder.Path() / "sources").string() +
        "\" -DBUNDLE=\"" + (folder.Path() / "bundle").string() + "\" -DSYMBOLS=\"" +
        (folder.Path() / "symbols").string() + "\" -P \"" BREVINK_SOURCE_DIR "/scripts/bundle_hotfix.cmake\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Read("bundle");
  }

  std::string Read(const std::string& name) {
    std::ifstream file(folder.Path() / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  TempFolder folder;
};

TEST_F(StoryBundleTest, AStoryScriptFromTheSubfolderLoadsUnderItsStoryName) {
  folder.Write("sources/StoryScripts/story_gate.lua",
               "local S = {}\nS.__index = S\nfunction S:Main()\n  gate_opened = 1\nend\nreturn S\n");
  folder.Write("sources/Top.lua", "return {}\n");
  engine.Service<ScriptHost>().LoadBundle(Bundle());
  stories::RegisterStoryScriptTypes(engine.Service<ScriptHost>());
  EXPECT_TRUE(engine.Service<ScriptHost>().HasModule("HotFix_Project.Top"));
  EXPECT_FALSE(engine.Service<ScriptHost>().HasModule("HotFix_Project.story_gate"));
  EXPECT_NE(Read("symbols").find(R"("HotFix_Project.StoryScripts.story_gate": "StoryScripts/story_gate.lua")"),
            std::string::npos);

  ASSERT_TRUE(runner->CheckStoryExist("story_gate"));
  runner->Play("story_gate", nullptr);
  StepFrames(4);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_EQ(Global("gate_opened"), 1);
}

}  // namespace
}  // namespace brevink
