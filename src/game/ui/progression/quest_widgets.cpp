/*
 * Fills the quest widgets from two sources: the quest record, which carries state and progress,
 * and the table row found by its id, which carries names, descriptions and kill targets. A Setup
 * call stores the record and pushes its values into labels and pictures; the click handlers then
 * work from what was stored and pass tracking and submitting on to the quest manager. The widgets
 * do not redraw themselves after such a call, so they show what the last Setup found. A sub-quest
 * entry also sets up a nested progress line and adds up its own height, which is valid to read
 * after Setup.
 */
#include "game/ui/progression/quest_widgets.hpp"

#include <cmath>
#include <string>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/items/item_cells.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr int kItemIconHeight = 145;
constexpr int kEnemyIconHeight = 290;
// Color channels run from 0 to 1. The float divisor keeps the division from truncating to 0: 236 /
// 255.0f is about 0.93.
constexpr Color kEnemyIconBg{255 / 255.0f, 236 / 255.0f, 200 / 255.0f, 1.0f};
constexpr Color kProgressPending{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1.0f};
constexpr Color kProgressReached{0.0f, 168 / 255.0f, 0.0f, 1.0f};
constexpr float kHistoryGap = 20;
constexpr float kProgressGap = 20;
// Shifts only the progress part itself. The room it takes up in the entry is kProgressHeight.
constexpr float kProgressOffset = 100;
constexpr float kProgressHeight = 220;
constexpr float kHistoryX = -500;

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The result is empty when the table has no such quest, and callers test it before reading names
// or descriptions.
Ref<QuestDataStatic> FindRow(int32_t quest_id) { return GlobalQuest::Instance().SeekData(quest_id); }

/// The picture and name of the first enemy of a kill list; false when the list is empty or the map has
/// no such enemy.
bool FirstEnemy(const QuestDataStatic& row, Ref<Texture>& icon, std::string& name) {
  const std::vector<int32_t> enemies = row.GetKillEnemyList();
  if (enemies.empty()) return false;
  // A missing manager counts as not found. On every false return, icon and name keep what the
  // caller put in them.
  Handle<EnemyManager> manager = EnemyManager::Instance();
  if (!manager) return false;
  // Assets are tried in the order found, and the first that is either an enemy group or a single
  // map enemy decides. A group takes its name from the manager by id, a map enemy from the asset
  // itself.
  for (const Handle<MapAssetDefine>& asset : manager->FindEnemy(enemies.front())) {
    if (Handle<EnemyGroupDefine> group = asset.As<EnemyGroupDefine>()) {
      icon = group->_icon;
      name = manager->GetEnemyGroupName(enemies.front());
      return true;
    }
    if (Handle<MapEnemyDefine> map_enemy = asset.As<MapEnemyDefine>()) {
      icon = map_enemy->GetIcon();
      name = map_enemy->GetName();
      return true;
    }
  }
  return false;
}

/// Sets a picture and scales the widget to `height`, keeping the picture's proportions.
void SetPictureAtHeight(TextureWidget& widget, const Ref<Texture>& picture, int height) {
  widget.SetPicture(picture);
  // The height test prevents a division by zero. A 200 x 100 picture at height 145 becomes 290 x
  // 145; a 100 x 150 one becomes 96 x 145, as the cast drops the fraction of 96.67. Without a
  // usable picture only the height is set.
  if (picture && picture->Height() > 0) {
    const float width =
        static_cast<float>(picture->Width()) * static_cast<float>(height) / static_cast<float>(picture->Height());
    widget.SetDimensions(static_cast<int>(width), height);
  } else {
    widget.SetHeight(height);
  }
}

}  // namespace

// ---- QuestAwardItem ----

void QuestAwardItem::Describe(Type<QuestAwardItem>& type) {
  type.Base<Component>()
      .Field("_bg", &QuestAwardItem::_bg)
      .Field("_icon", &QuestAwardItem::_icon)
      .Field("_lv_lb", &QuestAwardItem::_lv_lb)
      .Field("_count_lb", &QuestAwardItem::_count_lb)
      .Method("Setup", &QuestAwardItem::Setup)
      .Method("OnClicked", &QuestAwardItem::OnClicked);
}
BREVINK_TYPE(QuestAwardItem)

void QuestAwardItem::Setup(Ref<ItemBase> data) {
  _data = std::move(data);
  // Icon and labels are emptied so that a reused slot does not go on showing its former item.
  if (!_data) {
    LogError("QuestAwardItem: no item to show");
    _icon->SetPicture(nullptr);
    _lv_lb->SetText("");
    _count_lb->SetText("");
    return;
  }
  _icon->SetPicture(ItemBase::GetIcon(_data));
  const eItemType type = _data->_type;
  // Equipment shows neither level nor count. The stackable kinds below show a count only above 1:
  // five pieces read "5", a single one shows no number.
  if (ItemBase::IsEquip(type) || ItemBase::IsFaQi(type)) {
    _bg->SetColor(_data->GetBgColor());
    _lv_lb->SetText("");
    _count_lb->SetText("");
  } else if (ItemBase::IsHuoBi(type) || ItemBase::IsMat(type) || ItemBase::IsMatUnitLvUp(type) ||
             ItemBase::IsQuestItem(type)) {
    _count_lb->SetText(_data->_count > 1 ? std::to_string(_data->_count) : std::string());
    _bg->SetColor(_data->GetBgColor());
    _lv_lb->SetText("");
  }
}

void QuestAwardItem::OnClicked() {
  // A slot without an item ignores the click.
  if (_data) ShowItemDetailDlg::Instance()->ShowUp(_data);
}

// ---- QuestItem ----

void QuestItem::Describe(Type<QuestItem>& type) {
  // Setup is overloaded, so each registration casts to the exact signature, and the second
  // overload goes under a name of its own, SetupQuest, to keep the two apart.
  type.Base<Component>()
      .Field("_name_lb", &QuestItem::_name_lb)
      .Field("_main_part", &QuestItem::_main_part)
      .Field("_sub_part", &QuestItem::_sub_part)
      .Field("_type_lb", &QuestItem::_type_lb)
      .Field("_detail_lb", &QuestItem::_detail_lb)
      .Field("_award_items", &QuestItem::_award_items)
      .Field("_track_btn", &QuestItem::_track_btn)
      .Field("_stop_track_btn", &QuestItem::_stop_track_btn)
      .Field("_submit_btn", &QuestItem::_submit_btn)
      .Field("_track_frame", &QuestItem::_track_frame)
      .Field("_progress_fill", &QuestItem::_progress_fill)
      .Field("_progress_value_lb", &QuestItem::_progress_value_lb)
      .Field("_item_icon", &QuestItem::_item_icon)
      .Field("_item_icon_bg", &QuestItem::_item_icon_bg)
      .Field("_item_count", &QuestItem::_item_count)
      .Field("_award_part", &QuestItem::_award_part)
      .Method("Setup", static_cast<void (QuestItem::*)(Ref<QuestGroupData>)>(&QuestItem::Setup))
      .Method("SetupQuest", static_cast<void (QuestItem::*)(Ref<QuestData>, Ref<QuestGroupData>)>(&QuestItem::Setup))
      .Method("OnClicked", &QuestItem::OnClicked)
      .Method("OnClickTrack", &QuestItem::OnClickTrack)
      .Method("OnClickStopTrack", &QuestItem::OnClickStopTrack)
      .Method("OnClickSubmit", &QuestItem::OnClickSubmit);
}
BREVINK_TYPE(QuestItem)

void QuestItem::Setup(Ref<QuestGroupData> data) {
  // A null group and a group without an active sub-quest end the same way: the error is logged and
  // the card keeps its earlier content, _data and _group.
  Ref<QuestData> active = data ? data->GetActiveSubQuest() : nullptr;
  if (!active) {
    LogError("no valid sub quest");
    return;
  }
  Setup(std::move(active), std::move(data));
}

void QuestItem::Setup(Ref<QuestData> data, Ref<QuestGroupData> group) {
  // Both are stored before the checks, so after a failed Setup the click handlers already see the
  // new values. That is why each handler tests the pointer it uses.
  _data = std::move(data);
  _group = std::move(group);
  if (!_data || !_group) {
    LogError("QuestItem: no quest or group to show");
    return;
  }
  Ref<QuestDataStatic> row = FindRow(_data->_id);
  if (!row) {
    LogError("quest data static not found for id: " + std::to_string(_data->_id));
    return;
  }
  _name_lb->SetText(row->name);
  _detail_lb->SetText(row->GetStatefulDescription(_data->GetState()));
  const bool is_main = _group->IsMain();
  SetActive(_main_part, is_main);
  SetActive(_sub_part, !is_main);
  Handle<QuestDataManager> manager = QuestDataManager::Instance();
  // The manager is asked for the tracked group of this card's kind, main or side, so a main and a
  // side card can both be framed at once.
  const bool tracked = manager && manager->GetTrackingQuestGroup(is_main) == _group;
  // Must come before SetupButtons, which reads the tracked state back from this frame.
  SetActive(_track_frame, tracked);
  // The counter, such as "(3/10)", appears only for quests that have a total.
  _item_count->SetText(_data->_total_progress > 0 ? Format("({0}/{1})", _data->_cur_progress, _data->_total_progress)
                                                  : std::string());
  ShowTarget();
  SetupButtons();
  const std::vector<Ref<ItemBase>>& awards = row->Award();
  // Slots beyond the rewards are hidden, and rewards beyond the slots are not shown. With 5 slots
  // and 2 rewards, slots 0 and 1 are filled and the other three switched off.
  for (std::size_t i = 0; i < _award_items.size(); ++i) {
    if (!_award_items[i]) continue;
    const bool used = i < awards.size();
    _award_items[i]->Object().SetActive(used);
    if (used) _award_items[i]->Setup(awards[i]);
  }
  // Depends on the state of the whole group, not on that of the sub-quest shown.
  SetActive(_award_part, _group->GroupState() == eQuestState::InProgress);
}

void QuestItem::ShowTarget() {
  // Runs only from Setup, after _data has been checked, and so reads it without a test. A hand-in
  // quest is pictured by its first item, a kill quest by the first enemy found.
  Ref<QuestDataStatic> row = FindRow(_data->_id);
  if (_data->_type == eQuestType::SubmitItem && !_data->_submit_items.empty()) {
    const Ref<ItemBase>& item = _data->_submit_items.front();
    if (!item) return;
    SetPictureAtHeight(*_item_icon, ItemBase::GetIcon(item), kItemIconHeight);
    _item_icon_bg->SetColor(item->GetBgColor());
    return;
  }
  if (!row || !GlobalQuest::IsKillEnemyType(row->quest_type)) return;
  Ref<Texture> icon;
  std::string name;
  if (!FirstEnemy(*row, icon, name)) return;
  SetPictureAtHeight(*_item_icon, icon, kEnemyIconHeight);
  _item_icon_bg->SetColor(kEnemyIconBg);
}

void QuestItem::SetupButtons() {
  // All three buttons are switched off first, then at most one is switched on, so a button from an
  // earlier state cannot remain.
  SetActive(_track_btn, false);
  SetActive(_stop_track_btn, false);
  SetActive(_submit_btn, false);
  // Submitting comes before tracking: a full quest that is handed in manually offers the submit
  // button even while it is tracked.
  if (_data->GetState() == eQuestState::ProgressFull && _data->IsManualSubmit()) {
    SetActive(_submit_btn, true);
  } else if (_track_frame && _track_frame->ActiveSelf()) {
    // A tracked main quest gets no button at all, so from this card it can be replaced by tracking
    // another but not stopped.
    if (!_data->IsMain()) SetActive(_stop_track_btn, true);
  } else {
    SetActive(_track_btn, true);
  }
}

void QuestItem::OnClicked() {
  if (!_group) return;
  // A group in the Valid state answers with a tip and does not open its dialog.
  if (_group->GroupState() == eQuestState::Valid) {
    Utils::Instance()->ShowTip(LocalizationService::Get("tip_valid_quest_unknown"));
    return;
  }
  SingleQuestDlg::Instance()->ShowUp(_group, nullptr);
}

void QuestItem::OnClickTrack() {
  if (!_group) return;
  // Tracking works with the group's id, while submitting below uses the id of the sub-quest. The
  // index is chosen by the main flag.
  QuestDataManager::Instance()->SetTrackingQuestGroup(QuestDataManager::GetTrackingIndexByQuestIsMain(_group->IsMain()),
                                                      _group->_id);
}

void QuestItem::OnClickStopTrack() {
  if (!_group) return;
  // Only the index is passed, not the group: the request concerns whatever group is tracked for
  // this kind.
  QuestDataManager::Instance()->StopTrackingQuestGroup(
      QuestDataManager::GetTrackingIndexByQuestIsMain(_group->IsMain()));
}

void QuestItem::OnClickSubmit() {
  // No callback is given, so the card stays as drawn until it is set up again.
  if (_data) QuestDataManager::Instance()->SubmitQuest(_data->_id, nullptr);
}

// ---- QuestListItem ----

void QuestListItem::Describe(Type<QuestListItem>& type) {
  type.Base<Component>()
      .Field("_name1", &QuestListItem::_name1)
      .Field("_name2", &QuestListItem::_name2)
      .Field("_bg", &QuestListItem::_bg)
      .Field("_tracking_mark", &QuestListItem::_tracking_mark)
      .Method("Setup", &QuestListItem::Setup)
      .Method("SetSelected", &QuestListItem::SetSelected)
      .Method("SetTrackingState", &QuestListItem::SetTrackingState)
      .Method("OnClicked", &QuestListItem::OnClicked)
      .Method("GetQuestId", &QuestListItem::GetQuestId);
}
BREVINK_TYPE(QuestListItem)

void QuestListItem::Setup(int32_t quest_id, OnQuestListItemClicked on_clicked) {
  // The id and callback are stored before the table lookup, so a row whose quest is missing from
  // the table still reports its id and can still be clicked.
  _quest_id = quest_id;
  _on_clicked = std::move(on_clicked);
  Ref<QuestDataStatic> row = FindRow(quest_id);
  if (!row) {
    LogError("Quest not found: " + std::to_string(quest_id));
    return;
  }
  // The first character is a code point, so that a name in any script splits whole.
  const std::string first = Utf8Prefix(row->name, 1);
  _name1->SetText(first);
  // size() counts bytes, matching substr: a first character of three bytes makes the rest start at
  // byte 3. An empty name leaves both labels empty.
  _name2->SetText(row->name.substr(first.size()));
}

void QuestListItem::SetSelected(bool selected) {
  // Unselected rows are drawn at half brightness. The background may be absent; the two labels are
  // required.
  const Color color = selected ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
  if (_bg) _bg->SetColor(color);
  _name2->SetColor(color);
  _name1->SetColor(color);
}

void QuestListItem::SetTrackingState(bool tracking) { SetActive(_tracking_mark, tracking); }

void QuestListItem::OnClicked() {
  // The row passes itself, so the receiver can ask it for its quest id.
  if (_on_clicked) _on_clicked(HandleTo(this));
}

// ---- QuestProgressItem ----

void QuestProgressItem::Describe(Type<QuestProgressItem>& type) {
  type.Base<Component>()
      .Field("_title_lb", &QuestProgressItem::_title_lb)
      .Field("_item_icon", &QuestProgressItem::_item_icon)
      .Field("_item_icon_bg", &QuestProgressItem::_item_icon_bg)
      .Field("_enemy_icon", &QuestProgressItem::_enemy_icon)
      .Field("_name_lb", &QuestProgressItem::_name_lb)
      .Field("_value_lb", &QuestProgressItem::_value_lb)
      .Method("Setup", &QuestProgressItem::Setup)
      .Method("SetProgress", &QuestProgressItem::SetProgress)
      .Method("OnClicked", &QuestProgressItem::OnClicked);
}
BREVINK_TYPE(QuestProgressItem)

void QuestProgressItem::Setup(Ref<QuestData> data, int32_t index) {
  _data = std::move(data);
  _index = index;
  // Reset first and set again only at the end of a branch that succeeded. A line that could not be
  // filled therefore stays None, and OnClicked ignores it.
  _type = eProgressType::None;
  // The parents of both pictures are hidden, taking along whatever else sits under them. The
  // branch that applies switches its own back on.
  SetParentActive(*_item_icon, false);
  SetParentActive(*_enemy_icon, false);
  if (!_data) return;
  Ref<QuestDataStatic> row = FindRow(_data->_id);
  if (_data->_type == eQuestType::SubmitItem) {
    // Checks the range before indexing and also refuses an empty entry. The index matters only for
    // hand-in quests; a kill quest has one line and ignores it.
    if (index < 0 || static_cast<std::size_t>(index) >= _data->_submit_items.size() || !_data->_submit_items[index]) {
      LogError(Format("quest {0}: no submit item {1}", _data->_id, index));
      return;
    }
    _title_lb->SetText(LocalizationService::Get("ui_quest_have_item"));
    const Ref<ItemBase>& item = _data->_submit_items[static_cast<std::size_t>(index)];
    const auto& progress = _data->_submit_items_progress;
    // The progress list may be shorter than the item list; an item without an entry counts as 0.
    int32_t current = static_cast<std::size_t>(index) < progress.size() ? progress[static_cast<std::size_t>(index)] : 0;
    // For a material in a quest that is still in the Valid state, the amount in the bag replaces
    // the recorded progress.
    if (_data->GetState() == eQuestState::Valid && ItemBase::IsMat(item->_type)) {
      current = EquipBag::Instance()->GetItemCount(item->_type, item->_level, item->_uni_id);
    }
    _item_icon->SetPicture(ItemBase::GetIcon(item));
    _item_icon_bg->SetColor(item->GetBgColor());
    _name_lb->SetText(ItemBase::GetName(item, false));
    SetParentActive(*_item_icon, true);
    SetProgress(current, item->_count);
    _type = eProgressType::SubmitItem;
    return;
  }
  if (!row || !GlobalQuest::IsKillEnemyType(row->quest_type)) return;
  _title_lb->SetText(LocalizationService::Get("ui_quest_kill_enemy"));
  // Cleared before the search, so that a reused line does not keep its previous enemy when none is
  // found. The progress is shown either way.
  _enemy_icon->SetPicture(nullptr);
  _name_lb->SetText("");
  Ref<Texture> icon;
  std::string name;
  if (FirstEnemy(*row, icon, name)) {
    _enemy_icon->SetPicture(icon);
    _name_lb->SetText(name);
    SetParentActive(*_enemy_icon, true);
  }
  SetProgress(_data->_cur_progress, _data->_total_progress);
  _type = eProgressType::KillEnemy;
}

void QuestProgressItem::SetProgress(int32_t cur_progress, int32_t total_progress) {
  _value_lb->SetText(Utils::GetNumberStr(cur_progress, 2) + "/" + Utils::GetNumberStr(total_progress, 2));
  // Reaching the total exactly counts as done: 9 of 10 is drawn in the pending colour, 10 of 10 in
  // the reached one.
  _value_lb->SetColor(cur_progress < total_progress ? kProgressPending : kProgressReached);
}

void QuestProgressItem::OnClicked() {
  // Only hand-in lines open a detail dialog. The stored index is tested again, against the list as
  // it is at the time of the click.
  if (_type != eProgressType::SubmitItem || !_data) return;
  if (_index < 0 || static_cast<std::size_t>(_index) >= _data->_submit_items.size()) return;
  ShowItemDetailDlg::Instance()->ShowUp(_data->_submit_items[static_cast<std::size_t>(_index)]);
}

// ---- SubQuestItem ----

void SubQuestItem::Describe(Type<SubQuestItem>& type) {
  type.Base<Component>()
      .Field("_title_lb", &SubQuestItem::_title_lb)
      .Field("_desc_lb", &SubQuestItem::_desc_lb)
      .Field("_progress_item", &SubQuestItem::_progress_item)
      .Field("_progress_part", &SubQuestItem::_progress_part)
      .Field("_drag_bg", &SubQuestItem::_drag_bg)
      .Field("_sub_quest_history_item_obj", &SubQuestItem::_sub_quest_history_item_obj)
      .Field("_sub_quest_history_items_p", &SubQuestItem::_sub_quest_history_items_p)
      .Field("_item_height", &SubQuestItem::_item_height)
      .Method("Setup", &SubQuestItem::Setup)
      .Method("GetItemHeight", &SubQuestItem::GetItemHeight)
      .Method("OnClickSubmitQuest", &SubQuestItem::OnClickSubmitQuest);
}
BREVINK_TYPE(SubQuestItem)

void SubQuestItem::Setup(Ref<QuestData> data, std::vector<Ref<QuestData>> completed_quests) {
  _data = std::move(data);
  _completed_quests = std::move(completed_quests);
  if (!_data) return;
  Ref<QuestDataStatic> row = FindRow(_data->_id);
  if (!row) {
    LogError("not find QuestDataStatic for id: " + std::to_string(_data->_id));
    return;
  }
  // Runs downwards from 0 as a negative y: each part is placed at the current value and then
  // subtracts its own height. An early return above leaves the earlier height in place.
  _item_height = 0;
  const eQuestState state = _data->GetState();
  _title_lb->SetText(row->name);
  _desc_lb->SetText(row->GetStatefulDescription(state));
  bool use_progress = false;
  if (state == eQuestState::Completed) {
    _title_lb->SetText("");
    // PrintedSize has to be read after SetText, since it measures the text just set. A finished
    // quest shows no title and no progress part.
    _item_height -= _desc_lb->PrintedSize().y;
  } else {
    _item_height -= _desc_lb->PrintedSize().y;
    use_progress = (_data->_type == eQuestType::SubmitItem && !_data->_submit_items.empty()) ||
                   GlobalQuest::IsKillEnemyType(row->quest_type);
    // An entry shows a single progress line, so a quest with several items to hand in is
    // represented by its first.
    if (use_progress && _progress_item) _progress_item->Setup(_data, 0);
  }
  _progress_part->Object().SetActive(use_progress);
  if (use_progress) {
    _item_height -= kProgressGap;
    // With a description 60 high, the gap brings the running value to -80, the part is placed at
    // -180, and the reserved height leaves -300 for the history.
    _progress_part->SetLocalPosition({0, _item_height - kProgressOffset, 0});
    _item_height -= kProgressHeight;
  }
  // Lines from an earlier Setup are removed first; otherwise each call would add its history to
  // the old one.
  Utils::ClearChildren(*_sub_quest_history_items_p);
  for (const Ref<QuestData>& done : _completed_quests) {
    if (!done) continue;
    // Continuing from -300, the first line sits at -320; if it prints 40 high, the next one sits
    // at -380.
    _item_height -= kHistoryGap;
    Handle<GameObject> line =
        Utils::Instance()->QuickInstantiate(_sub_quest_history_item_obj, _sub_quest_history_items_p);
    // Switched on explicitly, so the object being copied may itself stay inactive.
    line->SetActive(true);
    line->Transform().SetLocalPosition({kHistoryX, _item_height, 0});
    Handle<Label> label = line->GetComponent<Label>();
    if (!label) continue;
    // The text goes in before the height is measured, so a long completion text that wraps pushes
    // the following lines further down.
    if (Ref<QuestDataStatic> done_row = FindRow(done->_id)) label->SetText(done_row->desc_complete);
    _item_height -= label->PrintedSize().y;
  }
  // The running value is negative, hence fabs. The collider is resized after the height, so that
  // the area that can be dragged covers the whole entry.
  _drag_bg->SetHeight(static_cast<int>(std::fabs(_item_height)));
  _drag_bg->ResizeCollider();
}

// Positive, and meaningful only after a Setup that found the quest; before that it is 0.
float SubQuestItem::GetItemHeight() const { return std::fabs(_item_height); }

void SubQuestItem::OnClickSubmitQuest() {
  if (_data) QuestDataManager::Instance()->SubmitQuest(_data->_id, nullptr);
}

}  // namespace brevink
