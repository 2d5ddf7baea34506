// The widget-reference record of each dialog template: the component on a dialog template's root that
// holds the references the hot-update module of that dialog reads (widgets, labels, sub-objects). The
// client never reads them; what each record holds follows from its template, so most are empty here,
// and a template or module that needs more reaches its widgets by path. The pre-battle dialog's
// record, which the battle fills, lives with the battle's widgets.
#pragma once

#include "game/hotfix/asset_reference.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class GameObject;
class Label;

// clang-format off
/// Every dialog whose record holds nothing of its own.
#define BREVINK_PLAIN_ASSET_REFS(RECORD)                                                                    \
  RECORD(AccountDlg) RECORD(AchieveDlg) RECORD(ActivityDlg) RECORD(AreaDlg) RECORD(AreaPointDlg)            \
  RECORD(AreasDlg) RECORD(BuGaoLanDlg) RECORD(BuildingDetailDlg) RECORD(ChangePasswordDlg) RECORD(ChestDlg) \
  RECORD(ChooseBookDlg) RECORD(ChooseEquipDlg) RECORD(ChooseFaQiDlg) RECORD(ChooseTransferTargetDlg)        \
  RECORD(ChooseZhenYuanDlg) RECORD(ChooseZhuShouUnitDlg) RECORD(DaDianDlg) RECORD(DaZuoXiuXingDlg)          \
  RECORD(DengXianTaiDlg) RECORD(DockDlg) RECORD(DuiHuanDlg) RECORD(EquipBag) RECORD(EquipQiangHuaDlg)       \
  RECORD(FaBaoBag) RECORD(FeedBackDlg) RECORD(FuBenDlg) RECORD(FuBenShouHuoDlg) RECORD(FullScreenStoryDlg)  \
  RECORD(GeneralTipDlg) RECORD(GetRewardDlg) RECORD(GongFaLvUpDlg) RECORD(GongGaoDlg) RECORD(GuideDlg)      \
  RECORD(HeChengLingShiDlg) RECORD(HeroInfoDlg) RECORD(HuanQingMiJingDlg) RECORD(InputPlayerNameDlg)        \
  RECORD(JiuYouZhiMenDlg) RECORD(LianDanDlg) RECORD(LianGongDianDlg) RECORD(LianHuaXuanJingDlg)             \
  RECORD(LianQiDlg) RECORD(LingQuanLvUpDlg) RECORD(LingShiFangDlg) RECORD(LoadingDlg) RECORD(LoginDlg)      \
  RECORD(MailDlg) RECORD(MapPointDlg) RECORD(MapShengWangDlg) RECORD(MatCombineDlg) RECORD(MiJingDlg)       \
  RECORD(QiWenDlg) RECORD(QuestDlg) RECORD(RealNameIdentityDlg) RECORD(RegisterDlg)                         \
  RECORD(ResetPasswordDlg) RECORD(RongLianDlg) RECORD(ShenBaoDlg) RECORD(ShengWangDlg)                      \
  RECORD(ShengWangLvUpTipDlg) RECORD(ShopDlg) RECORD(ShopLingShouFengDlg) RECORD(ShopUnitDlg)               \
  RECORD(ShowItemDetailDlg) RECORD(ShowShopUnitDetailDlg) RECORD(ShowShopUnitSkinDetailDlg)                 \
  RECORD(ShowStoryDlg) RECORD(SingleAutoUseFuLuDlg) RECORD(SingleBattleMapStatePreviewDlg)                  \
  RECORD(SingleDanYaoDlg) RECORD(SingleFaQiDlg) RECORD(SingleFuLuDlg) RECORD(SingleGongFaDlg)               \
  RECORD(SingleLingShouDlg) RECORD(SingleMatDlg) RECORD(SingleQuestDlg) RECORD(SingleShenBaoDlg)            \
  RECORD(SingleXinFaDlg) RECORD(SuoYaoTaDlg) RECORD(TiLiDlg) RECORD(TianShuDlg) RECORD(TipReviewDlg)        \
  RECORD(TitleDlg) RECORD(TutorialMoveDlg) RECORD(UnregisterDlg) RECORD(XieYiDlg) RECORD(YouMingXuanFuDlg)  \
  RECORD(YunHaiTuDlg) RECORD(ZhenXingDlg) RECORD(ZhuanHuaLingQiDlg)
// clang-format on

#define BREVINK_DECLARE_PLAIN_ASSET_REF_(Dialog)         \
  class Dialog##AssetRef final : public AssetReference { \
   public:                                               \
    static void Describe(Type<Dialog##AssetRef>& type);  \
  };
BREVINK_PLAIN_ASSET_REFS(BREVINK_DECLARE_PLAIN_ASSET_REF_)
#undef BREVINK_DECLARE_PLAIN_ASSET_REF_

/// The free forging dialog; the flying-tool forge shares its template and adds the main material.
class LianQiFreeDlgAssetRef : public AssetReference {
 public:
  static void Describe(Type<LianQiFreeDlgAssetRef>& type);
};

class LianQiFeiXingDlgAssetRef final : public LianQiFreeDlgAssetRef {
 public:
  static void Describe(Type<LianQiFeiXingDlgAssetRef>& type);

  // The main material (zhucai): its count, its icon and the icon's inner background.
  Handle<Label> _zhucai_count_lb;
  Handle<GameObject> _zhucai_icon;
  Handle<GameObject> _zhucai_bg_in;
};

}  // namespace brevink
