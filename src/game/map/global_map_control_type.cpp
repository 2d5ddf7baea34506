// The world map's driver as scene files and scripts see it: its fields and the methods bound for scripts.
#include "game/map/global_map_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

// Binds members of the map control to text names, so that scene data and scripts can reach them
// without knowing the C++ class. The fields cover scene references, tuning values such as
// distances, some of the asset registries and a few state flags; the methods cover lookups,
// transport and queries. Among the registries that SetMapAssetState walks, plants and fubens are
// listed here, while villages, map enemies, obstacles, transports, events, time rewards and
// dynamic objects are not. Neither SetMapAssetState nor SetDailyChestUsed is bound, though
// GetRecordChestState is.
void GlobalMapControl::Describe(Type<GlobalMapControl>& type) {
  // Each entry pairs a string with a member pointer. The compiler checks the pointer but not the
  // string, so renaming a member while changing its string too would break scenes and scripts that
  // use the old name. The methods are passed by bare address, which works only while each has a
  // single overload; a second one would need a cast to pick the signature, as GridMap does for
  // IsInMap. A value set through _village_far_distance also reaches GridMap, which reads it as the
  // range for switching objects on and uses 100 when it finds no map control.
  type.Base<Component>()
      .Field("_unit_p", &GlobalMapControl::_unit_p)
      .Field("_map_cam_follow", &GlobalMapControl::_map_cam_follow)
      .Field("_map_static_events", &GlobalMapControl::_map_static_events)
      .Field("_village_p", &GlobalMapControl::_village_p)
      .Field("_transport_p", &GlobalMapControl::_transport_p)
      .Field("_plant_p", &GlobalMapControl::_plant_p)
      .Field("_fuben_p", &GlobalMapControl::_fuben_p)
      .Field("_obstacles_p", &GlobalMapControl::_obstacles_p)
      .Field("_map_event_p", &GlobalMapControl::_map_event_p)
      .Field("_widget_p", &GlobalMapControl::_widget_p)
      .Field("_map_enemy_p", &GlobalMapControl::_map_enemy_p)
      .Field("_map_timereward_p", &GlobalMapControl::_map_timereward_p)
      .Field("_dynamic_object_p", &GlobalMapControl::_dynamic_object_p)
      .Field("_map_SeaColorPoints", &GlobalMapControl::_map_SeaColorPoints)
      .Field("_map_plants", &GlobalMapControl::_map_plants)
      .Field("_map_fubens", &GlobalMapControl::_map_fubens)
      .Field("_map_daily_chests", &GlobalMapControl::_map_daily_chests)
      .Field("_map_chests", &GlobalMapControl::_map_chests)
      .Field("_grid_map_manager", &GlobalMapControl::_grid_map_manager)
      .Field("_sea", &GlobalMapControl::_sea)
      .Field("_player_orig_position", &GlobalMapControl::_player_orig_position)
      .Field("_map_camera_offset_points", &GlobalMapControl::_map_camera_offset_points)
      .Field("_village_far_distance", &GlobalMapControl::_village_far_distance)
      .Field("_auto_cam_size", &GlobalMapControl::_auto_cam_size)
      .Field("_record_distance", &GlobalMapControl::_record_distance)
      .Field("_shenshi_tancha_obj", &GlobalMapControl::_shenshi_tancha_obj)
      .Field("_is_in_sea", &GlobalMapControl::_is_in_sea)
      .Field("_is_transporting", &GlobalMapControl::_is_transporting)
      .Method("IsOnSea", &GlobalMapControl::IsOnSea)
      .Method("IsMapStateInitDone", &GlobalMapControl::IsMapStateInitDone)
      .Method("FindVillage", &GlobalMapControl::FindVillage)
      .Method("FindBuilding", &GlobalMapControl::FindBuilding)
      .Method("FindPlant", &GlobalMapControl::FindPlant)
      .Method("FindMapEnemy", &GlobalMapControl::FindMapEnemy)
      .Method("FindTimeRewardByAreaPointId", &GlobalMapControl::FindTimeRewardByAreaPointId)
      .Method("FindTrackableMapAsset", &GlobalMapControl::FindTrackableMapAsset)
      .Method("GetMainHero", &GlobalMapControl::GetMainHero)
      .Method("ExitMapPoint", &GlobalMapControl::ExitMapPoint)
      .Method("QuickTransportTo", &GlobalMapControl::QuickTransportTo)
      .Method("OnClickTransportToYunHaiZhou", &GlobalMapControl::OnClickTransportToYunHaiZhou)
      .Method("OnClickTransportToMengJing", &GlobalMapControl::OnClickTransportToMengJing)
      .Method("OnClickTransportToHuanQingMiJing", &GlobalMapControl::OnClickTransportToHuanQingMiJing)
      .Method("OnClickTransportToYouMing", &GlobalMapControl::OnClickTransportToYouMing)
      .Method("GetRecordChestState", &GlobalMapControl::GetRecordChestState);
}

// Stands at namespace scope, outside any function, and names the type described above. GridMap and
// MapMultiWidget have the same line after their own descriptions, and like this class they name
// Component as their base; the two connection types described beside them have neither the base
// nor the line.
BREVINK_TYPE(GlobalMapControl)

}  // namespace brevink
