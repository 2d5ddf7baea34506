// Story nodes: the steps of a story that may take time. A script gets a node from an API object and
// yields it; the runner calls Play once, OnUpdate at each fixed-rate step while it plays, and drops it
// once it has finished. A node moves to Playing before it calls out, so a callback that comes back at
// once finishes it for good. The text form (LoadNodes) builds a list of nodes from a table cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/story_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

class FullScreenStoryPageData;
class TalkChoice;
class TalkContent;

namespace stories {

class StoryNode : public Asset, public std::enable_shared_from_this<StoryNode> {
 public:
  static void Describe(Type<StoryNode>& type);

  virtual void Play() = 0;
  /// Reads the node's data from its text form; the base ignores the text.
  virtual bool Load(const std::string& s);
  virtual void OnUpdate(float delta_time);

  eStoryNodeState State() const { return state; }
  void Finish() { state = eStoryNodeState::Finished; }

  /// The nodes of a text "type#data|type#data"; raises for a type that is no number or an item
  /// without "#".
  static std::vector<Ref<StoryNode>> LoadNodes(std::string_view str);
  static Ref<StoryNode> CreateNode(eStoryNodeType type);

  eStoryNodeState state = eStoryNodeState::Initial;

 protected:
  std::weak_ptr<StoryNode> WeakSelf() { return weak_from_this(); }
  /// A callback that finishes this node while it lives.
  Delegate<void()> FinishCallback();
};

class TalkStoryNode : public StoryNode {
 public:
  static void Describe(Type<TalkStoryNode>& type);
  TalkStoryNode() = default;
  explicit TalkStoryNode(std::vector<Ref<TalkContent>> talk_contents);
  void Play() override;
  bool Load(const std::string& s) override;

  std::string _contents;
  std::optional<std::vector<Ref<TalkContent>>> _talk_contents;
};

class TalkChoiceNode : public StoryNode {
 public:
  static void Describe(Type<TalkChoiceNode>& type);
  explicit TalkChoiceNode(std::vector<Ref<TalkChoice>> choices);
  TalkChoiceNode() = default;
  void Play() override;
  int32_t GetTalkChoice() const { return _choose_index; }

  std::vector<Ref<TalkChoice>> _choices;
  int32_t _choose_index = 0;
};

class DismissTalkStoryNode : public StoryNode {
 public:
  static void Describe(Type<DismissTalkStoryNode>& type);
  void Play() override;
};

class FullScreenStoryNode : public StoryNode {
 public:
  static void Describe(Type<FullScreenStoryNode>& type);
  FullScreenStoryNode() = default;
  explicit FullScreenStoryNode(std::vector<Ref<FullScreenStoryPageData>> pages) : _pages(std::move(pages)) {}
  void Play() override;
  bool AutoPlay() const { return _auto_play; }
  void SetAutoPlay(bool auto_play) { _auto_play = auto_play; }

  std::vector<Ref<FullScreenStoryPageData>> _pages;
  bool _auto_play = false;
};

class ShowStoryStoryNode : public StoryNode {
 public:
  static void Describe(Type<ShowStoryStoryNode>& type);
  ShowStoryStoryNode() = default;
  ShowStoryStoryNode(std::string title, std::string content) : _title(std::move(title)), _content(std::move(content)) {}
  void Play() override;

  std::string _title;
  std::string _content;
};

class InputPlayerNameStoryNode : public StoryNode {
 public:
  static void Describe(Type<InputPlayerNameStoryNode>& type);
  void Play() override;
};

class InputMenPaiNameStoryNode : public StoryNode {
 public:
  static void Describe(Type<InputMenPaiNameStoryNode>& type);
  void Play() override;
};

class ActivateQuestStoryNode : public StoryNode {
 public:
  static void Describe(Type<ActivateQuestStoryNode>& type);
  ActivateQuestStoryNode() = default;
  explicit ActivateQuestStoryNode(int32_t quest_id) : _quest_id(quest_id) {}
  void Play() override;
  bool Load(const std::string& s) override;

  int32_t _quest_id = 0;
};

class SubmitQuestStoryNode : public StoryNode {
 public:
  static void Describe(Type<SubmitQuestStoryNode>& type);
  SubmitQuestStoryNode() = default;
  explicit SubmitQuestStoryNode(int32_t quest_id) : _quest_id(quest_id) {}
  void Play() override;
  bool Load(const std::string& s) override;

  int32_t _quest_id = 0;
};

class SubmitAssetStoryNode : public StoryNode {
 public:
  static void Describe(Type<SubmitAssetStoryNode>& type);
  SubmitAssetStoryNode() = default;
  explicit SubmitAssetStoryNode(int32_t asset_id) : _asset_id(asset_id) {}
  void Play() override;

  int32_t _asset_id = 0;
};

class BattleStoryNode : public StoryNode {
 public:
  static void Describe(Type<BattleStoryNode>& type);
  BattleStoryNode() = default;
  explicit BattleStoryNode(int32_t preset_enemy_id) : _preset_enemy_id(preset_enemy_id) {}
  void Play() override;

  int32_t _preset_enemy_id = 0;
  bool _win_or_loss = false;
  bool _allow_retreat = true;
};

/// One timed action of a story's time line.
class TimeLineAction {
 public:
  static void Describe(Type<TimeLineAction>& type);
  TimeLineAction() = default;
  TimeLineAction(float start_time_, float duration_, Delegate<void()> action_)
      : start_time(start_time_), duration(duration_), action(std::move(action_)) {}

  float start_time = 0;
  float duration = 0;  // counts only towards the node's end
  Delegate<void()> action;
};

class TimeLineStoryNode : public StoryNode {
 public:
  static void Describe(Type<TimeLineStoryNode>& type);
  TimeLineStoryNode() = default;
  explicit TimeLineStoryNode(std::vector<Ref<TimeLineAction>> actions);
  void Play() override;
  void OnUpdate(float delta_time) override;

  std::vector<Ref<TimeLineAction>> _actions;
  float _duration = 0;
  float _time = 0;
};

class EnterMapMengJingStoryNode : public StoryNode {
 public:
  static void Describe(Type<EnterMapMengJingStoryNode>& type);
  void Play() override;
};

/// Waits for an engine wait, a routine or a nested coroutine that the script yielded, or for the
/// waiting operation of an API, which begins only when the node is played.
class YieldReturnStoryNode : public StoryNode {
 public:
  static void Describe(Type<YieldReturnStoryNode>& type);
  YieldReturnStoryNode() = default;
  explicit YieldReturnStoryNode(ScriptRef yield_obj) : _yield_obj(std::move(yield_obj)) {}
  explicit YieldReturnStoryNode(std::function<Routine()> generator) : _yield_obj_generator(std::move(generator)) {}
  void Play() override;

  ScriptRef _yield_obj;
  std::function<Routine()> _yield_obj_generator;
  RoutineHandle _routine;
};

}  // namespace stories
}  // namespace brevink
