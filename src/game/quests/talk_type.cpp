// The talk's types as scene files and scripts see them: their fields and the methods bound for scripts.
#include "game/quests/talk.hpp"

#include "game/ui/input_widgets.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"

namespace brevink {

// Registers the talk classes' fields and methods under text names, through which scene files and
// scripts reach them. The strings are therefore part of the contract: renaming a C++ member is
// harmless while its string stays, but changing the string breaks whatever refers to it.
void TalkContent::Describe(Type<TalkContent>& type) {
  // _unit_name_override is left out, so it can be set from C++ but not through the described
  // fields.
  type.Field("_unit_index", &TalkContent::_unit_index)
      .Field("_content", &TalkContent::_content)
      .Field("_is_direct_content", &TalkContent::_is_direct_content);
}

void TalkChoice::Describe(Type<TalkChoice>& type) {
  type.Field("_title", &TalkChoice::_title).Field("_state", &TalkChoice::_state);
}

void TalkChoiceItem::Describe(Type<TalkChoiceItem>& type) {
  // _choice and _choose_over are not listed: they belong to one showing of the list and come in
  // through SetUp, while the label is a reference that a scene can hold.
  type.Base<Component>()
      .Field("_lb_content", &TalkChoiceItem::_lb_content)
      .Field("_index", &TalkChoiceItem::_index)
      .Method("OnChoosed", &TalkChoiceItem::OnChoosed);
}
BREVINK_TYPE(TalkChoiceItem)

void TalkManager::Describe(Type<TalkManager>& type) {
  using M = TalkManager;
  // ShowTalk has two overloads, so each cast names the one to bind, and each needs its own script
  // name: "ShowTalk" takes the talk text, "ShowTalkContents" the ready list of lines. The session
  // queue, current step and routine handles are not registered, being state of the running talk.
  type.Base<Component>()
      .Field("_talk_panel", &M::_talk_panel)
      .Field("_unit_heads", &M::_unit_heads)
      .Field("_unit_names", &M::_unit_names)
      .Field("_unit_name_bgs", &M::_unit_name_bgs)
      .Field("_name_bg_texs", &M::_name_bg_texs)
      .Field("_lb_content", &M::_lb_content)
      .Field("_typewriter_effect", &M::_typewriter_effect)
      .Field("_normal_speed", &M::_normal_speed)
      .Field("_fast_speed", &M::_fast_speed)
      .Field("_talk_choice_p", &M::_talk_choice_p)
      .Field("_talk_choice_item", &M::_talk_choice_item)
      .Field("_next_btn", &M::_next_btn)
      .Field("_talk_item_part", &M::_talk_item_part)
      .Field("_talk_item_icon", &M::_talk_item_icon)
      .Field("_talk_item_name", &M::_talk_item_name)
      .Field("_checkbox_auto_play", &M::_checkbox_auto_play)
      .Field("_auto_play_delay", &M::_auto_play_delay)
      .Method("ShowTalk", static_cast<void (M::*)(const std::string&, Delegate<void()>, bool)>(&M::ShowTalk))
      .Method("ShowTalkContents",
              static_cast<void (M::*)(std::vector<Ref<TalkContent>>, Delegate<void()>, bool)>(&M::ShowTalk))
      .Method("ShowTalkChoice", &M::ShowTalkChoice)
      .Method("HideTalkChoice", &M::HideTalkChoice)
      .Method("Dismiss", &M::Dismiss)
      .Method("ShowTalkItem", &M::ShowTalkItem)
      .Method("HideTalkItem", &M::HideTalkItem)
      .Method("OnClickTalkNext", &M::OnClickTalkNext)
      .Method("OnClickTalkSkip", &M::OnClickTalkSkip)
      .Method("OnTypewriterEffectFinished", &M::OnTypewriterEffectFinished)
      .Method("AutoClickTalkNext", &M::AutoClickTalkNext);
}
BREVINK_TYPE(TalkManager)

}  // namespace brevink
