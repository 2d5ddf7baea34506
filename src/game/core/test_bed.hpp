// TestBed: the developers' switches and commands, one component in the start-up scene. Code in every
// part of the client reads the switches through `TestBed::Instance()` (offline play, battle cheats,
// simulated network faults, clock overrides, extra logging). Outside the editor nearly every switch is
// put back to its neutral value when the bench wakes, so a shipped scene plays normally whatever it
// stores; the two enemy-shield switches are the exception. The commands are handlers called by name
// from a developer menu; the key shortcuts and the map-asset polling run only in the desktop editors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/battle/damage_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class TestBed : public Component {
 public:
  static void Describe(Type<TestBed>& type);

  /// The bench that woke last. Readers use it unchecked: the start-up scene holds exactly one.
  static Handle<TestBed> Instance();
  static void SetInstance(const Handle<TestBed>& bench);

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- commands ----
  /// A developer command as a menu shows it: its label, and the name of its handler.
  struct Command {
    std::string_view label;
    std::string_view method;
  };
  static const std::array<Command, 18> kCommands;
  /// Runs the command of that menu label; false when there is none.
  bool RunCommand(std::string_view label);

  /// Puts the switches back to their neutral values (see the class comment).
  void ResetToOrigin();
  void RefreshTimeScale();
  void ClearLoginToken();
  void SetMenPaiName();
  void EnterTestBattle();
  /// Shows the free forging dialog (lianqi: forging).
  void EnterLianQi();
  void TestChest();
  /// Requests map asset 3, the character unlock.
  void TestChest2();
  void LeaveBattleWithWin();
  void DisconnectToServer();
  /// Writes the asset file at `_encrypted_file_path` deciphered to that path + ".decrypted".
  void DecryptFile();
  /// Writes the file at `_plain_file_path` as an asset file to that path + ".encrypted".
  void EncryptFile();
  void TestPlayStory();
  void TestSubmitAchievement();
  void TestGetAchievementAward();
  /// Stores `_access_token` as the login token, with login status 0.
  void SetAccessToken();
  /// Kills an enemy through the server, paying one demon-slaying token (tumoling) from the bag.
  void KillEnemyWithCost();
  /// Sets the day clock from `_set_clock_hhmmss`.
  void SetClockHhMmSs();

  /// Hours, minutes and seconds of a clock text "h:m:s"; a missing or unreadable part is 0.
  struct ClockTime {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
  };
  static ClockTime ParseClock(std::string_view text);

  /// The server-time offset in seconds, signed: days × 86400 + hours × 3600 + minutes × 60 + seconds.
  int64_t ServerTimeOffsetSeconds() const;

  // ---- switches read by the client ----
  bool _online_or_offline = true;
  bool _is_test_enemy = false;
  bool _enemy_fuben_force_unlock = false;
  float _make_damage_multi = 1;
  /// 测试洪荒历: count the map calendar from `_calendar_total_seconds`.
  bool _test_calendar = false;
  int64_t _calendar_total_seconds = 0;
  bool _no_map_mask = false;
  bool _disable_far_hide = false;
  bool _always_enemy_lv5 = false;
  bool _learn_book_no_require = false;
  float _time_scale = 1;
  float _move_speed_scale = 1;
  int64_t _add_battle_hp = 0;
  bool _freeze_hp = false;
  bool _pause_battle_timeout = false;
  bool _use_attack_speed_multi = false;
  float _attack_speed_multi = 1;
  bool _player_side_attack_force_miss = false;
  bool _enemy_side_attack_force_miss = false;
  bool _super_skill_charge = false;
  bool _full_anger_on_battle_begin = false;
  /// Seconds that the game channel holds back every received message.
  float _simulate_network_lag = 5;
  /// Each send closes the game channel instead.
  bool _simulate_websocket_send_fail = false;
  /// Each received message is dropped and the game channel closed.
  bool _simulate_websocket_receive_lost = false;
  bool _enable_network_error_code_test = false;
  int32_t _network_error_code = 0;
  int32_t _under_age_game_time_limit_type = 0;
  bool _test_login_status_enabled = false;
  int32_t _test_login_status = 0;
  bool _test_server_time_offset_enabled = false;
  bool _test_server_time_offset_negative = false;
  uint32_t _test_server_time_offset_days = 0;
  uint32_t _test_server_time_offset_hours = 0;
  uint32_t _test_server_time_offset_minutes = 0;
  uint32_t _test_server_time_offset_seconds = 0;
  /// Run the minors' play-time check loop for every account (fangchenmi: anti-addiction).
  bool _force_enable_fang_chen_mi_check_loop = false;
  bool _skip_talk_typewritter_effect = false;
  /// Hold the battle while an ultimate skill (jueji) is cast.
  bool _enable_jueji_pause = false;
  bool _enable_log_record_player_position_locally = false;
  /// A shield (hudun) for every enemy when a battle begins; these two survive the reset.
  eUnitWuXingType _add_hudun_to_enemy_type_on_battle_begin{};
  int32_t _add_hudun_to_enemy_value_on_battle_begin = 0;
  /// Levels added to the mastery (jingtong) of skills loaded from a human's technique.
  int32_t _add_gongfa_jingtong_level = 0;
  bool _force_transport_valid = false;
  bool _log_player_side_charge_mana_value = false;
  bool _debug_damage_calculation = false;
  bool _force_unlock_all_xinfa_slot = false;
  bool _enable_editor_offset_screen_gap = false;
  float _offset_screen_gap_top = 100;
  float _offset_screen_gap_bottom = 80;
  float _offset_screen_gap_left = 0;
  float _offset_screen_gap_right = 0;
  bool _extra_show_time_in_hms_format = false;
  bool _enable_add_dynamic_object_clock_hours = false;
  /// 0 to 24.
  float _add_dynamic_object_clock_hours = 0;
  bool _repeat_get_map_asset_enabled = false;
  float _repeat_get_map_asset_cd = 1;
  float _repeat_get_map_asset_cur_cd = 0;

  // ---- inputs of the commands ----
  std::string _test_menpai_name;
  int32_t _chest_id = 2;
  std::string _encrypted_file_path;
  std::string _plain_file_path;
  std::string _story_id;
  int32_t _achievement_id = 0;
  int32_t _achievement_value = 0;
  /// Never commit a value here: scenes are shared in the clear.
  std::string _access_token;
  int32_t _kill_enemy_id = 0;
  int32_t _kill_enemy_lv = 0;
  std::string _set_clock_hhmmss;

  static constexpr int32_t kRepeatMapAssetId = 1111;
  static constexpr int32_t kUnlockCharacterChestId = 3;

 private:
  bool InDesktopEditor() const;
  void RunEditorShortcuts();
};

}  // namespace brevink
