-- The parsing hooks of the client's data: items and reward lists from their texts. An item is
-- "type^level^uni_id^count"; a magic tool may add its quality, its forge level and its properties'
-- four-character codes joined by "|"; a reward list joins items by ",".
local DataParse = {}
DataParse.__index = DataParse

function DataParse.new()
  return setmetatable({}, DataParse)
end

local function Split(text, separator)
  local parts = {}
  local start = 1
  while true do
    local at = string.find(text, separator, start, true)
    if not at then
      parts[#parts + 1] = string.sub(text, start)
      return parts
    end
    parts[#parts + 1] = string.sub(text, start, at - 1)
    start = at + 1
  end
end

local function Whole(text)
  if text == nil or not string.match(text, "^%-?%d+$") then return nil end
  return math.tointeger(tonumber(text))
end

function DataParse:ItemBase_Load(item_str)
  if item_str == nil or item_str == "" then return nil end
  local fields = Split(item_str, "^")
  if #fields < 4 then return nil end
  local values = {}
  for index = 1, 4 do
    values[index] = Whole(fields[index])
    if values[index] == nil then return nil end
  end
  local item_type, level, uni_id, count = values[1], values[2], values[3], values[4]
  if ItemBase.IsFaQi(item_type) then
    local quality = Whole(fields[5]) or 0
    if fields[7] ~= nil and fields[7] ~= "" then
      return FaQi.newWithProperties(item_type, level, uni_id, count, quality, Whole(fields[6]) or 0, fields[7])
    end
    return FaQi.new(item_type, level, uni_id, count, quality)
  end
  return Mat.new(item_type, level, uni_id, count)
end

function DataParse:MailData_ParseAwards(award)
  local items = {}
  if award == nil or award == "" then return items end
  for _, text in ipairs(Split(award, ",")) do
    local item = self:ItemBase_Load(text)
    if item ~= nil then items[#items + 1] = item end
  end
  return items
end

-- The sample's server sends no mails and no action lists.
function DataParse:MailData_Load(v) return nil end
function DataParse:MailUpdateData_Load(v) return nil end
function DataParse:ActionData_Load(action) return nil end

return DataParse
