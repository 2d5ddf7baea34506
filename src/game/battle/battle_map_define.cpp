/*
 * Builds the battle ground and works out where the camera and the formation stand on it.
 * BattleManager::SetupBattleMap replaces the map, picks a camera size fitted to the map's view
 * bounds and aims the camera at their centre. From then on BattleFixedFollow moves its own
 * transform to the selected hero on each update, held so that the view stays inside the bounds
 * where it fits. Both work on BattleManager's _cur_map, so a failed map load leaves the follower
 * idle. Formation positions come from the table row of the current formation plus the sign's
 * position.
 */
#include "game/battle/battle_map_define.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/utils.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(BattleMapDefine)
BREVINK_TYPE(BattleFieldAnchors)
BREVINK_TYPE(BattleFixedFollow)

void BattleMapDefine::Describe(Type<BattleMapDefine>& type) {
  type.Base<Component>()
      .Field("_camera_size", &BattleMapDefine::_camera_size)
      .Field("_camera_target_euler", &BattleMapDefine::_camera_target_euler)
      .Field("_camera_target_offset", &BattleMapDefine::_camera_target_offset)
      .Field("_view_bounds", &BattleMapDefine::_view_bounds)
      .Field("_ground_renderer", &BattleMapDefine::_ground_renderer)
      .Field("_enemy_gen_p", &BattleMapDefine::_enemy_gen_p)
      .Field("_player_gen_p", &BattleMapDefine::_player_gen_p)
      .Field("_anchor_bottom_center", &BattleMapDefine::_anchor_bottom_center)
      .Field("_anchor_top_center", &BattleMapDefine::_anchor_top_center);
}

void BattleFieldAnchors::Describe(Type<BattleFieldAnchors>& type) {
  type.Base<Component>()
      .Field("_bottom_center", &BattleFieldAnchors::_bottom_center)
      .Field("_up_center", &BattleFieldAnchors::_up_center);
}

void BattleFixedFollow::Describe(Type<BattleFixedFollow>& type) { type.Base<Component>(); }

namespace {
constexpr float kPortraitAspect = 0.5625f;  // 9:16, width to height
constexpr float kStartSizeShare = 0.8f;
constexpr float kCameraSettleSeconds = 1;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

float ScreenAspect() {
  const Application& app = Engine::Current().App();
  return app.ScreenHeight() > 0 ? static_cast<float>(app.ScreenWidth()) / static_cast<float>(app.ScreenHeight()) : 1.0f;
}

/// Keeps [v − half, v + half] inside [min, min + size], or centres v when the span is wider.
float Restrict(float v, float span, float min, float size) {
  // With min 0 and size 20, a span of 8 turns 18 into 16 and 1 into 4; a span of 30 gives 10.
  if (span >= size) return min + size / 2;
  const float h = span / 2;
  if (v + h > min + size) return min + size - h;
  if (v - h < min) return min + h;
  return v;
}
}  // namespace

void BattleMapDefine::SetGround(const std::string& battle_ground_name) {
  if (battle_ground_name.empty() || !_ground_renderer) return;
  if (Ref<Material> material = _ground_renderer->GetMaterial()) {
    material->SetMainTexture(GetEngine().Service<Resources>().Load<Texture>("BattleGround/" + battle_ground_name));
  }
}

// An orthographic size is half the view height, so the view is 2 * s * aspect wide. A view no
// wider than the bounds keeps s. Otherwise the larger ratio wins, so the size does not drop below
// what fits the width on a 9:16 screen: s 12, width 9 and aspect 0.75 compare 0.5 with 0.667 and
// give 8. That view is 12 wide, and Restrict then centres it.
float BattleMapDefine::FitCameraSize(float s, float bounds_width, float screen_aspect) {
  const float visible = 2 * s * screen_aspect;
  if (visible <= bounds_width) return s;
  return s * std::max(bounds_width / visible, bounds_width / (2 * s * kPortraitAspect));
}

float BattleMapDefine::GetFitCameraSize() const { return FitCameraSize(_camera_size, _view_bounds.z, ScreenAspect()); }

// The tilt stretches the view along z: size 10 is 20 high, which covers 20 / 0.5 = 40 of ground at
// 30 degrees and 20 at 90 degrees. At 0 degrees the depth becomes infinite, so z is centred. The
// rect's y and height stand for world z, and center.y is passed through.
Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 center, const Rect& bounds, Vector3 euler, float size,
                                                  float screen_aspect) {
  const float depth = 2 * size / std::sin(euler.x * kDegreesToRadians);
  const float width = 2 * size * screen_aspect;
  center.z = Restrict(center.z, depth, bounds.y, bounds.height);
  center.x = Restrict(center.x, width, bounds.x, bounds.width);
  return center;
}

Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 center, const Rect& bounds, Vector3 euler, float size) {
  return RestrictWithViewBounds(center, bounds, euler, size, ScreenAspect());
}

Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 center, const BattleMapDefine& map, float size) {
  return RestrictWithViewBounds(center, map.ViewBounds(), map._camera_target_euler, size);
}

// The middle of the box around the chosen heroes, not their average: x values 0, 0 and 6 give 3.
// Unless whole is set, only heroes whose button equals selected count. No match gives the origin,
// and y is 0 in either case.
Vector3 BattleFixedFollow::CalculateCenter(const std::vector<Handle<UnitBattleControl>>& heroes, bool whole,
                                           const Handle<BattleSkillButtonControl>& selected) {
  bool any = false;
  Vector3 lo{}, hi{};
  for (const Handle<UnitBattleControl>& hero : heroes) {
    if (!hero || (!whole && hero->GetSkillButtonControl() != selected)) continue;
    const Vector3 p = hero->Position();
    if (!any) {
      lo = hi = p;
      any = true;
    }
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  if (!any) return {0, 0, 0};
  return {(lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2};
}

// Reads the camera's current size, so SetupBattleMap must set that first. The offset is added
// after the clamp and so is not limited by the bounds; Update does the same.
void BattleFixedFollow::UpdateToMapCenter() {
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  if (!manager || !manager->_cur_map || !manager->_battle_camera) return;
  const BattleMapDefine& map = *manager->_cur_map;
  const Rect b = map.ViewBounds();
  const Vector3 center{b.x + b.width / 2, 0, b.y + b.height / 2};
  GetTransform().SetPosition(RestrictWithViewBounds(center, map, manager->_battle_camera->OrthographicSize()) +
                             map._camera_target_offset);
}

// Until the first hero joins, the early return keeps the position that UpdateToMapCenter set.
void BattleFixedFollow::Update() {
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  if (!manager || manager->_hero_list.empty() || !manager->_cur_map || !manager->_battle_camera) return;
  const BattleMapDefine& map = *manager->_cur_map;
  const Vector3 center = CalculateCenter(manager->_hero_list, false, manager->_cur_selected_button);
  GetTransform().SetPosition(RestrictWithViewBounds(center, map, manager->_battle_camera->OrthographicSize()) +
                             map._camera_target_offset);
}

void BattleManager::SetupBattleMap(int32_t map_id, const std::string& ground_name) {
  if (_battle_map_p) Utils::ClearChildren(*_battle_map_p);
  // Cleared before the load, so after a failed load _cur_map is null rather than pointing at the
  // removed map, and its readers take their no-map path.
  _cur_map = nullptr;
  Handle<GameObject> prototype = GetEngine().Service<Resources>().LoadTemplate("BattleMap/" + std::to_string(map_id));
  if (!prototype) {
    LogError("can not find battle map for id: " + std::to_string(map_id));
    return;
  }
  Handle<GameObject> created = GetEngine().Instantiate(*prototype, _battle_map_p ? _battle_map_p.Get() : nullptr);
  _cur_map = created->GetComponent<BattleMapDefine>();
  if (!_cur_map) {
    LogError("battle map " + std::to_string(map_id) + " has no BattleMapDefine");
    return;
  }
  _cur_map->SetGround(ground_name);
  const float s = _cur_map->GetFitCameraSize();
  if (_battle_auto_camera_size) {
    // The camera opens closer and then settles: a fitted size of 10 starts at 8 and has 10 as its
    // target after one second.
    _battle_auto_camera_size->SetSize(kStartSizeShare * s);
    _battle_auto_camera_size->SetTargetSize(s, kCameraSettleSeconds);
  } else if (_battle_camera) {
    _battle_camera->SetOrthographicSize(s);
  }
  if (_battle_fixed_follow) _battle_fixed_follow->GetTransform().SetLocalEulerAngles(_cur_map->_camera_target_euler);
  if (_battle_camera) _battle_camera->GetTransform().SetLocalEulerAngles(_cur_map->_camera_target_euler);
  if (_battle_fixed_follow) {
    _battle_fixed_follow->UpdateToMapCenter();
    if (_battle_camera) _battle_camera->GetTransform().SetPosition(_battle_fixed_follow->GetTransform().Position());
    _battle_fixed_follow->SetEnabled(true);
  }
}

// A missing link, be it the formation, its table row or the slot, gives the world origin without
// the sign's position added.
Vector3 BattleManager::FindZhenXingPosition(const UnitBattleControl& unit) const {
  const int32_t index = unit.GetZhenXingSlotIndex();
  if (!_cur_zhenfa || index < 0) return {0, 0, 0};
  Ref<ZhenFaDataStatic> row = GlobalZhenFa::Instance().SeekData(_cur_zhenfa->_id);
  if (!row) return {0, 0, 0};
  const auto& slots = row->Slots();
  // The index comes from the server's formation list: one past the table's slots counts as none.
  if (index >= static_cast<int32_t>(slots.size()) || !slots[static_cast<size_t>(index)]) return {0, 0, 0};
  Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance();
  const Vector3 sign = zhenxing ? zhenxing->GetSignPosition() : Vector3{0, 0, 0};
  // A slot at (1, 0, -1) with the sign at (2, 0, 5) gives (3, 0, 4).
  return slots[static_cast<size_t>(index)]->GetPosition3D() + sign;
}

// The step from the unit to its slot: a slot at (3, 0, 4) and a unit at (1, 0, 4) give (2, 0, 0).
// A unit without a slot gets the way to the origin.
Vector3 BattleManager::FindZhenXingPositionOffset(const UnitBattleControl& unit) const {
  return FindZhenXingPosition(unit) - unit.Position();
}

}  // namespace brevink
