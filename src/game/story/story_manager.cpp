#include "game/story/story_manager.hpp"

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_nodes.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

void StoryAsset::Describe(Type<StoryAsset>& type) {
  type.Field("_key", &StoryAsset::_key).Field("_asset", &StoryAsset::_asset);
}

void StoryAssetDefine::Describe(Type<StoryAssetDefine>& type) {
  type.Base<Component>().Field("assets", &StoryAssetDefine::assets).Method("FindAsset", &StoryAssetDefine::FindAsset);
}
BREVINK_TYPE(StoryAssetDefine)

void StoryContext::Describe(Type<StoryContext>& type) { type.Field("_id", &StoryContext::_id); }

void StoryManager::Describe(Type<StoryManager>& type) {
  using M = StoryManager;
  type.Base<Component>()
      .Field("_stage_p", &M::_stage_p)
      .Field("_global_camera", &M::_global_camera)
      .Field("_camera_follow", &M::_camera_follow)
      .Field("_auto_cam", &M::_auto_cam)
      .Field("_auto_camera_size", &M::_auto_camera_size)
      .Method("PlayStory", static_cast<void (M::*)(std::string, Delegate<void()>)>(&M::Play))
      .Method("Stop", &M::Stop)
      .Method("IsPlaying", &M::IsPlaying)
      .Method("CheckStoryExist", &M::CheckStoryExist)
      .Method("IsStoryPlayingOrInQueue", &M::IsStoryPlayingOrInQueue);
}
BREVINK_TYPE(StoryManager)

}  // namespace brevink
