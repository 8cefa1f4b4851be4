// The rules every class reads its values by, as the towers keep them: a
// criterion's own units, a temperature or gauge pressure of 0 as a value,
// states no fluid can have on a reactor's block, and design inputs of 0 or
// an efficiency above 1 not used. One table, each row sized through the
// dimensor command three times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_test::Replace;
using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::Row;

std::string Readme(const char* name) { return doc_test::ReadFixture("readme", name); }
std::string Fixture(const char* name) { return doc_test::ReadFixture("towers", name); }

// The README packed column (8 stages, 1.0PPR) with `criterion` under "DTW
// PACKED", the key it reads without a model.
std::string PackedWith(const std::string& criterion) {
  return Replace(Readme("tower-packed.json"), R"("design_criteria": { "DTW PACKED": {)",
                 R"("design_criteria": { "DTW PACKED": { )" + criterion + ",");
}

// The README trayed column (14 stages) with `criteria` under "DTW TRAYED".
std::string TrayedWith(const std::string& criteria) {
  return Replace(Readme("tower-trayed.json"), R"("items": { "T-101": {} },)",
                 R"("items": { "T-101": {} },
  "design_criteria": { "DTW TRAYED": { )" + criteria + " } },");
}

// The fixture column (stage units KPA and DEG C) with its profile extremes.
std::string ColumnProfile(const std::string& from, const std::string& to) {
  return Replace(Fixture("column.json"), from, to);
}

// A row whose warning is said by the first run only: the value the first
// run wrote (the packed height, the tray efficiency) is read back after it,
// so the input warned about is not read again. The row's figures hold on
// all three runs; its warning is checked on the one run that reads it.
std::vector<Row> WarnedOnce(Row row) {
  Row once = row;
  once.name += ", first run";
  once.three_runs = false;
  row.report_has.clear();
  return {once, row};
}

TEST(TowerValueRules, EveryReadFollowsTheSharedRules) {
  const std::string temperature_pair =
      R"("Stage temperature MAXIMUM VALUE": { "value": 150, "units": "DEG C" },
      "Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" },)";
  const std::string pressure_pair =
      R"("stage pressure units": "KPA",
      "stage temperature units": "DEG C",
      "stage flow rate units": "KMOL/H",
      "Stage pressure MAXIMUM VALUE": { "value": 250, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 220, "units": "KPA" },)";
  const std::string reactor_block =
      R"("EXIT TEMPERATURE": { "value": 520, "units": "DEG F" },
    "INLET PRESSURE": { "value": 300, "units": "PSIA" })";
  std::string shortcut = Fixture("shortcut.json");
  for (const auto& [from, to] : {std::pair<const char*, const char*>{"220", "-30"},
                                 {"110", "-40"},
                                 {"300", "-20"}})
    shortcut = Replace(shortcut, std::string("\"value\": ") + from + ", \"units\": \"DEG F\"",
                       std::string("\"value\": ") + to + ", \"units\": \"DEG F\"");
  std::vector<Row> rows = {
      // Rule 1, a criterion's own units. HETP 0.6096 M = 2 ft: 8 stages x 2
      // ft = 16 ft of packing; 2 PSIA is no length: said, not used, and the
      // rule's 1.5 ft per inch of 1.0PPR gives 1.5 x 8 = 12 ft. A plain 2 is
      // English: 16 ft.
      {"packed, criterion HETP 0.6096 M",
       PackedWith(R"("HETP": { "value": 0.6096, "units": "M" })"), {}, 0,
       {Number("T201COMP", "T-201", "CpTotalPackingHeight", 16.0, "FEET")},
       {},
       {"is given in"},
       true},
      {"packed, criterion HETP plain 2", PackedWith(R"("HETP": 2)"), {}, 0,
       {Number("T201COMP", "T-201", "CpTotalPackingHeight", 16.0, "FEET")},
       {},
       {"is given in"},
       true},
      // Rule 2, 0 is a value. Profile 120 / 0 DEG C: operating 248 F, design
      // 248 + 50 = 298 F. 0 / -40 DEG F: operating 0 F, design 50 F. Stage
      // pressures 5 / 0 PSIG: design max(1.1 x 5, 5 + 25) = 30 PSIG, 0 PSIG
      // (14.696 PSIA) is no vacuum.
      {"column profile, minimum 0 DEG C",
       ColumnProfile(temperature_pair,
                     R"("Stage temperature MAXIMUM VALUE": { "value": 120, "units": "DEG C" },
      "Stage temperature MINIMUM VALUE": { "value": 0, "units": "DEG C" },)"),
       {}, 0,
       {Number("T101COMP", "T-101", "CpOperatingTemperature", 248.0, "DEG F"),
        Number("T101COMP", "T-101", "CpDesignTemperature", 298.0, "DEG F")},
       {},
       {"Column temperatures could not be obtained."},
       true},
      {"column profile, 0 / -40 DEG F",
       ColumnProfile(temperature_pair,
                     R"("Stage temperature MAXIMUM VALUE": { "value": 0, "units": "DEG F" },
      "Stage temperature MINIMUM VALUE": { "value": -40, "units": "DEG F" },)"),
       {}, 0,
       {Number("T101COMP", "T-101", "CpOperatingTemperature", 0.0, "DEG F"),
        Number("T101COMP", "T-101", "CpDesignTemperature", 50.0, "DEG F")},
       {},
       {"Column temperatures could not be obtained."},
       true},
      {"column profile, minimum 0 PSIG",
       ColumnProfile(pressure_pair,
                     R"("stage pressure units": "PSIG",
      "stage temperature units": "DEG C",
      "stage flow rate units": "KMOL/H",
      "Stage pressure MAXIMUM VALUE": { "value": 5, "units": "PSIG" },
      "Stage pressure MINIMUM VALUE": { "value": 0, "units": "PSIG" },)"),
       {}, 0,
       {Number("T101COMP", "T-101", "CpDesignGaugePressure", 30.0, "PSIG"),
        Absent("T101COMP", "T-101", "CpVacuumDesignGaugePressure")},
       {},
       {"Column pressures could not be obtained."},
       true},
      // A stage table of -97 to -58 F: operating -58 F, design -58 + 50 =
      // -8 F, lifted to the criterion "Minimum Design Temperature", 0 F when
      // none is given.
      {"stage table, -97 to -58 DEG F",
       Replace(Replace(ColumnProfile(temperature_pair, R"("Stage temperature": "C1 T",)"),
                       R"("stage temperature units": "DEG C",)",
                       R"("stage temperature units": "DEG F",)"),
               R"("PROC": {})",
               R"("PROC": { "C1 T": { "slots": { "2": "-97", "3": "-80", "4": "-58" } } })"),
       {}, 0,
       {Number("T101COMP", "T-101", "CpOperatingTemperature", -58.0, "DEG F"),
        Number("T101COMP", "T-101", "CpDesignTemperature", 0.0, "DEG F")},
       {},
       {},
       true},
      // The shortcut fixture at -30 (feed), -40 (distillate) and -20 F: the
      // hottest -20 F, design -20 + 50 = 30 F.
      {"shortcut column, -30 / -40 / -20 DEG F", shortcut, {}, 0,
       {Number("T101COMP", "T-101", "CpOperatingTemperature", -20.0, "DEG F"),
        Number("T101COMP", "T-101", "CpDesignTemperature", 30.0, "DEG F")},
       {},
       {},
       true},
      // Rule 3, states no fluid can have on a block: the README reactor's
      // four block states refused and said; it is designed as without them,
      // 250 CF at 5.2 ft: 11.77 ft, 12 ft tall, 11 ft of packing, 5.5 ft;
      // no design condition written.
      {"reactor, impossible block states",
       Replace(Readme("tower-reactor.json"), reactor_block,
               R"("Inlet temperature": { "value": -1000, "units": "DEG F" },
    "EXIT TEMPERATURE": { "value": -900, "units": "DEG F" },
    "INLET PRESSURE": { "value": -50, "units": "PSIA" },
    "EXIT PRESSURE": { "value": -40, "units": "PSIA" })"),
       {}, 0,
       {Number("R101COMP", "R-101", "CpTotalPackingHeight", 11.0, "FEET"),
        Number("R101COMP", "R-101", "CpTangentTangentHeight", 12.0, "FEET"),
        Number("R101COMP", "R-101", "CpVesselDiameter", 5.5, "FEET"),
        Absent("R101COMP", "R-101", "CpDesignTemperature"),
        Absent("R101COMP", "R-101", "CpDesignGaugePressure"),
        Absent("R101COMP", "R-101", "CpVacuumDesignGaugePressure")},
       {"\"Inlet temperature\" of -1000 DEG F is below absolute zero",
        "\"EXIT TEMPERATURE\" of -900 DEG F is below absolute zero",
        "\"INLET PRESSURE\" of -50", "\"EXIT PRESSURE\" of -40"},
       {},
       true},
      // Rule 5, design inputs. A criterion HETP of 0 is not given: the rule's
      // 1.5 x 8 = 12 ft. A criterion tray efficiency of 5 (or 1.01) is no
      // fraction: said, and the O'Connell estimate 0.6163 stands, 14 /
      // 0.6163 = 22.7, 23 trays, 22 x 24 in = 44 ft; 1 is on the limit: 14
      // trays, 13 x 24 in = 26 ft.
      {"packed, criterion HETP 0", PackedWith(R"("HETP": { "value": 0, "units": "FEET" })"), {},
       0,
       {Number("T201COMP", "T-201", "CpTotalPackingHeight", 12.0, "FEET")},
       {},
       {"error:"},
       true},
      {"trayed, criterion efficiency 1", TrayedWith(R"("Tray Efficiency": 1)"), {}, 0,
       {Number("T101COMP", "T-101", "CpNumberTrays", 14, ""),
        Number("T101COMP", "T-101", "CpTangentTangentHeight", 26.0, "FEET")},
       {},
       {"no fraction"},
       true},
  };
  // The rows whose warning only their first run says (rule 1, rule 5).
  const std::vector<Row> warned = {
      {"packed, criterion HETP 2 PSIA", PackedWith(R"("HETP": { "value": 2, "units": "PSIA" })"),
       {}, 0,
       {Number("T201COMP", "T-201", "CpTotalPackingHeight", 12.0, "FEET")},
       {"\"HETP\" is given in PSIA, units of pressure"},
       {},
       true},
      {"trayed, criterion efficiency 5", TrayedWith(R"("Tray Efficiency": 5)"), {}, 0,
       {Number("T101COMP", "T-101", "CpNumberTrays", 23, ""),
        Number("T101COMP", "T-101", "CpTangentTangentHeight", 44.0, "FEET")},
       {"\"Tray Efficiency\" of 5 is no fraction between 0 and 1: it is not used."},
       {},
       true},
      // The item's own efficiency is held by the same rule where the
      // estimate is made.
      {"trayed, item efficiency 5",
       Replace(Readme("tower-trayed.json"), R"("object name": "T-101", "Type": "B1")",
               R"("object name": "T-101", "Type": "B1", "Tray Efficiency": 5)"),
       {}, 0,
       {Number("T101COMP", "T-101", "CpNumberTrays", 23, "")},
       {"\"Tray Efficiency\" of 5 is no fraction between 0 and 1: it is not used."},
       {},
       true},
      {"trayed, criterion efficiency 1.01", TrayedWith(R"("Tray Efficiency": 1.01)"), {}, 0,
       {Number("T101COMP", "T-101", "CpNumberTrays", 23, "")},
       {"\"Tray Efficiency\" of 1.01 is no fraction between 0 and 1: it is not used."},
       {},
       true},
  };
  for (const Row& row : warned)
    for (const Row& split : WarnedOnce(row)) rows.push_back(split);
  value_rule_table::CheckRows(rows);
}

}  // namespace
