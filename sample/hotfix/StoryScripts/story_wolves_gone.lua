-- The wolf hunt is done, but not over: the first pack is down when the wolf king leads the rest back out of
-- the woods. A story battle; won, the hunt is handed in.
local L = {
  zh = {
    howl = "林中传来一声长嚎，狼王率群狼卷土重来！",
    won = "群狼溃散，狼王倒下了，山林重归寂静。",
    lost = "狼王太强了……先回村休整吧。",
  },
  en = {
    howl = "A long howl rises from the woods: the wolf king leads the pack back!",
    won = "The pack breaks, the wolf king falls, and the woods are quiet again.",
    lost = "The wolf king is too strong... rest in the village first.",
  },
}

-- The preset enemy group of the wolf den: the pack, then the wolf demon with its healing fox.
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

  -- The wolf den, with no way back.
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
