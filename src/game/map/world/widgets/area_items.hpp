// List items of the timed-reward dialogs: an area with its accumulated produce, an area point with its
// produce and assistant (zhu shou), and the profit count-down bar that fills toward the area's next
// produce and re-synchronises with the server clock once a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class AreaData;
class AreaPointData;
class GameObject;
class ItemBase;
class Label;
class TextureWidget;
class Transform;
class UnitControl;

class AreaItem : public Component {
 public:
  static void Describe(Type<AreaItem>& type);

  static constexpr float kRewardGap = 140;

  void Setup(Ref<AreaData> area);
  void OnClicked();
  void OnClickGet();

  Handle<Label> _name_lb;
  Handle<GameObject> _area_reward_item_obj;
  Handle<Transform> _area_reward_item_p;
  Ref<AreaData> _area;
};

class AreaPointItem : public Component {
 public:
  static void Describe(Type<AreaPointItem>& type);

  using Callback = Delegate<void(Handle<AreaPointItem>)>;
  static constexpr float kProduceGap = 220;

  void Setup(Ref<AreaPointData> area_point);
  Ref<AreaPointData> GetData() const { return _area_point; }
  Handle<UnitControl> GetZhuShouUnit() const;
  void OnClicked();
  void OnClickZhuShou();
  void OnClickLvUp();

  Handle<Label> _name_lb;
  Handle<GameObject> _zhushou_unit_head;
  Handle<TextureWidget> _zhushou_unit_head_icon;
  Handle<GameObject> _zhushou_empty;
  Callback _on_choosed;
  Callback _on_click_zhushou;
  Ref<AreaPointData> _area_point;
  Handle<Transform> _produce_items_p;
  Handle<GameObject> _produce_item_obj;
  Handle<GameObject> _lvup_btn;
  Handle<GameObject> _lv_full_tip;
};

class AreaProfitCountDownShow : public Component {
 public:
  class TypeTransformPair {
   public:
    static void Describe(Type<TypeTransformPair>& type);

    int32_t _type = 0;
    Handle<Transform> _p;
    Handle<Label> _count_lb;
  };

  static void Describe(Type<AreaProfitCountDownShow>& type);

  void StartCountDown(Ref<AreaData> area);
  void StopCountDown();
  void ShowProfit(const std::vector<Ref<ItemBase>>& cur_items, const std::vector<Ref<ItemBase>>& added_items);
  static int32_t GetAreaMaxCount(const Ref<AreaData>& area);
  static int32_t GetAreaCurCount(const Ref<AreaData>& area);
  /// The bar's fill: 1 - (seconds left - seconds elapsed) / seconds per unit.
  static float CountDownFill(double seconds_left, double elapsed, double unit_time);

  Handle<TextureWidget> _progress_display;
  Handle<GameObject> _add_tip_obj;
  std::vector<TypeTransformPair> _get_profit_p;
  Ref<AreaData> _area;
  RoutineHandle _count_down;

 private:
  void ShowGains(const std::vector<Ref<ItemBase>>& added_items);
  void ShowAmounts(const std::vector<Ref<ItemBase>>& cur_items);
  static Routine UpdateCountDownAsync(Handle<AreaProfitCountDownShow> self);
};

}  // namespace brevink
