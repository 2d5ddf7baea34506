// Talismans (FuLu) and map states. The server owns the timed talismans; the client derives three more
// kinds from data it holds: talismans in force while their material is in the bag, daily-limited ones
// whose reward step falls as the day's allowance is used, and multi-element ones grouping the five
// spirit-energy limits by step. FuLuManager keeps every map state, shows each as a cell of a bar on the
// map screen, watches the timed ones for expiry against the server clock, and above them previews the
// battle map states of the current map. Bodies: fulu_manager.cpp (timed talismans, bar, preview),
// fulu_manager_derived.cpp (the three derived kinds), fulu_records.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/core/singleton.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/progression/talisman_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class BattleMapStateDataSource;
class BattleMapStatePreviewItem;
struct DailyLimitRewardScaleDataStatic;
struct FuLuDataStatic;
class FuLuItem;
class GameObject;
class Texture;
class Transform;

/// A map state: a talisman in force.
class MapStateData {
 public:
  static void Describe(Type<MapStateData>& type);
  virtual ~MapStateData() = default;

  virtual Ref<Texture> GetIcon() const;
  virtual std::string GetName() const;

  int32_t _id = 0;
};

/// A timed talisman.
class FuLuData : public MapStateData {
 public:
  static void Describe(Type<FuLuData>& type);

  /// "id^expiry"; null unless exactly two fields.
  static Ref<FuLuData> Load(std::string_view s);
  void Update(const FuLuData& new_data) { _expire_timestamp = new_data._expire_timestamp; }
  int64_t GetRemainSeconds(int64_t now_timestamp) const { return _expire_timestamp.Value - now_timestamp; }
  Ref<Texture> GetIcon() const override;

  UnixTimeStamp _expire_timestamp;
};

/// A talisman in force while its material is in the bag.
class MatCountFuLuData : public MapStateData {
 public:
  static void Describe(Type<MatCountFuLuData>& type);

  static bool LoadAutoUse(int32_t id);
  static void SaveAutoUse(int32_t id, bool auto_use);
  int32_t GetBagPos() const;
  void ToggleAutoUse();
  Ref<Texture> GetIcon() const override;

  int32_t _count = 0;
  bool _auto_use = true;
};

/// A talisman whose reward step falls as today's allowance of a resource is used.
class DailyLimitFuLuData : public MapStateData {
 public:
  static void Describe(Type<DailyLimitFuLuData>& type);

  int32_t GetAvailableCount() const;
  Ref<DailyLimitRewardScaleDataStatic> GetRewardScale() const;
  static int32_t CalculateLimit(int32_t id);
  static int32_t LoadState(int32_t id);
  static void SaveState(int32_t id, int32_t state);
  std::string GetName() const override;
  Ref<Texture> GetIcon() const override;

  int32_t _count = 0;
  int32_t _limit = 0;
};

/// The spirit-energy elements whose daily limit stands at one reward step.
class MultiLingQiFuLuData : public MapStateData {
 public:
  static void Describe(Type<MultiLingQiFuLuData>& type);

  bool IsSameLingQi(const std::vector<eUnitWuXingType>& lingqi_type) const { return _lingqi_types == lingqi_type; }
  void Update(std::vector<eUnitWuXingType> lingqi_types) { _lingqi_types = std::move(lingqi_types); }
  Ref<Texture> GetIcon() const override;

  std::vector<eUnitWuXingType> _lingqi_types;
};

class FuLuFinalValues {
 public:
  static void Describe(Type<FuLuFinalValues>& type);
  FuLuFinalValues Clone() const { return *this; }

  int32_t _add_map_speed = 0;  // scaled: 10000 is 100 %
};

class FuLuManager : public Singleton<FuLuManager> {
 public:
  static void Describe(Type<FuLuManager>& type);

  void Start() override;
  void Update() override;

  // Server input.
  void LoadFuLus(std::vector<std::string> action_vs);
  void UpdateFuLu(std::vector<std::string> action_vs);
  void RemoveFuLu(std::string action_v);
  void RefreshAutoUseShow();
  void RefreshDailyLimitShow();

  // Map, battle and widgets.
  void SetupMapState(std::vector<Ref<BattleMapStateDataSource>> map_states);
  void OnGridMapChanged(int32_t cur_map_id);
  static bool IsAllowUseTuMoLingInMap(int32_t map_id);
  void OnClickMapStateItem(Handle<BattleMapStatePreviewItem> sender);
  void ShowOrHideFuLuItem(int32_t id, bool is_show);
  void RefreshShow(int32_t id);
  int32_t GetFuLuCount() const { return static_cast<int32_t>(_fulus.size()); }

  // Lookups.
  Ref<FuLuData> FindFuLu(int32_t id) const;
  std::vector<Ref<FuLuData>> FindHighLevelFuLu(int32_t id) const;
  Ref<MatCountFuLuData> SeekMatCountFuLuData(int32_t state) const;
  Ref<MatCountFuLuData> SeekMatCountFuLuData(int32_t type, int32_t level, int32_t uni_id) const;
  Ref<DailyLimitFuLuData> SeekDailyLimitFuLuData(int32_t state) const;
  template <class T>
  static int32_t FindIndex(const std::vector<Ref<T>>& states, int32_t id) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i]->_id == id) return static_cast<int32_t>(i);
    }
    return -1;
  }
  void OnResetModule();
  void RefreshFinalValues();
  void CheckFuLuData();

  static constexpr int32_t _max_fulu_count = 10;
  bool _is_fulu_data_loaded = false;
  std::vector<Ref<FuLuData>> _fulus;
  std::vector<Ref<MatCountFuLuData>> _count_fulus;
  std::vector<Ref<DailyLimitFuLuData>> _daily_limit_fulus;
  std::vector<Ref<MultiLingQiFuLuData>> _multi_lingqi_fulus;
  bool _hide_single_lingqi_fulu = true;
  float _check_interval = 1;
  float _check_cd = 0;
  bool _is_waiting_response = false;
  std::vector<Handle<FuLuItem>> _fulu_items;
  FuLuFinalValues _final_values;
  Handle<GameObject> _fulu_items_obj;
  Handle<Transform> _fulu_items_p;
  std::vector<Ref<FuLuDataStatic>> _all_mat_count_fulu_data_static;
  std::vector<Ref<FuLuDataStatic>> _all_multi_lingqi_fulu_data_static;
  std::vector<Handle<BattleMapStatePreviewItem>> _map_state_items;
  Handle<GameObject> _map_state_items_obj;
  std::vector<eUnitWuXingType> _lingqi_types_temp;

  static constexpr float kRowHeight = 150;
  static constexpr float kRepositionSeconds = 0.35f;

 private:
  Handle<FuLuItem> FindFuLuItem(int32_t id) const;
  void AddOrRefreshFuLuItem(const Ref<MapStateData>& data);
  void RemoveFuLuItem(int32_t id);
  void RepositionFuLuItems();
  void RemoveMatCountFuLu(int32_t id);
  void RefreshDailyLimit(int32_t id, int32_t count);
  void RefreshMultiLingQiShow();
  void DestroyBarChildren();
};

}  // namespace brevink
