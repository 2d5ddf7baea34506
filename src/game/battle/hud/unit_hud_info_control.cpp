/*
 * Draws a unit's head-up display and animates its experience gain. Setup must come first for each
 * unit: it clears the texts together with the cached values, sets the follow target and fades the
 * display in. SetHPMPProgress then takes the current numbers, sets the bars on each call and
 * rewrites a text only when its value differs from the cache. ChangeExp runs separately as a
 * routine that fills the experience bar level by level and passes each value by method name to the
 * components on the same object. ReadyBattleUnitShowItem is a small item that just shows an icon
 * and two texts.
 */
#include "game/battle/hud/unit_hud_info_control.hpp"

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(UnitHudInfoControl)
BREVINK_TYPE(ReadyBattleUnitShowItem)

void UnitHudInfoControl::Describe(Type<UnitHudInfoControl>& type) {
  type.Base<Component>()
      .Field("_follow", &UnitHudInfoControl::_follow)
      .Method("OnExpValueChange", &UnitHudInfoControl::OnExpValueChange)
      .Field("_multi_level_hp_colors", &UnitHudInfoControl::_multi_level_hp_colors)
      .Field("_name", &UnitHudInfoControl::_name)
      .Field("_hp_left_levels", &UnitHudInfoControl::_hp_left_levels)
      .Field("_next_level_hp_progress", &UnitHudInfoControl::_next_level_hp_progress)
      .Field("_hp_progress", &UnitHudInfoControl::_hp_progress)
      .Field("_mp_progress", &UnitHudInfoControl::_mp_progress)
      .Field("_hp_detail", &UnitHudInfoControl::_hp_detail)
      .Field("_mp_detail", &UnitHudInfoControl::_mp_detail)
      .Field("_shield_progress", &UnitHudInfoControl::_shield_progress)
      .Field("_shield_detail", &UnitHudInfoControl::_shield_detail)
      .Field("_anger_progress", &UnitHudInfoControl::_anger_progress)
      .Field("_act_progress", &UnitHudInfoControl::_act_progress)
      .Field("_lv", &UnitHudInfoControl::_lv)
      .Field("_boss_sign", &UnitHudInfoControl::_boss_sign)
      .Field("_sub_all", &UnitHudInfoControl::_sub_all)
      .Field("_map_part", &UnitHudInfoControl::_map_part)
      .Field("_battle_part", &UnitHudInfoControl::_battle_part)
      .Field("_hud_tip", &UnitHudInfoControl::_hud_tip)
      .Field("_state_p", &UnitHudInfoControl::_state_p)
      .Field("_hud_type", &UnitHudInfoControl::_hud_type)
      .Field("_mp_detail_value", &UnitHudInfoControl::_mp_detail_value)
      .Field("_hp_detail_value", &UnitHudInfoControl::_hp_detail_value)
      .Field("_need_correct_state_use_time", &UnitHudInfoControl::_need_correct_state_use_time)
      .Field("_shield_detail_value", &UnitHudInfoControl::_shield_detail_value)
      .Field("_shield_detail_type", &UnitHudInfoControl::_shield_detail_type)
      .Field("_hp_left_levels_value", &UnitHudInfoControl::_hp_left_levels_value)
      .Field("_hp_level_index", &UnitHudInfoControl::_hp_level_index);
}

void ReadyBattleUnitShowItem::Describe(Type<ReadyBattleUnitShowItem>& type) {
  type.Base<Component>()
      .Field("_icon", &ReadyBattleUnitShowItem::_icon)
      .Field("_title_lb", &ReadyBattleUnitShowItem::_title_lb)
      .Field("_level_lb", &ReadyBattleUnitShowItem::_level_lb)
      .Method("Setup", &ReadyBattleUnitShowItem::Setup, {"icon", "title", "level"});
}

namespace {
constexpr float kFadeInSeconds = 0.25f;
constexpr float kBossScale = 1.3f;
constexpr Vector3 kTipOffset{0, 60, 0};
constexpr float kPercent = 100;
// Has to equal the name a receiver registers in its Describe; a component without that name is
// passed over silently.
constexpr const char* kExpValueMethod = "OnExpValueChange";

// This and SetFill accept an unset handle, so a display that lacks some of the labels or bars
// still works.
void SetText(const Handle<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetFill(const Handle<TextureWidget>& bar, float fill) {
  if (bar) bar->SetFillAmount(fill);
}

// Only the values 1 to 5 and HunYuan have a localised suffix: 3 looks up "ui_hudun_type_suffix_3".
// Other types add nothing to the number.
std::string HuDunSuffix(eUnitWuXingType type) {
  const auto t = static_cast<int32_t>(type);
  if ((t >= 1 && t <= 5) || type == eUnitWuXingType::HunYuan) {
    return LocalizationService::Get("ui_hudun_type_suffix_" + std::to_string(t));
  }
  return "";
}
}  // namespace

void UnitHudInfoControl::Setup(Handle<Transform> follow_obj, const std::string& name, eHudType type) {
  // -1 marks "nothing drawn yet", so even a first value of 0 counts as a change. The caches must
  // be reset along with the texts: otherwise a unit with the same hp as the one before would keep
  // a blank label.
  _mp_detail_value = _hp_detail_value = _shield_detail_value = -1;
  _hp_left_levels_value = -1;
  _shield_detail_type = eUnitWuXingType{};
  SetText(_hp_detail, "");
  SetText(_mp_detail, "");
  SetText(_shield_detail, "");
  SetText(_hp_left_levels, "");
  if (_next_level_hp_progress) _next_level_hp_progress->SetAlpha(0);
  _hp_level_index = -1;
  if (_follow) _follow->target = follow_obj;
  SetText(_name, name);
  if (_state_p) {
    Utils::ClearChildren(*_state_p);
    _state_list.clear();
  }
  SetHudType(type);
  // The zero-length fade comes first so that the fade-in starts from transparent, not from
  // whatever alpha the display had.
  FadeTo(0, 0);
  FadeTo(1, kFadeInSeconds);
}

void UnitHudInfoControl::SetHudType(eHudType type) {
  _hud_type = type;
  // This is the colour of a single-level bar. For a multi-level unit SetHPMPProgress replaces it,
  // but only when the level index changes, so calling this later leaves the plain colour until the
  // next level.
  if (_hp_progress) _hp_progress->SetColor(type == eHudType::Hero ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

void UnitHudInfoControl::FadeTo(float alpha, float duration) { Tweener::Begin<TweenAlpha>(Object(), duration, alpha); }

void UnitHudInfoControl::Show(float duration) { FadeTo(1, duration); }

void UnitHudInfoControl::Hide(float duration) { FadeTo(0, duration); }

void UnitHudInfoControl::SetBoss() {
  if (_sub_all) _sub_all->SetLocalScale({kBossScale, kBossScale, 1});
  if (_boss_sign) _boss_sign->SetActive(true);
}

void UnitHudInfoControl::SetNameColor(Color color) {
  if (_name) _name->SetColor(color);
}

void UnitHudInfoControl::SetLv(int32_t lv, float /*exp_progress*/) { SetText(_lv, std::to_string(lv)); }

// The value goes to the fill unscaled, so despite the name a full bar is 1, not 100.
void UnitHudInfoControl::SetActionProgress(float percent) { SetFill(_act_progress, percent); }

void UnitHudInfoControl::ShowTip(const std::string& tip) {
  if (!_hud_tip) return;
  // Each call makes a new copy under this display, so a later tip does not overwrite an earlier
  // one.
  Handle<GameObject> created = GetEngine().Instantiate(*_hud_tip, &GetTransform());
  created->Transform().SetLocalPosition(kTipOffset);
  if (Handle<Label> label = created->GetComponentInChildren<Label>()) label->SetText(tip);
}

void UnitHudInfoControl::SetHPMPProgress(int64_t hp, int64_t hp_max, int64_t mp, int64_t mp_max, float anger,
                                         eUnitWuXingType hudun_type, int64_t hudun_value, int64_t hudun_max,
                                         int32_t hp_level_index, int32_t hp_level_total, float hp_level_progress) {
  // Divided in float: a zero maximum gives infinity or NaN, which the fill clamps, never a trap.
  SetFill(_hp_progress, hp_level_total < 2 ? static_cast<float>(hp) / static_cast<float>(hp_max) : hp_level_progress);
  SetFill(_mp_progress, static_cast<float>(mp) / static_cast<float>(mp_max));
  // Anger comes on a scale of 0 to 100, so 75 fills three quarters of the bar.
  SetFill(_anger_progress, anger / 100.0f);
  Handle<GlobalThings> things = battle_links::Things();
  const Color shield_color = things ? things->GetHuDunColor(hudun_type) : Color{1, 1, 1, 1};
  // A unit without a shield has a maximum of 0, which is tested here so that the bar is simply
  // empty.
  SetFill(_shield_progress, hudun_max > 0 ? static_cast<float>(hudun_value) / static_cast<float>(hudun_max) : 0.0f);
  if (_shield_progress) _shield_progress->SetColor(shield_color);
  // The type is compared as well as the value because the suffix and colour depend on it: a shield
  // of equal size but another type must be redrawn.
  if (hudun_value != _shield_detail_value || hudun_type != _shield_detail_type) {
    if (_shield_detail) {
      _shield_detail->SetText(
          hudun_value <= 0 ? "" : Utils::GetBattleNumberStr(static_cast<float>(hudun_value)) + HuDunSuffix(hudun_type));
      _shield_detail->SetColor(shield_color);
    }
    _shield_detail_value = hudun_value;
    _shield_detail_type = hudun_type;
  }
  if (mp != _mp_detail_value) {
    SetText(_mp_detail, Utils::GetBattleNumberStr(static_cast<float>(mp)));
    _mp_detail_value = mp;
  }
  if (hp != _hp_detail_value) {
    SetText(_hp_detail, Utils::GetBattleNumberStr(static_cast<float>(hp)));
    _hp_detail_value = hp;
  }
  // Units with fewer than two levels stop here and keep the bar colour from SetHudType.
  if (hp_level_total < 2) return;
  // The count includes the level now being emptied: with 5 levels, index 0 shows "×5", and index 4
  // leaves 1, which is shown as blank.
  const int32_t left = hp_level_total - hp_level_index;
  if (left != _hp_left_levels_value) {
    SetText(_hp_left_levels, left > 1 ? "×" + std::to_string(left) : "");
    _hp_left_levels_value = left;
  }
  const auto colours = static_cast<int32_t>(_multi_level_hp_colors.size());
  // The test for an empty colour list also protects the remainder below from dividing by zero.
  // Without the second bar the main bar is not recoloured either.
  if (_next_level_hp_progress && colours > 0 && hp_level_index != _hp_level_index) {
    auto colour = [&](int32_t i) {
      // The double remainder keeps the index in range for negative input too: with 4 colours, 6
      // gives 2 and -1 gives 3.
      return _multi_level_hp_colors[static_cast<size_t>(((i % colours) + colours) % colours)];
    };
    if (_hp_progress) _hp_progress->SetColor(colour(hp_level_index));
    // The second bar carries the colour of the level that follows. Its alpha is forced to 1
    // because Setup, or an earlier last level, has set it to 0; on the last level it is hidden, as
    // nothing follows.
    if (hp_level_index + 1 < hp_level_total) {
      Color next = colour(hp_level_index + 1);
      next.a = 1;
      _next_level_hp_progress->SetColor(next);
    } else {
      _next_level_hp_progress->SetAlpha(0);
    }
    _hp_level_index = hp_level_index;
  }
}

void UnitHudInfoControl::ChangeExp(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv,
                                   float cur_exp_percent, float delay) {
  StartRoutine(ChangeExpAsyc(got_exp, pre_lv, pre_exp_percent, cur_lv, cur_exp_percent, delay));
}

// SendExpValue reaches this component by name as well; here the value is ignored.
void UnitHudInfoControl::OnExpValueChange(float /*value*/) {}

namespace {
// The receiver is whatever component of the HUD's object shows the experience bar.
void SendExpValue(GameObject& hud, float value) {
  MethodArguments arguments;
  arguments.sender = Handle<GameObject>(&hud);
  arguments.number = value;
  // Every enabled component that registers the method is called, not just the first.
  for (const Handle<Component>& component : hud.GetComponents<Component>()) {
    if (!component || !component->Enabled()) continue;
    if (const MethodInfo* method = component->GetType().FindMethod(kExpValueMethod)) {
      method->call(component->GetType().from_component(component.Get()), arguments);
    }
  }
}
}  // namespace

Routine UnitHudInfoControl::ChangeExpAsyc(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv,
                                          float cur_exp_percent, float delay) {
  if (delay > 0) co_await Seconds(delay);
  ShowTip("[64DCDC]" + LocalizationService::Get("ui_add_exp") + Utils::GetNumberStr(static_cast<double>(got_exp), 2));
  // The bar moves at one full length per second. From level 3 at 0.6 to level 5 at 0.3 it runs 60
  // to 100 in 0.4 s, 0 to 100 in 1 s, then 0 to 30 in 0.3 s. If pre_lv is above cur_lv, only the
  // tip is shown.
  while (pre_lv <= cur_lv) {
    const float target = pre_lv < cur_lv ? 1.0f : cur_exp_percent;
    const float seconds = target - pre_exp_percent;
    const float from = pre_exp_percent * kPercent;
    const float to = target * kPercent;
    // When there is no distance to cover the body is skipped, so the division by seconds never
    // sees zero.
    for (float elapsed = 0; elapsed < seconds;) {
      co_await NextFrame();
      elapsed += GetEngine().Time().DeltaTime();
      // Capping the ratio at 1 makes the last step land exactly on the target, even when a long
      // frame overshoots the time.
      SendExpValue(Object(), from + (to - from) * std::min(elapsed / seconds, 1.0f));
    }
    // Leaving here keeps the level label from being raised past cur_lv.
    if (pre_lv >= cur_lv) break;
    pre_lv += 1;
    // The next level starts from an empty bar, and its number appears only once the previous bar
    // has filled.
    pre_exp_percent = 0;
    SetText(_lv, std::to_string(pre_lv));
  }
}

void ReadyBattleUnitShowItem::Setup(Ref<Texture> icon, const std::string& title, const std::string& level) {
  // The icon was taken by value, so this reference can be handed on without another copy.
  if (_icon) _icon->SetPicture(std::move(icon));
  SetText(_title_lb, title);
  SetText(_level_lb, level);
}

}  // namespace brevink
