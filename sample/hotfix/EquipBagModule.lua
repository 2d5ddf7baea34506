-- The player's bag: the magic tools and the materials that the server puts at their positions, and the
-- bag dialog that shows them in two grids over one item detail.
local StubDlg = require("HotFix_Project.StubDlg")

local EquipBagModule = {}

local kPath = "UIRoot/Dlgs/EquipBag"
local kWeaponAll = 100
local kBagCapacity = 200
local kFirstHuoBi, kLastHuoBi = 1, 10

local function Fields(item)
  return ItemBase.Fields(item)
end

-- A currency's mirror has no place of its own in the server's bags: each kind gets one below the
-- positions the server uses, so that the grid keeps them apart.
local function CurrencyPos(item_type)
  return -100 - item_type
end

-- Whether the bag dialog shows an item: a currency only while the player has some.
local function Shown(item)
  local f = ItemBase.Fields(item)
  return f._bag_pos >= 0 or f._count > 0
end

local function Count(list)
  local n = 0
  for _ in pairs(list) do n = n + 1 end
  return n
end

local function Values(list)
  local out = {}
  local positions = {}
  for pos in pairs(list) do positions[#positions + 1] = pos end
  table.sort(positions)
  for _, pos in ipairs(positions) do out[#out + 1] = list[pos] end
  return out
end

-- Whether an item of this type fits one of the kinds; "any weapon" takes the weapon kinds.
local function Fits(item_type, valid_types)
  for _, valid in ipairs(valid_types) do
    if valid == item_type or (valid == kWeaponAll and item_type >= 100 and item_type <= 105) then return true end
  end
  return false
end

local methods = {}

function methods:Grid(name)
  return UI.Find(kPath .. "/" .. name, "ItemContainerShow")
end

function methods:IsShowing()
  return UI.IsActive(kPath)
end

-- Cells are named by bag position, so that a cell can be found by its item.
function methods:NameCells()
  for _, name in ipairs({"EquipGrid", "MatGrid"}) do
    for _, cell in ipairs(self:Grid(name):GetAllItemList()) do
      UI.SetName(cell, "Pos" .. ItemBase.Fields(cell:GetItem())._bag_pos)
    end
  end
end

-- Who wears the tool at a bag position, written into the tool: the client reads it, and never writes it.
function methods:WriteWearer(pos)
  local tool = self._equips[pos]
  if tool == nil then return end
  local wearer = DataControl.FindWearerOfBagPos(pos)
  FaQi.SetWearerCache(tool, wearer[1], wearer[2], wearer[3])
end

function methods:RemoveAllEquip()
  self._equips = {}
  if self:IsShowing() then self:Grid("EquipGrid"):Clear() end
end

function methods:RemoveAllMat()
  self._mats = {}
  if self:IsShowing() then self:Grid("MatGrid"):Clear() end
end

function methods:ClearAddedItems(request_msg_name) self._added = {} end
function methods:GetAddedItems() return self._added end

function methods:AddItem(item, pos, is_load_or_update)
  if item == nil then return false end
  local f = Fields(item)
  local is_tool = ItemBase.IsFaQi(f._type)
  if pos == nil or pos < 0 then pos = CurrencyPos(f._type) end
  ItemBase.SetBagPos(item, pos)
  local list = is_tool and self._equips or self._mats
  list[pos] = item
  if is_tool then self:WriteWearer(pos) end
  if not is_load_or_update then self._added[#self._added + 1] = item end
  if self:IsShowing() then
    local grid = self:Grid(is_tool and "EquipGrid" or "MatGrid")
    if Shown(item) then grid:AddItem(item) else grid:RemoveItem(pos) end
    self:NameCells()
  end
  return true
end

function methods:AddItemList(items, is_load_or_update)
  for _, item in ipairs(items) do
    local pos = Fields(item)._bag_pos
    self:AddItem(item, pos, is_load_or_update)
  end
  return true
end

function methods:GetItemCount(item_type, lv, uni_id)
  -- Currencies are the account's, whatever the bag mirrors of them.
  if item_type >= kFirstHuoBi and item_type <= kLastHuoBi then return DataControl.GetHuoBi(item_type) end
  local total = 0
  for _, list in ipairs({self._equips, self._mats}) do
    for _, item in pairs(list) do
      local f = Fields(item)
      if f._type == item_type and f._level == lv and f._uni_id == uni_id then total = total + f._count end
    end
  end
  return total
end

function methods:RemoveItem(pos)
  self._equips[pos] = nil
  if self:IsShowing() then self:Grid("EquipGrid"):RemoveItem(pos) end
end

function methods:RemoveMat(pos)
  self._mats[pos] = nil
  if self:IsShowing() then self:Grid("MatGrid"):RemoveItem(pos) end
end

function methods:GetEquipItemAt(pos) return self._equips[pos] end
function methods:GetMatItemAt(pos) return self._mats[pos] end

function methods:SeekMat(item_type, level, uni_id)
  for _, item in pairs(self._mats) do
    local f = Fields(item)
    if f._type == item_type and f._level == level and f._uni_id == uni_id then return item end
  end
  return nil
end

function methods:GetValidEquips(valid_types)
  local out = {}
  for _, item in ipairs(Values(self._equips)) do
    if Fits(Fields(item)._type, valid_types) then out[#out + 1] = item end
  end
  return out
end

function methods:GetValidFaQiByLv(lv, plus)
  local out = {}
  for _, item in ipairs(Values(self._equips)) do
    if Fields(item)._level == lv then out[#out + 1] = item end
  end
  return out
end

function methods:GetValidFaQiWithOrigQiWen() return {} end

function methods:GetValidMats(valid_types)
  if type(valid_types) ~= "table" then valid_types = {valid_types} end
  local out = {}
  for _, item in ipairs(Values(self._mats)) do
    if Fits(Fields(item)._type, valid_types) then out[#out + 1] = item end
  end
  return out
end

function methods:IsBagAlmostFull() return Count(self._equips) >= kBagCapacity end
function methods:GetEquipCount() return Count(self._equips) end
function methods:GetEquipCapacity() return kBagCapacity end
function methods:RecordAddedHuoBi(huobi_type, count) end

-- A unit's equipment changed at this position: the tool learns its wearer again and its cell is redrawn.
function methods:RefreshEquip(index)
  self:WriteWearer(index)
  if self:IsShowing() then self:Grid("EquipGrid"):RefreshItem(index) end
end

function methods:RefreshIsNew(bag_pos)
  if self:IsShowing() then
    self:Grid("EquipGrid"):RefreshItem(bag_pos)
    self:Grid("MatGrid"):RefreshItem(bag_pos)
  end
end

function methods:SetSortFlag(sort_flags)
  if self:IsShowing() then
    self:Grid("EquipGrid"):Sort()
    self:Grid("MatGrid"):Sort()
  end
end

-- The position of an item in its list, or nil.
local function PositionOf(list, item)
  for pos, held in pairs(list) do
    if held == item and pos >= 0 then return pos end
  end
  return nil
end

-- Selling one piece; the server's reply updates or removes the item and pays the spirit stones.
function methods:SellItem(bag_item)
  local f = Fields(bag_item)
  local is_tool = ItemBase.IsFaQi(f._type)
  local pos = PositionOf(is_tool and self._equips or self._mats, bag_item)
  if pos == nil then return end
  local bag_type = is_tool and 0 or 1
  CloudSave.SellBagItem(false, 0, bag_type, {pos}, {1}, function(items)
    Debug.Log("bag: sold the piece at " .. pos)
  end)
end

function methods:ShowUp()
  UI.SetActive(kPath, true)
  local tools = self:Grid("EquipGrid")
  tools:ShowItemList(Values(self._equips))
  local mats = {}
  for _, item in ipairs(Values(self._mats)) do
    if Shown(item) then mats[#mats + 1] = item end
  end
  self:Grid("MatGrid"):ShowItemList(mats)
  self:NameCells()
  tools:AutoSelect(0)
end

function methods:Close()
  UI.SetActive(kPath, false)
end

-- The HUD's quick sale: "OnClickSell" sells one piece of the first material.
function methods:OnQuickSell()
  local first = nil
  for pos in pairs(self._mats) do
    if pos >= 0 and (first == nil or pos < first) then first = pos end
  end
  if first ~= nil then self:SellItem(self._mats[first]) end
end

-- The bag's entries, for a look from outside: the names by position.
function methods:Describe()
  local lines = {}
  for _, item in ipairs(Values(self._equips)) do lines[#lines + 1] = ItemBase.GetName(item, true) end
  for _, item in ipairs(Values(self._mats)) do lines[#lines + 1] = ItemBase.GetName(item, true) end
  return table.concat(lines, ", ")
end

local current = nil

-- The bag that the client was given, for the other dialogs.
function EquipBagModule.Current() return current end

function EquipBagModule.new()
  local bag = StubDlg.new("EquipBag")
  current = bag
  bag._equips = {}
  bag._mats = {}
  bag._added = {}
  for name, method in pairs(methods) do rawset(bag, name, method) end
  AssetReference.Listen("UIRoot/MapHud/Bag", function(function_name)
    if function_name == "OnClickSell" then bag:OnQuickSell() end
  end)
  AssetReference.Listen(kPath, function(function_name)
    if function_name == "OnClickClose" then bag:Close() end
  end)
  return bag
end

return EquipBagModule
