// Tests of towers through the dimensor command: which towers are sized and
// which are reported as not built, the saved results, refusals and bad input.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace tw_test;

struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each test writes its documents into a scratch folder of its own.
class TowerCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dimensor-towers-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    folder_ = buffer.data();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string Write(const std::string& text, const std::string& name = "doc.json") {
    const std::string path = (fs::path(folder_) / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  CommandRun Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = dimensor_app::RunCommand(args, out, err);
    return {status, out.str(), err.str()};
  }

  std::string folder_;
};

TEST_F(TowerCommandTest, BadChartsStopTheRunAndLeaveTheDocument) {
  struct Case {
    const char* points;
    const char* where;
  };
  const Case cases[] = {
      {"[[0.1, 0.25]]", "/curves/Vapor Capacity Factor/curves/0/points: a curve needs"},
      {"[[0.1, 0.25], [0.1, 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: x must"},
      {"[[0.1, 0.25], [\"a\", 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const std::string text = Replace(
        ReadFixture("column.json"), "\"design_criteria\":",
        std::string(R"("curves": { "Vapor Capacity Factor": { "parameter": "TS", "curves": [ { "value": 18, "points": )") +
            c.points + " } ] } },\n  \"design_criteria\":");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(path + ": " + c.where), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes(path), text);
  }
}

}  // namespace
