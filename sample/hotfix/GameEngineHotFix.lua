-- The entry of the hot-update side: registers the implementations of the client's abstract classes.
local GameEngineHotFix = {}

-- The dialogs that the sample does not draw: each gets a stand-in that answers and counts the calls.
local stand_ins = {
  "AccountDlg", "ChangePasswordDlg", "FeedBackDlg", "GongGaoDlg", "MailDlg", "RegisterDlg",
  "ResetPasswordDlg", "UnregisterDlg", "XieYiDlg", "ChooseBookDlg", "ChooseEquipDlg", "ChooseFaQiDlg",
  "ChooseTransferTargetDlg", "ChooseZhenYuanDlg", "DockDlg", "EquipQiangHuaDlg", "FaBaoBag", "GetRewardDlg",
  "MatCombineDlg", "ActivityDlg", "ShowItemDetailDlg", "SingleFaQiDlg", "SingleMatDlg", "HeChengLingShiDlg", "LianDanDlg",
  "LianHuaXuanJingDlg", "LianQiDlg", "LianQiFeiXingDlg", "LianQiFreeDlg", "LingShiFangDlg", "RongLianDlg",
  "ZhuanHuaLingQiDlg", "ChooseZhuShouUnitDlg", "DaZuoXiuXingDlg", "GongFaLvUpDlg",
  "ShenBaoDlg", "SingleDanYaoDlg", "SingleGongFaDlg", "SingleLingShouDlg", "SingleShenBaoDlg",
  "SingleXinFaDlg", "TianShuDlg", "AreaDlg", "AreaPointDlg", "AreasDlg", "BuildingDetailDlg",
  "ChestDlg", "DaDianDlg", "FuBenDlg", "FuBenShouHuoDlg", "HuanQingMiJingDlg", "JiuYouZhiMenDlg",
  "LianGongDianDlg", "LingQuanLvUpDlg", "MapPointDlg", "MapShengWangDlg", "MiJingDlg", "QiWenDlg",
  "ReadyBattleDlg", "SingleAutoUseFuLuDlg", "SingleBattleMapStatePreviewDlg", "SingleFuLuDlg", "SuoYaoTaDlg",
  "TiLiDlg", "TipReviewDlg", "YouMingXuanFuDlg", "AchieveDlg", "BuGaoLanDlg", "GuideDlg",
  "SingleQuestDlg", "TutorialMoveDlg", "DengXianTaiDlg", "DuiHuanDlg", "ShengWangDlg",
  "ShengWangLvUpTipDlg", "ShopLingShouFengDlg", "ShopUnitDlg", "ShowShopUnitDetailDlg",
  "ShowShopUnitSkinDetailDlg", "FullScreenStoryDlg", "GeneralTipDlg", "InputPlayerNameDlg", "ShowStoryDlg"
}

function GameEngineHotFix.Initialize()
  local title = require("HotFix_Project.TitleDlgModule")
  TitleDlg.SetInstance(title.new())
  LoginDlg.SetInstance(require("HotFix_Project.LoginDlgModule").new())
  LoadingDlg.SetInstance(require("HotFix_Project.LoadingDlgModule").new())
  RealNameIdentityDlg.SetInstance(require("HotFix_Project.RealNameIdentityDlgModule").new())
  local dialogs = {
    bag = require("HotFix_Project.EquipBagModule").new(),
    hero = require("HotFix_Project.HeroInfoDlgModule").new(),
    quest = require("HotFix_Project.QuestDlgModule").new(),
    shop = require("HotFix_Project.ShopDlgModule").new(),
  }
  EquipBag.SetInstance(dialogs.bag)
  HeroInfoDlg.SetInstance(dialogs.hero)
  QuestDlg.SetInstance(dialogs.quest)
  ShopDlg.SetInstance(dialogs.shop)
  require("HotFix_Project.HudViewsModule").Listen(dialogs)
  local bag = dialogs.bag
  YunHaiTuDlg.SetInstance(require("HotFix_Project.YunHaiTuDlgModule").new())
  local StubDlg = require("HotFix_Project.StubDlg")
  for _, name in ipairs(stand_ins) do
    _G[name].SetInstance(StubDlg.new(name))
  end
  AchieveDlg.SetInstance(require("HotFix_Project.AchieveDlgModule").new())
  require("HotFix_Project.StoryDialogsModule").Install()
  require("HotFix_Project.FuLuHudModule").Listen(bag)
  require("HotFix_Project.ShenBaoHudModule").Install()
  -- The battle's dialogs, over their stand-ins.
  for _, name in ipairs({"ZhenXingDlg", "SuoYaoTaDlg", "FuBenShouHuoDlg", "TipReviewDlg"}) do
    _G[name].SetInstance(require("HotFix_Project." .. name .. "Module").new())
  end
  local parse = require("HotFix_Project.DataParse")
  DataParse.SetInstance(parse.new())
  Debug.Log("hot-update side initialized")
end

function GameEngineHotFix.Reset(reason)
  local title = require("HotFix_Project.TitleDlgModule")
  title.Reset(reason)
end

return GameEngineHotFix
