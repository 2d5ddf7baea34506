/*
 * Keeps one bench of developer switches per engine and applies them at start-up. Awake publishes
 * the bench and, outside the editor, resets the switches; Start then passes the time scale on, so
 * it relies on that reset having run first. Update serves the desktop editors alone, where it
 * reads two shortcut keys and can poll the server for a map asset. Describe registers the fields
 * and the command handlers by name, which is how RunCommand finds them.
 */
#include "game/core/test_bed.hpp"

#include "game/core/my_time_scale.hpp"
#include "game/map/global_map_control.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

/// The map asset that the editor's polling asks the server for.
constexpr int32_t kPolledMapAsset = 1111;

/// The bench of the running engine.
struct CurrentTestBed {
  explicit CurrentTestBed(Engine&) {}
  Handle<TestBed> _instance;
};

// False while the scene has no map control, so the shortcuts and the polling wait until a map
// exists and has its states.
bool MapAssetStatesComplete() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map && map->IsMapStateInitDone();
}

}  // namespace

// The method names must match the second column of kCommands exactly, because RunCommand looks
// handlers up by that text and calls what it finds directly. A new command therefore needs an
// entry in both places, and a renamed handler a change in both.
void TestBed::Describe(Type<TestBed>& type) {
  type.Base<Component>()
      .Field("_online_or_offline", &TestBed::_online_or_offline)
      .Field("_is_test_enemy", &TestBed::_is_test_enemy)
      .Field("_enemy_fuben_force_unlock", &TestBed::_enemy_fuben_force_unlock)
      .Field("_make_damage_multi", &TestBed::_make_damage_multi)
      .Field("_test_calendar", &TestBed::_test_calendar)
      .Field("_calendar_total_seconds", &TestBed::_calendar_total_seconds)
      .Field("_no_map_mask", &TestBed::_no_map_mask)
      .Field("_disable_far_hide", &TestBed::_disable_far_hide)
      .Field("_always_enemy_lv5", &TestBed::_always_enemy_lv5)
      .Field("_learn_book_no_require", &TestBed::_learn_book_no_require)
      .Field("_time_scale", &TestBed::_time_scale)
      .Field("_move_speed_scale", &TestBed::_move_speed_scale)
      .Field("_add_battle_hp", &TestBed::_add_battle_hp)
      .Field("_freeze_hp", &TestBed::_freeze_hp)
      .Field("_pause_battle_timeout", &TestBed::_pause_battle_timeout)
      .Field("_use_attack_speed_multi", &TestBed::_use_attack_speed_multi)
      .Field("_attack_speed_multi", &TestBed::_attack_speed_multi)
      .Field("_player_side_attack_force_miss", &TestBed::_player_side_attack_force_miss)
      .Field("_enemy_side_attack_force_miss", &TestBed::_enemy_side_attack_force_miss)
      .Field("_super_skill_charge", &TestBed::_super_skill_charge)
      .Field("_full_anger_on_battle_begin", &TestBed::_full_anger_on_battle_begin)
      .Field("_simulate_network_lag", &TestBed::_simulate_network_lag)
      .Field("_simulate_websocket_send_fail", &TestBed::_simulate_websocket_send_fail)
      .Field("_simulate_websocket_receive_lost", &TestBed::_simulate_websocket_receive_lost)
      .Field("_enable_network_error_code_test", &TestBed::_enable_network_error_code_test)
      .Field("_network_error_code", &TestBed::_network_error_code)
      .Field("_under_age_game_time_limit_type", &TestBed::_under_age_game_time_limit_type)
      .Field("_test_login_status_enabled", &TestBed::_test_login_status_enabled)
      .Field("_test_login_status", &TestBed::_test_login_status)
      .Field("_test_server_time_offset_enabled", &TestBed::_test_server_time_offset_enabled)
      .Field("_test_server_time_offset_negative", &TestBed::_test_server_time_offset_negative)
      .Field("_test_server_time_offset_days", &TestBed::_test_server_time_offset_days)
      .Field("_test_server_time_offset_hours", &TestBed::_test_server_time_offset_hours)
      .Field("_test_server_time_offset_minutes", &TestBed::_test_server_time_offset_minutes)
      .Field("_test_server_time_offset_seconds", &TestBed::_test_server_time_offset_seconds)
      .Field("_force_enable_fang_chen_mi_check_loop", &TestBed::_force_enable_fang_chen_mi_check_loop)
      .Field("_skip_talk_typewritter_effect", &TestBed::_skip_talk_typewritter_effect)
      .Field("_enable_jueji_pause", &TestBed::_enable_jueji_pause)
      .Field("_enable_log_record_player_position_locally", &TestBed::_enable_log_record_player_position_locally)
      .Field("_add_hudun_to_enemy_type_on_battle_begin", &TestBed::_add_hudun_to_enemy_type_on_battle_begin)
      .Field("_add_hudun_to_enemy_value_on_battle_begin", &TestBed::_add_hudun_to_enemy_value_on_battle_begin)
      .Field("_add_gongfa_jingtong_level", &TestBed::_add_gongfa_jingtong_level)
      .Field("_force_transport_valid", &TestBed::_force_transport_valid)
      .Field("_log_player_side_charge_mana_value", &TestBed::_log_player_side_charge_mana_value)
      .Field("_debug_damage_calculation", &TestBed::_debug_damage_calculation)
      .Field("_force_unlock_all_xinfa_slot", &TestBed::_force_unlock_all_xinfa_slot)
      .Field("_enable_editor_offset_screen_gap", &TestBed::_enable_editor_offset_screen_gap)
      .Field("_offset_screen_gap_top", &TestBed::_offset_screen_gap_top)
      .Field("_offset_screen_gap_bottom", &TestBed::_offset_screen_gap_bottom)
      .Field("_offset_screen_gap_left", &TestBed::_offset_screen_gap_left)
      .Field("_offset_screen_gap_right", &TestBed::_offset_screen_gap_right)
      .Field("_extra_show_time_in_hms_format", &TestBed::_extra_show_time_in_hms_format)
      .Field("_enable_add_dynamic_object_clock_hours", &TestBed::_enable_add_dynamic_object_clock_hours)
      .Field("_add_dynamic_object_clock_hours", &TestBed::_add_dynamic_object_clock_hours)
      .Field("_repeat_get_map_asset_enabled", &TestBed::_repeat_get_map_asset_enabled)
      .Field("_repeat_get_map_asset_cd", &TestBed::_repeat_get_map_asset_cd)
      .Field("_repeat_get_map_asset_cur_cd", &TestBed::_repeat_get_map_asset_cur_cd)
      .Field("_test_menpai_name", &TestBed::_test_menpai_name)
      .Field("_chest_id", &TestBed::_chest_id)
      .Field("_encrypted_file_path", &TestBed::_encrypted_file_path)
      .Field("_plain_file_path", &TestBed::_plain_file_path)
      .Field("_story_id", &TestBed::_story_id)
      .Field("_achievement_id", &TestBed::_achievement_id)
      .Field("_achievement_value", &TestBed::_achievement_value)
      .Field("_access_token", &TestBed::_access_token)
      .Field("_kill_enemy_id", &TestBed::_kill_enemy_id)
      .Field("_kill_enemy_lv", &TestBed::_kill_enemy_lv)
      .Field("_set_clock_hhmmss", &TestBed::_set_clock_hhmmss)
      .Method("ResetToOrigin", &TestBed::ResetToOrigin)
      .Method("RefreshTimeScale", &TestBed::RefreshTimeScale)
      .Method("ClearLoginToken", &TestBed::ClearLoginToken)
      .Method("SetMenPaiName", &TestBed::SetMenPaiName)
      .Method("EnterTestBattle", &TestBed::EnterTestBattle)
      .Method("EnterLianQi", &TestBed::EnterLianQi)
      .Method("TestChest", &TestBed::TestChest)
      .Method("TestChest2", &TestBed::TestChest2)
      .Method("LeaveBattleWithWin", &TestBed::LeaveBattleWithWin)
      .Method("DisconnectToServer", &TestBed::DisconnectToServer)
      .Method("DecryptFile", &TestBed::DecryptFile)
      .Method("EncryptFile", &TestBed::EncryptFile)
      .Method("TestPlayStory", &TestBed::TestPlayStory)
      .Method("TestSubmitAchievement", &TestBed::TestSubmitAchievement)
      .Method("TestGetAchievementAward", &TestBed::TestGetAchievementAward)
      .Method("SetAccessToken", &TestBed::SetAccessToken)
      .Method("KillEnemyWithCost", &TestBed::KillEnemyWithCost)
      .Method("SetClockHhMmSs", &TestBed::SetClockHhMmSs);
}

// The handle sits in a service of the current engine instead of a static variable, so each engine
// has its own bench. It refers to no bench until Awake or SetInstance has stored one.
Handle<TestBed> TestBed::Instance() { return Engine::Current().Service<CurrentTestBed>()._instance; }

void TestBed::SetInstance(const Handle<TestBed>& bench) {
  Engine::Current().Service<CurrentTestBed>()._instance = bench;
}

void TestBed::Awake() {
  // Set here rather than in the constructor, which also runs for the copies inside templates.
  SetInstance(Handle<TestBed>(this));
  // In the editor the stored values are kept so that they take effect. Elsewhere they are
  // replaced: _simulate_network_lag, for one, defaults to 5 in the class and becomes 0 here,
  // without which received messages would be held back.
  if (!GetEngine().App().IsEditor()) {
    LogInfo("TestBed.ResetToOrigin on non-editor environment.");
    ResetToOrigin();
  }
}

// Passes on 1 outside the editor, and the stored value inside it. A later change of _time_scale is
// passed on by RefreshTimeScale.
void TestBed::Start() { MyTimeScale::timeScale(_time_scale); }

void TestBed::Update() {
  // The platform test comes first, so outside the desktop editors the search for the map control
  // is skipped in every frame.
  if (!InDesktopEditor() || !MapAssetStatesComplete()) return;
  RunEditorShortcuts();
}

// Neutral means 1 for factors, 0 for added amounts and false for switches, except
// _online_or_offline, which goes to true. A new switch has to be added here, or a build outside
// the editor keeps whatever value the scene stores for it.
void TestBed::ResetToOrigin() {
  // Left as they are: the network error code, the server-time offset's sign and amounts, the screen
  // gaps, the clock hours and the polling fields (each acts only with a switch cleared here, or only
  // in the editor), the two shield switches, and the command inputs.
  _online_or_offline = true;
  // Assigns the field without calling MyTimeScale. When the reset is run as a command,
  // RefreshTimeScale is needed afterwards to pass the value on.
  _time_scale = 1;
  _move_speed_scale = 1;
  _make_damage_multi = 1;
  _attack_speed_multi = 1;
  _simulate_network_lag = 0;
  _calendar_total_seconds = 0;
  _add_battle_hp = 0;
  _under_age_game_time_limit_type = 0;
  _test_login_status = 0;
  _add_gongfa_jingtong_level = 0;

  // EnterTestBattle sets this flag and leaves it set; within this class, the reset is what puts it
  // back.
  _is_test_enemy = false;
  _enemy_fuben_force_unlock = false;
  _test_calendar = false;
  _no_map_mask = false;
  _disable_far_hide = false;
  _always_enemy_lv5 = false;
  _learn_book_no_require = false;
  _freeze_hp = false;
  _pause_battle_timeout = false;
  _use_attack_speed_multi = false;
  _player_side_attack_force_miss = false;
  _enemy_side_attack_force_miss = false;
  _super_skill_charge = false;
  _full_anger_on_battle_begin = false;
  _simulate_websocket_send_fail = false;
  _simulate_websocket_receive_lost = false;
  _enable_network_error_code_test = false;
  _test_login_status_enabled = false;
  // Clearing the switch is enough only for readers that test it, as ServerTimeOffsetSeconds itself
  // goes on returning the stored amounts.
  _test_server_time_offset_enabled = false;
  _force_enable_fang_chen_mi_check_loop = false;
  _skip_talk_typewritter_effect = false;
  _enable_jueji_pause = false;
  _enable_log_record_player_position_locally = false;
  _force_transport_valid = false;
  _log_player_side_charge_mana_value = false;
  _debug_damage_calculation = false;
  _force_unlock_all_xinfa_slot = false;
  _enable_editor_offset_screen_gap = false;
  _extra_show_time_in_hms_format = false;
  _enable_add_dynamic_object_clock_hours = false;
}

// Does not look at _test_server_time_offset_enabled, so callers have to test that switch
// themselves. The amounts are unsigned, which is why the direction has a flag of its own. One day,
// 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784, or -93784 with the flag
// set.
int64_t TestBed::ServerTimeOffsetSeconds() const {
  constexpr int64_t kSecondsPerDay = 86400;
  constexpr int64_t kSecondsPerHour = 3600;
  constexpr int64_t kSecondsPerMinute = 60;
  // The 64-bit constants widen each product. In 32 bits, 50000 days would wrap, as 50000 × 86400
  // is 4320000000.
  const int64_t seconds = _test_server_time_offset_days * kSecondsPerDay +
                          _test_server_time_offset_hours * kSecondsPerHour +
                          _test_server_time_offset_minutes * kSecondsPerMinute + _test_server_time_offset_seconds;
  return _test_server_time_offset_negative ? -seconds : seconds;
}

// Narrower than the editor test in Awake: an editor on any other platform keeps its stored
// switches but gets neither the shortcuts nor the polling.
bool TestBed::InDesktopEditor() const {
  const Application& app = GetEngine().App();
  return app.IsEditor() && (app.Platform() == ePlatform::WindowsEditor || app.Platform() == ePlatform::OSXEditor);
}

void TestBed::RunEditorShortcuts() {
  const Input& input = GetEngine().Service<Input>();
  if (input.GetKeyDown(eKeyCode::B)) EnterTestBattle();
  if (input.GetKeyDown(eKeyCode::W)) LeaveBattleWithWin();
  // Placed after the keys so that they work with polling switched off. The countdown stands still
  // meanwhile.
  if (!_repeat_get_map_asset_enabled) return;
  _repeat_get_map_asset_cur_cd -= GetEngine().Time().DeltaTime();
  // The wait starts at 0 by default, so the first request goes out in the first frame with polling
  // on. Restarting from the full interval drops the overshoot: with an interval of 1 s and frames
  // of 0.3 s, requests are 1.2 s apart. An interval of 0 sends one in every frame.
  if (_repeat_get_map_asset_cur_cd <= 0) {
    // The callback is default-constructed, so the bench attaches no handling of its own to the
    // reply.
    CloudSave::Instance().GetMapAsset(kPolledMapAsset, OnActionOver());
    _repeat_get_map_asset_cur_cd = _repeat_get_map_asset_cd;
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::TestBed)
