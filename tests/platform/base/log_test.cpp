/*
 * Checks that a disabled logger passes nothing to its sinks, and that the reference types raise on
 * an empty dereference and let weak references expire.
 */
#include "platform/base/log.hpp"

#include <gtest/gtest.h>

#include "platform/base/ref.hpp"

namespace brevink {
namespace {

TEST(Log, SwitchedOffLogReachesNoSink) {
  Logger logger;
  logger.SetEcho(false);
  std::vector<LogEntry> seen;
  logger.AddSink([&](const LogEntry& entry) { seen.push_back(entry); });
  logger.Write(eLogLevel::Info, "first");
  logger.SetEnabled(false);
  logger.Write(eLogLevel::Error, "second");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "first");
}

TEST(Ref, EmptyRefRaisesInsteadOfCrashing) {
  Ref<std::string> empty;
  EXPECT_THROW((void)empty->size(), NullReferenceError);
  auto text = MakeRef<std::string>("abc");
  EXPECT_EQ(text->size(), 3u);
  WeakRef<std::string> weak = text;
  // This was the sole owner, so the string is gone and Lock comes back empty.
  text = nullptr;
  EXPECT_FALSE(weak.Lock());
}

}  // namespace
}  // namespace brevink
