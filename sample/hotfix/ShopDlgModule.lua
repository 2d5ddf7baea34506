-- The shop: asks the server for the shop's goods, lists them as shop cells and buys with one tap on a
-- cell; the cells check the price against the bag and send the purchase themselves.
local PanelDlg = require("HotFix_Project.PanelDlg")

local ShopDlgModule = {}

local kPath = "UIRoot/Dlgs/ShopDlg"
local kItemsPath = kPath .. "/List/Items"
local kRowHeight = 92

local methods = {}

function methods:GetShopId() return self._shop_id or 0 end
function methods:IsQuickBuy() return true end

function methods:GetItemPos(item)
  for _, cell in ipairs(self._cells) do
    if cell:GetItem() == item then return cell:GetPos() end
  end
  return -1
end

-- Lists the goods of the open shop as the server last sent them.
function methods:FillShop()
  local shop = UI.Find("UIRoot/Game/PlayerData", "ShopManager"):FindShop(self._shop_id)
  UI.ClearChildren(kItemsPath)
  self._cells = {}
  if shop == nil then return end
  for index, goods in ipairs(shop._items) do
    local cell = UI.Instantiate("UI/ShopItem", kItemsPath, "ShopItem")
    cell:Setup(ShopItemData.GetProduct(goods), goods._pos, ShopItemData.GetPrice(goods), goods._price_type == 1)
    UI.Place(cell, 0, -(index - 1) * kRowHeight)
    self._cells[#self._cells + 1] = cell
  end
end

function methods:ShowShop(shop_ids)
  self._shop_id = shop_ids[1]
  UI.SetActive(kPath, true)
  UI.SetText(kPath .. "/Talk", UI.Localize("ui_shop_talk_" .. self._shop_id))
  self:FillShop()
  CloudSave.GetShopInfo(self._shop_id, function(error_code)
    if error_code == 0 and UI.IsActive(kPath) then self:FillShop() end
  end)
end

-- One item of the open shop changed (after a purchase): its cell shows it again.
function methods:AddItem(item, item_price, pos, item_param)
  for _, cell in ipairs(self._cells) do
    if cell:GetPos() == pos then cell:Setup(item, pos, item_price, item_param == 1) end
  end
end

function methods:Reposition() end

function ShopDlgModule.new()
  local dialog = PanelDlg.new("ShopDlg", kPath, methods)
  dialog._cells = {}
  return dialog
end

return ShopDlgModule
