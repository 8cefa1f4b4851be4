// Helpers shared by the subsystem test suites: fixture documents installed
// in a stand-in session, slot and port reads, host list entries, and a
// scratch folder for runs of the dimensor command.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"

namespace doc_test {

// A value text shown as `expected` (worked by hand): the same units line,
// and its number that figure to the last few digits: a converted figure is
// shown as the double it is, to the last digit (6 ft is the double
// 1.8288000000000002 m, 96 INCHES the double 2.4383999999999997 M, shown as
// such).
inline void ExpectShownAs(const char* shown_text, const std::string& expected) {
  ASSERT_NE(shown_text, nullptr) << expected;
  const std::string shown(shown_text);
  const std::size_t at = shown.find('\n');
  const std::size_t wanted_at = expected.find('\n');
  EXPECT_EQ(at == std::string::npos ? "" : shown.substr(at + 1),
            wanted_at == std::string::npos ? "" : expected.substr(wanted_at + 1))
      << shown;
  const double number = std::stod(shown.substr(0, at));
  const double wanted = std::stod(expected.substr(0, wanted_at));
  EXPECT_NEAR(number, wanted, 1e-12 * std::max(1.0, std::fabs(wanted))) << shown;
}
inline void ExpectShownAs(const std::string& shown, const std::string& expected) {
  ExpectShownAs(shown.c_str(), expected);
}

// The text of fixture `name` of a subsystem's fixture folder.
inline std::string ReadFixture(const std::string& subsystem, const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/" + subsystem + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with one occurrence of `from` replaced (the test fails when there
// is none, so that a fixture edit cannot silently stop a test from testing).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  EXPECT_NE(text.find(from), std::string::npos) << "fixture lacks: " << from;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

// The entries of a host list handle.
inline std::vector<std::string> Entries(void* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list2_length(list); ++i) {
    const char* item = list2_get_item(list, i, nullptr);
    entries.emplace_back(item ? item : "");
  }
  return entries;
}

inline std::vector<std::string> Lines(const CStrList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetLength(); ++i) lines.emplace_back(list.GetTextAt(i));
  return lines;
}

// A slot of an object of a project database, without inheritance.
inline CkvSlot DatabaseSlot(standin::Session& session, const char* database, const char* object,
                            const char* slot) {
  CkvGenericObject view(session.Project(), database, object, 0, nullptr, 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

// The connectors of one direction list of a component record, in order:
// each "stream port".
inline std::vector<std::string> Ports(standin::Session& session, const char* list_slot,
                                      const char* database, const char* object) {
  std::vector<std::string> ports;
  CStrList items = DatabaseSlot(session, database, object, list_slot).List();
  for (int i = 0; i < items.GetLength(); ++i) {
    CStrList lines = DatabaseSlot(session, database, object, items.GetTextAt(i)).List();
    if (lines.GetLength() >= 3)
      ports.push_back(std::string(lines.GetTextAt(0)) + " " + lines.GetTextAt(2));
  }
  return ports;
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Sizes a document three times in a row: `size_once(run)` makes run `run`
// (1 to 3) of the document saved at `saved`, `check(run)` looks at what it
// saved, and runs 2 and 3 must save the same bytes, since a document sized
// again settles.
template <class SizeOnce, class Check>
void SizeThreeTimes(const std::string& saved, SizeOnce size_once, Check check) {
  std::string second;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    size_once(run);
    check(run);
    const std::string bytes = FileBytes(saved);
    if (run == 2) second = bytes;
    if (run == 3) {
      EXPECT_EQ(bytes, second) << "runs 2 and 3 saved different documents";
    }
  }
}

struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Each test writes its documents into a scratch folder of its own.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "dimensor-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    folder_ = buffer.data();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Write(const std::string& text, const std::string& name = "doc.json") {
    const std::string path = (std::filesystem::path(folder_) / name).string();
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

}  // namespace doc_test
