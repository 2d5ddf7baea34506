// The entry of a fuzz target: one function that takes any bytes. Built as a fuzzer (BREVINK_FUZZ_MAIN)
// the entry becomes libFuzzer's; in the test program it is registered by name, so that the inputs kept
// under fuzz/regressions/<name>/ replay through the very same function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"

namespace brevink::fuzz {

using Entry = void (*)(std::span<const uint8_t> data);

struct Target {
  std::string_view name;
  Entry entry;
};

/// Every target of the program, in registration order.
inline std::vector<Target>& Targets() {
  static std::vector<Target> targets;
  return targets;
}

struct Registration {
  Registration(std::string_view name, Entry entry) { Targets().push_back({name, entry}); }
};

/// A fresh engine whose log keeps quiet: a fuzzer runs millions of inputs, and what they log is expected.
/// With BREVINK_FUZZ_LOG set the log is written as usual, to follow one input that failed.
struct QuietEngine {
  QuietEngine() {
    if (std::getenv("BREVINK_FUZZ_LOG")) return;
    engine.Log().SetEcho(false);
    engine.Log().SetEnabled(false);
  }
  Engine engine;
};

/// Runs one call; what it raises is the engine's business (it logs and goes on), a crash is ours.
template <class F>
void Try(F&& call) {
  try {
    call();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a raised error is a rejected input, which is no fault.
  }
}

}  // namespace brevink::fuzz

#ifdef BREVINK_FUZZ_MAIN
#define BREVINK_FUZZ_TARGET(name, entry)                                         \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { \
    entry(std::span<const uint8_t>(data, size));                                 \
    return 0;                                                                    \
  }
#else
#define BREVINK_FUZZ_TARGET(name, entry) \
  static const ::brevink::fuzz::Registration fuzz_registration_##entry(name, entry);
#endif
