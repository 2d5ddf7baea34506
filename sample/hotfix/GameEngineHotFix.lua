-- The entry of the hot-update side: registers the implementations of the client's abstract classes.
local GameEngineHotFix = {}

-- The dialogs that the sample does not draw: each gets a stand-in that answers and counts the calls.
local stand_ins = {
  "AccountDlg", "ChangePasswordDlg", "FeedBackDlg", "GongGaoDlg", "MailDlg", "RegisterDlg",
  "ResetPasswordDlg", "UnregisterDlg", "XieYiDlg", "ChooseBookDlg", "ChooseEquipDlg", "ChooseFaQiDlg",
  "ChooseTransferTargetDlg", "ChooseZhenYuanDlg", "DockDlg", "EquipQiangHuaDlg", "FaBaoBag", "GetRewardDlg",
  "MatCombineDlg", "HeroInfoDlg", "ActivityDlg", "ShowItemDetailDlg", "SingleFaQiDlg", "SingleMatDlg", "HeChengLingShiDlg", "LianDanDlg",
  "LianHuaXuanJingDlg", "LianQiDlg", "LianQiFeiXingDlg", "LianQiFreeDlg", "LingShiFangDlg", "RongLianDlg",
  "ZhuanHuaLingQiDlg", "ChooseZhuShouUnitDlg", "DaZuoXiuXingDlg", "GongFaLvUpDlg",
  "ShenBaoDlg", "SingleDanYaoDlg", "SingleGongFaDlg", "SingleLingShouDlg", "SingleShenBaoDlg",
  "SingleXinFaDlg", "TianShuDlg", "AreaDlg", "AreaPointDlg", "AreasDlg", "BuildingDetailDlg",
  "ChestDlg", "DaDianDlg", "FuBenDlg", "FuBenShouHuoDlg", "HuanQingMiJingDlg", "JiuYouZhiMenDlg",
  "LianGongDianDlg", "LingQuanLvUpDlg", "MapPointDlg", "MapShengWangDlg", "MiJingDlg", "QiWenDlg",
  "ReadyBattleDlg", "SingleAutoUseFuLuDlg", "SingleBattleMapStatePreviewDlg", "SingleFuLuDlg", "SuoYaoTaDlg",
  "TiLiDlg", "TipReviewDlg", "YouMingXuanFuDlg", "AchieveDlg", "BuGaoLanDlg", "GuideDlg",
  "QuestDlg", "SingleQuestDlg", "TutorialMoveDlg", "DengXianTaiDlg", "DuiHuanDlg", "ShengWangDlg",
  "ShengWangLvUpTipDlg", "ShopDlg", "ShopLingShouFengDlg", "ShopUnitDlg", "ShowShopUnitDetailDlg",
  "ShowShopUnitSkinDetailDlg", "FullScreenStoryDlg", "GeneralTipDlg", "InputPlayerNameDlg", "ShowStoryDlg"
}

function GameEngineHotFix.Initialize()
  local title = require("HotFix_Project.TitleDlgModule")
  TitleDlg.SetInstance(title.new())
  LoginDlg.SetInstance(require("HotFix_Project.LoginDlgModule").new())
  LoadingDlg.SetInstance(require("HotFix_Project.LoadingDlgModule").new())
  RealNameIdentityDlg.SetInstance(require("HotFix_Project.RealNameIdentityDlgModule").new())
  local bag = require("HotFix_Project.EquipBagModule").new()
  EquipBag.SetInstance(bag)
  ZhenXingDlg.SetInstance(require("HotFix_Project.ZhenXingDlgModule").new())
  YunHaiTuDlg.SetInstance(require("HotFix_Project.YunHaiTuDlgModule").new())
  local StubDlg = require("HotFix_Project.StubDlg")
  for _, name in ipairs(stand_ins) do
    _G[name].SetInstance(StubDlg.new(name))
  end
  AchieveDlg.SetInstance(require("HotFix_Project.AchieveDlgModule").new())
  require("HotFix_Project.FuLuHudModule").Listen(bag)
  local parse = require("HotFix_Project.DataParse")
  DataParse.SetInstance(parse.new())
  Debug.Log("hot-update side initialized")
end

function GameEngineHotFix.Reset(reason)
  local title = require("HotFix_Project.TitleDlgModule")
  title.Reset(reason)
end

return GameEngineHotFix
