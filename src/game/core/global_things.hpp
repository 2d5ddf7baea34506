// GlobalThings: the art that many views and managers share — object templates of heroes, battle HUDs
// and effects, icon textures by item type, element and quality, colour tables — on one template of the
// same name, made on first use. It also keeps the draw depth that keeps overlapping damage numbers apart.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/attribute_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GlobalThings : public Component {
 public:
  static void Describe(Type<GlobalThings>& type);

  /// The single instance, made from the "GlobalThings" template on first use or after its object died.
  static Handle<GlobalThings> Instance();

  /// The empty equipment-slot icon of an item type; none for a type without a slot.
  Ref<Texture> GetEquipTypeSlotIcon(eItemType type) const;
  /// The icon of an equipment or material type; none for another type.
  Ref<Texture> GetEquipTypeTex(eItemType type) const;
  /// The shield icon of an element; none for another element or a missing entry.
  Ref<Texture> GetHuDunIcon(eUnitWuXingType wuxing_type) const;
  /// The shield bar colour of an element; the HunYuan colour for anything but the five elements.
  Color GetHuDunColor(eUnitWuXingType type) const;
  /// The colour of a growth attribute's score; grey outside 6 to 20.
  Color GetLingShouGrowAttrColor(std::int32_t score) const;
  Color GetLingShouQiHeColor(eLingShouAttrQiHeGrade grade) const;

  void Update() override;

  Handle<GameObject> _hero_define_obj;
  std::vector<Handle<GameObject>> _battle_unit_huds;
  Handle<GameObject> _battle_state_obj;
  Handle<GameObject> _damage_show;
  Handle<GameObject> _damage_show_player;
  Handle<GameObject> _damage_hit_point_obj;
  std::int32_t _cur_depth = kBaseDepth;
  float _cur_depth_cd = 0;
  std::vector<Ref<Texture>> _item_empty_icons;
  Ref<Texture> _shengwang_icon;
  Ref<Texture> _add_icon;
  Ref<Texture> _lianqi_mat_icon;
  Ref<Texture> _locked_icon;
  Ref<Texture> _item_skill_bg_disable;
  std::vector<Ref<Texture>> _item_skill_icon_bgs;
  std::vector<Ref<Texture>> _item_skill_bgs;
  std::vector<Color> _item_skill_frame_colors;
  std::vector<Ref<Texture>> _wuxing_icons;
  std::vector<Ref<Texture>> _zizhi_icons;
  std::vector<Ref<Texture>> _hudun_icons;
  std::vector<Color> _hudun_colors;
  std::vector<Ref<Texture>> _book_icons;
  Ref<Texture> _book_canye_bg;
  std::vector<Ref<Texture>> _book_gongfa_bgs;
  std::vector<Ref<Texture>> _book_jueji_bgs;
  std::vector<Ref<Texture>> _book_xinfa_bgs;
  std::vector<Ref<Texture>> _unit_type_bgs;
  std::vector<Ref<Texture>> _weapon_type_small_icons;
  Ref<Texture> _common_item_bg;
  std::vector<Ref<Texture>> _zhenyuan_bgs;
  std::vector<Ref<Texture>> _zhenyuan_tops;
  std::vector<Color> _enemy_colors;
  std::vector<Ref<Texture>> _equip_type_texes;
  Ref<Texture> _tili_empty_icon;
  Handle<GameObject> _map_dash_effect;
  Handle<GameObject> _map_kill_enemy_effect;
  Ref<Texture> _tex_tumoling;
  Ref<Texture> _property_qiwen_icon;
  Ref<Texture> _property_normal_icon;
  Ref<Texture> _property_xilian_icon;
  Ref<Texture> _do_action_icon;
  Ref<Texture> _do_quest_icon;
  Ref<Texture> _do_collect_icon;
  std::vector<Ref<Texture>> _lingshou_bgs;
  std::vector<Color> _lingshou_grow_attr_colors;
  std::vector<Color> _lingshou_qihe_colors;

  /// The draw depth that damage numbers start from and return to.
  static constexpr std::int32_t kBaseDepth = 10;
};

}  // namespace brevink
