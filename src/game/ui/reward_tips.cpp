/*
 * Shows short-lived notices of what the player gained: a stack of reward toasts, and a separate
 * small tip for a count. MapRewardManager waits out a delay, copies the toast template, pushes the
 * older toasts up and has the new one fill itself in. Filling in ends by starting a routine that
 * raises, fades and destroys the toast, so no caller has to clean up. The routines run on Utils
 * and test their handle after waiting, because the object may be gone by then.
 */
#include "game/ui/reward_tips.hpp"

#include <algorithm>
#include <utility>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/ui/techniques/book_views.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {
namespace {

// Used both for a new toast's rise and for the places above it; the two must agree for the stack
// to line up.
constexpr float kToastStep = 120;  // height of one toast place
constexpr float kLeastToastGap = 0.1f;
constexpr float kMostToastGap = 0.15f;
constexpr int32_t kLeastLingShiRise = 20;
constexpr int32_t kLingShiRiseBound = 50;  // excluded

/// Fades the widget or panel on `object` in game time.
void FadeTo(GameObject& object, float alpha, float seconds) {
  auto fade = Tweener::Begin<TweenAlpha>(object, seconds, alpha);
  fade->SetIgnoreTimeScale(false);
}

void RiseTo(GameObject& object, float y, float seconds) {
  TweenOptions options;
  options.duration = seconds;
  object.GetEngine().Service<Tweens>().MoveLocalAxis(object, eTweenAxis::Y, y, options);
}

// A toast lives about 3 seconds: 2 from the start of its rise, 0.5 to fade out, and 0.5 more
// before it is destroyed. It must be set up before this starts, since it begins to appear at once.
Routine ToastFadeAsync(Handle<GetRewardTip> toast) {
  if (!toast) co_return;
  RiseTo(toast->Object(), kToastStep, 0.3f);
  FadeTo(toast->Object(), 1, 0.15f);
  co_await Seconds(2);
  if (!toast) co_return;
  FadeTo(toast->Object(), 0, 0.5f);
  co_await Seconds(0.5f);
  // Taken off the list before it is destroyed, so that toasts added in the last half second do not
  // move a faded one.
  if (auto manager = MapRewardManager::Instance()) manager->RemoveReward(toast);
  co_await Seconds(0.5f);
  if (toast) Destroy(toast->Object());
}

Routine LingShiTipAsync(Handle<GetLingShiTip> tip, float rise) {
  if (!tip) co_return;
  RiseTo(tip->Object(), rise, 0.3f);
  FadeTo(tip->Object(), 1, 0.15f);
  co_await Seconds(0.5f);
  if (!tip) co_return;
  FadeTo(tip->Object(), 0, 0.25f);
  // Slightly longer than the 0.25 second fade, so the tip is invisible before it is destroyed.
  co_await Seconds(0.3f);
  if (tip) Destroy(tip->Object());
}

}  // namespace

void MapRewardManager::Describe(Type<MapRewardManager>& type) {
  // ShowReward is registered twice under one name; the casts pick the overload, and the parameter
  // names tell the two apart.
  type.Base<Component>()
      .Field("_map_reward_p", &MapRewardManager::_map_reward_p)
      .Field("_map_reward_obj", &MapRewardManager::_map_reward_obj)
      .Method("ShowReward",
              static_cast<void (MapRewardManager::*)(Ref<ItemBase>, float)>(&MapRewardManager::ShowReward),
              {"item", "delay"})
      .Method("ShowReward",
              static_cast<void (MapRewardManager::*)(Ref<Texture>, Color, std::string, std::string, float)>(
                  &MapRewardManager::ShowReward),
              {"icon", "bg_color", "name", "tip_type", "delay"});
}
BREVINK_TYPE(MapRewardManager)

void MapRewardManager::ShowReward(Ref<ItemBase> item, float delay) {
  StartRoutine(ShowItemAsync(std::move(item), delay));
}

void MapRewardManager::ShowReward(Ref<Texture> icon, Color bg_color, std::string name, std::string tip_type,
                                  float delay) {
  StartRoutine(ShowTextAsync(std::move(icon), bg_color, std::move(name), std::move(tip_type), delay));
}

// The item comes by value so that the routine holds its own reference through the delay. It must
// not be null.
Routine MapRewardManager::ShowItemAsync(Ref<ItemBase> item, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Tested ahead of the sound, so a skipped gain is silent too.
  if (item->_type == eItemType::TiLi) co_return;  // stamina gains get no toast
  SoundManager::Instance()->PlaySound("GetItem");
  AddToast()->SetUp(item);
}

// Plays no sound, unlike the item version.
Routine MapRewardManager::ShowTextAsync(Ref<Texture> icon, Color bg_color, std::string name, std::string tip_type,
                                        float delay) {
  if (delay > 0) co_await Seconds(delay);
  AddToast()->SetUp(std::move(icon), std::move(name), bg_color, std::move(tip_type));
}

void MapRewardManager::OnGetAssetReturn(const std::vector<Ref<ItemBase>>& items) {
  float delay = 0;
  for (const auto& item : items) {
    ShowReward(item, delay);
    // Delays add up to stagger the toasts: the first comes at once, the third 0.2 to 0.3 seconds
    // later. Items that show no toast still use up their gap.
    delay += GetEngine().Random().Range(kLeastToastGap, kMostToastGap);
  }
}

// A toast that is no longer listed is ignored.
void MapRewardManager::RemoveReward(const Handle<GetRewardTip>& reward) {
  auto found = std::find(_reward_list.begin(), _reward_list.end(), reward);
  if (found != _reward_list.end()) _reward_list.erase(found);
}

// Returns the toast still empty; the caller must call SetUp, which also starts its fade and
// removal.
Handle<GetRewardTip> MapRewardManager::AddToast() {
  // Unit scale, zero position and the parent's layer, as every quick copy of a template.
  Handle<GameObject> copy = GetEngine().Instantiate(*_map_reward_obj, &*_map_reward_p, false);
  copy->Transform().SetLocalScale({1, 1, 1});
  copy->Transform().SetLocalPosition({0, 0, 0});
  copy->SetLayer(_map_reward_p->Object().Layer());
  Handle<GetRewardTip> toast = copy->GetComponent<GetRewardTip>();
  // The newest goes to the front, so an index in the list is a place in the stack, with 0 the
  // lowest.
  _reward_list.insert(_reward_list.begin(), toast);
  // Starts at 1 because the newest toast is raised to its place by ToastFadeAsync. Entries whose
  // object is gone are skipped but still hold their index.
  for (std::size_t k = 1; k < _reward_list.size(); ++k) {
    if (_reward_list[k]) _reward_list[k]->SetSmall(static_cast<int32_t>(k));
  }
  return toast;
}

void GetRewardTip::Describe(Type<GetRewardTip>& type) {
  type.Base<Component>()
      .Field("_get_type", &GetRewardTip::_get_type)
      .Field("_icon", &GetRewardTip::_icon)
      .Field("_icon_bg", &GetRewardTip::_icon_bg)
      .Field("_name", &GetRewardTip::_name)
      .Field("_book_name_obj", &GetRewardTip::_book_name_obj)
      .Field("_equip_type_icon", &GetRewardTip::_equip_type_icon)
      .Field("_qiwen_mask", &GetRewardTip::_qiwen_mask)
      .Field("_small_state", &GetRewardTip::_small_state);
}
BREVINK_TYPE(GetRewardTip)

void GetRewardTip::SetUp(const Ref<ItemBase>& item) {
  const Color bg_color = item->GetBgColor();
  const eItemType type = item->_type;
  std::string name;
  Handle<GameObject> type_icon_parent;
  // The type icon is shown and hidden through its parent, so that whatever surrounds it goes
  // along. Either may be absent.
  if (_equip_type_icon) {
    if (auto parent = _equip_type_icon->GetTransform().Parent()) type_icon_parent = HandleTo(&parent->Object());
  }
  if (ItemBase::IsFaQi(type) || ItemBase::IsEquip(type)) {
    name = ItemBase::GetName(item, false);
    _get_type->SetText(Format(LocalizationService::Get("ui_get_equip_type"), ItemBase::GetEquipTypeName(type)));
    // Empty for equipment that is not a FaQi; the colour then falls back to forge level 0 and the
    // mask stays off.
    const Ref<FaQi> tool = item.As<FaQi>();
    if (_equip_type_icon) {
      if (type_icon_parent) type_icon_parent->SetActive(true);
      _equip_type_icon->SetPicture(GlobalThings::Instance()->GetEquipTypeTex(type));
      _equip_type_icon->SetColor(FaQi::GetForgeLvColor(tool ? tool->_forge_lv : 0));
    }
    if (_qiwen_mask) _qiwen_mask->SetActive(tool && tool->GetQiWenProperty());
  } else {
    const bool is_book = ItemBase::IsBook(type) || ItemBase::IsCanJuan(type);
    // Items outside the equipment kinds carry their count after the name, such as "x3", even when
    // it is 1.
    name = ItemBase::GetName(item, false) + "x" + std::to_string(item->_count);
    _get_type->SetText(LocalizationService::Get(is_book ? "ui_get_book_type" : "ui_get_item_type"));
    if (_equip_type_icon) {
      Ref<Texture> type_tex = GlobalThings::Instance()->GetEquipTypeTex(type);
      // Types without a picture of their own hide the frame as well, so no empty box is left.
      if (type_icon_parent) type_icon_parent->SetActive(static_cast<bool>(type_tex));
      if (type_tex) {
        _equip_type_icon->SetPicture(std::move(type_tex));
        _equip_type_icon->SetColor(Color(1.0f, 1.0f, 1.0f));
      }
    }
    if (_qiwen_mask) _qiwen_mask->SetActive(false);
    if (is_book) {
      // A book shows a scaled copy of its title in place of the icon, made under the same parent.
      // CommonSetUp still sets the hidden icon's picture, which does no harm to the title.
      _icon->Object().SetActive(false);
      if (_book_name_obj) {
        constexpr float kBookTitleScale = 0.6f;
        Handle<GameObject> title = Utils::Instance()->QuickInstantiate(_book_name_obj, _icon->GetTransform().Parent());
        title->Transform().SetLocalScale({kBookTitleScale, kBookTitleScale, 1});
        // A template without the component is logged, and the toast carries on with its name and
        // texts.
        if (Handle<BookInfo> info = title->GetComponent<BookInfo>())
          info->Setup(item);
        else
          LogError("book title template without BookInfo: " + title->Name());
      }
    }
  }
  CommonSetUp(ItemBase::GetIcon(item), std::move(name), bg_color);
}

void GetRewardTip::SetUp(Ref<Texture> icon, std::string name, Color icon_bg_color, std::string kind_text) {
  _get_type->SetText(std::move(kind_text));
  if (_equip_type_icon) {
    if (auto parent = _equip_type_icon->GetTransform().Parent()) parent->Object().SetActive(false);
  }
  CommonSetUp(std::move(icon), std::move(name), icon_bg_color);
}

// The common end of both SetUp versions. Call it once per toast, since each call starts another
// fade-and-destroy routine.
void GetRewardTip::CommonSetUp(Ref<Texture> icon, std::string name, Color bg_color) {
  _icon->SetPicture(std::move(icon));
  _name->SetText(std::move(name));
  _icon_bg->SetColor(bg_color);
  Utils::Instance()->StartRoutine(ToastFadeAsync(Handle<GetRewardTip>(this)));
}

void GetRewardTip::SetSmall(int32_t small_state) {
  // An unchanged place returns early, so a move already under way is not restarted.
  if (_small_state == small_state) return;
  const int32_t previous = std::exchange(_small_state, small_state);
  auto& tweens = GetEngine().Service<Tweens>();
  // The first rise may still be running when a second reward arrives; left alone, it would pull
  // the toast back towards the lowest place.
  tweens.Stop(Object(), eTweenKind::Move);
  tweens.Stop(Object(), eTweenKind::Scale);
  TweenOptions options;
  options.duration = 0.5f;
  // Place 1 ends at 240 and place 2 at 360, one step above the 120 where a new toast settles.
  tweens.MoveLocal(Object(), {0, kToastStep * static_cast<float>(small_state) + kToastStep, 0}, options);
  if (previous == 0) tweens.ScaleTo(Object(), {1, 1, 1}, options);
}

void GetLingShiTip::Describe(Type<GetLingShiTip>& type) {
  type.Base<Component>().Field("_count", &GetLingShiTip::_count).Method("SetUp", &GetLingShiTip::SetUp, {"count"});
}
BREVINK_TYPE(GetLingShiTip)

void GetLingShiTip::SetUp(int32_t count) {
  _count->SetText("+" + std::to_string(count));
  // The whole-number draw gives 20 to 49, so tips shown close together tend to end at different
  // heights.
  const auto rise = static_cast<float>(GetEngine().Random().Range(kLeastLingShiRise, kLingShiRiseBound));
  Utils::Instance()->StartRoutine(LingShiTipAsync(Handle<GetLingShiTip>(this), rise));
}

}  // namespace brevink
