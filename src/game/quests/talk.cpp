/*
 * Plays queued conversations line by line on a fading panel. Text is parsed into lines, ShowTalk
 * wraps them in a session at the back of the queue, and ShowNextTalkSession takes the front one
 * while none is current. ShowTalkStep draws the current line; clicks, skips and the auto-play
 * timer go through ShowTalkNext, which speeds up the text, advances, or starts EndSessionAsync.
 * That routine hides the panel unless the session freezes it, calls the session's callback and
 * starts the next session. A new line cancels a pending hide and timer; a reset stops every
 * routine and empties the queue.
 */
#include "game/quests/talk.hpp"

#include "game/ui/input_widgets.hpp"

#include <algorithm>
#include <exception>

#include "game/core/my_player_prefs.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/quests/player_links.hpp"
#include "game/story/safe_resource_path.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"

namespace brevink {

namespace {

constexpr float kPanelFadeSeconds = 0.3f;
// Start height of the entry slide: the panel moves from y -400 to 0 while it fades in, and leaves
// towards -200.
constexpr float kPanelEnterY = -400;
constexpr float kPanelLeaveY = -200;
// Keep this longer than the fade: at 0.35 s against 0.3 s the panel is switched off 0.05 s after
// its leaving tweens are due to end, not in the middle of them.
constexpr float kPanelHideSeconds = 0.35f;
constexpr float kChoiceRowHeight = 140;
constexpr std::string_view kAutoPlayKey = "talk_auto_play";
constexpr std::string_view kNarratorColor = "[808080]";
constexpr std::string_view kUnitColor = "[666666]";
// The name as it stands between the braces; texts write it as {main_player_name}.
constexpr std::string_view kMainPlayerPlaceholder = "main_player_name";

Tweens& TweenService() { return Engine::Current().Service<Tweens>(); }

void SetPanelAlpha(GameObject& object, float alpha) {
  if (Handle<Panel> panel = object.GetComponent<Panel>()) panel->SetAlpha(alpha);
}

// The start alpha is set at once, so the object is not drawn at its old alpha before the first
// tween step. The tween's lambda holds a handle and tests it at each step, because the panel may
// be gone before the fade ends.
void FadePanel(GameObject& object, float from, float to, float seconds) {
  Handle<Panel> panel = object.GetComponent<Panel>();
  if (!panel) return;
  panel->SetAlpha(from);
  TweenService().Value(
      object, from, to,
      [panel](float alpha) {
        if (panel) panel->SetAlpha(alpha);
      },
      TweenOptions::Over(seconds, eEase::Linear));
}

}  // namespace

// A dash separates lines and a colon separates unit id from text key: "3:hello-5:bye" gives two
// lines, for units 3 and 5. Neither part can contain a dash, so "-1:a" is read as unit 1. Pieces
// that do not parse are skipped without a log, and the rest keep their order.
std::vector<Ref<TalkContent>> TalkContent::ParseTalkContents(std::string_view talks) {
  std::vector<Ref<TalkContent>> contents;
  if (talks.empty()) return contents;
  for (const std::string& line : Split(talks, '-')) {
    if (Ref<TalkContent> content = ParseTalkContent(line)) contents.push_back(std::move(content));
  }
  return contents;
}

// Cuts at the first colon, so "12:a:b" gives unit 12 and key "a:b". A missing colon, an id that is
// not an integer or an empty key gives null, which ParseTalkContents drops.
Ref<TalkContent> TalkContent::ParseTalkContent(std::string_view talk) {
  const std::size_t colon = talk.find(':');
  if (colon == std::string_view::npos) return nullptr;
  int32_t unit_id = 0;
  if (!TryParseInt32(talk.substr(0, colon), unit_id)) return nullptr;
  std::string_view key = talk.substr(colon + 1);
  if (key.empty()) return nullptr;
  return InitTalk(unit_id, std::string(key));
}

// Leaves the direct-content flag at its default; that flag decides in ShowTalkStep whether the
// content is shown as it is or looked up as a table key.
Ref<TalkContent> TalkContent::InitTalk(int32_t unit_id, std::string content) {
  auto line = MakeRef<TalkContent>();
  line->_unit_index = unit_id;
  line->_content = std::move(content);
  return line;
}

// The hero ids are read once, when the session is queued, so a team change while it waits is not
// seen.
TalkSession::TalkSession(std::vector<Ref<TalkContent>> contents, Delegate<void()> on_talk_over,
                         bool freeze_after_last_talk)
    : _talk_contents(std::move(contents)),
      _notify_talk_over(std::move(on_talk_over)),
      _freeze_after_last_talk(freeze_after_last_talk),
      _hero_ids_in_team(player_links::HeroIds()) {
  if (_talk_contents.empty()) LogWarning("Talk content is empty.");
  // True when each line belongs to the narrator or to a hero of the team. An empty session also
  // counts, since all_of is true for an empty range.
  _is_team_internal_talk = std::all_of(_talk_contents.begin(), _talk_contents.end(), [&](const Ref<TalkContent>& c) {
    return c->_unit_index == TalkContent::_narrator_id || _hero_ids_in_team.contains(c->_unit_index);
  });
}

// The choice must not be null, as its state and title are read here. States other than Normal
// differ by the lighter colour tag alone.
void TalkChoiceItem::SetUp(Ref<TalkChoice> choice, int32_t index, Delegate<void(int32_t)> choose_over) {
  _choice = std::move(choice);
  _index = index;
  _choose_over = std::move(choose_over);
  const std::string_view color = _choice->_state == eTalkChoiceState::Normal ? "[666666]" : "[aaaaaa]";
  if (_lb_content) _lb_content->SetText(std::string(color) + _choice->_title);
}

// Reports the row's position, not the choice itself, and does not test the state; a receiver that
// cares about it must look the choice up by this index.
void TalkChoiceItem::OnChoosed() {
  if (_choose_over) _choose_over(_index);
}

void TalkManager::Start() {
  // One entry per head widget: the loops over sides elsewhere take their bounds from this list, so
  // the two sizes must match.
  _unit_ids.assign(_unit_heads.size(), 0);
  if (_typewriter_effect) {
    // The callback holds a handle rather than a bare this, so a finish that arrives after the
    // manager is gone does nothing.
    Handle<TalkManager> self(this);
    _typewriter_effect->SetOnFinished([self] {
      if (self) self->OnTypewriterEffectFinished();
    });
  }
  if (_checkbox_auto_play) {
    Handle<TalkManager> self(this);
    _checkbox_auto_play->SetClickedCallBack([self](Handle<CheckBox>) {
      if (self) self->OnClickCheckBoxAutoPlay();
    });
    // A missing preference reads as 0, so auto-play starts switched off.
    _checkbox_auto_play->SetChecked(MyPlayerPrefs::GlobalInstance().GetInt(kAutoPlayKey, 0) != 0);
  }
}

// Stays true during a fade-out, because the panel is deactivated after HidePanelAsync has waited;
// a missing panel counts as not shown.
bool TalkManager::IsPanelShown() const { return _talk_panel && _talk_panel->ActiveSelf(); }

void TalkManager::ShowTalk(std::vector<Ref<TalkContent>> contents, Delegate<void()> on_talk_over,
                           bool freeze_after_last_talk) {
  // The session is queued even while another one plays; ShowNextTalkSession then returns early,
  // and EndSessionAsync calls it again later.
  _talk_sessions.push_back(MakeRef<TalkSession>(std::move(contents), std::move(on_talk_over), freeze_after_last_talk));
  ShowNextTalkSession();
}

void TalkManager::ShowTalk(const std::string& talk_contents, Delegate<void()> on_talk_over,
                           bool freeze_after_last_talk) {
  // Text with no valid line still makes a session, so its callback runs through the empty-session
  // path.
  ShowTalk(TalkContent::ParseTalkContents(talk_contents), std::move(on_talk_over), freeze_after_last_talk);
}

void TalkManager::ShowNextTalkSession() {
  if (_cur_session) {
    LogInfo("Wait for current talk session complete first...");
    return;
  }
  if (_talk_sessions.empty()) {
    LogInfo("All talk sessions complete.");
    return;
  }
  // Made current before anything else happens, so a nested call finds a session in place and
  // leaves the queue alone.
  _cur_session = _talk_sessions.front();
  _talk_sessions.pop_front();
  // With nothing to draw, the session goes straight to its ending, so its callback still fires and
  // the queue moves on.
  if (_cur_session->_talk_contents.empty()) {
    _cur_session->_is_talk_over = true;
    _end_session_routine = StartRoutine(EndSessionAsync(_cur_session));
    return;
  }
  // Heads left from an earlier talk are cleared when the panel was down. If it is still up, frozen
  // or fading out, they stay and the first line dims or replaces them.
  if (!IsPanelShown()) {
    for (std::size_t side = 0; side < _unit_ids.size(); ++side) ClearSide(side);
  }
  _cur_step = 0;
  ShowTalkStep();
}

// The panel stays active throughout, so ShowTalkStep then takes its already-shown branch, which
// also puts the height back to 0.
void TalkManager::CancelPendingHide() {
  if (!_hide_routine.Running()) return;
  // A new line needs the panel that a hide still in flight would take away: keep it up, but let the
  // hide's caller know it is done.
  StopRoutine(_hide_routine);
  _hide_routine = {};
  if (_talk_panel) {
    TweenService().Stop(*_talk_panel);
    SetPanelAlpha(*_talk_panel, 1);
  }
  // Moved out and cleared before the call, because the callback may itself dismiss the panel and
  // store a new one.
  Delegate<void()> callback = std::move(_pending_hide_callback);
  _pending_hide_callback = nullptr;
  if (callback) callback();
}

void TalkManager::CancelAutoClick() {
  // Id 0 means no timer is waiting, so this can be called at any time, also twice in a row.
  if (_auto_click_invoke != 0) CancelInvoke(_auto_click_invoke);
  _auto_click_invoke = 0;
}

void TalkManager::ShowTalkStep() {
  if (!_cur_session || _cur_step >= static_cast<int32_t>(_cur_session->_talk_contents.size())) return;
  CancelAutoClick();
  // Must come before the test for a shown panel: a hide still running would switch the panel off
  // under the new line.
  CancelPendingHide();
  const TalkContent& line = *_cur_session->_talk_contents[static_cast<std::size_t>(_cur_step)];
  // Each line starts at normal speed, so the first click speeds up the typing and a click after
  // the end advances.
  _cur_step_state = eSingleTalkState::NormalSpeed;
  if (_typewriter_effect) _typewriter_effect->SetCharactersPerSecond(_normal_speed);
  if (_next_btn) _next_btn->SetActive(false);

  if (_talk_panel) {
    Transform& panel = _talk_panel->Transform();
    if (IsPanelShown()) {
      // A cancelled hide may have left the panel on its way to -200, so it is put back without a
      // slide.
      panel.SetLocalPosition({0, 0, 0});
    } else {
      if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySound("tip");
      _talk_panel->SetActive(true);
      FadePanel(*_talk_panel, 0, 1, kPanelFadeSeconds);
      panel.SetLocalPosition({0, kPanelEnterY, 0});
      TweenService().MoveLocalAxis(*_talk_panel, eTweenAxis::Y, 0, TweenOptions::Over(kPanelFadeSeconds, DefaultEase));
    }
  }

  if (line._unit_index != TalkContent::_narrator_id) {
    const std::size_t speaker = static_cast<std::size_t>(SideOf(line._unit_index));
    // The speaker's side shows the unit, and another side holding the same unit is cleared so that
    // it does not appear twice. With unit 7 on side 0 and SideOf giving 1, side 0 is cleared and
    // side 1 shows it. Other sides are dimmed.
    for (std::size_t side = 0; side < _unit_ids.size(); ++side) {
      if (side == speaker) {
        ShowUnit(side, line);
      } else if (_unit_ids[side] == line._unit_index) {
        ClearSide(side);
      } else {
        DimSide(side);
      }
    }
  } else {
    // The narrator has no head, so all sides are emptied.
    for (std::size_t side = 0; side < _unit_ids.size(); ++side) ClearSide(side);
  }

  std::string text = line._is_direct_content ? line._content : GlobalTalkTable::Instance().GetText(line._content);
  // Placeholders are filled after the lookup, so they work in table texts and direct contents
  // alike.
  text = FormatText(text);
  const std::string_view color = line._unit_index == TalkContent::_narrator_id ? kNarratorColor : kUnitColor;
  if (_lb_content) _lb_content->SetText(std::string(color) + text);
  if (_typewriter_effect) {
    // A finish raised during the reset would mark the new line as done before it is typed; the
    // flag makes OnTypewriterEffectFinished ignore it.
    _ignore_typewriter_finish = true;
    _typewriter_effect->ResetToBeginning();
    _ignore_typewriter_finish = false;
  }
}

// A non-empty buffer means a brace is open. For "Hi {main_player_name}!" the output takes "Hi ",
// the buffer collects the braced name, the closing brace swaps in the player's name, and "!" goes
// to the output again.
std::string TalkManager::FormatText(std::string_view text) {
  std::string output;
  std::string buffer;
  for (char c : text) {
    if (c == '{') {
      buffer += c;
    } else if (c != '}') {
      (buffer.empty() ? output : buffer) += c;
    } else {
      buffer += c;
      // More than two characters means there is a name between the braces; "{}" and a lone "}" are
      // copied as they are.
      if (buffer.size() > 2 && buffer.front() == '{') {
        const std::string name = buffer.substr(1, buffer.size() - 2);
        if (name == kMainPlayerPlaceholder) {
          output += player_links::MainPlayerName();
        } else {
          LogError(Format("Cannot find specified place holder value: {0}", name));
          // An unknown name is put back with its braces, so the text shows what was written.
          output += "{" + name + "}";
        }
      } else {
        output += buffer;
      }
      buffer.clear();
    }
  }
  // An open brace without its closing one leaves text in the buffer; adding it keeps "{abc" from
  // vanishing.
  return output + buffer;
}

void TalkManager::OnTypewriterEffectFinished() {
  if (_ignore_typewriter_finish) return;
  _cur_step_state = eSingleTalkState::Finish;
  if (_next_btn) _next_btn->SetActive(true);
  if (_checkbox_auto_play && _checkbox_auto_play->GetChecked()) {
    // Replaces a timer from an earlier finish, so one line cannot be advanced twice.
    CancelAutoClick();
    Handle<TalkManager> self(this);
    _auto_click_invoke = Invoke(
        [self] {
          if (self) self->AutoClickTalkNext();
        },
        _auto_play_delay);
  }
}

void TalkManager::AutoClickTalkNext() {
  // The timer has fired, so its id is forgotten first; otherwise ShowTalkStep would cancel a spent
  // id.
  _auto_click_invoke = 0;
  ShowTalkNext(false);
}

void TalkManager::OnClickTalkNext() { ShowTalkNext(false); }

void TalkManager::OnClickTalkSkip() { ShowTalkNext(true); }

// A click on typing text speeds it up, a further click during fast typing does nothing, and a
// click on a finished line advances. A skip forces the finished state and ends the whole session,
// not just the line.
void TalkManager::ShowTalkNext(bool is_skip) {
  if (is_skip) {
    if (_typewriter_effect) {
      // Completes the text quietly: the next button is not shown and no auto-play timer starts for
      // a line that is being skipped.
      _ignore_typewriter_finish = true;
      _typewriter_effect->Finish();
      _ignore_typewriter_finish = false;
    }
    _cur_step_state = eSingleTalkState::Finish;
  }
  // Reached when a frozen session has ended: the panel is still up but there is nothing to
  // advance.
  if (!_cur_session) {
    LogInfo("TalkManager is freezed after last talk. click is ignored.");
    return;
  }
  Handle<TestBed> bench = TestBed::Instance();
  if (bench && bench->_skip_talk_typewritter_effect && _cur_step_state != eSingleTalkState::Finish &&
      _typewriter_effect) {
    // The ignore flag stays off here, so a finish raised inside this call sets the finished state
    // and the switch below advances on the same click.
    _typewriter_effect->Finish();
  }
  switch (_cur_step_state) {
    case eSingleTalkState::Finish: {
      const int32_t count = static_cast<int32_t>(_cur_session->_talk_contents.size());
      // With five lines at step 1, a click gives 2 and draws that line, while a skip gives 5 and
      // takes the ending branch.
      _cur_step = is_skip ? count : _cur_step + 1;
      if (_cur_step < count) {
        ShowTalkStep();
      } else if (!_cur_session->_is_talk_over) {
        _cur_session->_is_talk_over = true;
        _end_session_routine = StartRoutine(EndSessionAsync(_cur_session));
      }
      break;
    }
    case eSingleTalkState::NormalSpeed:
      if (_typewriter_effect) _typewriter_effect->SetCharactersPerSecond(_fast_speed);
      _cur_step_state = eSingleTalkState::FastSpeed;
      break;
    case eSingleTalkState::FastSpeed: break;
  }
}

// Takes its own reference, so the session outlives the waits below even if the manager lets go of
// it.
Routine TalkManager::EndSessionAsync(Ref<TalkSession> session) {
  CancelAutoClick();
  if (IsPanelShown() && !session->_freeze_after_last_talk) {
    bool hidden = false;
    // The callback writes to a local of this routine, so it must not outlive it: OnResetModule
    // stops the routine and drops the pending callback together. CancelPendingHide calls it too,
    // so an interrupted hide also ends the wait.
    Dismiss(Delegate<void()>::Keyed([&hidden] { hidden = true; }));
    co_await Until([&hidden] { return hidden; });
  }
  // A callback that throws is logged and swallowed, so the session is still released and the queue
  // goes on.
  try {
    if (session->_notify_talk_over) session->_notify_talk_over();
  } catch (const std::exception& error) {
    LogError("error when invoke notify talk over callback.");
    LogException(error);
  }
  // Released after the callback, so a ShowTalk made inside it just queues and starts with the call
  // below. The comparison leaves a different current session alone.
  if (_cur_session == session) _cur_session = nullptr;
  ShowNextTalkSession();
}

// The callback runs at once when the panel is down, and otherwise when the hide ends or a new line
// cancels it.
void TalkManager::Dismiss(Delegate<void()> on_dismiss_over) {
  if (!IsPanelShown()) {
    if (on_dismiss_over) on_dismiss_over();
    return;
  }
  if (_hide_routine.Running()) {
    // Already hiding: the new caller hears of it when that hide ends.
    Delegate<void()> earlier = std::move(_pending_hide_callback);
    // Chains the two, so with A waiting and B dismissing, A runs first and then B.
    _pending_hide_callback = Delegate<void()>::Keyed([earlier, on_dismiss_over] {
      if (earlier) earlier();
      if (on_dismiss_over) on_dismiss_over();
    });
    return;
  }
  // Stored before the routine starts, since HidePanelAsync takes it from this member and ignores
  // its own parameter; later callers can still join in.
  _pending_hide_callback = std::move(on_dismiss_over);
  _hide_routine = StartRoutine(HidePanelAsync(nullptr));
}

Routine TalkManager::HidePanelAsync(Delegate<void()> /*on_hidden*/) {
  if (_talk_item_part) _talk_item_part->SetActive(false);
  if (_talk_panel) {
    TweenService().MoveLocalAxis(*_talk_panel, eTweenAxis::Y, kPanelLeaveY,
                                 TweenOptions::Over(kPanelFadeSeconds, eEase::InSine));
    Handle<Panel> panel = _talk_panel->GetComponent<Panel>();
    // Starts from the present alpha, so a panel caught halfway through its fade-in does not flash
    // to full.
    FadePanel(*_talk_panel, panel ? panel->Alpha() : 1, 0, kPanelFadeSeconds);
  }
  co_await Seconds(kPanelHideSeconds);
  if (_talk_panel) _talk_panel->SetActive(false);
  Delegate<void()> callback = std::move(_pending_hide_callback);
  _pending_hide_callback = nullptr;
  // Cleared before the callback runs; otherwise a ShowTalk made from it would have
  // CancelPendingHide stop the very routine that is calling.
  _hide_routine = {};
  if (callback) callback();
}

// Rebuilds the rows at each call and gives every row a copy of the callback with its position in
// the list. Neither SetUp nor OnChoosed closes the list, so that is left to HideTalkChoice.
void TalkManager::ShowTalkChoice(std::vector<Ref<TalkChoice>> choices, Delegate<void(int32_t)> on_choose_over) {
  if (!_talk_choice_p) return;
  // The switch is on the parent, the same object HideTalkChoice turns off.
  if (Handle<Transform> holder = _talk_choice_p->Parent()) holder->Object().SetActive(true);
  Utils::ClearChildren(*_talk_choice_p);
  Handle<Utils> utils = Utils::Instance();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (!_talk_choice_item || !utils) break;
    Handle<GameObject> row = utils->QuickInstantiate(_talk_choice_item, _talk_choice_p);
    // Rows stack downwards: row 0 at y 0, row 1 at -140, row 2 at -280.
    row->Transform().SetLocalPosition({0, -kChoiceRowHeight * static_cast<float>(i), 0});
    if (Handle<TalkChoiceItem> item = row->GetComponent<TalkChoiceItem>()) {
      item->SetUp(choices[i], static_cast<int32_t>(i), on_choose_over);
    }
  }
}

void TalkManager::HideTalkChoice() {
  if (!_talk_choice_p) return;
  if (Handle<Transform> holder = _talk_choice_p->Parent()) holder->Object().SetActive(false);
}

void TalkManager::ShowTalkItem(const std::string& path, const std::string& name) {
  if (!_talk_item_part) return;
  // A path that fails the check is not loaded, and the icon is given a null picture instead of
  // keeping the previous one.
  Ref<Texture> picture = IsSafeResourcePath(path) ? GetEngine().Service<Resources>().Load<Texture>(path) : nullptr;
  if (_talk_item_icon) _talk_item_icon->SetPicture(picture);
  _talk_item_part->SetActive(true);
  if (_talk_item_name) {
    // The label's parent is hidden for an empty name, so whatever surrounds the label goes with
    // it.
    if (Handle<Transform> holder = _talk_item_name->GetTransform().Parent()) holder->Object().SetActive(!name.empty());
    _talk_item_name->SetText(name);
  }
  FadePanel(*_talk_item_part, 0, 1, kPanelFadeSeconds);
}

void TalkManager::HideTalkItem() {
  if (!_talk_item_part) return;
  Handle<Panel> panel = _talk_item_part->GetComponent<Panel>();
  // Fades the part to 0 but leaves it active; HidePanelAsync is where it is switched off.
  FadePanel(*_talk_item_part, panel ? panel->Alpha() : 1, 0, kPanelFadeSeconds);
}

void TalkManager::OnClickCheckBoxAutoPlay() {
  if (!_checkbox_auto_play) return;
  // The new value is the opposite of what the box shows now, so this relies on the box not having
  // toggled itself before the callback.
  const bool on = !_checkbox_auto_play->GetChecked();
  MyPlayerPrefs prefs = MyPlayerPrefs::GlobalInstance();
  prefs.SetInt(kAutoPlayKey, on ? 1 : 0);
  MyPlayerPrefs::Save();
  _checkbox_auto_play->SetChecked(on);
  // If the line has already finished, the event that would start the timer is past, so switching
  // auto-play on advances straight away.
  if (on && _next_btn && _next_btn->ActiveSelf()) ShowTalkNext(false);
}

// Drops the current session, the queued ones and a pending dismiss without calling their
// callbacks. The routines are stopped first, so none resumes on the cleared state.
void TalkManager::OnResetModule() {
  CancelAutoClick();
  StopRoutine(_hide_routine);
  StopRoutine(_end_session_routine);
  _hide_routine = {};
  _end_session_routine = {};
  _pending_hide_callback = nullptr;
  _cur_session = nullptr;
  _cur_step = 0;
  _cur_step_state = eSingleTalkState::Finish;
  _talk_sessions.clear();
  HideTalkChoice();
  if (_talk_panel) {
    // Ends the panel's running tweens before it is switched off, so an old slide or fade does not
    // carry on into the next talk.
    GetEngine().Service<Tweens>().Stop(*_talk_panel);
    _talk_panel->SetActive(false);
  }
}

}  // namespace brevink
