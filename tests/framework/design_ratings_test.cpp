// Stored and kept design pressures and temperatures, one rule over every
// class, through the dimensor command: English and metric, three runs. A
// stored value stands at or above what the design rule works out from the
// operating state and gives way to it below (said); a kept one
// ("CpAllowResize" "No") stands, warned below the operating state; an
// absolute rating of 0 or less is none.
//
// The design rules of the README samples: a design pressure max(1.1 x P,
// P + 25) PSIG from the operating P PSIG (P PSIA - 14.696), a design
// temperature T + 50 DEG F.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using value_rule_table::Number;
using value_rule_table::Row;

json Quantity(double value, const char* units) { return {{"value", value}, {"units", units}}; }

json Readme(const char* sample) {
  return json::parse(doc_test::ReadFixture("readme", std::string(sample) + ".json"));
}

// One case: a README sample with its edit, the slot it designs and the
// figure written, and the message run 1 says in English and (unit-free)
// in metric; empty: none of the rule's messages.
struct Case {
  const char* name;
  json document;
  const char* database;
  const char* object;
  const char* slot;
  double value;
  const char* units;
  std::string english_said;
  std::string metric_said;
};

json Stored(json document, const char* database, const char* object, const char* slot,
            const json& value) {
  document["databases"][database][object]["slots"][slot] = value;
  return document;
}

json StreamSet(json document, const char* stream, const char* slot, const json& value) {
  document["streams"]["PROCESS"][stream]["slots"][slot] = value;
  return document;
}

constexpr const char* kGivesWay = "it gives way to it.";
constexpr const char* kKeptBelow = "it stands as kept.";

void CheckCases(const std::vector<Case>& cases) {
  std::vector<Row> rows;
  for (const Case& c : cases) {
    for (const bool metric : {false, true}) {
      Row row;
      json document = c.document;
      if (metric) document["project"]["unit_set"] = "metric";
      row.name = std::string(c.name) + (metric ? ", metric" : "");
      row.document = document.dump(2);
      row.expects = {Number(c.database, c.object, c.slot, c.value, c.units, 1e-6)};
      const std::string& said = metric ? c.metric_said : c.english_said;
      Row first = row;
      if (!said.empty()) {
        first.report_has = {said};
      } else {
        first.report_lacks = {kGivesWay, kKeptBelow, "is not above 0 absolute"};
      }
      rows.push_back(first);
      // What run 1 wrote, run 2 reads as stored and settled: the figures
      // hold on every run (the message is run 1's).
      row.name += ", three runs";
      row.three_runs = true;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

std::string GivesWay(const char* object, const char* slot, const char* stored,
                     const char* rule) {
  return std::string("Object \"") + object + "\": the stored \"" + slot + "\" of " + stored +
         " lies below the " + rule + " the design rule works out from the operating state: " +
         kGivesWay;
}

std::string GivesWayMetric(const char* object, const char* slot) {
  return std::string("Object \"") + object + "\": the stored \"" + slot + "\" of ";
}

std::string KeptBelow(const char* object, const char* slot, const char* kept,
                      const char* measure, const char* operating) {
  return std::string("Object \"") + object + "\": \"" + slot + "\" of " + kept +
         " is kept (\"CpAllowResize\" \"No\") below the operating " + measure + " of " +
         operating + ": " + kKeptBelow;
}

std::string KeptBelowMetric(const char* object, const char* slot) {
  return std::string("Object \"") + object + "\": \"" + slot + "\" of ";
}

}  // namespace

// A stored design pressure or temperature stands at or above the rule's
// value, and gives way to it below, said naming the object, the slot and
// both values; in every class.
TEST(DesignRatings, StoredValueStandsAtOrAboveTheRuleAndGivesWayBelow) {
  const char* p = "CpDesignGaugePressure";
  const char* t = "CpDesignTemperature";
  const std::vector<Case> cases = {
      // Pump: S2 120 PSIA = 105.304 PSIG, max(115.834, 130.304).
      {"pump stored 100", Stored(Readme("pump"), "P101COMP", "P-101", p, Quantity(100, "PSIG")),
       "P101COMP", "P-101", p, 130.304, "PSIG", GivesWay("P-101", p, "100 PSIG", "130.304 PSIG"),
       GivesWayMetric("P-101", p)},
      {"pump stored 200", Stored(Readme("pump"), "P101COMP", "P-101", p, Quantity(200, "PSIG")),
       "P101COMP", "P-101", p, 200.0, "PSIG", "", ""},
      // At the rule's value itself: it stands, nothing said.
      {"pump stored at the rule", Stored(Readme("pump"), "P101COMP", "P-101", p,
                                         Quantity(130.304, "PSIG")),
       "P101COMP", "P-101", p, 130.304, "PSIG", "", ""},
      // Pump temperature: S2 101 DEG F, 151 DEG F.
      {"pump stored 120 DEG F", Stored(Readme("pump"), "P101COMP", "P-101", t,
                                       Quantity(120, "DEG F")),
       "P101COMP", "P-101", t, 151.0, "DEG F", GivesWay("P-101", t, "120 DEG F", "151 DEG F"),
       GivesWayMetric("P-101", t)},
      // Compressor, exit raised to 200 PSIA = 185.304 PSIG: max(203.834,
      // 210.304); the 100.304 of the README run stored on the record.
      {"compressor exit raised",
       Stored(StreamSet(Readme("compressor"), "GAS-OUT", "PRESSURE", Quantity(200, "PSIA")),
              "K101COMP", "K-101", "CpDesignGaugePressureOutlet", Quantity(100.304, "PSIG")),
       "K101COMP", "K-101", "CpDesignGaugePressureOutlet", 210.304, "PSIG",
       GivesWay("K-101", "CpDesignGaugePressureOutlet", "100.304 PSIG", "210.304 PSIG"),
       GivesWayMetric("K-101", "CpDesignGaugePressureOutlet")},
      // Exit raised to 400 DEG F: 450 DEG F over a stored 270.
      {"compressor exit hotter",
       Stored(StreamSet(Readme("compressor"), "GAS-OUT", "TEMPERATURE", Quantity(400, "DEG F")),
              "K101COMP", "K-101", "CpDesignTemperatureOutlet", Quantity(270, "DEG F")),
       "K101COMP", "K-101", "CpDesignTemperatureOutlet", 450.0, "DEG F",
       GivesWay("K-101", "CpDesignTemperatureOutlet", "270 DEG F", "450 DEG F"),
       GivesWayMetric("K-101", "CpDesignTemperatureOutlet")},
      // Cooling tower, exit at 160 DEG F: 210 DEG F over a stored 150.
      {"cooling tower exit hotter",
       Stored(StreamSet(Readme("cooling-tower"), "AIR-OUT", "TEMPERATURE",
                        Quantity(160, "DEG F")),
              "CT101COMP", "CT-101", "CpDesignTemperatureOutlet", Quantity(150, "DEG F")),
       "CT101COMP", "CT-101", "CpDesignTemperatureOutlet", 210.0, "DEG F",
       GivesWay("CT-101", "CpDesignTemperatureOutlet", "150 DEG F", "210 DEG F"),
       GivesWayMetric("CT-101", "CpDesignTemperatureOutlet")},
      // Turbine: HP-STEAM 400 PSIA = 385.304 PSIG, max(423.834, 410.304);
      // a stored 500 stands, a stored 300 gives way.
      {"turbine stored 500", Stored(Readme("turbine"), "TB101COMP", "TB-101", p,
                                    Quantity(500, "PSIG")),
       "TB101COMP", "TB-101", p, 500.0, "PSIG", "", ""},
      {"turbine stored 300", Stored(Readme("turbine"), "TB101COMP", "TB-101", p,
                                    Quantity(300, "PSIG")),
       "TB101COMP", "TB-101", p, 423.834, "PSIG",
       GivesWay("TB-101", p, "300 PSIG", "423.834 PSIG"), GivesWayMetric("TB-101", p)},
      // Vertical drum: FLASH-IN 150 PSIA = 135.304 PSIG, max(148.834,
      // 160.304).
      {"vertical drum stored 300", Stored(Readme("vessel-vertical"), "V101COMP", "V-101", p,
                                          Quantity(300, "PSIG")),
       "V101COMP", "V-101", p, 300.0, "PSIG", "", ""},
      {"vertical drum stored 100", Stored(Readme("vessel-vertical"), "V101COMP", "V-101", p,
                                          Quantity(100, "PSIG")),
       "V101COMP", "V-101", p, 160.304, "PSIG",
       GivesWay("V-101", p, "100 PSIG", "160.304 PSIG"), GivesWayMetric("V-101", p)},
      // Trayed column: 50.304 PSIG by the rule; a stored 30 gives way, a
      // plain 100 is 100 PSIG and stands (read as PSIA it would be 85.304).
      {"trayed column stored 30", Stored(Readme("tower-trayed"), "T101COMP", "T-101", p,
                                         Quantity(30, "PSIG")),
       "T101COMP", "T-101", p, 50.304, "PSIG", GivesWay("T-101", p, "30 PSIG", "50.304 PSIG"),
       GivesWayMetric("T-101", p)},
      {"trayed column stored plain 100", Stored(Readme("tower-trayed"), "T101COMP", "T-101", p,
                                                json(100)),
       "T101COMP", "T-101", p, 100.0, "PSIG", "", ""},
      // Exchanger shell side: H1 150 PSIA, 160.304 PSIG.
      {"exchanger shell stored 100",
       Stored(Readme("exchanger"), "E201COMP", "E-201", "CpDesignGaugePressureShell",
              Quantity(100, "PSIG")),
       "E201COMP", "E-201", "CpDesignGaugePressureShell", 160.304, "PSIG",
       GivesWay("E-201", "CpDesignGaugePressureShell", "100 PSIG", "160.304 PSIG"),
       GivesWayMetric("E-201", "CpDesignGaugePressureShell")},
      {"exchanger shell stored 200",
       Stored(Readme("exchanger"), "E201COMP", "E-201", "CpDesignGaugePressureShell",
              Quantity(200, "PSIG")),
       "E201COMP", "E-201", "CpDesignGaugePressureShell", 200.0, "PSIG", "", ""},
      // Fired heater: CRUDE 150 PSIA, 160.304 PSIG.
      {"fired heater stored 100", Stored(Readme("fired-heater"), "H101COMP", "H-101", p,
                                         Quantity(100, "PSIG")),
       "H101COMP", "H-101", p, 160.304, "PSIG", GivesWay("H-101", p, "100 PSIG", "160.304 PSIG"),
       GivesWayMetric("H-101", p)},
  };
  CheckCases(cases);
}

// A value kept on the project item stands as written, also below the
// operating state, which a warning then names.
TEST(DesignRatings, KeptValueStandsAndIsWarnedBelowTheOperatingState) {
  const char* p = "CpDesignGaugePressure";
  const std::vector<Case> cases = {
      // The pump discharges at 120 PSIA = 105.304 PSIG.
      {"pump kept 50", value_rule_table::KeptOnItem(Readme("pump"), "P-101",
                                                    {{p, Quantity(50, "PSIG")}}),
       "P101COMP", "P-101", p, 50.0, "PSIG",
       KeptBelow("P-101", p, "50 PSIG", "pressure", "105.304 PSIG"),
       KeptBelowMetric("P-101", p)},
      {"pump kept 150", value_rule_table::KeptOnItem(Readme("pump"), "P-101",
                                                     {{p, Quantity(150, "PSIG")}}),
       "P101COMP", "P-101", p, 150.0, "PSIG", "", ""},
      // The turbine's inlet is 385.304 PSIG.
      {"turbine kept 300", value_rule_table::KeptOnItem(Readme("turbine"), "TB-101",
                                                        {{p, Quantity(300, "PSIG")}}),
       "TB101COMP", "TB-101", p, 300.0, "PSIG",
       KeptBelow("TB-101", p, "300 PSIG", "pressure", "385.304 PSIG"),
       KeptBelowMetric("TB-101", p)},
      // The compressor's exit is 75.304 PSIG.
      {"compressor kept 50",
       value_rule_table::KeptOnItem(Readme("compressor"), "K-101",
                                    {{"CpDesignGaugePressureOutlet", Quantity(50, "PSIG")}}),
       "K101COMP", "K-101", "CpDesignGaugePressureOutlet", 50.0, "PSIG",
       KeptBelow("K-101", "CpDesignGaugePressureOutlet", "50 PSIG", "pressure", "75.304 PSIG"),
       KeptBelowMetric("K-101", "CpDesignGaugePressureOutlet")},
      // The drum runs at 135.304 PSIG.
      {"vertical drum kept 100", value_rule_table::KeptOnItem(Readme("vessel-vertical"), "V-101",
                                                              {{p, Quantity(100, "PSIG")}}),
       "V101COMP", "V-101", p, 100.0, "PSIG",
       KeptBelow("V-101", p, "100 PSIG", "pressure", "135.304 PSIG"),
       KeptBelowMetric("V-101", p)},
  };
  CheckCases(cases);
}

// A kept design temperature below absolute zero is said and not kept: the
// exchanger is designed without it, H1's 320 DEG F + 50 = 370 DEG F; the
// jacketed one from its hottest end the same, 370 DEG F.
TEST(DesignRatings, KeptTemperatureBelowAbsoluteZeroIsNotKept) {
  json shell = value_rule_table::KeptOnItem(
      Readme("exchanger"), "E-201", {{"CpDesignTemperatureShell", Quantity(-1000, "DEG F")}});
  json jacketed = Readme("exchanger");
  jacketed["databases"]["E201COMP"]["equipment information"]["slots"]["item type code"] =
      "JACKETED";
  jacketed = value_rule_table::KeptOnItem(jacketed, "E-201",
                                          {{"CpDesignTemperature", Quantity(-1000, "DEG F")}});
  std::vector<Row> rows;
  for (const auto& [name, document, slot] :
       {std::tuple{"shell and tube", shell, "CpDesignTemperatureShell"},
        std::tuple{"jacketed", jacketed, "CpDesignTemperature"}}) {
    Row row;
    row.name = name;
    row.document = document.dump(2);
    row.expects = {Number("E201COMP", "E-201", slot, 370.0, "DEG F", 1e-9)};
    row.report_has = {std::string("\"") + slot + "\" of -1000 DEG F is below absolute zero"};
    value_rule_table::AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

namespace {

class DesignRatingsCommand : public doc_test::CommandTest {};

}  // namespace

// The README pump with S2's "PRESSURE" removed and its "CpFluidHead" 300
// FEET given sizes without a design pressure worked out: a stored 10 PSIG
// stays as written, exactly 10 (not converted to PSIA and back), and is
// raised only to the criterion's "Minimum Design Pressure" 50 PSIG. Three
// runs, English and metric.
TEST_F(DesignRatingsCommand, PumpStoredDesignPressureWithoutExitPressure) {
  for (const bool criterion : {false, true}) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(criterion ? "minimum 50" : "no criterion") +
                   (metric ? ", metric" : ""));
      json document = Readme("pump");
      document["streams"]["PROCESS"]["S2"]["slots"].erase("PRESSURE");
      json& record = document["databases"]["P101COMP"]["P-101"]["slots"];
      record["CpFluidHead"] = Quantity(300, "FEET");
      record["CpDesignGaugePressure"] = Quantity(10, "PSIG");
      if (criterion) {
        document["items"]["P-101"]["model"] = "DCP MINIMA";
        document["design_criteria"] = {
            {"DCP MINIMA", {{"Minimum Design Pressure", Quantity(50, "PSIG")}}}};
      }
      if (metric) document["project"]["unit_set"] = "metric";
      const std::string path = Write(document.dump(2));
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const doc_test::CommandRun result = Run({"size", path});
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        std::string error;
        std::unique_ptr<standin::Session> session = standin::Session::LoadFile(path, &error);
        ASSERT_TRUE(session) << error;
        session->Install();
        const CkvSlot slot =
            doc_test::DatabaseSlot(*session, "P101COMP", "P-101", "CpDesignGaugePressure");
        ASSERT_TRUE(slot.IsValid());
        double psig = 0.0;
        ASSERT_TRUE(slot.GetValueInUnits("PSIG", psig));
        if (criterion) {
          EXPECT_NEAR(psig, 50.0, 1e-9);
        } else {
          EXPECT_EQ(slot.Number(), 10.0);
          EXPECT_EQ(psig, 10.0);
        }
      }
    }
  }
}

// A utility entry's "Design Pressure" of 0 in absolute units (a plain 0 in
// its "PSI" entry, or 0 PSIA) is no rating: said, and the cooling-water
// tube side designed from the entry's 60 PSI: 45.304 PSIG, max(49.834,
// 70.304). -20 PSIG is below full vacuum, the same; -10 PSIG is a rating
// and stands.
TEST(DesignRatings, UtilityDesignPressureOfZeroAbsoluteIsNone) {
  const char* slot = "CpTubeDesignGaugePressure";
  const struct {
    const char* name;
    json pressure;
    double psig;
    const char* said;
  } cases[] = {
      {"plain 0", json(0), 70.304, "\"Design Pressure\" of 0 PSI is not above 0 absolute"},
      {"0 PSIA", Quantity(0, "PSIA"), 70.304, "\"Design Pressure\" of 0 PSIA is not above 0"},
      {"-20 PSIG", Quantity(-20, "PSIG"), 70.304, "of -20 PSIG is below full vacuum"},
      {"-10 PSIG", Quantity(-10, "PSIG"), -10.0, ""},
  };
  std::vector<Row> rows;
  for (const auto& c : cases) {
    json document = Readme("exchanger-utility");
    document["databases"]["UTILITY"]["CW"]["slots"]["Design Pressure"] = c.pressure;
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("E202COMP", "E-202", slot, c.psig, "PSIG", 1e-6)};
    if (c.said[0] != '\0') row.report_has = {c.said};
    // English: the entry's plain numbers are in its "PSI".
    rows.push_back(row);
    row.name += ", three runs";
    row.report_has.clear();
    row.three_runs = true;
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}

// The fin-tube, jacketed and plate-and-frame exchangers' one design
// pressure is bounded by the hot inlet: H1 without "PRESSURE" leaves it
// unknown, not written and said naming H1, rather than 70.304 PSIG from
// C1's milder 60 PSIA.
TEST(DesignRatings, OneDesignPressureWithoutTheHotInletPressure) {
  std::vector<Row> rows;
  for (const char* code : {"FIN TUBE", "JACKETED", "PLAT FRAM"}) {
    json document = Readme("exchanger");
    document["databases"]["E201COMP"]["equipment information"]["slots"]["item type code"] = code;
    document["streams"]["PROCESS"]["H1"]["slots"].erase("PRESSURE");
    Row row;
    row.name = code;
    row.document = document.dump(2);
    row.expects = {value_rule_table::Absent("E201COMP", "E-201", "CpDesignGaugePressure")};
    row.report_has = {"Stream \"H1\" gives no \"PRESSURE\" to design \"CpDesignGaugePressure\""};
    value_rule_table::AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// Beside an exit that gives no temperature the exits' maximum is not known:
// the exits that give one still raise a stored design below them (said),
// a stored one above them stands with the exit named, and with nothing
// stored none is written. The README cooling tower with a second exit,
// VENT, without a temperature; AIR-OUT at 160 DEG F: 160 + 50 = 210 DEG F.
TEST(DesignRatings, AnExitWithoutItsStateBoundsTheDesignFromBelow) {
  const char* slot = "CpDesignTemperatureOutlet";
  json tower = Readme("cooling-tower");
  tower["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"AIR-OUT", "VENT"});
  json vent = tower["streams"]["PROCESS"]["AIR-OUT"];
  vent["slots"].erase("TEMPERATURE");
  tower["streams"]["PROCESS"]["VENT"] = vent;
  tower = StreamSet(tower, "AIR-OUT", "TEMPERATURE", Quantity(160, "DEG F"));
  const std::vector<Case> cases = {
      {"stored 150 below the exit known",
       Stored(tower, "CT101COMP", "CT-101", slot, Quantity(150, "DEG F")), "CT101COMP",
       "CT-101", slot, 210.0, "DEG F", GivesWay("CT-101", slot, "150 DEG F", "210 DEG F"),
       GivesWayMetric("CT-101", slot)},
      {"stored 250 above it",
       Stored(tower, "CT101COMP", "CT-101", slot, Quantity(250, "DEG F")), "CT101COMP",
       "CT-101", slot, 250.0, "DEG F",
       "Stream \"VENT\" gives no \"TEMPERATURE\"",
       "Stream \"VENT\" gives no \"TEMPERATURE\""},
  };
  CheckCases(cases);

  // Nothing stored: nothing worked out from part of the exits is written.
  Row none;
  none.name = "nothing stored";
  none.document = tower.dump(2);
  none.report_has = {"Stream \"VENT\" gives no \"TEMPERATURE\""};
  none.report_lacks = {std::string(slot) + ":"};
  value_rule_table::CheckRows({none});
}
