// The account and unit records, read in the key order of the schema, and the account action.
#include "game/core/my_player_prefs.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_state.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

using replies::WithDialog;

namespace {

/// Login kind of a name field without one.
constexpr int32_t kDefaultLoginType = 1;

UnixTimeStamp TolerantStamp(std::string_view text) {
  // The value starts at 0 and the result of the parse is not checked, so a malformed time raises
  // nothing and the rest of the record is still read.
  int64_t value = 0;
  TryParseInt64(text, value);
  return UnixTimeStamp(value);
}

void ReadHuoBi(AccountData& account, std::string_view field) {
  for (const std::string& entry : Split(field, '|')) {
    if (entry.empty()) continue;
    std::vector<std::string> parts = Split(entry, '^');
    int32_t type = 0;
    int32_t amount = 0;
    // Both numbers must parse before anything is stored, so a malformed type cannot put its amount
    // under type 0. The last argument is the added part, which is 0 because a record only states
    // balances.
    if (parts.size() == 2 && TryParseInt32(parts[1], amount) && TryParseInt32(parts[0], type))
      account.SetHuoBi(static_cast<eItemType>(type), amount, 0);
  }
}

void ReadName(AccountData& account, const std::string& field) {
  // Only the first '^' separates: "2^a^b" gives login type 2 and the name "a^b".
  std::size_t caret = field.find('^');
  if (caret == std::string::npos) {
    account._login_type = kDefaultLoginType;
    account._name = field;
  } else {
    account._login_type = TolerantInt(std::string_view(field).substr(0, caret));
    account._name = field.substr(caret + 1);
  }
}

}  // namespace

AccountData NetworkDataManager::ParseAccount(std::string_view action_v) const {
  std::vector<std::string> fields = Split(action_v, '_');
  // A length mismatch is only a warning here, unlike in ParseUnit, because the loop below reads no
  // further than the shorter of the two lists.
  if (fields.size() != _account_ks.size()) LogWarning("实际数据中字段数量与账户key列表数量不一致！");
  AccountData account;
  // The id stays -1 when the record has none, which is how LoadAccount recognizes a record to
  // ignore.
  account._id = -1;
  account._local_time = Engine::Current().Time().UnscaledTime();
  for (std::size_t i = 0; i < std::min(fields.size(), _account_ks.size()); ++i) {
    // Fields have no names of their own; the key at the same index tells what a field is, so the
    // schema has to be loaded first.
    const std::string& key = _account_ks[i];
    const std::string& field = fields[i];
    if (key == "id") {
      account._id = TolerantInt(field);
    } else if (key == "sh") {
      account._real_name_state = static_cast<eRealNameIdentityState>(TolerantInt(field));
    } else if (key == "po") {
      // A position that does not load leaves the account's initial one in place.
      if (Ref<PlayerPosition> position = PlayerPosition::LoadFromString(field)) account._player_pos = position;
    } else if (key == "ct") {
      account._register_timestamp = TolerantStamp(field);
    } else if (key == "mh") {
      account._player_id = TolerantInt(field);
    } else if (key == "ot") {
      account._last_settle_timestamp = TolerantStamp(field);
    } else if (key == "lt") {
      account._remote_timestamp = TolerantStamp(field);
    } else if (key == "hb") {
      ReadHuoBi(account, field);
    } else if (key == "fm") {
      account._zhenfa_id = TolerantInt(field);
    } else if (key == "nm") {
      ReadName(account, field);
    } else if (key == "fl") {
      account._forge_lv = TolerantInt(field);
    } else if (key == "rl") {
      account._ronglian_left_quality = TolerantInt(field);
    } else {
      // A key unknown to this client costs a warning and nothing else, so the schema can grow.
      LogWarning(Format("Unhandled AccountData field: index: {0}, key_name: {1}, field_str: {2}", i, key, field));
    }
  }
  return account;
}

void NetworkDataManager::LoadAccount(std::string_view action_v) {
  AccountData parsed = ParseAccount(action_v);
  // This check precedes every change, so a record without a valid id leaves the current account,
  // preferences and bag alone.
  if (parsed._id < 0) return;
  Handle<DataControl> data = DataControl::Instance();
  data->_account.Copy(parsed);
  // The user id is set from the copied account before the name is stored and saved.
  MyPlayerPrefs::SetUid(data->_account._id);
  MyPlayerPrefs::GlobalInstance().SetString("login_display_id", data->_account._name);
  MyPlayerPrefs::Save();
  data->RefreshAccount();
  data->StartFangChenMiCheck();
  WithDialog<EquipBag>([&](EquipBag& bag) {
    // The old account's items must go before the stacks below are added; the other way round they
    // would be removed again.
    bag.RemoveAllEquip();
    bag.RemoveAllMat();
    bag.LoadFilters();
    for (eItemType type : {eItemType::LingQi_Jin, eItemType::LingQi_Mu, eItemType::LingQi_Shui, eItemType::LingQi_Huo,
                           eItemType::LingQi_Tu, eItemType::XinFaXiuWei}) {
      // These balances live in the account but are also shown as bag stacks; SetHuoBi renews the
      // stacks when a balance changes.
      bag.AddItem(MakeRef<Mat>(type, 0, 0, data->_account.HuoBi(type)->Value()), -1, true);
    }
  });
  if (Handle<ShopManager> shops = ShopManager::Instance()) shops->ClearAll();
}

std::pair<Ref<UnitData>, Ref<UnitState>> NetworkDataManager::ParseUnit(std::string_view action_v) const {
  std::vector<std::string> fields = Split(action_v, '_');
  if (fields.size() != _unit_ks.size()) LogWarning("实际数据中字段数量与角色key列表数量不一致！");
  // A longer record passes with the warning above. A shorter one must stop here, because the loop
  // below indexes the fields by the key list's length.
  if (fields.size() < _unit_ks.size()) {
    throw ParseError(Format("the unit record has {0} fields, the key list {1}", fields.size(), _unit_ks.size()));
  }
  for (std::size_t i = 0; i < _unit_ks.size(); ++i) {
    // The area field needs a '^' before its point: "5^2" passes, "5" raises.
    if (_unit_ks[i] == "ap" && fields[i].find('^') == std::string::npos)
      throw ParseError("the unit record's area field has no area point: " + fields[i]);
  }
  // Parse gets the original text and splits it by itself; the fields above serve only for the
  // checks.
  return UnitData::Parse(action_v, _unit_ks);
}

}  // namespace brevink
