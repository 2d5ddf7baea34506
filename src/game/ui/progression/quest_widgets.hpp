// The widgets of the quest dialogs: the card of a quest group (QuestItem), a row of the quest list
// (QuestListItem), a sub-quest entry with the history of its finished predecessors (SubQuestItem), the
// progress line of one target (QuestProgressItem) and a reward slot (QuestAwardItem). They read the
// quest records and table and call the quest manager for tracking and submitting.
#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class ItemBase;
class Label;
class QuestData;
class QuestGroupData;
class TextureWidget;
class Transform;
class Widget;

/// One reward: the item's icon, with its level and count where its kind shows them.
class QuestAwardItem : public Component {
 public:
  static void Describe(Type<QuestAwardItem>& type);

  void Setup(Ref<ItemBase> data);
  void OnClicked();

  Handle<TextureWidget> _bg;
  Handle<TextureWidget> _icon;
  Handle<Label> _lv_lb;
  Handle<Label> _count_lb;
  Ref<ItemBase> _data;
};

/// The card of a quest group, showing its active sub-quest.
class QuestItem : public Component {
 public:
  static void Describe(Type<QuestItem>& type);

  void Setup(Ref<QuestGroupData> data);
  void Setup(Ref<QuestData> data, Ref<QuestGroupData> group);
  void OnClicked();
  void OnClickTrack();
  void OnClickStopTrack();
  void OnClickSubmit();

  Handle<Label> _name_lb;
  Handle<GameObject> _main_part;
  Handle<GameObject> _sub_part;
  Handle<Label> _type_lb;
  Handle<Label> _detail_lb;
  std::vector<Handle<QuestAwardItem>> _award_items;
  Handle<GameObject> _track_btn;
  Handle<GameObject> _stop_track_btn;
  Handle<GameObject> _submit_btn;
  Handle<GameObject> _track_frame;
  Handle<TextureWidget> _progress_fill;
  Handle<Label> _progress_value_lb;
  Handle<TextureWidget> _item_icon;
  Handle<TextureWidget> _item_icon_bg;
  Handle<Label> _item_count;
  Handle<GameObject> _award_part;
  Ref<QuestData> _data;
  Ref<QuestGroupData> _group;

 private:
  void SetupButtons();
  void ShowTarget();
};

/// A row of the quest list: the name split over two labels.
class QuestListItem : public Component {
 public:
  static void Describe(Type<QuestListItem>& type);

  void Setup(int32_t quest_id, OnQuestListItemClicked on_clicked);
  void SetSelected(bool selected);
  void SetTrackingState(bool tracking);
  void OnClicked();
  int32_t GetQuestId() const { return _quest_id; }

  Handle<Label> _name1;
  Handle<Label> _name2;
  Handle<Widget> _bg;
  int32_t _quest_id = 0;
  Handle<GameObject> _tracking_mark;
  OnQuestListItemClicked _on_clicked;
};

/// The progress line of one quest target: an item to hand in or an enemy to defeat.
class QuestProgressItem : public Component {
 public:
  BREVINK_NESTED_ENUM(eProgressType, None = 0, SubmitItem = 1, KillEnemy = 2)

  static void Describe(Type<QuestProgressItem>& type);

  void Setup(Ref<QuestData> data, int32_t index);
  void SetProgress(int32_t cur_progress, int32_t total_progress);
  void OnClicked();
  eProgressType GetProgressType() const { return _type; }

  Handle<Label> _title_lb;
  Handle<TextureWidget> _item_icon;
  Handle<TextureWidget> _item_icon_bg;
  Handle<TextureWidget> _enemy_icon;
  Handle<Label> _name_lb;
  Handle<Label> _value_lb;
  Ref<QuestData> _data;
  int32_t _index = 0;
  eProgressType _type = eProgressType::None;
};

/// A sub-quest entry of the quest dialog, with the finished predecessors listed below it.
class SubQuestItem : public Component {
 public:
  static void Describe(Type<SubQuestItem>& type);

  void Setup(Ref<QuestData> data, std::vector<Ref<QuestData>> completed_quests);
  float GetItemHeight() const;
  void OnClickSubmitQuest();

  Handle<Label> _title_lb;
  Handle<Label> _desc_lb;
  Handle<QuestProgressItem> _progress_item;
  Handle<Transform> _progress_part;
  Handle<Widget> _drag_bg;
  Handle<GameObject> _sub_quest_history_item_obj;
  Handle<Transform> _sub_quest_history_items_p;
  Ref<QuestData> _data;
  std::vector<Ref<QuestData>> _completed_quests;
  float _item_height = 0;
};

}  // namespace brevink
