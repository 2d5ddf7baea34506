/*
 * Checks the generator behind Random in three ways: hand-computed raw outputs, equal seeds or a
 * restored state giving equal sequences, and the limits of its ranges. Integer ranges leave out
 * their second bound, while float ranges may reach both ends. The seeds are fixed, so a failure
 * repeats on the next run.
 */
#include "platform/base/random.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(Random, FollowsTheReferenceSequenceOfItsAlgorithm) {
  // xoshiro128** from the state 1, 2, 3, 4, stepped by hand.
  Random random;
  random.SetState({{1, 2, 3, 4}});
  // Worked from the second state word: 2 * 5 = 10, rotated left by 7 gives 1280, times 9 gives
  // 11520. The step then turns that word into 2 ^ (3 ^ 1) = 0, hence the next output.
  EXPECT_EQ(random.Next(), 11520u);
  EXPECT_EQ(random.Next(), 0u);
  EXPECT_EQ(random.Next(), 5927040u);  // rotl(1029 * 5, 7) * 9
}

TEST(Random, SameSeedOrRestoredStateRepeatsTheSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  int differing = 0;
  for (int i = 0; i < 8; ++i) {
    uint32_t x = a.Next();
    EXPECT_EQ(x, b.Next());
    differing += x != c.Next();
  }
  EXPECT_GT(differing, 0);
  RandomState saved = a.State();
  int32_t first = a.Range(0, 1000000);
  a.Seed(7);
  a.SetState(saved);
  EXPECT_EQ(a.Range(0, 1000000), first);
  EXPECT_THROW(a.SetState(RandomState{}), ArgumentError);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndAcceptsReversedBounds) {
  Random random(1);
  std::set<int32_t> seen;
  std::set<int32_t> reversed;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(random.Range(-2, 3));
    reversed.insert(random.Range(-5, -10));
  }
  EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
  // Reversed bounds still include the first argument and exclude the second: -5 can come out, -10
  // cannot.
  EXPECT_EQ(reversed, (std::set<int32_t>{-9, -8, -7, -6, -5}));
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, 5), 4);
  for (int i = 0; i < 100; ++i) {
    int32_t wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
  }
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random random(3);
  for (int i = 0; i < 2000; ++i) {
    float v = random.Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    float r = random.Range(2.5f, 3.5f);
    EXPECT_GE(r, 2.5f);
    EXPECT_LE(r, 3.5f);
    float down = random.Range(10.0f, -10.0f);
    EXPECT_GE(down, -10.0f);
    EXPECT_LE(down, 10.0f);
    glm::vec2 p = random.InsideUnitCircle();
    EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  // The ends come from the extreme bit patterns.
  Random fixed;
  fixed.SetState({{1, 0, 0, 0}});  // first output rotl(0)*9 = 0
  EXPECT_EQ(fixed.Value(), 0.0f);
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace brevink
