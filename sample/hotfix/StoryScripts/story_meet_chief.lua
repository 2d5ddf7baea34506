-- The chief of Qingshi village greets the hero, a crane flies in with news of wolves, and the hero
-- chooses to help: the wolf hunt begins.
local L = {
  zh = {
    chief = "林破军",
    hello = "少侠远道而来，青石村欢迎你。",
    crane = "一只白鹤从山中飞来，落在村口。",
    news = "鹤带来消息：村外的山狼又下山了。",
    ask = "你愿意替村子驱逐山狼吗？",
    yes = "义不容辞。",
    later = "容我想想。",
    thanks = "好！山狼就在村东的林子里。",
    wait = "无妨，想好了再来找我。",
  },
  en = {
    chief = "Lin Pojun",
    hello = "You have come a long way, young hero. Qingshi village welcomes you.",
    crane = "A white crane glides down from the mountains and lands at the village gate.",
    news = "The crane brings word: the mountain wolves are coming down again.",
    ask = "Will you drive the wolves away for the village?",
    yes = "Gladly.",
    later = "Let me think it over.",
    thanks = "Good! The wolves are in the woods east of the village.",
    wait = "No hurry. Come back when you have decided.",
  },
}
local T = L[StoryLanguage or "zh"] or L.zh

local Story = {}
Story.__index = Story

function Story:Main()
  local ui, data, stage, camera = self.ui, self.data, self.stage, self.camera

  coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.hello) }))

  local crane = stage:NewActor("Actors/Crane", "crane")
  if crane then
    crane:SetPosition(20, 6, 20)
    camera:SetFollowTarget(crane)
    camera:EnableFollowMode()
    coroutine.yield(ui:ShowTalk({ data:Talk("", T.crane) }))
    coroutine.yield(crane:MoveToAsync(6, 0, 8, 2, 13))
    camera:RestoreFollowTargetToGlobalMap()
  end

  coroutine.yield(ui:ShowTalk({ data:Talk("", T.news), data:Talk(T.chief, T.ask) }))
  local choice = ui:ShowTalkChoice({ TalkChoice.new(T.yes, 0), TalkChoice.new(T.later, 0) })
  coroutine.yield(choice)

  if choice:GetTalkChoice() == 0 then
    coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.thanks) }))
    self.quest:ActivateQuest(1002)
  else
    coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.wait) }))
  end
  coroutine.yield(ui:DismissTalk())
end

return Story
