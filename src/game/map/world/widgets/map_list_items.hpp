// List items of the map dialogs: a quest on the notice board (bu gao lan), a sect building's level-up cost
// and a daily-limited talisman's use count.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class BuildingLevelUpCostData;
class DailyLimitFuLuData;
class GameObject;
class Label;
class QuestData;
class Texture;
class TextureWidget;

class BuGaoItem : public Component {
 public:
  static void Describe(Type<BuGaoItem>& type);

  static constexpr float kMaxTilt = 10;

  void Setup(int32_t quest_id);
  void RefreshState();
  void OnClicked();
  /// The first and the second character of a kind's name; a shorter name leaves the missing ones empty.
  static std::pair<std::string, std::string> KindCharacters(const std::string& kind_name);

  Handle<Label> _type1;
  Handle<Label> _type2;
  Handle<Label> _state;
  Handle<GameObject> _complete_sign;
  Handle<TextureWidget> _kill_enemy_icon;
  Handle<TextureWidget> _submit_item_icon;
  Handle<Label> _submit_item_count;
  Ref<QuestData> _quest_data;

 private:
  void ShowState(const std::string& key, const Color& color);
};

class BuildingLevelUpCostItem : public Component {
 public:
  static void Describe(Type<BuildingLevelUpCostItem>& type);

  void Setup(Ref<BuildingLevelUpCostData> data);
  void SetIcon(Ref<Texture> icon);
  void SetName(const std::string& name);
  void SetCount(int32_t count);
  void SetIsEnough(bool is_enough);
  Ref<BuildingLevelUpCostData> GetCostData() const { return _data; }
  void OnClicked();

  Handle<Label> _name_lb;
  Handle<Label> _count_lb;
  Handle<TextureWidget> _icon;
  Delegate<void()> _on_click_callback;
  Ref<BuildingLevelUpCostData> _data;
};

class MapResourceStateItem : public Component {
 public:
  static void Describe(Type<MapResourceStateItem>& type);

  void RefreshShow(const Ref<DailyLimitFuLuData>& data);
  /// Remaining uses over the limit; 0 for a limit of 0.
  static float RemainingFill(int32_t available, int32_t limit);

  int32_t _bind_state = 0;
  Handle<Label> _title_lb;
  Handle<Label> _limit_lb;
  Handle<Label> _used_lb;
  Handle<TextureWidget> _progress_bar;
};

}  // namespace brevink
