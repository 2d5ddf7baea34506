/*
 * Turns a chest's state into what the player sees and can do. For a village chest, a new state or
 * a change of the in-village flag ends in RefreshState, which works out the lock again from the
 * guards and then sets the shown objects and the HUD. A HUD click checks the guards and the bag
 * before it asks the server for the contents; it sets no state itself. The battle chest stands
 * apart: its lid, tint and bobbing are driven by an animator or by tweens.
 */
#include "game/map/world/places/chest_define.hpp"

#include <algorithm>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/map_state_complete.hpp"
#include "game/map/world/village/village_define.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tween_targets.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

namespace {

constexpr Color kOpenedTint{0.6f, 0.6f, 0.6f, 1};
constexpr Color kClosedTint{1, 1, 1, 1};

// Gives a null handle when the map UI is absent; both SetupHud methods hand the result to
// MakeMapHud as it is.
Handle<GameObject> ChestHudTemplate() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  return ui ? ui->_map_point_chest_hud : Handle<GameObject>();
}

// Skipping gives a duration of 0 instead of 0.5 s, so a lid that must jump and one that must turn
// share the same tween call.
TweenOptions LidOptions(bool skip_animation, eEase ease) {
  TweenOptions options;
  options.duration = skip_animation ? 0.0f : ChestObj::kLidSeconds;
  options.ease = ease;
  return options;
}

}  // namespace

void ChestObj::Describe(Type<ChestObj>& type) {
  type.Base<Component>()
      .Field("_chest_top", &ChestObj::_chest_top)
      .Field("_ps", &ChestObj::_ps)
      .Field("_anim", &ChestObj::_anim)
      .Method("Open", &ChestObj::Open)
      .Method("Close", &ChestObj::Close);
}

void ChestObj::Open(bool skip_animation) {
  if (_ps) _ps->SetActive(false);
  Tweens& tweens = GetEngine().Service<Tweens>();
  // An animator takes precedence; the lid is turned by a tween just for a chest without one, so
  // the two do not both drive it.
  if (_anim) {
    _anim->SetBool("Closed", false);
  } else if (_chest_top) {
    tweens.RotateTo(*_chest_top, {kOpenLidAngle, 0, 0}, LidOptions(skip_animation, eEase::OutBack), eTweenSpace::Self);
  }
  // The tint sets a duration when skipped; otherwise the default of TweenOptions holds, which is
  // independent of kLidSeconds.
  TweenOptions tint;
  if (skip_animation) tint.duration = 0;
  tweens.ColorTo(Object(), MaterialColors(Object(), false), kOpenedTint, tint);
  // The bobbing is a TweenPosition on this same object: it rests while the chest is open, and
  // Close enables it again.
  if (Handle<TweenPosition> bob = GetComponent<TweenPosition>()) bob->SetEnabled(false);
}

void ChestObj::Close(bool skip_animation) {
  if (_ps) _ps->SetActive(true);
  Tweens& tweens = GetEngine().Service<Tweens>();
  if (_anim) {
    _anim->SetBool("Close", true);
  } else if (_chest_top) {
    tweens.RotateTo(*_chest_top, {kClosedLidAngle, 0, 0}, LidOptions(skip_animation, eEase::Linear), eTweenSpace::Self);
  }
  TweenOptions tint;
  if (skip_animation) tint.duration = 0;
  tweens.ColorTo(Object(), MaterialColors(Object(), false), kClosedTint, tint);
  if (Handle<TweenPosition> bob = GetComponent<TweenPosition>()) bob->SetEnabled(true);
}

void ChestDefine::Describe(Type<ChestDefine>& type) { type.Base<MapAssetDefine>(); }

// With room in the bag the walk goes on. A nearly full bag stops it and opens the bag, so that the
// player can make room first.
ePlayerMeetMapPointPostProcess ChestDefine::OnPlayerMeetMapPoint() {
  if (!map_links::IsBagAlmostFull()) return ePlayerMeetMapPointPostProcess::ContinueWalk;
  map_links::ShowTip("tip_bag_almost_full");
  map_links::OpenBag();
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

Handle<GlobalMapEventHud> ChestDefine::SetupHud() {
  // The null handler means that a click on this HUD runs no code of the chest, unlike the village
  // chest's HUD.
  return MakeMapHud(*this, ChestHudTemplate(), LocalizationService::Get("ui_chest"), CurState(), nullptr);
}

void ChestInVillageDefine::Describe(Type<ChestInVillageDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_chest_model", &ChestInVillageDefine::_chest_model)
      .Field("_show_all", &ChestInVillageDefine::_show_all)
      .Field("_normal_show", &ChestInVillageDefine::_normal_show)
      .Field("_opened_show", &ChestInVillageDefine::_opened_show)
      .Field("_is_opened", &ChestInVillageDefine::_is_opened)
      .Field("_protected_by_enemys", &ChestInVillageDefine::_protected_by_enemys)
      .Method("OnHudClicked", &ChestInVillageDefine::OnHudClicked);
}

void ChestInVillageDefine::InitId(int32_t village_id) {
  // Makes the id unique across villages, and the test keeps a repeated call from adding the offset
  // twice. For village 12, id 3 is below 1200 and becomes 1203; on a second call 1203 is not below
  // 1200 and stays.
  if (_uni_id < village_id * 100) _uni_id += village_id * 100;
}

void ChestInVillageDefine::SetInVillage(bool is_in_village) {
  // The flag is kept even if RefreshState returns early, so the first refresh after the map state
  // is complete still applies it to the HUD.
  _is_in_village = is_in_village;
  RefreshState(false);
}

// One guard in state Normal is enough to lock. Null entries are skipped, and a chest with no
// guards is not locked.
bool ChestInVillageDefine::IsLocked() const {
  return std::any_of(
      _protected_by_enemys.begin(), _protected_by_enemys.end(),
      [](const Handle<EnemyGroupDefine>& guard) { return guard && guard->_cur_state == eMapAssetState::Normal; });
}

// Relies on the scene layout: the VillageDefine must sit exactly two levels above the chest. Any
// other depth gives a null handle, and SetState then notifies nobody.
Handle<VillageDefine> ChestInVillageDefine::FindBelongVillage() const {
  Handle<Transform> parent = GetTransform().Parent();
  Handle<Transform> grandparent = parent ? parent->Parent() : Handle<Transform>();
  return grandparent ? grandparent->Object().GetComponent<VillageDefine>() : Handle<VillageDefine>();
}

void ChestInVillageDefine::SetState(eMapAssetState state, bool skip_animation) {
  // The caller's choice between Normal and Locked is ignored; the guards decide. Other states pass
  // through unchanged.
  if (state == eMapAssetState::Normal || state == eMapAssetState::Locked) {
    state = IsLocked() ? eMapAssetState::Locked : eMapAssetState::Normal;
  }
  MapAssetDefine::SetState(state, skip_animation);
  const bool available = state == eMapAssetState::Normal || state == eMapAssetState::Locked;
  // The guards follow the chest: they stand while it can still be won and vanish otherwise. This
  // runs after the lock test above, so RefreshState must follow to work out the lock from the
  // guards' new states.
  for (const Handle<EnemyGroupDefine>& guard : _protected_by_enemys) {
    if (guard) guard->SetState(available ? eMapAssetState::Normal : eMapAssetState::Invisible, true);
  }
  RefreshState(skip_animation);
  // The village is told last, when the chest's own state and look are settled.
  if (Handle<VillageDefine> village = FindBelongVillage()) {
    village->NotifyVillageAssetStateChanged(Handle<MapAssetDefine>(this), skip_animation);
  }
}

void ChestInVillageDefine::RefreshState(bool skip_animation) {
  if (!IsMapStateComplete()) return;
  eMapAssetState state = CurState();
  // A guard's death does not change the chest's stored state, so the lock is worked out on each
  // refresh and written back before the base class and the HUD use it.
  if (state == eMapAssetState::Normal || state == eMapAssetState::Locked) {
    state = IsLocked() ? eMapAssetState::Locked : eMapAssetState::Normal;
    CurState(state);
  }
  MapAssetDefine::RefreshState(skip_animation);
  if (_show_all) _show_all->SetActive(state != eMapAssetState::Invisible);
  if (Handle<MapVillageChestHud> hud = _map_hud.As<MapVillageChestHud>()) {
    hud->SetLocked(IsLocked());
    hud->SetHudState(state, skip_animation);
    hud->SetExpandShow(_is_in_village, skip_animation);
  }
  // Disable is the state of an emptied chest; the opened and normal models are exclusive.
  const bool opened = state == eMapAssetState::Disable;
  if (_opened_show) _opened_show->SetActive(opened);
  if (_normal_show) _normal_show->SetActive(!opened);
}

Handle<GlobalMapEventHud> ChestInVillageDefine::SetupHud() {
  Handle<ChestInVillageDefine> self(this);
  return MakeMapHud(*this, ChestHudTemplate(), GetName(), CurState(), [self] {
    if (self) self->OnHudClicked();
  });
}

void ChestInVillageDefine::OnHudClicked() {
  if (_is_opened) return;
  // The lock is tested before the bag, so a guarded chest does not send the player off to clear
  // the bag for nothing.
  if (IsLocked()) {
    map_links::ShowTip("tip_kill_other_first");
    return;
  }
  if (map_links::IsBagAlmostFull()) {
    map_links::ShowTip("tip_bag_almost_full");
    map_links::OpenBag();
    return;
  }
  // No end callback is passed, so a refusal by the server shows nothing here and leaves the chest
  // as it was.
  map_requests::GetMapAsset(_uni_id, map_requests::OnItems::Function(&map_links::ShowRewardDlg));
}

}  // namespace brevink

BREVINK_TYPE(brevink::ChestObj)
BREVINK_TYPE(brevink::ChestDefine)
BREVINK_TYPE(brevink::ChestInVillageDefine)
