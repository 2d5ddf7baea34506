-- The hero sheet: the main hero's name and cultivation, its five equipment slots and its attributes. A tap
-- on an empty slot puts on the best fitting tool that nobody wears; a tap on a filled slot takes it off.
local PanelDlg = require("HotFix_Project.PanelDlg")
local EquipBagModule = require("HotFix_Project.EquipBagModule")

local HeroInfoDlgModule = {}

local kPath = "UIRoot/Dlgs/HeroInfoDlg"
local kMainHero = 1000
local kSlotCount = 5
-- The kind each slot takes, by slot number: any weapon, then the two treasures, shoes and the flying tool.
local kSlotTypes = {[0] = 100, [1] = 301, [2] = 302, [3] = 303, [4] = 201}

local methods = {}

function methods:GetCurUnit()
  return DataControl.FindHeroById(kMainHero)
end

function methods:IsShowing()
  return UI.IsActive(kPath)
end

local function SuitOf(unit)
  return unit._data._suit_index
end

-- The tool the unit wears in a slot of its active suit, or nil.
local function WornAt(unit, slot_id)
  local bag = EquipBagModule.Current()
  for _, tool in ipairs(bag:GetValidEquips({100, 201, 301, 302, 303})) do
    local pos = ItemBase.Fields(tool)._bag_pos
    local wearer = DataControl.FindWearerOfBagPos(pos)
    local slot = SuitOf(unit) == 1 and wearer[3] or wearer[2]
    if wearer[1] == unit:GetUnitId() and slot == slot_id then return tool end
  end
  return nil
end

-- The best tool of the slot's kind that no unit wears: the highest level, then the latest gained.
local function FreeToolFor(slot_id)
  local best, best_fields = nil, nil
  for _, tool in ipairs(EquipBagModule.Current():GetValidEquips({kSlotTypes[slot_id]})) do
    local f = ItemBase.Fields(tool)
    local free = DataControl.FindWearerOfBagPos(f._bag_pos)[1] == 0
    if free and (best == nil or f._level > best_fields._level or
                 (f._level == best_fields._level and f._bag_pos > best_fields._bag_pos)) then
      best, best_fields = tool, f
    end
  end
  return best
end

function methods:OnSlotClicked(slot)
  local unit = self:GetCurUnit()
  if unit == nil then return end
  local slot_id = slot._slot_id
  local worn = slot:GetItem()
  if worn ~= nil then
    CloudSave.UnitChangeEquip(unit:GetUnitId(), SuitOf(unit), slot_id, false, -1)
    return
  end
  local tool = FreeToolFor(slot_id)
  if tool == nil then
    Debug.Log("hero: nothing to put on in slot " .. slot_id)
    return
  end
  CloudSave.UnitChangeEquip(unit:GetUnitId(), SuitOf(unit), slot_id, true, ItemBase.Fields(tool)._bag_pos)
end

function methods:RefreshUnit()
  if not self:IsShowing() then return end
  local unit = self:GetCurUnit()
  if unit == nil then return end
  UI.SetText(kPath .. "/Name", unit._data._name)
  UI.SetText(kPath .. "/Level", unit._data:GetXiuWeiName())
  for slot_id = 0, kSlotCount - 1 do
    local slot = UI.Find(kPath .. "/Slots/Slot" .. slot_id, "ItemSlot")
    slot:Setup(unit, WornAt(unit, slot_id), kSlotTypes[slot_id], function(clicked) self:OnSlotClicked(clicked) end)
  end
  UI.Find(kPath .. "/Attrs", "UnitAttrDetail"):ShowUnitAttr(unit, unit._state, unit._data)
end

function methods:ShowUp()
  UI.SetActive(kPath, true)
  self:RefreshUnit()
end

function methods:UpdateChooseEquipItem(updated_item)
  self:RefreshUnit()
end

function methods:RefreshUnitSkin(unit_id)
  self:RefreshUnit()
end

function HeroInfoDlgModule.new()
  return PanelDlg.new("HeroInfoDlg", kPath, methods)
end

return HeroInfoDlgModule
