#include "game/story/stage_apis.hpp"

#include "game/story/story_nodes.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::stories {

void ActorApi::Describe(Type<ActorApi>& type) {
  using A = ActorApi;
  type.Field("_name", &A::_name)
      .Field("_game_object", &A::_game_object)
      .Method("Name", &A::Name)
      .Method("SetPosition", &A::SetPosition)
      .Method("SetRotation", &A::SetRotation)
      .Method("MoveTo", &A::MoveTo)
      .Method("MoveBy", &A::MoveBy)
      .Method("RotateTo", &A::RotateTo)
      .Method("MoveToAsync", &A::MoveToAsync)
      .Method("MoveByAsync", &A::MoveByAsync)
      .Method("RotateToAsync", &A::RotateToAsync);
}

void UnitModelApi::Describe(Type<UnitModelApi>& type) {
  using A = UnitModelApi;
  type.Field("_save_flags", &A::_save_flags)
      .Method("GameObject", &A::GameObject_)
      .Method("SetModelColliderEnabled", &A::SetModelColliderEnabled)
      .Method("ResetModelColliderEnabled", &A::ResetModelColliderEnabled)
      .Method("SetSaveFlags", &A::SetSaveFlags)
      .Method("HaveSetSaveFlag", &A::HaveSetSaveFlag)
      .Method("SetNoReaction", &A::SetNoReaction)
      .Method("ShowOrHide", &A::ShowOrHide)
      .Method("ResetShowOrHide", &A::ResetShowOrHide)
      .Method("SetPosition", &A::SetPosition)
      .Method("ResetPosition", &A::ResetPosition)
      .Method("ResetRotation", &A::ResetRotation)
      .Method("MoveToTarget", &A::MoveToTarget)
      .Method("ResetMoveSpeed", &A::ResetMoveSpeed)
      .Method("StopWalk", &A::StopWalk)
      .Method("SlowLookAt", &A::SlowLookAt);
}

void StageApi::Describe(Type<StageApi>& type) {
  using A = StageApi;
  type.Method("NewActor", &A::NewActor)
      .Method("DestroyActor", &A::DestroyActor)
      .Method("DestroyAllActors", &A::DestroyAllActors)
      .Method("DestroyActorOnVillageState", &A::DestroyActorOnVillageState)
      .Method("FindActor", &A::FindActor)
      .Method("GetPlayer", &A::GetPlayer)
      .Method("GetPlayers", &A::GetPlayers)
      .Method("GetNpc", &A::GetNpc)
      .Method("ResetAllUnitModels", &A::ResetAllUnitModels)
      .Method("GetMapAsset", &A::GetMapAsset);
}

void CameraApi::Describe(Type<CameraApi>& type) {
  using A = CameraApi;
  type.Method("EnableFollowMode", &A::EnableFollowMode)
      .Method("DisableFollowMode", &A::DisableFollowMode)
      .Method("SetFollowTarget", &A::SetFollowTargetOf)
      .Method("SetFollowRotation", &A::SetFollowRotation)
      .Method("SetFollowOffset", &A::SetFollowOffset)
      .Method("SetFollowOffsetAdd", &A::SetFollowOffsetAdd)
      .Method("SetPosition", &A::SetPosition)
      .Method("SetRotation", &A::SetRotation)
      .Method("SetOrthographicSize", &A::SetOrthographicSize)
      .Method("AnimateOrthographicSizeTo", &A::AnimateOrthographicSizeTo)
      .Method("AnimateOrthographicSizeToAsync", &A::AnimateOrthographicSizeToAsync)
      .Method("MoveTo", &A::MoveTo)
      .Method("MoveBy", &A::MoveBy)
      .Method("RotateTo", &A::RotateTo)
      .Method("MoveToAsync", &A::MoveToAsync)
      .Method("MoveByAsync", &A::MoveByAsync)
      .Method("RotateToAsync", &A::RotateToAsync)
      .Method("SyncFollowTargetWithGlobalMap", &A::SyncFollowTargetWithGlobalMap)
      .Method("RestoreFollowTargetToGlobalMap", &A::RestoreFollowTargetToGlobalMap);
}

void CoroutineApi::Describe(Type<CoroutineApi>& type) {
  type.Method("Start", &CoroutineApi::Start).Method("Stop", &CoroutineApi::Stop);
}

void TimeLineApi::Describe(Type<TimeLineApi>& type) {
  type.Method("NewTimeLine", &TimeLineApi::NewTimeLine).Method("Action", &TimeLineApi::Action);
}

}  // namespace brevink::stories
