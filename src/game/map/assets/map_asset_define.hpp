// MapAssetDefine: the base of every world-map object that has an identity (villages, dungeons,
// transports, plants, chests, NPCs, enemies, events...). It holds the object's unique id, whose band
// names its kind, the editor state and the current state the server sets, the HUD and quest marker,
// the starting transform, and the hooks through which the map, the party and the server reach it.
// `MapPointCollider` marks a collider that the party leader can touch.
#pragma once

#include <cstdint>
#include <string>

#include "game/map/map_types.hpp"
#include "game/tables/quest_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AssetMover;
class CoActive;
class GlobalMapEventHud;
class PlayerInRangeDetector;
class ShenShiTanChaEffect;
class Transform;

class MapAssetDefine : public Component {
 public:
  MapAssetDefine() = default;

  // ---- virtual operations ----
  /// The editor state while no other was set.
  virtual eMapAssetState CurState() const;
  /// `ResetToOrig` returns to the editor state.
  virtual void CurState(eMapAssetState state);
  virtual void OnPlayerEnterDetectorRange(const Vector3& player_position, Handle<PlayerInRangeDetector> detector);
  virtual void OnPlayerExitDetectorRange(const Vector3& player_position, Handle<PlayerInRangeDetector> detector);
  virtual eMapAssetType MapAssetType() const = 0;
  /// The leader touched the asset's map point; `StopWalk` stops him.
  virtual ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint();
  virtual void OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect> effect);
  virtual void SetState(eMapAssetState state, bool skip_animation);
  virtual void RefreshState(bool skip_animation);
  virtual Handle<GlobalMapEventHud> SetupHud();
  virtual void OnHudClicked();
  virtual void RefreshQuestState();

  // ---- plain operations ----
  std::string GetName() const;
  static eMapAssetType GetMapAssetTypeById(int32_t asset_id);
  static bool IsGlobalMapAsset(eMapAssetType type);
  static bool IsSupportSavePlayerPosition(eMapAssetType type);
  /// The highest-showing quest state among the quests that track the id.
  static eQuestState GetQuestStateByUnit(int32_t unit_id);
  void SetMapHudQuestState(eQuestState state);
  void AttachCoActiveWithHud(Handle<GlobalMapEventHud> hud);
  void SetHudCoActiveEnabled(bool enabled);
  void SetHudForceInvisible(bool force_invisible);
  Handle<GlobalMapEventHud> GetHud() const { return _map_hud; }
  /// The leader walks to the meeting point and the move sign is put there.
  void MovePlayerToMeetPoint();
  void SetOriginalTransform(const Transform& template_transform);

  /// The nearest map asset on `transform`'s object or above it.
  static Handle<MapAssetDefine> FindInParents(const Transform& transform);

  static void Describe(Type<MapAssetDefine>& type);

  int32_t _uni_id = 0;
  std::string _name;
  Handle<Transform> _hud_point;
  Handle<Transform> _click_hud_meet_point;
  Handle<GameObject> _map_hud_obj;
  Vector3 _original_pos{0.0f};
  Quaternion _original_rotation = quaternion::Identity;
  Vector3 _original_scale{1.0f};
  eMapAssetState _state = eMapAssetState::Normal;
  eMapAssetState _cur_state = eMapAssetState::ResetToOrig;
  Handle<GameObject> _minimap_widget;
  Handle<GlobalMapEventHud> _map_hud;
  eQuestState _map_hud_quest_state = eQuestState::None;
  Handle<CoActive> _co_active_for_attached_hud;
  Handle<PlayerInRangeDetector> _player_in_range_detector;
  Handle<GameObject> _tracking_object_widget_obj;
  eAssetMoveType _move_type = eAssetMoveType::Static;
  Handle<AssetMover> _mover;
};

/// Marks a collider (or the rigid body it belongs to) as a map point the party leader can touch.
class MapPointCollider : public Component {
 public:
  static void Describe(Type<MapPointCollider>& type);
};

/// One normal sub-asset of a village: its id and the object template.
struct SubAssetDefine {
  int32_t _id = 0;
  Handle<GameObject> _obj;

  static void Describe(Type<SubAssetDefine>& type);
};

}  // namespace brevink
