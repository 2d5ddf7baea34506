/*
 * Parses ShenBao records, keeps the held list and derives each level from the experience
 * thresholds in the table row. LoadShenBaoText drives an update: BeginUpdateShenBao, then
 * LoadShenBaoList for a full load or AddShenBao for each single change, then EndUpdateShenBao.
 * Meanwhile two maps collect the records that were touched and those whose level effect must run.
 * EndUpdateShenBao uses them to switch the quick buttons and to pass the new levels on to other
 * dialogs and managers. Clicks on a quick button come back through OnClickShenBaoQuickUse.
 */
#include "game/progression/shenbao_manager.hpp"

#include "game/items/mat.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void ShenBao::Describe(Type<ShenBao>& type) {
  type.Field("_type", &ShenBao::_type)
      .Field("_exp", &ShenBao::_exp)
      .Field("_level", &ShenBao::_level)
      .Method("Exp", &ShenBao::Exp)
      .Method("Level", &ShenBao::Level);
}

void ShenBaoQuickBtn::Describe(Type<ShenBaoQuickBtn>& type) {
  type.Base<Component>()
      .Field("_shenbao_type", &ShenBaoQuickBtn::_shenbao_type)
      .Method("OnClicked", &ShenBaoQuickBtn::OnClicked);
}
BREVINK_TYPE(ShenBaoQuickBtn)

void ShenBaoManager::Describe(Type<ShenBaoManager>& type) {
  using M = ShenBaoManager;
  type.Base<Component>()
      .Field("_shenbao_quick_part", &M::_shenbao_quick_part)
      .Field("_shenbao_quick_bg", &M::_shenbao_quick_bg)
      .Field("_shenbao_quick_btns", &M::_shenbao_quick_btns)
      .Field("_shenbao_list", &M::_shenbao_list)
      .Method("GetShenBaoValue", &M::GetShenBaoValue)
      .Method("GetShenBaoLevel", &M::GetShenBaoLevel)
      .Method("SeekShenBao", &M::SeekShenBao)
      .Method("OnClickShenBaoQuickUse", &M::OnClickShenBaoQuickUse);
}
BREVINK_TYPE(ShenBaoManager)

}  // namespace brevink

namespace brevink {

namespace {

// The cast accepts any number, so callers rely on the null test to catch a type without a row.
Ref<ShenBaoDataStatic> RowOf(int32_t type) {
  return GlobalShenBaoTable::Instance().SeekByType(static_cast<eShenBaoType>(type));
}

/// The row's thresholds; a piece that is no number reads as 0 (a table error).
std::vector<int32_t> Thresholds(const ShenBaoDataStatic& row) {
  std::vector<int32_t> thresholds;
  if (row.exp.empty()) return thresholds;
  for (const std::string& piece : Split(row.exp, '|')) {
    int32_t value = 0;
    if (!TryParseInt32(piece, value)) LogError("ShenBao exp threshold is not a number: " + row.exp);
    // A bad piece keeps its place in the list, because the index of a threshold decides which
    // level it belongs to.
    thresholds.push_back(value);
  }
  return thresholds;
}

// Without a Utils instance the text is dropped silently; a tip is not queued for later.
void Tip(std::string text) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ShowTip(std::move(text));
}

constexpr int32_t kAreaOfShenNvXiang = 1;

}  // namespace

// RefreshLevel reads both _type and _exp, so it can run only after the two are set.
ShenBao::ShenBao(int32_t type, int32_t exp) : _type(type), _exp(exp) { RefreshLevel(); }

// Needs exactly two integers: "3^250" gives type 3 with 250 experience, while "3" or "3^250^1"
// gives null. Whether the type has a table row is checked later, in LoadShenBaoText.
Ref<ShenBao> ShenBao::Load(std::string_view shenbao_str) {
  std::vector<std::string> parts = Split(shenbao_str, '^');
  int32_t type = 0;
  int32_t exp = 0;
  if (parts.size() != 2 || !TryParseInt32(parts[0], type) || !TryParseInt32(parts[1], exp)) {
    LogError("Parse ShenBao String Error: " + std::string(shenbao_str));
    return nullptr;
  }
  return MakeRef<ShenBao>(type, exp);
}

// The level is one more than the position, counted from 1, of the last threshold reached. With
// "100|300|600" and 350 experience, 100 gives level 2, 300 gives level 3 and 600 is not reached,
// so the level is 3. The loop does not stop at the first miss, so the thresholds must rise.
// Without a row or thresholds the level is 1.
void ShenBao::RefreshLevel() {
  _level = 1;
  Ref<ShenBaoDataStatic> row = RowOf(_type);
  if (!row) return;
  const std::vector<int32_t> thresholds = Thresholds(*row);
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (_exp >= thresholds[i]) _level = static_cast<int32_t>(i) + 2;
  }
}

// Level 1 gives the bare base and each further level adds one step: base 10 and step 5 make 20 at
// level 3. The level is not capped here.
int32_t ShenBao::GetValue(int32_t type, int32_t level) {
  Ref<ShenBaoDataStatic> row = RowOf(type);
  if (!row) return 0;
  return row->effect_data_base + row->effect_data_add * (level - 1);
}

std::string ShenBao::GetValueStr(int32_t type, int32_t level) {
  const int32_t value = GetValue(type, level);
  // This type's value is kept in hundredths. Dividing by 100.0 and not 100 keeps the fraction:
  // 1250 becomes 12.5, not 12.
  if (type == static_cast<int32_t>(eShenBaoType::YongRanQiHuo)) return Utils::GetNumberStr(value / 100.0, 2);
  return std::to_string(value);
}

// The total experience at which the given level ends. With "100|300|600", level 1 gives 100 and
// level 3 gives 600; level 4 is the top, so it logs and gives -1. Callers must tell that -1 from
// the 0 used for level 0, an unknown type or a row without thresholds.
int32_t ShenBao::GetLvExp(int32_t type, int32_t level) {
  Ref<ShenBaoDataStatic> row = RowOf(type);
  if (level == 0 || !row || row->exp.empty()) return 0;
  const std::vector<int32_t> thresholds = Thresholds(*row);
  const int32_t count = static_cast<int32_t>(thresholds.size());
  if (level >= 1 && level <= count) return thresholds[static_cast<std::size_t>(level - 1)];
  LogError(Format("no next level exp: shenbao level({0}) >= max level({1}).", level, count + 1));
  return -1;
}

Ref<Mat> ShenBao::GetLvUpMat(int32_t type) {
  Ref<ShenBaoDataStatic> row = RowOf(type);
  if (!row || row->cost.empty()) return nullptr;
  Ref<DataParse> parser = DataParse::Instance();
  Ref<ItemBase> item = parser ? parser->ItemBase_Load(row->cost) : nullptr;
  // A cost that parses to an item of another kind gives null here, like an empty cost.
  return Ref<Mat>(std::dynamic_pointer_cast<Mat>(item.Shared()));
}

// The dialog closes even when no manager was there to act on the click.
void ShenBaoQuickBtn::OnClicked() {
  if (Handle<ShenBaoManager> manager = ShenBaoManager::Instance()) manager->OnClickShenBaoQuickUse(_shenbao_type);
  if (Ref<ShenBaoDlg> dlg = ShenBaoDlg::Instance()) dlg->Close();
}

// All records are parsed before the held list is touched, and a bad one is skipped alone:
// "1^50|2^x" still delivers type 1. A full load without one valid record therefore empties the
// list.
void ShenBaoManager::LoadShenBaoText(std::string_view v, bool is_load) {
  std::vector<Ref<ShenBao>> records;
  for (const std::string& item : Split(v, '|')) {
    if (item.empty()) continue;
    Ref<ShenBao> record = ShenBao::Load(item);
    if (!record) continue;
    if (!RowOf(record->_type)) {
      LogError("ShenBao without a table row is skipped: " + std::to_string(record->_type));
      continue;
    }
    records.push_back(record);
  }
  BeginUpdateShenBao();
  if (is_load) {
    LoadShenBaoList(records);
  } else {
    for (const Ref<ShenBao>& record : records) AddShenBao(record);
  }
  EndUpdateShenBao(is_load);
}

// Clears just the touched records; the level map is emptied in EndUpdateShenBao.
void ShenBaoManager::BeginUpdateShenBao() { _updated_shenbaos.Clear(); }

// Replaces the whole list without tips and marks every record as levelled, so that each level
// effect runs once for the loaded state.
void ShenBaoManager::LoadShenBaoList(std::vector<Ref<ShenBao>> list) {
  _shenbao_list = std::move(list);
  if (Ref<ShenBaoDlg> dlg = ShenBaoDlg::Instance()) dlg->InitShenBao(_shenbao_list);
  for (const Ref<ShenBao>& record : _shenbao_list) {
    _updated_shenbaos.Set(record.Get(), record);
    _level_updated_shenbaos.Set(record.Get(), record);
  }
}

void ShenBaoManager::AddShenBao(Ref<ShenBao> shenbao) {
  Ref<ShenBaoDataStatic> row = RowOf(shenbao->_type);
  const std::string name = row ? row->name : std::string();
  Ref<ShenBaoDlg> dlg = ShenBaoDlg::Instance();
  // The held object is changed in place, so whoever keeps a reference to it sees the new
  // experience. The old values have to be read before SetExp overwrites them.
  if (Ref<ShenBao> held = SeekShenBao(shenbao->_type)) {
    const int32_t old_exp = held->Exp();
    const int32_t old_level = held->Level();
    held->SetExp(shenbao->Exp());
    if (dlg) dlg->AddShenBao(held);
    // One change gives at most one tip, and a level-up wins over gained experience. With
    // "100|300", going from 250 to 350 announces level 3 only, while going from 120 to 180
    // announces 60. Equal or lower experience shows no tip.
    if (held->Level() > old_level) {
      Tip(Format(LocalizationService::Get("tip_shenbao_lvup"), name,
                 Utils::GetNumberUpperString(held->Level()) + LocalizationService::Get("ui_jie")));
      _level_updated_shenbaos.Set(held.Get(), held);
    } else if (held->Exp() > old_exp) {
      Tip(Format(LocalizationService::Get("tip_shenbao_get_exp"), name, held->Exp() - old_exp));
    }
    _updated_shenbaos.Set(held.Get(), held);
    return;
  }
  _shenbao_list.push_back(shenbao);
  if (dlg) dlg->AddShenBao(shenbao);
  Tip(Format(LocalizationService::Get("tip_shenbao_new_get"), name));
  _updated_shenbaos.Set(shenbao.Get(), shenbao);
  _level_updated_shenbaos.Set(shenbao.Get(), shenbao);
}

void ShenBaoManager::EndUpdateShenBao(bool is_load_or_update) {
  // After a full load every button goes off first, so those of types no longer held stay hidden. A
  // partial update leaves the buttons of untouched types as they are.
  if (is_load_or_update) {
    for (const Handle<ShenBaoQuickBtn>& button : _shenbao_quick_btns) {
      if (button) button->Object().SetActive(false);
    }
  }
  for (const auto& [key, shenbao] : _updated_shenbaos) {
    for (const Handle<ShenBaoQuickBtn>& button : _shenbao_quick_btns) {
      if (button && button->_shenbao_type == shenbao->_type) button->Object().SetActive(shenbao->Level() > 0);
    }
  }
  // The records are copied out and both maps cleared before an effect runs. An effect that led
  // back into this manager would then find clean maps and could not disturb the loop.
  std::vector<Ref<ShenBao>> levelled;
  for (const auto& [key, shenbao] : _level_updated_shenbaos) levelled.push_back(shenbao);
  _updated_shenbaos.Clear();
  _level_updated_shenbaos.Clear();
  for (const Ref<ShenBao>& shenbao : levelled) RunLevelEffect(*shenbao, is_load_or_update);
  if (Ref<ShenBaoDlg> dlg = ShenBaoDlg::Instance()) dlg->RefreshQuickUse();
}

// Passes a new level to the part of the game that depends on it; dialogs and managers that do not
// exist at the moment are passed over. The load flag matters for YongRanQiHuo alone, whose dialog
// is updated on a change but not on a load.
void ShenBaoManager::RunLevelEffect(const ShenBao& shenbao, bool is_load) {
  switch (static_cast<eShenBaoType>(shenbao._type)) {
    case eShenBaoType::YaoGuangShenNvXiang:
      if (Ref<AreaDlg> dlg = AreaDlg::Instance()) dlg->Refresh();
      break;
    case eShenBaoType::PanYunLv:
      if (Handle<FeiXingControl> flying = Engine::Current().FindObjectOfType<FeiXingControl>())
        flying->RefreshByPanYunLv();
      break;
    case eShenBaoType::YongRanQiHuo:
      if (!is_load) {
        if (Ref<LianQiFreeDlg> dlg = LianQiFreeDlg::Instance()) dlg->Update(0, shenbao.Level());
      }
      break;
    case eShenBaoType::FanHunDeng:
      if (Handle<KillRewardManager> kills = KillRewardManager::Instance()) {
        kills->SetKillRewardMaxCount(ShenBao::GetValue(shenbao._type, shenbao.Level()));
      }
      break;
    case eShenBaoType::XuMiJie:
    case eShenBaoType::XuMiJie2:
    case eShenBaoType::XuMiJie3:
    case eShenBaoType::XuMiJie4:
      // The dialog gets the held record from the list, which works because the record is stored
      // there before EndUpdateShenBao runs the effects.
      if (Ref<DockDlg> dlg = DockDlg::Instance()) dlg->RefreshByShenBao(SeekShenBao(shenbao._type));
      break;
    default: break;
  }
}

// 0 covers both a ShenBao that is not held and a type without a table row.
int32_t ShenBaoManager::GetShenBaoValue(int32_t type) const {
  Ref<ShenBao> held = SeekShenBao(type);
  return held ? ShenBao::GetValue(type, held->Level()) : 0;
}

int32_t ShenBaoManager::GetShenBaoLevel(int32_t type) const {
  Ref<ShenBao> held = SeekShenBao(type);
  return held ? held->Level() : 0;
}

// The first match wins. AddShenBao keeps one record per type, but a full load takes the list as it
// comes, so of two records with the same type the later one is not found here.
Ref<ShenBao> ShenBaoManager::SeekShenBao(int32_t type) const {
  for (const Ref<ShenBao>& record : _shenbao_list) {
    if (record->_type == type) return record;
  }
  return nullptr;
}

void ShenBaoManager::OnClickShenBaoQuickUse(int32_t type) {
  switch (static_cast<eShenBaoType>(type)) {
    case eShenBaoType::YaoGuangShenNvXiang:
      if (Ref<AreaDlg> dlg = AreaDlg::Instance()) dlg->ShowUp(kAreaOfShenNvXiang);
      break;
    case eShenBaoType::YongRanQiHuo:
      if (Ref<LianQiFreeDlg> dlg = LianQiFreeDlg::Instance()) dlg->ShowUp();
      break;
    case eShenBaoType::FanHunDeng:
      if (Handle<KillRewardManager> kills = KillRewardManager::Instance()) kills->OnClickKillReward();
      break;
    case eShenBaoType::WuXingZhuanLingTa:
      if (Ref<ZhuanHuaLingQiDlg> dlg = ZhuanHuaLingQiDlg::Instance()) dlg->ShowUp();
      break;
    case eShenBaoType::YunHaiTu:
      if (Ref<YunHaiTuDlg> dlg = YunHaiTuDlg::Instance()) dlg->ShowUp();
      break;
    case eShenBaoType::XuMiJie:
    case eShenBaoType::XuMiJie2:
    case eShenBaoType::XuMiJie3:
    case eShenBaoType::XuMiJie4:
      // The four XuMiJie types share one dialog, so the type goes along to tell it which one was
      // clicked.
      if (Ref<DockDlg> dlg = DockDlg::Instance()) dlg->ShowUp(type);
      break;
    default: break;
  }
}

// Empties just the list. Quick buttons keep their state until the next full load switches them
// off.
void ShenBaoManager::OnResetModule() { _shenbao_list.clear(); }

}  // namespace brevink
