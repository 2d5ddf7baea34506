// Battles leave nothing behind: after 500 battles in a row the live scene objects and the heap in use
// stand within 2 % of where they stood after 50.
#include <fmt/core.h>

#include "battle_arena.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kEarly = 50;
constexpr int kLate = 500;
constexpr int kMaxBattleFrames = 30 * 120;

struct Amounts {
  double objects_early = 0, objects_late = 0, heap_early = 0, heap_late = 0;
};

/// Fights the battles once for both figures; a battle that does not end counts as a miss of both.
const Amounts& Measured() {
  static const Amounts amounts = [] {
    Amounts a;
    BattleArena arena;
    // Each count is taken as the next battle has just been set up, when the last one's leftovers (its
    // units' HUDs, the skill buttons) have been cleared and the new one's are all there, the same every time.
    for (int battle = 1;; ++battle) {
      arena.StartFight(8, false);
      if (battle == kEarly + 1) {
        a.objects_early = static_cast<double>(arena.LiveObjects());
        a.heap_early = static_cast<double>(HeapInUse());
      }
      if (battle == kLate + 1) break;
      if (!arena.FightToTheEnd(kMaxBattleFrames)) {
        fmt::print(stderr, "battle {} did not end\n", battle);
        return Amounts{};
      }
    }
    a.objects_late = static_cast<double>(arena.LiveObjects());
    a.heap_late = static_cast<double>(HeapInUse());
    fmt::print("after {} and {} battles: {} and {} live objects, {} and {} heap bytes\n", kEarly, kLate,
               a.objects_early, a.objects_late, a.heap_early, a.heap_late);
    return a;
  }();
  return amounts;
}

const bool objects = AddFigure({
    .name = "Battles, live objects after 500 / after 50",
    .target = 1.02,
    .counted = [] { return std::pair{Measured().objects_late, Measured().objects_early}; },
});

const bool heap = AddFigure({
    .name = "Battles, heap in use after 500 / after 50",
    .target = 1.02,
    .counted = [] { return std::pair{Measured().heap_late, Measured().heap_early}; },
});

}  // namespace
}  // namespace brevink::bench
