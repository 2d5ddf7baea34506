// VillageUIManager: the village overlay. When the hero enters a village the camera moves to it, the map
// UI is put away, the HUDs of the village's sub-assets open and a strip of unit heads lists its NPCs;
// leaving restores the map. It also keeps the harvest icons (shou huo) of sect buildings while a village
// is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/delegate.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class BuildingShouHuo;
class GameObject;
class Label;
class MapAssetDefine;
class MenPaiBuildingData;
class NpcDefine;
class TextureWidget;
class Transform;
class UnitHead;
class VillageDefine;

class VillageUIManager : public Singleton<VillageUIManager> {
 public:
  static void Describe(Type<VillageUIManager>& type);

  static constexpr float kUnitHeadGap = 250;

  void ShowVillige(Handle<VillageDefine> village, bool is_init);
  Handle<VillageDefine> GetCurrentVillage() const { return _cur_village; }
  void OnClickExitVillage();
  void OnResetModule();
  void DoExitVillage(bool is_reset_module);
  void AddBuildingShouHuo(Handle<BuildingShouHuo> shou_huo);
  void RefreshBuildingShouHuoIcons(const Ref<MenPaiBuildingData>& building_data);
  void OnClickBuildingShouHuo(Handle<BuildingShouHuo> sender);
  void OnClickUnitHead(Handle<UnitHead> sender);
  /// One variant of a unit's talk cell: "prefix:a|b" gives "prefix:" and one of a and b, chosen by `pick`.
  static std::string ChooseTalkVariant(const std::string& talk, int32_t (*pick)(int32_t count));

  Handle<GameObject> _village_ui;
  Handle<Label> _title_lb;
  Handle<GameObject> _top_part;
  Handle<VillageDefine> _cur_village;
  std::vector<Handle<MapAssetDefine>> _sub_assets;
  Handle<Transform> _unit_p;
  Handle<GameObject> _unit_obj;
  std::vector<Handle<UnitHead>> _unit_head_list;
  std::vector<Handle<NpcDefine>> _unit_list;
  std::vector<Handle<BuildingShouHuo>> _building_shou_huo_icons;

 private:
  void OpenSubAssetHuds();
  void FillUnitHeads();
};

/// A harvest icon on the HUD of a sect building.
class BuildingShouHuo : public Component {
 public:
  static void Describe(Type<BuildingShouHuo>& type);

  using OnClicked_ = Delegate<void(Handle<BuildingShouHuo>)>;

  void Setup(int32_t building_id, OnClicked_ on_clicked);
  int32_t GetBuildingId() const { return _building_id; }
  void OnClicked();
  void SetVisible(bool is_visible);

  Handle<TextureWidget> _icon;
  OnClicked_ _on_clicked;
  int32_t _building_id = 0;
};

}  // namespace brevink
