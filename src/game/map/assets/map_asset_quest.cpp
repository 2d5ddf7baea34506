// A map asset's display name and its quest marker, on the map and on the minimap.
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "platform/engine/transform.hpp"

#include "game/map/world/points/building_define.hpp"

namespace brevink {

namespace {

// The comparison is strict, so a tie keeps `held`: when a list is folded, the earlier of two
// states with equal show order stays.
eQuestState Higher(eQuestState held, eQuestState other) {
  return GlobalQuest::QuestStateShowOrder(other) > GlobalQuest::QuestStateShowOrder(held) ? other : held;
}

}  // namespace

// The name falls through in steps: a village's state name if it has one, then the shared chest
// label, then `_name`. A village whose state name is empty therefore still shows its own `_name`.
std::string MapAssetDefine::GetName() const {
  const eMapAssetType kind = MapAssetType();
  if (kind == eMapAssetType::Village) {
    if (const auto* village = dynamic_cast<const VillageDefine*>(this)) {
      std::string state_name = village->GetStateName();
      if (!state_name.empty()) return state_name;
    }
  }
  if (kind == eMapAssetType::ChestInVillage) return LocalizationService::Get("ui_chest");
  return _name;
}

// `None` is both the answer without a quest manager and the seed of the fold, so a state whose
// show order is not above that of `None` is not returned.
eQuestState MapAssetDefine::GetQuestStateByUnit(int32_t unit_id) {
  Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
  if (!quests) return eQuestState::None;
  eQuestState held = eQuestState::None;
  for (eQuestState state : quests->GetQuestStatefulStateDataByMapAsset(unit_id)) held = Higher(held, state);
  return held;
}

// The state is worked out afresh from the quest data on each call and not merged with the marker
// already shown, so the marker can go down as well as up. A village also counts its sub-assets and
// units. The call then climbs to the owning asset, whose marker may depend on this one.
void MapAssetDefine::RefreshQuestState() {
  const eMapAssetType kind = MapAssetType();
  eQuestState state = GetQuestStateByUnit(_uni_id);
  if (kind == eMapAssetType::Village) {
    if (const auto* village = dynamic_cast<const VillageDefine*>(this)) {
      for (const Handle<MapAssetDefine>& sub : village->GetSubAssets()) {
        if (sub) state = Higher(state, GetQuestStateByUnit(sub->_uni_id));
      }
    }
    if (Handle<MapUnitManager> units = FindQuietly<MapUnitManager>()) {
      for (const Handle<NpcDefine>& npc : units->GetVillageUnits(_uni_id)) {
        if (!npc) continue;
        // An NPC that belongs to a dynamic object is looked up under that object's id; 0 means it
        // has none, and its own id is used.
        const int32_t id = npc->_belong_dynamic_obj != 0 ? npc->_belong_dynamic_obj : npc->_uni_id;
        state = Higher(state, GetQuestStateByUnit(id));
      }
    }
  }
  SetMapHudQuestState(state);
  // `_hud_point` is only a condition here: the position handed to the minimap is the asset's own
  // transform.
  bool on_minimap = kind != eMapAssetType::Building && kind != eMapAssetType::EnemyInFuBen && _hud_point;
  if (on_minimap && kind == eMapAssetType::NPC) {
    const auto* npc = dynamic_cast<const NpcDefine*>(this);
    // An NPC of a village gets no minimap marker of its own; its quest state is counted in the
    // village's marker above.
    on_minimap = npc && npc->_belong_village == 0;
  }
  if (on_minimap) {
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
      minimap->UpdateQuestWidgetState(_uni_id, state, Handle<Transform>(&GetTransform()));
    }
  }
  // The search has to start at the parent, because `FindInParents` also looks at the object it is
  // given. Starting from this transform would find this asset again and recurse without end.
  Handle<Transform> parent = GetTransform().Parent();
  if (!parent) return;
  if (Handle<MapAssetDefine> owner = FindInParents(*parent)) owner->RefreshQuestState();
}

}  // namespace brevink
