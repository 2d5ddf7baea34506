// The table of reply actions: which handler each action code reaches, with which kind of change.
#include <algorithm>
#include <functional>
#include <iterator>

#include <boost/json.hpp>

#include "game/items/item_types.hpp"
#include "game/player/data_control.hpp"
#include "game/player/economic_system.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/text.hpp"

namespace brevink {

using replies::WithDialog;

namespace {

// These are plain integers because SetUnitGongFa takes its item type as int32_t. The three code
// ranges from 107 to 115 share that handler and differ only in this argument.
constexpr int32_t kGongFaType = static_cast<int32_t>(eItemType::GongFa);
constexpr int32_t kXinFaType = static_cast<int32_t>(eItemType::XinFa);
constexpr int32_t kJueJiType = static_cast<int32_t>(eItemType::JueJi);

/// One reply action as its handler reads it.
struct ActionArgs {
  // Rows that cover a pair of codes can compare this themselves, as 35 and 37 do to derive their
  // load flag.
  int32_t code;
  /// The kind of change of a row whose codes come as Load, Update, Remove in a row from its first.
  eOpType kind;
  /// The text of "v"; empty when it is not a text.
  std::string_view v;
  // Held by reference, and `v` is a view, so both are good only while the handler runs; whatever
  // outlives the call needs a copy.
  const boost::json::value& raw_v;

  /// A copy of the text, for the handlers that keep it or hand it on as a string.
  std::string Text() const { return std::string(v); }
  /// The pieces of "v" between commas, split only for the handlers that take them; none when "v" is
  /// not a text.
  std::vector<std::string> List() const { return raw_v.is_string() ? Split(v, ',') : std::vector<std::string>(); }
};

/// The codes `first` to `last` reach `run`.
struct ActionRow {
  // Both ends are inclusive; a row for a single code repeats it.
  int32_t first;
  int32_t last;
  // A plain function pointer is enough because the lambdas of the table capture nothing, which
  // also lets the table be constexpr. They get the manager as an argument instead.
  void (*run)(NetworkDataManager&, const ActionArgs&);
};

/// Whether the rows rise without overlapping, as FindRow's search needs.
template <std::size_t N>
constexpr bool AreOrdered(const ActionRow (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    // The first test rejects a reversed row, the second a row that starts at or before the end of
    // its predecessor: {5, 6} then {10, 10} passes, {5, 6} then {6, 8} does not. Gaps between rows
    // are allowed.
    if (rows[i].first > rows[i].last || (i > 0 && rows[i - 1].last >= rows[i].first)) return false;
  }
  return true;
}

/// The row whose codes include `code`, by halving: every action of a reply looks up its row.
template <std::size_t N>
const ActionRow* FindRow(const ActionRow (&rows)[N], int32_t code) {
  // This finds the first row that starts after the code, so the row before it is the only one that
  // can include the code. For 36 it stops at {37, 38} and the candidate is {35, 36}.
  const auto after = std::ranges::upper_bound(rows, code, std::less<>(), &ActionRow::first);
  // A code below the first row, such as 0, has no row before it, and stepping back from the
  // beginning would leave the array.
  if (after == std::begin(rows)) return nullptr;
  const ActionRow* row = std::prev(after);
  // The candidate may end before the code: 39 yields {37, 38}, and 39 is greater than 38, so the
  // code lies in a gap.
  return code <= row->last ? row : nullptr;
}

}  // namespace

bool NetworkDataManager::DispatchAction(int32_t code, std::string_view v, const boost::json::value& raw_v) {
  using M = NetworkDataManager;
  using A = ActionArgs;
  // Inside the member so that the handlers may be private.
  static constexpr ActionRow kActions[] = {
      {1, 1,
       [](M& m, const A& a) {
         // The account comes first because it sets the user id of the preferences and empties the
         // bag; the mail and dock steps follow on that state.
         m.LoadAccount(a.v);
         WithDialog<MailDlg>([](MailDlg& mail) {
           mail.LoadMails();
           mail.StartCheckingNewMails();
         });
         WithDialog<DockDlg>([](DockDlg& dock) { dock.Initialize(); });
       }},
      {5, 6,
       [](M&, const A& a) {
         // Codes 5 and 6 do the same: both hand over the rule text, and nothing happens while
         // there is no EconomicSystem.
         if (Handle<EconomicSystem> economy = EconomicSystem::Instance()) economy->SetPriceRule(a.v);
       }},
      {10, 10, [](M& m, const A& a) { m.SetHuoBi(a.v); }},
      {15, 15, [](M& m, const A& a) { m.UpdateRongLianLeftQuality(a.v); }},
      {25, 26, [](M& m, const A& a) { m.SetShenBao(a.v, a.kind); }},
      {30, 30, [](M& m, const A& a) { m.SetSkin(a.v, eOpType::Load); }},
      {31, 31, [](M& m, const A& a) { m.UnlockSkin(a.v); }},
      {32, 32, [](M& m, const A& a) { m.SetSkin(a.v, eOpType::Update); }},
      {35, 36, [](M& m, const A& a) { m.SetForgeWearout(a.v, a.code == 35); }},
      {37, 38, [](M& m, const A& a) { m.SetKillReward(a.v, a.code == 37); }},
      {45, 46, [](M& m, const A& a) { m.SetLingShou(a.List(), a.kind); }},
      {48, 48, [](M& m, const A& a) { m.SetUnitLingShou(a.v, eOpType::Update); }},
      {49, 49, [](M& m, const A& a) { m.SetUnitLingShou(a.v, eOpType::Remove); }},
      {50, 51, [](M& m, const A& a) { m.SetCounter(a.v, a.kind); }},
      {90, 90, [](M&, const A&) { LogWarning("action 90 is obsolete."); }},
      {91, 91, [](M&, const A& a) { WithDialog<MailDlg>([&](MailDlg& mail) { mail.UpdateMail(a.Text()); }); }},
      {92, 92, [](M&, const A& a) { WithDialog<MailDlg>([&](MailDlg& mail) { mail.RemoveMails(a.List()); }); }},
      {93, 93,
       [](M&, const A& a) {
         // This action carries an object instead of a text, so `v` is empty and raw_v is read. The
         // check must come before get_object, which requires that the value is an object; the
         // error leaves the dialog untouched.
         if (!a.raw_v.is_object()) throw ParseError("the new mails are not a JSON object");
         WithDialog<MailDlg>([&](MailDlg& mail) { mail.AddNewMails(a.raw_v.get_object()); });
       }},
      {101, 101, [](M& m, const A& a) { m.LoadUnit(a.List()); }},
      {102, 102, [](M& m, const A& a) { m.UpdateUnits(a.List()); }},
      {104, 106, [](M& m, const A& a) { m.SetUnitEquip(a.List(), a.kind); }},
      {107, 109, [](M& m, const A& a) { m.SetUnitGongFa(a.List(), a.kind, kGongFaType); }},
      {110, 112, [](M& m, const A& a) { m.SetUnitGongFa(a.List(), a.kind, kXinFaType); }},
      {113, 115, [](M& m, const A& a) { m.SetUnitGongFa(a.List(), a.kind, kJueJiType); }},
      {116, 116, [](M& m, const A& a) { m.SetUnitSkillSequenceSettings(a.v, eOpType::Load); }},
      {117, 117, [](M& m, const A& a) { m.SetUnitSkillSequenceSettings(a.v, eOpType::Update); }},
      {118, 118, [](M& m, const A& a) { m.SetUnitActiveSkillSequenceSettingId(a.v); }},
      {119, 120, [](M& m, const A& a) { m.SetTianShu(a.v, a.kind); }},
      {190, 190, [](M&, const A& a) { WithDialog<DockDlg>([&](DockDlg& dock) { dock.Load(a.Text()); }); }},
      {191, 191, [](M&, const A& a) { WithDialog<DockDlg>([&](DockDlg& dock) { dock.Update(a.Text()); }); }},
      {192, 192, [](M&, const A& a) { WithDialog<DockDlg>([&](DockDlg& dock) { dock.Remove(a.Text()); }); }},
      {201, 203, [](M& m, const A& a) { m.SetEquipBag(a.v, a.kind); }},
      {204, 206, [](M& m, const A& a) { m.LoadMatBag(a.v, a.kind); }},
      {207, 208, [](M& m, const A& a) { m.LoadCombineState(a.v, a.kind); }},
      {210, 210, [](M& m, const A& a) { m.NotifyGacha(a.v); }},
      {220, 221, [](M& m, const A& a) { m.SetItemLimit(a.v); }},
      {301, 303, [](M& m, const A& a) { m.LoadMapAssetInfo(a.v, a.kind); }},
      {304, 305, [](M& m, const A& a) { m.LoadDailyChestInfo(a.v, a.kind); }},
      {308, 309, [](M& m, const A& a) { m.LoadShopInfo(a.v, a.kind); }},
      {320, 321, [](M& m, const A& a) { m.LoadShengWangInfo(a.v, a.kind); }},
      {330, 331, [](M&, const A&) {}},
      {334, 334, [](M& m, const A& a) { m.LoadFreeForge(a.v, eOpType::Update); }},
      {341, 341, [](M& m, const A& a) { m.LoadTiLiData(a.v); }},
      {350, 350,
       [](M&, const A& a) {
         // The achievements are loaded before the units refresh theirs, so that the refresh works
         // from the new list. The update in code 351 does without that refresh.
         player_links::LoadAchievements(a.Text());
         if (Handle<DataControl> data = DataControl::Instance()) data->RefreshUnitAchievement();
       }},
      {351, 351, [](M&, const A& a) { player_links::UpdateAchievements(a.Text()); }},
      {401, 403, [](M& m, const A& a) { m.LoadQuest(a.v, a.kind); }},
      {501, 502, [](M& m, const A& a) { m.LoadZhenXing(a.v, a.kind); }},
      {503, 503, [](M& m, const A& a) { m.ActivateZhenXing(a.v); }},
      {550, 550, [](M&, const A& a) { player_links::LoadAreas(a.List()); }},
      {551, 551, [](M&, const A& a) { player_links::UpdateAreas(a.List()); }},
      {554, 554, [](M&, const A& a) { player_links::UpdateAreaPoints(a.List()); }},
      {560, 560, [](M&, const A& a) { player_links::LoadFuLus(a.List()); }},
      {561, 561, [](M&, const A& a) { player_links::UpdateFuLu(a.List()); }},
      {562, 562, [](M&, const A& a) { player_links::RemoveFuLu(a.Text()); }},
      {601, 601, [](M&, const A& a) { player_links::LoadBuilding(a.List()); }},
      {602, 602, [](M&, const A& a) { player_links::UpdateBuilding(a.List()); }},
      {604, 604, [](M&, const A& a) { player_links::LoadMenPai(a.Text()); }},
      {605, 605, [](M&, const A& a) { player_links::UpdateMenPai(a.Text()); }},
  };
  // A row added out of order breaks the build here; without this check the search could miss codes
  // that are in the table.
  static_assert(AreOrdered(kActions), "the action rows must rise without overlapping");
  const ActionRow* row = FindRow(kActions, code);
  // The caller learns of an unknown code through the result; a gap such as 103 ends here with
  // nothing changed.
  if (row == nullptr) return false;
  // The kind is the offset of the code in its row: 201, 202 and 203 give 0, 1 and 2, that is Load,
  // Update and Remove. Widening a row at its front shifts the kinds of all its codes. A row that
  // does not begin with a load must name its kind itself, as 32, 49 and 334 do, since offset 0
  // would read as Load.
  row->run(*this, ActionArgs{code, static_cast<eOpType>(code - row->first), v, raw_v});
  return true;
}

}  // namespace brevink
