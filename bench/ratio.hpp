// Figures of speed. A figure is the cost of one measurement over the cost of another, both taken in
// the same run, held against a target. The halves of every pair run as interleaved Google Benchmark
// repetitions and each counts by its median, so that a loaded machine slows both alike and the
// ratio stays steady. A figure of amounts (objects, bytes) is taken once instead. Every figure runs in a
// process of its own, so that what one leaves in the heap and the caches weighs on no other.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace brevink::bench {

/// One timed body: each iteration of `state` does the work once.
using Measure = std::function<void(benchmark::State&)>;

struct Figure {
  std::string name;
  double target = 1;  // the ratio may not exceed it
  Measure measured = {};
  Measure baseline = {};
  /// A figure of amounts rather than times (objects, bytes): gives the measured and the baseline amount
  /// once; `measured` and `baseline` are then unused.
  std::function<std::pair<double, double>()> counted = {};
};

/// Adds a figure to the run; call it from a static initialiser in the figure's own source file.
bool AddFigure(Figure figure);

/// Reads a buffer larger than every cache of the machine, so that what came before is gone from them,
/// for figures whose work meets memory that nothing has touched for a while. Call it with the timer
/// paused. The buffer is written once, so that its pages are real memory and reading it leaves nothing
/// to write back during the timed part.
void EvictCaches();

/// The folder `name` of this run's own under the system's temporary folder: made empty at the first call,
/// the same at later ones, removed when the run ends. Two runs at once on one machine must not write into
/// each other's files.
std::filesystem::path ScratchFolder(const std::string& name);

}  // namespace brevink::bench
