// Talk: the dialogue panel. Lines spoken by units or by a narrator show one at a time with the speakers'
// pictures at the two sides, a typewriter effect, next and skip buttons, an auto-play box, choices and
// a small item picture. TalkManager queues talk sessions and plays them one after the other; the map
// gives talk texts from its tables, story nodes give lists of lines and keep the panel up after the
// last one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/quests/talk_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class CheckBox;
class GameObject;
class Label;
class Panel;
class Texture;
class TextureWidget;
class Transform;
class TypewriterEffect;

/// One line: a talk-table key, or the text itself when `_is_direct_content` is set.
class TalkContent {
 public:
  static void Describe(Type<TalkContent>& type);

  static constexpr int32_t _narrator_id = 0;

  /// Lines separated by "-", each a unit id, ":" and a key; lines that do not read are skipped.
  static std::vector<Ref<TalkContent>> ParseTalkContents(std::string_view talks);
  /// One "unit:key" line; null when it does not read.
  static Ref<TalkContent> ParseTalkContent(std::string_view talk);
  static Ref<TalkContent> InitTalk(int32_t unit_id, std::string content);

  int32_t _unit_index = 0;
  std::string _content;
  bool _is_direct_content = false;
  std::optional<std::string> _unit_name_override;
};

class TalkChoice {
 public:
  static void Describe(Type<TalkChoice>& type);
  TalkChoice() = default;
  TalkChoice(std::string title, eTalkChoiceState state) : _title(std::move(title)), _state(state) {}

  std::string _title;
  eTalkChoiceState _state = eTalkChoiceState::Normal;
};

class TalkSession {
 public:
  TalkSession(std::vector<Ref<TalkContent>> contents, Delegate<void()> on_talk_over, bool freeze_after_last_talk);

  std::vector<Ref<TalkContent>> _talk_contents;
  Delegate<void()> _notify_talk_over;
  bool _is_talk_over = false;
  bool _freeze_after_last_talk = false;
  std::set<int32_t> _hero_ids_in_team;
  bool _is_team_internal_talk = false;
};

/// One row of the choice list.
class TalkChoiceItem : public Component {
 public:
  static void Describe(Type<TalkChoiceItem>& type);

  void SetUp(Ref<TalkChoice> choice, int32_t index, Delegate<void(int32_t)> choose_over);
  void OnChoosed();

  Handle<Label> _lb_content;
  Ref<TalkChoice> _choice;
  int32_t _index = 0;
  Delegate<void(int32_t)> _choose_over;
};

class TalkManager : public Singleton<TalkManager> {
 public:
  static void Describe(Type<TalkManager>& type);

  void Start() override;

  void ShowTalk(std::vector<Ref<TalkContent>> contents, Delegate<void()> on_talk_over, bool freeze_after_last_talk);
  void ShowTalk(const std::string& talk_contents, Delegate<void()> on_talk_over, bool freeze_after_last_talk);
  void ShowTalkChoice(std::vector<Ref<TalkChoice>> choices, Delegate<void(int32_t)> on_choose_over);
  void HideTalkChoice();
  void Dismiss(Delegate<void()> on_dismiss_over);
  void ShowTalkItem(const std::string& path, const std::string& name);
  void HideTalkItem();
  /// Replaces "{main_player_name}"; other names are logged and kept.
  static std::string FormatText(std::string_view text);

  void OnClickTalkNext();
  void OnClickTalkSkip();
  void OnTypewriterEffectFinished();
  void OnClickCheckBoxAutoPlay();
  void AutoClickTalkNext();
  void OnResetModule();

  bool IsPanelShown() const;
  bool IsTalking() const { return static_cast<bool>(_cur_session); }

  Handle<GameObject> _talk_panel;
  std::vector<Handle<TextureWidget>> _unit_heads;
  std::vector<Handle<Label>> _unit_names;
  std::vector<Handle<TextureWidget>> _unit_name_bgs;
  std::vector<Ref<Texture>> _name_bg_texs;
  Handle<Label> _lb_content;
  Handle<TypewriterEffect> _typewriter_effect;
  int32_t _normal_speed = 80;
  int32_t _fast_speed = 400;
  Handle<Transform> _talk_choice_p;
  Handle<GameObject> _talk_choice_item;
  Handle<GameObject> _next_btn;
  int32_t _cur_step = 0;
  eSingleTalkState _cur_step_state = eSingleTalkState::Finish;
  bool _ignore_typewriter_finish = false;
  std::deque<Ref<TalkSession>> _talk_sessions;
  Ref<TalkSession> _cur_session;
  Handle<GameObject> _talk_item_part;
  Handle<TextureWidget> _talk_item_icon;
  Handle<Label> _talk_item_name;
  Handle<CheckBox> _checkbox_auto_play;
  float _auto_play_delay = 1;
  std::vector<int32_t> _unit_ids;

 private:
  void ShowNextTalkSession();
  void ShowTalkStep();
  void ShowTalkNext(bool is_skip);
  Routine EndSessionAsync(Ref<TalkSession> session);
  Routine HidePanelAsync(Delegate<void()> on_hidden);
  void CancelPendingHide();
  void CancelAutoClick();
  eTalkUnitHeadAppearSide SideOf(int32_t unit_id) const;
  void ShowUnit(std::size_t side, const TalkContent& content);
  void DimSide(std::size_t side);
  void ClearSide(std::size_t side);

  RoutineHandle _hide_routine;
  Delegate<void()> _pending_hide_callback;
  RoutineHandle _end_session_routine;
  int _auto_click_invoke = 0;
};

}  // namespace brevink
