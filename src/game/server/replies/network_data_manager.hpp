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
  bool DispatchAction(int32_t code, const std::string& action_v, const std::vector<std::string>& value_list,
                      const boost::json::value& raw_v);

  // Handlers of the reply actions.
  void SetHuoBi(const std::string& action_v);
  void UpdateRongLianLeftQuality(const std::string& action_v);
  void SetShenBao(const std::string& action_v, eOpType op_type);
  void SetSkin(const std::string& action_v, eOpType op_type);
  void UnlockSkin(const std::string& action_v);
  void SetForgeWearout(const std::string& action_v, bool load);
  void SetKillReward(const std::string& action_v, bool load);
  void SetCounter(const std::string& action_v, eOpType op_type);
  void SetEquipBag(const std::string& action_v, eOpType op_type);
  void LoadMatBag(const std::string& action_v, eOpType op_type);
  void LoadCombineState(const std::string& action_v, eOpType op_type);
  void NotifyGacha(const std::string& action_v);
  void SetItemLimit(const std::string& action_v);
  void LoadMapAssetInfo(const std::string& action_v, eOpType op_type);
  void LoadDailyChestInfo(const std::string& action_v, eOpType op_type);
  void LoadShopInfo(const std::string& action_v, eOpType op_type);
  void LoadShengWangInfo(const std::string& action_v, eOpType op_type);
  void LoadFreeForge(const std::string& action_v, eOpType op_type);
  void LoadForgeRecipe(const std::string& action_v, eOpType op_type);
  void LoadTiLiData(const std::string& action_v);
  void LoadQuest(const std::string& action_v, eOpType op_type);
  void LoadZhenXing(const std::string& action_v, eOpType op_type);
  void ActivateZhenXing(const std::string& action_v);

  // Handlers of the unit actions.
  void LoadUnit(const std::vector<std::string>& action_v);
  void UpdateUnits(const std::vector<std::string>& action_v);
  void UpdateUnit(const std::string& unit_v);
  void SetUnitEquip(const std::vector<std::string>& action_v, eOpType op_type);
  void SetUnitGongFa(const std::vector<std::string>& action_v, eOpType op_type, int32_t type);
  void OnSetUnitsGongFaOver();
  void SetUnitSkillSequenceSettings(const std::string& v, eOpType type);
  void SetUnitActiveSkillSequenceSettingId(const std::string& v);
  void SetTianShu(const std::string& action_v, eOpType op_type);
  void SetLingShou(const std::vector<std::string>& action_v, eOpType op_type);
  void SetUnitLingShou(const std::string& action_v, eOpType op_type);
  Handle<UnitControl> GetMsgUnit(std::string_view msg_hero) const;
};

}  // namespace brevink
