// The character table: one template per kind of unit (the main player, eleven further heroes and four
// enemy ranks) with its roots per realm, weapon mastery, growth of body, spirit power, qi sense,
// movement and divine sense, natal treasure, stars and starting techniques. It is built in code, not
// read from a file; enemies build passing templates of their own from their rows' texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/table_types.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/gongfa_jingtong.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

struct CharacterDataStatic {
  static constexpr int32_t MainPlayerId = 1000;

  /// The cells and operations that scripts read.
  static void Describe(Type<CharacterDataStatic>& type);

  /// Builds a template from its texts; a malformed text is logged and what does not read stays 0.
  CharacterDataStatic(int32_t id, int32_t unit_id, std::string_view linggen, std::string_view linggen_qianli,
                      std::string_view gongfa_xiuwei, std::string_view shenshi, std::string_view tipo,
                      std::string_view jiqi, std::string_view shenfa, eItemType weapon_type, eUnitType unit_type,
                      int32_t benming_id, int32_t star_grade, std::string_view lingli, std::string_view gongfa);

  /// Body at `level`; monsters weigh later levels more.
  int32_t GetTiPo(int32_t level, bool human_or_monster) const;
  int32_t GetLingLi(int32_t level) const;
  int32_t GetQiGan(int32_t level) const;
  int32_t GetShenFa(int32_t level) const;
  int32_t GetShenShi(int32_t level) const;
  /// Copies of the roots and root potential of the realm of `level`.
  Ref<LingGenCollect> GetLingGen(int32_t level) const;
  Ref<LingGenCollect> GetLingGenQianLi(int32_t level) const;
  /// The roots of the first realm, not copied.
  const LingGenList& GetBasicLingGen() const;
  eUnitWuXingType GetWuXingType() const;
  const std::vector<Ref<GongFaJingTong>>& GetGongFaXiuWei() const { return gongfa_xiuwei; }
  std::vector<Ref<GongFaData>> GetGongFaClone(int32_t level) const { return CloneGongFaDataList(gongfa, level); }
  std::vector<Ref<GongFaData>> GetJueJiClone(int32_t level) const { return CloneGongFaDataList(jueji, level); }
  std::vector<Ref<GongFaData>> GetBeiDongClone(int32_t level) const { return CloneGongFaDataList(beidong, level); }
  static std::vector<Ref<GongFaData>> CloneGongFaDataList(const std::vector<Ref<GongFaData>>& list, int32_t level);

  /// The natal-treasure roots of the groups unlocked at `benming_lv`, one per element above 0.
  LingGenList GetLingGenFromBenMing(int32_t benming_lv) const;
  int32_t SumValueFromBenMing(int32_t benming_lv, eBenMingAttrType attr_type) const;
  std::vector<Ref<BenMingAttr>> GetBenMingAttrs(int32_t benming_lv) const;

  int32_t id = 0;
  int32_t unit_id = 0;
  int32_t gongfa_id = 0;  // never set
  int32_t jueji_id = 0;   // never set
  eItemType weapon_type = eItemType::None;
  eUnitRoleType role_type = eUnitRoleType::All;  // never set
  eUnitType unit_type = eUnitType::Human;
  std::vector<Ref<LingGenCollect>> lg;     // roots, one set per realm
  std::vector<Ref<LingGenCollect>> lg_ql;  // root potential, one set per realm
  std::vector<Ref<GongFaJingTong>> gongfa_xiuwei;
  std::vector<int32_t> shenshi;  // divine sense per realm
  int32_t tipo = 0, tipo_grade_up = 0, tipo_level_up = 0;
  int32_t lingli = 0, lingli_grade_up = 0, lingli_level_up = 0;
  int32_t jiqi = 0, jiqi_grade_up = 0, jiqi_level_up = 0;
  int32_t shenfa = 0, shenfa_up = 0;
  int32_t tixi_id = 0;
  Ref<BenMingDataStatic> benming;
  int32_t star_grade = 0;
  std::vector<Ref<GongFaData>> gongfa;   // basic attacks
  std::vector<Ref<GongFaData>> jueji;    // ultimates
  std::vector<Ref<GongFaData>> beidong;  // passives

 private:
  /// The attributes of the natal-treasure groups unlocked at `benming_lv`, group by group.
  template <class Visit>
  void ForEachBenMingAttr(int32_t benming_lv, Visit visit) const;
};

class GlobalCharacterTable : public ClassSingleton<GlobalCharacterTable> {
 public:
  /// Waits one frame, then builds the sixteen templates.
  Routine Load();
  Ref<CharacterDataStatic> SeekData(int32_t id) const;
  /// Every template id, in the order they were added.
  std::vector<int32_t> GetAllUnitIds() const;

 private:
  void Add(Ref<CharacterDataStatic> data);
  void BuildTemplates();

  OrderedMap<int32_t, Ref<CharacterDataStatic>> _table;
};

/// The character table's load step, which reads no file.
Routine LoadCharacterTable(std::string file);

}  // namespace brevink
