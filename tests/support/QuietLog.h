#pragma once
// Expected log lines are asserted through LogCapture; include once per test program to keep them
// off the test output.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

struct QuietLog : ::testing::Environment {
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
};

inline const auto* const quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
