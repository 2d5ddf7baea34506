// A battle frame grows with the number of units, not faster: a whole frame of a fight of five heroes
// against 300 enemies (their strikes, bolts, areas, heals, shields, burns and ultimates, the physics of
// the flights, the damage queue) costs at most 20 times the frame of the same fight against 30.
#include <memory>

#include "battle_arena.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

// Both halves time the same stretch of the fight: its first simulated second once every spawn and
// appearance is over. Frames of a crowd that has closed in cost more than later ones, so timing as many
// frames as fit in the time of a repetition would set the large fight's first frames against the small
// one's calmer later ones.
constexpr int kFramesTimed = 30;

void Measure(benchmark::State& state, int enemies) {
  for (auto _ : state) {
    state.PauseTiming();
    auto arena = std::make_unique<BattleArena>();
    arena->StartFight(enemies, true);
    state.ResumeTiming();
    for (int frame = 0; frame < kFramesTimed; ++frame) arena->Frame();
    state.PauseTiming();
    arena.reset();
    state.ResumeTiming();
  }
}

const bool registered = AddFigure({
    .name = "Battle frame, 5 heroes against 300 enemies / against 30",
    .target = 20.0,
    .measured = [](benchmark::State& state) { Measure(state, 300); },
    .baseline = [](benchmark::State& state) { Measure(state, 30); },
});

}  // namespace
}  // namespace brevink::bench
