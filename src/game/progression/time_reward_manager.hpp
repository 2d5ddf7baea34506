// Timed rewards and areas: idle-production territories. The player holds area points of areas; each
// point produces per turn by its level, an assistant hero adds a bonus and the goddess statue raises
// the whole area's yield. TimeRewardManager keeps the areas and points from the reply actions, polls
// the server once an area's next turn has passed, marks the points on the map and computes yields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

struct AreaPointZhuShouGradeData;
class GameObject;
class ItemBase;
class UnitControl;

class AreaData {
 public:
  static void Describe(Type<AreaData>& type);

  std::string GetName() const;
  std::vector<Ref<ItemBase>> CloneItems() const { return _items; }

  int32_t _id = 0;
  UnixTimeStamp _next_update_timestamp;
  std::vector<Ref<ItemBase>> _items;
  int32_t _count = 0;
  bool _is_waiting_update_response = false;
};

class AreaPointData {
 public:
  static void Describe(Type<AreaPointData>& type);

  /// "id^level"; null unless exactly two parts.
  static Ref<AreaPointData> Load(std::string_view s);
  static std::vector<Ref<AreaPointData>> LoadItems(std::string_view s, char separator);

  int32_t _id = 0;
  int32_t _lv = 0;
};

class TimeRewardManager : public Singleton<TimeRewardManager> {
 public:
  static void Describe(Type<TimeRewardManager>& type);

  void Update() override;

  void LoadAreas(std::string vs);
  void UpdateAreas(std::string vs);
  void UpdateAreaPoints(std::string vs);
  Ref<AreaData> FindArea(int32_t id) const;
  Ref<AreaPointData> FindAreaPoint(int32_t id) const;
  std::vector<Ref<AreaPointData>> FindChildAreaPoint(int32_t area_id) const;
  Ref<AreaData> FindParentArea(int32_t area_point_id) const;
  int32_t FindParentAreaId(int32_t area_point_id) const;
  std::string GetAreaPointName(int32_t area_point_id) const;
  const std::vector<Ref<AreaData>>& GetAllArea() const { return _areas; }
  const std::vector<Ref<AreaPointData>>& GetAllAreaPoint() const { return _points; }
  std::vector<Ref<ItemBase>> SummaryUnitMatsForAreaPoint(int32_t area_point_id, std::vector<int32_t>* addition_counts);
  std::vector<Ref<ItemBase>> SummaryUnitMatsForAreaPoint(int32_t area_point_id);
  std::vector<Ref<ItemBase>> SummaryUnitMatsForArea(int32_t area_id);
  void CheckAreaData();
  void RefreshMapTimeReward();
  void OnResetModule();

  /// What the new produce adds over the old, as new material items.
  static std::vector<Ref<ItemBase>> CalculateAddedProfit(const std::vector<Ref<ItemBase>>& old_items,
                                                         const std::vector<Ref<ItemBase>>& new_items);
  static int32_t CalculateAdditionalProduceByZhuShou(int32_t base_value,
                                                     const std::vector<Ref<AreaPointZhuShouGradeData>>& grades,
                                                     const Handle<UnitControl>& zhushou);
  /// A count raised by the goddess statue's value in percent, in single precision.
  static int32_t ApplyShenNvXiang(int32_t count, int32_t value);

  std::vector<Ref<AreaPointData>> _points;
  std::vector<Ref<AreaData>> _areas;
  float _check_area_data_cd = 0;
  float _check_area_data_interval = 1;
  std::vector<Handle<GameObject>> _shennvxiang_ui_btns;

 private:
  void ShowShenNvXiangButtons(bool show);
  Ref<AreaData> AddArea(int32_t id, UnixTimeStamp next_update, std::vector<Ref<ItemBase>> items, int32_t count);
};

}  // namespace brevink
