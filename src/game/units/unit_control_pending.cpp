// Bodies of the unit component that are still being written.
#include "game/items/faqi.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

// The third parameter, a ZhenFaHud handle, sets this overload apart from the one that takes a
// UnitHudInfoControl handle by const reference.
Handle<UnitBattleControl> UnitControl::AddToBattle(bool, bool, Handle<ZhenFaHud>) {
  Unfinished("UnitControl.AddToBattle");
  return {};
}
// Yields an empty string. The UnitHudInfoControl overload of AddToBattle passes this result to
// SetName as the name of the battle object.
std::string UnitControl::GetObjectName(bool) const {
  Unfinished("UnitControl.GetObjectName");
  return {};
}
// Yields an empty handle, so callers have to test it before use.
Handle<UnitModelControl> UnitControl::AddToGlobalMap(Vector3, bool) {
  Unfinished("UnitControl.AddToGlobalMap");
  return {};
}
void UnitControl::RefreshMapModel() { Unfinished("UnitControl.RefreshMapModel"); }
std::string UnitControl::GetUnitLevelStr(int32_t, bool) {
  Unfinished("UnitControl.GetUnitLevelStr");
  return {};
}
// An empty Ref stands for no texture; the two getters after this one return the same, so code that
// draws icons has to accept null.
Ref<Texture> UnitControl::GetWuXingIcon() const {
  Unfinished("UnitControl.GetWuXingIcon");
  return {};
}
Ref<Texture> UnitControl::GetFullIcon() const {
  Unfinished("UnitControl.GetFullIcon");
  return {};
}
Ref<Texture> UnitControl::GetHeadTallIcon() const {
  Unfinished("UnitControl.GetHeadTallIcon");
  return {};
}
void UnitControl::LoadSkill() { Unfinished("UnitControl.LoadSkill"); }
void UnitControl::LoadSkill(const Ref<EnemyDataStatic>&) { Unfinished("UnitControl.LoadSkill"); }
void UnitControl::ReloadSkill() { Unfinished("UnitControl.ReloadSkill"); }
void UnitControl::ReloadSkillByGongFa() { Unfinished("UnitControl.ReloadSkillByGongFa"); }
void UnitControl::ReloadSkillByJueJi() { Unfinished("UnitControl.ReloadSkillByJueJi"); }
// Leaves the output sequence as it was passed in.
void UnitControl::LoadSkillData(const std::vector<Ref<GongFaData>>&, const std::vector<int32_t>&, std::vector<int32_t>&,
                                const std::vector<Ref<GongFaAttr>>*, const std::vector<Ref<BenMingAttr>>*) {
  Unfinished("UnitControl.LoadSkillData");
}
// False has the meaning used throughout the skill code: no skill was added for this technique.
bool UnitControl::LoadSkillData(const Ref<GongFaData>&, int32_t, bool, const std::vector<Ref<GongFaAttr>>*,
                                const std::vector<Ref<BenMingAttr>>*) {
  Unfinished("UnitControl.LoadSkillData");
  return false;
}
// The list comes by value, so the caller's own vector is unaffected unless it is moved in.
void UnitControl::SetSkillSequenceSettingList(int32_t, std::vector<Ref<SkillSequenceSetting>>) {
  Unfinished("UnitControl.SetSkillSequenceSettingList");
}
void UnitControl::SetSkillSequenceSetting(const Ref<SkillSequenceSetting>&) {
  Unfinished("UnitControl.SetSkillSequenceSetting");
}
void UnitControl::SetActiveSkillSequenceSettingId(int32_t) {
  Unfinished("UnitControl.SetActiveSkillSequenceSettingId");
}
void UnitControl::RefreshAfterLoadoutChange() { Unfinished("UnitControl.RefreshAfterLoadoutChange"); }

}  // namespace brevink
