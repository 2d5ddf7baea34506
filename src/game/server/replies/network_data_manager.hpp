// NetworkDataManager: the one place where the game server's replies change the client's state. It keeps
// the schema (the key order of account and unit records), applies each action of a reply's action list
// to the record that owns its data, hands a request the items that its reply added to the bag, and runs
// its completion callback. An action that fails is logged and skipped; the rest of the reply still applies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "game/core/singleton.hpp"
#include "game/server/replies/reply_callbacks.hpp"
#include "game/server/server_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class AccountData;
class UnitControl;
struct UnitData;
struct UnitState;

class NetworkDataManager : public Singleton<NetworkDataManager> {
 public:
  using eOpType = brevink::eOpType;

  static constexpr int32_t SchemaReplyType = 9;
  static constexpr int32_t ActionListReplyType = 11;

  static void Describe(Type<NetworkDataManager>& type);

  /// Applies one reply body of a request that succeeded.
  void DisMessage(const std::string& request_msg_name, int64_t session_id, int32_t msg_type,
                  const boost::json::value& msg_js);
  /// A second registration for the same session id is ignored.
  void AddCallBack(int64_t sessionid, OnGetItemList callback);
  void AddCallBack(int64_t sessionid, OnActionOver callback);
  void InvokeActionOver(int64_t session_id, int32_t error_code);
  void ClearAllCallbacks();
  bool IsSchemaLoaded() const { return !_unit_ks.empty(); }
  void OnLoadHeroAndBagOver(int32_t error_code);

  // Records by the schema's key lists.
  void LoadAccount(std::string_view action_v);
  AccountData ParseAccount(std::string_view action_v) const;
  /// Raises ParseError for a record shorter than the unit key list, a malformed number or a unit
  /// without a character row.
  std::pair<Ref<UnitData>, Ref<UnitState>> ParseUnit(std::string_view action_v) const;

  std::unordered_map<int64_t, OnGetItemList> _get_itemlist_callback;
  std::unordered_map<int64_t, OnActionOver> _action_over_callback;
  std::vector<std::string> _account_ks;
  std::vector<std::string> _unit_ks;
  std::vector<std::string> _equip_ks;

 private:
  void LoadSchema(const boost::json::value& msg_js);
  void DisAction(const boost::json::value& action);
  /// Runs one handler with its code; false when no handler has the code.
  /// `action_v` is the text of `raw_v`, or empty when that is no text.
  bool DispatchAction(int32_t code, std::string_view action_v, const boost::json::value& raw_v);

  // Handlers of the reply actions.
  void SetHuoBi(std::string_view action_v);
  void UpdateRongLianLeftQuality(std::string_view action_v);
  void SetShenBao(std::string_view action_v, eOpType op_type);
  void SetSkin(std::string_view action_v, eOpType op_type);
  void UnlockSkin(std::string_view action_v);
  void SetForgeWearout(std::string_view action_v, bool load);
  void SetKillReward(std::string_view action_v, bool load);
  void SetCounter(std::string_view action_v, eOpType op_type);
  void SetEquipBag(std::string_view action_v, eOpType op_type);
  void LoadMatBag(std::string_view action_v, eOpType op_type);
  void LoadCombineState(std::string_view action_v, eOpType op_type);
  void NotifyGacha(std::string_view action_v);
  void SetItemLimit(std::string_view action_v);
  void LoadMapAssetInfo(std::string_view action_v, eOpType op_type);
  void LoadDailyChestInfo(std::string_view action_v, eOpType op_type);
  void LoadShopInfo(std::string_view action_v, eOpType op_type);
  void LoadShengWangInfo(std::string_view action_v, eOpType op_type);
  void LoadFreeForge(std::string_view action_v, eOpType op_type);
  void LoadForgeRecipe(std::string_view action_v, eOpType op_type);
  void LoadTiLiData(std::string_view action_v);
  void LoadQuest(std::string_view action_v, eOpType op_type);
  void LoadZhenXing(std::string_view action_v, eOpType op_type);
  void ActivateZhenXing(std::string_view action_v);

  // Handlers of the unit actions.
  void LoadUnit(const std::vector<std::string>& action_v);
  void UpdateUnits(const std::vector<std::string>& action_v);
  void UpdateUnit(const std::string& unit_v);
  void SetUnitEquip(const std::vector<std::string>& action_v, eOpType op_type);
  void SetUnitGongFa(const std::vector<std::string>& action_v, eOpType op_type, int32_t type);
  void OnSetUnitsGongFaOver();
  void SetUnitSkillSequenceSettings(std::string_view v, eOpType type);
  void SetUnitActiveSkillSequenceSettingId(std::string_view v);
  void SetTianShu(std::string_view action_v, eOpType op_type);
  void SetLingShou(const std::vector<std::string>& action_v, eOpType op_type);
  void SetUnitLingShou(std::string_view action_v, eOpType op_type);
  Handle<UnitControl> GetMsgUnit(std::string_view msg_hero) const;
};

}  // namespace brevink
