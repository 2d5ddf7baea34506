// The widget-reference record of each dialog template: the component on a dialog template's root that
// holds the references the hot-update module of that dialog reads (widgets, labels, sub-objects). The
// client never reads them; what each record holds follows from its template, so most are empty here,
// and a template or module that needs more reaches its widgets by path. The pre-battle dialog's
// record, which the battle fills, lives with the battle's widgets.
#pragma once

#include "game/hotfix/asset_reference.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;

// clang-format off
/// The records of the dialogs whose records hold nothing of their own.
#define BREVINK_PLAIN_ASSET_REFS(RECORD)                                                                        \
  RECORD(AccountDlgAssetRef) RECORD(AchieveDlgAssetRef) RECORD(ActivityDlgAssetRef) RECORD(AreaDlgAssetRef)     \
  RECORD(AreaPointDlgAssetRef) RECORD(AreasDlgAssetRef) RECORD(BuGaoLanDlgAssetRef)                             \
  RECORD(BuildingDetailDlgAssetRef) RECORD(ChangePasswordDlgAssetRef) RECORD(ChestDlgAssetRef)                  \
  RECORD(ChooseBookDlgAssetRef) RECORD(ChooseEquipDlgAssetRef) RECORD(ChooseFaQiDlgAssetRef)                    \
  RECORD(ChooseTransferTargetDlgAssetRef) RECORD(ChooseZhenYuanDlgAssetRef)                                     \
  RECORD(ChooseZhuShouUnitDlgAssetRef) RECORD(DaDianDlgAssetRef) RECORD(DaZuoXiuXingDlgAssetRef)                \
  RECORD(DengXianTaiDlgAssetRef) RECORD(DockDlgAssetRef) RECORD(DuiHuanDlgAssetRef) RECORD(EquipBagAssetRef)    \
  RECORD(EquipQiangHuaDlgAssetRef) RECORD(FaBaoBagAssetRef) RECORD(FeedBackDlgAssetRef)                         \
  RECORD(FuBenDlgAssetRef) RECORD(FuBenShouHuoDlgAssetRef) RECORD(FullScreenStoryDlgAssetRef)                   \
  RECORD(GeneralTipDlgAssetRef) RECORD(GetRewardDlgAssetRef) RECORD(GongFaLvUpDlgAssetRef)                      \
  RECORD(GongGaoDlgAssetRef) RECORD(GuideDlgAssetRef) RECORD(HeChengLingShiDlgAssetRef)                         \
  RECORD(HeroInfoDlgAssetRef) RECORD(HuanQingMiJingDlgAssetRef) RECORD(InputPlayerNameDlgAssetRef)              \
  RECORD(JiuYouZhiMenDlgAssetRef) RECORD(LianDanDlgAssetRef) RECORD(LianGongDianDlgAssetRef)                    \
  RECORD(LianHuaXuanJingDlgAssetRef) RECORD(LianQiDlgAssetRef) RECORD(LingQuanLvUpDlgAssetRef)                  \
  RECORD(LingShiFangDlgAssetRef) RECORD(LoadingDlgAssetRef) RECORD(LoginDlgAssetRef) RECORD(MailDlgAssetRef)    \
  RECORD(MapPointDlgAssetRef) RECORD(MapShengWangDlgAssetRef) RECORD(MatCombineDlgAssetRef)                     \
  RECORD(MiJingDlgAssetRef) RECORD(QiWenDlgAssetRef) RECORD(QuestDlgAssetRef)                                   \
  RECORD(RealNameIdentityDlgAssetRef) RECORD(RegisterDlgAssetRef) RECORD(ResetPasswordDlgAssetRef)              \
  RECORD(RongLianDlgAssetRef) RECORD(ShenBaoDlgAssetRef) RECORD(ShengWangDlgAssetRef)                           \
  RECORD(ShengWangLvUpTipDlgAssetRef) RECORD(ShopDlgAssetRef) RECORD(ShopLingShouFengDlgAssetRef)               \
  RECORD(ShopUnitDlgAssetRef) RECORD(ShowItemDetailDlgAssetRef) RECORD(ShowShopUnitDetailDlgAssetRef)           \
  RECORD(ShowShopUnitSkinDetailDlgAssetRef) RECORD(ShowStoryDlgAssetRef) RECORD(SingleAutoUseFuLuDlgAssetRef)   \
  RECORD(SingleBattleMapStatePreviewDlgAssetRef) RECORD(SingleDanYaoDlgAssetRef) RECORD(SingleFaQiDlgAssetRef)  \
  RECORD(SingleFuLuDlgAssetRef) RECORD(SingleGongFaDlgAssetRef) RECORD(SingleLingShouDlgAssetRef)               \
  RECORD(SingleMatDlgAssetRef) RECORD(SingleQuestDlgAssetRef) RECORD(SingleShenBaoDlgAssetRef)                  \
  RECORD(SingleXinFaDlgAssetRef) RECORD(SuoYaoTaDlgAssetRef) RECORD(TiLiDlgAssetRef) RECORD(TianShuDlgAssetRef) \
  RECORD(TipReviewDlgAssetRef) RECORD(TitleDlgAssetRef) RECORD(TutorialMoveDlgAssetRef)                         \
  RECORD(UnregisterDlgAssetRef) RECORD(XieYiDlgAssetRef) RECORD(YouMingXuanFuDlgAssetRef)                       \
  RECORD(YunHaiTuDlgAssetRef) RECORD(ZhenXingDlgAssetRef) RECORD(ZhuanHuaLingQiDlgAssetRef)
// clang-format on

#define BREVINK_DECLARE_PLAIN_ASSET_REF_(Record) \
  class Record final : public AssetReference {   \
   public:                                       \
    static void Describe(Type<Record>& type);    \
  };
BREVINK_PLAIN_ASSET_REFS(BREVINK_DECLARE_PLAIN_ASSET_REF_)
#undef BREVINK_DECLARE_PLAIN_ASSET_REF_

/// The free forging dialog's record; the flying-tool forge's record is one of it with the main material added.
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
