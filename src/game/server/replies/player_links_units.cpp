// What the reply handlers ask of the unit component.
#include "game/server/replies/player_links.hpp"
#include "game/units/unit_control.hpp"

namespace brevink::player_links {

// The handle is dereferenced without a test, here and in the functions below, so callers must pass
// a hero that exists, as the unit handlers do after checking GetMsgUnit. A bag_i of -1 is what
// those handlers send for an empty slot.
void SetEquip(const Handle<UnitControl>& hero, int32_t suit_index, int32_t slot_pos, int32_t bag_i) {
  hero->SetEquip(suit_index, slot_pos, bag_i);
}

// SetUnitLingShou sends -1 here when the hero's beast is to be taken off.
void SetLingShou(const Handle<UnitControl>& hero, int32_t bag_pos) { hero->SetLingShou(bag_pos); }

// The item type travels as a plain int32_t in these signatures and is turned back into eItemType
// only at this point.
void SetGongFaList(const Handle<UnitControl>& hero, const std::vector<Ref<GongFaData>>& list, int32_t type) {
  hero->SetGongFaList(list, static_cast<eItemType>(type));
}

void SetGongFa(const Handle<UnitControl>& hero, const Ref<GongFaData>& gongfa, int32_t type) {
  hero->SetGongFa(gongfa, static_cast<eItemType>(type));
}

// SetUnitGongFa passes the id parsed from the message as gongfa_type; the item type is the last
// argument.
void RemoveGongFa(const Handle<UnitControl>& hero, int32_t gongfa_type, int32_t type) {
  hero->RemoveGongFa(gongfa_type, static_cast<eItemType>(type));
}

void RefreshMapModel(const Handle<UnitControl>& hero) { hero->RefreshMapModel(); }

void RefreshXinFaValidity(const Handle<UnitControl>& hero) { hero->RefreshXinFaValidity(); }

void SetSkillSequenceSettingList(const Handle<UnitControl>& hero, int32_t active_id,
                                 const std::vector<Ref<SkillSequenceSetting>>& settings) {
  hero->SetSkillSequenceSettingList(active_id, settings);
}

void SetSkillSequenceSetting(const Handle<UnitControl>& hero, const Ref<SkillSequenceSetting>& setting) {
  hero->SetSkillSequenceSetting(setting);
}

void SetActiveSkillSequenceSettingId(const Handle<UnitControl>& hero, int32_t active_id) {
  hero->SetActiveSkillSequenceSettingId(active_id);
}

// Both slot indices are output parameters that the hero fills in; the return value is passed on
// unchanged.
bool IsBagIdEquiped(const Handle<UnitControl>& hero, int32_t bag_id, int32_t& slot_index_of_suit_0,
                    int32_t& slot_index_of_suit_1) {
  return hero->IsBagIdEquiped(bag_id, slot_index_of_suit_0, slot_index_of_suit_1);
}

bool IsLingShouEquiped(const Handle<UnitControl>& hero, int32_t bag_id) { return hero->IsLingShouEquiped(bag_id); }

}  // namespace brevink::player_links
