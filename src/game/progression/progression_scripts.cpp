/*
 * Binds native functions into the script host under fixed names: building an achievement row,
 * using an item, finding the timed-reward manager and making a material cost. Except for the
 * manager lookup, which takes nothing, each binding lists its script parameter names in the order
 * of the native parameters. The bound functions keep no state and look up the engine, the
 * singletons and the scene objects when they are called, so registration itself does not need them
 * to exist.
 */
#include "game/progression/progression_scripts.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "game/core/singleton.hpp"
#include "game/items/mat.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/story/safe_resource_path.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// A new achievement row from the template at `template_path` (a resource path) under the object at
/// `parent_path`; none, logged, when either is missing or the template has no row.
Handle<AchieveItem> NewAchieveRow(const std::string& template_path, const std::string& parent_path) {
  Engine& engine = Engine::Current();
  // The path is checked before anything is loaded. A refused path leaves the prototype null and so
  // ends in the same logged branch as a template that cannot be found.
  Handle<GameObject> prototype =
      IsSafeResourcePath(template_path) ? engine.Service<Resources>().LoadTemplate(template_path) : nullptr;
  GameObject* parent = FindByPath(engine, parent_path);
  if (!prototype || !parent) {
    LogError("cannot make an achievement row of " + template_path + " under " + parent_path);
    return {};
  }
  Handle<GameObject> row = engine.Instantiate(*prototype, &parent->Transform());
  Handle<AchieveItem> item = row->GetComponent<AchieveItem>();
  if (!item) {
    LogError("the achievement row " + template_path + " has no AchieveItem");
    // The row already hangs under the parent at this point, so without this a useless object would
    // stay in the list. The empty item is then returned.
    Destroy(row);
  }
  return item;
}

}  // namespace

void RegisterProgressionScripts(ScriptHost& host) {
  host.Function("AchieveItem.New", NewAchieveRow, {"template_path", "parent_path"});
  host.Function("CloudSave.UseItem",
                [](int32_t item_pos, int32_t unit_id, int32_t ex_param, OnActionOver on_action_over) {
                  CloudSave::Instance().UseItem(item_pos, unit_id, ex_param, std::move(on_action_over));
                },
                {"item_pos", "unit_id", "ex_param", "on_action_over"});
  host.Function("TimeRewardManager.Instance", [] { return FindQuietly<TimeRewardManager>(); });
  // The material form; an item that is no material gives none.
  host.Function("BuildingLevelUpCostData.new",
                [](Ref<ItemBase> mat) -> Ref<BuildingLevelUpCostData> {
                  // The cast gives null both for an item of another kind and for a null item, so
                  // one test covers the two.
                  auto material = std::dynamic_pointer_cast<Mat>(mat.Shared());
                  if (!material) return {};
                  return MakeRef<BuildingLevelUpCostData>(Ref<Mat>(std::move(material)));
                },
                {"mat"});
}

}  // namespace brevink
