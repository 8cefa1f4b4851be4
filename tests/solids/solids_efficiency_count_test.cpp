// Collector efficiencies by the units they carry and counts made whole
// upwards, through the dimensor command in both unit sets, three runs each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_json::Quantity;
using doc_json::Readme;

using nlohmann::json;
using value_rule_table::Number;
using value_rule_table::AddEnglishAndMetric;
using value_rule_table::Row;
using value_rule_table::Text;

}  // namespace

// A collector's efficiency: a plain number up to 1 is the fraction, above 1
// a percentage; one carrying PERCENT or FRACTION holds by its units. The
// README cyclone takes 9000 LB/H / 0.075 PCF = 120 000 CFH = 33.3333 CFS:
// D = (16 / 2.5 x 33.3333 / 150)^0.5 = 1.422222^0.5 = 1.192570 ft, divided
// by the efficiency. As a bag filter the same gas makes 120 000 / (60 x
// 2.5) = 800 SF of cloth, divided by the efficiency.
TEST(SolidsEfficiencyCount, CollectorEfficiencyByItsUnits) {
  struct Case {
    const char* name;
    const char* item_type;
    json efficiency;
    const char* slot;  // the result
    const char* units;
    double value;
  };
  const Case cases[] = {
      // 1.192570 / 0.008 = 149.071; / 0.8 = 1.490712; / 0.005 = 238.514.
      {"cyclone 0.8 PERCENT", "CYCLONE", Quantity(0.8, "PERCENT"), "CpCycloneDiameter", "FEET", 149.0712},
      {"cyclone 80 PERCENT", "CYCLONE", Quantity(80, "PERCENT"), "CpCycloneDiameter", "FEET", 1.490712},
      {"cyclone plain 0.8", "CYCLONE", 0.8, "CpCycloneDiameter", "FEET", 1.490712},
      {"cyclone plain 80", "CYCLONE", 80, "CpCycloneDiameter", "FEET", 1.490712},
      {"cyclone 0.5 PERCENT", "CYCLONE", Quantity(0.5, "PERCENT"), "CpCycloneDiameter", "FEET", 238.514},
      {"cyclone 0.005 FRACTION", "CYCLONE", Quantity(0.005, "FRACTION"), "CpCycloneDiameter", "FEET",
       238.514},
      // 800 / 0.01 = 80 000 SF; 100 % divides by 1.
      {"bag filter 1 PERCENT", "CLOTH BAY", Quantity(1, "PERCENT"), "CpSurfaceArea", "SF", 80000.0},
      {"bag filter 100 PERCENT", "CLOTH BAY", Quantity(100, "PERCENT"), "CpSurfaceArea", "SF",
       800.0},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    json document = Readme("dust-collector");
    document["databases"]["CY101COMP"]["equipment information"]["slots"]["item type code"] =
        c.item_type;
    document["blocks"]["B1"]["slots"]["EFFICIENCY OF CYCLONE (SIM)"] = c.efficiency;
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("CY101COMP", "CY-101", c.slot, c.value, c.units, 1e-6)};
    row.report_lacks = {"is no fraction"};
    AddEnglishAndMetric(rows, row);
  }
  // Above a whole fraction: said, and the cyclone as without it (no
  // efficiency: 1.192570 ft).
  for (const json& efficiency : {json(Quantity(101, "PERCENT")), json(Quantity(1.5, "FRACTION")),
                                 json(150)}) {
    json document = Readme("dust-collector");
    document["blocks"]["B1"]["slots"]["EFFICIENCY OF CYCLONE (SIM)"] = efficiency;
    Row row;
    row.name = "cyclone " + efficiency.dump();
    row.document = document.dump(2);
    row.expects = {Number("CY101COMP", "CY-101", "CpCycloneDiameter", 1.192570, "FEET", 1e-6)};
    row.report_has = {"\"EFFICIENCY OF CYCLONE (SIM)\" of", "is no fraction"};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A count stored as a number with a part is made whole upwards and said,
// as the text the report writes reads back whole. The README screen takes
// 240 000 LB/H = 120 TPH at 3 TPH per SF on one deck: 40 SF a screen.
TEST(SolidsEfficiencyCount, CountsAreMadeWholeUpwards) {
  const std::string said_items =
      "Object \"VS-101\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole upwards, 3.";
  std::vector<Row> rows;
  // Rectangle, 3 screens: 3 x 40 = 120 SF, at most 120 SF takes a 5 ft
  // width, 120 / 5 = 24 ft long.
  {
    json document = Readme("screen");
    document["databases"]["VS101COMP"]["VS-101"]["slots"]["CpNumberItems"] = 2.5;
    Row row;
    row.name = "rectangle, 2.5 screens";
    row.document = document.dump(2);
    row.expects = {Text("VS101COMP", "VS-101", "CpNumberItems", "3"),
                   Number("VS101COMP", "VS-101", "CpSurfaceArea", 120.0, "SF"),
                   Number("VS101COMP", "VS-101", "CpLength", 24.0, "FEET"),
                   Number("VS101COMP", "VS-101", "CpWidth", 5.0, "FEET")};
    row.report_has = {said_items};
    AddEnglishAndMetric(rows, row);
  }
  // Rectangle, 3 decks: 2.7 x 3 = 8.1 TPH per SF, 120 / 8.1 = 14.8148 SF.
  {
    json document = Readme("screen");
    document["databases"]["VS101COMP"]["VS-101"]["slots"]["CpNumberDecks"] = 2.5;
    Row row;
    row.name = "rectangle, 2.5 decks";
    row.document = document.dump(2);
    row.expects = {Text("VS101COMP", "VS-101", "CpNumberDecks", "3"),
                   Number("VS101COMP", "VS-101", "CpSurfaceArea", 14.81481, "SF", 1e-5)};
    row.report_has = {"Object \"VS-101\": \"CpNumberDecks\" of 2.5 is not a whole count: it is made whole upwards, 3."};
    AddEnglishAndMetric(rows, row);
  }
  // Circular, 3 screens: 120 SF is above 18, so it is split into screens
  // of the 16 SF each is counted by: ceil(120 / 16) = 8.
  {
    json document = Readme("screen");
    document["databases"]["VS101COMP"]["equipment information"]["slots"]["item type code"] =
        "CIRCULAR";
    document["databases"]["VS101COMP"]["VS-101"]["slots"]["CpNumberItems"] = 2.5;
    Row row;
    row.name = "circular, 2.5 screens";
    row.document = document.dump(2);
    row.expects = {Text("VS101COMP", "VS-101", "CpNumberItems", "8"),
                   Number("VS101COMP", "VS-101", "CpSurfaceArea", 16.0, "SF")};
    row.report_has = {said_items};
    AddEnglishAndMetric(rows, row);
  }
  // Both sides of the limit: a whole 2 is 2 and said nothing (80 SF, 16 ft).
  {
    json document = Readme("screen");
    document["databases"]["VS101COMP"]["VS-101"]["slots"]["CpNumberItems"] = 2;
    Row row;
    row.name = "rectangle, 2 screens";
    row.document = document.dump(2);
    row.expects = {Text("VS101COMP", "VS-101", "CpNumberItems", "2"),
                   Number("VS101COMP", "VS-101", "CpSurfaceArea", 80.0, "SF"),
                   Number("VS101COMP", "VS-101", "CpLength", 16.0, "FEET")};
    row.report_lacks = {"is not a whole count"};
    AddEnglishAndMetric(rows, row);
  }
  // A count of 0 or less counts nothing: said naming the record, and the
  // screen is sized as without it (one deck, one screen: 40 SF).
  for (const char* slot : {"CpNumberDecks", "CpNumberItems"}) {
    for (const int given : {0, -1}) {
      json document = Readme("screen");
      document["databases"]["VS101COMP"]["VS-101"]["slots"][slot] = given;
      Row row;
      row.name = std::string("rectangle, ") + slot + " " + std::to_string(given);
      row.document = document.dump(2);
      row.expects = {Number("VS101COMP", "VS-101", "CpSurfaceArea", 40.0, "SF")};
      row.report_has = {"Object \"VS-101\": \"" + std::string(slot) + "\" of " +
                        std::to_string(given) + " is no count of 1 or more: it is not used."};
      AddEnglishAndMetric(rows, row);
    }
  }
  // The batch vacuum crystallizer given its liquid volume keeps a stored
  // count above its own.
  {
    json document = Readme("crystallizer");
    document["databases"]["CRY101COMP"]["equipment information"]["slots"]["item type code"] =
        "BATCH VAC";
    document["databases"]["CRY101COMP"]["CRY-101"]["slots"]["CpNumberItems"] = 2.5;
    document["databases"]["CRY101COMP"]["CRY-101"]["slots"]["CpLiquidVolume"] =
        Quantity(500, "CF");
    Row row;
    row.name = "batch vacuum crystallizer, 2.5 items";
    row.document = document.dump(2);
    row.expects = {Text("CRY101COMP", "CRY-101", "CpNumberItems", "3")};
    row.report_has = {"Object \"CRY-101\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole upwards, 3."};
    AddEnglishAndMetric(rows, row);
  }
  // A stored count of 0 or less is said naming the record, and the item's
  // own count, 1, stands.
  for (const int given : {0, -1}) {
    json document = Readme("crystallizer");
    document["databases"]["CRY101COMP"]["equipment information"]["slots"]["item type code"] =
        "BATCH VAC";
    document["databases"]["CRY101COMP"]["CRY-101"]["slots"]["CpNumberItems"] = given;
    document["databases"]["CRY101COMP"]["CRY-101"]["slots"]["CpLiquidVolume"] =
        Quantity(500, "CF");
    Row row;
    row.name = "batch vacuum crystallizer, " + std::to_string(given) + " items";
    row.document = document.dump(2);
    row.expects = {Text("CRY101COMP", "CRY-101", "CpNumberItems", "1")};
    row.report_has = {"Object \"CRY-101\": \"CpNumberItems\" of " + std::to_string(given) +
                      " is no count of 1 or more: it is not used."};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}
