-- The mountain god's shrine by the road: the hero stops, bows, and an old voice answers from the incense.
local L = {
  zh = {
    shrine = "路旁一座山神祠，香火未断。",
    bow = "你在祠前拜了三拜。",
    voice = "香烟里传来一个苍老的声音：“山狼之患，在东林。”",
  },
  en = {
    shrine = "A small shrine to the mountain god stands by the road; its incense still burns.",
    bow = "You bow three times before the shrine.",
    voice = "An old voice speaks from the smoke: \"The wolves come from the eastern woods.\"",
  },
}

local Story = {}
Story.__index = Story

function Story:Main()
  local T = L[StoryLanguage] or L.zh
  local ui, data = self.ui, self.data
  coroutine.yield(ui:ShowTalk({ data:Talk("", T.shrine), data:Talk("", T.bow), data:Talk("", T.voice) }))
  coroutine.yield(ui:DismissTalk())
end

return Story
