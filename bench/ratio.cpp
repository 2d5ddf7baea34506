// The benchmark program: runs every figure's pair of measurements (or takes its two amounts), then prints
// one line per figure with its ratio, its target and "ok" or "MISS". With --check it exits non-zero on a
// miss.
#include "ratio.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <regex>
#include <string_view>
#include <vector>

namespace brevink::bench {
namespace {

// Many short repetitions, shuffled together, so that both halves of a pair meet the same spells of
// load from the rest of the machine; the median then stays steady within a few seconds a figure.
constexpr int kRepetitions = 31;
constexpr double kSecondsPerRepetition = 0.015;

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

/// By name, so that the lines come in the same order whatever the order of linking.
std::vector<Figure> SortedFigures() {
  std::vector<Figure> figures = Figures();
  std::sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.name < b.name; });
  return figures;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Keeps the time of every repetition, by benchmark name, and prints nothing.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        _failed[run.run_name.function_name] = run.error_message;
        continue;
      }
      if (run.iterations > 0) {
        _seconds[run.run_name.function_name].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
      }
    }
  }
  /// The median seconds per iteration, or 0 when the benchmark did not run.
  double MedianOf(const std::string& name) const {
    auto found = _seconds.find(name);
    return found == _seconds.end() ? 0 : Median(found->second);
  }
  std::string FailureOf(const std::string& name) const {
    auto found = _failed.find(name);
    return found == _failed.end() ? std::string() : found->second;
  }

 private:
  std::map<std::string, std::vector<double>> _seconds;
  std::map<std::string, std::string> _failed;
};

/// A fixture or a body that raises fails its figure with the error, rather than ending the run.
void Register(const std::string& name, const Measure& measure) {
  auto guarded = [measure](benchmark::State& state) {
    try {
      measure(state);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), guarded)
      ->Repetitions(kRepetitions)
      ->MinTime(kSecondsPerRepetition)
      ->Unit(benchmark::kMicrosecond);
}

/// Prints the figures; the number that missed their targets or could not be measured. A figure that
/// a --benchmark_filter left out entirely is only reported as skipped.
int Report(const Collector& collector, const std::string& filter) {
  int misses = 0;
  for (const Figure& figure : SortedFigures()) {
    if (figure.counted) {
      if (!filter.empty() && !std::regex_search(figure.name, std::regex(filter))) {
        fmt::print("{:<52} {:>7}  target {:>5.2f}  skipped\n", figure.name, "-", figure.target);
        continue;
      }
      std::pair<double, double> amounts;
      try {
        amounts = figure.counted();
      } catch (const std::exception& error) {
        fmt::print("{:<52} {:>7}  target {:>5.2f}  MISS ({})\n", figure.name, "-", figure.target, error.what());
        ++misses;
        continue;
      }
      const auto [top, bottom] = amounts;
      const bool ok = bottom > 0 && top / bottom <= figure.target;
      if (!ok) ++misses;
      fmt::print("{:<52} {:>7.3f}  target {:>5.2f}  {}\n", figure.name, bottom > 0 ? top / bottom : 0.0, figure.target,
                 ok ? "ok" : "MISS");
      continue;
    }
    const std::string measured = figure.name + "/measured";
    const std::string baseline = figure.name + "/baseline";
    const double top = collector.MedianOf(measured);
    const double bottom = collector.MedianOf(baseline);
    const std::string failure = collector.FailureOf(measured) + collector.FailureOf(baseline);
    if (top <= 0 && bottom <= 0 && failure.empty()) {
      fmt::print("{:<52} {:>7}  target {:>5.2f}  skipped\n", figure.name, "-", figure.target);
      continue;
    }
    if (top <= 0 || bottom <= 0) {
      fmt::print("{:<52} {:>7}  target {:>5.2f}  MISS ({})\n", figure.name, "-", figure.target,
                 failure.empty() ? "only one half was measured" : failure);
      ++misses;
      continue;
    }
    const double ratio = top / bottom;
    const bool ok = ratio <= figure.target;
    if (!ok) ++misses;
    fmt::print("{:<52} {:>7.2f}  target {:>5.2f}  {}\n", figure.name, ratio, figure.target, ok ? "ok" : "MISS");
  }
  return misses;
}

}  // namespace

bool AddFigure(Figure figure) {
  Figures().push_back(std::move(figure));
  return true;
}

void EvictCaches() {
  constexpr std::size_t kBytes = std::size_t{64} << 20;  // twice the last-level cache
  constexpr std::size_t kWordsPerLine = 64 / sizeof(std::uint64_t);
  static const std::vector<std::uint64_t> buffer(kBytes / sizeof(std::uint64_t), 1);
  std::uint64_t sum = 0;
  for (std::size_t index = 0; index < buffer.size(); index += kWordsPerLine) sum += buffer[index];
  benchmark::DoNotOptimize(sum);
}

std::filesystem::path ScratchFolder(const std::string& name) {
  /// Removes the run's folders when the program ends.
  struct Folders {
    std::vector<std::filesystem::path> paths;
    ~Folders() {
      std::error_code ignored;
      for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
    }
  };
  static Folders folders;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  if (std::find(folders.paths.begin(), folders.paths.end(), path) == folders.paths.end()) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    folders.paths.push_back(path);
  }
  return path;
}

}  // namespace brevink::bench

int main(int argc, char** argv) {
  using namespace brevink::bench;
  // Memory freed by one repetition is kept for the next rather than handed back to the system and
  // faulted in again: the figures are about the code, not about how busy the kernel's pager is.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  bool check = false;
  std::string filter;
  // Interleaving spreads the repetitions of both halves of a pair over the same stretch of time.
  std::vector<char*> arguments = {argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--check") {
      check = true;
    } else if (argument.starts_with("--benchmark_")) {
      if (argument.starts_with("--benchmark_filter="))
        filter = argument.substr(std::string_view("--benchmark_filter=").size());
      arguments.push_back(argv[index]);
    } else {
      fmt::print(stderr, "{}: unknown option \"{}\" (expected --check or --benchmark_...)\n", argv[0], argument);
      return 2;
    }
  }
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  for (const Figure& figure : SortedFigures()) {
    if (figure.counted) continue;
    Register(figure.name + "/measured", figure.measured);
    Register(figure.name + "/baseline", figure.baseline);
  }
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  const int misses = Report(collector, filter);
  return check && misses > 0 ? 1 : 0;
}
