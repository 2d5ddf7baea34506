// The party on the map: built from the active formation, placed after a login, its walk recorded
// locally and its entries on the server, set down in a line, hidden inside map points, pushed back
// when refused and knocked back after a lost battle.
#include <algorithm>
#include <cmath>

// First, since it declares MapEnemyDefine for the enemy header.
#include "game/map/global_map_control.hpp"

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/player/data_control.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// Builds the party's models on the map and controls where they stand, whether they show and when
// they may move. AddPlayerUnit replaces the models, with the first one as leader and the rest
// following it, and takes the start from LoadPlayerPosition when there is no leader yet. As the
// leader walks, UpdatePlayerMovementCounter adds up the distance and writes the record that
// LoadPlayerPosition reads first. EnterMapPoint and ExitMapPoint form a pair around _is_in_sea,
// which also decides whether newly built models appear. BlockPlayer locks the movement input until
// its talk and the push back are over.
constexpr float kFollowerGap = 3;
constexpr float kNoReactionSeconds = 1;
constexpr float kShowHideSeconds = 0.5f;
constexpr float kRecordSkipDistance = 1.0f;
constexpr float kExitStepBack = 3;
constexpr float kBlockPushBack = 10;
constexpr float kTinyLength = 1e-5f;
constexpr float kPanelSlideSeconds = 0.5f;
constexpr float kEnterCameraSizeSeconds = 1;

Vector3 NormalizedOrZero(const Vector3& v) {
  const float length = Magnitude(v);
  return length <= kTinyLength ? Vector3(0.0f) : v / length;
}

/// The text of one coordinate: the shortest form that reads back as the same 32-bit float.
std::string FloatText(float value) { return fmt::format("{}", value); }

// Showing the panels also gives movement input back, and hiding them takes it away, so a call with
// false needs a later one with true.
void SetPanelsShown(bool shown) {
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    ui->ShowOrHideTop(shown, kPanelSlideSeconds);
    ui->ShowOrHideMapStates(shown, kPanelSlideSeconds);
    ui->StopMoveInput(!shown);
  }
  if (Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>()) quests->ShowOrHideQuestTrace(shown);
  if (Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>()) tracking->ShowOrHide(shown);
}

}  // namespace

// ---- building the party ----

void GlobalMapControl::AddPlayerUnit(const std::vector<Handle<UnitControl>>& player_units) {
  const bool any_unit = std::any_of(player_units.begin(), player_units.end(),
                                    [](const Handle<UnitControl>& unit) { return static_cast<bool>(unit); });
  Vector3 anchor(0.0f);
  if (!any_unit) {
    // Nothing to place: the record is not read, and the party and the camera are emptied below.
  } else if (_player_units.empty() || !GetMainHero()) {
    // With no leader to stand on, the party starts from the stored place. Seeding the last record
    // with it avoids writing the same place again, and clearing the valid flag keeps the jump out
    // of the walked distance.
    anchor = LoadPlayerPosition();
    _last_record_position = anchor;
    _last_position = Vector3(0.0f);
    _is_last_position_valid = false;
  } else {
    // Has to be read before the loop below destroys the old models, the leader among them.
    anchor = GetMainHero()->GetTransform().Position();
  }
  for (const Handle<UnitModelControl>& model : _player_units) {
    if (model) Destroy(model->Object());
  }
  _player_units.clear();
  std::vector<Handle<UnitControl>> units;
  for (const Handle<UnitControl>& unit : player_units) {
    if (!unit) continue;
    // Counts the models placed so far, not the slot in the input, so empty units leave no gap: for
    // (empty, A, B), A becomes leader at the anchor and B stands 3 behind on z.
    const int index = static_cast<int>(_player_units.size());
    Handle<UnitModelControl> model =
        unit->AddToGlobalMap(anchor + Vector3(0, 0, -kFollowerGap * static_cast<float>(index)), index == 0);
    if (!model) continue;
    model->SetNoReaction(kNoReactionSeconds);
    model->_run_play_idle = true;
    if (index > 0) model->FollowTarget(_player_units.front(), kFollowerGap);
    // Inside a map point the new models are hidden at once and lose their colliders, as
    // EnterMapPoint did with the old ones; ExitMapPoint brings them back.
    if (!_is_in_sea) {
      model->SetModelColliderEnabled(false, 0, false);
      model->ShowOrHide(false, 0, {});
    }
    _player_units.push_back(model);
    units.push_back(unit);
  }
  if (!_player_units.empty()) {
    // The old target went with the destroyed leader. Inside a map point the camera watches the
    // enter point instead and is left alone.
    if (_is_in_sea && _map_cam_follow)
      _map_cam_follow->_target = Handle<Transform>(&_player_units.front()->GetTransform());
    if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->SetMainPlayer(_player_units, units);
  } else if (_is_in_sea && _map_cam_follow) {
    _map_cam_follow->_target = {};
  }
}

// ---- where the party starts ----

Vector3 GlobalMapControl::LoadPlayerPosition() const {
  // The local record wins, then the exit of the place the server has on the account, then
  // _player_orig_position. A server id of 0, an unhandled type or a place that is not found all
  // end in that last fallback.
  const std::string recorded = MyPlayerPrefs::UserInstance().GetString(PlayerLastPositionKey);
  if (!recorded.empty()) return TableParserUtils::ParseVector3(recorded, '|');
  Handle<DataControl> data = FindQuietly<DataControl>();
  const int32_t server_id = data && data->_account._player_pos ? data->_account._player_pos->_id : 0;
  if (server_id > 0) {
    switch (MapAssetDefine::GetMapAssetTypeById(server_id)) {
      case eMapAssetType::Village:
      case eMapAssetType::MenPai:
        if (Handle<VillageDefine> village = FindVillage(server_id)) {
          // A village without an exit point stands for its own position.
          return village->_exit_point ? village->_exit_point->Position() : village->GetTransform().Position();
        }
        break;
      case eMapAssetType::FuBen:
        if (Handle<FuBenDefine> fuben = FindFuBen(server_id)) {
          return fuben->_exit_point ? fuben->_exit_point->Position() : fuben->GetTransform().Position();
        }
        break;
      case eMapAssetType::Transport:
        if (Handle<TransportDefine> transport = FindTransport(server_id)) return transport->GetExitPosition();
        break;
      default: break;
    }
  }
  return _player_orig_position;
}

// ---- the position record ----

void GlobalMapControl::UpdatePlayerMovementCounter(Handle<UnitModelControl> leader) {
  // Leaves _last_position untouched while the leader is inactive or a story plays, so the next
  // counted step is the straight line from the place before the pause.
  if (!leader || !leader->Object().ActiveInHierarchy()) return;
  Handle<StoryManager> stories = FindQuietly<StoryManager>();
  if (stories && stories->IsPlaying()) return;
  const Vector3 position = leader->GetTransform().Position();
  // The first call after a fresh placement only stores the position; otherwise the way from the
  // zero vector would count as walked.
  if (_is_last_position_valid) {
    _total_distance += Distance(_last_position, position);
    if (_total_distance >= _record_distance) {
      _total_distance = 0;
      RecordPlayerPositionLocally(position);
    }
  }
  _last_position = position;
  _is_last_position_valid = true;
}

void GlobalMapControl::RecordPlayerPositionLocally(const Vector3& pos) {
  // The counter measures the path, not the displacement: a leader who walks 5 out and 5 back has
  // covered 10 but stands at the old record, so nothing is written.
  if (Distance(pos, _last_record_position) <= kRecordSkipDistance) return;
  // LoadPlayerPosition splits on the same '|', so both have to change together; an example is
  // 1.5|2.25|-3.5.
  const std::string text = FloatText(pos.x) + "|" + FloatText(pos.y) + "|" + FloatText(pos.z);
  MyPlayerPrefs::UserInstance().SetString(PlayerLastPositionKey, text);
  MyPlayerPrefs::Save();
  _last_record_position = pos;
  Handle<TestBed> bench = TestBed::Instance();
  if (bench && bench->_enable_log_record_player_position_locally) LogInfo("RecordPlayerPositionLocally: " + text);
}

// ---- setting the party down ----

void GlobalMapControl::SetPlayerPosition(const Vector3& pos, const Vector3& face_dir) {
  Handle<UnitModelControl> leader = GetMainHero();
  if (!leader) return;
  const int followers = static_cast<int>(_player_units.size()) - 1;
  // Centres the followers' row behind the leader: three followers get the side offsets -1, 0 and
  // 1, four get -1.5, -0.5, 0.5 and 1.5.
  const float centre = static_cast<float>(followers - 1) / 2;
  Vector3 forward = face_dir;
  Vector3 side;
  // A direction of almost no length gives no facing, so the leader's own axes are used.
  // ExitMapPoint passes such a zero vector when its two points coincide.
  if (SqrMagnitude(face_dir) < 1e-10f) {
    Transform& body = leader->_unit_total ? *leader->_unit_total : leader->GetTransform();
    forward = body.Forward();
    side = body.Right();
  } else {
    // Up crossed with the facing gives the side: facing (0, 0, 1) yields (1, 0, 0). For a vertical
    // facing it is zero, and the row falls together on one point.
    const Vector3 cross = Cross(Vector3(0, 1, 0), face_dir);
    side = Magnitude(cross) <= kTinyLength ? Vector3(0.0f) : Normalized(cross);
  }
  leader->GetTransform().SetPosition(pos);
  leader->SetNoReaction(kNoReactionSeconds);
  leader->StopWalk();
  for (int k = 1; k < static_cast<int>(_player_units.size()); ++k) {
    const Handle<UnitModelControl>& model = _player_units[static_cast<std::size_t>(k)];
    if (!model) continue;
    // The row stands back by the length of forward, which is not normalised here, so callers set
    // that gap with their vector.
    const Vector3 target = pos - forward + side * (static_cast<float>(k - 1) - centre);
    model->GetTransform().SetPosition(target);
    model->StopWalk();
    model->SlowLookAt(target + forward, 500, false);
    model->MoveToTarget(target.x, target.y, target.z);
  }
}

// ---- map points ----

void GlobalMapControl::ShowHideMapPlayerUnit(bool is_show, bool enable_collider) {
  for (const Handle<UnitModelControl>& model : _player_units) {
    if (!model) continue;
    model->ShowOrHide(is_show, kShowHideSeconds, {});
    model->SetModelColliderEnabled(enable_collider, 0, false);
  }
}

// Clearing _is_in_sea makes a party rebuilt during the stay start hidden and leaves the camera on
// the enter point. ExitMapPoint has to follow to restore the party, the camera offsets, the panels
// and the input.
void GlobalMapControl::EnterMapPoint(Handle<Transform> enter_point, const Vector3& cam_offset, float cam_rotate,
                                     float cam_size) {
  ShowHideMapPlayerUnit(false, false);
  if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->ShowOrHide(false);
  _is_in_sea = false;
  if (_map_cam_follow) _map_cam_follow->_target = enter_point;
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    ui->SetCameraOffset(cam_offset);
    ui->SetCameraRotate(cam_rotate);
  }
  if (_auto_cam_size) _auto_cam_size->SetTargetSize(cam_size, kEnterCameraSizeSeconds);
  SetPanelsShown(false);
  if (Handle<SoundManager> sound = FindQuietly<SoundManager>()) sound->PlaySound("TransportTo");
}

void GlobalMapControl::ExitMapPoint(Handle<Transform> exit_to, const Vector3& exit_from) {
  Handle<UnitModelControl> leader = GetMainHero();
  // Without a leader or an exit the party is not placed or shown, but the flag, the camera offsets
  // and the panels below are still restored.
  if (leader && exit_to) {
    if (_map_cam_follow) _map_cam_follow->_target = Handle<Transform>(&leader->GetTransform());
    const Vector3 to = exit_to->Position();
    const Vector3 direction = NormalizedOrZero(to - exit_from);
    // Sets the party down 3 short of the exit so that it can walk out: from (0, 0, 0) to an exit
    // at (10, 0, 0) the leader starts at (7, 0, 0) and walks to (10, 0, 0).
    SetPlayerPosition(Vector3(to.x - kExitStepBack * direction.x, to.y, to.z - kExitStepBack * direction.z), direction);
    for (const Handle<UnitModelControl>& model : _player_units) {
      if (!model) continue;
      model->ShowOrHide(true, kShowHideSeconds, {});
      model->SetModelColliderEnabled(true, kShowHideSeconds, true);
      const Vector3 here = model->GetTransform().Position();
      // Each model walks the same step from its own place, which keeps the formation. It has to
      // follow SetPlayerPosition, which sets that place and stops earlier walks.
      model->MoveToTarget(here.x + kExitStepBack * direction.x, here.y, here.z + kExitStepBack * direction.z);
    }
    if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->ShowOrHide(true);
  }
  _is_in_sea = true;
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    ui->ResetCameraOffset();
    ui->ResetCameraRotate();
  }
  SetPanelsShown(true);
}

// ---- refusals ----

void GlobalMapControl::MapHeroHitBack() {
  for (const Handle<UnitModelControl>& model : _player_units) {
    if (model && model->IsShowOrHide()) model->HitBack();
  }
}

void GlobalMapControl::BlockPlayer(const Vector3& block_direction, const std::string& block_talk) {
  Handle<UnitModelControl> leader = GetMainHero();
  if (!leader) return;
  // Kept in a member because the push back runs only after the talk, through a callback without
  // arguments. The check for a leader comes before anything is locked.
  _block_dir = block_direction;
  _enemy_block = true;
  leader->StopWalk();
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) ui->StopMoveInput(true);
  const std::string talk = block_talk.empty() ? LocalizationService::Get("tip_enemy_block") : block_talk;
  auto on_over = Delegate<void()>::Bind(HandleTo(this), &GlobalMapControl::OnBlockPlayerTalkOver);
  if (Handle<TalkManager> talks = FindQuietly<TalkManager>()) {
    talks->ShowTalk(talk, on_over, false);
  } else {
    // With no talk to wait for, the end is run directly; otherwise the input would stay stopped
    // and _enemy_block set.
    OnBlockPlayerTalkOver();
  }
}

void GlobalMapControl::OnBlockPlayerTalkOver() { StartRoutine(BlockPlayerTalkOverAsyc()); }

Routine GlobalMapControl::BlockPlayerTalkOverAsyc() {
  // This object may be destroyed during the wait, so the handle is tested before any member is
  // touched again.
  Handle<GlobalMapControl> self = HandleTo(this);
  if (Handle<UnitModelControl> leader = GetMainHero()) {
    // Moves against the stored direction, 10 times its length: with (0, 0, 1), a leader at (5, 0,
    // 20) is sent to (5, 0, 10).
    const Vector3 back = leader->GetTransform().Position() - kBlockPushBack * _block_dir;
    leader->MoveToTarget(back.x, back.y, back.z);
  }
  // Input and _enemy_block are released after a fixed second, whether or not the leader has
  // arrived.
  co_await Seconds(1);
  if (!self) co_return;
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) ui->StopMoveInput(false);
  self->_enemy_block = false;
}

}  // namespace brevink
