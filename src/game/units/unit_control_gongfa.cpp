// The unit component's techniques and heart methods: the four technique lists by main type, their
// changes, finding a technique, heart-method validity and the spirit-sense cost of each technique.
#include <algorithm>

#include "game/core/test_bed.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/tezhi_values.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/engine.hpp"

#include "game/ui/dialogs/hero.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"

namespace brevink {

namespace {

using GongFaList = std::vector<Ref<GongFaData>>;

// Matches on _type, the technique id, and stops at the first hit, so with duplicate ids the later
// entries stay out of reach. No match gives list.end(), which callers must test before
// dereferencing.
GongFaList::const_iterator FindById(const GongFaList& list, int32_t id) {
  return std::ranges::find_if(list, [id](const Ref<GongFaData>& gf) { return gf->_type == id; });
}

}  // namespace

// The pointer leads straight into _data, so changes made through it are changes to the unit. Types
// other than these four give null, which callers check first.
GongFaList* UnitControl::GetGongFaDataContainerByType(eItemType type) {
  switch (type) {
    case eItemType::GongFa: return &_data->_gongfa_jichus;
    case eItemType::JueJi: return &_data->_gongfa_juejis;
    case eItemType::XinFa: return &_data->_gongfa_xinfas;
    case eItemType::BeiDongJi: return &_data->_gongfa_beidongs;
    default: return nullptr;
  }
}

// Casting const away is sound here because the other overload just takes an address; the return
// type puts const back on the list.
const GongFaList* UnitControl::GetGongFaDataContainerByType(eItemType type) const {
  return const_cast<UnitControl*>(this)->GetGongFaDataContainerByType(type);
}

// Puts the same GongFaData objects into the target, not clones, so a later change to an entry
// shows through both lists. Each entry's FaHuiDu is refreshed against this unit's own roots on the
// way in.
void UnitControl::FillGongFaListItems(GongFaList& target_list, const GongFaList& source_list) {
  GongFaList source = source_list;  // the source may be the target itself
  target_list.clear();
  for (const auto& gf : source) {
    gf->RefreshFaHuiDu(_data->_linggens);
    target_list.push_back(gf);
  }
}

// Replaces the three lists that feed skills and passives; the heart methods stay as they are.
void UnitControl::SetGongFaLists(const GongFaList& pugongs, const GongFaList& juejis, const GongFaList& beidongs) {
  _data->_gongfa_jichus.clear();
  FillGongFaListItems(_data->_gongfa_jichus, pugongs);
  FillGongFaListItems(_data->_gongfa_juejis, juejis);
  FillGongFaListItems(_data->_gongfa_beidongs, beidongs);
  // Must follow the passives: ReloadSkill gathers the attributes of _gongfa_beidongs for each
  // skill it builds, so an earlier call would build skills with the old passives.
  ReloadSkill();
  RefreshShenShiCost();
}

// Replaces one whole list, heart methods included. Heart-method validity and CalcUnitState are not
// rerun here, so a caller that needs them fresh has to do that itself.
void UnitControl::SetGongFaList(const GongFaList& gf_list, eItemType type) {
  GongFaList* list = GetGongFaDataContainerByType(type);
  if (!list) {
    LogError(Format("no technique list for main type {0}", type));
    return;
  }
  FillGongFaListItems(*list, gf_list);
  ReloadSkill();
  RefreshShenShiCost();
}

// Updates by id or adds. A known technique keeps its object and takes over just the two levels, so
// other holders of that object see the new levels; an unknown one is stored as the very object
// passed in. gf must not be null when the type has a list.
void UnitControl::SetGongFa(const Ref<GongFaData>& gf, eItemType type) {
  GongFaList* list = GetGongFaDataContainerByType(type);
  if (!list) return;
  bool found = false;
  for (const auto& entry : *list) {
    // The loop runs on after a match, so duplicate entries of one id all receive the levels.
    if (entry->_type != gf->_type) continue;
    entry->_lv = gf->_lv;
    entry->_lv_lingli = gf->_lv_lingli;
    found = true;
  }
  if (!found) {
    gf->RefreshFaHuiDu(_data->_linggens);
    list->push_back(gf);
  }
  ReloadSkill();
  RefreshShenShiCost();
}

// Removes the first entry with this id. An unsupported type or an id the unit lacks returns before
// the skills and costs are rebuilt.
void UnitControl::RemoveGongFa(int32_t gf_type, eItemType type) {
  GongFaList* list = GetGongFaDataContainerByType(type);
  if (!list) return;
  auto found = FindById(*list, gf_type);
  if (found == list->end()) return;
  list->erase(found);
  ReloadSkill();
  RefreshShenShiCost();
}

bool UnitControl::HaveGongFa(int32_t gongfa_type, eItemType type) const {
  return FindGongFa(gongfa_type, type) != nullptr;
}

// Returns the stored entry itself, so although the method is const, writing through the result
// changes the unit's technique. Null means an unsupported type or no such id.
Ref<GongFaData> UnitControl::FindGongFa(int32_t gongfa_type, eItemType main_type) const {
  const GongFaList* list = GetGongFaDataContainerByType(main_type);
  if (!list) return nullptr;
  auto found = FindById(*list, gongfa_type);
  return found == list->end() ? nullptr : *found;
}

// Asks the active loadout, not the technique lists, so an id in the loadout counts as equipped
// whether or not the unit owns the technique.
bool UnitControl::IsGongFaEquiped(const Ref<GongFaData>& gongfa) const {
  auto setting = _data->GetActiveSkillSequenceSetting();
  if (!setting || !gongfa) return false;  // scripts may ask about no technique
  switch (gongfa->_main_type) {
    case eItemType::JueJi: return setting->ContainsJueJi(gongfa->_type);
    case eItemType::GongFa: return setting->ContainsPuGong(gongfa->_type);
    // Passives land here too and are looked up among the loadout's heart methods.
    default: return setting->ContainsXinfa(gongfa->_type);
  }
}

// ---- validity ----

void UnitControl::RefreshXinFaValidity() {
  // SumPropertyValueFromEquipedXinFa reads the flags written here, so attribute sums taken before
  // this pass still follow the previous validity.
  for (const auto& xinfa : _data->_gongfa_xinfas) RefreshXinFaValidity(xinfa);
}

// Decides in two steps from its arguments alone: first whether the slot is open, then whether the
// technique's requirement is met or waived. A realm lock takes precedence over a natal lock in the
// first step.
eXinFaValidity UnitControl::XinFaSlotValidity(const XinFaSlotState& slot, int32_t realm_index,
                                              const NatalSlotUnlocks& natal, bool requirement_met) {
  if (slot._is_lock_by_jingjie) {
    // realm_index counts from 0 and _unlock_tixi_lv from 1. With an unlock level of 4, index 2
    // gives 3 < 4 and stays closed, while index 3 gives 4 and passes.
    if (realm_index + 1 < slot._unlock_tixi_lv) return eXinFaValidity::Invalid;
  } else {
    // A slot with neither kind of lock counts as closed, not as free for use.
    if (!slot._is_lock_by_benming) return eXinFaValidity::Invalid;
    // Either natal attribute opens its own slot number: a plain unlock or one that also drops the
    // requirement. Slot ids other than 1 and 2 stay closed.
    const bool opened = (slot._benming_unlock_slot_id == 1 && (natal.unlock_slot1 > 0 || natal.no_require_slot1 > 0)) ||
                        (slot._benming_unlock_slot_id == 2 && (natal.unlock_slot2 > 0 || natal.no_require_slot2 > 0));
    if (!opened) return eXinFaValidity::Invalid;
  }
  // The waiver can also apply to a slot opened by realm, provided it carries the natal flag as
  // well. For slot 1 with unlock_slot1 = 1 and no_require_slot1 = 0 the slot opens but the
  // requirement still counts; with no_require_slot1 = 1 the result is Valid either way.
  const bool waived = slot._is_lock_by_benming && ((slot._benming_unlock_slot_id == 1 && natal.no_require_slot1 > 0) ||
                                                   (slot._benming_unlock_slot_id == 2 && natal.no_require_slot2 > 0));
  return waived || requirement_met ? eXinFaValidity::Valid : eXinFaValidity::Invalid;
}

void UnitControl::RefreshXinFaValidity(const Ref<GongFaData>& xinfa) {
  // Set first so that each early return below leaves the method Invalid instead of keeping an old
  // verdict.
  xinfa->_validity = eXinFaValidity::Invalid;
  auto setting = _data->GetActiveSkillSequenceSetting();
  if (!setting) return;
  // -1 means that the active loadout does not hold this heart method.
  int32_t slot_index = setting->GetXinFaSlotIndex(xinfa->_type);
  if (slot_index == -1) return;
  // The lock state of a slot is read from the hero dialog, so without that dialog no heart method
  // can become Valid.
  auto dialog = HotFixSingleton<HeroInfoDlg>::Instance();
  if (!dialog) return;
  Handle<GongFaItem> slot_item = dialog->GetXinFaSlot(slot_index);
  if (!slot_item) return;
  std::optional<XinFaSlotState> slot = ReadXinFaSlot(slot_item);
  if (!slot) return;
  const std::vector<Ref<BenMingAttr>> attrs = GetActiveBenMingAttrs();
  // The four sums are passed by position, so their order has to stay in step with the fields of
  // NatalSlotUnlocks.
  const NatalSlotUnlocks natal{BenMingAttr::SumValue(&attrs, eBenMingAttrType::UnlockForXinFaSlot1),
                               BenMingAttr::SumValue(&attrs, eBenMingAttrType::UnlockForXinFaSlot2),
                               BenMingAttr::SumValue(&attrs, eBenMingAttrType::UnlockAndNoRequireForXinFaSlot1),
                               BenMingAttr::SumValue(&attrs, eBenMingAttrType::UnlockAndNoRequireForXinFaSlot2)};
  const bool requirement_met = CheckLearnBookRequire(Handle<UnitControl>(this), xinfa->_main_type, xinfa->_type);
  xinfa->_validity = XinFaSlotValidity(*slot, _data->GetJingJieIndex(), natal, requirement_met);
}

// Copies the lock fields out of the UI item, which lets XinFaSlotValidity work on plain values
// without touching the dialog.
std::optional<UnitControl::XinFaSlotState> UnitControl::ReadXinFaSlot(const Handle<GongFaItem>& slot_item) {
  if (!slot_item) return std::nullopt;
  return XinFaSlotState{slot_item->_is_lock_by_jingjie, slot_item->_unlock_tixi_lv, slot_item->_is_lock_by_benming,
                        slot_item->_benming_unlock_slot_id};
}

// Each listed element requirement must be met, and meeting it exactly is enough: a requirement of
// 30 passes at 30 and fails at 29. A technique without a table row fails; one with no requirements
// passes.
bool UnitControl::CheckLearnBookRequire(const Handle<UnitControl>& unit, eItemType gongfa_main_type,
                                        int32_t gongfa_id) {
  auto row = GlobalGongFaTable::SeekCommonData(gongfa_main_type, gongfa_id);
  if (!row) return false;
  const Application& app = Engine::Current().App();
  // The test switch takes effect in the Windows editor alone. It is read after the row lookup, so
  // even then an unknown technique is refused.
  if (app.IsEditor() && app.Platform() == ePlatform::WindowsEditor) {
    auto bench = TestBed::Instance();
    if (bench && bench->_learn_book_no_require) return true;
  }
  for (const auto& require : GlobalGongFaTable::GetWuXingRequire(row->GetRequire()))
    if (WuXingRequire::GetValueFromUnit(unit, require->wuxing_type) < require->require_value) return false;
  return true;
}

// ---- spirit-sense cost ----

void UnitControl::RefreshShenShiCost() {
  // Passives get no cost pass, which agrees with GetShenShiCostReduce returning 0 for them.
  RefreshShenShiCost(_data->_gongfa_jichus);
  RefreshShenShiCost(_data->_gongfa_juejis);
  RefreshShenShiCost(_data->_gongfa_xinfas);
}

void UnitControl::RefreshShenShiCost(const GongFaList& skills) {
  for (const auto& gf : skills) {
    auto row = gf->CalculateShenShiCostRaw();
    // Cleared before the test, so a technique without a row or raw cost ends at 0 instead of
    // keeping its last cost.
    gf->_shenshi_cost_actual = 0;
    if (!row || gf->_shenshi_cost_raw == 0) continue;
    gf->CalculateShenShiCostActual(GetShenShiCostReduce(_data->_tixi_tezhi, row, gf));
  }
}

// Adds up the reductions for the technique's main type and for its element. Take a JueJi of
// element 2: an unlocked property for all JueJi worth 3 and one for that element worth 2 give 5,
// while a locked trait adds nothing.
int32_t UnitControl::GetShenShiCostReduce(const std::vector<Ref<GongFaTiXiTeZhiData>>& tezhis,
                                          const Ref<ICommonGongFaDataStatic>& gongfa_static,
                                          const Ref<GongFaData>& gongfa_data) {
  using T = eTeZhiPropertyType;
  // Stays empty for heart methods, which have no reduction covering all elements. An empty
  // optional compares unequal to every property type, so the loop below needs no extra test.
  std::optional<T> always;
  int32_t first_element_kind = 0;
  switch (gongfa_data->_main_type) {
    case eItemType::GongFa:
      always = T::ReduceShenShiCostForPuTongGongJi;
      first_element_kind = static_cast<int32_t>(T::ReduceShenShiCostForJinPuTongGongJi);
      break;
    case eItemType::JueJi:
      always = T::ReduceShenShiCostForJueJi;
      first_element_kind = static_cast<int32_t>(T::ReduceShenShiCostForJinJueJi);
      break;
    case eItemType::XinFa: first_element_kind = static_cast<int32_t>(T::ReduceShenShiCostForJinXinFa); break;
    default: return 0;
  }
  const int32_t element = static_cast<int32_t>(gongfa_static->GetSkillType());
  std::optional<T> by_element;
  // Relies on the five element kinds of each group being consecutive in eTeZhiPropertyType,
  // starting with Jin: element 3 gives the first kind plus 2. Skill types outside 1 to 5 match no
  // element reduction.
  if (element >= 1 && element <= 5) by_element = static_cast<T>(first_element_kind + element - 1);
  int32_t reduce = 0;
  for (const auto& tezhi : tezhis) {
    if (!tezhi->_is_unlocked) continue;
    for (const auto& property : tezhi->_properties) {
      const T type = property->_r->_type;
      if (type == always || type == by_element) reduce += property->_r->_value;
    }
  }
  return reduce;
}

}  // namespace brevink
