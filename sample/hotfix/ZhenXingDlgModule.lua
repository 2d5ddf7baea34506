-- The formation dialog, as far as the world map needs it: it keeps the player's formations from the
-- server's formation records ("id^level^unit|unit|unit", several joined by ",") and names the active
-- one, the first kept. It draws nothing.
local StubDlg = require("HotFix_Project.StubDlg")

local ZhenXingDlgModule = {}

local methods = {}

local function Records(text)
  local records = {}
  if text == nil then return records end
  for record in string.gmatch(text, "[^,]+") do
    local zhenfa = ZhenFaData.Load(record)
    if zhenfa ~= nil then records[#records + 1] = zhenfa end
  end
  return records
end

function methods:LoadAllZhenXing(all_zhenxing_str)
  self._zhenfas = Records(all_zhenxing_str)
end

function methods:UpdateZhenXing(zhenxing_str)
  for _, zhenfa in ipairs(Records(zhenxing_str)) do
    local replaced = false
    for index, kept in ipairs(self._zhenfas) do
      if kept._id == zhenfa._id then
        self._zhenfas[index] = zhenfa
        replaced = true
      end
    end
    if not replaced then self._zhenfas[#self._zhenfas + 1] = zhenfa end
  end
end

function methods:GetActivatedZhenXing()
  return self._zhenfas[1]
end

function methods:HaveZhenXing(zhenfa_id)
  for _, kept in ipairs(self._zhenfas) do
    if kept._id == zhenfa_id then return true end
  end
  return false
end

function ZhenXingDlgModule.new()
  local dialog = StubDlg.new("ZhenXingDlg")
  dialog._zhenfas = {}
  for name, method in pairs(methods) do rawset(dialog, name, method) end
  return dialog
end

return ZhenXingDlgModule
