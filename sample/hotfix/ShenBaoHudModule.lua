-- The divine treasures on the map screen: the goddess statue's offering button, shown while the statue's
-- spring field is held, and the area panel that it and the statue's quick-use button open, which tells
-- what the field yields each turn with the statue's blessing.
local StubDlg = require("HotFix_Project.StubDlg")

local ShenBaoHudModule = {}

local HUD = "UIRoot/MapHud/ShenBaoHud"
local PANEL = HUD .. "/Area"
local STATUE_AREA = 1

local methods = {}

function methods:Redraw()
  local manager = UI.Find("UIRoot/Game/Progression", "TimeRewardManager")
  local area = manager:FindArea(self._area_id)
  local name = area ~= nil and area:GetName() or ""
  local count = 0
  for _, item in ipairs(manager:SummaryUnitMatsForArea(self._area_id)) do
    count = count + ItemBase.Fields(item)._count
  end
  UI.SetText(PANEL .. "/Yield", name .. UI.Localize("ui_area_turn_yield") .. " " .. tostring(count))
end

function methods:ShowUp(area_id)
  self._area_id = area_id
  UI.SetActive(PANEL, true)
  self:Redraw()
end

function methods:Refresh()
  if self._area_id ~= nil and UI.IsActive(PANEL) then self:Redraw() end
end

function ShenBaoHudModule.Install()
  local area_dlg = StubDlg.new("AreaDlg")
  for name, method in pairs(methods) do rawset(area_dlg, name, method) end
  AreaDlg.SetInstance(area_dlg)
  AssetReference.Listen(HUD, function(function_name)
    if function_name == "OnClickShenNvXiang" then area_dlg:ShowUp(STATUE_AREA) end
  end)
end

return ShenBaoHudModule
