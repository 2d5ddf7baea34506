// The player's account record and the small records that the server sends with it: reputation with
// the factions, stamina, the last map position and dungeon progress. The account lives in DataControl
// for the whole run; labels bind to its observable values and the hot-update dialogs read its fields.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/unix_time_stamp.hpp"
#include "game/items/item_types.hpp"
#include "game/server/server_types.hpp"
#include "game/ui/observable_int_value.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

/// Reputation (ShengWang) with one faction.
class ShengWangData {
 public:
  static void Describe(Type<ShengWangData>& type);
  ShengWangData() = default;
  ShengWangData(int32_t id, int32_t value) : _id(id), _value(value) {}
  ShengWangData(int32_t id, int32_t value, int32_t state) : _id(id), _value(value), _reward_state(state) {}

  /// "id^value", as table cells write a requirement; null when malformed.
  static Ref<ShengWangData> LoadFromStrStateless(std::string_view str);
  /// "id^value^state", as the server sends it; null when malformed.
  static Ref<ShengWangData> LoadFromStrStateful(std::string_view str);
  /// The faction's name from the reputation table; empty when the faction is not there.
  static std::string GetZhenYingName(int32_t id);

  int32_t _id = 0;
  int32_t _value = 0;
  int32_t _reward_state = 0;
};

/// The stamina (TiLi) record that the server sends.
class TiLiData {
 public:
  /// "value,delta,next_update,buy_times"; null when empty or malformed.
  static Ref<TiLiData> LoadFromString(std::string_view str);

  int32_t _value = 0;
  int32_t _delta = 0;
  UnixTimeStamp _next_update_timestamp;
  int32_t _buy_times = 0;
};

/// What the account keeps of the stamina production.
class TiLiProduceData {
 public:
  static void Describe(Type<TiLiProduceData>& type);
  void CopyFrom(const TiLiData& tili);

  UnixTimeStamp _next_update_timestamp;
  int32_t _buy_times = 0;
};

/// The map asset where the party was last saved.
class PlayerPosition {
 public:
  static void Describe(Type<PlayerPosition>& type);
  /// "id^is_in"; null for an empty text.
  static Ref<PlayerPosition> LoadFromString(std::string_view str);

  int32_t _id = 0;
  bool _is_in = false;
};

/// Dungeon (FuBen) progress; declared for the hot-update side, filled by nothing here.
class FuBenStateSave {
 public:
  std::vector<std::string> _door_fb_opened;
  std::vector<std::string> _chest_fb_opened;
  std::vector<std::string> _enemy_fb_killed;
};

class AccountData {
 public:
  static void Describe(Type<AccountData>& type);
  /// Takes over everything but the item limits, the combine states and the forge wear; observable
  /// values are set, so that their listeners stay and run where a value changes.
  void Copy(const AccountData& data);

  /// Sets the currency (HuoBi) of item type 1 to 10; `added` is not used here.
  void SetHuoBi(eItemType type, int32_t total, int32_t added);
  bool HuoBiEnough(eItemType type, int32_t count) const;
  /// The observable value of a currency type; null (and an error) for any other type.
  ObservableIntValue* HuoBi(eItemType type);
  const ObservableIntValue* HuoBi(eItemType type) const;

  void ClearCombineState();
  void SetCombineState(int32_t id, int32_t used_count);
  int32_t GetCombineUsedCount(int32_t id) const;

  int32_t _id = 0;
  int32_t _login_type = 0;
  std::string _name;
  ObservableIntValue _lingshi;
  ObservableIntValue _tianjing;
  ObservableIntValue _xianyuan;
  int32_t _lingqi_jin_limit = 0;
  int32_t _lingqi_mu_limit = 0;
  int32_t _lingqi_shui_limit = 0;
  int32_t _lingqi_huo_limit = 0;
  int32_t _lingqi_tu_limit = 0;
  int32_t _xiuwei_limit = 0;
  int32_t _youming_jiejing_limit = 0;
  std::map<int32_t, int32_t> _combine_states;
  ObservableIntValue _tili_value;
  ObservableIntValue _lingqi_jin;
  ObservableIntValue _lingqi_mu;
  ObservableIntValue _lingqi_shui;
  ObservableIntValue _lingqi_huo;
  ObservableIntValue _lingqi_tu;
  ObservableIntValue _xinfa_xiuwei;
  int32_t _player_id = 0;
  int32_t _zhenfa_id = 0;
  UnixTimeStamp _register_timestamp;
  UnixTimeStamp _last_settle_timestamp;
  UnixTimeStamp _remote_timestamp;
  float _local_time = 0.0f;
  std::vector<Ref<ShengWangData>> _shengwangs;
  eRealNameIdentityState _real_name_state = eRealNameIdentityState::Full;
  Ref<TiLiProduceData> _tili = MakeRef<TiLiProduceData>();
  Ref<PlayerPosition> _player_pos = MakeRef<PlayerPosition>();
  int32_t _forge_lv = 0;
  int32_t _ronglian_left_quality = 0;
  std::map<int32_t, int32_t> _skin_states;
  int32_t _forge_wearout = 0;
};

}  // namespace brevink
