/*
 * Runs the linked tests with the log's echo switched off.
 */
#include <gtest/gtest.h>

#include "platform/base/log.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  brevink::CurrentLog().SetEcho(false);
  return RUN_ALL_TESTS();
}
