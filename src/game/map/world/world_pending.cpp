// Bodies that wait for the map assets' base, the map UI, the player data and the quest managers.
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/map/world/widgets/area_items.hpp"
#include "game/map/world/widgets/map_list_items.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// Area and list items.
void BuGaoItem::Describe(Type<BuGaoItem>& type) { type.Base<Component>(); }
void BuGaoItem::Setup(int32_t /*quest_id*/) { Unfinished("BuGaoItem.Setup"); }
void BuGaoItem::RefreshState() { Unfinished("BuGaoItem.RefreshState"); }
void BuGaoItem::OnClicked() { Unfinished("BuGaoItem.OnClicked"); }
}  // namespace brevink

BREVINK_TYPE(brevink::BuGaoItem)
