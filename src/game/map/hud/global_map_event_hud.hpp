// Map HUDs: the small widget that floats over a marked map object in the map HUD layer, with its
// name, level, icon and quest marker, coloured by the object's state, hidden while the object is
// invisible, and calling the object back when tapped. Chests add a lock sign; enemies add a realm
// level and element icons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/map/map_types.hpp"
#include "game/tables/quest_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class GameObject;
class Label;
class Texture;
class TextureWidget;
class Transform;
class UIFollowTarget;

class GlobalMapEventHud : public Component {
 public:
  using OnMapEventHudClicked = std::function<void()>;

  void Setup(Handle<Transform> follow_target, const std::string& name, eMapAssetState state,
             OnMapEventHudClicked onclicked_func, Ref<Texture> icon_tex, int32_t lv);
  virtual void SetHudState(eMapAssetState state, bool skip_animation);
  void SetQuestState(eQuestState state);
  void SetLv(int32_t lv);
  void SetLvColor(const Color& color);
  void SetExpandShow(bool is_expand, bool skip_animation);
  void SetForceInvisible(bool force_invisible);
  void SetHudName(const std::string& name);
  void OnClicked();

  static void Describe(Type<GlobalMapEventHud>& type);

  Handle<UIFollowTarget> _follow;
  Handle<TextureWidget> _icon;
  Handle<Label> _title;
  Handle<Label> _lv;
  Handle<TextureWidget> _title_bg;
  std::vector<Color> _state_colors;
  Handle<TextureWidget> _quest_state;
  std::vector<Ref<Texture>> _quest_tip_texs;
  OnMapEventHudClicked _onclicked_func;
  Handle<GameObject> _open_part;
  bool _can_expand_show = false;
  bool _is_expand_show = false;
  std::vector<Handle<GameObject>> _state_normal_active;
  std::vector<Handle<GameObject>> _state_normal_inactive;
};

class MapVillageChestHud : public GlobalMapEventHud {
 public:
  void SetHudState(eMapAssetState state, bool skip_animation) override;
  void SetLocked(bool is_locked);

  static void Describe(Type<MapVillageChestHud>& type);

  Handle<TextureWidget> _locked_sign;
  bool _is_locked = false;
};

class MapVillageEnemyHud : public GlobalMapEventHud {
 public:
  void SetBoss(bool is_boss) { _is_boss = is_boss; }
  void SetLocked(bool is_locked) { _is_locked = is_locked; }
  void SetLevel(int32_t lv);
  void SetWuXingType(const std::vector<eUnitWuXingType>& wuxing_types);

  static void Describe(Type<MapVillageEnemyHud>& type);

  Handle<TextureWidget> _boss_sign;
  Handle<TextureWidget> _locked_sign;
  std::vector<Ref<Texture>> _wuxing_type_texes;
  std::vector<Handle<TextureWidget>> _wuxing_type_icons;
  bool _is_boss = false;
  bool _is_locked = false;
};

}  // namespace brevink
