// ZhenxingControl: the formation sign on the battle ground. It shows the formation's slots, lets the
// player drag the sign to lead the selected hero, and tells the heroes where their slots are.
#pragma once

#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class BattleSkillButtonControl;
class GameObject;
class Transform;
class UnitBattleControl;
class ZhenFaData;

class ZhenxingControl : public Singleton<ZhenxingControl> {
 public:
  static void Describe(Type<ZhenxingControl>& type);

  void LateUpdate() override;

  void Setup(Ref<ZhenFaData> zhenfa_data);
  void SetSignPosition(Vector3 pos);
  Vector3 GetSignPosition() const;
  void HideSign();
  void SetInputEnabled(bool enabled) { _enable_input = enabled; }
  void RefreshShowSignStyle();
  void RefreshShowSignStyle(bool is_whole_or_single);
  bool IsControlling(const Handle<BattleSkillButtonControl>& unit_button) const;
  Vector3 FindTargetPositionOffset(const UnitBattleControl& unit) const;
  void ShowSignForSeconds(float seconds, Vector3 target_pos);
  /// Casts the screen point onto the ground and shows the sign there.
  void ShowSign(Vector2 screen_point);
  bool IsSignAnimating() const;

  Handle<GameObject> _sign;
  std::vector<Handle<Transform>> _slots;
  Handle<GameObject> _slots_p;
  Handle<GameObject> _center_marker;
  Ref<ZhenFaData> _zhenfa_data;
  bool _is_pressed = false;
  RoutineHandle _sign_animation;
  bool _enable_input = false;
  bool _config_enable_battle_control = true;

 private:
  Routine ShowSignForSecondsAsync(float seconds, Vector3 target_pos);
};

}  // namespace brevink
