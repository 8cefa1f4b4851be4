// One table shape for the rules every class reads its values by (units a
// number carries, 0 as a value, impossible states, negative amounts, design
// inputs of 0 or less): a row per class and rule, each sized through the
// dimensor command and checked on the saved document and the report.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/kvbsob.h"
#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"

namespace value_rule_table {

// One slot of the saved document: a number in `units` within a relative
// `tolerance`, a text, or (`absent`) no slot at all.
struct Expect {
  std::string database;
  std::string object;
  std::string slot;
  std::optional<double> number;
  std::string units;
  std::optional<std::string> text;
  bool absent = false;
  double tolerance = 1e-6;
};

inline Expect Number(std::string database, std::string object, std::string slot, double number,
                     std::string units, double tolerance = 1e-6) {
  Expect e;
  e.database = std::move(database);
  e.object = std::move(object);
  e.slot = std::move(slot);
  e.number = number;
  e.units = std::move(units);
  e.tolerance = tolerance;
  return e;
}

inline Expect Text(std::string database, std::string object, std::string slot, std::string text) {
  Expect e;
  e.database = std::move(database);
  e.object = std::move(object);
  e.slot = std::move(slot);
  e.text = std::move(text);
  return e;
}

inline Expect Absent(std::string database, std::string object, std::string slot) {
  Expect e;
  e.database = std::move(database);
  e.object = std::move(object);
  e.slot = std::move(slot);
  e.absent = true;
  return e;
}

struct Row {
  // What the row shows: the class, the rule and the case.
  std::string name;
  // The whole document sized.
  std::string document;
  // Arguments after the document (e.g. "--item", "P-101"); none sizes all.
  std::vector<std::string> args;
  int status = 0;
  std::vector<Expect> expects;
  // Texts the report (stdout and stderr together) holds, and does not hold.
  std::vector<std::string> report_has;
  std::vector<std::string> report_lacks;
  // Sized three times: every run meets the row, and runs 2 and 3 save the
  // same bytes.
  bool three_runs = false;
};

class Checker : public doc_test::CommandTest {
 public:
  void TestBody() override {}
  void Begin() { SetUp(); }
  void Finish() { TearDown(); }

  void Check(const Row& row) {
    SCOPED_TRACE(row.name);
    const std::string path = Write(row.document, "doc.json");
    std::string second;
    const int runs = row.three_runs ? 3 : 1;
    for (int run = 1; run <= runs; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      std::vector<std::string> args = {"size", path};
      args.insert(args.end(), row.args.begin(), row.args.end());
      const doc_test::CommandRun result = Run(args);
      const std::string report = result.out + result.err;
      EXPECT_EQ(result.status, row.status) << report;
      for (const std::string& text : row.report_has)
        EXPECT_NE(report.find(text), std::string::npos) << "report lacks: " << text << "\n"
                                                        << report;
      for (const std::string& text : row.report_lacks)
        EXPECT_EQ(report.find(text), std::string::npos) << "report holds: " << text << "\n"
                                                        << report;
      CheckSaved(path, row.expects);
      const std::string bytes = doc_test::FileBytes(path);
      if (run == 2) second = bytes;
      if (run == 3) {
        EXPECT_EQ(bytes, second) << "runs 2 and 3 saved different documents";
      }
    }
  }

 private:
  static void CheckSaved(const std::string& path, const std::vector<Expect>& expects) {
    std::string error;
    std::unique_ptr<standin::Session> session = standin::Session::LoadFile(path, &error);
    ASSERT_TRUE(session) << error;
    session->Install();
    for (const Expect& e : expects) {
      SCOPED_TRACE(e.object + " \"" + e.slot + "\"");
      const CkvSlot slot =
          doc_test::DatabaseSlot(*session, e.database.c_str(), e.object.c_str(), e.slot.c_str());
      if (e.absent) {
        EXPECT_FALSE(slot.IsValid()) << "slot written";
        continue;
      }
      ASSERT_TRUE(slot.IsValid()) << "slot absent";
      if (e.text) {
        ASSERT_FALSE(slot.IsNumber());
        EXPECT_EQ(std::string(slot.Text()), *e.text);
      }
      if (e.number) {
        ASSERT_TRUE(slot.IsNumber());
        double value = slot.Number();
        if (!e.units.empty()) {
          ASSERT_TRUE(slot.GetValueInUnits(e.units.c_str(), value));
        }
        EXPECT_NEAR(value, *e.number, std::fabs(*e.number) * e.tolerance + 1e-12)
            << "in " << e.units;
      }
    }
  }
};

// Sizes every row, each in a scratch folder of its own.
inline void CheckRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    Checker checker;
    checker.Begin();
    checker.Check(row);
    checker.Finish();
  }
}

// `document` whose project item `item` forbids resizing ("CpAllowResize"
// "No") and keeps `slots`: the kept design values every class reads.
inline nlohmann::json KeptOnItem(nlohmann::json document, const char* item,
                                 const nlohmann::json& slots) {
  nlohmann::json& kept = document["items"][item]["slots"];
  kept["CpAllowResize"] = "No";
  for (const auto& [slot, value] : slots.items()) kept[slot] = value;
  return document;
}

// Each row as written and in a metric project (figures read in the units
// named, so the same numbers hold). A message is looked for on the first
// run only: what run 1 wrote back, run 2 reads as settled, and says no
// more; the figures hold on all three runs.
inline void AddEnglishAndMetric(std::vector<Row>& rows, Row row) {
  nlohmann::json metric = nlohmann::json::parse(row.document);
  metric["project"]["unit_set"] = "metric";
  for (const bool is_metric : {false, true}) {
    Row one = row;
    if (is_metric) {
      one.name += ", metric";
      one.document = metric.dump(2);
    }
    if (!one.report_has.empty()) {
      rows.push_back(one);
      one.name += ", three runs";
      one.report_has.clear();
    }
    one.three_runs = true;
    rows.push_back(one);
  }
}

}  // namespace value_rule_table
