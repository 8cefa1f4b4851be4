// Names every skipped test in a test program's brief output: there a skip
// shows only its place in the source and the count at the end, and a shard
// whose test skipped where it should have run could not say which.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class SkippedTestNames : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& test) override {
    // The full printer names skipped tests itself.
    if (!GTEST_FLAG_GET(brief) || !test.result()->Skipped()) return;
    std::printf("[  SKIPPED ] %s.%s\n", test.test_suite_name(), test.name());
    std::fflush(stdout);
  }
};

// Appended before main runs: the listeners gtest's main sets up replace
// only the default printer, never this one.
const bool kAppended = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedTestNames);
  return true;
}();

}  // namespace
