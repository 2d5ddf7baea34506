// UnitControl: the component that stands for one unit in the scene, a hero kept by the player data or
// an enemy in a battle. It owns the unit's record and final attributes, collects what equipment,
// techniques, natal treasure, pills and spirit beast add to them, computes them, and puts the unit
// into a battle or onto the world map.
#pragma once

#include <array>
#include <cstdint>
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
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class FaQi;
class GameObject;
class UnitBattleControl;
class UnitModelControl;
class Texture;
class ZhenFaHud;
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

  // Set-up.
  void SetupUnit(Ref<UnitData> data, Ref<UnitState> state);
  void SetLevel(int32_t lv);

  // Battle and world map.
  Handle<UnitBattleControl> AddToBattle(bool gen_new_unit_battle, bool player_side, Handle<ZhenFaHud> customized_hud);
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

  Ref<UnitData> _data = MakeRef<UnitData>();
  Ref<UnitState> _state = MakeRef<UnitState>();
  Handle<GameObject> _battle_obj;
  Handle<UnitModelControl> _map_model;
  std::vector<Ref<EnemyExtraProperty>> _extra_properties;

 private:
  /// The six tools of the current suit, fetched once for a computation.
  using Equips = std::array<Ref<FaQi>, UnitState::SlotCount>;

  Ref<FaQi> EquipAt(int32_t slot) const;
  Equips FetchEquips() const;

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

}  // namespace brevink
