// Flying (fei xing) on the world map: a dash that multiplies the party's map speed by 1.7 and spends
// energy while the leader moves. It starts by itself on a full joystick push or a far tap when the energy
// is high enough, and ends when the energy runs out or the walk stops. The capacity comes from the party's
// flying tools and the PanYunLv treasure; an energy bar follows the leader and hides while it is full.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class FeiXingEnergyShow;
class GameObject;
class TextureWidget;
class Transform;
class UIFollowTarget;
class UnitControl;
class UnitModelControl;

/// A colour band of the energy bar: it applies from its lower bound up.
class FeiXingEnergyShowColor {
 public:
  static void Describe(Type<FeiXingEnergyShowColor>& type);

  float _lower_bound = 0;
  Color _color{0, 0, 0, 0};
};

class FeiXingControl : public Singleton<FeiXingControl> {
 public:
  static void Describe(Type<FeiXingControl>& type);

  static constexpr float kHighSpeedScale = 1.7f;
  static constexpr float kEnergyRecover = 20;

  void SetMainPlayer(std::vector<Handle<UnitModelControl>> players, std::vector<Handle<UnitControl>> units);
  void RefreshByUnitEquip(const Handle<UnitControl>& unit);
  void RefreshByPanYunLv();
  float GetCurrentSpeedScale() const;
  void RequestStateByJoystick(float speed_scale);
  bool RequestStateByClickMap();
  void RequestStop() { _state = eFeiXingState::Low; }
  void ShowOrHide(bool show);
  void RefreshUi();
  void ResetState(const std::vector<Handle<UnitControl>>& units);
  static int32_t CalculateAddSpeed(const std::vector<Handle<UnitControl>>& units);
  static int32_t CalculateMaxEnergy(const std::vector<Handle<UnitControl>>& units);
  /// The integer mean of the units' speed bonuses, truncated toward zero.
  static int32_t MeanAddSpeed(const std::vector<int32_t>& add_speeds);
  /// The tools' energy summed over the units that carry one, over all units, truncated toward zero.
  static int32_t MeanToolEnergy(const std::vector<int32_t>& tool_energies, int32_t unit_count);
  /// (bonus + talismans + 10000) / 10000, 0 when that sum is not positive; 1.7 times that when flying.
  static float SpeedScale(int32_t add_speed, int32_t talisman_speed, eFeiXingState state);

  void Update() override;

  /// Enters flight when the energy reaches the normal band and the state allows it.
  bool TryEnterHigh();

  int32_t _add_speed_from_unit_state = 0;
  float _max_energy = 100;
  float _cur_energy = 0;
  float _energy_recover = 0;
  float _energy_cost = 20;
  eFeiXingState _state = eFeiXingState::Low;
  float _enter_high_cost = 20;
  std::vector<Handle<UnitModelControl>> _players;
  std::vector<Handle<UnitControl>> _player_units;
  float _enter_high_distance = 10;
  FeiXingEnergyShowColor _normal_color;
  FeiXingEnergyShowColor _warning_color;
  FeiXingEnergyShowColor _low_color;
  Handle<Transform> _follow_target_p;
  Handle<GameObject> _feixing_ui_obj;
  Handle<FeiXingEnergyShow> _energy_show;

 private:
  void SetupUi();
  static int32_t PanYunLvValue();
  static int32_t TalismanMapSpeed();
  static bool IsClickMapInput();
  /// How far the tap marker stands from the leader while it shows.
  static std::optional<float> TapMarkerDistance();
  bool _force_invisible = false;
};

/// The energy bar over the leader.
class FeiXingEnergyShow : public Component {
 public:
  static void Describe(Type<FeiXingEnergyShow>& type);

  static constexpr float kFadeSeconds = 0.3f;

  void Setup(const Handle<UnitModelControl>& player);
  void Refresh(const FeiXingControl& data);
  void SetForceInvisible(bool force_invisible);

  Handle<UIFollowTarget> _follow_target;
  Handle<TextureWidget> _fill_bar;
  bool _invisible = false;
};

/// On a flying-tool model: the size of the rider's shadow.
class FeiXingAttr : public Component {
 public:
  static void Describe(Type<FeiXingAttr>& type);

  Vector2 _shadow_size{0.03f, 0.015f};
};

}  // namespace brevink
