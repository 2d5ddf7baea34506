// Trigger assets: story triggers of the world map without a map object of their own. A row of the
// trigger table names a story, a condition and an optional item the player must hold; the server
// switches a trigger on by giving its id the map-asset state Normal. While the map is idle the
// manager looks every 5 seconds of real time for the first switched-on trigger whose condition holds
// and queues its story.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "game/progression/progression_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class TriggerAssetData {
 public:
  static void Describe(Type<TriggerAssetData>& type);

  int32_t _id = 0;  // shares the id space of map objects
  eMapAssetState _asset_state = eMapAssetState::Disable;
  eTriggerAssetType _trigger_type{};
  std::string _trigger_data;  // a quest id, or a hero level
  std::string _story;
  std::string _cost;  // an item text the player must hold; empty for none
};

class TriggerAssetManager : public Singleton<TriggerAssetManager> {
 public:
  static void Describe(Type<TriggerAssetManager>& type);

  void FixedUpdate() override;

  /// Builds the list from the trigger table when it is empty.
  void Init();
  /// Every map-asset state the server sets comes here; ids of no trigger change nothing.
  void CheckAsset(int32_t asset_id, eMapAssetState state);
  bool CheckAssetCondition(const TriggerAssetData& asset) const;
  void OnResetModule();

  /// Whether the map is idle enough for the countdown to run.
  bool IsMapIdle() const;

  std::vector<Ref<TriggerAssetData>> _asset_list;
  float _check_cd = kCheckInterval;

  static constexpr float kCheckInterval = 5;
};

}  // namespace brevink
