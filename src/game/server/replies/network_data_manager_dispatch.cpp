// The table of reply actions: which handler each action code reaches, with which kind of change.
#include <boost/json.hpp>

#include "game/items/item_types.hpp"
#include "game/player/data_control.hpp"
#include "game/player/economic_system.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"

namespace brevink {

using replies::WithDialog;

namespace {

constexpr int32_t kGongFaType = static_cast<int32_t>(eItemType::GongFa);
constexpr int32_t kXinFaType = static_cast<int32_t>(eItemType::XinFa);
constexpr int32_t kJueJiType = static_cast<int32_t>(eItemType::JueJi);

/// The kind of change of the codes that come as Load, Update, Remove in a row from `first`.
eOpType KindFrom(int32_t code, int32_t first) { return static_cast<eOpType>(code - first); }

}  // namespace

bool NetworkDataManager::DispatchAction(int32_t code, const std::string& v, const std::vector<std::string>& list,
                                        const boost::json::value& raw_v) {
  switch (code) {
    case 1:
      LoadAccount(v);
      WithDialog<MailDlg>([](MailDlg& mail) {
        mail.LoadMails();
        mail.StartCheckingNewMails();
      });
      WithDialog<DockDlg>([](DockDlg& dock) { dock.Initialize(); });
      return true;
    case 5:
    case 6:
      if (Handle<EconomicSystem> economy = EconomicSystem::Instance()) economy->SetPriceRule(v);
      return true;
    case 10: SetHuoBi(v); return true;
    case 15: UpdateRongLianLeftQuality(v); return true;
    case 25:
    case 26: SetShenBao(v, KindFrom(code, 25)); return true;
    case 30:
    case 32: SetSkin(v, code == 30 ? eOpType::Load : eOpType::Update); return true;
    case 31: UnlockSkin(v); return true;
    case 35:
    case 36: SetForgeWearout(v, code == 35); return true;
    case 37:
    case 38: SetKillReward(v, code == 37); return true;
    case 45:
    case 46: SetLingShou(list, KindFrom(code, 45)); return true;
    case 48: SetUnitLingShou(v, eOpType::Update); return true;
    case 49: SetUnitLingShou(v, eOpType::Remove); return true;
    case 50:
    case 51: SetCounter(v, KindFrom(code, 50)); return true;
    case 90: LogWarning("action 90 is obsolete."); return true;
    case 91: WithDialog<MailDlg>([&](MailDlg& mail) { mail.UpdateMail(v); }); return true;
    case 92: WithDialog<MailDlg>([&](MailDlg& mail) { mail.RemoveMails(list); }); return true;
    case 93:
      if (!raw_v.is_object()) throw ParseError("the new mails are not a JSON object");
      WithDialog<MailDlg>([&](MailDlg& mail) { mail.AddNewMails(raw_v.get_object()); });
      return true;
    case 101: LoadUnit(list); return true;
    case 102: UpdateUnits(list); return true;
    case 104:
    case 105:
    case 106: SetUnitEquip(list, KindFrom(code, 104)); return true;
    case 107:
    case 108:
    case 109: SetUnitGongFa(list, KindFrom(code, 107), kGongFaType); return true;
    case 110:
    case 111:
    case 112: SetUnitGongFa(list, KindFrom(code, 110), kXinFaType); return true;
    case 113:
    case 114:
    case 115: SetUnitGongFa(list, KindFrom(code, 113), kJueJiType); return true;
    case 116: SetUnitSkillSequenceSettings(v, eOpType::Load); return true;
    case 117: SetUnitSkillSequenceSettings(v, eOpType::Update); return true;
    case 118: SetUnitActiveSkillSequenceSettingId(v); return true;
    case 119:
    case 120: SetTianShu(v, KindFrom(code, 119)); return true;
    case 190: WithDialog<DockDlg>([&](DockDlg& dock) { dock.Load(v); }); return true;
    case 191: WithDialog<DockDlg>([&](DockDlg& dock) { dock.Update(v); }); return true;
    case 192: WithDialog<DockDlg>([&](DockDlg& dock) { dock.Remove(v); }); return true;
    case 201:
    case 202:
    case 203: SetEquipBag(v, KindFrom(code, 201)); return true;
    case 204:
    case 205:
    case 206: LoadMatBag(v, KindFrom(code, 204)); return true;
    case 207:
    case 208: LoadCombineState(v, KindFrom(code, 207)); return true;
    case 210: NotifyGacha(v); return true;
    case 220:
    case 221: SetItemLimit(v); return true;
    case 301:
    case 302:
    case 303: LoadMapAssetInfo(v, KindFrom(code, 301)); return true;
    case 304:
    case 305: LoadDailyChestInfo(v, KindFrom(code, 304)); return true;
    case 308:
    case 309: LoadShopInfo(v, KindFrom(code, 308)); return true;
    case 320:
    case 321: LoadShengWangInfo(v, KindFrom(code, 320)); return true;
    case 330:
    case 331: return true;
    case 334: LoadFreeForge(v, eOpType::Update); return true;
    case 341: LoadTiLiData(v); return true;
    case 350:
      player_links::LoadAchievements(v);
      if (Handle<DataControl> data = DataControl::Instance()) data->RefreshUnitAchievement();
      return true;
    case 351: player_links::UpdateAchievements(v); return true;
    case 401:
    case 402:
    case 403: LoadQuest(v, KindFrom(code, 401)); return true;
    case 501:
    case 502: LoadZhenXing(v, KindFrom(code, 501)); return true;
    case 503: ActivateZhenXing(v); return true;
    case 550: player_links::LoadAreas(list); return true;
    case 551: player_links::UpdateAreas(list); return true;
    case 554: player_links::UpdateAreaPoints(list); return true;
    case 560: player_links::LoadFuLus(list); return true;
    case 561: player_links::UpdateFuLu(list); return true;
    case 562: player_links::RemoveFuLu(v); return true;
    case 601: player_links::LoadBuilding(list); return true;
    case 602: player_links::UpdateBuilding(list); return true;
    case 604: player_links::LoadMenPai(v); return true;
    case 605: player_links::UpdateMenPai(v); return true;
    default: return false;
  }
}

}  // namespace brevink
