// The handlers of the unit actions: heroes, their equipment suits, heart methods, skill loadouts,
// celestial-book heart methods and spirit beasts.
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/format.hpp"
#include "platform/base/text.hpp"

namespace brevink {

using replies::Guarded;
using replies::WithDialog;

namespace {

// A suit text must split into exactly this many bag positions to be loaded, and the slot numbers
// that IsSuitSlot accepts run from 0 to 5.
constexpr int32_t kSlotsPerSuit = 6;
constexpr int32_t kXinFaType = static_cast<int32_t>(eItemType::XinFa);

Handle<DataControl> Data() { return DataControl::Instance(); }

void RefreshHeroDialog() {
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) { hero.RefreshUnit(); });
}

/// A bag position of a suit slot; -1 for an empty one.
int32_t BagPosition(std::string_view text) { return text.empty() ? -1 : TolerantInt(text, -1); }

/// A slot index of a suit, or none (an index past the suit is logged).
bool IsSuitSlot(int32_t slot) {
  if (slot >= kSlotsPerSuit) LogError(Format("suit slot {0} does not exist; the entry is skipped", slot));
  return slot >= 0 && slot < kSlotsPerSuit;
}

}  // namespace

// Text that does not parse, or an id of 0 or less, yields an empty handle without a lookup, so
// callers test the result before they touch the hero.
Handle<UnitControl> NetworkDataManager::GetMsgUnit(std::string_view msg_hero) const {
  int32_t id = 0;
  if (!TryParseInt32(msg_hero, id) || id <= 0) return {};
  return Data()->GetUnit(id);
}

// Each record gets its own Guarded call, and the dialogs and the account display are refreshed
// once, after the whole list has been worked through.
void NetworkDataManager::LoadUnit(const std::vector<std::string>& action_v) {
  Handle<DataControl> data = Data();
  for (const std::string& entry : action_v) {
    Guarded("a unit record is skipped", [&] {
      auto [unit_data, unit_state] = ParseUnit(entry);
      // A reload after a quick re-entry names heroes that are here already: set them up anew.
      if (Handle<UnitControl> known = data->FindHeroById(unit_data->_id))
        known->SetupUnit(unit_data, unit_state);
      else
        data->AddUnit(unit_data, unit_state);
    });
  }
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) {
    hero.SetupUnitHead();
    hero.SetGainExpCheckEnabled(true);
    hero.CheckLevelUpRedPoint();
  });
  player_links::AccountInfo();
  WithDialog<ShenBaoDlg>([](ShenBaoDlg& dialog) { dialog.RefreshAllLingShouShow(); });
}

// The begin and end calls bracket the records, so a hero that UpdateUnit adds is added between
// them; the refreshes below follow once the check has been closed.
void NetworkDataManager::UpdateUnits(const std::vector<std::string>& action_v) {
  Handle<DataControl> data = Data();
  data->BeginAddNewUnitCheck();
  for (const std::string& entry : action_v) Guarded("a unit record is skipped", [&] { UpdateUnit(entry); });
  data->EndAddNewUnitCheck();
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) {
    hero.SetupUnitHead();
    hero.CheckLevelUpRedPoint();
  });
  player_links::AccountInfo();
  RefreshHeroDialog();
  WithDialog<AreaDlg>([](AreaDlg& dialog) { dialog.Refresh(); });
  WithDialog<AreaPointDlg>([](AreaPointDlg& dialog) { dialog.Refresh(); });
  data->RefreshUnitAchievement();
}

// A hero not yet held is announced with a tip and added with its parsed state. A known one keeps
// its UnitControl and is set up again from the new record, after some fields have been carried
// over from the old one.
void NetworkDataManager::UpdateUnit(const std::string& unit_v) {
  if (unit_v.empty()) return;
  auto [unit_data, unit_state] = ParseUnit(unit_v);
  Handle<DataControl> data = Data();
  Handle<UnitControl> hero = data->FindHeroById(unit_data->_id);
  if (!hero) {
    Utils::Instance()->ShowTip(Format(LocalizationService::Get("ui_add_unit"), unit_data->_name));
    data->AddUnit(unit_data, unit_state);
    return;
  }
  const UnitData& old = *hero->_data;
  // The new record takes the place of the hero's data, so its skill lists, traits, loadouts and
  // skin are copied across first; without this the hero would end up with whatever ParseUnit put
  // in those fields.
  unit_data->_gongfa_jichus = old._gongfa_jichus;
  unit_data->_gongfa_xinfas = old._gongfa_xinfas;
  unit_data->_gongfa_juejis = old._gongfa_juejis;
  unit_data->_gongfa_beidongs = old._gongfa_beidongs;
  unit_data->_tixi_tezhi = old._tixi_tezhi;
  unit_data->_skill_sequence_settings = old._skill_sequence_settings;
  unit_data->_active_skill_sequence_setting_id = old._active_skill_sequence_setting_id;
  unit_data->_skin_index = old._skin_index;
  // The suit index and the effect are read before SetupUnit, because afterwards the hero answers
  // with the values of the new record.
  const int32_t old_suit = old._suit_index;
  const Ref<FaQi> old_fx = hero->_equip_fx();
  // The parsed state is used only for a hero being added; a known hero gets an empty one here,
  // unlike in LoadUnit.
  hero->SetupUnit(unit_data, {});
  if (hero->_data->_suit_index != old_suit) {
    player_links::RefreshByUnitEquip(hero);
    // Compares object identity, not content, and is reached only when the suit index changed.
    if (hero->_equip_fx().Get() != old_fx.Get()) player_links::RefreshMapModel(hero);
  }
}

// An entry starts with the hero id, and op_type decides how the rest is read. Load carries whole
// suits, Update one slot, and any other operation a list of slots to empty. Entries with fewer
// than two fields or an unknown hero are passed over.
void NetworkDataManager::SetUnitEquip(const std::vector<std::string>& action_v, eOpType op_type) {
  for (const std::string& entry : action_v) {
    std::vector<std::string> fields = Split(entry, '_');
    if (fields.size() < 2) continue;
    Handle<UnitControl> hero = GetMsgUnit(fields[0]);
    if (!hero) continue;
    if (op_type == eOpType::Load) {
      // Field 0 is the hero, so field 1 is suit 0. For "12_4|8|0|3|1|6", hero 12 gets bag position
      // 4 in slot 0 of suit 0 and position 6 in slot 5.
      for (std::size_t field = 1; field < fields.size(); ++field) {
        std::vector<std::string> positions = Split(fields[field], '|');
        // A suit of the wrong length is left out whole, but its field still counts, so the suits
        // after it keep their own index.
        if (positions.size() != kSlotsPerSuit) continue;
        for (int32_t slot = 0; slot < kSlotsPerSuit; ++slot)
          player_links::SetEquip(hero, static_cast<int32_t>(field - 1), slot, BagPosition(positions[slot]));
        RefreshHeroDialog();
      }
    } else if (op_type == eOpType::Update) {
      // The third field is "suit#bag position": "12_2_1#30" puts bag position 30 into slot 2 of
      // suit 1 for hero 12.
      std::vector<std::string> place = fields.size() >= 3 ? Split(fields[2], '#') : std::vector<std::string>();
      if (fields.size() < 3) LogError("a suit update without its place is skipped: " + entry);
      int32_t slot = TolerantInt(fields[1], -1);
      if (place.size() == 2 && IsSuitSlot(slot)) {
        player_links::SetEquip(hero, TolerantInt(place[0]), slot, BagPosition(place[1]));
        RefreshHeroDialog();
      }
    } else {
      // Without a third field the slots belong to suit 0. For "12_0|3_1", slots 0 and 3 of suit 1
      // are emptied by passing -1 as the bag position.
      int32_t suit = fields.size() >= 3 ? TolerantInt(fields[2]) : 0;
      for (const std::string& slot_text : Split(fields[1], '|')) {
        int32_t slot = TolerantInt(slot_text, -1);
        if (IsSuitSlot(slot)) player_links::SetEquip(hero, suit, slot, -1);
      }
      RefreshHeroDialog();
    }
    // Runs once for each entry whose hero was found, after all its slots have been set.
    player_links::RefreshByUnitEquip(hero);
  }
  WithDialog<EquipBag>([](EquipBag& bag) { bag.SetSortFlag(eEquipBagSortFlags::Equip); });
}

// For heart methods, Load hands over a "|" list, Update a single record, and any other operation
// removes by numeric id. The hero's state is calculated last in each case, so that it takes in the
// change just made.
void NetworkDataManager::SetUnitGongFa(const std::vector<std::string>& action_v, eOpType op_type, int32_t type) {
  // Only heart methods are applied: basic attacks and ultimates come with the character row.
  if (type == kXinFaType) {
    for (const std::string& entry : action_v) {
      std::vector<std::string> fields = Split(entry, '_');
      if (fields.size() < 2) continue;
      Handle<UnitControl> hero = GetMsgUnit(fields[0]);
      if (!hero) continue;
      if (op_type == eOpType::Load) {
        std::vector<Ref<GongFaData>> list;
        for (const std::string& piece : Split(fields[1], '|'))
          if (Ref<GongFaData> gongfa = GongFaData::Load(piece)) list.push_back(gongfa);
        // Pieces that give no record have been dropped by now; the list is handed over even when
        // nothing is left in it.
        player_links::SetGongFaList(hero, list, type);
        player_links::RefreshXinFaValidity(hero);
        hero->CalcUnitState();
      } else if (op_type == eOpType::Update) {
        Ref<GongFaData> gongfa = GongFaData::Load(fields[1]);
        if (!gongfa) continue;
        player_links::SetGongFa(hero, gongfa, type);
        player_links::RefreshXinFaValidity(hero);
        hero->CalcUnitState();
      } else {
        int32_t id = 0;
        if (!TryParseInt32(fields[1], id)) continue;
        player_links::RemoveGongFa(hero, id, type);
        hero->CalcUnitState();
      }
    }
  }
  // Reached for the other types as well, so the hero dialog is refreshed even when nothing was
  // applied.
  OnSetUnitsGongFaOver();
}

void NetworkDataManager::OnSetUnitsGongFaOver() { RefreshHeroDialog(); }

// Load takes comma-separated entries of "hero_active id_setting|setting", while any other
// operation takes a single "hero_setting".
void NetworkDataManager::SetUnitSkillSequenceSettings(std::string_view v, eOpType type) {
  if (v.empty()) return;
  if (type == eOpType::Load) {
    for (const std::string& entry : Split(v, ',')) {
      std::vector<std::string> fields = Split(entry, '_');
      // The count must match exactly, so a setting text that itself held a '_' would make the
      // entry be passed over.
      if (fields.size() != 3) continue;
      Handle<UnitControl> hero = GetMsgUnit(fields[0]);
      if (!hero) continue;
      std::vector<Ref<SkillSequenceSetting>> settings;
      for (const std::string& piece : Split(fields[2], '|'))
        if (Ref<SkillSequenceSetting> setting = SkillSequenceSetting::Load(piece)) settings.push_back(setting);
      player_links::SetSkillSequenceSettingList(hero, TolerantInt(fields[1]), settings);
      RefreshHeroDialog();
    }
    return;
  }
  std::vector<std::string> fields = Split(v, '_');
  if (fields.size() != 2) return;
  Handle<UnitControl> hero = GetMsgUnit(fields[0]);
  if (!hero) return;
  Ref<SkillSequenceSetting> setting = SkillSequenceSetting::Load(fields[1]);
  if (!setting) return;
  player_links::SetSkillSequenceSetting(hero, setting);
  RefreshHeroDialog();
}

// Expects "hero_setting id"; for "12_3", setting 3 becomes the active one of hero 12. No dialog is
// refreshed from here.
void NetworkDataManager::SetUnitActiveSkillSequenceSettingId(std::string_view v) {
  std::vector<std::string> fields = Split(v, '_');
  if (v.empty() || fields.size() != 2) return;
  if (Handle<UnitControl> hero = GetMsgUnit(fields[0]))
    player_links::SetActiveSkillSequenceSettingId(hero, TolerantInt(fields[1]));
}

// Load clears the collection first and so replaces it, while other operations add to what is
// there.
void NetworkDataManager::SetTianShu(std::string_view action_v, eOpType op_type) {
  Handle<DataControl> data = Data();
  if (op_type == eOpType::Load) data->ClearTianShuXinFa();
  for (const std::string& entry : Split(action_v, '|'))
    if (!entry.empty()) data->AddTianShuXinFa(entry);
}

// A loaded beast takes its position from its place in the list, while an updated one names its
// position in the text.
void NetworkDataManager::SetLingShou(const std::vector<std::string>& action_v, eOpType op_type) {
  if (op_type == eOpType::Load) {
    LingShouList beasts;
    // Empty entries are left out but still use up an index: with the second of three entries
    // empty, the beasts get positions 0 and 2.
    for (std::size_t index = 0; index < action_v.size(); ++index)
      if (!action_v[index].empty())
        beasts.push_back(LingShouData::Load(static_cast<int32_t>(index), Split(action_v[index], '^')));
    WithDialog<ShenBaoDlg>([&](ShenBaoDlg& dialog) { dialog.LoadLingShou(beasts); });
    return;
  }
  for (const std::string& entry : action_v) {
    // Only the first '#' separates, so any later one stays in the beast text. "4#a^b" gives
    // position 4 and the pieces "a" and "b".
    std::size_t hash = entry.find('#');
    if (hash == std::string::npos) continue;
    int32_t pos = 0;
    if (!TryParseInt32(std::string_view(entry).substr(0, hash), pos)) continue;
    std::string beast_text = entry.substr(hash + 1);
    if (beast_text.empty()) continue;
    Ref<LingShouData> beast = LingShouData::Load(pos, Split(beast_text, '^'));
    WithDialog<ShenBaoDlg>([&](ShenBaoDlg& dialog) { dialog.AddLingShou(beast); });
  }
}

// Update reads "hero_position"; for other operations the whole text is the hero id, and -1 is
// passed in place of a position.
void NetworkDataManager::SetUnitLingShou(std::string_view action_v, eOpType op_type) {
  if (op_type == eOpType::Update) {
    std::vector<std::string> fields = Split(action_v, '_');
    if (fields.size() != 2) return;
    Handle<UnitControl> hero = GetMsgUnit(fields[0]);
    int32_t pos = 0;
    if (!hero || !TryParseInt32(fields[1], pos)) return;
    player_links::SetLingShou(hero, pos);
  } else {
    Handle<UnitControl> hero = GetMsgUnit(action_v);
    if (!hero) return;
    player_links::SetLingShou(hero, -1);
  }
  RefreshHeroDialog();
}

}  // namespace brevink
