-- The parsing hooks of the client's data: items, mails and reply actions from their texts.
local DataParse = {}
DataParse.__index = DataParse

function DataParse.new()
  return setmetatable({}, DataParse)
end

function DataParse:ItemBase_Load(item_str)
  return nil
end

function DataParse:MailData_ParseAwards(award)
  return {}
end

return DataParse
