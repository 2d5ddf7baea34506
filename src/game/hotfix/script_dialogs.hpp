// The dialog classes that script objects implement: a dialog's operations forwarded to the script
// object, as far as their arguments and results can cross yet. Each topic's dialogs are built in a
// source of their own (script_dialogs_<topic>.cpp), so that the work spreads over several compiles.
// Whether a value crosses depends on its class being complete, so every source that builds dialogs
// includes the same headers: those below.
#pragma once

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_scripts.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/formation_scripts.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/core/core_scripts.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/hotfix/asset_reference.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/hotfix/view_scripts.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_scripts.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/native/native_component.hpp"
#include "game/native/native_scripts.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/player/player_scripts.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/progression_scripts.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_scripts.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/startup/game_engine.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/story/stage_apis.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/tables_scripts.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/dialogs/dialog_records.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/crafting_slots.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"
#include "game/ui/techniques/skill_icons.hpp"
#include "game/ui/ui_scripts.hpp"
#include "game/ui/units/unit_choosers.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "game/ui/units/unit_view_scripts.hpp"
#include "game/ui/units/zhenfa_widgets.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/script/lua_forwarder.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace hotfix_detail {
/// What a script receives for an argument that cannot cross yet.
struct NotWritten {};
}  // namespace hotfix_detail

template <>
struct FieldCodec<hotfix_detail::NotWritten> {
  static void Push(ScriptStack& stack, hotfix_detail::NotWritten) { stack.PushNil(); }
};

namespace hotfix_detail {

/// Whether values of a type can cross to scripts yet: a handle or record of a class that is only
/// declared so far (a list cell of a view still being written) cannot.
template <class T>
inline constexpr bool kWritten = requires { sizeof(T); };
template <class A>
struct Crosses : std::true_type {};
template <class T>
struct Crosses<Handle<T>> : std::bool_constant<kWritten<T>> {};
template <class T>
struct Crosses<Ref<T>> : std::bool_constant<kWritten<T>> {};
template <class R, class... A>
struct Crosses<Delegate<R(A...)>>
    : std::bool_constant<(std::is_void_v<R> || Crosses<R>::value) && (Crosses<std::remove_cvref_t<A>>::value && ...)> {
};

/// The script forwarder, with arguments that cannot cross yet passed as nil and results that cannot
/// come back given as the neutral value, so that a dialog whose views are partly written still takes
/// a script object.
class GuardedForwarder {
 public:
  explicit GuardedForwarder(LuaForwarder forwarder) : _forwarder(std::move(forwarder)) {}

  template <class R, class... A>
  R Call(std::string_view class_name, std::string_view operation, const A&... arguments) const {
    if constexpr (std::is_void_v<R> || Crosses<std::remove_cvref_t<R>>::value) {
      return _forwarder.Call<R>(class_name, operation, Cross(arguments)...);
    } else {
      _forwarder.Call<void>(class_name, operation, Cross(arguments)...);
      return R{};
    }
  }

 private:
  template <class A>
  static decltype(auto) Cross(const A& argument) {
    if constexpr (Crosses<A>::value) {
      return (argument);
    } else {
      return NotWritten{};
    }
  }

  LuaForwarder _forwarder;
};

/// Registers the dialog class D as implemented by the script object `object`.
template <class D>
void SetScriptInstance(ScriptRef object) {
  using Forwarding = typename DialogTraits<D>::template Forwarding<GuardedForwarder>;
  D::SetInstance(Ref<D>(std::shared_ptr<D>(new Forwarding(GuardedForwarder(LuaForwarder(std::move(object)))))));
}

/// "<dialog>.SetInstance(object)", which registers a script object through `set`; one binding for
/// every dialog, since only `set` differs.
void AddSetInstance(ScriptHost& host, std::string_view dialog, void (*set)(ScriptRef object));

/// The dialog class D implemented by a script object.
template <class D>
void Adaptor(ScriptHost& host) {
  AddSetInstance(host, DialogTraits<D>::DialogName(), &SetScriptInstance<D>);
}

/// "<Dialog>.SetInstance(object)" for each dialog of a topic.
void RegisterAccountScriptDialogs(ScriptHost& host);
void RegisterBagScriptDialogs(ScriptHost& host);
void RegisterCraftScriptDialogs(ScriptHost& host);
void RegisterHeroScriptDialogs(ScriptHost& host);
void RegisterMapScriptDialogs(ScriptHost& host);
void RegisterQuestScriptDialogs(ScriptHost& host);
void RegisterShopScriptDialogs(ScriptHost& host);
void RegisterStoryScriptDialogs(ScriptHost& host);

}  // namespace hotfix_detail

}  // namespace brevink

#define BREVINK_SCRIPT_DIALOG_(Name, OPS) hotfix_detail::Adaptor<Name>(host);
