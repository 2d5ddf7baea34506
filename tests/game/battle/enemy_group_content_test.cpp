// An enemy group written in content names the dungeon it belongs to.
#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// Each test gets its own temporary folder as the content root, so a template name such as
// "Dungeon" can only resolve to a file the test has written there itself.
class EnemyGroupContentTest : public EngineFixture {
 protected:
  EnemyGroupContentTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(EnemyGroupContentTest, AGroupInADungeonFileBelongsToThatDungeonInEveryCopy) {
  // The group names its dungeon by the text "cave", which matches the root object's id and not its
  // display name "Cave". Loading has to turn that text into a reference to the FuBenDefine
  // component on the same root.
  folder.Write("Dungeon.json", R"({
    "name": "Cave", "id": "cave", "components": [{"type": "FuBenDefine", "_uni_id": 9001, "_fb_type": "FuBen"}],
    "children": [{"name": "Wolves", "components": [{"type": "EnemyGroupDefine", "_belong_fuben": "cave"}]}]})");
  auto prototype = engine.Service<Resources>().LoadTemplate("Dungeon");
  ASSERT_TRUE(prototype);
  // Copying must also redirect references that point inside the template, or every copy's group
  // would still lead to the template's dungeon.
  auto copy = engine.Instantiate(*prototype);
  Handle<FuBenDefine> dungeon = copy->GetComponent<FuBenDefine>();
  Transform* wolves = copy->Transform().Find("Wolves");
  ASSERT_TRUE(dungeon);
  ASSERT_TRUE(wolves);
  Handle<EnemyGroupDefine> group = wolves->Object().GetComponent<EnemyGroupDefine>();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->_belong_fuben, dungeon);  // the copy's own dungeon, not the template's
}

}  // namespace
}  // namespace brevink
