// The requests about the bag, mail and achievements.
#include "game/server/cloud_save.hpp"
#include "game/server/requests_common.hpp"

namespace brevink {

using requests::JoinNumbers;
using requests::NoPanel;
using requests::Send;
using requests::WithPanel;

namespace {

// Shared by the three mail requests. The ids go out in one field, separated by commas: 3 and 8
// become "3,8". Callback is a template parameter because GetMailAward waits for an item list and
// the other two for the end of the action. An empty list is not filtered out; the request is still
// sent.
template <class Callback>
void MailIds(std::string name, int32_t type, const std::vector<int32_t>& ids, Callback callback) {
  Send(WithPanel(std::move(name), type, "l", JoinNumbers(ids, ",")), std::move(callback));
}

}  // namespace

// One entry of the list in QueryNewMails. The state is written as its number, so mail 15 in state
// 1 gives "15^1".
std::string CloudSave::ClientMail::ToString() const {
  return std::to_string(_id) + "^" + std::to_string(static_cast<int32_t>(_state));
}

void CloudSave::SortBag(int32_t bag_index, OnGetItemList on_get_item_list) {
  Send(WithPanel("SortBag", 1101, "t", bag_index), std::move(on_get_item_list));
}

// Sends the same number and fields as SellBagItem does for a sale with shop 1 and bag type 0, the
// type whose ids travel without counts.
void CloudSave::SellFaQi(std::vector<int32_t> item_id_list, OnGetItemList on_get_item_list) {
  Send(WithPanel("SellFaQi", 1102, "s", int32_t{1}, "t", int32_t{0}, "bl", JoinNumbers(item_id_list, ",")),
       std::move(on_get_item_list));
}

// `fenjie_or_sell` selects the request number, 1104 when true and 1102 when false; the fields are
// the same in both cases.
void CloudSave::SellBagItem(bool fenjie_or_sell, int32_t huishou_shop_id, int32_t bag_type,
                            std::vector<int32_t> item_id_list, std::vector<int32_t> item_count_list,
                            OnGetItemList on_get_item_list) {
  std::string list;
  // Bag type 0 sends bare ids and does not read `item_count_list`. Ids 5 and 9 give "5,9"; in
  // another bag type, with counts 2 and 1, they give "5^2,9^1".
  if (bag_type == 0) {
    list = JoinNumbers(item_id_list, ",");
  } else {
    std::vector<std::string> entries;
    entries.reserve(item_id_list.size());
    for (std::size_t i = 0; i < item_id_list.size(); ++i) {
      // The two lists run in parallel: the count is taken at the id's own index, so
      // `item_count_list` must be at least as long as `item_id_list`.
      entries.push_back(std::to_string(item_id_list[i]) + "^" +
                        std::to_string(At(item_count_list, static_cast<long long>(i))));
    }
    list = Join(entries, ",");
  }
  Send(WithPanel("SellBagItem", fenjie_or_sell ? 1104 : 1102, "s", huishou_shop_id, "t", bag_type, "bl",
                 std::move(list)),
       std::move(on_get_item_list));
}

void CloudSave::UseItem(int32_t item_pos, int32_t unit_id, int32_t ex_param, OnActionOver on_action_over) {
  Ref<Message> msg = WithPanel("UseItem", 1103, "uid", unit_id, "b", item_pos);
  // A negative `ex_param` means that there is none, and the field is left out. Zero is a real
  // value and is sent.
  if (ex_param >= 0) msg->AddField("ex", ex_param);
  Send(msg, std::move(on_action_over));
}

void CloudSave::EquipLevelUp(int32_t bag_pos, int32_t, int32_t, OnActionOver on_action_over) {
  Send(WithPanel("EquipLevelUp", 1105, "s", bag_pos), std::move(on_action_over));
}

void CloudSave::GetMailAward(std::vector<int32_t> ids, OnGetItemList on_get_item_list) {
  MailIds("GetMailAward", 1106, ids, std::move(on_get_item_list));
}

void CloudSave::RemoveMail(std::vector<int32_t> ids, OnActionOver on_action_over) {
  MailIds("RemoveMail", 1107, ids, std::move(on_action_over));
}

void CloudSave::ReadMail(std::vector<int32_t> ids, OnActionOver on_action_over) {
  MailIds("ReadMail", 1108, ids, std::move(on_action_over));
}

void CloudSave::CombineMat(int32_t id, int32_t mat_count, OnActionOver on_action_over) {
  Send(WithPanel("CombineMat", 1109, "id", id, "c", mat_count), std::move(on_action_over));
}

void CloudSave::SubmitAchievement(int32_t achievement_id, int32_t value, OnActionOver on_action_over) {
  Send(WithPanel("SubmitAchievement", 1110, "c", achievement_id, "v", value), std::move(on_action_over));
}

void CloudSave::GetAchievementAward(int32_t achievement_id, OnGetItemList on_get_item_list) {
  Send(WithPanel("GetAchievementAward", 1111, "c", achievement_id), std::move(on_get_item_list));
}

void CloudSave::EquipCombineZhenYuan(int32_t equip_bag_pos, int32_t zhenyuan_bag_pos, int32_t slot_id,
                                     OnActionOver on_action_over) {
  Send(WithPanel("EquipCombineZhenYuan", 1112, "zb", equip_bag_pos, "cl", zhenyuan_bag_pos, "i", slot_id),
       std::move(on_action_over));
}

// The caller supplies the finished list text, which goes into the body unchanged.
void CloudSave::BatUseItem(std::string item_pos_list_str, OnActionOver on_action_over) {
  Send(WithPanel("BatUseItem", 1114, "bl", std::move(item_pos_list_str)), std::move(on_action_over));
}

void CloudSave::EquipLock(int32_t bag_pos, OnActionOver on_action_over) {
  Send(WithPanel("EquipLock", 1115, "b", bag_pos), std::move(on_action_over));
}

void CloudSave::EquipUnlock(int32_t bag_pos, OnActionOver on_action_over) {
  Send(WithPanel("EquipUnlock", 1116, "b", bag_pos), std::move(on_action_over));
}

// The only request of this group that shows no wait panel. Mails 15 in state 1 and 16 in state 0
// are sent as "15^1,16^0".
void CloudSave::QueryNewMails(std::vector<ClientMail> client_mails, OnActionOver on_action_over) {
  Send(NoPanel("QueryNewMails", 1118, "l", requests::JoinRecords(client_mails, ",")), std::move(on_action_over));
}

void CloudSave::BatchSubmitAchievement(std::vector<int32_t> achievement_ids, int32_t value,
                                       OnActionOver on_action_over) {
  std::vector<std::string> entries;
  entries.reserve(achievement_ids.size());
  // The same value is repeated for each id, and the entries are separated by a bar, not by the
  // comma of the other lists here. Ids 4 and 7 with value 10 give "4^10|7^10".
  for (int32_t id : achievement_ids) entries.push_back(std::to_string(id) + "^" + std::to_string(value));
  Send(WithPanel("BatchSubmitAchievement", 1119, "v", Join(entries, "|")), std::move(on_action_over));
}

}  // namespace brevink
