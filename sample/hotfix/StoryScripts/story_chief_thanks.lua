-- The first quest is done: before the hero sets out after the wolves, the chief hands over his gift.
local L = {
  zh = {
    chief = "林破军",
    gift = "这两张疾行符你带上。点燃一张，脚下便如生风。",
    talisman = "疾行符",
    farewell = "一路小心，少侠。",
  },
  en = {
    chief = "林破军|Lin Pojun",
    gift = "Take these two talismans of swift travel. Burn one, and the wind is at your heels.",
    talisman = "Swift travel",
    farewell = "Take care on the road, young hero.",
  },
}

local Story = {}
Story.__index = Story

function Story:Main()
  local T = L[StoryLanguage] or L.zh
  local ui, data = self.ui, self.data

  -- The chief holds out two strips of yellow paper.
  ui:ShowTalkItem("FuLu/jixing", T.talisman)
  coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.gift) }))
  ui:HideTalkItem()
  coroutine.yield(ui:ShowTalk({ data:Talk(T.chief, T.farewell) }))
  coroutine.yield(ui:DismissTalk())
end

return Story
