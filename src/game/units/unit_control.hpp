// UnitControl: the component that stands for one unit in the scene, a hero kept by the player data or
// an enemy in a battle. It owns the unit's record and final attributes, collects what equipment,
// techniques, natal treasure, pills and spirit beast add to them, computes them, and puts the unit
// into a battle or onto the world map.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/faqi_types.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/attribute_types.hpp"
#include "game/tables/table_types.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_state.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class FaQi;
class GameObject;
class GongFaItem;
class UnitBattleControl;
class UnitModelControl;
class Texture;
class UnitHudInfoControl;
class ICommonGongFaDataStatic;
struct BenMingAttr;
struct CharacterDataStatic;
struct EnemyDataStatic;
struct EnemyExtraProperty;
struct GongFaAttr;
struct XinFaAttr;

/// What the natal-treasure views read, so that they work for sources that are not units.
class IUnitBenMingDataSource {
 public:
  virtual ~IUnitBenMingDataSource() = default;
  virtual int32_t GetUnitId() const = 0;
  virtual int32_t GetBenMingLevel() const = 0;
};

class UnitControl : public Component, public IUnitBenMingDataSource {
 public:
  static void Describe(Type<UnitControl>& type);

  /// The contribution queries of one attribute computation, with the values its later steps read;
  /// complete only in the computation's own files, whose step functions take it.
  class AttrTerms;

  // Set-up.
  void SetupUnit(Ref<UnitData> data, Ref<UnitState> state);
  void SetLevel(int32_t lv);

  // Battle and world map.
  Handle<UnitBattleControl> AddToBattle(bool gen_new_unit_battle, bool player_side,
                                        const Handle<UnitHudInfoControl>& customized_hud);
  std::string GetObjectName(bool is_player_side) const;
  Handle<UnitModelControl> AddToGlobalMap(Vector3 pos, bool interactive);
  void RefreshMapModel();

  // Presentation.
  bool IsPlayer() const;
  bool MaleOrFemale() const;
  bool IsStar5() const;
  static std::string GetUnitLevelStr(int32_t level, bool full);
  Ref<Texture> GetWuXingIcon() const;
  Ref<Texture> GetFullIcon() const;
  Ref<Texture> GetHeadTallIcon() const;
  int32_t GetUnitId() const override { return _data->_id; }
  int32_t GetBenMingLevel() const override { return _data->_benming_lv; }

  // Equipment of the current suit, slot by slot; null for an empty slot.
  Ref<FaQi> _equip_fq() const { return EquipAt(0); }
  Ref<FaQi> _equip_yubao() const { return EquipAt(1); }
  Ref<FaQi> _equip_lingbao() const { return EquipAt(2); }
  Ref<FaQi> _equip_qibao() const { return EquipAt(3); }
  Ref<FaQi> _equip_fx() const { return EquipAt(4); }
  Ref<FaQi> _equip_lingshou() const { return EquipAt(5); }

  // Attribute sources.
  int32_t SumValueFromBenMing(const CharacterDataStatic* unit_static, eBenMingAttrType attr_type) const;
  int32_t SumValueFromBenMing(eBenMingAttrType attr_type) const;
  int32_t SumValueFromDanYao(eDanYaoAttrType type) const;
  int32_t SumValueFromEquipedLingShou(eLingShouAttr type) const;
  int32_t GetGongFaJingTongValue(eGongFaJingTong type) const;
  int32_t GetLingGenValue(eLingGen type) const;
  int32_t GetTotalLingGenValue() const;
  int32_t GetXinFaCount(eXinFaType xinfa_category) const;
  int32_t GetEquipedXinFaCount(eXinFaType xinfa_category) const;
  std::vector<Ref<BenMingAttr>> GetActiveBenMingAttrs() const;
  std::vector<Ref<GongFaAttr>> GetPassiveSkillGongFaAttrs() const;

  /// Recomputes every final attribute from the record, the character row and the sources above.
  void CalcUnitState();
  static eUnitWuXingType CalcUnitWuXing(const LingGenList& linggens);
  static eUnitWuXingType CalcUnitWuXing(int32_t jin, int32_t mu, int32_t shui, int32_t huo, int32_t tu);

  // Equipment and spirit beast. A slot outside 0 to 5 is refused with an error.
  void SetEquip(int32_t suit_index, int32_t slot_pos, int32_t bag_i);
  void SetLingShou(int32_t bag_pos);
  /// Where a bag entry is equipped in either suit; both out values are -1 where it is not.
  bool IsBagIdEquiped(int32_t bag_id, int32_t& slot_index_of_suit_0, int32_t& slot_index_of_suit_1) const;
  bool IsLingShouEquiped(int32_t bag_id) const;

  // Techniques and heart methods; each list change reloads the skills and the spirit-sense costs.
  /// The list of a technique main type (701, 711, 801, 803); null for any other.
  std::vector<Ref<GongFaData>>* GetGongFaDataContainerByType(eItemType type);
  const std::vector<Ref<GongFaData>>* GetGongFaDataContainerByType(eItemType type) const;
  void SetGongFaLists(const std::vector<Ref<GongFaData>>& pugongs, const std::vector<Ref<GongFaData>>& juejis,
                      const std::vector<Ref<GongFaData>>& beidongs);
  void SetGongFaList(const std::vector<Ref<GongFaData>>& gf_list, eItemType type);
  void SetGongFa(const Ref<GongFaData>& gf, eItemType type);
  void RemoveGongFa(int32_t gf_type, eItemType type);
  bool HaveGongFa(int32_t gongfa_type, eItemType type) const;
  Ref<GongFaData> FindGongFa(int32_t gongfa_type, eItemType main_type) const;
  bool IsGongFaEquiped(const Ref<GongFaData>& gongfa) const;
  void RefreshXinFaValidity();
  void RefreshXinFaValidity(const Ref<GongFaData>& xinfa);
  /// What the hero dialog tells of one heart-method slot: opened by realm, or by the natal treasure.
  struct XinFaSlotState {
    bool _is_lock_by_jingjie = false;
    int32_t _unlock_tixi_lv = 0;  // the realm number that opens it
    bool _is_lock_by_benming = false;
    int32_t _benming_unlock_slot_id = 0;  // 1 or 2: which natal unlock applies
  };
  /// The natal-treasure sums that open heart-method slots 1 and 2, with or without the requirement.
  struct NatalSlotUnlocks {
    int32_t unlock_slot1 = 0, unlock_slot2 = 0, no_require_slot1 = 0, no_require_slot2 = 0;
  };
  /// Validity of a heart method in an open slot of the active loadout.
  static eXinFaValidity XinFaSlotValidity(const XinFaSlotState& slot, int32_t realm_index,
                                          const NatalSlotUnlocks& natal, bool requirement_met);
  /// Whether the unit meets the element requirement of a technique; false without its row.
  static bool CheckLearnBookRequire(const Handle<UnitControl>& unit, eItemType gongfa_main_type, int32_t gongfa_id);
  void RefreshShenShiCost();
  void RefreshShenShiCost(const std::vector<Ref<GongFaData>>& skills);
  static int32_t GetShenShiCostReduce(const std::vector<Ref<GongFaTiXiTeZhiData>>& tezhis,
                                      const Ref<ICommonGongFaDataStatic>& gongfa_static,
                                      const Ref<GongFaData>& gongfa_data);
  void ReloadTiXiTeZhi() {}

  // Skills and loadouts.
  /// Rebuilds the basic attacks, ultimates and passives from the character row of the unit's realm.
  void LoadSkill();
  /// An enemy's skills and cast order from its row.
  void LoadSkill(const Ref<EnemyDataStatic>& enemy_static);
  void ReloadSkill();
  void ReloadSkillByGongFa();
  void ReloadSkillByJueJi();
  void LoadSkillData(const std::vector<Ref<GongFaData>>& input_gfs, const std::vector<int32_t>& input_type_sequence,
                     std::vector<int32_t>& result_index_sequence, const std::vector<Ref<GongFaAttr>>* passive_attrs,
                     const std::vector<Ref<BenMingAttr>>* benming_attrs);
  /// Loads one technique as a skill; false when not even the base definition loads.
  bool LoadSkillData(const Ref<GongFaData>& gf, int32_t mana_cost_adjust, bool is_enemy_skill,
                     const std::vector<Ref<GongFaAttr>>* passive_attrs,
                     const std::vector<Ref<BenMingAttr>>* benming_attrs);
  void SetSkillSequenceSettingList(int32_t active_sequence_id, std::vector<Ref<SkillSequenceSetting>> settings);
  void SetSkillSequenceSetting(const Ref<SkillSequenceSetting>& setting);
  void SetActiveSkillSequenceSettingId(int32_t active_id);

  Ref<UnitData> _data = MakeRef<UnitData>();
  Ref<UnitState> _state = MakeRef<UnitState>();
  Handle<GameObject> _battle_obj;
  Handle<UnitModelControl> _map_model;
  std::vector<Ref<EnemyExtraProperty>> _extra_properties;

 private:
  /// The six tools of the current suit, fetched once for a computation.
  using Equips = std::array<Ref<FaQi>, UnitState::SlotCount>;

  bool CalcRowAndEnemyTemplate(AttrTerms& terms);
  void CalcBaseValues(AttrTerms& terms);
  void CalcDamageValues(AttrTerms& terms);
  void CalcSpecialValues(AttrTerms& terms);
  void CalcEpicEffects(AttrTerms& terms);

  Ref<FaQi> EquipAt(int32_t slot) const;
  Equips FetchEquips() const;
  static std::optional<XinFaSlotState> ReadXinFaSlot(const Handle<GongFaItem>& slot_item);
  void FillGongFaListItems(std::vector<Ref<GongFaData>>& target_list, const std::vector<Ref<GongFaData>>& source_list);
  /// Validity, attributes, skills and costs again, after a loadout changed.
  void RefreshAfterLoadoutChange();

  static int32_t GetPropertyValueFromEquip(eFaQiPropertyType property_type, const Ref<FaQi>& equip);
  int32_t SumPropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const;
  int32_t GetUniquePropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const;
  int32_t CountEquipedXinFa(eDamageType damage_type) const;
  int32_t SumPropertyValueFromEquipedXinFa(eXinFaAttr type) const;
  static int32_t SumPropertyValueFromXinFaAttrs(eXinFaAttr type, const std::vector<Ref<XinFaAttr>>& attrs, int32_t lv);
  int32_t SumPropertyValueFromSkillBeiDong(eGongFaAttr type) const;
  static int32_t SumPropertyValueFromSkillBeiDong(eGongFaAttr type, const std::vector<Ref<GongFaAttr>>& attrs,
                                                  int32_t lv);
  int32_t SumPropertyValueFromUnlockedTiXiTeZhi(eFaQiPropertyType property_type) const;
  int32_t SumWuXingDamageEnhance(const Equips& equips, int32_t linggen_value,
                                 eFaQiPropertyType faqi_wuxing_damage_enhance,
                                 int32_t all_wuxing_damage_enhance_from_tixi_tezhi, int32_t tezhi_wuxing_damage_enhance,
                                 int32_t corresponding_wuxing_damage_enhance_per_xinfa, eDamageType damage_type) const;
};

// The description carries the factory of a whole unit with its model and state, so it is built once, beside
// the unit's bodies, rather than in every file that passes a unit around.
extern template const TypeInfo& TypeOf<UnitControl>();

}  // namespace brevink
