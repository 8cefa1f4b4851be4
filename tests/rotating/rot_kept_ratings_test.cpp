// Design pressures kept on the project item by the rotating classes and the
// exchanger, a hair above a whole efficiency, design rules that would design
// below the operating value, and failures that name the stream and slot,
// through the dimensor command in both unit sets, three runs each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_json::Quantity;
using doc_json::Fixture;
using doc_json::Readme;

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::AddEnglishAndMetric;
using value_rule_table::KeptOnItem;
using value_rule_table::Number;
using value_rule_table::Row;

constexpr const char* kBelowFullVacuum = "is below full vacuum (-15 PSIG): it is not used.";


}  // namespace

// A design pressure kept on the project item is a rating, the same in every
// class: down to full vacuum (-15 PSIG) it is written as it stands, below
// it is said as written and the item is designed as without it. A plain
// number in the gauge slot is PSIG. A kept pressure and a kept temperature
// each stand alone: the rule works out the other.
//   README pump: exit 120 PSIA = 105.304 PSIG, max(1.1 x 105.304, 105.304 +
//   25) = 130.304 PSIG; 101 + 50 = 151 DEG F.
//   Steam turbine: inlet 400 PSIA = 385.304 PSIG, max(1.1 x 385.304,
//   410.304) = 423.8344 PSIG.
TEST(RotatingKeptRatings, PumpAndTurbineKeptDesignPressure) {
  struct Sample {
    const char* name;
    json document;
    const char* database;
    const char* item;
    double rule_psig;
  };
  const Sample samples[] = {
      {"pump", Readme("pump"), "P101COMP", "P-101", 130.304},
      {"turbine", Fixture("rotating", "turb_steam.json"), "T101COMP", "T-101", 423.8344},
  };
  const char* design = "CpDesignGaugePressure";
  const char* temperature = "CpDesignTemperature";
  struct Case {
    const char* name;
    json pressure;
    bool refused;
    double psig;  // written when kept
  };
  const Case cases[] = {
      {"-1000 PSIG", Quantity(-1000, "PSIG"), true, 0.0},
      {"-15.01 PSIG", Quantity(-15.01, "PSIG"), true, 0.0},
      // -103.5 kPa / 6.894757 = -15.0114 PSIG.
      {"-103.5 KPAG", Quantity(-103.5, "KPAG"), true, 0.0},
      {"-15 PSIG", Quantity(-15, "PSIG"), false, -15.0},
      {"-14.696 PSIG", Quantity(-14.696, "PSIG"), false, -14.696},
      // -103.4 kPa / 6.894757 = -14.9969 PSIG.
      {"-103.4 KPAG", Quantity(-103.4, "KPAG"), false, -14.9969},
      {"plain 100", 100, false, 100.0},
  };
  std::vector<Row> rows;
  for (const Sample& sample : samples) {
    for (const Case& c : cases) {
      Row row;
      row.name = std::string(sample.name) + ", kept " + c.name + " beside 300 DEG F";
      row.document = KeptOnItem(sample.document, sample.item,
                                {{design, c.pressure}, {temperature, Quantity(300, "DEG F")}})
                         .dump(2);
      row.expects = {
          Number(sample.database, sample.item, design, c.refused ? sample.rule_psig : c.psig,
                 "PSIG", 1e-5),
          Number(sample.database, sample.item, temperature, 300.0, "DEG F")};
      if (c.refused) {
        row.report_has = {std::string("\"") + design + "\" of " + c.name + " " + kBelowFullVacuum};
      } else {
        row.report_lacks = {kBelowFullVacuum};
      }
      AddEnglishAndMetric(rows, row);
    }
  }
  // The pump keeping one value alone.
  const struct {
    const char* name;
    json slots;
    double psig;
    double deg_f;
  } alone[] = {
      {"pressure 100 PSIG alone", {{design, Quantity(100, "PSIG")}}, 100.0, 151.0},
      {"temperature 300 DEG F alone", {{temperature, Quantity(300, "DEG F")}}, 130.304, 300.0},
  };
  for (const auto& a : alone) {
    Row row;
    row.name = std::string("pump, kept ") + a.name;
    row.document = KeptOnItem(Readme("pump"), "P-101", a.slots).dump(2);
    row.expects = {Number("P101COMP", "P-101", design, a.psig, "PSIG"),
                   Number("P101COMP", "P-101", temperature, a.deg_f, "DEG F")};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// The README exchanger's design pressures, shell 135.304 PSIG and tube
// 45.304 PSIG: max(1.1 x 135.304, 160.304) = 160.304 and max(49.834,
// 70.304) = 70.304. Kept shell and tube pressures below full vacuum are said
// and designed as without them; kept at full vacuum they stand on the item
// and nothing is written over them. Kept temperatures stand on the item:
// none is written.
TEST(RotatingKeptRatings, ExchangerKeptDesignPressures) {
  const char* tube_p = "CpTubeDesignGaugePressure";
  const char* shell_p = "CpDesignGaugePressureShell";
  const json kept_300 = Quantity(300, "DEG F");
  const struct {
    const char* name;
    json pressure;
    bool refused;
  } cases[] = {
      {"-1000 PSIG", Quantity(-1000, "PSIG"), true},
      {"-15 PSIG", Quantity(-15, "PSIG"), false},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    Row row;
    row.name = std::string("exchanger, kept ") + c.name + " and 300 DEG F";
    row.document = KeptOnItem(Readme("exchanger"), "E-201",
                              {{tube_p, c.pressure},
                               {shell_p, c.pressure},
                               {"CpDesignTemperatureTube", kept_300},
                               {"CpDesignTemperatureShell", kept_300}})
                       .dump(2);
    if (c.refused) {
      row.expects = {Number("E201COMP", "E-201", shell_p, 160.304, "PSIG"),
                     Number("E201COMP", "E-201", tube_p, 70.304, "PSIG")};
      row.report_has = {std::string("\"") + tube_p + "\" of -1000 PSIG " + kBelowFullVacuum,
                        std::string("\"") + shell_p + "\" of -1000 PSIG " + kBelowFullVacuum};
    } else {
      row.expects = {Absent("E201COMP", "E-201", shell_p), Absent("E201COMP", "E-201", tube_p)};
      row.report_lacks = {kBelowFullVacuum};
    }
    row.expects.push_back(Absent("E201COMP", "E-201", "CpDesignTemperatureTube"));
    row.expects.push_back(Absent("E201COMP", "E-201", "CpDesignTemperatureShell"));
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A utility entry's "Design Pressure" is a rating too: the README utility
// exchanger's water entry "CW" (60 PSI: 45.304 PSIG, max(49.834, 70.304) =
// 70.304 PSIG on the tube side by the rule) at -15 PSIG is the tube design
// pressure as written; at -1000 PSIG it is said, naming the entry, and the
// rule's 70.304 stands. English only: in a metric project the entry's plain
// 75 and 100 are DEG C and it cannot serve (docs/values.md).
TEST(RotatingKeptRatings, UtilityEntryDesignPressureIsARating) {
  const struct {
    const char* name;
    json pressure;
    double psig;
    bool said;
  } cases[] = {
      {"-15 PSIG", Quantity(-15, "PSIG"), -15.0, false},
      {"-1000 PSIG", Quantity(-1000, "PSIG"), 70.304, true},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    json document = Readme("exchanger-utility");
    document["databases"]["UTILITY"]["CW"]["slots"]["Design Pressure"] = c.pressure;
    Row row;
    row.name = std::string("utility entry at ") + c.name;
    row.document = document.dump(2);
    row.expects = {Number("E202COMP", "E-202", "CpTubeDesignGaugePressure", c.psig, "PSIG")};
    const std::string said =
        std::string("Object \"CW\": \"Design Pressure\" of -1000 PSIG ") + kBelowFullVacuum;
    if (c.said) {
      row.report_has = {said};
    } else {
      row.report_lacks = {kBelowFullVacuum};
    }
    row.three_runs = true;
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}

// A plain efficiency within the fraction tolerance (1e-9) of 1 is a whole
// fraction, 100 %, not a percentage of 1 %; just past it, it is a plain
// percentage (1.00001 %).
TEST(RotatingKeptRatings, PumpEfficiencyAHairAboveOne) {
  const struct {
    const char* name;
    json efficiency;
    double percent;
  } cases[] = {
      {"plain 1.0000000001", 1.0000000001, 100.0},
      {"plain 1", 1, 100.0},
      {"plain 1.00001", 1.00001, 1.00001},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    json document = Readme("pump");
    document["blocks"]["B1"]["slots"]["PUMP EFFICIENCY"] = c.efficiency;
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpPumpEfficiencyPercent", c.percent, "", 1e-12)};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A design rule's negative margin or a pressure factor below 1 would design
// below the operating value: said as the rules are read, naming the rule
// set and the key, and the built-in value stands (README pump: 151 DEG F,
// 130.304 PSIG); the document is still sized. A margin of 0 and a factor
// of 1 are used: 101 DEG F, 105.304 PSIG.
TEST(RotatingKeptRatings, DesignRulesBelowTheOperatingValueAreNotUsed) {
  const struct {
    const char* name;
    json rule;
    double psig;
    double deg_f;
    std::vector<std::string> said;
  } cases[] = {
      {"temperature margin -50",
       {{"temperature_margin", Quantity(-50, "DEG F")}},
       130.304,
       151.0,
       {"Design rule \"default\": \"temperature_margin\" of -50 DEG F is below 0: it is not "
        "used; the built-in 50 DEG F stands."}},
      {"factor 0.5, margin -25",
       {{"pressure_factor", 0.5}, {"pressure_margin", Quantity(-25, "PSI")}},
       130.304,
       151.0,
       {"Design rule \"default\": \"pressure_factor\" of 0.5 is below 1: it is not used; the "
        "built-in 1.1 stands.",
        "Design rule \"default\": \"pressure_margin\" of -25 PSI is below 0: it is not used; "
        "the built-in 25 PSI stands."}},
      {"factor 1, margins 0",
       {{"pressure_factor", 1},
        {"pressure_margin", 0},
        {"temperature_margin", Quantity(0, "DEG F")}},
       105.304,
       101.0,
       {}},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    json document = Readme("pump");
    document["design_rules"] = {{"default", c.rule}};
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpDesignGaugePressure", c.psig, "PSIG"),
                   Number("P101COMP", "P-101", "CpDesignTemperature", c.deg_f, "DEG F")};
    row.report_has = c.said;
    if (c.said.empty()) row.report_lacks = {"Design rule \""};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A pump, compressor or turbine that fails, or leaves a design value
// unworked, for want of a stream's flow, pressure or temperature names the
// stream and the slot beside the class's own message.
TEST(RotatingKeptRatings, FailuresNameTheStreamAndSlot) {
  const struct {
    const char* name;
    json document;
    const char* stream;
    const char* slot;
    int status;
    std::string said;
  } cases[] = {
      {"pump without its inlet flow", Readme("pump"), "S1", "LIQUID MASS FLOW", 1,
       "Stream \"S1\" gives no \"LIQUID MASS FLOW\" or \"SOLID MASS FLOW\": the pump has no "
       "inlet flow."},
      {"pump without its inlet pressure", Readme("pump"), "S1", "PRESSURE", 1,
       "Stream \"S1\" gives no \"PRESSURE\": the pump has no inlet pressure for its head."},
      {"pump without its exit pressure", Readme("pump"), "S2", "PRESSURE", 1,
       "Stream \"S2\" gives no \"PRESSURE\": the pump has no exit pressure for its head."},
      {"compressor without its inlet flow", Readme("compressor"), "GAS-IN", "VAPOR MASS FLOW",
       1, "Stream \"GAS-IN\" gives no \"VAPOR MASS FLOW\": the item has no inlet vapour flow."},
      {"compressor without its exit pressure", Readme("compressor"), "GAS-OUT", "PRESSURE", 1,
       "Stream \"GAS-OUT\" gives no \"PRESSURE\": the item has no exit pressure."},
      {"compressor without its inlet pressure", Readme("compressor"), "GAS-IN", "PRESSURE", 0,
       "Stream \"GAS-IN\" gives no \"PRESSURE\": \"CpDesignGaugePressureInlet\" is not worked "
       "out and not written."},
      {"compressor without its exit temperature", Readme("compressor"), "GAS-OUT",
       "TEMPERATURE", 0,
       "Stream \"GAS-OUT\" gives no \"TEMPERATURE\": \"CpDesignTemperatureOutlet\" is not "
       "worked out and not written."},
      {"turbine without its steam flow", Readme("turbine"), "HP-STEAM", "VAPOR MASS FLOW", 1,
       "Stream \"HP-STEAM\" gives no \"VAPOR MASS FLOW\": the turbine has no steam (vapour) "
       "flow."},
      {"turbine without its steam pressure", Readme("turbine"), "HP-STEAM", "PRESSURE", 1,
       "Stream \"HP-STEAM\" gives no \"PRESSURE\": the turbine has no inlet pressure."},
      {"turbine without its steam temperature", Readme("turbine"), "HP-STEAM", "TEMPERATURE", 1,
       "Stream \"HP-STEAM\" gives no \"TEMPERATURE\": the turbine has no inlet temperature."},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    json document = c.document;
    document["streams"]["PROCESS"][c.stream]["slots"].erase(c.slot);
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.status = c.status;
    row.report_has = {c.said};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}
