#include "game/story/story_nodes.hpp"

#include "game/quests/talk.hpp"
#include "game/ui/dialogs/dialog_records.hpp"

namespace brevink::stories {

void StoryNode::Describe(Type<StoryNode>& type) {
  type.Field("state", &StoryNode::state).Method("State", &StoryNode::State);
}

void TalkStoryNode::Describe(Type<TalkStoryNode>& type) {
  type.Base<StoryNode>().Field("_contents", &TalkStoryNode::_contents);
}

void TalkChoiceNode::Describe(Type<TalkChoiceNode>& type) {
  type.Base<StoryNode>()
      .Field("_choices", &TalkChoiceNode::_choices)
      .Field("_choose_index", &TalkChoiceNode::_choose_index)
      .Method("GetTalkChoice", &TalkChoiceNode::GetTalkChoice);
}

void DismissTalkStoryNode::Describe(Type<DismissTalkStoryNode>& type) { type.Base<StoryNode>(); }

void FullScreenStoryNode::Describe(Type<FullScreenStoryNode>& type) {
  type.Base<StoryNode>()
      .Field("_auto_play", &FullScreenStoryNode::_auto_play)
      .Method("AutoPlay", &FullScreenStoryNode::AutoPlay)
      .Method("SetAutoPlay", &FullScreenStoryNode::SetAutoPlay);
}

void ShowStoryStoryNode::Describe(Type<ShowStoryStoryNode>& type) {
  type.Base<StoryNode>().Field("_title", &ShowStoryStoryNode::_title).Field("_content", &ShowStoryStoryNode::_content);
}

void InputPlayerNameStoryNode::Describe(Type<InputPlayerNameStoryNode>& type) { type.Base<StoryNode>(); }

void InputMenPaiNameStoryNode::Describe(Type<InputMenPaiNameStoryNode>& type) { type.Base<StoryNode>(); }

void ActivateQuestStoryNode::Describe(Type<ActivateQuestStoryNode>& type) {
  type.Base<StoryNode>().Field("_quest_id", &ActivateQuestStoryNode::_quest_id);
}

void SubmitQuestStoryNode::Describe(Type<SubmitQuestStoryNode>& type) {
  type.Base<StoryNode>().Field("_quest_id", &SubmitQuestStoryNode::_quest_id);
}

void SubmitAssetStoryNode::Describe(Type<SubmitAssetStoryNode>& type) {
  type.Base<StoryNode>().Field("_asset_id", &SubmitAssetStoryNode::_asset_id);
}

void BattleStoryNode::Describe(Type<BattleStoryNode>& type) {
  type.Base<StoryNode>()
      .Field("_preset_enemy_id", &BattleStoryNode::_preset_enemy_id)
      .Field("_win_or_loss", &BattleStoryNode::_win_or_loss)
      .Field("_allow_retreat", &BattleStoryNode::_allow_retreat);
}

void TimeLineAction::Describe(Type<TimeLineAction>& type) {
  type.Field("start_time", &TimeLineAction::start_time).Field("duration", &TimeLineAction::duration);
}

void TimeLineStoryNode::Describe(Type<TimeLineStoryNode>& type) {
  type.Base<StoryNode>()
      .Field("_actions", &TimeLineStoryNode::_actions)
      .Field("_duration", &TimeLineStoryNode::_duration)
      .Field("_time", &TimeLineStoryNode::_time);
}

void EnterMapMengJingStoryNode::Describe(Type<EnterMapMengJingStoryNode>& type) { type.Base<StoryNode>(); }

void YieldReturnStoryNode::Describe(Type<YieldReturnStoryNode>& type) { type.Base<StoryNode>(); }

}  // namespace brevink::stories
