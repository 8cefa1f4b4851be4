// Tests of towers through the dimensor command on odd inputs a new user
// gives: a reactor shorter than its packing clearance, simulator sections
// outside the column's stages, a fractional stage count beyond the limit,
// bed messages in a metric project and criteria a multi-section tower does
// not read. Every document is sized three times: run 2 writes the figures
// of run 1, runs 2 and 3 save the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

// A written result: `units` null for a plain number, else compared in those
// units within 1e-3 (relative above 1), the hand figures' rounding.
struct Figure {
  const char* slot;
  const char* units;
  double value;
};

// One document sized three times: its exit status, the error line (or
// none), the warnings it must hold and must not hold, the figures written
// and the slots that must not be there.
struct Row {
  const char* name;
  std::string text;
  const char* database;
  const char* object;
  int status;
  const char* error;
  std::vector<std::string> warnings;
  std::vector<std::string> no_warnings;
  std::vector<Figure> written;
  std::vector<const char*> absent;
};

class TowerOddInputsTest : public doc_test::CommandTest {
 protected:
  void SizeThreeTimes(const std::vector<Row>& rows);
};

void TowerOddInputsTest::SizeThreeTimes(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = Write(row.text);
    CommandRun sized;
    doc_test::SizeThreeTimes(
        path, [&](int) { sized = Run({"size", path}); },
        [&](int run) {
          EXPECT_EQ(sized.status, row.status) << sized.out << sized.err;
          if (row.error != nullptr) {
            EXPECT_NE(sized.out.find(std::string("  error: ") + row.error + "\n"), std::string::npos)
                << sized.out;
          } else {
            EXPECT_EQ(sized.out.find("  error: "), std::string::npos) << sized.out;
          }
          // The warnings said by the first run; later runs read the values
          // the first one wrote back as the item's own.
          if (run == 1) {
            for (const std::string& warning : row.warnings)
              EXPECT_NE(sized.out.find("  warning: " + warning + "\n"), std::string::npos)
                  << sized.out;
            for (const std::string& warning : row.no_warnings)
              EXPECT_EQ(sized.out.find(warning), std::string::npos) << sized.out;
          }
          Saved saved(path);
          for (const Figure& figure : row.written) {
            SCOPED_TRACE(figure.slot);
            CkvSlot slot = saved.Slot(figure.slot, row.object, row.database);
            ASSERT_TRUE(slot.IsValid());
            if (figure.units == nullptr) {
              EXPECT_EQ(slot.Number(), figure.value);
            } else {
              double value = std::nan("");
              slot.GetValueInUnits(figure.units, value);
              EXPECT_NEAR(value, figure.value, 1e-3 * std::max(1.0, std::fabs(figure.value)));
            }
          }
          for (const char* slot : row.absent)
            EXPECT_FALSE(saved.Slot(slot, row.object, row.database).IsValid()) << slot;
        });
  }
}

// The README's documents, English or metric.
std::string Readme(const char* name, bool metric = false) {
  const std::string text = doc_test::ReadFixture("readme", name);
  return metric ? Replace(text, "\"project\": {}", "\"project\": { \"unit_set\": \"metric\" }")
                : text;
}

// The README reactor with its volume in CF.
std::string Reactor(const char* volume_cf, bool metric = false) {
  return Replace(Readme("tower-reactor.json", metric),
                 R"J("Reactor volume (sim)": { "value": 250, "units": "CF" })J",
                 std::string(R"J("Reactor volume (sim)": { "value": )J") + volume_cf +
                     R"J(, "units": "CF" })J");
}

// A single-diameter reactor's packing stops 1 ft below its tangent line: a
// reactor no longer than that has no packing and is refused, its geometry
// never written. Diameter 5.2 ft, L = 4V / (pi D^2) = V / 21.2372 SF:
//  - 10 CF: 0.471 ft, made 0.5 ft; packing 0.5 - 1 = -0.5 ft: refused;
//  - 20 CF: 0.942 ft, made 1.0 ft; packing 0 ft, at the limit: refused;
//  - 25 CF: 1.177 ft, made 1.5 ft; packing 0.5 ft: sized, 5.5 ft (5.2 made
//    half-foot), 1.5 ft tall.
// Metric: 0.5 ft = 0.1524 m, 1 ft = 0.3048 m, -0.5 ft = -0.1524 m.
TEST_F(TowerOddInputsTest, ReactorNoLongerThanItsPackingClearanceIsRefused) {
  const std::vector<const char*> geometry = {"CpVesselDiameter", "CpTangentTangentHeight",
                                             "CpTotalPackingHeight"};
  const std::vector<Row> rows = {
      {"10 CF", Reactor("10"), "R101COMP", "R-101", 1,
       "The reactor's length of 0.5 ft leaves no packing below its 1 ft clearance (packed "
       "height -0.5 ft, not above 0): the reactor is not sized.",
       {}, {}, {}, geometry},
      {"10 CF, metric", Reactor("10", true), "R101COMP", "R-101", 1,
       "The reactor's length of 0.1524 m leaves no packing below its 0.3048 m clearance "
       "(packed height -0.1524 m, not above 0): the reactor is not sized.",
       {}, {}, {}, geometry},
      {"20 CF, packing 0 ft", Reactor("20"), "R101COMP", "R-101", 1,
       "The reactor's length of 1 ft leaves no packing below its 1 ft clearance (packed "
       "height 0 ft, not above 0): the reactor is not sized.",
       {}, {}, {}, geometry},
      {"25 CF, packing 0.5 ft", Reactor("25"), "R101COMP", "R-101", 0, nullptr, {},
       {"not sized"},
       {{"CpVesselDiameter", "FEET", 5.5},
        {"CpTangentTangentHeight", "FEET", 1.5},
        {"CpTotalPackingHeight", "FEET", 0.5}},
       {}},
  };
  SizeThreeTimes(rows);
}

// The README trayed column given one simulator sizing section S1 (4.5 ft,
// 18 in). Stages outside the column's own 1..14 ("Number of stages" 14),
// or running backwards, place it on no column: it is left out with a
// warning and the column designed as without it, its own design: 14 stages
// at the O'Connell efficiency 0.616347, 14 / 0.616347 = 22.71, 23 trays;
// (23 - 1) x 24 in = 44 ft; 4 ft. Within the stages (2 to 13, and 2 to 14
// at the column's last stage) the section stands: 4.5 ft and 18 in.
TEST_F(TowerOddInputsTest, SingleDiameterSectionOutsideTheStagesIsLeftOut) {
  auto with_section = [](int start, int end) {
    std::string text = Readme("tower-trayed.json");
    text = Replace(text, R"("PROC": {})",
                   R"("PROC": { "S1": { "slots": { "start stage": )" + std::to_string(start) +
                       R"(, "end stage": )" + std::to_string(end) + R"(,
        "TOWER DIAMETER": { "value": 4.5, "units": "FEET" },
        "Tray Spacing": { "value": 18, "units": "INCHES" } } } })");
    return Replace(text, R"("REFLUX": "REFLUX", "Overhead Exit": "OVHD")",
                   R"("REFLUX": "REFLUX", "Overhead Exit": "OVHD", )"
                   R"("TRAY SIZING SECTIONS": ["S1"])");
  };
  auto skipped = [](const char* stages) {
    return std::string("Simulator section S1 is not used: its stages ") + stages +
           " are not a range within stages 1 to 14.";
  };
  const std::vector<Figure> own_design = {{"CpNumberTrays", nullptr, 23},
                                          {"CpTangentTangentHeight", "FEET", 44.0},
                                          {"CpVesselDiameter", "FEET", 4.0},
                                          {"CpTraySpacing", "INCHES", 24.0}};
  const std::vector<Row> rows = {
      {"2 to 1001", with_section(2, 1001), "T101COMP", "T-101", 0, nullptr,
       {skipped("2 to 1001")}, {}, own_design, {}},
      {"-5 to 13", with_section(-5, 13), "T101COMP", "T-101", 0, nullptr,
       {skipped("-5 to 13")}, {}, own_design, {}},
      {"13 to 2", with_section(13, 2), "T101COMP", "T-101", 0, nullptr,
       {skipped("13 to 2")}, {}, own_design, {}},
      {"2 to 13", with_section(2, 13), "T101COMP", "T-101", 0, nullptr, {},
       {"is not used"},
       {{"CpVesselDiameter", "FEET", 4.5}, {"CpTraySpacing", "INCHES", 18.0}},
       {}},
      {"2 to 1000", with_section(2, 1000), "T101COMP", "T-101", 0, nullptr,
       {skipped("2 to 1000")}, {}, own_design, {}},
      {"2 to 15", with_section(2, 15), "T101COMP", "T-101", 0, nullptr,
       {skipped("2 to 15")}, {}, own_design, {}},
      {"2 to 14", with_section(2, 14), "T101COMP", "T-101", 0, nullptr, {},
       {"is not used"},
       {{"CpVesselDiameter", "FEET", 4.5}, {"CpTraySpacing", "INCHES", 18.0}},
       {}},
  };
  SizeThreeTimes(rows);
}

// A stage count is made whole upwards: the README trayed column (no
// condenser or reboiler) given "Number of stages" 1000.5 has 1001 stages,
// beyond the 1000 the limit allows, and the error shows the count given.
// 1000 stages stand: 1000 / 0.616347 = 1622.46, 1623 trays.
TEST_F(TowerOddInputsTest, FractionalStageCountBeyondTheLimitShowsTheCountGiven) {
  const std::string column = Readme("tower-trayed.json");
  const std::vector<Row> rows = {
      {"1000.5", Replace(column, "\"Number of stages\": 14", "\"Number of stages\": 1000.5"),
       "T101COMP", "T-101", 1,
       "The column's 1001 stages (from \"Number of stages\" 1000.5; condenser and reboiler not "
       "counted) are beyond the limit of 1000 stages; it is not sized.",
       {}, {}, {},
       {"CpNumberTrays", "CpVesselDiameter", "CpTangentTangentHeight"}},
      {"1000", Replace(column, "\"Number of stages\": 14", "\"Number of stages\": 1000"),
       "T101COMP", "T-101", 0, nullptr, {}, {}, {{"CpNumberTrays", nullptr, 1623}}, {}},
  };
  SizeThreeTimes(rows);
}

// The bed messages speak the project's lengths. The packed fixture: 12
// stages x 2.25 ft = 27 ft of packing, largest bed 20 ft. One bed given:
// 27 ft a bed, kept with the warning; 101 given: beyond the 100-bed limit.
// Metric: 27 ft = 8.2296 m, 20 ft = 6.096 m.
TEST_F(TowerOddInputsTest, BedMessagesSpeakTheProjectsLengths) {
  const std::string packed = ReadFixture("packed.json");
  const std::vector<Row> rows = {
      {"one bed, English", WithComponentSlots(packed, "\"CpNumberPackedSections\": 1"),
       "T101COMP", "T-101", 0, nullptr,
       {"The given 1 packed beds hold 27 ft of packing, 27 ft a bed, above the largest bed of "
        "20 ft (\"Packed Section Height\"); the given number of beds is kept."},
       {}, {{"CpNumberPackedSections", nullptr, 1}}, {}},
      {"one bed, metric", Metric(WithComponentSlots(packed, "\"CpNumberPackedSections\": 1")),
       "T101COMP", "T-101", 0, nullptr,
       {"The given 1 packed beds hold 8.2296 m of packing, 8.2296 m a bed, above the largest "
        "bed of 6.096 m (\"Packed Section Height\"); the given number of beds is kept."},
       {}, {{"CpNumberPackedSections", nullptr, 1}}, {}},
      {"101 beds, metric",
       Metric(WithComponentSlots(packed, "\"CpNumberPackedSections\": 101")), "T101COMP",
       "T-101", 1,
       "Number of packed beds 101 is beyond the limit of 100 beds (packed height 8.2296 m, "
       "largest bed 6.096 m).",
       {}, {}, {}, {"CpTotalPackingHeight", "CpTangentTangentHeight"}},
  };
  SizeThreeTimes(rows);
}

// A multi-section tower reads the criteria of "DTW TRAYED" and "DTW
// PACKED" only. The README multi-section tower (packed section 10-20: 11
// stages x 1.5 ft, the 1.0PPR rule, = 16.5 ft of packing):
//  - its model "DTW VACUUM" holding "Packed Section Height" 8 ft: not read,
//    said naming both keys; the beds take the 1 ft default, said too:
//    16.5 / 1 = 16.5, 17 beds;
//  - the 8 ft under "DTW PACKED": read, 16.5 / 8 = 2.06, 3 beds, no word.
// The packed fixture (single diameter, 27 ft) without its "Packed Section
// Height" takes the default too and says so: 27 beds of 1 ft.
TEST_F(TowerOddInputsTest, CriteriaAMultiSectionTowerDoesNotReadAreSaid) {
  const std::string multi = Readme("tower-multi.json");
  const std::string bed_default =
      "No \"Packed Section Height\" is given (component record, project item or design "
      "criteria): each packed bed is at most 1 ft tall.";
  const std::string own_unread =
      "The design criteria under \"DTW VACUUM\" (the item's model) are not read for a "
      "multi-section tower: its sections read those under \"DTW PACKED\".";
  auto with_criteria = [&](const char* key) {
    std::string text = Replace(multi, R"("items": { "T-401": {} })",
                               R"("items": { "T-401": { "model": "DTW VACUUM" } })");
    return Replace(text, R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"] } } })",
                   std::string(R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"] } } },
  "design_criteria": { ")") + key +
                       R"(": { "Packed Section Height": { "value": 8, "units": "FEET" } } })");
  };
  const std::string packed = Replace(ReadFixture("packed.json"),
                                     R"("Packed Section Height": { "value": 20, "units": "FEET" },)",
                                     "");
  const std::vector<Row> rows = {
      {"multi-section, own model's key", with_criteria("DTW VACUUM"), "T401COMP", "T-401", 0,
       nullptr, {own_unread, bed_default}, {},
       {{"CpNumberPackedSectionsBottomSection", nullptr, 17},
        {"CpPackingHeight1BottomSection", "FEET", 16.5}},
       {}},
      {"multi-section, general key", with_criteria("DTW PACKED"), "T401COMP", "T-401", 0,
       nullptr, {}, {"are not read", "Packed Section Height\" is given"},
       {{"CpNumberPackedSectionsBottomSection", nullptr, 3},
        {"CpPackingHeight1BottomSection", "FEET", 16.5}},
       {}},
      {"single diameter, no bed height", packed, "T101COMP", "T-101", 0, nullptr,
       {bed_default}, {},
       {{"CpNumberPackedSections", nullptr, 27}, {"CpTotalPackingHeight", "FEET", 27.0}},
       {}},
  };
  SizeThreeTimes(rows);
}

// The README shortcut column chooses its distillate, the coldest exit, among
// the exits with a usable temperature. An exit without one (none given, or
// -1000 F) may be the hottest: the largest stage temperature, and with it
// the vapour density, the diameter and the design temperature, would come
// from DIST's 110 F, so the column fails naming BTMS, English and metric.
// Without any exit temperature there is no distillate at all. A column that
// fails for want of a flow, reflux ratio, pressure or molecular weight names
// the block or the streams it read and the slot beside the failure.
TEST_F(TowerOddInputsTest, ShortcutFailsNamingTheStreamAndSlotItLacks) {
  const std::string shortcut = Readme("tower-shortcut.json");
  const std::string metric =
      Replace(shortcut, R"("project": {})", R"("project": {"unit_set": "metric"})");
  const std::string btms = R"("BTMS": { "slots": {
      "TEMPERATURE": { "value": 300, "units": "DEG F" },)";
  const std::string dist = R"("DIST": { "slots": {
      "TEMPERATURE": { "value": 110, "units": "DEG F" },)";
  const std::string no_btms_temperature = R"("BTMS": { "slots": {)";
  const std::vector<const char*> none = {"CpNumberTrays", "CpVesselDiameter",
                                         "CpDesignTemperature", "CpDesignGaugePressure"};
  const char* btms_unbounded =
      "Exit stream \"BTMS\" gives no usable \"TEMPERATURE\": the column's stage temperatures "
      "(and with them its vapour density, diameter and design temperature) cannot be bounded, "
      "and the column is not sized.";
  const std::vector<Row> rows = {
      {"BTMS without temperature", Replace(shortcut, btms, no_btms_temperature), "T301COMP",
       "T-301", 1, btms_unbounded, {}, {}, {}, none},
      {"BTMS without temperature, metric", Replace(metric, btms, no_btms_temperature),
       "T301COMP", "T-301", 1, btms_unbounded, {}, {}, {}, none},
      {"BTMS at -1000 F",
       Replace(shortcut, btms, R"("BTMS": { "slots": {
      "TEMPERATURE": { "value": -1000, "units": "DEG F" },)"),
       "T301COMP", "T-301", 1, btms_unbounded,
       {"Stream \"BTMS\": \"TEMPERATURE\" of -1000 DEG F is below absolute zero and is not "
        "used."},
       {}, {}, none},
      {"no exit temperature",
       Replace(Replace(shortcut, btms, no_btms_temperature), dist, R"("DIST": { "slots": {)"),
       "T301COMP", "T-301", 1,
       "No exit stream gives a usable \"TEMPERATURE\": the distillate (the coldest exit) cannot "
       "be chosen.",
       {}, {}, {}, none},
      {"feed without liquid",
       Replace(shortcut, R"("LIQUID MASS FLOW": { "value": 40000, "units": "LB/H" },)", ""),
       "T301COMP", "T-301", 1, "Stage liquid flow cannot be estimated.",
       {"No stream of block \"B1\"'s \"Inlet stream\" or \"Exit stream\" (\"FEED\", \"DIST\", "
        "\"BTMS\") gives a positive \"LIQUID MASS FLOW\"."},
       {}, {}, none},
      {"distillate without total",
       Replace(shortcut, R"("TOTAL MASS FLOW": { "value": 15000, "units": "LB/H" },)", ""),
       "T301COMP", "T-301", 1, "Stage vapor flow cannot be estimated.",
       {"The distillate \"DIST\" (the coldest exit) gives no positive \"TOTAL MASS FLOW\": the "
        "vapour flow is (reflux ratio + 1) times it."},
       {}, {}, none},
      {"no reflux ratio", Replace(shortcut, R"("REFLUX RATIO": 2.2,)", ""), "T301COMP", "T-301",
       1, "Stage vapor flow cannot be estimated.",
       {"Object \"B1\" gives no positive \"REFLUX RATIO\": the vapour flow is (reflux ratio + 1) "
        "times the distillate's flow."},
       {}, {}, none},
      {"bottoms without pressure",
       Replace(shortcut, R"(,
      "PRESSURE": { "value": 62, "units": "PSIA" })", ""),
       "T301COMP", "T-301", 1, "Stage pressures cannot be estimated.",
       {"No stream of block \"B1\"'s \"Inlet stream\" or \"Exit stream\" (\"FEED\", \"DIST\", "
        "\"BTMS\") gives a usable \"PRESSURE\"."},
       {}, {}, none},
      {"no molecular weight", Replace(shortcut, R"(,
      "MOLECULAR WEIGHT": 58)", ""),
       "T301COMP", "T-301", 1, "Molecular weights cannot be estimated.",
       {"Object \"B1\": neither the distillate (the coldest exit) nor a feed or exit that carries "
        "the most liquid (of \"FEED\", \"DIST\", \"BTMS\") gives a positive \"MOLECULAR "
        "WEIGHT\"."},
       {}, {}, none},
  };
  SizeThreeTimes(rows);
}

// A reactor writes each design state from what it has. The README reactor
// without "EXIT TEMPERATURE" (and no inlet temperature) keeps its design
// pressure from "INLET PRESSURE" 300 PSIA: max(1.1 x 285.304, 285.304 + 25)
// = 313.834 PSIG (2163.81 KPAG), and writes no temperature; without "INLET
// PRESSURE" it writes 520 F operating and 520 + 50 = 570 F design (271.11 C
// and 298.89 C), and no design pressure. Each missing state is said; a
// reactor of two diameters the same.
TEST_F(TowerOddInputsTest, ReactorWritesEachDesignStateFromWhatItHas) {
  const std::string reactor = Readme("tower-reactor.json");
  const std::string metric =
      Replace(reactor, R"("project": {})", R"("project": {"unit_set": "metric"})");
  const std::string exit_t = R"("EXIT TEMPERATURE": { "value": 520, "units": "DEG F" },)";
  const std::string inlet_p = R"(,
    "INLET PRESSURE": { "value": 300, "units": "PSIA" })";
  const std::string no_temperature =
      "Reactor block \"B1\" gives neither \"EXIT TEMPERATURE\" nor \"Inlet temperature\" "
      "(nor the item its \"CpDesignTemperatureOutlet\" or \"CpDesignTemperatureInlet\"), and "
      "no inlet stream gives a \"TEMPERATURE\": the operating and design temperatures are not "
      "worked out and not written.";
  const std::string no_pressure =
      "Reactor block \"B1\" gives neither \"INLET PRESSURE\" nor \"EXIT PRESSURE\", and no "
      "inlet stream gives a \"PRESSURE\": the design pressure is not worked out and not "
      "written.";
  const std::vector<Row> rows = {
      {"both given", reactor, "R101COMP", "R-101", 0, nullptr, {}, {no_temperature, no_pressure},
       {{"CpDesignGaugePressure", "PSIG", 313.834},
        {"CpOperatingTemperature", "DEG F", 520.0},
        {"CpDesignTemperature", "DEG F", 570.0}},
       {}},
      {"no exit temperature", Replace(reactor, exit_t, ""), "R101COMP", "R-101", 0, nullptr,
       {no_temperature}, {no_pressure}, {{"CpDesignGaugePressure", "PSIG", 313.834}},
       {"CpOperatingTemperature", "CpDesignTemperature"}},
      {"no exit temperature, metric", Replace(metric, exit_t, ""), "R101COMP", "R-101", 0,
       nullptr, {no_temperature}, {}, {{"CpDesignGaugePressure", "KPAG", 2163.81}},
       {"CpOperatingTemperature", "CpDesignTemperature"}},
      {"no inlet pressure", Replace(reactor, inlet_p, ""), "R101COMP", "R-101", 0, nullptr,
       {no_pressure}, {no_temperature},
       {{"CpOperatingTemperature", "DEG F", 520.0}, {"CpDesignTemperature", "DEG F", 570.0}},
       {"CpDesignGaugePressure"}},
      // Of two diameters, each section's slots alike: 313.834 PSIG is stored
      // as 328.530 PSIA.
      {"two diameters, no exit temperature",
       Replace(Replace(reactor, exit_t, ""), R"("category code": "DTW")",
               R"("category code": "DDDT")"),
       "R101COMP", "R-101", 0, nullptr, {no_temperature}, {},
       {{"CpDesignPressureBottomSection", "PSIA", 328.530},
        {"CpDesignPressureTopSection", "PSIA", 328.530}},
       {"CpDesignTemperatureBottomSection", "CpOperatingTemperatureBottomSection",
        "CpDesignTemperatureTopSection", "CpOperatingTemperatureTopSection"}},
      {"no inlet pressure, metric", Replace(metric, inlet_p, ""), "R101COMP", "R-101", 0, nullptr,
       {no_pressure}, {},
       {{"CpOperatingTemperature", "DEG C", 271.111}, {"CpDesignTemperature", "DEG C", 298.889}},
       {"CpDesignGaugePressure"}},
  };
  SizeThreeTimes(rows);
}

// A stage flow profile is an amount: a negative extreme is said, naming the
// block, the slot and the value, and not used. A negative maximum leaves no
// flow profile, so the column fails as without it, naming where it was
// looked for (trayed, packed, multi-section and two-diameter alike); a
// negative minimum, as one not given, leaves the maximum, which the design
// is sized on, alone:
// the README trayed column stays 4.0 x 44 ft with 23 trays (1219.2 x 13411.2
// MM in metric).
TEST_F(TowerOddInputsTest, NegativeStageFlowsAreSaidAndNotUsed) {
  const std::string vapor_max = R"("STAGE VAPOR FLOW RATES MAXIMUM VALUE": { "value": 450,)";
  const std::string vapor_min = R"("STAGE VAPOR FLOW RATES MINIMUM VALUE": { "value": 150,)";
  const std::string liquid_max = R"("STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 500,)";
  auto negative = [](const std::string& text, const std::string& slot) {
    std::string signed_slot = slot;
    signed_slot.insert(signed_slot.find("\"value\": ") + 9, "-");
    return Replace(text, slot, signed_slot);
  };
  const std::string vapor_said =
      "Object \"B1\": \"STAGE VAPOR FLOW RATES MAXIMUM VALUE\" of -450 LBMOL/H is a negative flow "
      "and is not used.";
  const std::string no_vapor =
      "Object \"B1\" gives no usable pair of \"STAGE VAPOR FLOW RATES MAXIMUM VALUE\" and "
      "\"STAGE VAPOR FLOW RATES MINIMUM VALUE\", nor a stage table named by \"STAGE VAPOR FLOW "
      "RATES\".";
  const char* vapor_error = "Column vapor flows could not be obtained.";
  const std::vector<Row> rows = {
      {"trayed, vapour maximum -450", negative(Readme("tower-trayed.json"), vapor_max),
       "T101COMP", "T-101", 1, vapor_error, {vapor_said, no_vapor}, {}, {},
       {"CpVesselDiameter", "CpNumberTrays"}},
      {"trayed, liquid maximum -500", negative(Readme("tower-trayed.json"), liquid_max),
       "T101COMP", "T-101", 1, "Column liquid flows could not be obtained.",
       {"Object \"B1\": \"STAGE LIQUID FLOW RATES MAXIMUM VALUE\" of -500 LBMOL/H is a negative "
        "flow and is not used."},
       {}, {}, {"CpVesselDiameter", "CpNumberTrays"}},
      {"trayed, vapour minimum -150", negative(Readme("tower-trayed.json"), vapor_min),
       "T101COMP", "T-101", 0, nullptr,
       {"Object \"B1\": \"STAGE VAPOR FLOW RATES MINIMUM VALUE\" of -150 LBMOL/H is a negative "
        "flow and is not used: the largest flow serves alone."},
       {}, {{"CpVesselDiameter", "FEET", 4.0}, {"CpTangentTangentHeight", "FEET", 44.0},
            {"CpNumberTrays", nullptr, 23}},
       {}},
      {"trayed, vapour minimum not given",
       Replace(Readme("tower-trayed.json"), vapor_min + R"( "units": "LBMOL/H" },)", ""),
       "T101COMP", "T-101", 0, nullptr,
       {"Object \"B1\": \"STAGE VAPOR FLOW RATES MINIMUM VALUE\" is not given: the largest "
        "flow serves alone."},
       {}, {{"CpVesselDiameter", "FEET", 4.0}, {"CpTangentTangentHeight", "FEET", 44.0},
            {"CpNumberTrays", nullptr, 23}},
       {}},
      {"trayed, vapour minimum -150, metric",
       negative(Readme("tower-trayed.json", true), vapor_min), "T101COMP", "T-101", 0, nullptr,
       {}, {}, {{"CpVesselDiameter", "MM", 1219.2}, {"CpTangentTangentHeight", "MM", 13411.2}},
       {}},
      {"packed, vapour maximum -450", negative(Readme("tower-packed.json"), vapor_max),
       "T201COMP", "T-201", 1, vapor_error, {vapor_said, no_vapor}, {}, {}, {}},
      {"multi-section, vapour maximum -450", negative(Readme("tower-multi.json"), vapor_max),
       "T401COMP", "T-401", 1, vapor_error, {vapor_said, no_vapor}, {}, {}, {}},
      {"two-diameter, vapour maximum -450",
       negative(Readme("tower-two-diameter.json"), vapor_max), "T102COMP", "T-102", 1,
       vapor_error, {vapor_said, no_vapor}, {}, {}, {}},
  };
  SizeThreeTimes(rows);
}

// A column has no half stage, and no stage or tray below 1: a "Number of
// stages", a section's stage number or a given tray or bed count of the item
// is made whole upwards and said naming the block, section or item, the slot
// and the value (14.5 stages as 15, 0.4 as 1; TS1's end stage 9.5 as 10,
// which PS1 then shares; 2.5 trays as 3), so the column is the one of the
// whole number. One of 0 or less, or written as a word, is said and not used,
// so the column is the one without it (a "DDDT" column refuses a section
// without its start stage). A shortcut column designs on the theoretical
// stages given, a fraction too, and notes it: 2.5 stages at E 0.6004 need
// ceil(4.16) = 5 trays, as 3 stages do (ceil(4.997) = 5); 0.4 stages need 1
// tray, a column of no height, which is not sized.
TEST_F(TowerOddInputsTest, StageCountsAndNumbersAreWholeOrSaid) {
  const std::string trayed = Readme("tower-trayed.json");
  const std::string multi = Readme("tower-multi.json");
  const std::string two = Readme("tower-two-diameter.json");
  const std::string packed = Readme("tower-packed.json");
  const std::string shortcut = Readme("tower-shortcut.json");
  const std::string stages = R"("Number of stages": 14,)";
  const std::string ts1 = R"("start stage": 1, "end stage": 9,)";
  const std::string ps1 = R"("start stage": 10, "end stage": 20,)";
  const std::string s1 = R"("start stage": 2, "end stage": 9,)";
  const std::string short_stages = R"("Number of stages": 16.6,)";
  auto with_stages = [&](const char* count) {
    return Replace(trayed, stages, std::string(R"("Number of stages": )") + count + ",");
  };
  // The item's own record with `slot` given.
  auto with_item = [](const std::string& text, const char* item, const std::string& slot) {
    const std::string record = std::string(R"("object name": ")") + item + "\",";
    return Replace(text, record, record + " " + slot + ",");
  };
  struct Case {
    const char* name;
    std::string given;
    std::string plain;  // the document the column must match; empty: fails as given
    const char* database;
    const char* item;
    std::string said;  // the report's line
  };
  const Case cases[] = {
      {"trayed, 14.5 stages", with_stages("14.5"), with_stages("15"), "T101COMP", "T-101",
       "  warning: Object \"B1\": \"Number of stages\" of 14.5 is not a whole count: it is made "
       "whole upwards, 15."},
      {"trayed, 0.4 stages", with_stages("0.4"), with_stages("1"), "T101COMP", "T-101",
       "  warning: Object \"B1\": \"Number of stages\" of 0.4 is not a whole count: it is made "
       "whole upwards, 1."},
      {"trayed, 0 stages", with_stages("0"), "", "T101COMP", "T-101",
       "  warning: Object \"B1\": \"Number of stages\" of 0 is no count of 1 or more: it is not "
       "used."},
      {"trayed, -1 stages", with_stages("-1"), "", "T101COMP", "T-101",
       "  warning: Object \"B1\": \"Number of stages\" of -1 is no count of 1 or more: it is not "
       "used."},
      {"trayed, stages as a word", with_stages(R"("many")"), "", "T101COMP", "T-101",
       "  warning: Object \"B1\": \"Number of stages\" holds the text \"many\", no number: it is "
       "not used."},
      {"multi-section, end stage 9.5",
       Replace(multi, ts1, R"("start stage": 1, "end stage": 9.5,)"),
       Replace(multi, ts1, R"("start stage": 1, "end stage": 10,)"), "T401COMP", "T-401",
       "  warning: Section \"TS1\": \"end stage\" of 9.5 is not a whole count: it is made whole "
       "upwards, 10."},
      {"multi-section, start stage 0", Replace(multi, ts1, R"("start stage": 0, "end stage": 9,)"),
       Replace(multi, ts1, R"("end stage": 9,)"), "T401COMP", "T-401",
       "  warning: Section \"TS1\": \"start stage\" of 0 is no count of 1 or more: it is not "
       "used."},
      {"multi-section, end stage -1",
       Replace(multi, ps1, R"("start stage": 10, "end stage": -1,)"),
       Replace(multi, ps1, R"("start stage": 10,)"), "T401COMP", "T-401",
       "  warning: Section \"PS1\": \"end stage\" of -1 is no count of 1 or more: it is not "
       "used."},
      {"multi-section, end stage as a word",
       Replace(multi, ts1, R"("start stage": 1, "end stage": "nine",)"),
       Replace(multi, ts1, R"("start stage": 1,)"), "T401COMP", "T-401",
       "  warning: Object \"TS1\": \"end stage\" holds the text \"nine\", no number: it is not "
       "used."},
      {"two-diameter, S1 starting at stage 0",
       Replace(two, s1, R"("start stage": 0, "end stage": 9,)"), "", "T102COMP", "T-102",
       "  warning: Section \"S1\": \"start stage\" of 0 is no count of 1 or more: it is not "
       "used."},
      {"shortcut, 2.5 theoretical stages",
       Replace(shortcut, short_stages, R"("Number of stages": 2.5,)"),
       Replace(shortcut, short_stages, R"("Number of stages": 3,)"), "T301COMP", "T-301",
       "  note: Object \"B1\": \"Number of stages\" of 2.5 theoretical stages is used as given; "
       "the trays it needs are made whole."},
      {"shortcut, 0.4 theoretical stages",
       Replace(shortcut, short_stages, R"("Number of stages": 0.4,)"), "", "T301COMP", "T-301",
       "  note: Object \"B1\": \"Number of stages\" of 0.4 theoretical stages is used as given; "
       "the trays it needs are made whole."},
      {"shortcut, 0 stages", Replace(shortcut, short_stages, R"("Number of stages": 0,)"), "",
       "T301COMP", "T-301",
       "  warning: Object \"B1\": \"Number of stages\" of 0 is no count of 1 or more: it is not "
       "used."},
      {"trayed, 2.5 trays given", with_item(trayed, "T-101", R"("CpNumberTrays": 2.5)"),
       with_item(trayed, "T-101", R"("CpNumberTrays": 3)"), "T101COMP", "T-101",
       "  warning: Object \"T-101\": \"CpNumberTrays\" of 2.5 is not a whole count: it is made "
       "whole upwards, 3."},
      {"two-diameter, 2.5 top trays given",
       with_item(two, "T-102", R"("CpNumberTraysTopSection": 2.5)"),
       with_item(two, "T-102", R"("CpNumberTraysTopSection": 3)"), "T102COMP", "T-102",
       "  warning: Object \"T-102\": \"CpNumberTraysTopSection\" of 2.5 is not a whole count: it "
       "is made whole upwards, 3."},
      {"two-diameter, 2.5 bottom trays given",
       with_item(two, "T-102", R"("CpNumberTraysBottomSection": 2.5)"),
       with_item(two, "T-102", R"("CpNumberTraysBottomSection": 3)"), "T102COMP", "T-102",
       "  warning: Object \"T-102\": \"CpNumberTraysBottomSection\" of 2.5 is not a whole count: "
       "it is made whole upwards, 3."},
      {"packed, 2.5 beds given", with_item(packed, "T-201", R"("CpNumberPackedSections": 2.5)"),
       with_item(packed, "T-201", R"("CpNumberPackedSections": 3)"), "T201COMP", "T-201",
       "  warning: Object \"T-201\": \"CpNumberPackedSections\" of 2.5 is not a whole count: it "
       "is made whole upwards, 3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.given, "given.json");
    const CommandRun run = Run({"size", path});
    EXPECT_NE(run.out.find(c.said + "\n"), std::string::npos) << run.out;
    if (c.plain.empty()) {
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_FALSE(Saved(path).Slot("CpDesignTemperature", c.item, c.database).IsValid());
      continue;
    }
    const std::string plain_path = Write(c.plain, "plain.json");
    const CommandRun plain_run = Run({"size", plain_path});
    EXPECT_EQ(run.status, plain_run.status) << run.out << plain_run.out;
    Saved given(path);
    Saved plain(plain_path);
    for (const char* slot :
         {"CpNumberTrays", "CpTangentTangentHeight", "CpVesselDiameter", "CpNumberPackedSections",
          "CpNumberTraysTopSection", "CpNumberTraysBottomSection", "CpDiameterTopSection",
          "CpDiameterBottomSection", "CpTangentTangentHeightTopSection",
          "CpTangentTangentHeightBottomSection"}) {
      SCOPED_TRACE(slot);
      const CkvSlot a = given.Slot(slot, c.item, c.database);
      const CkvSlot b = plain.Slot(slot, c.item, c.database);
      ASSERT_EQ(a.IsValid(), b.IsValid());
      if (a.IsValid()) {
        EXPECT_EQ(a.Number(), b.Number());
      }
    }
    // The same on the next run, when the document holds its own results.
    EXPECT_EQ(Run({"size", path}).status, run.status);
    EXPECT_EQ(Saved(path).Slot("CpDesignTemperature", c.item, c.database).Number(),
              given.Slot("CpDesignTemperature", c.item, c.database).Number());
  }
}

// A document's stage pressures (PSIA) in place of the README's 40 / 35.
std::string WithStagePressures(const std::string& text, const char* max, const char* min) {
  std::string out = Replace(text, R"("Stage pressure MAXIMUM VALUE": { "value": 40,)",
                            std::string(R"("Stage pressure MAXIMUM VALUE": { "value": )") + max +
                                ",");
  return Replace(out, R"("Stage pressure MINIMUM VALUE": { "value": 35,)",
                 std::string(R"("Stage pressure MINIMUM VALUE": { "value": )") + min + ",");
}

// A column that operates below the atmosphere gets a vacuum design, on every
// tower path: its lowest operating pressure (the stage pressures' minimum; a
// reactor's lower block pressure) more than 0.01 PSI below 14.6 PSIA. The
// README columns at 5 / 2 PSIA: the design pressure is max(1.1 x (5 -
// 14.696), 5 - 14.696 + 25) = 15.304 PSIG (30 PSIA, as the two-diameter
// writer stores it), above 0, so with nothing stored the vacuum design is
// full vacuum, -14.6 PSIG = -100.663 KPAG (15.304 PSIG = 105.517 KPAG).
// The reactor at "INLET PRESSURE" 5 PSIA alike. The limit: a lowest stage
// pressure of 14.58 PSIA is 0.02 PSI below, a vacuum column; 14.59 PSIA is
// 0.01 below, not. The README column at 40 / 35 PSIA has none (design 40 -
// 14.696 + 25 = 50.304 PSIG). A design pressure kept from the project item
// ("CpAllowResize" "No") is its own test: -5 PSIG kept (9.696 PSIA) on the
// column at 40 / 35 PSIA gets the vacuum design min(-5, 0) = -5 PSIG;
// 15.304 PSIG kept (30 PSIA) on the column at 5 / 2 PSIA, which operates
// below the atmosphere, full vacuum (the kept figure is above 0).
TEST_F(TowerOddInputsTest, ColumnsOperatingBelowTheAtmosphereGetAVacuumDesign) {
  const std::string trayed = Readme("tower-trayed.json");
  const std::string dual = Readme("tower-two-diameter.json");
  const std::string multi = Readme("tower-multi.json");
  const std::string reactor = Replace(
      Readme("tower-reactor.json"), R"("INLET PRESSURE": { "value": 300, "units": "PSIA" })",
      R"("INLET PRESSURE": { "value": 5, "units": "PSIA" })");
  auto kept = [&](const char* gauge, const char* max, const char* min) {
    return Replace(WithStagePressures(trayed, max, min), R"("items": { "T-101": {} })",
                   std::string(R"("items": { "T-101": { "slots": { "CpAllowResize": "No", )"
                               R"("CpDesignGaugePressure": { "value": )") +
                       gauge + R"(, "units": "PSIG" } } } })");
  };
  auto metric = [](const std::string& text) {
    return Replace(text, "\"project\": {}", "\"project\": { \"unit_set\": \"metric\" }");
  };
  const char* vacuum = "CpVacuumDesignGaugePressure";
  const std::vector<Row> rows = {
      {"trayed, 5 / 2 PSIA", WithStagePressures(trayed, "5", "2"), "T101COMP", "T-101", 0,
       nullptr, {}, {},
       {{"CpDesignGaugePressure", "PSIG", 15.304}, {vacuum, "PSIG", -14.6}}, {}},
      {"trayed, 5 / 2 PSIA, metric", metric(WithStagePressures(trayed, "5", "2")), "T101COMP",
       "T-101", 0, nullptr, {}, {},
       {{"CpDesignGaugePressure", "KPAG", 105.517}, {vacuum, "KPAG", -100.663}}, {}},
      {"reactor, inlet 5 PSIA", reactor, "R101COMP", "R-101", 0, nullptr, {}, {},
       {{"CpDesignGaugePressure", "PSIG", 15.304}, {vacuum, "PSIG", -14.6}}, {}},
      {"two-diameter, 5 / 2 PSIA", WithStagePressures(dual, "5", "2"), "T102COMP", "T-102", 0,
       nullptr, {}, {},
       {{"CpDesignPressureBottomSection", "PSIA", 30.0},
        {"CpDesignPressureTopSection", "PSIA", 30.0},
        {vacuum, "PSIG", -14.6}},
       {}},
      {"multi-section, 5 / 2 PSIA", WithStagePressures(multi, "5", "2"), "T401COMP", "T-401", 0,
       nullptr, {}, {},
       {{"CpDesignPressureTopSection", "PSIG", 15.304},
        {"CpVacuumDesignGaugePressureTopSection", "PSIG", -14.6},
        {"CpVacuumDesignGaugePressureBottomSection", "PSIG", -14.6}},
       {}},
      {"multi-section, 5 / 2 PSIA, metric", metric(WithStagePressures(multi, "5", "2")),
       "T401COMP", "T-401", 0, nullptr, {}, {},
       {{"CpVacuumDesignGaugePressureTopSection", "KPAG", -100.663},
        {"CpVacuumDesignGaugePressureBottomSection", "KPAG", -100.663}},
       {}},
      {"trayed, lowest 14.58 PSIA", WithStagePressures(trayed, "20", "14.58"), "T101COMP",
       "T-101", 0, nullptr, {}, {}, {{vacuum, "PSIG", -14.6}}, {}},
      {"trayed, lowest 14.59 PSIA", WithStagePressures(trayed, "20", "14.59"), "T101COMP",
       "T-101", 0, nullptr, {}, {}, {}, {vacuum}},
      {"trayed, 40 / 35 PSIA", trayed, "T101COMP", "T-101", 0, nullptr, {}, {},
       {{"CpDesignGaugePressure", "PSIG", 50.304}}, {vacuum}},
      {"two-diameter, 40 / 35 PSIA", dual, "T102COMP", "T-102", 0, nullptr, {}, {}, {},
       {vacuum}},
      {"multi-section, 40 / 35 PSIA", multi, "T401COMP", "T-401", 0, nullptr, {}, {}, {},
       {"CpVacuumDesignGaugePressureTopSection", "CpVacuumDesignGaugePressureBottomSection"}},
      {"kept -5 PSIG", kept("-5", "40", "35"), "T101COMP", "T-101", 0, nullptr, {}, {},
       {{"CpDesignGaugePressure", "PSIG", -5.0}, {vacuum, "PSIG", -5.0}}, {}},
      {"kept 15.304 PSIG", kept("15.304", "5", "2"), "T101COMP", "T-101", 0, nullptr, {}, {},
       {{"CpDesignGaugePressure", "PSIG", 15.304}, {vacuum, "PSIG", -14.6}}, {}},
  };
  SizeThreeTimes(rows);
}

}  // namespace
