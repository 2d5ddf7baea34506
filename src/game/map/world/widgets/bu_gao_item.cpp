// One quest on the notice board (bu gao lan): its state, the two characters of its kind's name and what
// it asks for, an enemy to kill or an item to hand in.
#include "game/map/world/widgets/map_list_items.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/world/map_links.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/items/item_cells.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Channels are written as byte values over 255, so 122 becomes about 0.48.
constexpr Color kFinishedColor{250 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1};
constexpr Color kFullColor{122 / 255.0f, 1, 133 / 255.0f, 1};
constexpr Color kActiveColor{1, 1, 1, 1};

// Switches the widget's parent rather than the widget, so whatever shares that parent appears and
// disappears with the icon.
void ShowParent(const Handle<TextureWidget>& widget, bool visible) {
  if (widget) SetParentActive(*widget, visible);
}

/// The picture of the first map enemy with that id: a group's own icon, or a roaming enemy's.
Ref<Texture> FirstEnemyIcon(int32_t enemy_id) {
  Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
  if (!enemies) return nullptr;
  // Assets of neither kind are passed over. The first match decides even if its icon is null;
  // later ones are not tried.
  for (const Handle<MapAssetDefine>& asset : enemies->FindEnemy(enemy_id)) {
    if (Handle<EnemyGroupDefine> group = asset.As<EnemyGroupDefine>()) return group->_icon;
    if (Handle<MapEnemyDefine> roaming = asset.As<MapEnemyDefine>()) return roaming->GetIcon();
  }
  return nullptr;
}

}  // namespace

void BuGaoItem::Describe(Type<BuGaoItem>& type) {
  type.Base<Component>()
      .Field("_type1", &BuGaoItem::_type1)
      .Field("_type2", &BuGaoItem::_type2)
      .Field("_state", &BuGaoItem::_state)
      .Field("_complete_sign", &BuGaoItem::_complete_sign)
      .Field("_kill_enemy_icon", &BuGaoItem::_kill_enemy_icon)
      .Field("_submit_item_icon", &BuGaoItem::_submit_item_icon)
      .Field("_submit_item_count", &BuGaoItem::_submit_item_count)
      .Method("Setup", &BuGaoItem::Setup)
      .Method("RefreshState", &BuGaoItem::RefreshState)
      .Method("OnClicked", &BuGaoItem::OnClicked);
}

// An unknown id leaves _quest_data null, which RefreshState handles by hiding the state label.
void BuGaoItem::Setup(int32_t quest_id) {
  Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
  _quest_data = quests ? quests->FindQuestData(quest_id) : nullptr;
  RefreshState();
  // The random tilt of up to 10 degrees either way is set here and not in RefreshState, so a note
  // keeps its angle when only its state changes.
  GetTransform().SetLocalRotation(Euler(0, 0, GetEngine().Random().Range(-kMaxTilt, kMaxTilt)));
}

std::pair<std::string, std::string> BuGaoItem::KindCharacters(const std::string& kind_name) {
  const std::string first = Utf8Prefix(kind_name, 1);
  // The second character is the two-character prefix minus the bytes of the first. For two
  // characters of three bytes each, the prefix has 6 bytes and substr(3) leaves the last 3. With a
  // one-character name both prefixes are equal, and substr at the string's end gives an empty
  // string.
  return {first, Utf8Prefix(kind_name, 2).substr(first.size())};
}

void BuGaoItem::ShowState(const std::string& key, const Color& color) {
  if (!_state) return;
  // RefreshState may have switched this parent off for an earlier state, so it is switched on each
  // time.
  SetParentActive(*_state, true);
  _state->SetText(LocalizationService::Get(key));
  _state->SetColor(color);
}

// Redraws everything from the current quest data and can be called repeatedly. Without a quest it
// hides the state label and leaves the other widgets untouched.
void BuGaoItem::RefreshState() {
  if (!_quest_data) {
    if (_state) SetParentActive(*_state, false);
    return;
  }
  // Cleared first, so that only the Completed case below turns it on.
  if (_complete_sign) _complete_sign->SetActive(false);
  const eQuestState state = _quest_data->GetState();
  switch (state) {
    case eQuestState::Completed:
      ShowState("ui_quest_finish", kFinishedColor);
      if (_complete_sign) _complete_sign->SetActive(true);
      break;
    case eQuestState::ProgressFull: ShowState("ui_quest_progress_full", kFullColor); break;
    case eQuestState::InProgress: ShowState("ui_quest_actived", kActiveColor); break;
    // Any other state has no caption, so the label's parent is hidden.
    default:
      if (_state) SetParentActive(*_state, false);
      break;
  }

  Ref<QuestDataStatic> row = _quest_data->Row();
  // Without a table row the state above is still shown, but the kind and the target keep their
  // previous contents.
  if (!row) return;
  const auto [first, second] = KindCharacters(row->GetDetailTypeName());
  if (_type1) _type1->SetText(first);
  if (_type2) _type2->SetText(second);
  // Both targets are reset before one is chosen; otherwise an item that showed a kill quest could
  // keep the enemy's picture beside the item to hand in.
  ShowParent(_kill_enemy_icon, false);
  ShowParent(_submit_item_icon, false);
  if (_submit_item_count) _submit_item_count->SetText("");

  const bool kills = row->quest_type == eQuestDetailType::XiaoMie || row->quest_type == eQuestDetailType::XuanShang;
  if (kills) {
    const std::vector<int32_t> enemies = row->GetKillEnemyList();
    // A quest may list several enemies; the note pictures the first one.
    if (!enemies.empty() && _kill_enemy_icon) {
      ShowParent(_kill_enemy_icon, true);
      _kill_enemy_icon->SetPicture(FirstEnemyIcon(enemies.front()));
    }
    return;
  }
  // Of the remaining kinds only this one has a target to draw, and of its items only the first is
  // shown.
  if (row->quest_type != eQuestDetailType::ShouGou || _quest_data->_submit_items.empty()) return;
  const Ref<ItemBase>& item = _quest_data->_submit_items.front();
  if (!item) return;
  if (_submit_item_icon) {
    ShowParent(_submit_item_icon, true);
    _submit_item_icon->SetPicture(ItemBase::GetIcon(item));
  }
  // A completed quest keeps the item's picture but gets no count.
  if (!_submit_item_count || state == eQuestState::Completed) return;
  const int32_t have = map_links::BagItemCount(static_cast<int32_t>(item->_type), item->_level, item->_uni_id);
  const std::string need = Utils::GetNumberStr(item->_count, 2);
  // The amount held is capped in the display: needing 5 and holding 7 reads 5/5 with the colour
  // prefix, while holding 3 reads 3/5.
  _submit_item_count->SetText(have >= item->_count ? "[00ff00]" + need + "/" + need
                                                   : Utils::GetNumberStr(have, 2) + "/" + need);
}

void BuGaoItem::OnClicked() {
  if (!_quest_data) return;
  if (_quest_data->GetState() == eQuestState::Completed) {
    map_links::ShowTip("tip_quest_completed");
    return;
  }
  Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
  Ref<QuestGroupData> group;
  Ref<QuestData> quest;
  // The quest is looked up again by id because the dialog also needs its group, which this item
  // does not keep. If the lookup fails, the click does nothing.
  if (!quests || !quests->TryFindQuestData(_quest_data->_id, group, quest)) return;
  if (Ref<SingleQuestDlg> dialog = SingleQuestDlg::Instance()) dialog->ShowUp(group, quest);
}

}  // namespace brevink

BREVINK_TYPE(brevink::BuGaoItem)
