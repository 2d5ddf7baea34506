// DataControl: the player's data on the client. It holds the account, the owned heroes as scene
// objects, the celestial-book heart methods and the server's counters; answers the look-ups that the
// rest of the game makes (heroes by id, worn equipment or spirit beast, currencies, reputation, skins);
// keeps the server clock; and runs the two checks of a logged-in player: fresh stamina when the next
// tick is due, and the play hours of minors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/items/item_types.hpp"
#include "game/player/account_data.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class FaQi;
class ItemBase;
class UnitControl;
struct UnitData;
struct UnitState;

class DataControl : public Singleton<DataControl> {
 public:
  using CounterListener = std::function<void(int32_t id, int32_t value)>;

  static void Describe(Type<DataControl>& type);
  void Start() override;

  // Heroes.
  void LoadAllData();
  void LoadHero();
  Handle<UnitControl> AddUnit(Ref<UnitData> unit_data, Ref<UnitState> unit_state);
  std::vector<Handle<UnitControl>>& GetHeros() { return _heros; }
  std::vector<Handle<UnitControl>> GetClonedHeros() const { return _heros; }
  Handle<UnitControl> FindHeroById(int32_t unit_id) const;
  Handle<UnitControl> GetUnit(int32_t id) const { return FindHeroById(id); }
  Handle<UnitControl> GetPlayerUnit() const;
  std::string GetMainPlayerName() const;
  Handle<UnitControl> FindHeroByBenMingId(int32_t benming_id) const;
  Handle<UnitControl> FindHeroByEquip(const Ref<ItemBase>& equip, int32_t& slot_index_of_suit_0,
                                      int32_t& slot_index_of_suit_1) const;
  Handle<UnitControl> FindHeroByEquipBagIdWithCache(const Ref<FaQi>& faqi, int32_t& slot_index_of_suit_0,
                                                    int32_t& slot_index_of_suit_1) const;
  Handle<UnitControl> FindHeroByEquipBagIdWithoutCache(int32_t bag_id, int32_t& slot_index_of_suit_0,
                                                       int32_t& slot_index_of_suit_1) const;
  Handle<UnitControl> FindHeroByLingShouBagId(int32_t bag_id) const;
  int32_t GetPlayerUnitMaxLv() const;

  // New units.
  void BeginAddNewUnitCheck();
  void EndAddNewUnitCheck();

  // Account shortcuts.
  void RefreshAccount();
  void SetHuoBi(eItemType type, int32_t total, int32_t added);
  bool HuoBiEnough(eItemType type, int32_t count) const;
  void UpdateRongLianLeftQuality(int32_t left_quality) { _account._ronglian_left_quality = left_quality; }
  int32_t GetRongLianLeftQuality() const { return _account._ronglian_left_quality; }
  void SetForgeWearout(int32_t wearout) { _account._forge_wearout = wearout; }
  int32_t GetForgeWearout() const { return _account._forge_wearout; }
  Ref<ShengWangData> SeekShengWang(int32_t id) const;
  /// True for no requirement, else when the faction's reputation reaches the required value.
  bool CheckShengWangEnough(const Ref<ShengWangData>& sw) const;

  // Skins.
  bool GetSkinUnlocked(int32_t skin_id) const;
  int32_t GetUnitUnlockedSkinCount(int32_t unit_id) const;
  void SetSkinState(int32_t id, int32_t state);

  // Stamina.
  void CheckTiLiData(int32_t error_code);
  void SetTiLi(const TiLiData& tili);
  bool IsTiLiFull() const;

  // Celestial-book (TianShu) heart methods.
  void ClearTianShuXinFa();
  void AddTianShuXinFa(std::string_view xinfa_str);
  int32_t GetTianShuXinFaLv(int32_t gongfa_id) const;
  std::vector<std::pair<int32_t, int32_t>> GetAllTianShuXinFa() const;

  // Counters.
  void SetCounter(int32_t id, int32_t value);
  int32_t GetCounter(int32_t id) const;
  void ClearAllCounter() { _counter.clear(); }
  void AddCounterChangedListener(CounterListener notify_callback);

  // Achievements that count heroes.
  void RefreshUnitAchievement();

  // Minors' play-time check (FangChenMi: anti-addiction).
  void StartFangChenMiCheck();
  void StopFangChenMiCheck();

  // Server clock.
  /// The server's now in whole Unix seconds.
  int64_t GetCurrentTime() const;
  /// Sets the clock from a server time in milliseconds since 2022-01-01 in the server's zone.
  void UpdateCurrentTime(int64_t p);
  void UpdateCurrentTimeByServerTimestamp(int64_t tms);

  // Local store on the global saved settings; `has_prefix` has no effect.
  static std::string ReadString(const std::string& key, const std::string& default_value, bool has_prefix);
  static void WriteString(const std::string& key, const std::string& value, bool has_prefix);
  static double ReadDouble(const std::string& key, double default_value, bool has_prefix);
  static void WriteDouble(const std::string& key, double value, bool has_prefix);
  static int32_t ReadInt(const std::string& key, int32_t default_value, bool has_prefix);
  static void WriteInt(const std::string& key, int32_t value, bool has_prefix);
  static int64_t ReadLong(const std::string& key, int64_t default_value, bool has_prefix);
  static void WriteLong(const std::string& key, int64_t value, bool has_prefix);
  static float ReadFloat(const std::string& key, float default_value, bool has_prefix);
  static void WriteFloat(const std::string& key, float value, bool has_prefix);
  static void DeleteKey(const std::string& key, bool has_prefix);
  static bool HasKey(const std::string& key, bool has_prefix);

  void OnResetModule();

  /// Whether minors may play at this server-zone date and time.
  static bool IsUnderAgeGameTime(const DateTime& t);

  AccountData _account;
  std::vector<Handle<UnitControl>> _heros;
  RoutineHandle _check_tili_coroutine;
  RoutineHandle _check_fang_chen_mi_coroutine;
  std::vector<Handle<UnitControl>> _new_units;
  OrderedMap<int32_t, int32_t> _tianshu_xinfa_list;
  std::map<int32_t, int32_t> _counter;
  std::vector<CounterListener> _counter_listeners;

 private:
  void TriggerRefreshByTiLi();
  Routine CheckTiLiAsync(float delay_seconds);
  Routine FangChenMiCheckLoop();
  bool CheckUnderAgeFangChenMiGameTimeLimit() const;
  static bool IsUnderAgeGameDay(const DateTime& t);
  /// Sets up a hero of the hero template under this object, without the lists.
  Handle<UnitControl> MakeHero(Ref<UnitData> unit_data, Ref<UnitState> unit_state);
};

}  // namespace brevink
