-- The chief thanks the hero for the first visit and hands over the reward of the village.
local L = {
  zh = { chief = "林破军", thanks = "多谢少侠。这是青石村的一点心意。" },
  en = { chief = "Lin Pojun", thanks = "Thank you, young hero. A small gift from Qingshi village." },
}
local T = L[StoryLanguage or "zh"] or L.zh

local Story = {}
Story.__index = Story

function Story:Main()
  coroutine.yield(self.ui:ShowTalk({ self.data:Talk(T.chief, T.thanks) }))
  coroutine.yield(self.asset:SubmitAssetAsync(10))
  coroutine.yield(self.ui:DismissTalk())
end

return Story
