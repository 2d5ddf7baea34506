// TotalUpgradeInfo: every upgrade of one skill summed into one record that each hit of the skill reads.
// Chances and rates are in 1/10000.
#pragma once

#include <cstdint>

namespace brevink {

// A plain record of sums with no behaviour of its own. Each member starts at zero, so a fresh
// record adds nothing and can serve as the start of a sum. Members are whole numbers except the
// two distances, which are floats, and one record can carry many kinds of upgrade at once.
struct TotalUpgradeInfo {
  int32_t _extra_fire = 0;
  int32_t _chance_to_extra_fire_1 = 0;
  int32_t _add_huichun_value = 0;
  int32_t _add_shuixi_yishang_value = 0;
  int32_t _chance_to_add_state_liuxue = 0;
  int32_t _chance_to_add_state_zhongdu = 0;
  int32_t _chance_to_add_state_bingleng = 0;
  int32_t _chance_to_add_state_ranshao = 0;
  int32_t _chance_to_add_state_zhendang = 0;
  int32_t _chance_to_add_state_ruoliao = 0;
  int32_t _chance_to_add_state_shiming = 0;
  int32_t _chance_to_add_state_jinzu = 0;
  int32_t _chance_to_add_state_yunxuan = 0;
  int32_t _chance_to_add_state_jinchen = 0;
  int32_t _chance_to_add_state_dongjie = 0;
  int32_t _chance_to_add_state_ronghui = 0;
  int32_t _add_bullet_count = 0;
  int32_t _enhance_damage = 0;
  int32_t _add_target_count = 0;
  int32_t _chance_to_remove_debuff = 0;
  int32_t _knock_back_chance = 0;
  float _knock_back_distance = 0;  // world units
  int32_t _add_hudun_after_damage = 0;
  int32_t _add_jin_hudun_after_damage = 0;
  int32_t _add_mu_hudun_after_damage = 0;
  int32_t _add_shui_hudun_after_damage = 0;
  int32_t _add_huo_hudun_after_damage = 0;
  int32_t _add_tu_hudun_after_damage = 0;
  int32_t _add_critical_chance = 0;
  int32_t _add_critical_value = 0;
  float _add_pierce_distance = 0;  // world units
  int32_t _trigger_ranshao_state_after_damage = 0;
  int32_t _add_bounce_times = 0;
  int32_t _heal_on_damage_hit_team_mate = 0;
  int32_t _heal_teammate_after_damage = 0;
  // Added together with _add_pierce_bounds for the projectile scale: 2000 here and 500 there give
  // (10000 + 2500) / 10000 = 1.25. A sum of -10000 or less gives scale 0.
  int32_t _add_attack_bounds = 0;
  int32_t _recover_hp_on_hit = 0;
  int32_t _recover_mp_on_hit = 0;
  int32_t _add_pierce_bounds = 0;
  int32_t _add_attack_speed = 0;
  int32_t _heal_self_after_damage = 0;
  int32_t _add_damage_when_kezhi = 0;
  // Chance of one extra bounce on top of _add_bounce_times: with 2 there and 3000 here, a
  // projectile bounces 2 times, or 3 times in 30% of cases.
  int32_t _chance_to_add_bounce_times = 0;
  int32_t _attach_jin = 0;
  int32_t _attach_mu = 0;
  int32_t _attach_shui = 0;
  int32_t _attach_huo = 0;
  int32_t _attach_tu = 0;
  int32_t _recover_mp = 0;
  int32_t _recover_teammate_mp_in_area = 0;
  int32_t _lingyan_default_use_times_override = 0;
};

}  // namespace brevink
