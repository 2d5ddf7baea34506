// Bodies that wait for the map assets' base, the map UI, the player data and the quest managers.
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/map/world/widgets/area_items.hpp"
#include "game/map/world/widgets/map_list_items.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// Day clock.
bool DynamicObjectManager::IsColorCorrectionByTimeEnabled() const {
  Unfinished("DynamicObjectManager.IsColorCorrectionByTimeEnabled: the app settings and the current grid map");
  return false;
}
bool DynamicObjectManager::IsStoryPlaying() const {
  Unfinished("DynamicObjectManager.IsStoryPlaying: StoryManager.IsPlaying");
  return false;
}
bool DynamicObjectManager::IsBattleRunning() const {
  Unfinished("DynamicObjectManager.IsBattleRunning: BattleManager's state");
  return false;
}
void DynamicObjectManager::AddDynamicObject(Handle<DynamicObjectDefine> /*obj*/) {
  Unfinished("DynamicObjectManager.AddDynamicObject");
}
void DynamicObjectManager::RemoveDynamicObject(Handle<DynamicObjectDefine> /*obj*/) {
  Unfinished("DynamicObjectManager.RemoveDynamicObject");
}
std::vector<Handle<DynamicObjectDefine>> DynamicObjectManager::GetDynamicObjectInVillage(int32_t /*village_id*/) const {
  Unfinished("DynamicObjectManager.GetDynamicObjectInVillage");
  return {};
}
bool DynamicObjectManager::IsBusyDoingAction(const DynamicObjectDefine& /*obj*/) const {
  Unfinished("DynamicObjectManager.IsBusyDoingAction");
  return false;
}
void DynamicObjectManager::MarkActionCompleted(DynamicObjectDefine& /*obj*/) {
  Unfinished("DynamicObjectManager.MarkActionCompleted");
}
void DynamicObjectManager::UpdateDynamicObjects(float /*t*/) {
  Unfinished("DynamicObjectManager.UpdateDynamicObjects");
}
const DynamicObjectActionRule* DynamicObjectManager::FindMatchAction(const DynamicObjectDefine& /*obj*/,
                                                                     float /*t*/) const {
  Unfinished("DynamicObjectManager.FindMatchAction");
  return nullptr;
}
void DynamicObjectManager::DoAction(Handle<DynamicObjectDefine> /*obj*/, const DynamicObjectActionRule& /*rule*/) {
  Unfinished("DynamicObjectManager.DoAction");
}
int32_t DynamicObjectManager::GetActionParameterInt(const DynamicObjectDefine& /*obj*/,
                                                    const DynamicObjectActionRule& /*rule*/,
                                                    std::string_view /*name*/) const {
  Unfinished("DynamicObjectManager.GetActionParameterInt");
  return 0;
}
float DynamicObjectManager::GetActionParameterFloat(const DynamicObjectDefine& /*obj*/,
                                                    const DynamicObjectActionRule& /*rule*/,
                                                    std::string_view /*name*/) const {
  Unfinished("DynamicObjectManager.GetActionParameterFloat");
  return 0;
}
Vector3 DynamicObjectManager::GetActionParameterVector3(const DynamicObjectDefine& /*obj*/,
                                                        const DynamicObjectActionRule& /*rule*/,
                                                        std::string_view /*name*/) const {
  Unfinished("DynamicObjectManager.GetActionParameterVector3");
  return Vector3(0.0f);
}
void DynamicObjectManager::OnResetModule() { Unfinished("DynamicObjectManager.OnResetModule"); }

// Flying.
bool FeiXingControl::IsClickMapInput() {
  Unfinished("FeiXingControl: the map's move input type");
  return false;
}
std::optional<Vector3> FeiXingControl::VisibleTapMarker() {
  Unfinished("FeiXingControl: the map's tap marker");
  return std::nullopt;
}
void FeiXingEnergyShow::Setup(const Handle<UnitModelControl>& /*player*/) {
  Unfinished("FeiXingEnergyShow.Setup: the HUD follower");
}
void FeiXingEnergyShow::SetForceInvisible(bool /*force_invisible*/) {
  Unfinished("FeiXingEnergyShow.SetForceInvisible: the HUD follower");
}

// Village overlay.
void VillageUIManager::Describe(Type<VillageUIManager>& type) {
  type.Base<Component>()
      .Field("_village_ui", &VillageUIManager::_village_ui)
      .Field("_title_lb", &VillageUIManager::_title_lb)
      .Field("_top_part", &VillageUIManager::_top_part)
      .Field("_unit_p", &VillageUIManager::_unit_p)
      .Field("_unit_obj", &VillageUIManager::_unit_obj)
      .Method("OnClickExitVillage", &VillageUIManager::OnClickExitVillage);
}
void VillageUIManager::ShowVillige(Handle<VillageDefine> /*village*/, bool /*is_init*/) {
  Unfinished("VillageUIManager.ShowVillige");
}
void VillageUIManager::OnClickExitVillage() { Unfinished("VillageUIManager.OnClickExitVillage"); }
void VillageUIManager::OnResetModule() { Unfinished("VillageUIManager.OnResetModule"); }
void VillageUIManager::DoExitVillage(bool /*is_reset_module*/) { Unfinished("VillageUIManager.DoExitVillage"); }
void VillageUIManager::AddBuildingShouHuo(Handle<BuildingShouHuo> /*shou_huo*/) {
  Unfinished("VillageUIManager.AddBuildingShouHuo");
}
void VillageUIManager::RefreshBuildingShouHuoIcons(const Ref<MenPaiBuildingData>& /*building_data*/) {
  Unfinished("VillageUIManager.RefreshBuildingShouHuoIcons");
}
void VillageUIManager::OnClickBuildingShouHuo(Handle<BuildingShouHuo> /*sender*/) {
  Unfinished("VillageUIManager.OnClickBuildingShouHuo");
}
void VillageUIManager::OnClickUnitHead(Handle<UnitHead> /*sender*/) { Unfinished("VillageUIManager.OnClickUnitHead"); }
void BuildingShouHuo::Describe(Type<BuildingShouHuo>& type) {
  type.Base<Component>().Field("_icon", &BuildingShouHuo::_icon).Method("OnClicked", &BuildingShouHuo::OnClicked);
}
void BuildingShouHuo::Setup(int32_t building_id, OnClicked_ on_clicked) {
  _building_id = building_id;
  _on_clicked = std::move(on_clicked);
}
void BuildingShouHuo::OnClicked() { Unfinished("BuildingShouHuo.OnClicked"); }
void BuildingShouHuo::SetVisible(bool /*is_visible*/) { Unfinished("BuildingShouHuo.SetVisible"); }

// Spirit-sense sweep.
void ShenShiTanChaEffect::Describe(Type<ShenShiTanChaEffect>& type) {
  type.Base<Component>()
      .Field("_visual_effect", &ShenShiTanChaEffect::_visual_effect)
      .Field("_detect_collider", &ShenShiTanChaEffect::_detect_collider)
      .Field("_expand_duration", &ShenShiTanChaEffect::_expand_duration)
      .Field("_start_radius", &ShenShiTanChaEffect::_start_radius)
      .Field("_max_radius", &ShenShiTanChaEffect::_max_radius);
}
void ShenShiTanChaEffect::Setup(float /*max_radius*/, Handle<UnitModelControl> /*caster*/) {
  Unfinished("ShenShiTanChaEffect.Setup");
}
void ShenShiTanChaEffect::Start() {}
void ShenShiTanChaEffect::OnTriggerEnter(Collider& /*other*/) {}
void ShenShiTanChaEffect::OnUpdateRadius(float /*radius*/) { Unfinished("ShenShiTanChaEffect.OnUpdateRadius"); }
void ShenShiTanChaEffect::OnUpdateRadiusComplete() { Unfinished("ShenShiTanChaEffect.OnUpdateRadiusComplete"); }
void ShenShiTanChaEffect::RecordMapLingQi(int32_t /*id*/) { Unfinished("ShenShiTanChaEffect.RecordMapLingQi"); }

// Area and list items.
void AreaItem::Describe(Type<AreaItem>& type) { type.Base<Component>(); }
void AreaItem::Setup(Ref<AreaData> /*area*/) { Unfinished("AreaItem.Setup"); }
void AreaItem::OnClicked() { Unfinished("AreaItem.OnClicked"); }
void AreaItem::OnClickGet() { Unfinished("AreaItem.OnClickGet"); }
void AreaPointItem::Describe(Type<AreaPointItem>& type) { type.Base<Component>(); }
void AreaPointItem::Setup(Ref<AreaPointData> /*area_point*/) { Unfinished("AreaPointItem.Setup"); }
Handle<UnitControl> AreaPointItem::GetZhuShouUnit() const {
  Unfinished("AreaPointItem.GetZhuShouUnit");
  return {};
}
void AreaPointItem::OnClicked() { Unfinished("AreaPointItem.OnClicked"); }
void AreaPointItem::OnClickZhuShou() { Unfinished("AreaPointItem.OnClickZhuShou"); }
void AreaPointItem::OnClickLvUp() { Unfinished("AreaPointItem.OnClickLvUp"); }
void AreaProfitCountDownShow::TypeTransformPair::Describe(Type<TypeTransformPair>& type) {
  type.Field("_type", &TypeTransformPair::_type)
      .Field("_p", &TypeTransformPair::_p)
      .Field("_count_lb", &TypeTransformPair::_count_lb);
}
void AreaProfitCountDownShow::Describe(Type<AreaProfitCountDownShow>& type) { type.Base<Component>(); }
void AreaProfitCountDownShow::StartCountDown(Ref<AreaData> /*area*/) {
  Unfinished("AreaProfitCountDownShow.StartCountDown");
}
void AreaProfitCountDownShow::StopCountDown() { Unfinished("AreaProfitCountDownShow.StopCountDown"); }
void AreaProfitCountDownShow::ShowProfit(const std::vector<Ref<ItemBase>>& /*cur_items*/,
                                         const std::vector<Ref<ItemBase>>& /*added_items*/) {
  Unfinished("AreaProfitCountDownShow.ShowProfit");
}
int32_t AreaProfitCountDownShow::GetAreaMaxCount(const Ref<AreaData>& /*area*/) {
  Unfinished("AreaProfitCountDownShow.GetAreaMaxCount");
  return 0;
}
int32_t AreaProfitCountDownShow::GetAreaCurCount(const Ref<AreaData>& /*area*/) {
  Unfinished("AreaProfitCountDownShow.GetAreaCurCount");
  return 0;
}
float AreaProfitCountDownShow::CountDownFill(double /*seconds_left*/, double /*elapsed*/, double /*unit_time*/) {
  Unfinished("AreaProfitCountDownShow.CountDownFill");
  return 0;
}
void BuGaoItem::Describe(Type<BuGaoItem>& type) { type.Base<Component>(); }
void BuGaoItem::Setup(int32_t /*quest_id*/) { Unfinished("BuGaoItem.Setup"); }
void BuGaoItem::RefreshState() { Unfinished("BuGaoItem.RefreshState"); }
void BuGaoItem::OnClicked() { Unfinished("BuGaoItem.OnClicked"); }
}  // namespace brevink

BREVINK_TYPE(brevink::VillageUIManager)
BREVINK_TYPE(brevink::BuildingShouHuo)
BREVINK_TYPE(brevink::ShenShiTanChaEffect)
BREVINK_TYPE(brevink::AreaItem)
BREVINK_TYPE(brevink::AreaPointItem)
BREVINK_TYPE(brevink::AreaProfitCountDownShow::TypeTransformPair)
BREVINK_TYPE(brevink::AreaProfitCountDownShow)
BREVINK_TYPE(brevink::BuGaoItem)
