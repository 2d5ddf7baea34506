/*
 * Registers the functions that scripts call by name to read formations, arrange them and show
 * them. Calls go from the script host to the player's data, the cloud save or a widget found by
 * its path. Nothing is cached between calls: objects are looked up each time, so a script may call
 * before they exist and gets an empty or false answer.
 */
#include "game/battle/formation_scripts.hpp"

#include <string>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/engine/transform.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// The registered strings are the names scripts use, and the lists in braces name the parameters in
// order; changing either side alone breaks the match with the scripts.
void RegisterFormationScripts(ScriptHost& host) {
  host.Function("ZhenFaData.Load", [](std::string text) { return ZhenFaData::Load(text); }, {"text"});
  host.Function("ZhenFaData.IsSame", &ZhenFaData::IsSame, {"a", "b"});
  host.Function("CloudSave.SetupZhenXing",
                [](int32_t zhenfa_id, std::vector<int32_t> units) {
                  // `units` is the lambda's own copy, so it can be moved on without affecting the
                  // caller.
                  CloudSave::Instance().SetupZhenXing(zhenfa_id, std::move(units));
                },
                {"zhenfa_id", "units"});
  // Empty for an id that names no hero of the player, or without the player's data.
  host.Function("DataControl.GetHeroName",
                [](int32_t unit_id) {
                  Handle<DataControl> data = FindQuietly<DataControl>();
                  Handle<UnitControl> hero = data ? data->FindHeroById(unit_id) : Handle<UnitControl>();
                  // Both the hero and its data are tested, since a hero may be found before its
                  // data is set.
                  return hero && hero->_data ? hero->_data->_name : std::string();
                },
                {"unit_id"});
  // Both answer false when the path names nothing (or no label), so that a missing widget is seen.
  host.Function("FormationView.SetActive",
                [](std::string path, bool active) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  if (object) object->SetActive(active);
                  // Reports whether the object was found, not whether its active state changed.
                  return object != nullptr;
                },
                {"path", "active"});
  host.Function("FormationView.SetText",
                [](std::string path, std::string text) {
                  GameObject* object = FindByPath(Engine::Current(), path);
                  // An object without a Label counts as a miss, just like a path that leads
                  // nowhere.
                  Handle<Label> label = object ? object->GetComponent<Label>() : Handle<Label>();
                  if (label) label->SetText(text);
                  return static_cast<bool>(label);
                },
                {"path", "text"});
}

}  // namespace brevink
