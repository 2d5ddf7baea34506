/*
 * Carries out the steps that a story waits for, from talks, dialogs and quests to battles, time
 * lines and waits. Play passes the work to a manager or dialog along with a callback, and that
 * callback sets the node to Finished, the state that lets the story go on. The callbacks given to
 * outside objects hold the node weakly, so a late call after the node was dropped does nothing.
 * When the needed manager or dialog is missing, the node finishes at once instead of leaving the
 * story stuck. Results such as the chosen index or the battle's outcome are stored in the node
 * before it finishes, ready to be read afterwards.
 */
#include "game/story/story_nodes.hpp"

#include "game/quests/talk.hpp"
#include "game/ui/dialogs/dialog_records.hpp"

#include <algorithm>
#include <exception>

#include "game/core/localization_service.hpp"
#include "game/core/random_nick_name.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/story/story_script_helpers.hpp"
#include "game/ui/dialogs/story.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_routine.hpp"

namespace brevink::stories {

// The quoted names are separate from the C++ identifiers: renaming a member leaves its registered
// name as it was, and changing the string changes the name that others look up.
void StoryNode::Describe(Type<StoryNode>& type) {
  type.Field("state", &StoryNode::state).Method("State", &StoryNode::State);
}

// Only the text form is registered; a ready-made _talk_contents list comes in through the
// constructor.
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

namespace brevink::stories {

namespace {

/// Runs the wait to its end, then finishes the node; a wait that fails finishes it too.
Routine AwaitThenFinish(Routine wait, Ref<StoryNode> node) {
  // Both parameters are taken by value so that they live in the coroutine's frame across the
  // suspension. The strong Ref keeps the node alive until the wait is over, even if nobody else
  // holds it.
  try {
    co_await std::move(wait);
  } catch (const std::exception& error) {
    LogError("a story wait failed; the story goes on.");
    LogException(error);
  }
  // Placed after the try block so that it runs both after a normal end and after a logged failure;
  // otherwise the node would stay Playing.
  node->Finish();
}

/// The routine that waits once for what a script yielded.
Routine ScriptWaitRoutine(ScriptRef yielded) {
  // The helper wraps the yielded value in a script function that yields it once and ends, which
  // lets a script's wait be awaited like an engine routine.
  ScriptRef once = Engine::Current().Service<StoryScriptHelpers>().Bind("wait", yielded);
  co_await ScriptRoutine(ScriptEnumerator(once));
}

// Empty text gives false and leaves quest_id alone, and LoadNodes then logs and skips the node.
// Text "12" stores 12 and gives true.
bool ReadQuestId(const std::string& s, int32_t& quest_id) {
  if (s.empty()) return false;
  quest_id = ParseInt32(s);
  return true;
}

}  // namespace

// Returns true because LoadNodes drops a node whose Load gives false, and the types that take no
// data must still be kept.
bool StoryNode::Load(const std::string& /*s*/) { return true; }

void StoryNode::OnUpdate(float /*delta_time*/) {}

// The weak pointer is valid only once a shared owner exists, so create nodes with MakeRef and do
// not call this from a constructor. A second call is harmless, since Finish only sets the state.
Delegate<void()> StoryNode::FinishCallback() {
  std::weak_ptr<StoryNode> self = WeakSelf();
  return Delegate<void()>::Keyed([self] {
    if (auto node = self.lock()) node->Finish();
  });
}

// Bad items are treated in two ways. An item without '#' or with an unreadable type raises, and
// the whole list is lost; an unknown type or a refused Load is logged and costs only that item.
// The result keeps the text's order but can be shorter than the text.
std::vector<Ref<StoryNode>> StoryNode::LoadNodes(std::string_view str) {
  std::vector<Ref<StoryNode>> nodes;
  if (str.empty()) return nodes;
  for (const std::string& item : Split(str, '|')) {
    std::vector<std::string> parts = Split(item, '#');
    if (parts.size() < 2) throw ParseError("story node item without '#': " + item);
    const int32_t type = ParseInt32(parts[0]);
    Ref<StoryNode> node = CreateNode(static_cast<eStoryNodeType>(type));
    if (!node) {
      LogError(Format("unsupported story node type: {0}. Please check CreateNode method.", type));
      continue;
    }
    // '|' separates items and '#' separates type from data, so neither can appear inside the data:
    // "T#a#b" would load just "a".
    const std::string& data = parts[1];
    if (!node->Load(data)) {
      LogError(Format("load story node failed for type: {0}, s: {1}", type, data));
      continue;
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// Covers only the types that a table cell may name. The value was cast from a parsed number and
// may match no case, which ends in null for LoadNodes to report. A new type for cells needs a case
// here and, if it has data, a Load override.
Ref<StoryNode> StoryNode::CreateNode(eStoryNodeType type) {
  switch (type) {
    case eStoryNodeType::Talk: return MakeRef<TalkStoryNode>();
    case eStoryNodeType::InputPlayerName: return MakeRef<InputPlayerNameStoryNode>();
    case eStoryNodeType::InputMenPaiName: return MakeRef<InputMenPaiNameStoryNode>();
    case eStoryNodeType::ActivateQuest: return MakeRef<ActivateQuestStoryNode>();
    case eStoryNodeType::SubmitQuest: return MakeRef<SubmitQuestStoryNode>();
    case eStoryNodeType::DismissTalk: return MakeRef<DismissTalkStoryNode>();
  }
  return nullptr;
}

TalkStoryNode::TalkStoryNode(std::vector<Ref<TalkContent>> talk_contents) : _talk_contents(std::move(talk_contents)) {}

bool TalkStoryNode::Load(const std::string& s) {
  _contents = s;
  return true;
}

void TalkStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Handle<TalkManager> talk = TalkManager::Instance();
  if (!talk) return Finish();
  // Tests whether a list was given, not whether it has entries: an empty list still takes this
  // branch and _contents is ignored.
  if (_talk_contents) {
    talk->ShowTalk(*_talk_contents, FinishCallback(), true);
  } else {
    talk->ShowTalk(_contents, FinishCallback(), true);
  }
}

TalkChoiceNode::TalkChoiceNode(std::vector<Ref<TalkChoice>> choices) : _choices(std::move(choices)) {}

void TalkChoiceNode::Play() {
  if (_choices.empty()) {
    // Nothing to choose: the first choice, so that the story goes on.
    _choose_index = 0;
    return Finish();
  }
  state = eStoryNodeState::Playing;
  Handle<TalkManager> talk = TalkManager::Instance();
  if (!talk) return Finish();
  // FinishCallback cannot carry the chosen index, so this node builds its own callback on the same
  // weak pointer.
  std::weak_ptr<StoryNode> self = WeakSelf();
  talk->ShowTalkChoice(_choices, Delegate<void(int32_t)>::Keyed([self](int32_t index) {
                         auto node = std::static_pointer_cast<TalkChoiceNode>(self.lock());
                         if (!node) return;
                         // Stored before Finish, because the story may read GetTalkChoice as soon
                         // as the node counts as finished.
                         node->_choose_index = index;
                         // Looked up again because the choice can come long after Play, when the
                         // earlier handle may no longer be valid.
                         if (Handle<TalkManager> manager = TalkManager::Instance()) manager->HideTalkChoice();
                         node->Finish();
                       }));
}

void DismissTalkStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Handle<TalkManager> talk = TalkManager::Instance();
  if (!talk) return Finish();
  talk->Dismiss(FinishCallback());
}

void FullScreenStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Ref<FullScreenStoryDlg> dlg = FullScreenStoryDlg::Instance();
  if (!dlg) return Finish();
  // _auto_play is read here, so SetAutoPlay has to be called before the node is played.
  dlg->ShowStory(_pages, FinishCallback(), _auto_play);
}

void ShowStoryStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Ref<ShowStoryDlg> dlg = ShowStoryDlg::Instance();
  if (!dlg) return Finish();
  dlg->ShowUp(_title, _content, FinishCallback());
}

namespace {

// Shared by both name nodes. `node` is used only during this call; afterwards the dialog is tied
// to it only through on_closed, which ends the node when the input closes. The entered name is not
// stored in the node.
void ShowNameInput(StoryNode& node, eInputNameType type, std::string default_name, Delegate<void()> on_closed) {
  node.state = eStoryNodeState::Playing;
  Ref<InputPlayerNameDlg> dlg = InputPlayerNameDlg::Instance();
  if (!dlg) return node.Finish();
  auto config = MakeRef<InputPlayerNameConfig>();
  config->_type = type;
  config->_default_name = std::move(default_name);
  config->_can_cancel = false;
  config->_on_closed_callback = std::move(on_closed);
  dlg->ShowUp(config);
}

}  // namespace

void InputPlayerNameStoryNode::Play() {
  ShowNameInput(*this, eInputNameType::PlayerName, RandomNickName::GetRandomName(eNickNameSexType::NoRequirement),
                FinishCallback());
}

void InputMenPaiNameStoryNode::Play() {
  // The default is built from a localized pattern and the main player's name: a pattern "{0}'s
  // hall" with the name X would give "X's hall".
  ShowNameInput(*this, eInputNameType::MenPaiName,
                Format(LocalizationService::Get("ui_players_menpai"), MainPlayerName()), FinishCallback());
}

bool ActivateQuestStoryNode::Load(const std::string& s) { return ReadQuestId(s, _quest_id); }

// Finishes first and passes no callback, so the story does not wait for the activation or learn
// how it went. The node goes straight to Finished without ever being Playing.
void ActivateQuestStoryNode::Play() {
  Finish();
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->ActiveQuest(_quest_id, nullptr);
}

bool SubmitQuestStoryNode::Load(const std::string& s) { return ReadQuestId(s, _quest_id); }

// Follows ActivateQuestStoryNode: finished first, then submitted with nobody waiting for the
// result.
void SubmitQuestStoryNode::Play() {
  Finish();
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->SubmitQuest(_quest_id, nullptr);
}

// Waits for the request to end but ignores its error code, so a failed request also lets the story
// go on. The count of 0 makes RequestMapAsset send the bare id.
void SubmitAssetStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Delegate<void()> finish = FinishCallback();
  RequestMapAsset(_asset_id, 0, Delegate<void(int32_t)>::Keyed([finish](int32_t) { finish(); }));
}

void BattleStoryNode::Play() {
  state = eStoryNodeState::Playing;
  std::weak_ptr<StoryNode> self = WeakSelf();
  auto over = Delegate<void(bool)>::Keyed([self](bool win_or_loss) {
    auto node = std::static_pointer_cast<BattleStoryNode>(self.lock());
    if (!node) return;
    node->_win_or_loss = win_or_loss;
    node->Finish();
  });
  // The result must be checked: a refused start never calls `over`, and the node would stay
  // Playing for good.
  if (!StartPresetBattle(_preset_enemy_id, over, _allow_retreat)) {
    // Refused (a battle already runs): a lost battle, so that the story goes on.
    _win_or_loss = false;
    Finish();
  }
}

TimeLineStoryNode::TimeLineStoryNode(std::vector<Ref<TimeLineAction>> actions) : _actions(std::move(actions)) {
  // The node lasts until the latest end, which need not belong to the last action to start.
  // Actions given as (start, duration) of (0, 2), (1, 5) and (4, 1) end at 2, 6 and 5, so
  // _duration becomes 6.
  for (const Ref<TimeLineAction>& action : _actions)
    _duration = std::max(_duration, action->start_time + action->duration);
  // Ascending by start time; actions of equal start keep the order they were given in.
  for (std::size_t i = 1; i < _actions.size(); ++i) {
    // An insertion sort: starts 2, 0, 2, 1 become 0, 2, 2, 1 and then 0, 1, 2, 2. The strict
    // comparison stops at equal starts and so keeps their order. OnUpdate depends on the sorting,
    // as it looks only at the front of the list.
    for (std::size_t j = i; j > 0 && _actions[j]->start_time < _actions[j - 1]->start_time; --j) {
      std::swap(_actions[j], _actions[j - 1]);
    }
  }
}

// Resets the clock only. OnUpdate removes actions as they fall due, so playing the node again
// would not run them again.
void TimeLineStoryNode::Play() {
  state = eStoryNodeState::Playing;
  _time = 0;
}

void TimeLineStoryNode::OnUpdate(float delta_time) {
  // Checked before the clock moves, and only a time past _duration ends the node. With one action
  // at 0 lasting 1 and steps of 0.5, the action runs in the first update and the clock reads 1.5
  // at the fourth, which finishes the node.
  if (_actions.empty() && _time > _duration) return Finish();
  // Due actions are taken off the list before any of them runs, so the loop never walks _actions
  // while a callback could be changing it. After a long step, several may fall due together, and
  // they run in start order.
  std::vector<Ref<TimeLineAction>> due;
  while (!_actions.empty() && _actions.front()->start_time <= _time) {
    due.push_back(_actions.front());
    _actions.erase(_actions.begin());
  }
  for (const Ref<TimeLineAction>& action : due) {
    // An action with an empty delegate does nothing but still lengthens _duration.
    if (action->action) action->action();
  }
  // Advanced last, so an action that starts at 0 runs in the first update.
  _time += delta_time;
}

void EnterMapMengJingStoryNode::Play() {
  // The transport has no completion of its own: the node ends once it is asked for.
  Finish();
  TransportToMengJing();
}

void YieldReturnStoryNode::Play() {
  state = eStoryNodeState::Playing;
  Handle<StoryManager> runner = StoryManager::Instance();
  // Without a runner, the generator is never called, so its operation does not begin at all.
  if (!runner) return Finish();
  // A generator takes precedence over _yield_obj and is called only now, which is what delays its
  // operation until the node is played.
  Routine wait = _yield_obj_generator ? _yield_obj_generator() : ScriptWaitRoutine(_yield_obj);
  // The routine holds a strong Ref to the node, so the node outlives its wait even when the story
  // lets go of it.
  _routine = runner->StartRoutine(AwaitThenFinish(std::move(wait), Ref<StoryNode>(shared_from_this())));
}

}  // namespace brevink::stories
