// Sizing a document again changes nothing: every project document under the
// fixtures and the examples, in an English and in a metric project, is sized
// three times in the batch order. Every slot but the message lists is the
// same on runs 1 and 2 to the last digit, and runs 2 and 3 leave the same
// bytes; a document that fails fails the same way on every run and grows
// nothing. The documents are shared out over several cases so that they
// run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_test_support.h"
#include "document_sweep_support.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using document_sweep::LeftOutRow;
using document_sweep::WithoutMessages;

// Files under the walked folders that are no project document on purpose.
constexpr LeftOutRow kNotDocuments[] = {
    {"app/malformed", "both", "a document that is no JSON, for the load failure"},
    {"framework/data_hx", "both", "a template: its @SIMULATOR@ and @ITEM_CODE@ are filled in"},
    {"framework/data_ports", "both", "a template: its @...@ marks are filled in"},
};

// Documents that do not settle yet, each with its fault; a row is removed
// once the fault is mended.
const std::vector<LeftOutRow> kUnsettled = {};

// Every difference of `a` (run 1) and `b` (run 2) under `where`, message
// lists left out (WithoutMessages first); at most a few, each naming the
// slot and both values.
void Differences(const Json& a, const Json& b, const std::string& where,
                 std::vector<std::string>& out) {
  constexpr std::size_t kMostShown = 8;
  if (out.size() >= kMostShown) return;
  if (a.is_object() && b.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) {
        out.push_back(where + "/" + it.key() + ": run 1 " + it.value().dump() + ", run 2 none");
        continue;
      }
      Differences(it.value(), b.at(it.key()), where + "/" + it.key(), out);
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
      if (!a.contains(it.key()))
        out.push_back(where + "/" + it.key() + ": run 1 none, run 2 " + it.value().dump());
    }
    return;
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      Differences(a[i], b[i], where + "[" + std::to_string(i) + "]", out);
    return;
  }
  // Numbers compared as the doubles they are: 17 digits show the last bit.
  if (a != b) {
    const auto shown = [](const Json& value) {
      if (!value.is_number_float()) return value.dump();
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", value.get<double>());
      return std::string(text);
    };
    out.push_back(where + ": run 1 " + shown(a) + ", run 2 " + shown(b));
  }
}

// Each file left out is still no document: one that becomes JSON is swept.
TEST(SettleSweepLeftOut, EachFileLeftOutIsStillNoJson) {
  for (const LeftOutRow& row : kNotDocuments) {
    const fs::path source = document_sweep::PathOf(row.name);
    ASSERT_TRUE(fs::exists(source)) << row.name << ": left out, yet no such file: remove its row";
    std::ifstream in(source);
    EXPECT_TRUE(Json::parse(in, nullptr, false).is_discarded())
        << row.name << " (" << row.why << ") is JSON now: sweep it";
  }
}

class SettleSweep : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

constexpr int kShards = 6;

TEST_P(SettleSweep, SizedAgainChangesNothing) {
#if defined(DIMENSOR_COMMAND_SANITIZED) || defined(DIMENSOR_CHECKED_READS)
  GTEST_SKIP() << "held by the plain build: three runs of every document take minutes here";
#else
  const int shard = std::get<0>(GetParam());
  const std::string unit_set = std::get<1>(GetParam());
  const std::vector<document_sweep::Document> documents =
      document_sweep::DocumentsBut(kNotDocuments);
  ASSERT_GT(documents.size(), 0u);
  for (std::size_t index = shard; index < documents.size(); index += kShards) {
    const fs::path& source = documents[index].path;
    const std::string& name = documents[index].name;
    SCOPED_TRACE(name + " (" + unit_set + ")");
    const std::string copy = app_test::ScratchCopy(source.string(), "document.json");
    ASSERT_FALSE(copy.empty());
    Json document;
    try {
      document = Json::parse(app_test::FileBytes(copy));
    } catch (const Json::exception& error) {
      ADD_FAILURE() << name << " is no JSON (" << error.what()
                    << "): list it among the files that are no document";
      app_test::RemoveScratch(copy);
      continue;
    }
    if (!document.contains("project") || !document["project"].is_object())
      document["project"] = Json::object();
    document["project"]["unit_set"] = unit_set;
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << document.dump(2);

    std::vector<int> status;
    std::vector<std::string> saved;
    for (int run = 0; run < 3; ++run) {
      status.push_back(app_test::RunArgs({"size", copy}).status);
      saved.push_back(app_test::FileBytes(copy));
    }
    app_test::RemoveScratch(copy);
    if (const char* why = document_sweep::LeftOutBecause(kUnsettled, name, unit_set)) {
      std::printf("[ unsettled ] %s (%s): %s\n", name.c_str(), unit_set.c_str(), why);
      continue;
    }
    EXPECT_EQ(status[0], status[1]) << name << ": exit status of run 1 and run 2";
    EXPECT_EQ(status[1], status[2]) << name << ": exit status of run 2 and run 3";
    std::vector<std::string> changed;
    try {
      Differences(WithoutMessages(Json::parse(saved[0])), WithoutMessages(Json::parse(saved[1])),
                  "", changed);
    } catch (const Json::exception& error) {
      changed.push_back(std::string("a saved document is no JSON: ") + error.what());
    }
    for (const std::string& change : changed)
      ADD_FAILURE() << name << " (" << unit_set << ") changed on run 2: " << change;
    EXPECT_TRUE(saved[1] == saved[2])
        << name << " (" << unit_set << "): runs 2 and 3 leave different bytes ("
        << saved[1].size() << " and " << saved[2].size() << ")";
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Documents, SettleSweep,
                         ::testing::Combine(::testing::Range(0, kShards),
                                            ::testing::Values("english", "metric")),
                         [](const ::testing::TestParamInfo<SettleSweep::ParamType>& info) {
                           return std::string(std::get<1>(info.param)) + "_" +
                                  std::to_string(std::get<0>(info.param));
                         });

}  // namespace
