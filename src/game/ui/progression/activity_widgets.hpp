// The achievement row of the achievement dialog (AchieveItem) and the activity widgets: the entrance
// button and card of an activity (ActivityEntrance, ActivityItem), the nether-invasion card with its
// kill-count reward track (ActivityItem_YouMingRuQin), one reward of that track (ActivityRewardItem)
// and the binding of a card button to a shop (ActivityShopButtonBind).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class AchievementData;
class ActivityDataStatic;
class EquipItem;
class GameObject;
class ItemBase;
class Label;
class QuestAwardItem;
class Sprite;
class Texture;
class TextureWidget;
class Widget;

class AchieveItem : public Component {
 public:
  static void Describe(Type<AchieveItem>& type);

  void Setup(Ref<AchievementData> data);
  void RefreshShow();
  // Null until a record has been stored.
  Ref<AchievementData> GetData() const { return _data; }
  void OnClickGetReward();

  Handle<Label> _title_lb;
  Handle<Label> _description_lb;
  std::vector<Handle<GameObject>> _state_buttons;
  std::vector<Handle<QuestAwardItem>> _rewards_slots;
  Handle<GameObject> _get_reward_part;
  Handle<GameObject> _completed_part;
  Handle<Label> _complete_date_lb;
  Handle<Label> _group_progress_lb;
  Handle<Sprite> _cur_progress;
  Handle<Label> _cur_progress_lb;
  Handle<GameObject> _cur_progress_part;
  Handle<TextureWidget> _bg;
  std::vector<Ref<Texture>> _bg_texes;
  Ref<AchievementData> _data;
  int32_t _pre_progress = 0;
};

/// Placed on a card button or one of its parents: the shop that the button opens.
class ActivityShopButtonBind : public Component {
 public:
  static void Describe(Type<ActivityShopButtonBind>& type);

  // The id that RefreshShopButtons looks up in the shop manager and OnClickBuy hands to the
  // callback.
  int32_t _shop_id = 0;
  // Widgets faded together to half alpha while this shop is sold out; each bind has its own group,
  // so buttons of one card dim independently.
  std::vector<Handle<Widget>> _btn_alpha_group;
};

// The card common to activities. Setup and RefreshAssetStates are the points a special card
// overrides; whoever owns the card supplies the two click callbacks.
class ActivityItem : public Component {
 public:
  using OnClickGotoShopCallBack = Delegate<void(Handle<ActivityItem>, int32_t)>;
  using OnClickShowDetailCallBack = Delegate<void(Handle<ActivityItem>)>;

  static void Describe(Type<ActivityItem>& type);

  // An override has to call this version, which stores the record and fills the texts, dates and
  // button states.
  virtual void Setup(Ref<ActivityDataStatic> data, DateTime now);
  // Reports the state of one asset by id; a card with rewards passes it on to those with that id.
  virtual void RefreshAssetStates(int32_t asset_id, int32_t state);
  // Setup calls this once. Call it again after a purchase, since the card does not watch the
  // shops.
  void RefreshShopButtons();
  void RefreshBuySkinBtnBg();
  // `sender` is the clicked object; it or one of its parents must carry an ActivityShopButtonBind,
  // otherwise the click is logged and dropped.
  void OnClickBuy(Handle<GameObject> sender);
  void OnClickShowDetail();
  void OnClickBuySkin(Handle<GameObject> sender);
  void OnClickLianZhiXuanJing();
  void ShowOrHide(bool show);
  Ref<ActivityDataStatic> GetActivityData() const { return _data; }
  // Replaces the earlier callback; an empty one turns the click into a no-op.
  void SetOnClickGotoShop(OnClickGotoShopCallBack on_click) { _on_click_goto_shop = std::move(on_click); }
  void SetOnClickShowDetail(OnClickShowDetailCallBack on_click) { _on_click_show_detail = std::move(on_click); }

  /// Whether `now` lies outside [begin, end).
  static bool IsEnded(const DateTime& begin, const DateTime& end, const DateTime& now);
  /// "yyyy/MM/dd  HH:mm:ss".
  static std::string DateText(const DateTime& time);

  Handle<Label> _title_lb;
  Handle<Label> _content_lb;
  Handle<Label> _date_lb;
  // Shown when the activity is not running, or when its dates cannot be read.
  Handle<GameObject> _end_tip;
  std::vector<Handle<Widget>> _buy_skin_btn_alpha_group;
  std::vector<Handle<ActivityShopButtonBind>> _shop_button_binds;
  Ref<ActivityDataStatic> _data;
  OnClickGotoShopCallBack _on_click_goto_shop;
  OnClickShowDetailCallBack _on_click_show_detail;
};

// Ties an entrance picture to the card that a click on it opens in the activity dialog.
class ActivityEntrance : public Component {
 public:
  static void Describe(Type<ActivityEntrance>& type);

  void Setup(Ref<Texture> icon_bg, Handle<ActivityItem> activity_item);
  void OnClicked();

  Handle<TextureWidget> _icon_bg;
  Handle<ActivityItem> _activity_item;
};

/// One reward of the kill track: claimable once reached and not yet claimed.
class ActivityRewardItem : public Component {
 public:
  static void Describe(Type<ActivityRewardItem>& type);

  void Setup(Ref<ItemBase> item);
  // `state` is an eMapAssetState as a number; Normal and Disable are the two values told apart.
  void SetRewardState(int32_t state);
  void SetProgressValid(bool valid);
  void OnClickRewardItem(Ref<ItemBase> item);
  void OnClickAlreadyGot();
  bool CanGetReward() const { return _can_get_reward; }

  // Serves two ends: it is matched against the asset id of incoming states, and it is sent as the
  // id when the reward is claimed.
  int32_t _reward_id = 0;
  Handle<EquipItem> _item;
  Handle<GameObject> _shine;
  Handle<GameObject> _already_got;
  int32_t _reward_state = 0;
  bool _progress_valid = false;
  // Derived from _reward_state and _progress_valid. Change those through their setters, because
  // writing the fields directly leaves this flag and the marks stale.
  bool _can_get_reward = false;

 private:
  // Has to run after each change to either input; both setters end with it.
  void RefreshFinalState();
};

// A card with two parallel rows of rewards along one kill track. Step i of the track governs slot
// i of both rows and the reach mark i.
class ActivityItem_YouMingRuQin : public ActivityItem {
 public:
  static void Describe(Type<ActivityItem_YouMingRuQin>& type);

  void Setup(Ref<ActivityDataStatic> data, DateTime now) override;
  void RefreshAssetStates(int32_t asset_id, int32_t state) override;
  void RefreshProgress();
  // Ignores counters other than kKillCounterId.
  void CounterChangedCallBack(int32_t counter_id, int32_t value);

  /// The counter of nether-invasion kills.
  static constexpr int32_t kKillCounterId = 101;

  // Item texts, parsed in Setup; entry i belongs to slot i of _reward_items, and _rewards2 pairs
  // with _reward_items2 in the same way.
  StringList _rewards;
  std::vector<Handle<ActivityRewardItem>> _reward_items;
  StringList _rewards2;
  std::vector<Handle<ActivityRewardItem>> _reward_items2;
  // One mark for each step, switched on once its kills are reached and off again if the count
  // falls below.
  std::vector<Handle<GameObject>> _reach_point_valid;
  Handle<Sprite> _progress_fill;
  Handle<Label> _label_kill_count;
  // Kills between two steps. With the default 5 steps the thresholds are 8, 16, 24, 32 and 40.
  int32_t _reward_step = 8;
  // The number of steps; together with _reward_step it sets the kill count at which the bar is
  // full.
  int32_t _max_reward_count = 5;
};

}  // namespace brevink
