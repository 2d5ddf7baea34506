// Area tips mark regions of the map on the minimap and on the large map: an icon sized to the
// region, its title, and the number of collectable points in it that can still be collected,
// dimmed when none is left. `MapAreaTipManager` builds two tips per row of the area-tip table.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class GameObject;
class Label;
class MapAreaTipDataStatic;
class MapAssetDefine;
class TextureWidget;
class Transform;
class Widget;

/// One region: its row and the row's assets that exist on the map, in row order.
struct MapAreaTipData {
  Ref<MapAreaTipDataStatic> _data_static;
  std::vector<Handle<MapAssetDefine>> _assets;

  bool ContainsAsset(int32_t asset_id) const;
  /// The assets that exist and are `Normal`.
  int32_t CountValidAsset() const;
};

class MapAreaTip : public Component {
 public:
  void Setup(const Ref<MapAreaTipData>& data);
  void RefreshShow();
  const Ref<MapAreaTipData>& GetData() const { return _data; }

  static void Describe(Type<MapAreaTip>& type);

  Handle<Widget> _alpha_root;
  Handle<TextureWidget> _icon;
  Handle<Label> _title_lb;
  Handle<Label> _count_lb;
  Ref<MapAreaTipData> _data;
};

class MapAreaTipManager : public Singleton<MapAreaTipManager> {
 public:
  void Initialize();
  void RefreshAllTip();
  void RefreshTip(int32_t asset_id);

  static void Describe(Type<MapAreaTipManager>& type);

  Handle<GameObject> _tip_obj;
  Handle<Transform> _tips_p;
  Handle<Transform> _large_tips_p;
  std::vector<Ref<MapAreaTipData>> _tip_datas;
  std::vector<Handle<MapAreaTip>> _tips;
  std::vector<Handle<MapAreaTip>> _large_tips;
};

}  // namespace brevink
