// The table parser is cheap next to reading the file: parsing 100,000 technique rows costs at most 5
// times running the bare record reader over the same bytes, and at most 12 times parsing 10,000 rows,
// so that its cost grows with the rows and no faster.
//
// Every timed pass starts from a cold cache. A table is parsed once, into memory that nothing has
// touched for a while. A benchmark that repeats the parse frees the last pass's rows just before the
// next, and that free walks every row: 10,000 rows (some 7 MB) are then still in the cache when the
// next pass writes its rows over the same memory, while 100,000 rows (some 70 MB) never fit. The
// repetition alone gave the small half a warm cache that no real parse has, by as much as the rest of
// the machine left of the shared cache, so the figure rose the quieter the machine was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/csv.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

/// A technique file of `rows` rows, each with lists in its cells as the real data has.
Bytes TechniqueFile(int rows) {
  std::string text =
      "id,name,effect,attr,tag,texiao_lv,texiao_lingli,desc,skill_type,lvup_group,shenshi_cost_base,"
      "shenshi_cost_add,require,lingli_cost,quality\n";
  for (int id = 1; id <= rows; ++id) {
    text += std::to_string(id);
    text += ",青锋剑诀,base,\"1:10000+500|3:0|4:1|2:3\",1:1|6:1,9:300-5,,以剑气斩击前方之敌。,1,1,2,1,6:10,0,1\n";
  }
  return ToBytes(text);
}

const Bytes& LargeFile() {
  static const Bytes file = TechniqueFile(100'000);
  return file;
}

const Bytes& SmallFile() {
  static const Bytes file = TechniqueFile(10'000);
  return file;
}

/// Times the parse alone: the rows of one iteration are freed, untimed, in the next, and the caches
/// are emptied before each pass.
void ParseTechniques(benchmark::State& state, const Bytes& file) {
  std::optional<GongFaDataStaticParser::Dictionary> rows;
  for (auto _ : state) {
    state.PauseTiming();
    rows.reset();
    EvictCaches();
    state.ResumeTiming();
    rows.emplace(GongFaDataStaticParser::Parse(file));
    benchmark::DoNotOptimize(rows->Size());
  }
}

const bool against_reader = AddFigure({
    .name = "parse 100,000 technique rows / bare record reader",
    .target = 5.0,
    .measured = [](benchmark::State& state) { ParseTechniques(state, LargeFile()); },
    .baseline =
        [](benchmark::State& state) {
          for (auto _ : state) {
            state.PauseTiming();
            EvictCaches();
            state.ResumeTiming();
            CsvReader reader(LargeFile());
            std::size_t cells = 0;
            while (reader.Next()) cells += reader.Cells().size();
            benchmark::DoNotOptimize(cells);
          }
        },
});

const bool against_small = AddFigure({
    .name = "parse 100,000 technique rows / parse 10,000",
    .target = 12.0,
    .measured = [](benchmark::State& state) { ParseTechniques(state, LargeFile()); },
    .baseline = [](benchmark::State& state) { ParseTechniques(state, SmallFile()); },
});

}  // namespace
}  // namespace brevink::bench
