-- The entry of the hot-update side: registers the implementations of the client's abstract classes.
local GameEngineHotFix = {}

function GameEngineHotFix.Initialize()
  local title = require("HotFix_Project.TitleDlgModule")
  TitleDlg.SetInstance(title.new())
  LoginDlg.SetInstance(require("HotFix_Project.LoginDlgModule").new())
  LoadingDlg.SetInstance(require("HotFix_Project.LoadingDlgModule").new())
  RealNameIdentityDlg.SetInstance(require("HotFix_Project.RealNameIdentityDlgModule").new())
  local parse = require("HotFix_Project.DataParse")
  DataParse.SetInstance(parse.new())
  Debug.Log("hot-update side initialized")
end

function GameEngineHotFix.Reset(reason)
  local title = require("HotFix_Project.TitleDlgModule")
  title.Reset(reason)
end

return GameEngineHotFix
