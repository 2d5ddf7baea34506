/*
 * Creates and caches the shared art component, and turns item types, elements, scores and grades
 * into entries of its icon and colour lists. The lookups only read those lists, whose order must
 * match the indices fixed here. Apart from them, `Update` counts down a cooldown and puts the draw
 * depth back to its base when that runs out.
 */
#include "game/core/global_things.hpp"

#include <algorithm>

#include "game/core/singleton.hpp"
#include "game/startup/game_engine.hpp"
#include "platform/base/error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

namespace {

/// A growth score's colour band: scores 6 to 8 take entry 0, each next three scores the next entry.
constexpr std::int32_t kGrowScoreFirst = 6;
// The last score of the fifth band: 6-8, 9-11, 12-14, 15-17 and 18-20 take entries 0 to 4, so the
// colour list needs five entries.
constexpr std::int32_t kGrowScoreLast = 20;
constexpr std::int32_t kGrowScoresPerColour = 3;
/// The grey of a growth score outside the bands: 149 of 255.
constexpr float kGrowGrey = 149.0f / 255.0f;
/// The shield of no single element.
constexpr std::size_t kHunYuanEntry = 5;

}  // namespace

// Pairs each member with the name it is described by. A member added to the class stays out of the
// type description until it gets a line here.
void GlobalThings::Describe(Type<GlobalThings>& type) {
  type.Base<Component>()
      .Field("_hero_define_obj", &GlobalThings::_hero_define_obj)
      .Field("_battle_unit_huds", &GlobalThings::_battle_unit_huds)
      .Field("_battle_state_obj", &GlobalThings::_battle_state_obj)
      .Field("_damage_show", &GlobalThings::_damage_show)
      .Field("_damage_show_player", &GlobalThings::_damage_show_player)
      .Field("_damage_hit_point_obj", &GlobalThings::_damage_hit_point_obj)
      .Field("_cur_depth", &GlobalThings::_cur_depth)
      .Field("_cur_depth_cd", &GlobalThings::_cur_depth_cd)
      .Field("_item_empty_icons", &GlobalThings::_item_empty_icons)
      .Field("_shengwang_icon", &GlobalThings::_shengwang_icon)
      .Field("_add_icon", &GlobalThings::_add_icon)
      .Field("_lianqi_mat_icon", &GlobalThings::_lianqi_mat_icon)
      .Field("_locked_icon", &GlobalThings::_locked_icon)
      .Field("_item_skill_bg_disable", &GlobalThings::_item_skill_bg_disable)
      .Field("_item_skill_icon_bgs", &GlobalThings::_item_skill_icon_bgs)
      .Field("_item_skill_bgs", &GlobalThings::_item_skill_bgs)
      .Field("_item_skill_frame_colors", &GlobalThings::_item_skill_frame_colors)
      .Field("_wuxing_icons", &GlobalThings::_wuxing_icons)
      .Field("_zizhi_icons", &GlobalThings::_zizhi_icons)
      .Field("_hudun_icons", &GlobalThings::_hudun_icons)
      .Field("_hudun_colors", &GlobalThings::_hudun_colors)
      .Field("_book_icons", &GlobalThings::_book_icons)
      .Field("_book_canye_bg", &GlobalThings::_book_canye_bg)
      .Field("_book_gongfa_bgs", &GlobalThings::_book_gongfa_bgs)
      .Field("_book_jueji_bgs", &GlobalThings::_book_jueji_bgs)
      .Field("_book_xinfa_bgs", &GlobalThings::_book_xinfa_bgs)
      .Field("_unit_type_bgs", &GlobalThings::_unit_type_bgs)
      .Field("_weapon_type_small_icons", &GlobalThings::_weapon_type_small_icons)
      .Field("_common_item_bg", &GlobalThings::_common_item_bg)
      .Field("_zhenyuan_bgs", &GlobalThings::_zhenyuan_bgs)
      .Field("_zhenyuan_tops", &GlobalThings::_zhenyuan_tops)
      .Field("_enemy_colors", &GlobalThings::_enemy_colors)
      .Field("_equip_type_texes", &GlobalThings::_equip_type_texes)
      .Field("_tili_empty_icon", &GlobalThings::_tili_empty_icon)
      .Field("_map_dash_effect", &GlobalThings::_map_dash_effect)
      .Field("_map_kill_enemy_effect", &GlobalThings::_map_kill_enemy_effect)
      .Field("_tex_tumoling", &GlobalThings::_tex_tumoling)
      .Field("_property_qiwen_icon", &GlobalThings::_property_qiwen_icon)
      .Field("_property_normal_icon", &GlobalThings::_property_normal_icon)
      .Field("_property_xilian_icon", &GlobalThings::_property_xilian_icon)
      .Field("_do_action_icon", &GlobalThings::_do_action_icon)
      .Field("_do_quest_icon", &GlobalThings::_do_quest_icon)
      .Field("_do_collect_icon", &GlobalThings::_do_collect_icon)
      .Field("_lingshou_bgs", &GlobalThings::_lingshou_bgs)
      .Field("_lingshou_grow_attr_colors", &GlobalThings::_lingshou_grow_attr_colors)
      .Field("_lingshou_qihe_colors", &GlobalThings::_lingshou_qihe_colors);
}

Handle<GlobalThings> GlobalThings::Instance() {
  Engine& engine = Engine::Current();
  SingleInstances& instances = engine.Service<SingleInstances>();
  // An empty handle falls through to making a new object, so callers should ask again through
  // `Instance` instead of assuming that one object lasts for ever.
  if (Handle<GlobalThings> cached = instances.Cached<GlobalThings>()) return cached;
  Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate("GlobalThings");
  if (!prototype) throw NullReferenceError("no template \"GlobalThings\"");
  Handle<GameEngine> game = GameEngine::Instance();
  // The new object hangs under the game engine's object when there is one; otherwise it is made
  // without a parent.
  Handle<GameObject> made = engine.Instantiate(*prototype, game ? &game->GetTransform() : nullptr);
  // Set after the parent is known, because both values are local to it. The scale stays as
  // instantiated.
  made->Transform().SetLocalPosition(vector3::Zero);
  made->Transform().SetLocalRotation(quaternion::Identity);
  Handle<GlobalThings> things = made->GetComponent<GlobalThings>();
  // Cached last: when the template is missing, the throw above leaves nothing cached and the next
  // call tries again.
  instances.Cache(things);
  return things;
}

// Several types share an entry: the five from `WeaponAll` to `Qi` use 0, and `LingBao`, `YuBao`
// and `XieZi` use 3. The icon list therefore needs four entries in this order.
Ref<Texture> GlobalThings::GetEquipTypeSlotIcon(eItemType type) const {
  switch (type) {
    case eItemType::WeaponAll:
    case eItemType::Jian:
    case eItemType::Qiang:
    case eItemType::Chui:
    case eItemType::Qi: return At(_item_empty_icons, 0);
    case eItemType::FeiXing: return At(_item_empty_icons, 1);
    case eItemType::LingShou: return At(_item_empty_icons, 2);
    case eItemType::LingBao:
    case eItemType::YuBao:
    case eItemType::XieZi: return At(_item_empty_icons, 3);
    default: return nullptr;
  }
}

// Here each listed type has an entry of its own, 0 to 9. `WeaponAll` and `LingShou` have a slot
// icon but no entry here, so they give null.
Ref<Texture> GlobalThings::GetEquipTypeTex(eItemType type) const {
  switch (type) {
    case eItemType::Jian: return At(_equip_type_texes, 0);
    case eItemType::Qiang: return At(_equip_type_texes, 1);
    case eItemType::Chui: return At(_equip_type_texes, 2);
    case eItemType::Qi: return At(_equip_type_texes, 3);
    case eItemType::YuBao: return At(_equip_type_texes, 4);
    case eItemType::XieZi: return At(_equip_type_texes, 5);
    case eItemType::LingBao: return At(_equip_type_texes, 6);
    case eItemType::FeiXing: return At(_equip_type_texes, 7);
    case eItemType::LianDanMat: return At(_equip_type_texes, 8);
    case eItemType::LianQiMat: return At(_equip_type_texes, 9);
    default: return nullptr;
  }
}

Ref<Texture> GlobalThings::GetHuDunIcon(eUnitWuXingType wuxing_type) const {
  std::size_t index = 0;
  switch (wuxing_type) {
    case eUnitWuXingType::Jin: index = 0; break;
    case eUnitWuXingType::Mu: index = 1; break;
    case eUnitWuXingType::Shui: index = 2; break;
    case eUnitWuXingType::Huo: index = 3; break;
    case eUnitWuXingType::Tu: index = 4; break;
    case eUnitWuXingType::HunYuan: index = kHunYuanEntry; break;
    default: return nullptr;
  }
  // Covers a list filled with fewer than six icons: with five entries, `HunYuan` asks for index 5
  // and gets null.
  if (index >= _hudun_icons.size()) return nullptr;
  return _hudun_icons[index];
}

Color GlobalThings::GetHuDunColor(eUnitWuXingType type) const {
  // Relies on the five elements having the enum values 1 to 5, so value 3 reads entry 2.
  // Renumbering the enum would shift the colours, whereas `GetHuDunIcon` names each element and
  // would not notice.
  const auto element = static_cast<std::int32_t>(type);
  if (element >= 1 && element <= 5) return At(_hudun_colors, element - 1);
  // A colour has no null to return, so every other value, `HunYuan` included, shares entry 5.
  return At(_hudun_colors, static_cast<long long>(kHunYuanEntry));
}

Color GlobalThings::GetLingShouGrowAttrColor(std::int32_t score) const {
  // The range test must come before the division. Integer division truncates toward zero, so a
  // score of 5 would give (5 - 6) / 3 = 0 and wrongly take the first band's colour.
  if (score < kGrowScoreFirst || score > kGrowScoreLast) return Color(kGrowGrey, kGrowGrey, kGrowGrey, 1.0f);
  // Score 11 gives (11 - 6) / 3 = 1, and score 20 gives 14 / 3 = 4, the highest index possible
  // here.
  return At(_lingshou_grow_attr_colors, (score - kGrowScoreFirst) / kGrowScoresPerColour);
}

Color GlobalThings::GetLingShouQiHeColor(eLingShouAttrQiHeGrade grade) const {
  // Grades outside the table take the nearest end instead of a neutral colour: -1 reads entry 0
  // and 7 reads entry 4.
  const std::int32_t index = std::clamp(static_cast<std::int32_t>(grade), 0, 4);
  return At(_lingshou_qihe_colors, index);
}

void GlobalThings::Update() {
  // At zero or below the countdown is idle and the depth is left alone. Code that raises
  // `_cur_depth` must therefore also set `_cur_depth_cd` above zero, or the depth will not return
  // to its base.
  if (_cur_depth_cd <= 0) return;
  _cur_depth_cd -= GetEngine().Time().DeltaTime();
  // The countdown seldom lands on zero exactly: with 0.01 left and a frame of 0.016 it ends at
  // -0.006, hence the test for zero or below. This happens once per countdown, since the next
  // frame returns early.
  if (_cur_depth_cd <= 0) _cur_depth = kBaseDepth;
}

}  // namespace brevink

BREVINK_TYPE(brevink::GlobalThings)
