// Exchanger counts through the dimensor command: a part of a thing is made
// whole upwards (0.4 is 1, 2.5 is 3) and said, a count of 0 or less, a text
// or one in units of a measure is said and not used, each naming the object
// the count was read from, and what run 1 writes is what every later run
// keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_json::Readme;

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::Expect;
using value_rule_table::Row;

struct CountCase {
  const char* name;
  json given;
  std::vector<Expect> figures;
  const char* said;  // null: nothing said
};

// Each case twice per unit set: sized once, the message is said; sized three
// times, the figures are the same on every run (run 1 wrote a whole count
// or nothing, which later runs read back).
std::vector<Row> Rows(const char* sample, const std::vector<CountCase>& cases,
                      json& (*slot_of)(json&)) {
  std::vector<Row> rows;
  for (const CountCase& one : cases) {
    for (const char* unit_set : {"english", "metric"}) {
      json document = Readme(sample);
      if (std::string(unit_set) == "metric") document["project"]["unit_set"] = "metric";
      slot_of(document) = one.given;
      Row said;
      said.name = std::string(sample) + ", " + one.name + ", " + unit_set;
      said.document = document.dump(2);
      said.expects = one.figures;
      if (one.said != nullptr) said.report_has = {one.said};
      rows.push_back(said);
      Row settled = said;
      settled.name += ", three runs";
      settled.report_has.clear();
      settled.three_runs = true;
      rows.push_back(settled);
    }
  }
  return rows;
}

json& RecordFinPitch(json& document) {
  return document["databases"]["E203COMP"]["E-203"]["slots"]["CpFinPitch"];
}

json& BlockShells(json& document) {
  return document["blocks"]["B1"]["slots"]["NUMBER OF SHELLS"];
}

}  // namespace

// The README air cooler's "CpFinPitch" on its record: 1 is a count; 2.5
// fins an inch are 3 and 0.4 are 1; 0 or less, a text or an area is no fin
// pitch, and the engine's 10 is designed and written.
TEST(HxCounts, AirCoolerFinPitch) {
  // Counts are written as their digits.
  auto pitch = [](const char* digits) {
    return value_rule_table::Text("E203COMP", "E-203", "CpFinPitch", digits);
  };
  const std::vector<CountCase> cases = {
      {"1", 1, {pitch("1")}, nullptr},
      {"2.5", 2.5, {pitch("3")},
       "Object \"E-203\": \"CpFinPitch\" of 2.5 is not a whole count: it is made whole upwards, "
       "3."},
      {"0.4", 0.4, {pitch("1")},
       "Object \"E-203\": \"CpFinPitch\" of 0.4 is not a whole count: it is made whole upwards, "
       "1."},
      {"0", 0, {pitch("10")},
       "Object \"E-203\": \"CpFinPitch\" of 0 is no count of 1 or more: it is not used."},
      {"-1", -1, {pitch("10")},
       "Object \"E-203\": \"CpFinPitch\" of -1 is no count of 1 or more: it is not used."},
      {"high", "high", {pitch("10")},
       "Object \"E-203\": \"CpFinPitch\" holds the text \"high\", no number: it is not used."},
      {"11 SF", {{"value", 11}, {"units", "SF"}}, {pitch("10")},
       "\"CpFinPitch\" is given in SF, units of area; a count is expected. The value is not "
       "used."},
  };
  value_rule_table::CheckRows(Rows("air-cooler", cases, RecordFinPitch));
}

// The README exchanger's block "NUMBER OF SHELLS": 2.5 shells are 3 in
// series and 0.4 is one shell, as the block's 1 is; 0 or less or a text is
// no count, and the item is designed as without it (one shell, no count
// written).
TEST(HxCounts, ExchangerBlockShells) {
  const Expect shells_three = value_rule_table::Text("E201COMP", "E-201", "CpNumberShells", "3");
  const Expect no_shells = Absent("E201COMP", "E-201", "CpNumberShells");
  const Expect shells_one = value_rule_table::Text("E201COMP", "E-201", "CpNumberShells", "1");
  const std::vector<CountCase> cases = {
      {"1", 1, {shells_one}, nullptr},
      {"2.5", 2.5, {shells_three},
       "Object \"B1\": \"NUMBER OF SHELLS\" of 2.5 is not a whole count: it is made whole "
       "upwards, 3."},
      {"0.4", 0.4, {shells_one},
       "Object \"B1\": \"NUMBER OF SHELLS\" of 0.4 is not a whole count: it is made whole "
       "upwards, 1."},
      {"0", 0, {no_shells},
       "Object \"B1\": \"NUMBER OF SHELLS\" of 0 is no count of 1 or more: it is not used."},
      {"-1", -1, {no_shells},
       "Object \"B1\": \"NUMBER OF SHELLS\" of -1 is no count of 1 or more: it is not used."},
      {"high", "high", {no_shells},
       "Object \"B1\": \"NUMBER OF SHELLS\" holds the text \"high\", no number: it is not used."},
  };
  value_rule_table::CheckRows(Rows("exchanger", cases, BlockShells));
}
