// SelfDate: a calendar date as the time-reference page gives it. A new or reset record is day 1 of
// month 1 of year 0, which is also what a failed read leaves.
#pragma once

#include <cstdint>

namespace brevink {

struct SelfDate {
  std::int32_t year = 0;
  std::int32_t month = 1;
  std::int32_t day = 1;

  void Reset() {
    year = 0;
    month = 1;
    day = 1;
  }
};

}  // namespace brevink
