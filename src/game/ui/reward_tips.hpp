// Reward toasts and the spirit-stone tip: small pop-ups that report gains without stopping play. Each
// toast rises, holds and fades on its own; a newer toast pushes the older ones up. Their routines run
// on the shared utility component, so that they outlive whoever started them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

class BookInfo;
class GetRewardTip;
class ItemBase;
class Label;
class TextureWidget;

class MapRewardManager : public Singleton<MapRewardManager> {
 public:
  static void Describe(Type<MapRewardManager>& type);

  /// One item toast after `delay` seconds; stamina gets none.
  void ShowReward(Ref<ItemBase> item, float delay);
  /// One free-text toast after `delay` seconds: `icon` on `bg_color`, `name` as the main line, `tip_type`
  /// as the kind line.
  void ShowReward(Ref<Texture> icon, Color bg_color, std::string name, std::string tip_type, float delay);
  /// One item toast per item, each 0.1 to 0.15 s after the one before.
  void OnGetAssetReturn(const std::vector<Ref<ItemBase>>& items);
  void RemoveReward(const Handle<GetRewardTip>& reward);

  const std::vector<Handle<GetRewardTip>>& Rewards() const { return _reward_list; }

  Handle<Transform> _map_reward_p;
  Handle<GameObject> _map_reward_obj;

 private:
  /// Both run on this manager, which stops them when it goes.
  Routine ShowItemAsync(Ref<ItemBase> item, float delay);
  Routine ShowTextAsync(Ref<Texture> icon, Color bg_color, std::string name, std::string tip_type, float delay);
  /// A new toast under the toast parent, at the front of the list, the older ones pushed back.
  Handle<GetRewardTip> AddToast();

  std::vector<Handle<GetRewardTip>> _reward_list;  // newest first
};

class GetRewardTip : public Component {
 public:
  static void Describe(Type<GetRewardTip>& type);

  void SetUp(const Ref<ItemBase>& item);
  void SetUp(Ref<Texture> icon, std::string name, Color icon_bg_color, std::string kind_text);
  /// k places behind the newest: sits at y = 120·k + 120.
  void SetSmall(int32_t small_state);

  Handle<Label> _get_type;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<Label> _name;
  Handle<GameObject> _book_name_obj;       // optional
  Handle<TextureWidget> _equip_type_icon;  // optional; shown and hidden through its parent
  Handle<GameObject> _qiwen_mask;          // optional; marks a magic tool with an inscription (QiWen)
  int32_t _small_state = 0;

 private:
  void CommonSetUp(Ref<Texture> icon, std::string name, Color bg_color);
};

class GetLingShiTip : public Component {
 public:
  static void Describe(Type<GetLingShiTip>& type);
  /// "+" and the count, rising a little and fading.
  void SetUp(int32_t count);

  Handle<Label> _count;
};

}  // namespace brevink
