/*
 * Builds the region tips for both maps and keeps them in step with what can still be collected.
 * Initialize resolves each table row's asset ids to map objects and makes one tip per map, both
 * sharing one MapAreaTipData. The data list and the two tip lists run in parallel, and RefreshTip
 * depends on that to get from an asset to its tips. A tip does not watch its assets: its count
 * changes on screen only when a refresh is called.
 */
#include "game/map/areas/map_area_tip_manager.hpp"

#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr float kDimmedAlpha = 0.1f;
const Vector3 kTitleWithCount{0, 20, 0};
const Vector3 kTitleAlone{0, 10, 0};

}  // namespace

bool MapAreaTipData::ContainsAsset(int32_t asset_id) const {
  for (const Handle<MapAssetDefine>& asset : _assets) {
    // Empty handles are skipped, so an asset that is gone matches no id.
    if (asset && asset->_uni_id == asset_id) return true;
  }
  return false;
}

int32_t MapAreaTipData::CountValidAsset() const {
  int32_t count = 0;
  for (const Handle<MapAssetDefine>& asset : _assets) {
    if (asset && asset->CurState() == eMapAssetState::Normal) ++count;
  }
  return count;
}

// Needs data whose row is set. Each widget is optional, and a missing one is passed over.
void MapAreaTip::Setup(const Ref<MapAreaTipData>& data) {
  _data = data;
  const MapAreaTipDataStatic& row = *data->_data_static;
  if (_icon) {
    // The widget is a square around the region's circle: a radius of 12.5 gives a side of 25.
    const int32_t side = FloatToInt(row.radius * 2);
    _icon->SetDimensions(side, side);
  }
  if (_title_lb) _title_lb->SetText(row.title);
  // Both copies of a tip take their place from the minimap's conversion; without a minimap the tip
  // stays where it was created.
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
    GetTransform().SetLocalPosition(minimap->PositionWorldToMap(row.position));
  }
  RefreshShow();
}

// With no asset left the tip is dimmed and both labels are hidden. With one, the title stands
// alone; with three, it moves up and the count reads "(3)".
void MapAreaTip::RefreshShow() {
  const int32_t count = _data ? _data->CountValidAsset() : 0;
  if (_alpha_root) _alpha_root->SetAlpha(count <= 0 ? kDimmedAlpha : 1.0f);
  if (_title_lb) _title_lb->Object().SetActive(count >= 1);
  if (_count_lb) _count_lb->Object().SetActive(count >= 1);
  if (_title_lb) _title_lb->GetTransform().SetLocalPosition(count > 1 ? kTitleWithCount : kTitleAlone);
  if (_count_lb) _count_lb->SetText(count > 1 ? "(" + std::to_string(count) + ")" : std::string());
}

void MapAreaTip::Describe(Type<MapAreaTip>& type) {
  type.Base<Component>()
      .Field("_alpha_root", &MapAreaTip::_alpha_root)
      .Field("_icon", &MapAreaTip::_icon)
      .Field("_title_lb", &MapAreaTip::_title_lb)
      .Field("_count_lb", &MapAreaTip::_count_lb);
}

// Clears nothing first, so it should run once: a second call would append another set of tips.
void MapAreaTipManager::Initialize() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  for (const Ref<MapAreaTipDataStatic>& row : GlobalMapAreaTipTable::Instance().GetAllTips()) {
    if (!row) continue;
    auto data = MakeRef<MapAreaTipData>();
    data->_data_static = row;
    for (int32_t id : row->AssetIds()) {
      const eMapAssetType kind = MapAssetDefine::GetMapAssetTypeById(id);
      Handle<MapAssetDefine> asset;
      if (kind == eMapAssetType::Plant) {
        if (map) asset = map->FindPlant(id);
      } else {
        // An unsupported kind leaves the handle empty, so the id is also reported as not found
        // below and skipped.
        LogWarning("not supported asset type: " + std::string(EnumName(kind)));
      }
      if (!asset) {
        LogError("can not find MapAssetDefine for id: " + std::to_string(id));
        continue;
      }
      data->_assets.push_back(asset);
    }
    // A region without assets is left out of all three lists, which keeps their indices aligned.
    if (data->_assets.empty() || !_tip_obj) continue;
    for (auto [parent, tips] : {std::pair{_tips_p, &_tips}, std::pair{_large_tips_p, &_large_tips}}) {
      Handle<GameObject> copy = GetEngine().Instantiate(*_tip_obj, parent.Get());
      Handle<MapAreaTip> tip = copy->GetComponent<MapAreaTip>();
      if (tip) tip->Setup(data);
      // Pushed even when the copy has no MapAreaTip, because dropping it would shift every later
      // index against the data list.
      tips->push_back(tip);
    }
    _tip_datas.push_back(data);
  }
}

void MapAreaTipManager::RefreshAllTip() {
  for (const Handle<MapAreaTip>& tip : _tips) {
    if (tip) tip->RefreshShow();
  }
  for (const Handle<MapAreaTip>& tip : _large_tips) {
    if (tip) tip->RefreshShow();
  }
}

void MapAreaTipManager::RefreshTip(int32_t asset_id) {
  for (std::size_t index = 0; index < _tip_datas.size(); ++index) {
    if (!_tip_datas[index]->ContainsAsset(asset_id)) continue;
    if (index < _tips.size() && _tips[index]) _tips[index]->RefreshShow();
    if (index < _large_tips.size() && _large_tips[index]) _large_tips[index]->RefreshShow();
    // Stops at the first region that holds the asset.
    return;
  }
}

void MapAreaTipManager::Describe(Type<MapAreaTipManager>& type) {
  type.Base<Component>()
      .Field("_tip_obj", &MapAreaTipManager::_tip_obj)
      .Field("_tips_p", &MapAreaTipManager::_tips_p)
      .Field("_large_tips_p", &MapAreaTipManager::_large_tips_p)
      .Method("RefreshAllTip", &MapAreaTipManager::RefreshAllTip);
}

BREVINK_TYPE(MapAreaTip)
BREVINK_TYPE(MapAreaTipManager)

}  // namespace brevink
