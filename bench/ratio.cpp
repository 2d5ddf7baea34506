// The benchmark program: runs every figure's pair of measurements (or takes its two amounts), each figure
// in a process of its own, and prints one line per figure with its ratio, its target and "ok" or "MISS".
// With --check it exits non-zero on a miss.
#include "ratio.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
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

/// What a figure's own process found: the two amounts (median seconds per iteration of each half, or
/// the two counts), or why it could not.
struct Outcome {
  double top = 0;
  double bottom = 0;
  std::string failure;
};

bool Selected(const Figure& figure, const std::optional<std::regex>& pattern) {
  if (!pattern) return true;
  if (figure.counted) return std::regex_search(figure.name, *pattern);
  return std::regex_search(figure.name + "/measured", *pattern) ||
         std::regex_search(figure.name + "/baseline", *pattern);
}

/// Takes the figure in this process.
Outcome Take(const Figure& figure) {
  Outcome outcome;
  if (figure.counted) {
    try {
      std::tie(outcome.top, outcome.bottom) = figure.counted();
    } catch (const std::exception& error) {
      outcome.failure = error.what();
    }
    return outcome;
  }
  const std::string measured = figure.name + "/measured";
  const std::string baseline = figure.name + "/baseline";
  Register(measured, figure.measured);
  Register(baseline, figure.baseline);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  outcome.top = collector.MedianOf(measured);
  outcome.bottom = collector.MedianOf(baseline);
  outcome.failure = collector.FailureOf(measured) + collector.FailureOf(baseline);
  if (outcome.failure.empty() && (outcome.top <= 0 || outcome.bottom <= 0))
    outcome.failure = "only one half was measured";
  return outcome;
}

/// Takes the figures in a child process of their own, so that the heap, the caches and the statics that
/// one figure leaves behind weigh on no other: a figure measures its own work, whatever ran before it.
/// The figures of amounts go together, since they share what they count.
std::vector<Outcome> TakeApart(const std::vector<const Figure*>& figures) {
  auto all_failed = [&figures](const std::string& why) {
    return std::vector<Outcome>(figures.size(), Outcome{.failure = why});
  };
  std::fflush(stdout);
  std::fflush(stderr);
  int channel[2];
  if (::pipe(channel) != 0) return all_failed("no pipe for the figure's process");
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return all_failed("the figure's process could not be started");
  }
  if (child == 0) {
    ::close(channel[0]);
    std::string message;
    for (const Figure* figure : figures) {
      Outcome outcome = Take(*figure);
      std::replace(outcome.failure.begin(), outcome.failure.end(), '\n', ' ');
      message += fmt::format("{:a} {:a} {}\n", outcome.top, outcome.bottom, outcome.failure);
    }
    std::size_t written = 0;
    while (written < message.size()) {
      const ssize_t now = ::write(channel[1], message.data() + written, message.size() - written);
      if (now <= 0) break;
      written += static_cast<std::size_t>(now);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t now; (now = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (now < 0) {
      if (errno == EINTR) continue;
      break;
    }
    message.append(buffer, static_cast<std::size_t>(now));
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return all_failed(fmt::format("the figure's process ended by signal {}", WTERMSIG(status)));
  std::vector<Outcome> outcomes;
  std::istringstream reader(message);
  for (std::string line; outcomes.size() < figures.size() && std::getline(reader, line);) {
    std::istringstream fields(line);
    std::string top;
    std::string bottom;
    Outcome& outcome = outcomes.emplace_back();
    if (!(fields >> top >> bottom)) {
      outcome.failure = "the figure's process gave no result";
      continue;
    }
    outcome.top = std::strtod(top.c_str(), nullptr);
    outcome.bottom = std::strtod(bottom.c_str(), nullptr);
    std::getline(fields >> std::ws, outcome.failure);
  }
  outcomes.resize(figures.size(), Outcome{.failure = "the figure's process gave no result"});
  return outcomes;
}

/// Prints the figure's line; true when it met its target.
bool Report(const Figure& figure, const Outcome& outcome) {
  if (!outcome.failure.empty()) {
    fmt::print("{:<52} {:>7}  target {:>5.2f}  MISS ({})\n", figure.name, "-", figure.target, outcome.failure);
    return false;
  }
  const double ratio = outcome.bottom > 0 ? outcome.top / outcome.bottom : 0.0;
  const bool ok = outcome.bottom > 0 && ratio <= figure.target;
  // Amounts have three decimals, times two.
  fmt::print("{:<52} {:>7.{}f}  target {:>5.2f}  {}\n", figure.name, ratio, figure.counted ? 3 : 2, figure.target,
             ok ? "ok" : "MISS");
  return ok;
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

  std::optional<std::regex> pattern;
  try {
    if (!filter.empty()) pattern.emplace(filter);
  } catch (const std::regex_error& error) {
    fmt::print(stderr, "{}: --benchmark_filter \"{}\" is no regular expression: {}\n", argv[0], filter, error.what());
    return 2;
  }
  const std::vector<Figure> figures = SortedFigures();
  std::vector<const Figure*> amounts;
  for (const Figure& figure : figures) {
    if (figure.counted && Selected(figure, pattern)) amounts.push_back(&figure);
  }
  std::map<const Figure*, Outcome> counted;  // taken at the first of them
  int misses = 0;
  for (const Figure& figure : figures) {
    if (!Selected(figure, pattern)) {
      fmt::print("{:<52} {:>7}  target {:>5.2f}  skipped\n", figure.name, "-", figure.target);
      continue;
    }
    if (figure.counted && counted.empty()) {
      const std::vector<Outcome> outcomes = TakeApart(amounts);
      for (std::size_t index = 0; index < amounts.size(); ++index) counted[amounts[index]] = outcomes[index];
    }
    if (!Report(figure, figure.counted ? counted[&figure] : TakeApart({&figure}).front())) ++misses;
    std::fflush(stdout);
  }
  benchmark::Shutdown();
  return check && misses > 0 ? 1 : 0;
}
