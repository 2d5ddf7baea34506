// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/quests/talk.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

namespace stories {}  // namespace stories
}  // namespace brevink
