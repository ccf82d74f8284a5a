// Expected errors are asserted through LogCapture; keep them off the test output.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

struct QuietLog : ::testing::Environment {
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
};

const auto* const quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
