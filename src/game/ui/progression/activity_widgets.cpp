/*
 * Fills the activity cards and routes their clicks. A card takes its texts and dates from the
 * activity record in Setup, dims its buy buttons by what the player owns or the shop has left, and
 * passes shop and detail clicks to callbacks. On the kill track two separate inputs meet in
 * ActivityRewardItem: the kill counter arrives through RefreshProgress and the claim state through
 * RefreshAssetStates. They may come in either order, since each one recomputes the final state.
 */
#include "game/ui/progression/activity_widgets.hpp"

#include <algorithm>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "game/ui/progression/view_text.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// The unit whose unlocked skins decide both the look of the skin button and the story it plays.
constexpr int32_t kMainHeroId = 1000;
constexpr float kDimmed = 0.5f;

// Lets a card leave optional parts unassigned: an empty handle is skipped.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetAlpha(const std::vector<Handle<Widget>>& widgets, float alpha) {
  for (const Handle<Widget>& widget : widgets) {
    if (widget) widget->SetAlpha(alpha);
  }
}

}  // namespace

// ---- ActivityShopButtonBind ----

void ActivityShopButtonBind::Describe(Type<ActivityShopButtonBind>& type) {
  type.Base<Component>()
      .Field("_shop_id", &ActivityShopButtonBind::_shop_id)
      .Field("_btn_alpha_group", &ActivityShopButtonBind::_btn_alpha_group);
}
BREVINK_TYPE(ActivityShopButtonBind)

// ---- ActivityItem ----

void ActivityItem::Describe(Type<ActivityItem>& type) {
  // Setup and RefreshAssetStates are virtual, so a call through the member pointers registered
  // here reaches the override of a derived card.
  type.Base<Component>()
      .Field("_title_lb", &ActivityItem::_title_lb)
      .Field("_content_lb", &ActivityItem::_content_lb)
      .Field("_date_lb", &ActivityItem::_date_lb)
      .Field("_end_tip", &ActivityItem::_end_tip)
      .Field("_buy_skin_btn_alpha_group", &ActivityItem::_buy_skin_btn_alpha_group)
      .Field("_shop_button_binds", &ActivityItem::_shop_button_binds)
      .Method("Setup", &ActivityItem::Setup)
      .Method("RefreshAssetStates", &ActivityItem::RefreshAssetStates)
      .Method("RefreshShopButtons", &ActivityItem::RefreshShopButtons)
      .Method("RefreshBuySkinBtnBg", &ActivityItem::RefreshBuySkinBtnBg)
      .Method("OnClickBuy", &ActivityItem::OnClickBuy)
      .Method("OnClickShowDetail", &ActivityItem::OnClickShowDetail)
      .Method("OnClickBuySkin", &ActivityItem::OnClickBuySkin)
      .Method("OnClickLianZhiXuanJing", &ActivityItem::OnClickLianZhiXuanJing)
      .Method("ShowOrHide", &ActivityItem::ShowOrHide)
      .Method("GetActivityData", &ActivityItem::GetActivityData)
      .Method("SetOnClickGotoShop", &ActivityItem::SetOnClickGotoShop)
      .Method("SetOnClickShowDetail", &ActivityItem::SetOnClickShowDetail);
}
BREVINK_TYPE(ActivityItem)

bool ActivityItem::IsEnded(const DateTime& begin, const DateTime& end, const DateTime& now) {
  // A time before the begin counts as ended too. With an end of 12:00:00, 11:59:59 is still
  // running and 12:00:00 is over.
  return !(begin <= now && now < end);
}

std::string ActivityItem::DateText(const DateTime& time) {
  return Format("{0}/{1}/{2}  {3}:{4}:{5}", time.Year(), TwoDigits(time.Month()), TwoDigits(time.Day()),
                TwoDigits(time.Hour()), TwoDigits(time.Minute()), TwoDigits(time.Second()));
}

void ActivityItem::Setup(Ref<ActivityDataStatic> data, DateTime now) {
  // Stored before the null check, so after a null record GetActivityData returns null while the
  // labels keep their earlier text.
  _data = std::move(data);
  if (!_data) {
    LogError("ActivityItem: no activity to show");
    return;
  }
  if (_title_lb) _title_lb->SetText(_data->title);
  if (_content_lb) _content_lb->SetText(_data->content);
  try {
    const DateTime begin = _data->Begin();
    const DateTime end = _data->End();
    // The end is exclusive, so the card shows the last second that still counts: an end at
    // 00:00:00 reads 23:59:59 of the day before. IsEnded below still gets the real end.
    _date_lb->SetText(
        FormatText(LocalizationService::Get("ui_activity_date"), DateText(begin), DateText(end.AddSeconds(-1))));
    SetActive(_end_tip, IsEnded(begin, end, now));
  } catch (const std::exception& error) {
    // A table cell that is no date: the card shows no dates and counts as ended.
    LogError(Format("activity {0}: {1}", _data->id, error.what()));
    _date_lb->SetText("");
    SetActive(_end_tip, true);
  }
  // Outside the try block, so a card with unreadable dates still gets its button states.
  RefreshBuySkinBtnBg();
  RefreshShopButtons();
}

// The plain card has no rewards to update; a card with rewards overrides this.
void ActivityItem::RefreshAssetStates(int32_t, int32_t) {}

void ActivityItem::RefreshBuySkinBtnBg() {
  Handle<DataControl> data = DataControl::Instance();
  // A single unlocked skin does not count as having one; from two on the group is dimmed. Without
  // a data control it stays at full alpha. OnClickBuySkin makes the same test, and the two must
  // agree or the button's look and its story would differ.
  const bool has_skin = data && data->GetUnitUnlockedSkinCount(kMainHeroId) > 1;
  SetAlpha(_buy_skin_btn_alpha_group, has_skin ? kDimmed : 1.0f);
}

void ActivityItem::RefreshShopButtons() {
  Handle<ShopManager> shops = ShopManager::Instance();
  for (const Handle<ActivityShopButtonBind>& bind : _shop_button_binds) {
    if (!bind) continue;
    Ref<ShopData> shop = shops ? shops->FindShop(bind->_shop_id) : nullptr;
    // A shop that is not found is drawn like one with stock left. Full alpha is written back
    // explicitly, so a button dimmed earlier recovers when its shop is no longer sold out.
    SetAlpha(bind->_btn_alpha_group, shop && shop->IsSellOut() ? kDimmed : 1.0f);
  }
}

void ActivityItem::OnClickBuy(Handle<GameObject> sender) {
  if (!sender) return;
  // The bind may sit on the clicked object or above it, so one bind can serve a button made of
  // several objects.
  Handle<ActivityShopButtonBind> bind = sender->GetComponentInParent<ActivityShopButtonBind>(true);
  if (!bind) {
    LogError("click button should add ActivityShopButtonBind component.");
    return;
  }
  // The card does not open the shop itself: it reports its own handle and the shop id, and without
  // a callback the click does nothing.
  if (_on_click_goto_shop) _on_click_goto_shop(HandleTo(this), bind->_shop_id);
}

void ActivityItem::OnClickShowDetail() {
  if (_on_click_show_detail) _on_click_show_detail(HandleTo(this));
}

void ActivityItem::OnClickBuySkin(Handle<GameObject>) {
  Handle<DataControl> data = DataControl::Instance();
  const bool has_skin = data && data->GetUnitUnlockedSkinCount(kMainHeroId) > 1;
  // The button stays active when dimmed; owning a skin changes which story plays.
  StoryManager::Instance()->Play(has_skin ? "xinnian2024_have_skin" : "xinnian2024_skin", nullptr);
}

void ActivityItem::OnClickLianZhiXuanJing() { StoryManager::Instance()->Play("activity_chuji_xuanjing", nullptr); }

void ActivityItem::ShowOrHide(bool show) { Object().SetActive(show); }

// ---- ActivityEntrance ----

void ActivityEntrance::Describe(Type<ActivityEntrance>& type) {
  type.Base<Component>()
      .Field("_icon_bg", &ActivityEntrance::_icon_bg)
      .Field("_activity_item", &ActivityEntrance::_activity_item)
      .Method("Setup", &ActivityEntrance::Setup)
      .Method("OnClicked", &ActivityEntrance::OnClicked);
}
BREVINK_TYPE(ActivityEntrance)

void ActivityEntrance::Setup(Ref<Texture> icon_bg, Handle<ActivityItem> activity_item) {
  _icon_bg->SetPicture(std::move(icon_bg));
  _activity_item = std::move(activity_item);
}

// Shows the card given to the latest Setup, so Setup has to run before the first click.
void ActivityEntrance::OnClicked() { ActivityDlg::Instance()->ShowUp(_activity_item); }

// ---- ActivityRewardItem ----

void ActivityRewardItem::Describe(Type<ActivityRewardItem>& type) {
  type.Base<Component>()
      .Field("_reward_id", &ActivityRewardItem::_reward_id)
      .Field("_item", &ActivityRewardItem::_item)
      .Field("_shine", &ActivityRewardItem::_shine)
      .Field("_already_got", &ActivityRewardItem::_already_got)
      .Field("_reward_state", &ActivityRewardItem::_reward_state)
      .Field("_progress_valid", &ActivityRewardItem::_progress_valid)
      .Method("Setup", &ActivityRewardItem::Setup)
      .Method("SetRewardState", &ActivityRewardItem::SetRewardState)
      .Method("SetProgressValid", &ActivityRewardItem::SetProgressValid)
      .Method("OnClickRewardItem", &ActivityRewardItem::OnClickRewardItem)
      .Method("OnClickAlreadyGot", &ActivityRewardItem::OnClickAlreadyGot)
      .Method("CanGetReward", &ActivityRewardItem::CanGetReward);
}
BREVINK_TYPE(ActivityRewardItem)

void ActivityRewardItem::Setup(Ref<ItemBase> item) {
  // The item may be null: the kill card passes null when there is no parser.
  _item->Setup(std::move(item), eItemShowType::OnlyShow);
  // Bound through a handle to this reward, so that a click on the cell comes back to
  // OnClickRewardItem, which decides between claiming and showing details.
  _item->SetOnChoosed(OnChoosed::Bind(HandleTo(this), &ActivityRewardItem::OnClickRewardItem));
}

void ActivityRewardItem::SetRewardState(int32_t state) {
  _reward_state = state;
  RefreshFinalState();
}

void ActivityRewardItem::SetProgressValid(bool valid) {
  _progress_valid = valid;
  RefreshFinalState();
}

void ActivityRewardItem::RefreshFinalState() {
  // Normal with the step reached is claimable and shines; Normal without it shows neither mark.
  // Disable shows the already-got mark whatever the progress, and other states show neither.
  _can_get_reward = _reward_state == static_cast<int32_t>(eMapAssetState::Normal) && _progress_valid;
  SetActive(_already_got, _reward_state == static_cast<int32_t>(eMapAssetState::Disable));
  SetActive(_shine, _can_get_reward);
}

void ActivityRewardItem::OnClickRewardItem(Ref<ItemBase> item) {
  if (_can_get_reward) {
    // Nothing changes locally here: the shine and the claimable flag stay until SetRewardState
    // delivers a new state.
    CloudSave::Instance().GetMapAsset(_reward_id, OnActionOver());
  } else if (item) {
    // Reached while the reward is not claimable; the click then opens the item's details, and a
    // null item is ignored.
    ShowItemDetailDlg::Instance()->ShowUp(item);
  }
}

void ActivityRewardItem::OnClickAlreadyGot() {
  Utils::Instance()->ShowTip(LocalizationService::Get("tip_already_got_reward"));
}

// ---- ActivityItem_YouMingRuQin ----

void ActivityItem_YouMingRuQin::Describe(Type<ActivityItem_YouMingRuQin>& type) {
  type.Base<ActivityItem>()
      .Field("_rewards", &ActivityItem_YouMingRuQin::_rewards)
      .Field("_reward_items", &ActivityItem_YouMingRuQin::_reward_items)
      .Field("_rewards2", &ActivityItem_YouMingRuQin::_rewards2)
      .Field("_reward_items2", &ActivityItem_YouMingRuQin::_reward_items2)
      .Field("_reach_point_valid", &ActivityItem_YouMingRuQin::_reach_point_valid)
      .Field("_progress_fill", &ActivityItem_YouMingRuQin::_progress_fill)
      .Field("_label_kill_count", &ActivityItem_YouMingRuQin::_label_kill_count)
      .Field("_reward_step", &ActivityItem_YouMingRuQin::_reward_step)
      .Field("_max_reward_count", &ActivityItem_YouMingRuQin::_max_reward_count)
      .Method("RefreshProgress", &ActivityItem_YouMingRuQin::RefreshProgress)
      .Method("CounterChangedCallBack", &ActivityItem_YouMingRuQin::CounterChangedCallBack);
}
BREVINK_TYPE(ActivityItem_YouMingRuQin)

void ActivityItem_YouMingRuQin::Setup(Ref<ActivityDataStatic> data, DateTime now) {
  // The base stores the record and fills the shared parts. `data` is moved from afterwards, so
  // code below must use _data. A null record ends the base's Setup early, but the rewards and the
  // progress are still set up.
  ActivityItem::Setup(std::move(data), now);
  Ref<DataParse> parse = DataParse::Instance();
  // Pairs texts and slots by index. A slot without a text is logged and left as it was; surplus
  // texts are ignored.
  const auto set_up_row = [&](const StringList& texts, const std::vector<Handle<ActivityRewardItem>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i]) continue;
      if (i >= texts.size()) {
        LogError(Format("ActivityItem_YouMingRuQin: no reward text {0} of {1}", i, texts.size()));
        continue;
      }
      items[i]->Setup(parse ? parse->ItemBase_Load(texts[i]) : nullptr);
    }
  };
  set_up_row(_rewards, _reward_items);
  set_up_row(_rewards2, _reward_items2);
  // The data control keeps its listeners for good: hold the card weakly, so that a closed card is skipped.
  if (Handle<DataControl> control = DataControl::Instance()) {
    Handle<ActivityItem_YouMingRuQin> self = HandleTo(this);
    control->AddCounterChangedListener([self](int32_t id, int32_t value) {
      if (self) self->CounterChangedCallBack(id, value);
    });
  }
  // Draws the count the card opens with, without waiting for the counter to change.
  RefreshProgress();
}

void ActivityItem_YouMingRuQin::RefreshProgress() {
  Handle<DataControl> control = DataControl::Instance();
  // Without a data control the track is drawn as if there were no kills.
  const int32_t kills = control ? control->GetCounter(kKillCounterId) : 0;
  // Widened before multiplying, so that large editor values cannot overflow 32 bits. With the
  // defaults the whole track is 8 * 5 = 40 kills.
  const int64_t whole = int64_t{_reward_step} * _max_reward_count;
  _progress_fill->SetFillAmount(Share(kills, static_cast<double>(whole)));
  _label_kill_count->SetText("\xE3\x80\x90" + std::to_string(kills) + "\xE3\x80\x91");
  // Slots at or beyond _max_reward_count are not visited, so their progress flag stays as it is.
  for (int32_t i = 0; i < _max_reward_count; ++i) {
    // Point i needs i + 1 full steps. With a step of 8 and 20 kills, points 0 and 1 (8 and 16) are
    // reached and point 2 (24) is not.
    const bool reached = kills >= int64_t{_reward_step} * (i + 1);
    const auto index = static_cast<std::size_t>(i);
    if (index < _reach_point_valid.size()) SetActive(_reach_point_valid[index], reached);
    // Both rows share the same thresholds, so one step unlocks a reward in each. Either list may
    // be shorter than the track or hold empty handles.
    for (const auto* row : {&_reward_items, &_reward_items2}) {
      if (index < row->size() && (*row)[index]) (*row)[index]->SetProgressValid(reached);
    }
  }
}

void ActivityItem_YouMingRuQin::CounterChangedCallBack(int32_t counter_id, int32_t) {
  // The listener hears of other counters too. The new value is not needed, because RefreshProgress
  // reads the counter again.
  if (counter_id == kKillCounterId) RefreshProgress();
}

void ActivityItem_YouMingRuQin::RefreshAssetStates(int32_t asset_id, int32_t state) {
  // Goes through both rows without stopping at a match, so that every slot with this id is
  // updated.
  for (const auto* row : {&_reward_items, &_reward_items2}) {
    for (const Handle<ActivityRewardItem>& item : *row) {
      if (item && item->_reward_id == asset_id) item->SetRewardState(state);
    }
  }
}

}  // namespace brevink
