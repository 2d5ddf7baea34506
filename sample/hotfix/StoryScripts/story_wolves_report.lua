-- Back at the chief's: the hunt is reported and rewarded.
local L = {
  zh = { chief = "林破军", report = "山狼已经驱散了。", reward = "辛苦了，这些灵石你拿去用吧。" },
  en = { chief = "Lin Pojun", report = "The wolves are driven off.", reward = "Well done. Take these spirit stones." },
}
local T = L[StoryLanguage or "zh"] or L.zh

local Story = {}
Story.__index = Story

function Story:Main()
  local ui, data = self.ui, self.data
  coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.report) }))
  coroutine.yield(ui:ShowBlackMaskAsync(0.5))
  coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.reward) }))
  self.quest:SubmitQuest(1002)
  coroutine.yield(ui:DismissTalk())
end

return Story
