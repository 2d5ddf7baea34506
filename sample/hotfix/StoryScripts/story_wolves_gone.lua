-- The wolf hunt is done, but not over: the last wolves are down when their king comes out of the woods.
-- A story battle; won, the hunt is handed in.
local L = {
  zh = {
    howl = "林中传来一声长嚎，狼王现身了！",
    won = "狼王倒下了，山林重归寂静。",
    lost = "狼王太强了……先回村休整吧。",
  },
  en = {
    howl = "A long howl rises from the woods: the wolf king appears!",
    won = "The wolf king falls, and the woods are quiet again.",
    lost = "The wolf king is too strong... rest in the village first.",
  },
}

-- The preset enemy group of the wolf king and his den.
local WOLF_DEN = 1

local Story = {}
Story.__index = Story

function Story:Main()
  local T = L[StoryLanguage] or L.zh
  local ui, data = self.ui, self.data

  -- The woods east of the village. A howl; the music turns.
  self.sound:PlayBackground("battle")
  coroutine.yield(ui:ShowTalk({ data:Talk("", T.howl) }))
  coroutine.yield(ui:DismissTalk())

  -- The wolf king's den, with no way back.
  local fight = self.battle:EnterBattle(WOLF_DEN)
  fight._allow_retreat = false
  coroutine.yield(fight)

  if fight._win_or_loss then
    coroutine.yield(ui:ShowTalk({ data:Talk("", T.won) }))
    self.quest:SubmitQuest(1006)
  else
    coroutine.yield(ui:ShowTalk({ data:Talk("", T.lost) }))
  end
  coroutine.yield(ui:DismissTalk())
end

return Story
