-- The opening of the quest line, at the gate of Qingshi village. The chief greets the hero, a white crane
-- glides in with news of the wolves, and the hero chooses. Saying yes takes up the wolf hunt and ends the
-- first quest, whose end brings the chief's gift.
local L = {
  zh = {
    chief = "林破军",
    hero = "main_player",
    hello = "少侠远道而来，青石村欢迎你。",
    crane = "一只白鹤从山中飞来，落在村口。",
    news = "鹤带来消息：村外的山狼又下山了。",
    worry = "山狼？村里的人可还安好？",
    ask = "你愿意替村子驱逐山狼吗？",
    yes = "义不容辞。",
    later = "容我想想。",
    thanks = "好！山狼就在村东的林子里。",
    wait = "无妨，想好了再来找我。",
  },
  en = {
    chief = "林破军|Lin Pojun",
    hero = "main_player",
    hello = "You have come a long way, young hero. Qingshi village welcomes you.",
    crane = "A white crane glides down from the mountains and lands at the village gate.",
    news = "The crane brings word: the mountain wolves are coming down again.",
    worry = "Wolves? Is everyone in the village safe?",
    ask = "Will you drive the wolves away for the village?",
    yes = "Gladly.",
    later = "Let me think it over.",
    thanks = "Good! The wolves are in the woods east of the village.",
    wait = "No hurry. Come back when you have decided.",
  },
}

local Story = {}
Story.__index = Story

function Story:Main()
  local T = L[StoryLanguage] or L.zh
  local ui, data, stage, camera = self.ui, self.data, self.stage, self.camera
  local function chief(line) return data:Talk(T.chief, line) end
  local function narrator(line) return data:Talk("", line) end
  local function hero(line) return data:Talk(T.hero, line) end

  -- The village gate. The chief steps forward.
  coroutine.yield(ui:ShowTalk({ chief(T.hello) }))

  -- A crane glides down from the mountains; the camera follows it to the gate, then returns.
  local crane = stage:NewActor("Actors/Crane", "crane")
  if crane then
    crane:SetPosition(20, 6, 20)
    camera:SetFollowTarget(crane)
    camera:EnableFollowMode()
    coroutine.yield(ui:ShowTalk({ narrator(T.crane) }))
    coroutine.yield(crane:MoveToAsync(6, 0, 8, 2, 13))
    camera:RestoreFollowTargetToGlobalMap()
  end

  -- The news; the hero worries, and the chief asks.
  coroutine.yield(ui:ShowTalk({ narrator(T.news), hero(T.worry), chief(T.ask) }))
  local choice = ui:ShowTalkChoice({ TalkChoice.new(T.yes, 0), TalkChoice.new(T.later, 0) })
  coroutine.yield(choice)

  if choice:GetTalkChoice() == 0 then
    -- Yes: the hunt is on, and the meeting with the chief is done.
    self.quest:ActivateQuest(1006)
    coroutine.yield(ui:ShowTalk({ chief(T.thanks) }))
    self.quest:SubmitQuest(1001)
  else
    coroutine.yield(ui:ShowTalk({ chief(T.wait) }))
  end
  coroutine.yield(ui:DismissTalk())
end

return Story
