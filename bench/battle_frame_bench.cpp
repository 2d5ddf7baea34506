// A battle frame grows with the number of units, not faster: a whole frame of a fight of five heroes
// against 300 enemies (their strikes, bolts, areas, heals, shields, burns and ultimates, the physics of
// the flights, the damage queue) costs at most 20 times the frame of the same fight against 30.
#include "battle_arena.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

void Measure(benchmark::State& state, int enemies) {
  BattleArena arena;
  arena.StartFight(enemies, true);
  for (auto _ : state) arena.Frame();
}

const bool registered = AddFigure({
    .name = "Battle frame, 5 heroes against 300 enemies / against 30",
    .target = 20.0,
    .measured = [](benchmark::State& state) { Measure(state, 300); },
    .baseline = [](benchmark::State& state) { Measure(state, 30); },
});

}  // namespace
}  // namespace brevink::bench
