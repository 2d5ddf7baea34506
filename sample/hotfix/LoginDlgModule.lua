-- The login dialog: the sample has no form to fill, so it makes a fresh account on the sample
-- server, logs in with it, keeps the token and enters the game.
local LoginDlgModule = {}
LoginDlgModule.__index = LoginDlgModule

function LoginDlgModule.new()
  return setmetatable({}, LoginDlgModule)
end

local function RandomText(length)
  local digits = {}
  for i = 1, length do
    digits[i] = string.char(string.byte("a") + math.random(0, 25))
  end
  return table.concat(digits)
end

function LoginDlgModule:ShowUp()
  local name = "tester" .. RandomText(6)
  local password = RandomText(16)
  Debug.Log("login: registering a new account")
  CloudSave.Register(name, password, function(registered)
    CloudSave.Login(name, password, function(reply)
      local token = string.match(reply, '"token":"([^"]+)"')
      if token == nil then
        Debug.LogError("login: the reply holds no token")
        return
      end
      LoginDlg.StoreToken(token)
      Debug.Log("login: logged in; connecting to the game")
      CloudSave.ConnectToSvr(false)
    end)
  end)
end

function LoginDlgModule:AutoLogin(username, password)
  CloudSave.Login(username, password, function(reply)
    local token = string.match(reply, '"token":"([^"]+)"')
    if token ~= nil then
      LoginDlg.StoreToken(token)
      CloudSave.ConnectToSvr(false)
    end
  end)
end

function LoginDlgModule:ClearToken()
  LoginDlg.DeleteToken()
end

function LoginDlgModule:GetLoginType()
  return 0
end

return LoginDlgModule
