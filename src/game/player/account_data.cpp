/*
 * Parses the small records that arrive as delimited text and keeps the account's currencies behind
 * one lookup by item type. The loaders return null for input they refuse, so callers must test the
 * result. Reading, setting, comparing and copying a currency go through HuoBi, whose switch ties
 * an item type to its member. The Describe functions at the end register fields and methods under
 * text names.
 */
#include "game/player/account_data.hpp"

#include "game/server/replies/player_links.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

/// The reading shared by both forms of a reputation text: a record only with exactly `expected_count` fields.
Ref<ShengWangData> LoadFromStr(std::string_view str, std::size_t expected_count) {
  std::vector<std::string> fields = Split(str, '^');
  if (fields.size() < 2) return {};
  // The -1 passed for both numbers is a value that the check below refuses; 0 would not do for the
  // second, since a reputation of 0 is valid.
  int32_t id = TolerantInt(fields[0], -1);
  int32_t value = TolerantInt(fields[1], -1);
  // Any third field other than "0" counts as state 1, so "3^500^2" gives 1, not 2. With two fields
  // the state is 0.
  int32_t state = fields.size() == 3 && fields[2] != "0" ? 1 : 0;
  // With an expected count of 2, "3^500" gives id 3 and value 500, while "3^500^1" gives null;
  // with a count of 3 it is the other way round.
  if (id <= 0 || value < 0 || fields.size() != expected_count) return {};
  return MakeRef<ShengWangData>(id, value, state);
}

}  // namespace

Ref<ShengWangData> ShengWangData::LoadFromStrStateless(std::string_view str) { return LoadFromStr(str, 2); }

Ref<ShengWangData> ShengWangData::LoadFromStrStateful(std::string_view str) { return LoadFromStr(str, 3); }

std::string ShengWangData::GetZhenYingName(int32_t id) {
  Ref<ShengWangDataStatic> row = GlobalShengWangTable::Instance().SeekData(id);
  return row ? row->name : std::string();
}

Ref<TiLiData> TiLiData::LoadFromString(std::string_view str) {
  if (str.empty()) return {};
  std::vector<std::string> fields = Split(str, ',');
  // Too few fields are logged, whereas an empty text returns null silently. Fields after the
  // fourth are ignored.
  if (fields.size() < 4) {
    LogError(Format("parse TiLiData failed: {0}", Format("the record has {0} fields, four are needed", fields.size())));
    return {};
  }
  auto tili = MakeRef<TiLiData>();
  int64_t next_update = 0;
  // One bad number discards the whole record, so no half-filled object gets out. "80,1,5000,2"
  // gives value 80, delta 1, next update 5000 and 2 purchases; "-1,1,5000,2" gives null, as only
  // the value is tested for its sign.
  if (!TryParseInt32(fields[0], tili->_value) || tili->_value < 0 || !TryParseInt32(fields[1], tili->_delta) ||
      !TryParseInt64(fields[2], next_update) || !TryParseInt32(fields[3], tili->_buy_times)) {
    return {};
  }
  tili->_next_update_timestamp = UnixTimeStamp(next_update);
  return tili;
}

void TiLiProduceData::CopyFrom(const TiLiData& tili) {
  // The amount and the delta are not taken over here; the account holds its amount in _tili_value.
  _next_update_timestamp = tili._next_update_timestamp;
  _buy_times = tili._buy_times;
}

Ref<PlayerPosition> PlayerPosition::LoadFromString(std::string_view str) {
  if (str.empty()) return {};
  std::vector<std::string> fields = Split(str, '^');
  auto position = MakeRef<PlayerPosition>();
  position->_id = TolerantInt(fields[0]);
  int32_t is_in = 0;
  // Only the number 1 means inside: "12^1" gives true, while "12" and "12^2" give false with the
  // same id.
  position->_is_in = fields.size() > 1 && TryParseInt32(fields[1], is_in) && is_in == 1;
  return position;
}

void AccountData::Copy(const AccountData& data) {
  _id = data._id;
  _login_type = data._login_type;
  _name = data._name;
  // The loop needs the item types from LingShi to XinFaXiuWei to be consecutive and each to have a
  // case in HuoBi. A type added between them without a case would yield null, which is
  // dereferenced here.
  for (int32_t type = static_cast<int32_t>(eItemType::LingShi); type <= static_cast<int32_t>(eItemType::XinFaXiuWei);
       ++type) {
    HuoBi(static_cast<eItemType>(type))->SetValue(data.HuoBi(static_cast<eItemType>(type))->Value());
  }
  _player_id = data._player_id;
  _zhenfa_id = data._zhenfa_id;
  _register_timestamp = data._register_timestamp;
  _last_settle_timestamp = data._last_settle_timestamp;
  _remote_timestamp = data._remote_timestamp;
  _local_time = data._local_time;
  // Copies the references, not the records behind them; the same holds for _tili and _player_pos.
  // Afterwards both accounts share these objects, and a change made through one shows in the
  // other.
  _shengwangs = data._shengwangs;
  _real_name_state = data._real_name_state;
  _tili = data._tili;
  _player_pos = data._player_pos;
  _forge_lv = data._forge_lv;
  _ronglian_left_quality = data._ronglian_left_quality;
  _skin_states = data._skin_states;
}

const ObservableIntValue* AccountData::HuoBi(eItemType type) const {
  switch (type) {
    case eItemType::LingShi: return &_lingshi;
    case eItemType::TianJing: return &_tianjing;
    case eItemType::XianYuan: return &_xianyuan;
    case eItemType::TiLi: return &_tili_value;
    case eItemType::LingQi_Jin: return &_lingqi_jin;
    case eItemType::LingQi_Mu: return &_lingqi_mu;
    case eItemType::LingQi_Shui: return &_lingqi_shui;
    case eItemType::LingQi_Huo: return &_lingqi_huo;
    case eItemType::LingQi_Tu: return &_lingqi_tu;
    case eItemType::XinFaXiuWei: return &_xinfa_xiuwei;
    default: LogError("货币未找到：" + EnumName(type)); return nullptr;
  }
}

ObservableIntValue* AccountData::HuoBi(eItemType type) {
  // Reuses the const switch so that the mapping exists once. Casting const away is valid because
  // this overload runs only on a non-const account.
  return const_cast<ObservableIntValue*>(static_cast<const AccountData*>(this)->HuoBi(type));
}

void AccountData::SetHuoBi(eItemType type, int32_t total, int32_t) {
  if (ObservableIntValue* huobi = HuoBi(type)) huobi->SetValue(total);
  // Runs after the new total is set, so that the quest check can see it, and also runs when the
  // type is unknown.
  player_links::CheckSubmitItemQuest();
}

bool AccountData::HuoBiEnough(eItemType type, int32_t count) const {
  const ObservableIntValue* huobi = HuoBi(type);
  // An unknown type is never enough, not even for a count of 0.
  return huobi && huobi->Value() >= count;
}

void AccountData::ClearCombineState() { _combine_states.clear(); }

// Replaces the stored count instead of adding to it; an id without an entry reads as 0.
void AccountData::SetCombineState(int32_t id, int32_t used_count) { _combine_states[id] = used_count; }

int32_t AccountData::GetCombineUsedCount(int32_t id) const {
  auto found = _combine_states.find(id);
  return found == _combine_states.end() ? 0 : found->second;
}

void ShengWangData::Describe(Type<ShengWangData>& type) {
  type.Field("_id", &ShengWangData::_id)
      .Field("_value", &ShengWangData::_value)
      .Field("_reward_state", &ShengWangData::_reward_state);
}
BREVINK_TYPE(ShengWangData)

void TiLiProduceData::Describe(Type<TiLiProduceData>& type) {
  type.Field("_next_update_timestamp", &TiLiProduceData::_next_update_timestamp)
      .Field("_buy_times", &TiLiProduceData::_buy_times);
}
BREVINK_TYPE(TiLiProduceData)

void PlayerPosition::Describe(Type<PlayerPosition>& type) {
  type.Field("_id", &PlayerPosition::_id).Field("_is_in", &PlayerPosition::_is_in);
}
BREVINK_TYPE(PlayerPosition)

void AccountData::Describe(Type<AccountData>& type) {
  // Registers only part of the record. The combine states, for instance, are reached through
  // GetCombineUsedCount and not as a field.
  type.Field("_id", &AccountData::_id)
      .Field("_login_type", &AccountData::_login_type)
      .Field("_name", &AccountData::_name)
      .Field("_lingshi", &AccountData::_lingshi)
      .Field("_tianjing", &AccountData::_tianjing)
      .Field("_xianyuan", &AccountData::_xianyuan)
      .Field("_lingqi_jin", &AccountData::_lingqi_jin)
      .Field("_lingqi_mu", &AccountData::_lingqi_mu)
      .Field("_lingqi_shui", &AccountData::_lingqi_shui)
      .Field("_lingqi_huo", &AccountData::_lingqi_huo)
      .Field("_lingqi_tu", &AccountData::_lingqi_tu)
      .Field("_tili_value", &AccountData::_tili_value)
      .Field("_xinfa_xiuwei", &AccountData::_xinfa_xiuwei)
      .Field("_real_name_state", &AccountData::_real_name_state)
      .Field("_shengwangs", &AccountData::_shengwangs)
      .Field("_tili", &AccountData::_tili)
      .Field("_youming_jiejing_limit", &AccountData::_youming_jiejing_limit)
      .Field("_zhenfa_id", &AccountData::_zhenfa_id)
      .Method("GetCombineUsedCount", &AccountData::GetCombineUsedCount)
      .Method("HuoBiEnough", &AccountData::HuoBiEnough);
}
BREVINK_TYPE(AccountData)

}  // namespace brevink
