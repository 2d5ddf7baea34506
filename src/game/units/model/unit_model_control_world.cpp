// What a unit model asks of the battle, the world map, stories and windows while it walks: the speed
// factors of battle states and of the flying tool, the move sign, the dash effect and map-point touches.
// Each of those managers may be missing (a battle without a map, a test scene); the model then walks on
// its own factors.
#include "game/battle/battle_manager.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/model/unit_model_touches.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

/// No battle is running: true as well when the scene has no battle manager.
bool IsOutOfBattle() {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  return !battle || battle->GetBattleState() == BattleManager::eState::OutOfBattle;
}

bool IsInBattleLoop() {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  return battle && battle->GetBattleState() == BattleManager::eState::InBattleLoop;
}

/// A slowing state that stacks: each use lowers the speed by `per_use` (scaled, 10000 = 100 %).
float StackedSlow(const UnitHudInfoControl& hud, eStateType type, int32_t per_use) {
  const int32_t uses = hud.GetStateUseTime(type);
  return uses > 0 ? ScaledInteger::GetAdditiveScale(-per_use * uses) : 1.0f;
}

}  // namespace

float UnitModelControl::GetBattleBuffSpeedScale() {
  if (!IsInBattleLoop()) return 1;
  Handle<UnitBattleControl> battle_unit = Object().GetComponent<UnitBattleControl>();
  if (!battle_unit) return 1;
  Handle<UnitHudInfoControl> hud = battle_unit->GetBuffController();
  if (!hud) return 1;
  constexpr float kHalf = 0.5f;
  float scale = 1;
  if (hud->HaveState(eStateType::ChiHuan)) scale *= kHalf;
  if (hud->HaveState(eStateType::BingLeng)) scale *= kHalf;
  if (hud->HaveState(eStateType::JinZu)) scale *= 0;
  scale *= StackedSlow(*hud, eStateType::AttachMu, 300);
  scale *= StackedSlow(*hud, eStateType::AttachShui, 500);
  scale *= StackedSlow(*hud, eStateType::ChaoShi, 1000);
  return scale;
}

float UnitModelControl::GetMapSpeedScale() {
  if (!IsOutOfBattle()) return 1;
  float scale = 1;
  Handle<TestBed> bench = TestBed::Instance();
  if (bench && bench->_move_speed_scale > 1) scale *= bench->_move_speed_scale;
  if (Handle<FeiXingControl> feixing = FindQuietly<FeiXingControl>()) scale *= feixing->GetCurrentSpeedScale();
  return scale;
}

void UnitModelControl::HideMoveSignOfMainPlayer() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map || !map->IsMainPlayer(*this)) return;
  if (Handle<GlobalMapUIControl> map_ui = FindQuietly<GlobalMapUIControl>()) map_ui->HideMoveSign();
}

void UnitModelControl::GenerateMapRunDashEffect() {
  Handle<GlobalThings> things = GlobalThings::Instance();
  if (!_anim || !things || !things->_map_dash_effect) return;
  Handle<GameObject> effect = GetEngine().Instantiate(*things->_map_dash_effect, &_anim->GetTransform());
  effect->Transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
}

bool UnitModelControl::ShouldIgnoreMeetMapPointEvent() {
  if (!_is_interact || _no_reaction > 0) return true;
  if (Handle<StoryManager> story = FindQuietly<StoryManager>(); story && story->IsPlaying()) return true;
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>(); map && map->IsBlockingPlayer()) return true;
  if (Handle<UIManager> ui = FindQuietly<UIManager>(); ui && ui->GetActiveWindowCount() > 0) return true;
  return false;
}

Handle<MapAssetDefine> UnitModelControl::FindParentMapAsset(Transform& transform) {
  return MapAssetDefine::FindInParents(transform);
}

void UnitModelControl::MeetMapPoint(Transform& marker_transform, const Collision* collision,
                                    const Handle<Collider>& collider) {
  Handle<MapAssetDefine> asset = FindParentMapAsset(marker_transform);
  if (!asset) return;
  Handle<GlobalMapUIControl> map_ui = FindQuietly<GlobalMapUIControl>();
  if (!map_ui) return;
  Handle<UnitModelControl> self(this);
  // A zero answer stops the walk; the answer may already have destroyed this model.
  if (map_ui->OnPlayerMeetMapPoint(asset, collision, collider) == 0 && self) StopWalk();
}

void UnitModelControl::SetIsInteractive(bool is_interact) {
  _is_interact = is_interact;
  if (_is_interact != _hears_touches) HearTouches(_is_interact);
}

void UnitModelControl::HearTouches(bool hear) {
  _hears_touches = hear;
  Handle<UnitModelTouches> touches = Object().GetComponent<UnitModelTouches>();
  if (hear && !touches) Object().AddComponent<UnitModelTouches>();
  // At once, so that a model made interactive again within the frame gets a listener that lasts.
  if (!hear && touches) DestroyImmediate(*touches);
}

void UnitModelControl::MeetByCollision(const Collision& collision) {
  if (ShouldIgnoreMeetMapPointEvent()) return;
  Handle<MapPointCollider> marker = collision.rigidbody ? collision.rigidbody->Object().GetComponent<MapPointCollider>()
                                                        : collision.collider->Object().GetComponent<MapPointCollider>();
  if (!marker) return;
  // A copy: the world map may destroy what the engine's record refers to.
  Collision copy = collision;  // NOLINT(performance-unnecessary-copy-initialization)
  MeetMapPoint(marker->GetTransform(), &copy, copy.collider);
}

void UnitModelControl::MeetByTrigger(Collider& other) {
  if (ShouldIgnoreMeetMapPointEvent()) return;
  Handle<MapPointCollider> marker = other.Object().GetComponent<MapPointCollider>();
  if (!marker) return;
  MeetMapPoint(marker->GetTransform(), nullptr, Handle<Collider>(&other));
}

}  // namespace brevink
