// The small records that make up a unit's lists: fortunes, heart-method markers, skill loadouts,
// pills taken and the traits of a technique system, each with the compact text the server sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

struct GongFaTiXiTeZhiDataStatic;
struct TeZhiProperty;
struct TeZhiUnlockRequirement;
struct UnitData;

/// One fortune: its kind and amount.
struct QiYunData {
  /// "type^value"; null unless there are exactly two parts.
  static Ref<QiYunData> Load(std::string_view text);

  int32_t _type = 0;
  int32_t _value = 0;
};

/// A heart method with its equip marker.
struct XinFaData {
  /// "eq#x^lv^type"; null unless there are exactly two '#' parts.
  static Ref<XinFaData> Load(std::string_view text);

  int32_t _eq = 0;
  int32_t _type = 0;
  int32_t _lv = 0;
};

/// One skill loadout: basic attacks and ultimates in cast order, heart methods by slot.
struct SkillSequenceSetting {
  static constexpr int32_t _xinfa_slot_count = 8;

  /// "id^jichu^jueji^xinfa", each list '#'-separated; null unless there are four parts.
  static Ref<SkillSequenceSetting> Load(std::string_view text);
  static bool IsSame(const Ref<SkillSequenceSetting>& a, const Ref<SkillSequenceSetting>& b);
  /// The fields and operations that the hot-update side reaches by name.
  static void Describe(Type<SkillSequenceSetting>& type);

  bool ContainsXinfa(int32_t xinfa_type) const;
  bool ContainsPuGong(int32_t pugong_type) const;
  bool ContainsJueJi(int32_t jueji_type) const;
  int32_t GetXinFaSlotIndex(int32_t type) const;
  int32_t GetXinFaAtSlot(int32_t category, int32_t slot_index) const;
  bool SetXinFaAtSlot(int32_t category, int32_t slot_index, int32_t xinfa_id);
  int32_t FindEmptyXinFaSlot(int32_t category) const;
  int32_t CalculateTotalIndex(int32_t category, int32_t slot_index) const;
  Ref<SkillSequenceSetting> Clone() const;

  int32_t _id = 0;
  std::vector<int32_t> _jichu;
  std::vector<int32_t> _jueji;
  std::vector<int32_t> _xinfa;

 private:
  static std::vector<int32_t> ParseSkillSequence(std::string_view v, bool keep_below_zero);
  static void NormalizeXinFaSequence(std::vector<int32_t>& xinfa_sequence);
  static bool IsSame(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
};

/// One effect of a trait with its text.
struct TeZhiPropertyData {
  explicit TeZhiPropertyData(Ref<TeZhiProperty> r);

  Ref<TeZhiProperty> _r;
  std::string _description;
};

/// One unlock condition of a trait with its text.
struct TeZhiUnlockRequirementData {
  explicit TeZhiUnlockRequirementData(Ref<TeZhiUnlockRequirement> r);

  /// Whether the unit meets the condition now; the result is not kept.
  bool IsSatisfied(const UnitData& unit_data) const;

  Ref<TeZhiUnlockRequirement> _r;
  bool _is_satisfied = false;
  std::string _description;
};

/// One trait of a technique system with its effects and unlock conditions.
struct GongFaTiXiTeZhiData {
  GongFaTiXiTeZhiData() = default;
  explicit GongFaTiXiTeZhiData(Ref<GongFaTiXiTeZhiDataStatic> r);

  Ref<GongFaTiXiTeZhiDataStatic> _r;
  std::vector<Ref<TeZhiPropertyData>> _properties;
  std::vector<Ref<TeZhiUnlockRequirementData>> _requirements;
  bool _is_unlocked = false;
};

/// A pill and how many were taken.
struct UseDanYaoData {
  /// "id^count"; null for empty text or fewer than two parts.
  static Ref<UseDanYaoData> Load(std::string_view text);

  int32_t _id = 0;
  int32_t _count = 0;
};

}  // namespace brevink
