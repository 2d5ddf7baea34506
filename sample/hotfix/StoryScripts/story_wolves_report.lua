-- Back at the village gate after the hunt. The hero reports, the chief asks for the wolf king's pelts for
-- the villagers' winter coats, and pays for them.
local L = {
  zh = {
    chief = "林破军",
    hero = "main_player",
    report = "村长，山狼已经驱散了，狼王也伏诛了。",
    pelts = "好！狼王的皮毛正好给村里人做冬衣，能交给我吗？",
    hand = "你把狼皮交给了村长。",
    reward = "辛苦了，这些灵石你拿去用吧。",
  },
  en = {
    chief = "林破军|Lin Pojun",
    hero = "main_player",
    report = "Chief, the wolves are driven off, and their king is dead.",
    pelts = "Well done! The wolf king's pelts would make winter coats for the village. Will you give them to me?",
    hand = "You hand the pelts to the chief.",
    reward = "Thank you. Take these spirit stones.",
  },
}

local PELT_QUEST = 1005
local NOT_HELD = 0
-- How many steps the story waits for the server to hand over the quest: ten seconds at thirty steps.
local REPLY_STEPS = 300

local Story = {}
Story.__index = Story

function Story:Main()
  local T = L[StoryLanguage] or L.zh
  local ui, data, quest = self.ui, self.data, self.quest

  -- The village gate. The hero comes back from the woods.
  coroutine.yield(ui:ShowTalk({ data:Talk(T.hero, T.report), data:Talk(T.chief, T.pelts) }))

  -- The chief takes the pelts: the item quest is taken up and handed in once the server has it.
  quest:ActivateQuest(PELT_QUEST)
  for _ = 1, REPLY_STEPS do
    if quest:QueryQuestState(PELT_QUEST) ~= NOT_HELD then break end
    coroutine.yield()
  end
  if quest:QueryQuestState(PELT_QUEST) ~= NOT_HELD then
    coroutine.yield(ui:ShowBlackMaskAsync(0.5))
    coroutine.yield(ui:ShowTalk({ data:Talk("", T.hand) }))
    quest:SubmitQuest(PELT_QUEST)
    coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.reward) }))
  end
  coroutine.yield(ui:DismissTalk())
end

return Story
