-- The formation dialog: keeps the player's formations as the server sends them, answers which one is
-- active, and shows the active formation's slots so that the player can move the leading hero to
-- another slot (the server confirms the new arrangement with an update of the formation).
local StubDlg = require("HotFix_Project.StubDlg")

local ZhenXingDlgModule = {}

local kPanel = "UIRoot/ZhenXingDlg"
local kSlotCount = 3

local methods = {}

-- A formation list is "id^lv^unit|unit|..." records separated by commas.
function methods:LoadAllZhenXing(all_zhenxing_str)
  self._formations = {}
  for record in string.gmatch(all_zhenxing_str or "", "[^,]+") do
    local formation = ZhenFaData.Load(record)
    if formation ~= nil then self._formations[#self._formations + 1] = formation end
  end
  self:RefreshSlots()
end

function methods:UpdateZhenXing(zhenxing_str)
  local formation = ZhenFaData.Load(zhenxing_str or "")
  if formation == nil then return end
  for index, held in ipairs(self._formations) do
    if held._id == formation._id then
      self._formations[index] = formation
      self:RefreshSlots()
      return
    end
  end
  self._formations[#self._formations + 1] = formation
  self:RefreshSlots()
end

-- The first formation the server sent is the one in use.
function methods:GetActivatedZhenXing()
  return self._formations[1]
end

function methods:HaveZhenXing(zhenfa_id)
  for _, held in ipairs(self._formations) do
    if held._id == zhenfa_id then return true end
  end
  return false
end

function methods:ShowUp(enemy)
  self:RefreshSlots()
  FormationView.SetActive(kPanel, true)
end

-- Each slot shows its hero's name, or that it is empty.
function methods:RefreshSlots()
  local formation = self:GetActivatedZhenXing()
  local units = formation ~= nil and formation._units or {}
  for slot = 1, kSlotCount do
    local unit_id = units[slot] or 0
    local name = unit_id > 0 and DataControl.GetHeroName(unit_id) or ""
    if name == "" then name = "空位" end
    FormationView.SetText(kPanel .. "/Slot" .. (slot - 1) .. "/Label", name)
  end
end

-- The leading hero takes the slot; whoever stood there takes the hero's old place.
function methods:PlaceLeader(slot)
  local formation = self:GetActivatedZhenXing()
  if formation == nil then return end
  local units = {}
  for index = 1, kSlotCount do units[index] = formation._units[index] or 0 end
  local from = nil
  for index = 1, kSlotCount do
    if units[index] == self._leader then from = index end
  end
  if from == nil or from == slot then return end
  units[from], units[slot] = units[slot], units[from]
  CloudSave.SetupZhenXing(formation._id, units)
end

function methods:OnUIButtonMessage(function_name)
  if function_name == "OnClickClose" then
    FormationView.SetActive(kPanel, false)
    return
  end
  local slot = string.match(function_name, "^OnClickSlot(%d)$")
  if slot ~= nil then self:PlaceLeader(tonumber(slot) + 1) end
end

function ZhenXingDlgModule.new()
  local dialog = StubDlg.new("ZhenXingDlg")
  dialog._formations = {}
  -- The main hero of the account leads the formation.
  dialog._leader = 1000
  for name, method in pairs(methods) do rawset(dialog, name, method) end
  AssetReference.Listen(kPanel, function(function_name) dialog:OnUIButtonMessage(function_name) end)
  return dialog
end

return ZhenXingDlgModule
