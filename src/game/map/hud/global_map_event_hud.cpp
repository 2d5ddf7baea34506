/*
 * Fills in and updates the marker of a map event: title, icon, level, quest sign and a background
 * colour taken from its state. Setup stores the click callback and ends in SetHudState, which lays
 * the marker out again and tells the follow component whether to hide it. Folding and unfolding
 * slides the title and the icon's parent and fades the title, by tween or at once. The chest
 * variant sets its lock sign before the shared state handling, and the enemy variant adds its own
 * level text and element icons. Widget handles are checked before use, so a layout may leave parts
 * out.
 */
#include "game/map/hud/global_map_event_hud.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr float kFoldSeconds = 0.5f;
// Local x of the title and the icon's parent when unfolded; folded, both sit at 0.
constexpr float kUnfoldedX = -100;

void PlaceX(Transform& transform, float x) {
  Vector3 position = transform.LocalPosition();
  position.x = x;
  transform.SetLocalPosition(position);
}

}  // namespace

// A null icon_tex keeps the picture already there, and a level of 0 or less keeps the level text.
void GlobalMapEventHud::Setup(Handle<Transform> follow_target, const std::string& name, eMapAssetState state,
                              OnMapEventHudClicked onclicked_func, Ref<Texture> icon_tex, int32_t lv) {
  if (_follow) _follow->target = follow_target;
  if (_title) _title->SetText(name);
  SetLv(lv);
  _onclicked_func = std::move(onclicked_func);
  if (name.empty() && _title_bg) _title_bg->Object().SetActive(false);
  if (icon_tex && _icon) _icon->SetPicture(icon_tex);
  SetHudState(state, false);
}

void GlobalMapEventHud::SetHudState(eMapAssetState state, bool /*skip_animation*/) {
  const auto index = static_cast<int32_t>(state);
  // A state without an entry falls back to white: with three colours, states 0 to 2 pick one and
  // state 3 gets white.
  const Color colour = index >= 0 && index < static_cast<int32_t>(_state_colors.size())
                           ? _state_colors[static_cast<std::size_t>(index)]
                           : Color(1, 1, 1, 1);
  if (_title_bg) _title_bg->SetColor(colour);
  const bool normal = state == eMapAssetState::Normal;
  for (const Handle<GameObject>& part : _state_normal_active) {
    if (part) part->SetActive(normal);
  }
  for (const Handle<GameObject>& part : _state_normal_inactive) {
    if (part) part->SetActive(!normal);
  }
  // Passing the current value back changes nothing but snaps the layout into place, which ends a
  // fold still under way at its final position.
  SetExpandShow(_is_expand_show, true);
  // Runs for every state, so leaving Invisible also lifts the forced hiding.
  SetForceInvisible(state == eMapAssetState::Invisible);
}

void GlobalMapEventHud::SetQuestState(eQuestState state) {
  if (!_quest_state) return;
  // The picture's parent is switched, so whatever else sits under it shows and hides with the
  // sign; a picture without a parent is switched itself.
  Handle<Transform> parent = _quest_state->GetTransform().Parent();
  GameObject& marker = parent ? parent->Object() : _quest_state->Object();
  if (state == eQuestState::None || state == eQuestState::Completed) {
    marker.SetActive(false);
    return;
  }
  marker.SetActive(true);
  // None has no picture, so the list starts one state later: state 1 uses picture 0. A state past
  // the end of the list keeps the previous picture while the marker still shows.
  const auto index = static_cast<std::size_t>(static_cast<int32_t>(state) - 1);
  if (index < _quest_tip_texs.size()) _quest_state->SetPicture(_quest_tip_texs[index]);
}

// Levels of 0 or less leave the label as it is.
void GlobalMapEventHud::SetLv(int32_t lv) {
  if (lv > 0 && _lv) _lv->SetText(Format(LocalizationService::Get("ui_enemy_lv"), lv));
}

void GlobalMapEventHud::SetLvColor(const Color& color) {
  if (_lv) _lv->SetColor(color);
}

// The wish is recorded even when this marker cannot expand. Otherwise a changed value is animated:
// unfolding brings alpha to 1 and x to -100 over half a second, folding brings both to 0.
void GlobalMapEventHud::SetExpandShow(bool is_expand, bool skip_animation) {
  const bool previous = _is_expand_show;
  _is_expand_show = is_expand;
  if (!_can_expand_show) return;
  const float alpha = is_expand ? 1.0f : 0.0f;
  const float x = is_expand ? kUnfoldedX : 0.0f;
  Handle<Transform> icon_parent = _icon ? _icon->GetTransform().Parent() : Handle<Transform>();
  Tweens& tweens = GetEngine().Service<Tweens>();
  if (is_expand == previous || skip_animation) {
    if (_title) {
      // Running tweens must stop first, or they would go on overwriting the values set here. For
      // the icon's parent only movement is stopped, so tweens of other kinds on it carry on.
      tweens.Stop(_title->Object());
      _title->SetAlpha(alpha);
      PlaceX(_title->GetTransform(), x);
    }
    if (icon_parent) {
      tweens.Stop(icon_parent->Object(), eTweenKind::Move);
      PlaceX(*icon_parent, x);
    }
    return;
  }
  if (_title) {
    // The tween outlives this call, so the callbacks hold their own handle and check it each time,
    // in case the label is gone before the fade ends.
    Handle<Label> title = _title;
    TweenAccess<Color> colour{[title] { return title ? title->GetColor() : Color(); },
                              [title](const Color& value) {
                                if (title) title->SetColor(value);
                              }};
    tweens.AlphaTo(_title->Object(), {colour}, alpha, TweenOptions::Over(kFoldSeconds, eEase::Linear));
    tweens.MoveLocalAxis(_title->Object(), eTweenAxis::X, x, TweenOptions::Over(kFoldSeconds, eEase::OutSine));
  }
  if (icon_parent) {
    tweens.MoveLocalAxis(icon_parent->Object(), eTweenAxis::X, x, TweenOptions::Over(kFoldSeconds, eEase::OutSine));
  }
}

void GlobalMapEventHud::SetForceInvisible(bool force_invisible) {
  if (_follow) _follow->SetForceInvisible(force_invisible);
}

void GlobalMapEventHud::SetHudName(const std::string& name) {
  if (_title) _title->SetText(name);
}

void GlobalMapEventHud::OnClicked() {
  if (_onclicked_func) _onclicked_func();
}

void GlobalMapEventHud::Describe(Type<GlobalMapEventHud>& type) {
  type.Base<Component>()
      .Field("_follow", &GlobalMapEventHud::_follow)
      .Field("_icon", &GlobalMapEventHud::_icon)
      .Field("_title", &GlobalMapEventHud::_title)
      .Field("_lv", &GlobalMapEventHud::_lv)
      .Field("_title_bg", &GlobalMapEventHud::_title_bg)
      .Field("_state_colors", &GlobalMapEventHud::_state_colors)
      .Field("_quest_state", &GlobalMapEventHud::_quest_state)
      .Field("_quest_tip_texs", &GlobalMapEventHud::_quest_tip_texs)
      .Field("_open_part", &GlobalMapEventHud::_open_part)
      .Field("_can_expand_show", &GlobalMapEventHud::_can_expand_show)
      .Field("_is_expand_show", &GlobalMapEventHud::_is_expand_show)
      .Field("_state_normal_active", &GlobalMapEventHud::_state_normal_active)
      .Field("_state_normal_inactive", &GlobalMapEventHud::_state_normal_inactive)
      .Method("OnClicked", &GlobalMapEventHud::OnClicked);
}

// ---- village chests ----

void MapVillageChestHud::SetHudState(eMapAssetState state, bool /*skip_animation*/) {
  // An Invisible state leaves the lock sign as it was; any other state shows it only for Locked.
  if (state != eMapAssetState::Invisible && _locked_sign) {
    _locked_sign->Object().SetActive(state == eMapAssetState::Locked);
  }
  GlobalMapEventHud::SetHudState(state, false);
}

// Sets the sign directly, but the next SetHudState with a state other than Invisible decides it
// again from that state, without looking at _is_locked.
void MapVillageChestHud::SetLocked(bool is_locked) {
  _is_locked = is_locked;
  if (_locked_sign) _locked_sign->Object().SetActive(is_locked);
}

void MapVillageChestHud::Describe(Type<MapVillageChestHud>& type) {
  type.Base<GlobalMapEventHud>()
      .Field("_locked_sign", &MapVillageChestHud::_locked_sign)
      .Field("_is_locked", &MapVillageChestHud::_is_locked);
}

// ---- village enemies ----

void MapVillageEnemyHud::SetLevel(int32_t lv) {
  // Unlike SetLv, this has no lower limit: 0 and negative levels are passed on too.
  if (_lv) _lv->SetText(Utils::GetJieInfoFromLv(lv));
}

// Icon slots pair with the types by position. With three slots and two types the third slot is
// switched off; types beyond the last slot are not shown.
void MapVillageEnemyHud::SetWuXingType(const std::vector<eUnitWuXingType>& wuxing_types) {
  for (std::size_t index = 0; index < _wuxing_type_icons.size(); ++index) {
    const Handle<TextureWidget>& icon = _wuxing_type_icons[index];
    if (!icon) continue;
    if (index >= wuxing_types.size()) {
      icon->Object().SetActive(false);
      continue;
    }
    const eUnitWuXingType element = wuxing_types[index];
    // The slot keeps its earlier picture and visibility, and the slots after it are still handled.
    if (element == eUnitWuXingType::HunYuan) {
      LogError("enemy wuxing type error! HunYuan Not Allowed!");
      continue;
    }
    icon->Object().SetActive(true);
    // Element values start one above the texture list, so element 1 uses texture 0. A value of 0
    // wraps to a huge index and fails the bounds check, leaving the picture unchanged.
    const auto texture = static_cast<std::size_t>(static_cast<int32_t>(element) - 1);
    if (texture < _wuxing_type_texes.size()) icon->SetPicture(_wuxing_type_texes[texture]);
  }
}

void MapVillageEnemyHud::Describe(Type<MapVillageEnemyHud>& type) {
  type.Base<GlobalMapEventHud>()
      .Field("_boss_sign", &MapVillageEnemyHud::_boss_sign)
      .Field("_locked_sign", &MapVillageEnemyHud::_locked_sign)
      .Field("_wuxing_type_texes", &MapVillageEnemyHud::_wuxing_type_texes)
      .Field("_wuxing_type_icons", &MapVillageEnemyHud::_wuxing_type_icons)
      .Field("_is_boss", &MapVillageEnemyHud::_is_boss)
      .Field("_is_locked", &MapVillageEnemyHud::_is_locked);
}

BREVINK_TYPE(GlobalMapEventHud)
BREVINK_TYPE(MapVillageChestHud)
BREVINK_TYPE(MapVillageEnemyHud)

}  // namespace brevink
