// The cells of the talisman bar on the map screen: FuLuItem shows one map state with its remaining time
// or count; BattleMapStatePreviewItem shows one battle map state that the current map imposes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class BattleMapStateDataSource;
class Label;
class MapStateData;
class TextureWidget;
class TweenAlpha;
class Widget;

class FuLuItem : public Component {
 public:
  static void Describe(Type<FuLuItem>& type);

  void Setup(Ref<MapStateData> data);
  void RefreshShow();
  void RefreshShowByTime(int64_t now_timestamp);
  void OnClicked();
  int32_t GetMapStateId() const;

  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  Handle<Label> _remain_time_lb;
  Handle<TweenAlpha> _tween_alpha;
  std::vector<Handle<Widget>> _grayable_parts;
  Ref<MapStateData> _data;

 private:
  void SetBlink(bool blink);
};

class BattleMapStatePreviewItem : public Component {
 public:
  static void Describe(Type<BattleMapStatePreviewItem>& type);

  void Setup(Ref<BattleMapStateDataSource> data);
  Ref<BattleMapStateDataSource> GetData() const { return _data; }
  void OnClicked();

  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  Handle<Label> _target_lb;
  Ref<BattleMapStateDataSource> _data;
};

}  // namespace brevink
