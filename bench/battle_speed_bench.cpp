// Five heroes against 30 enemies at 30 frames a second run at least 200 simulated seconds for each
// second of CPU time: the CPU time of one simulated second, over a two-hundredth of a CPU second spent
// spinning, is at most 1. The figure printed is 200 over the simulated seconds per CPU second.
#include <time.h>

#include "battle_arena.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kTargetSpeed = 200;  // simulated seconds per CPU second

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void OneSimulatedSecond(benchmark::State& state) {
  BattleArena arena;
  arena.StartFight(30, true);
  for (auto _ : state) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) arena.Frame();
  }
}

void TargetShareOfACpuSecond(benchmark::State& state) {
  for (auto _ : state) {
    const double until = ThreadCpuSeconds() + 1 / kTargetSpeed;
    while (ThreadCpuSeconds() < until) {
    }
  }
}

const bool registered = AddFigure({
    .name = "Battle, 5 heroes against 30: 200 / simulated s per CPU s",
    .target = 1.0,
    .measured = OneSimulatedSecond,
    .baseline = TargetShareOfACpuSecond,
});

}  // namespace
}  // namespace brevink::bench
