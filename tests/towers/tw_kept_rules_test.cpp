// Design pressures kept from the project item by every tower writer, and
// the installation's sieve-tray fractions, through the dimensor command in
// both unit sets, three runs each.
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
using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::AddEnglishAndMetric;
using value_rule_table::Row;

constexpr const char* kPropertyDb = "C:\\KVP\\SYSTEM\\zedivi";
constexpr const char* kNoAbsolutePressure = "is not above zero absolute pressure and is not used.";
constexpr const char* kBelowFullVacuum = "is below full vacuum (-15 PSIG): it is not used.";

// A README tower whose project item forbids resizing and keeps `slots`.
json Kept(const char* sample, const char* item, const json& slots) {
  return value_rule_table::KeptOnItem(Readme(sample), item, slots);
}

}  // namespace

// A design pressure kept from the project item is a rating, by the rule
// every class shares: down to full vacuum, -15 PSIG (-103.421 KPAG), it is
// written as it stands, and a column kept below 14.6 PSIA gets the vacuum
// design -14.6 PSIG; below full vacuum it is said as written and the column
// is designed as without it. The README columns operate at 40 / 35 PSIA and
// 280 DEG F (design rule: pressure max(1.1 x gauge, gauge + 25 PSI),
// temperature +50 DEG F), so a refused pressure gives 40 - 14.696 = 25.304
// PSIG, max(27.83, 50.304) = 50.304 PSIG, and 330 DEG F, no vacuum.
TEST(TowerKeptRules, KeptDesignPressureIsARatingDownToFullVacuum) {
  const char* design = "CpDesignGaugePressure";
  const char* vacuum = "CpVacuumDesignGaugePressure";
  std::vector<Row> rows;
  struct Refused {
    const char* name;
    json pressure;
    const char* said;  // the value as written
    const char* why = kBelowFullVacuum;
  };
  // A rating in absolute units of 0 or less is none at all.
  constexpr const char* kNotAboveZeroAbsolute = "is not above 0 absolute: it is not used.";
  const Refused refused[] = {
      {"-1000 PSIG", Quantity(-1000, "PSIG"), "of -1000 PSIG"},
      {"-15.01 PSIG", Quantity(-15.01, "PSIG"), "of -15.01 PSIG"},
      {"-10 PSIA", Quantity(-10, "PSIA"), "of -10 PSIA", kNotAboveZeroAbsolute},
      {"0 PSIA", Quantity(0, "PSIA"), "of 0 PSIA", kNotAboveZeroAbsolute},
      // -103.5 kPa / 6.894757 = -15.0114 PSIG.
      {"-103.5 KPAG", Quantity(-103.5, "KPAG"), "of -103.5 KPAG"},
  };
  for (const Refused& r : refused) {
    Row row;
    row.name = std::string("trayed, kept ") + r.name;
    row.document = Kept("tower-trayed", "T-101", {{design, r.pressure}}).dump(2);
    row.expects = {Number("T101COMP", "T-101", design, 50.304, "PSIG"),
                   Number("T101COMP", "T-101", "CpDesignTemperature", 330.0, "DEG F"),
                   Absent("T101COMP", "T-101", vacuum)};
    row.report_has = {std::string("\"CpDesignGaugePressure\" ") + r.said + " " + r.why};
    AddEnglishAndMetric(rows, row);
  }
  // At full vacuum and above it the rating stands as written; every one of
  // them lies below 14.6 PSIA, so the vacuum design is full vacuum.
  struct KeptRating {
    const char* name;
    json pressure;
    double psig;
  };
  const KeptRating kept[] = {
      {"-15 PSIG", Quantity(-15, "PSIG"), -15.0},
      // -103.4 kPa / 6.894757 = -14.9969 PSIG.
      {"-103.4 KPAG", Quantity(-103.4, "KPAG"), -14.9969},
      {"-14.696 PSIG", Quantity(-14.696, "PSIG"), -14.696},
      {"plain -14.6", -14.6, -14.6},
  };
  for (const KeptRating& k : kept) {
    Row row;
    row.name = std::string("trayed, kept ") + k.name;
    row.document = Kept("tower-trayed", "T-101", {{design, k.pressure}}).dump(2);
    row.expects = {Number("T101COMP", "T-101", design, k.psig, "PSIG", 1e-5),
                   Number("T101COMP", "T-101", vacuum, -14.6, "PSIG"),
                   Number("T101COMP", "T-101", "CpDesignTemperature", 330.0, "DEG F")};
    row.report_lacks = {kBelowFullVacuum, kNoAbsolutePressure};
    AddEnglishAndMetric(rows, row);
  }
  // A plain number in the gauge slot is PSIG: 100 stays 100, no vacuum.
  {
    Row row;
    row.name = "trayed, kept plain 100";
    row.document = Kept("tower-trayed", "T-101", {{design, 100}}).dump(2);
    row.expects = {Number("T101COMP", "T-101", design, 100.0, "PSIG"),
                   Absent("T101COMP", "T-101", vacuum)};
    AddEnglishAndMetric(rows, row);
  }
  // A kept value stands alone and the rule works out the other: a refused
  // pressure beside a kept temperature, the temperature alone, the pressure
  // alone.
  const struct {
    const char* name;
    json slots;
    double psig;
    double deg_f;
    const char* said;
  } alone[] = {
      {"kept -50 PSIG and 300 DEG F",
       {{design, Quantity(-50, "PSIG")}, {"CpDesignTemperature", Quantity(300, "DEG F")}}, 50.304,
       300.0, "\"CpDesignGaugePressure\" of -50 PSIG "},
      {"kept 300 DEG F alone", {{"CpDesignTemperature", Quantity(300, "DEG F")}}, 50.304, 300.0,
       ""},
      {"kept 100 PSIG alone", {{design, Quantity(100, "PSIG")}}, 100.0, 330.0, ""},
  };
  for (const auto& a : alone) {
    Row row;
    row.name = std::string("trayed, ") + a.name;
    row.document = Kept("tower-trayed", "T-101", a.slots).dump(2);
    row.expects = {Number("T101COMP", "T-101", design, a.psig, "PSIG"),
                   Number("T101COMP", "T-101", "CpDesignTemperature", a.deg_f, "DEG F"),
                   Absent("T101COMP", "T-101", vacuum)};
    if (a.said[0] != '\0') row.report_has = {std::string(a.said) + kBelowFullVacuum};
    AddEnglishAndMetric(rows, row);
  }
  // The other writers, each with -20 PSIG kept: the packed README column
  // shares the stage profile (50.304 PSIG).
  {
    Row row;
    row.name = "packed, kept -20 PSIG";
    row.document = Kept("tower-packed", "T-201", {{design, Quantity(-20, "PSIG")}}).dump(2);
    row.expects = {Number("T201COMP", "T-201", design, 50.304, "PSIG")};
    row.report_has = {kBelowFullVacuum};
    AddEnglishAndMetric(rows, row);
  }
  // The shortcut column's feed at 62 PSIA = 47.304 PSIG: max(52.034,
  // 72.304); the reactor's inlet at 300 PSIA = 285.304 PSIG: max(313.8344,
  // 310.304).
  const struct {
    const char* sample;
    const char* database;
    const char* item;
    double psig;
  } others[] = {{"tower-shortcut", "T301COMP", "T-301", 72.304},
                {"tower-reactor", "R101COMP", "R-101", 313.8344}};
  for (const auto& other : others) {
    Row row;
    row.name = std::string(other.sample) + ", kept -20 PSIG";
    row.document = Kept(other.sample, other.item, {{design, Quantity(-20, "PSIG")}}).dump(2);
    row.expects = {Number(other.database, other.item, design, other.psig, "PSIG")};
    row.report_has = {kBelowFullVacuum};
    AddEnglishAndMetric(rows, row);
  }
  // The multi-section column reads each section's own slot: the top's -20
  // PSIG is refused (50.304 PSIG from the stages), the bottom's -14.6 PSIG
  // kept with its vacuum design; a plain 100 in the top's gauge slot is 100
  // PSIG.
  {
    Row row;
    row.name = "multi-section, kept -20 / -14.6 PSIG";
    row.document = Kept("tower-multi", "T-401",
                        {{"CpDesignPressureTopSection", Quantity(-20, "PSIG")},
                         {"CpDesignPressureBottomSection", Quantity(-14.6, "PSIG")}})
                       .dump(2);
    row.expects = {
        Number("T401COMP", "T-401", "CpDesignPressureTopSection", 50.304, "PSIG"),
        Number("T401COMP", "T-401", "CpDesignPressureBottomSection", -14.6, "PSIG"),
        Number("T401COMP", "T-401", "CpVacuumDesignGaugePressureBottomSection", -14.6, "PSIG")};
    row.report_has = {std::string("\"CpDesignPressureTopSection\" of -20 PSIG ") +
                      kBelowFullVacuum};
    AddEnglishAndMetric(rows, row);
  }
  {
    Row row;
    row.name = "multi-section, kept plain 100 on top";
    row.document =
        Kept("tower-multi", "T-401", {{"CpDesignPressureTopSection", 100}}).dump(2);
    row.expects = {Number("T401COMP", "T-401", "CpDesignPressureTopSection", 100.0, "PSIG")};
    AddEnglishAndMetric(rows, row);
  }
  // The two-diameter column: a kept bottom value stands alone and the
  // report step designs the rest (65 PSIA = 50.304 PSIG + 14.696, 330 DEG
  // F); its section slots hold absolute pressures, so a plain 100 is 100
  // PSIA, and 100 PSIG is 114.696 PSIA.
  const struct {
    const char* name;
    json slots;
    double bottom_psia;
    double bottom_deg_f;
    const char* said;
  } two[] = {
      {"kept -20 PSIG and 300 DEG F",
       {{"CpDesignPressureBottomSection", Quantity(-20, "PSIG")},
        {"CpDesignTemperatureBottomSection", Quantity(300, "DEG F")}},
       65.0, 300.0, "\"CpDesignPressureBottomSection\" of -20 PSIG "},
      {"kept 100 PSIG alone",
       {{"CpDesignPressureBottomSection", Quantity(100, "PSIG")}}, 114.696, 330.0, ""},
      {"kept plain 100 alone", {{"CpDesignPressureBottomSection", 100}}, 100.0, 330.0, ""},
  };
  for (const auto& t : two) {
    Row row;
    row.name = std::string("two-diameter, ") + t.name;
    row.document = Kept("tower-two-diameter", "T-102", t.slots).dump(2);
    row.expects = {
        Number("T102COMP", "T-102", "CpDesignPressureBottomSection", t.bottom_psia, "PSIA"),
        Number("T102COMP", "T-102", "CpDesignTemperatureBottomSection", t.bottom_deg_f, "DEG F"),
        Number("T102COMP", "T-102", "CpDesignPressureTopSection", 65.0, "PSIA"),
        Number("T102COMP", "T-102", "CpDesignTemperatureTopSection", 330.0, "DEG F"),
        Absent("T102COMP", "T-102", vacuum)};
    if (t.said[0] != '\0') row.report_has = {std::string(t.said) + kBelowFullVacuum};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// The installation's sieve-tray table holds fractions: a plain derating
// factor or hole area above 1 is said naming the table and not used, the
// rule's value standing, so the README column keeps its 4.0 ft as with the
// table's 0.9 or 0.1 (both sides of the limit: 1 is a whole fraction, 1.5
// is none). {90, "PERCENT"} is 0.9.
TEST(TowerKeptRules, SieveTrayTableFractionsAboveOneAreNotUsed) {
  struct Case {
    const char* name;
    const char* object;
    json slots;
    const char* said;  // empty: nothing said
  };
  const Case cases[] = {
      {"derating Low 90", "Sieve tray derating factor", {{"Low", 90}},
       "\"Sieve tray derating factor, Low\" of 90 is no fraction"},
      {"derating Low 1.5", "Sieve tray derating factor", {{"Low", 1.5}},
       "\"Sieve tray derating factor, Low\" of 1.5 is no fraction"},
      {"derating Low 0.9", "Sieve tray derating factor", {{"Low", 0.9}}, ""},
      {"derating Low 90 PERCENT", "Sieve tray derating factor", {{"Low", Quantity(90, "PERCENT")}},
       ""},
      {"hole area 10", "Sieve tray parameters", {{"Fractional hole area", 10}},
       "\"Sieve tray parameters, Fractional hole area\" of 10 is no fraction"},
      {"hole area 0.1", "Sieve tray parameters", {{"Fractional hole area", 0.1}}, ""},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    json document = Readme("tower-trayed");
    json& database = document["system_databases"][kPropertyDb];
    // The table is read only when both objects stand.
    database["Sieve tray parameters"]["slots"]["outlet weir height"] = Quantity(2, "INCHES");
    database["Sieve tray derating factor"]["slots"]["Low"] = 0.9;
    for (const auto& [slot, value] : c.slots.items()) database[c.object]["slots"][slot] = value;
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("T101COMP", "T-101", "CpVesselDiameter", 4.0, "FEET")};
    if (c.said[0] != '\0') {
      row.report_has = {c.said};
    } else {
      row.report_lacks = {"is no fraction"};
    }
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}
