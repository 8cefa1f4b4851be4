// The rules every class reads its values by, as the towers keep them: a
// criterion's own units, a temperature or gauge pressure of 0 as a value,
// states no fluid can have on a reactor's block, and design inputs of 0 or
// an efficiency above 1 not used. One table, each row sized through the
// dimensor command three times.
#include <gtest/gtest.h>

#include <cstdio>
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

// The README trayed column at stage pressures `max` / `min` PSIA, with
// `item_slots` on the project item.
std::string TrayedAt(const char* max, const char* min, const std::string& item_slots = "") {
  std::string text = Replace(Readme("tower-trayed.json"),
                             R"("Stage pressure MAXIMUM VALUE": { "value": 40,)",
                             std::string(R"("Stage pressure MAXIMUM VALUE": { "value": )") + max +
                                 ",");
  text = Replace(text, R"("Stage pressure MINIMUM VALUE": { "value": 35,)",
                 std::string(R"("Stage pressure MINIMUM VALUE": { "value": )") + min + ",");
  if (item_slots.empty()) return text;
  return Replace(text, R"("items": { "T-101": {} })",
                 R"("items": { "T-101": { "slots": { "CpAllowResize": "No", )" + item_slots +
                     " } } }");
}

std::string Metric(const std::string& text) {
  return Replace(text, "\"project\": {}", "\"project\": { \"unit_set\": \"metric\" }");
}

// A row and its metric twin (figures checked in the same units).
void AddBothUnitSets(std::vector<Row>& rows, const Row& row) {
  rows.push_back(row);
  Row metric = row;
  metric.name += ", metric";
  metric.document = Metric(row.document);
  rows.push_back(metric);
}

// One vacuum rule for every column: a vacuum design when the column
// operates more than 0.01 PSI below 14.6 PSIA, or when the design pressure
// kept from the project item ("CpAllowResize" "No") is itself so far below;
// the figure is the lower of the design pressure as gauge and a stored one,
// full vacuum (-14.6 PSIG) when that is 0 or above. Gauge = absolute -
// 14.696 PSI.
TEST(TowerValueRules, OneVacuumRuleForEveryColumn) {
  const char* vacuum = "CpVacuumDesignGaugePressure";
  const char* design = "CpDesignGaugePressure";
  auto kept_psia = [](const char* psia) {
    return std::string(R"("CpDesignGaugePressure": { "value": )") + psia +
           R"(, "units": "PSIA" })";
  };
  const std::string dual = Replace(
      Replace(Replace(Readme("tower-two-diameter.json"),
                      R"("Stage pressure MAXIMUM VALUE": { "value": 40,)",
                      R"("Stage pressure MAXIMUM VALUE": { "value": 5,)"),
              R"("Stage pressure MINIMUM VALUE": { "value": 35,)",
              R"("Stage pressure MINIMUM VALUE": { "value": 2,)"),
      R"("items": { "T-102": {} })",
      R"("items": { "T-102": { "slots": { "CpAllowResize": "No",
        "CpDesignPressureBottomSection": { "value": 10, "units": "PSIA" },
        "CpDesignTemperatureBottomSection": { "value": 300, "units": "DEG F" } } } })");
  // The README reactor at block pressures `inlet` and `exit` PSIA.
  auto reactor = [](const char* inlet, const char* exit) {
    return Replace(Readme("tower-reactor.json"),
                   R"("INLET PRESSURE": { "value": 300, "units": "PSIA" })",
                   std::string(R"("INLET PRESSURE": { "value": )") + inlet +
                       R"(, "units": "PSIA" }, "EXIT PRESSURE": { "value": )" + exit +
                       R"(, "units": "PSIA" })");
  };
  std::vector<Row> rows;
  const std::vector<Row> english = {
      // Control: 40 / 35 PSIA, design 40 + 25 = 65 PSIA = 50.304 PSIG.
      {"trayed, 40 / 35 PSIA", TrayedAt("40", "35"), {}, 0,
       {Number("T101COMP", "T-101", design, 50.304, "PSIG"), Absent("T101COMP", "T-101", vacuum)},
       {}, {}, true},
      // Kept on a column at 40 / 20 PSIA: 14.6 - 14.59 = 0.01 is at the
      // margin, no vacuum (design 14.59 - 14.696 = -0.106 PSIG); 14.58 is
      // 0.02 below: vacuum -0.116 PSIG; 14.6 none.
      {"trayed, 40 / 20 PSIA, kept 14.59 PSIA", TrayedAt("40", "20", kept_psia("14.59")), {}, 0,
       {Number("T101COMP", "T-101", design, -0.106, "PSIG"), Absent("T101COMP", "T-101", vacuum)},
       {}, {}, true},
      {"trayed, 40 / 20 PSIA, kept 14.58 PSIA", TrayedAt("40", "20", kept_psia("14.58")), {}, 0,
       {Number("T101COMP", "T-101", design, -0.116, "PSIG"),
        Number("T101COMP", "T-101", vacuum, -0.116, "PSIG")},
       {}, {}, true},
      {"trayed, 40 / 20 PSIA, kept 14.6 PSIA", TrayedAt("40", "20", kept_psia("14.6")), {}, 0,
       {Number("T101COMP", "T-101", design, -0.096, "PSIG"), Absent("T101COMP", "T-101", vacuum)},
       {}, {}, true},
      // Operating at 5 / 2 PSIA: a kept -5 PSIG is the figure; a kept 30
      // PSIA (15.304 PSIG) is above 0, full vacuum; a kept temperature alone
      // leaves no design pressure: full vacuum.
      {"trayed, 5 / 2 PSIA, kept -5 PSIG",
       TrayedAt("5", "2", R"("CpDesignGaugePressure": { "value": -5, "units": "PSIG" })"), {}, 0,
       {Number("T101COMP", "T-101", design, -5.0, "PSIG"),
        Number("T101COMP", "T-101", vacuum, -5.0, "PSIG")},
       {}, {}, true},
      {"trayed, 5 / 2 PSIA, kept 30 PSIA", TrayedAt("5", "2", kept_psia("30")), {}, 0,
       {Number("T101COMP", "T-101", design, 15.304, "PSIG"),
        Number("T101COMP", "T-101", vacuum, -14.6, "PSIG")},
       {}, {}, true},
      // The temperature kept alone: the rule works out the pressure from
      // the 5 PSIA stage, max(1.1 x -9.696, -9.696 + 25) = 15.304 PSIG.
      {"trayed, 5 / 2 PSIA, kept 300 DEG F only",
       TrayedAt("5", "2", R"("CpDesignTemperature": { "value": 300, "units": "DEG F" })"), {}, 0,
       {Number("T101COMP", "T-101", design, 15.304, "PSIG"),
        Number("T101COMP", "T-101", vacuum, -14.6, "PSIG")},
       {}, {}, true},
      // Two diameters at 5 / 2 PSIA with both bottom design values kept: no
      // design condition written, the vacuum design 10 - 14.696 = -4.696.
      {"two-diameter, 5 / 2 PSIA, both kept, 10 PSIA", dual, {}, 0,
       {Absent("T102COMP", "T-102", "CpDesignPressureBottomSection"),
        Number("T102COMP", "T-102", vacuum, -4.696, "PSIG")},
       {}, {}, true},
      // A reactor whose exit is below the atmosphere and its inlet above,
      // and the mirror: design max(20, 10) + 25 = 45 PSIA = 30.304 PSIG; the
      // lower 10 PSIA operates below: full vacuum.
      {"reactor, inlet 20 / exit 10 PSIA", reactor("20", "10"), {}, 0,
       {Number("R101COMP", "R-101", design, 30.304, "PSIG"),
        Number("R101COMP", "R-101", vacuum, -14.6, "PSIG")},
       {}, {}, true},
      {"reactor, inlet 10 / exit 20 PSIA", reactor("10", "20"), {}, 0,
       {Number("R101COMP", "R-101", design, 30.304, "PSIG"),
        Number("R101COMP", "R-101", vacuum, -14.6, "PSIG")},
       {}, {}, true},
  };
  for (const Row& row : english) AddBothUnitSets(rows, row);
  value_rule_table::CheckRows(rows);
}

// Each section of a multi-section tower is tested for vacuum on its own
// stages' lowest pressure, from the block's stage table. The README tower:
// TS1 = stages 1-9 (top), PS1 = 10-20 (bottom).
TEST(TowerValueRules, EachSectionTestedForVacuumOnItsOwnStages) {
  // A stage table of 20 stages: `pressure(i)` PSIA at stage i.
  auto multi = [](double (*pressure)(int)) {
    std::string table;
    for (int stage = 1; stage <= 20; ++stage) {
      char row[64];
      std::snprintf(row, sizeof row, "%s\"%d\": \"%g\"", stage == 1 ? "" : ", ", stage,
                    pressure(stage));
      table += row;
    }
    std::string text = Replace(
        Readme("tower-multi.json"),
        R"("Stage pressure MAXIMUM VALUE": { "value": 40, "units": "PSIA" },
    "Stage pressure MINIMUM VALUE": { "value": 35, "units": "PSIA" },)",
        R"("Stage pressure": "PTAB", "stage pressure units": "PSIA",)");
    return Replace(text, R"("PROC": {)",
                   R"("PROC": {
      "PTAB": { "slots": { )" + table + " } },");
  };
  const char* top = "CpVacuumDesignGaugePressureTopSection";
  const char* bottom = "CpVacuumDesignGaugePressureBottomSection";
  std::vector<Row> rows;
  // Stages 1-19 at 20 PSIA, stage 20 at 14.58 (0.02 below the limit): the
  // bottom section only. Design 20 + 25 = 45 PSIA = 30.304 PSIG.
  AddBothUnitSets(rows, {"multi-section, bottom stage at 14.58 PSIA",
                         multi([](int stage) { return stage == 20 ? 14.58 : 20.0; }), {}, 0,
                         {Absent("T401COMP", "T-401", top),
                          Number("T401COMP", "T-401", bottom, -14.6, "PSIG"),
                          Number("T401COMP", "T-401", "CpDesignPressureBottomSection", 30.304,
                                 "PSIG")},
                         {}, {}, true});
  // Stages 1-9 at 5 to 13 PSIA, 10-20 at 15 to 25: the top section only.
  AddBothUnitSets(rows, {"multi-section, top stages at 5 to 13 PSIA",
                         multi([](int stage) { return stage + 4.0 + (stage >= 10 ? 1.0 : 0.0); }),
                         {}, 0,
                         {Number("T401COMP", "T-401", top, -14.6, "PSIG"),
                          Absent("T401COMP", "T-401", bottom)},
                         {}, {}, true});
  // Control: every stage at 20 PSIA, neither.
  AddBothUnitSets(rows, {"multi-section, every stage at 20 PSIA",
                         multi([](int) { return 20.0; }), {}, 0,
                         {Absent("T401COMP", "T-401", top), Absent("T401COMP", "T-401", bottom)},
                         {}, {}, true});
  value_rule_table::CheckRows(rows);
}

// Sections that share stages count them once, in the section read first, and
// a gap between the sections of a two-diameter column is said; each named
// with its stages. The README columns take the O'Connell efficiency of the
// default liquid (62.4 PCF: 0.324 cP x 0.99955^0.5 = 0.32393 cP; a 1.5):
// 0.492 x (0.32393 x 1.5)^-0.245 = 0.58717.
TEST(TowerValueRules, SectionsCountEveryStageOnce) {
  const std::string multi = Replace(Readme("tower-multi.json"), R"("start stage": 10, "end stage": 20,)",
                                    R"("start stage": 5, "end stage": 20,)");
  auto dual = [](const char* start) {
    return Replace(Readme("tower-two-diameter.json"), R"("start stage": 10, "end stage": 20,)",
                   std::string(R"("start stage": )") + start + R"(, "end stage": 20,)");
  };
  std::vector<Row> rows;
  // A multi-section tower takes the section read first and leaves out one
  // that shares its stages (a rating and a sizing report of one run): PS1 =
  // 5-20 beside TS1 = 1-9 is not used, and said; TS1 reaches down over the
  // free stages, one trayed section of 20 / 0.58717 = 34.06, 35 trays.
  AddBothUnitSets(rows, {"multi-section, PS1 = 5-20 over TS1 = 1-9", multi, {}, 0,
                         {Number("T401COMP", "T-401", "Number of Trayed Sections", 1, ""),
                          Number("T401COMP", "T-401", "Number of Packed Sections", 0, ""),
                          Number("T401COMP", "T-401", "CpNumberTraysBottomSection", 35, "")},
                         {"Section \"PS1\" (stages 5 to 20) shares stages 5 to 9 with section "
                          "\"TS1\" (stages 1 to 9), which is read first: \"PS1\" is not used."},
                         {}, true});
  // S2 = 5-20 beside S1 = 2-9: the bottom keeps 10-20, 11 / 0.58717 =
  // 18.73, 19 trays; the top 8 / 0.58717 = 13.62, 14.
  AddBothUnitSets(rows, {"two-diameter, S2 = 5-20 over S1 = 2-9", dual("5"), {}, 0,
                         {Number("T102COMP", "T-102", "CpNumberTraysBottomSection", 19, ""),
                          Number("T102COMP", "T-102", "CpNumberTraysTopSection", 14, "")},
                         {"Sections \"S1\" (stages 2 to 9) and \"S2\" (stages 5 to 20) share "
                          "stages 5 to 9: they are counted once, in \"S1\"; \"S2\" takes stages "
                          "10 to 20."},
                         {}, true});
  // S2 = 12-20: stages 10 and 11 belong to neither; the bottom 9 / 0.58717
  // = 15.33, 16 trays.
  AddBothUnitSets(rows, {"two-diameter, S2 = 12-20 after S1 = 2-9", dual("12"), {}, 0,
                         {Number("T102COMP", "T-102", "CpNumberTraysBottomSection", 16, ""),
                          Number("T102COMP", "T-102", "CpNumberTraysTopSection", 14, "")},
                         {"Stages 10 to 11 lie between sections \"S1\" (stages 2 to 9) and \"S2\" "
                          "(stages 12 to 20) and belong to neither: they are not designed."},
                         {}, true});
  // Stages between the condenser's stage 1 and the first section, or
  // between the last section and the reboiler's stage 21, are designed
  // nowhere as well. S1 = 12-15 and S2 = 16-20: stages 2 to 11 are said; the
  // top 4 / 0.58717 = 6.81, 7 trays; the bottom 5 / 0.58717 = 8.52, 9.
  std::string outer = Replace(Readme("tower-two-diameter.json"),
                              R"("start stage": 2, "end stage": 9,)",
                              R"("start stage": 12, "end stage": 15,)");
  outer = Replace(outer, R"("start stage": 10, "end stage": 20,)",
                  R"("start stage": 16, "end stage": 20,)");
  AddBothUnitSets(rows, {"two-diameter, S1 = 12-15 and S2 = 16-20", outer, {}, 0,
                         {Number("T102COMP", "T-102", "CpNumberTraysBottomSection", 9, ""),
                          Number("T102COMP", "T-102", "CpNumberTraysTopSection", 7, "")},
                         {"Stages 2 to 11 lie above section \"S1\" (stages 12 to 15), the first, "
                          "and belong to no section: they are not designed."},
                         {"lie below section"}, true});
  // S2 = 10-15 after S1 = 2-9: stages 16 to 20 are said; the bottom 6 /
  // 0.58717 = 10.22, 11 trays.
  AddBothUnitSets(rows, {"two-diameter, S2 = 10-15 after S1 = 2-9",
                         Replace(Readme("tower-two-diameter.json"),
                                 R"("start stage": 10, "end stage": 20,)",
                                 R"("start stage": 10, "end stage": 15,)"),
                         {}, 0,
                         {Number("T102COMP", "T-102", "CpNumberTraysBottomSection", 11, ""),
                          Number("T102COMP", "T-102", "CpNumberTraysTopSection", 14, "")},
                         {"Stages 16 to 20 lie below section \"S2\" (stages 10 to 15), the last, "
                          "and belong to no section: they are not designed."},
                         {"lie above section"}, true});
  // Control: the README column, S2 = 10-20: 19 and 14 trays, nothing said.
  AddBothUnitSets(rows, {"two-diameter, README sections", dual("10"), {}, 0,
                         {Number("T102COMP", "T-102", "CpNumberTraysBottomSection", 19, ""),
                          Number("T102COMP", "T-102", "CpNumberTraysTopSection", 14, "")},
                         {},
                         {"share stages", "belong to neither", "belong to no section"}, true});
  value_rule_table::CheckRows(rows);
}

// A stage count is made whole upwards where it is said: a shortcut column of
// 1000.5 stages has 1001, beyond the limit; 1000 is within it. A packed
// column of two diameters whose beds take the 1 ft default says so, as a
// column of one diameter does; one given its "Packed Section Height" not.
TEST(TowerValueRules, StageCountsAndDefaultBedsAreSaidAsTheReadmeSays) {
  const std::string shortcut = Readme("tower-shortcut.json");
  // Its criteria under "DTW PACKED", the key every packed code falls back
  // to.
  const std::string dual_packed = Replace(Readme("tower-packed.json"), R"("category code": "DTW")",
                                          R"("category code": "DDDT")");
  const std::string default_beds =
      "No \"Packed Section Height\" is given (component record, project item or design "
      "criteria): each packed bed is at most ";
  std::vector<Row> rows;
  AddBothUnitSets(rows, {"shortcut, 1000.5 stages",
                         Replace(shortcut, R"("Number of stages": 16.6,)",
                                 R"("Number of stages": 1000.5,)"),
                         {}, 1,
                         {Absent("T301COMP", "T-301", "CpNumberTrays")},
                         {"The column's 1001 stages (from \"Number of stages\" 1000.5; condenser "
                          "and reboiler not counted) are beyond the limit of 1000 stages; it is "
                          "not sized."},
                         {}, true});
  AddBothUnitSets(rows, {"shortcut, 1000 stages",
                         Replace(shortcut, R"("Number of stages": 16.6,)",
                                 R"("Number of stages": 1000,)"),
                         {}, 0, {}, {}, {"beyond the limit"}, true});
  AddBothUnitSets(rows, {"two-diameter packed, beds at the default",
                         Replace(dual_packed, R"("DTW PACKED": { "Packed Section Height")",
                                 R"("DTW PACKED": { "Packed Section Heights")"),
                         {}, 0, {}, {default_beds}, {}, true});
  AddBothUnitSets(rows, {"two-diameter packed, beds of 20 ft", dual_packed, {}, 0, {}, {},
                         {default_beds}, true});
  value_rule_table::CheckRows(rows);
}

// Values read by their measure: a kept design temperature of 0 DEG F is a
// temperature; an installation figure is read in the units it carries.
TEST(TowerValueRules, ValuesAreReadByTheirMeasure) {
  // The README trayed column (40 / 35 PSIA, 280 F) with the project item's
  // "CpAllowResize" "No" and a kept design temperature: written as kept
  // (the criteria give no minimum), while the rule works out the pressure,
  // max(1.1 x 25.304, 50.304) = 50.304 PSIG, from the 280 F operating
  // temperature it writes.
  auto kept_temperature = [](const char* deg_f) {
    return Replace(Readme("tower-trayed.json"), R"("items": { "T-101": {} })",
                   std::string(R"("items": { "T-101": { "slots": { "CpAllowResize": "No", )"
                               R"("CpDesignTemperature": { "value": )") +
                       deg_f + R"(, "units": "DEG F" } } } })");
  };
  // The installation's downcomer liquid velocity of 24 in trays ("Low"
  // foaming): 0.045 M/S = 0.045 / 0.3048 = 0.147638 FPS.
  auto downcomer = [](const char* velocity) {
    return Replace(Readme("tower-trayed.json"), R"("C:\\KVP\\SYSTEM\\zedivi": {})",
                   std::string(R"("C:\\KVP\\SYSTEM\\zedivi": {
      "Sieve tray parameters": { "slots": {} },
      "Sieve tray downcomer liquid velocity - 24 TS": { "slots": { "Low": )") +
                       velocity + " } } }");
  };
  std::vector<Row> rows;
  AddBothUnitSets(rows, {"trayed, kept design temperature 0 DEG F", kept_temperature("0"), {}, 0,
                         {Number("T101COMP", "T-101", "CpDesignTemperature", 0.0, "DEG F"),
                          Number("T101COMP", "T-101", "CpDesignGaugePressure", 50.304, "PSIG"),
                          Number("T101COMP", "T-101", "CpOperatingTemperature", 280.0, "DEG F")},
                         {}, {}, true});
  AddBothUnitSets(rows, {"trayed, kept design temperature 1 DEG F", kept_temperature("1"), {}, 0,
                         {Number("T101COMP", "T-101", "CpDesignTemperature", 1.0, "DEG F"),
                          Number("T101COMP", "T-101", "CpDesignGaugePressure", 50.304, "PSIG"),
                          Number("T101COMP", "T-101", "CpOperatingTemperature", 280.0, "DEG F")},
                         {}, {}, true});
  // The same velocity in M/S and in FPS size alike (4 ft, the figure worked
  // for this column); a plain 0.045 is taken as FPS, a tenth of the
  // velocity, whose downcomers ask a wider column (4.5 ft).
  AddBothUnitSets(rows, {"sieve downcomer velocity 0.045 M/S",
                         downcomer(R"({ "value": 0.045, "units": "M/S" })"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")}, {}, {},
                         true});
  AddBothUnitSets(rows, {"sieve downcomer velocity 0.147638 FPS",
                         downcomer(R"({ "value": 0.147638, "units": "FPS" })"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")}, {}, {},
                         true});
  AddBothUnitSets(rows, {"sieve downcomer velocity plain 0.045", downcomer("0.045"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.5, "FEET")}, {}, {},
                         true});
  value_rule_table::CheckRows(rows);
}

// Fractions in the units they carry and within (0, 1], negative design
// inputs and stream amounts said and not used. The README trayed column
// (14 stages, default flooding 0.9: 4.0 ft) and packed column (flooding 0.8:
// 4.5 ft), and the two-diameter column (5.5 / 5.5 ft).
TEST(TowerValueRules, FractionsInputsAndAmountsByTheirMeasure) {
  const std::string trayed = Readme("tower-trayed.json");
  auto trayed_item = [&](const std::string& slots) {
    return Replace(trayed, R"("object name": "T-101", "Type": "B1")",
                   R"("object name": "T-101", "Type": "B1", )" + slots);
  };
  // The two-diameter column designed by itself (no simulator sections).
  const std::string dual = Replace(Replace(Readme("tower-two-diameter.json"),
                                           R"(,
    "TRAY SIZING SECTIONS": ["S1", "S2"])", ""),
                                   R"("object name": "T-102", "Type": "B1")",
                                   R"("object name": "T-102", "Type": "B1", )"
                                   R"("Trayed Tower Flooding Factor": 90)");
  const std::string packed = PackedWith(R"("Packed Tower Flooding Factor": 80)");
  std::vector<Row> rows;
  // {80, "PERCENT"} of 12 stages: 12 / 0.8 = 15 trays; the plain 0.8 alike.
  const std::string twelve = Replace(trayed, R"("Number of stages": 14,)",
                                     R"("Number of stages": 12,)");
  AddBothUnitSets(rows, {"trayed, efficiency 80 PERCENT, 12 stages",
                         Replace(twelve, R"("object name": "T-101", "Type": "B1")",
                                 R"("object name": "T-101", "Type": "B1", )"
                                 R"("Tray Efficiency": { "value": 80, "units": "PERCENT" })"),
                         {}, 0, {Number("T101COMP", "T-101", "CpNumberTrays", 15, "")}, {},
                         {"no fraction"}, true});
  AddBothUnitSets(rows, {"trayed, efficiency 0.8, 12 stages",
                         Replace(twelve, R"("object name": "T-101", "Type": "B1")",
                                 R"("object name": "T-101", "Type": "B1", "Tray Efficiency": 0.8)"),
                         {}, 0, {Number("T101COMP", "T-101", "CpNumberTrays", 15, "")}, {}, {},
                         true});
  // Factors above 1 are said and not used: the defaults stand.
  AddBothUnitSets(rows, {"trayed, flooding factor 90", trayed_item(R"("Trayed Tower Flooding Factor": 90)"),
                         {}, 0, {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")},
                         {"\"Trayed Tower Flooding Factor\" of 90 "}, {}, true});
  AddBothUnitSets(rows, {"trayed, derating factor 90", trayed_item(R"("Trayed Tower Derating Factor": 90)"),
                         {}, 0, {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")},
                         {"\"Trayed Tower Derating Factor\" of 90 "}, {}, true});
  AddBothUnitSets(rows, {"trayed, criterion flooding factor 90",
                         TrayedWith(R"("Trayed Tower Flooding Factor": 90)"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")},
                         {"\"Trayed Tower Flooding Factor\" of 90 "}, {}, true});
  AddBothUnitSets(rows, {"two-diameter, flooding factor 90", dual, {}, 0,
                         {Number("T102COMP", "T-102", "CpDiameterBottomSection", 5.5, "FEET"),
                          Number("T102COMP", "T-102", "CpDiameterTopSection", 5.5, "FEET")},
                         {"\"Trayed Tower Flooding Factor\" of 90 "}, {}, true});
  AddBothUnitSets(rows, {"packed, criterion flooding factor 80", packed, {}, 0,
                         {Number("T201COMP", "T-201", "CpVesselDiameter", 4.5, "FEET")},
                         {"\"Packed Tower Flooding Factor\" of 80 "}, {}, true});
  // Control: 0.9 given is the default's figure, nothing said.
  AddBothUnitSets(rows, {"trayed, flooding factor 0.9",
                         trayed_item(R"("Trayed Tower Flooding Factor": 0.9)"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")}, {},
                         {"is no fraction", "is not above 0"}, true});
  // Negative design inputs are said naming the slot and the value, and the
  // column is designed as without them (the README column: 4.0 ft).
  for (const char* slot :
       {R"("CpTangentTangentHeight": { "value": -5, "units": "FEET" })",
        R"("CpVesselDiameter": { "value": -3, "units": "FEET" })",
        R"("CpTraySpacing": { "value": -24, "units": "INCHES" })", R"("CpNumberTrays": -3)",
        R"("Bottom Sump Height": { "value": -2, "units": "FEET" })", R"("Tray Efficiency": -0.8)"}) {
    const std::string name = std::string(slot).substr(0, std::string(slot).find(':'));
    AddBothUnitSets(rows, {"trayed, " + name + " negative", trayed_item(slot), {}, 0,
                           {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")},
                           {name + " of -"}, {}, false});
  }
  AddBothUnitSets(rows, {"packed, criterion Packed Section Height -5",
                         Replace(Readme("tower-packed.json"),
                                 R"("Packed Section Height": { "value": 20,)",
                                 R"("Packed Section Height": { "value": -5,)"),
                         {}, 0, {}, {"\"Packed Section Height\" of -5 FEET is not above 0"}, {},
                         false});
  // A negative stream density is said naming the stream, the slot and the
  // value, and left out: the README column's reflux without it.
  AddBothUnitSets(rows, {"trayed, reflux density -42 PCF",
                         Replace(trayed, R"("LIQUID MASS DENSITY": { "value": 42,)",
                                 R"("LIQUID MASS DENSITY": { "value": -42,)"),
                         {}, 0, {},
                         {"Stream \"REFLUX\" gives a negative \"LIQUID MASS DENSITY\" (-42 PCF)"},
                         {}, true});
  value_rule_table::CheckRows(rows);
}

// Every number a column reads by its measure, said where it is not used:
// a negative reflux ratio, section HETP, stage count or molecular weight, and
// a criterion meant as a number that holds a text.
TEST(TowerValueRules, EveryNumberReadByItsMeasureIsSaidWhereNotUsed) {
  const std::string shortcut = Readme("tower-shortcut.json");
  const std::string trayed = Readme("tower-trayed.json");
  const std::string multi = Readme("tower-multi.json");
  // The README multi-section tower with `hetp` on its packed section PS1
  // (stages 10 to 20, 3 ft).
  auto multi_hetp = [&multi](const char* hetp) {
    return Replace(multi, R"("start stage": 10, "end stage": 20,)",
                   std::string(R"("start stage": 10, "end stage": 20, "HETP": )") + hetp + ",");
  };
  // The README trayed column with `slot` on its simulator block.
  auto trayed_block = [&trayed](const std::string& slot) {
    return Replace(trayed, R"("ITEM MODEL": "DISTL",)", R"("ITEM MODEL": "DISTL", )" + slot + ",");
  };
  const char* not_above_zero = "is not above 0";
  std::vector<Row> rows;
  // The shortcut column's vapour flow is (R + 1) x distillate: with its
  // ratio of -2.2 said and not used there is none, and nothing is sized.
  // Control: 2.2, (2.2 + 1) x 15 000 = 48 000 LB/H of vapour; 16.6 stages
  // / 0.60043 (O'Connell, as worked in the odd-inputs tests) = 27.6, 28
  // trays.
  AddBothUnitSets(rows, {"shortcut, reflux ratio -2.2",
                         Replace(shortcut, R"("REFLUX RATIO": 2.2,)", R"("REFLUX RATIO": -2.2,)"),
                         {}, 1,
                         {Absent("T301COMP", "T-301", "CpNumberTrays"),
                          Absent("T301COMP", "T-301", "CpVesselDiameter")},
                         {"\"REFLUX RATIO\" of -2.2 is not above 0: it is not used.",
                          "Stage vapor flow cannot be estimated."},
                         {}, true});
  AddBothUnitSets(rows, {"shortcut, reflux ratio 2.2", shortcut, {}, 0,
                         {Number("T301COMP", "T-301", "CpNumberTrays", 28, "")}, {},
                         {not_above_zero}, true});
  // The feed written as its total with a vapour of 0 is its 40 000 LB/H of
  // liquid: the README's 4 ft column.
  AddBothUnitSets(rows, {"shortcut, feed as total and vapour 0",
                         Replace(shortcut, R"("LIQUID MASS FLOW": { "value": 40000, "units": "LB/H" },)",
                                 R"("TOTAL MASS FLOW": { "value": 40000, "units": "LB/H" }, )"
                                 R"("VAPOR MASS FLOW": { "value": 0, "units": "LB/H" },)"),
                         {}, 0, {Number("T301COMP", "T-301", "CpVesselDiameter", 4, "FEET")}, {},
                         {"cannot be estimated"}, true});
  // A section's HETP of -2 ft is said and not used; 2 ft gives 2 x 11 = 22
  // ft of packing.
  AddBothUnitSets(rows, {"multi-section, PS1 HETP -2 FEET",
                         multi_hetp(R"({ "value": -2, "units": "FEET" })"), {}, 0, {},
                         {"\"HETP\" of -2 FEET is not above 0: it is not used."}, {}, true});
  AddBothUnitSets(rows, {"multi-section, PS1 HETP 0.6096 M",
                         multi_hetp(R"({ "value": 0.6096, "units": "M" })"), {}, 0,
                         {Number("T401COMP", "T-401", "CpPackingHeight1BottomSection", 22.0,
                                 "FEET")},
                         {}, {not_above_zero}, true});
  // A negative stage count is said; with no stage table the column has no
  // stages and is not sized.
  AddBothUnitSets(rows, {"trayed, Number of stages -14",
                         Replace(trayed, R"("Number of stages": 14,)",
                                 R"("Number of stages": -14,)"),
                         {}, 1, {Absent("T101COMP", "T-101", "CpNumberTrays")},
                         {"Object \"B1\": \"Number of stages\" of -14 is no count of 1 or more: "
                          "it is not used.",
                          "Column stages could not be obtained."},
                         {},
                         true});
  // The overhead's molecular weight of -95 is said and left out: the
  // vapour takes the default 28, and no "CpMolecularWeightOverheads" is
  // written. Control: 95 written as the overhead's.
  AddBothUnitSets(rows, {"trayed, overhead molecular weight -95",
                         Replace(trayed, R"("MOLECULAR WEIGHT": 95,)",
                                 R"("MOLECULAR WEIGHT": -95,)"),
                         {}, 0, {Absent("T101COMP", "T-101", "CpMolecularWeightOverheads")},
                         {"Stream \"OVHD\" gives a negative \"MOLECULAR WEIGHT\" (-95",
                          "Vapor phase molecular weight could not be obtained."},
                         {}, true});
  AddBothUnitSets(rows, {"trayed, overhead molecular weight 95", trayed, {}, 0,
                         {Number("T101COMP", "T-101", "CpMolecularWeightOverheads", 95, "")}, {},
                         {"gives a negative", "Vapor phase molecular weight could not"}, true});
  // A tower criterion meant as a number that holds a text is said and not
  // used: the default flooding factor 0.9 gives the README's 4.0 ft.
  AddBothUnitSets(rows, {"trayed, criterion flooding factor \"high\"",
                         TrayedWith(R"("Trayed Tower Flooding Factor": "high")"), {}, 0,
                         {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")},
                         {"\"Trayed Tower Flooding Factor\" holds the text \"high\", no number: "
                          "it is not used."},
                         {}, true});
  // Profile extremes found on the simulator's own record of the block (not
  // the block itself) are read as states, in the units they carry: 120 /
  // 60 DEG C operates at 120 x 1.8 + 32 = 248 F, design 248 + 50 = 298 F;
  // -300 DEG C is below absolute zero, said naming the object, and without
  // a stage table the column has no temperatures: nothing is written.
  auto extremes_on_record = [&trayed](const char* minimum) {
    return Replace(
        Replace(trayed, R"("Stage temperature MAXIMUM VALUE": { "value": 280, "units": "DEG F" },
    "Stage temperature MINIMUM VALUE": { "value": 150, "units": "DEG F" },
)",
                ""),
        R"("PROC": {} })",
        std::string(R"("PROC": { "B1": { "slots": {
      "Stage temperature MAXIMUM VALUE": { "value": 120, "units": "DEG C" },
      "Stage temperature MINIMUM VALUE": { "value": )") +
            minimum + R"(, "units": "DEG C" } } } } })");
  };
  AddBothUnitSets(rows, {"trayed, record extremes 120 / 60 DEG C", extremes_on_record("60"), {},
                         0,
                         {Number("T101COMP", "T-101", "CpOperatingTemperature", 248.0, "DEG F"),
                          Number("T101COMP", "T-101", "CpDesignTemperature", 298.0, "DEG F")},
                         {}, {"is below absolute zero"}, true});
  AddBothUnitSets(rows, {"trayed, record extremes 120 / -300 DEG C", extremes_on_record("-300"),
                         {}, 1,
                         {Absent("T101COMP", "T-101", "CpOperatingTemperature"),
                          Absent("T101COMP", "T-101", "CpNumberTrays")},
                         {"Object \"B1\": \"Stage temperature MINIMUM VALUE\" of -300 DEG C is "
                          "below absolute zero and is not used.",
                          "Column temperatures could not be obtained."},
                         {}, true});
  // The rows whose warning only their first run says: what run 1 wrote (the
  // molecular weight, the tray efficiency, the packed height) is read back.
  const std::vector<Row> warned = {
      // A block's "CpMolecularWeightOverheads" of -50: said, and the
      // overhead's 95 written.
      {"trayed, block CpMolecularWeightOverheads -50",
       trayed_block(R"("CpMolecularWeightOverheads": -50)"), {}, 0,
       {Number("T101COMP", "T-101", "CpMolecularWeightOverheads", 95, "")},
       {"\"CpMolecularWeightOverheads\" of -50 is not above 0: it is not used."}, {}, true},
      // The O'Connell estimate stands: 14 / 0.6163 = 22.7, 23 trays.
      {"trayed, criterion efficiency \"high\"", TrayedWith(R"("Tray Efficiency": "high")"), {}, 0,
       {Number("T101COMP", "T-101", "CpNumberTrays", 23, "")},
       {"\"Tray Efficiency\" holds the text \"high\", no number: it is not used."}, {}, true},
      // The same text on the component record.
      {"trayed, item efficiency \"high\"",
       Replace(trayed, R"("object name": "T-101", "Type": "B1")",
               R"("object name": "T-101", "Type": "B1", "Tray Efficiency": "high")"),
       {}, 0, {Number("T101COMP", "T-101", "CpNumberTrays", 23, "")},
       {"Object \"T-101\": \"Tray Efficiency\" holds the text \"high\", no number: it is not "
        "used."},
       {}, true},
      // The rule's 1.5 ft per inch of 1.0PPR: 1.5 x 8 = 12 ft.
      {"packed, criterion HETP \"tall\"", PackedWith(R"("HETP": "tall")"), {}, 0,
       {Number("T201COMP", "T-201", "CpTotalPackingHeight", 12.0, "FEET")},
       {"\"HETP\" holds the text \"tall\", no number: it is not used."}, {}, true},
  };
  for (const Row& row : warned)
    for (const Row& split : WarnedOnce(row)) AddBothUnitSets(rows, split);
  value_rule_table::CheckRows(rows);
}

}  // namespace
