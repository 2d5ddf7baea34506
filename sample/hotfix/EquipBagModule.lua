-- The player's bag: the magic tools and the materials that the server puts at their positions. It holds
-- them for the client's rules; drawing it is left to the item widgets.
local StubDlg = require("HotFix_Project.StubDlg")

local EquipBagModule = {}

local function Fields(item)
  return ItemBase.Fields(item)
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

local methods = {}

function methods:RemoveAllEquip() self._equips = {} end
function methods:RemoveAllMat() self._mats = {} end
function methods:ClearAddedItems(request_msg_name) self._added = {} end
function methods:GetAddedItems() return self._added end

function methods:AddItem(item, pos, is_load_or_update)
  if item == nil then return false end
  local f = Fields(item)
  local list = ItemBase.IsFaQi(f._type) and self._equips or self._mats
  if pos == nil or pos < 0 then
    -- A currency mirror: one entry per kind.
    pos = -1000 - f._type
  end
  list[pos] = item
  if not is_load_or_update then self._added[#self._added + 1] = item end
  return true
end

function methods:AddItemList(items, is_load_or_update)
  for _, item in ipairs(items) do
    local f = Fields(item)
    local list = ItemBase.IsFaQi(f._type) and self._equips or self._mats
    local pos = f._bag_pos
    if pos == nil or pos < 0 then pos = Count(list) end
    list[pos] = item
    if not is_load_or_update then self._added[#self._added + 1] = item end
  end
  return true
end

function methods:GetItemCount(item_type, lv, uni_id)
  local total = 0
  for _, list in ipairs({self._equips, self._mats}) do
    for _, item in pairs(list) do
      local f = Fields(item)
      if f._type == item_type and f._level == lv and f._uni_id == uni_id then total = total + f._count end
    end
  end
  return total
end

function methods:RemoveItem(pos) self._equips[pos] = nil end
function methods:RemoveMat(pos) self._mats[pos] = nil end
function methods:GetEquipItemAt(pos) return self._equips[pos] end
function methods:GetMatItemAt(pos) return self._mats[pos] end

function methods:SeekMat(item_type, level, uni_id)
  for _, item in pairs(self._mats) do
    local f = Fields(item)
    if f._type == item_type and f._level == level and f._uni_id == uni_id then return item end
  end
  return nil
end

function methods:GetValidEquips(valid_types) return Values(self._equips) end
function methods:GetValidFaQiByLv(lv, plus) return Values(self._equips) end
function methods:GetValidFaQiWithOrigQiWen() return {} end
function methods:GetValidMats(valid_types) return Values(self._mats) end
function methods:IsBagAlmostFull() return false end
function methods:GetEquipCount() return Count(self._equips) end
function methods:GetEquipCapacity() return 200 end
function methods:RecordAddedHuoBi(huobi_type, count) end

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

-- The bag's button: "OnClickSell" sells one piece of the first material.
function methods:OnUIButtonMessage(function_name)
  if function_name ~= "OnClickSell" then return end
  local first = nil
  for pos in pairs(self._mats) do
    if pos >= 0 and (first == nil or pos < first) then first = pos end
  end
  if first ~= nil then self:SellItem(self._mats[first]) end
end

-- The bag's entries, for a look from outside: "equip" or "mat", and the names by position.
function methods:Describe()
  local lines = {}
  for _, item in ipairs(Values(self._equips)) do lines[#lines + 1] = ItemBase.GetName(item, true) end
  for _, item in ipairs(Values(self._mats)) do lines[#lines + 1] = ItemBase.GetName(item, true) end
  return table.concat(lines, ", ")
end

function EquipBagModule.new()
  local bag = StubDlg.new("EquipBag")
  bag._equips = {}
  bag._mats = {}
  bag._added = {}
  for name, method in pairs(methods) do rawset(bag, name, method) end
  AssetReference.Listen("UIRoot/Bag", function(function_name) bag:OnUIButtonMessage(function_name) end)
  return bag
end

return EquipBagModule
