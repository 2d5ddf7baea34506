/*
 * Starts stories when conditions on the world map are met. Init turns table rows into a list of
 * triggers, all switched off, and CheckAsset sets the state of one by id. FixedUpdate counts down
 * while the map is idle, then plays the story of the first trigger that is Normal and passes
 * CheckAssetCondition. OnResetModule empties the list, which halts the checks until Init fills it
 * again.
 */
#include "game/quests/trigger_asset_manager.hpp"

#include <string>

#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/map/global_map_control.hpp"
#include "game/quests/player_links.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

void TriggerAssetData::Describe(Type<TriggerAssetData>& type) {
  type.Field("_id", &TriggerAssetData::_id)
      .Field("_asset_state", &TriggerAssetData::_asset_state)
      .Field("_trigger_type", &TriggerAssetData::_trigger_type)
      .Field("_trigger_data", &TriggerAssetData::_trigger_data)
      .Field("_story", &TriggerAssetData::_story)
      .Field("_cost", &TriggerAssetData::_cost);
}

void TriggerAssetManager::Describe(Type<TriggerAssetManager>& type) {
  type.Base<Component>().Field("_check_cd", &TriggerAssetManager::_check_cd);
}
BREVINK_TYPE(TriggerAssetManager)

}  // namespace brevink

namespace brevink {

void TriggerAssetManager::Init() {
  // A filled list is left alone, so repeated calls do not wipe the states that CheckAsset has set.
  if (!_asset_list.empty()) return;
  for (const auto& [id, row] : GlobalTriggerAssetTable::Instance().GetAllAsset()) {
    auto asset = MakeRef<TriggerAssetData>();
    asset->_id = row->id;
    asset->_trigger_type = static_cast<eTriggerAssetType>(row->trigger_type);
    asset->_trigger_data = row->data;
    asset->_story = row->story;
    asset->_cost = row->cost;
    asset->_asset_state = eMapAssetState::Disable;
    _asset_list.push_back(asset);
  }
}

void TriggerAssetManager::CheckAsset(int32_t asset_id, eMapAssetState state) {
  // The list is built first, so that a state arriving before anything else has called Init is not
  // lost.
  Init();
  for (const Ref<TriggerAssetData>& asset : _asset_list) {
    if (asset->_id != asset_id) continue;
    asset->_asset_state = state;
    return;
  }
}

// Both parts must hold: the item, if one is named, and then the condition of the trigger type. The
// item is only counted, not taken from the bag. With a cost of 3, holding 2 fails and holding 3
// goes on to the condition; a missing bag counts as holding 0.
bool TriggerAssetManager::CheckAssetCondition(const TriggerAssetData& asset) const {
  if (!asset._cost.empty()) {
    Ref<DataParse> parser = DataParse::Instance();
    Ref<ItemBase> cost = parser ? parser->ItemBase_Load(asset._cost) : nullptr;
    if (cost) {
      Ref<EquipBag> bag = EquipBag::Instance();
      const int32_t held = bag ? bag->GetItemCount(cost->_type, cost->_level, cost->_uni_id) : 0;
      if (held < cost->_count) {
        LogError("Trigger Asset Cost not found!" + std::to_string(asset._id) + " - " + asset._story);
        return false;
      }
    }
  }
  int32_t number = 0;
  TryParseInt32(asset._trigger_data, number);
  switch (asset._trigger_type) {
    case eTriggerAssetType::MaxUnitLv: return player_links::MaxHeroLevel() >= number;
    case eTriggerAssetType::QuestFinish: {
      Handle<QuestDataManager> quests = QuestDataManager::Instance();
      return quests && quests->GetQuestState(number) == eQuestState::Completed;
    }
  }
  // A trigger type without a case above never fires.
  return false;
}

// A story manager or window manager that is not found counts as not busy, so its absence does not
// block the triggers.
bool TriggerAssetManager::IsMapIdle() const {
  Engine& engine = GetEngine();
  if (Handle<StoryManager> stories = engine.FindObjectOfType<StoryManager>(); stories && stories->IsPlaying()) {
    return false;
  }
  if (Handle<UIManager> windows = engine.FindObjectOfType<UIManager>();
      windows && windows->GetActiveWindowCount() > 0) {
    return false;
  }
  if (stories::IsBattleRunning()) return false;
  return !player_links::IsInVillage();
}

void TriggerAssetManager::FixedUpdate() {
  // Time spent in a story, window, battle or village does not count: the countdown pauses and
  // later resumes from where it stood.
  if (_asset_list.empty() || !IsMapIdle()) return;
  _check_cd -= GetEngine().Time().UnscaledDeltaTime();
  // Zero still waits. From 5 with steps of 0.5, the tenth step reaches 0 and the eleventh, at
  // -0.5, runs the check and sets the countdown back to 5.
  if (_check_cd >= 0) return;
  _check_cd = kCheckInterval;
  for (const Ref<TriggerAssetData>& asset : _asset_list) {
    if (asset->_asset_state != eMapAssetState::Normal || !CheckAssetCondition(*asset)) continue;
    if (Handle<GlobalMapControl> map = GetEngine().FindObjectOfType<GlobalMapControl>()) {
      // The hero is halted before the story is queued, so that a walk under way does not carry on
      // into it.
      if (Handle<UnitModelControl> hero = map->GetMainHero()) hero->StopWalk();
    }
    if (Handle<StoryManager> stories = StoryManager::Instance()) stories->Play(MakeRef<StoryContext>(asset->_story));
    // One check starts at most one story; other triggers that are ready wait for a later check.
    // The trigger's state is not changed here, only by CheckAsset.
    return;
  }
}

void TriggerAssetManager::OnResetModule() { _asset_list.clear(); }

}  // namespace brevink
