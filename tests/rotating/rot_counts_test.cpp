// The number of identical items of a turbine (its record or its block) and
// of a pump (typed on its screen) passes through the one count step: a part
// of an item is one more item (2.5 is 3, 0.4 is 1), said naming the object,
// the slot and the value; 0 or less is said and not used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using value_rule_table::Number;
using value_rule_table::Row;
using value_rule_table::Text;

json Readme(const char* sample) {
  return json::parse(doc_test::ReadFixture("readme", std::string(sample) + ".json"));
}

}  // namespace

// README turbine: "CpNumberItems" on the record or on the block. A count
// made whole is written as the whole count, so run 2 reads 3 and says
// nothing more; a count of 1 is not written, so 0.4 stays on the record
// and is said on every run.
TEST(RotatingCounts, TurbineCountMadeWholeUpwards) {
  std::vector<Row> rows;
  const struct {
    const char* label;
    bool on_block;
    double given;
    value_rule_table::Expect saved;
    const char* said;
  } cases[] = {
      {"record 2.5", false, 2.5, Text("TB101COMP", "TB-101", "CpNumberItems", "3"),
       "Object \"TB-101\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole "
       "upwards, 3."},
      {"record 0.4", false, 0.4, Number("TB101COMP", "TB-101", "CpNumberItems", 0.4, ""),
       "Object \"TB-101\": \"CpNumberItems\" of 0.4 is not a whole count: it is made whole "
       "upwards, 1."},
      {"block 2.5", true, 2.5, Text("TB101COMP", "TB-101", "CpNumberItems", "3"),
       "Object \"B1\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole "
       "upwards, 3."},
      {"record -2", false, -2.0, Number("TB101COMP", "TB-101", "CpNumberItems", -2.0, ""),
       "Object \"TB-101\": \"CpNumberItems\" of -2 is no count of 1 or more: it is not used."},
  };
  for (const auto& one : cases) {
    json document = Readme("turbine");
    if (one.on_block) {
      document["blocks"]["B1"]["slots"]["CpNumberItems"] = one.given;
    } else {
      document["databases"]["TB101COMP"]["TB-101"]["slots"]["CpNumberItems"] = one.given;
    }
    Row row;
    row.name = std::string("turbine, ") + one.label;
    row.document = document.dump(2);
    row.expects = {one.saved};
    row.report_has = {one.said};
    value_rule_table::AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// README pump in the screen order, "CpNumberItems" typed: 2.5 is 3 pumps,
// written "3"; 0.4 is one pump (not written, as 1 never is); 0 and -2 count
// nothing: said, and the one pump stands.
TEST(RotatingCounts, PumpScreenCountMadeWholeUpwards) {
  const struct {
    const char* typed;
    double count;
    const char* written;  // null: no slot
    const char* said;     // null: nothing said of the count
  } cases[] = {
      {"2.5", 3.0, "3",
       "Object \"P-101\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole "
       "upwards, 3."},
      {"0.4", 1.0, nullptr,
       "Object \"P-101\": \"CpNumberItems\" of 0.4 is not a whole count: it is made whole "
       "upwards, 1."},
      {"4", 4.0, "4", nullptr},
      {"0", 1.0, nullptr,
       "Object \"P-101\": \"CpNumberItems\" of 0 is no count of 1 or more: it is not used."},
      {"-2", 1.0, nullptr,
       "Object \"P-101\": \"CpNumberItems\" of -2 is no count of 1 or more: it is not used."},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.typed) + (metric ? ", metric" : ", english"));
      json document = Readme("pump");
      if (metric) document["project"]["unit_set"] = "metric";
      auto session = pump_test::Install(document.dump(2));
      ASSERT_TRUE(session);
      std::string warnings;
      {
        auto pump = pump_test::MakePump(*session, "P101COMP");
        pump->GetLastInfo();
        CStrList shown_names;
        CStrList shown_values;
        pump->ReturnValues(shown_names, shown_values);
        CStrList names;
        CStrList values;
        for (int i = 0; i < shown_names.GetLength(); ++i) {
          const std::string name = shown_names.GetTextAt(i);
          names.Append(name.c_str());
          values.Append(name == "CpNumberItems" ? one.typed : shown_values.GetTextAt(i));
        }
        ASSERT_EQ(pump->SetValues(names, values), 1);
        EXPECT_EQ(pump->GetPumpInfo().item_count, one.count);
        EXPECT_EQ(pump->Size(), 1);
        pump->Commit();
        warnings = pump->GetWarnings().Joined("\n");
      }
      const CkvSlot saved = pump_test::DatabaseSlot(*session, "P101COMP", "P-101", "CpNumberItems");
      if (one.written == nullptr) {
        EXPECT_FALSE(saved.IsValid());
      } else {
        ASSERT_TRUE(saved.IsValid());
        EXPECT_STREQ(saved.Text(), one.written);
      }
      if (one.said == nullptr) {
        EXPECT_EQ(warnings.find("CpNumberItems"), std::string::npos) << warnings;
      } else {
        EXPECT_NE(warnings.find(one.said), std::string::npos) << warnings;
      }
    }
  }
}
