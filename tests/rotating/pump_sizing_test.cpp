// Pump sizing in the host's batch order: results, design conditions, notes,
// ports and the error paths, checked in the store against figures by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pump_test_support.h"

using namespace pump_test;

namespace {

// Hand figures of the liquid pump of pump_liquid.json: one inlet S1 of
// 10000 LB/H liquid at 62.4 PCF and 20 PSIA, one exit S2 at 120 PSIA and
// 102 DEG F, overdesign criterion 1.1, the stand-in's default design rules.
//   volume flow       Q  = 10000 / 62.4           = 160.25641026 CFH
//   capacity             = 1.1 x 160.25641026     = 176.28205128 CFH
//   specific gravity  SG = 62.4 / 62.43           = 0.99951946
//   head                 = (120 - 20) x 2.31 / SG = 231 x 62.43 / 62.4 = 231.11105769 FEET
//   design pressure: operating gauge = 120 - 14.696 = 105.304 PSIG;
//                    max(1.1 x 105.304 = 115.8344, 105.304 + 25 = 130.304) = 130.304 PSIG
//   design temperature = 102 + 50 = 152 DEG F (no criterion minimum)
constexpr double kCapacityCfh = 176.28205128;
constexpr double kHeadFeet = 231.11105769;
constexpr double kSpecificGravity = 0.99951946;
constexpr double kDesignPressurePsig = 130.304;
constexpr double kDesignTemperatureDegF = 152.0;
constexpr double kRelativeTolerance = 1e-7;

const char* const kLiquidCalculations =
    "--------Calc. Pump head = (Pexit_max - Pin_min)*2.31/sp.grav)\n"
    "Calc Pump Capacity(      176.28 cuft/hr) = Vol Flowrate(      160.26 cuft/hr)"
    "*OverDesignFactor((1.10 cuft/hr)\n"
    "Driver Power is not specified by the user, and will be estimated by the Korvan "
    "evaluation engine.";

struct UnitSetCase {
  const char* label;
  bool metric;
};
const UnitSetCase kUnitSets[] = {{"english", false}, {"metric", true}};

// A result slot with its units in each unit set and its English hand figure.
struct ResultSlot {
  const char* slot;
  const char* english_units;
  const char* metric_units;
  double english_value;
};
const ResultSlot kLiquidResults[] = {
    {"CpLiquidFlowrate", "CFH", "M3/H", kCapacityCfh},
    {"CpFluidHead", "FEET", "M", kHeadFeet},
    // The metric design pressure stays gauge: the gauge form of the KPA asked for.
    {"CpDesignGaugePressure", "PSIG", "KPAG", kDesignPressurePsig},
    {"CpDesignTemperature", "DEG F", "DEG C", kDesignTemperatureDegF},
    {"CpFluidViscosity", "CPOISE", "MPA-S", 1.0},  // S1's 1 CPOISE, the only inlet
    // Plain numbers, the same in both sets.
    {"Pump overdesign factor", "", "", 1.1},
    {"CpFluidSpecificGravity", "", "", kSpecificGravity},
    {"CpPumpEfficiencyPercent", "PERCENT", "PERCENT", 70.0},  // the default
    {"PUMP FRACTIONAL EFFICIENCY", "", "", 0.7},              // 70 / 100
};

void ExpectNearRelative(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * kRelativeTolerance) << what;
}

// One failing item of pump_cases.json: what it warns and what it leaves out.
struct ErrorCase {
  const char* component_db;
  const char* item;
  const char* warnings;       // the item's "Sizing Warning(s)"
  const char* box;            // the last message shown in a box
  const char* missing_slot;   // a result that must not be written
  bool writes_error_slot;     // "Error" instead of a capacity
};

const char* const kNoFlowWarning =
    "No inlet flow specified. Cannot estimate pump capacity. Please check inlet stream.";
// No flow and no density of its own: no head on the density of water.
const char* const kNoDensityWarning =
    "No inlet flow and no \"LIQUID MASS DENSITY\" was found in the inlet stream(s): the "
    "specific gravity is unknown. Cannot estimate pump head.";
const char* const kNoFlowNoDensityWarnings =
    "No inlet flow and no \"LIQUID MASS DENSITY\" was found in the inlet stream(s): the "
    "specific gravity is unknown. Cannot estimate pump head.\n"
    "No inlet flow specified. Cannot estimate pump capacity. Please check inlet stream.\n"
    "Stream \"SN\" gives no \"LIQUID MASS FLOW\" or \"SOLID MASS FLOW\": the pump has no "
    "inlet flow.";
// Exit 20 PSIA against inlet 20 PSIA: "%6.2f" of 20 is " 20.00".
const char* const kFlatHeadWarning =
    "------Please check inlet and exit pressure conditions.------\n"
    "Exit P(max.) found to be <= Inlet P(min.)conditions. (Cannot estimate pump head)\n"
    "\tMax. Exit pressure =  20.00PSI\n"
    "\tMin. Inlet pressure =  20.00PSI";
const char* const kVaporWarning =
    "Inlet stream(s) may contain vapor phase. Please check inlet stream(s) \n"
    "(Any vapor flow present, will not be used in estimation of pump capacity)";

const ErrorCase kErrorCases[] = {
    {"PNOFLOWCOMP", "P-NOFLOW", kNoFlowNoDensityWarnings, kNoFlowWarning, "CpLiquidFlowrate",
     true},
    {"PFLATCOMP", "P-FLAT", kFlatHeadWarning, kFlatHeadWarning, "CpFluidHead", false},
    {"PVAPORCOMP", "P-VAPOR", kVaporWarning, kVaporWarning, "CpDriverPower", false},
};

const char* const kIncompleteText =
    "This item cannot be sized because of incomplete information.\n"
    "Capacity cannot be calculated. Please check flow rates.";

}  // namespace

TEST(PumpBatch, LiquidPumpResultsInBothUnitSets) {
  for (const UnitSetCase& unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set.label);
    std::string text = ReadFixture("pump_liquid.json");
    if (unit_set.metric) text = Metric(text);
    auto session = Install(text);
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, "P101COMP");
      const BatchCodes codes = RunBatch(*pump);
      EXPECT_EQ(codes.is_valid, 1);
      EXPECT_EQ(codes.get_last_info, 1);
      EXPECT_EQ(codes.size, 1);
      EXPECT_EQ(codes.commit, 1);
      EXPECT_EQ(codes.update_size_info, 1);

      // Set-up figures of the record: S1 and S2 as given in the fixture.
      const PUMP_INFO& info = pump->GetPumpInfo();
      EXPECT_DOUBLE_EQ(info.total_mass_flow, 10000.0);
      ExpectNearRelative(info.total_vol_flow, 160.25641026, "volume flow");
      ExpectNearRelative(info.fluid_density, 62.4, "10000 / (10000 / 62.4)");
      EXPECT_DOUBLE_EQ(info.min_mw, 18.0);
      EXPECT_NEAR(info.min_inlet_press, 20.0, 1e-9);
      EXPECT_NEAR(info.max_exit_press, 120.0, 1e-9);
      EXPECT_NEAR(info.min_inlet_temp, 100.0, 1e-9);
      EXPECT_NEAR(info.max_exit_temp, 102.0, 1e-9);
      EXPECT_EQ(info.driver_power, 0.0);
    }

    for (const ResultSlot& result : kLiquidResults) {
      const CkvSlot slot = DatabaseSlot(*session, "P101COMP", "P-101", result.slot);
      ASSERT_TRUE(slot.IsNumber()) << result.slot;
      EXPECT_STREQ(slot.Units(), unit_set.metric ? result.metric_units : result.english_units)
          << result.slot;
      const double english = result.english_units[0]
                                 ? InUnits(slot, result.english_units)
                                 : slot.Number();
      ExpectNearRelative(english, result.english_value, result.slot);
    }
    if (unit_set.metric) {
      // 130.304 PSI x 6.894757 kPa/PSI = 898.414 kPa, gauge (no atmosphere added).
      EXPECT_NEAR(DatabaseSlot(*session, "P101COMP", "P-101", "CpDesignGaugePressure").Number(),
                  898.414, 1e-2);
    }
    // Left to the cost engine, and a single item is not written.
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpDriverPower").IsValid());
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpNumberItems").IsValid());
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "Error").IsValid());

    EXPECT_EQ(std::string(ProjectItemSlot(*session, "P-101", "Sizing Calculation(s)").Text()),
              kLiquidCalculations);
    EXPECT_FALSE(ProjectItemSlot(*session, "P-101", "Sizing Warning(s)").IsValid());

    // The size database carries the results and the numbered notes.
    EXPECT_TRUE(DatabaseSlot(*session, "SIZE", "P-101", "CpFluidHead").IsNumber());
    EXPECT_STREQ(DatabaseSlot(*session, "SIZE", "P-101", "Sizing Calculation(s) 2").Text(),
                 "Driver Power is not specified by the user, and will be estimated by the "
                 "Korvan evaluation engine.");
  }
}

TEST(PumpBatch, PortsAreRewrittenFromTheStreamsUsed) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "P101COMP");
    RunBatch(*pump);
  }
  // The inlet came from the component's INLET port, the exit from the
  // block's "Exit stream" slot; both are now connectors of the item.
  EXPECT_STREQ(DatabaseSlot(*session, "P101COMP", "P-101", "_in__1").Text(),
               "S1\nPROCESS\nINLET");
  EXPECT_STREQ(DatabaseSlot(*session, "P101COMP", "P-101", "_ex__1").Text(),
               "S2\nPROCESS\nOUTLET");
  const CkvSlot exits = DatabaseSlot(*session, "P101COMP", "P-101", "__STREAMS__EX");
  ASSERT_TRUE(exits.IsValid());
  const CStrList names = exits.List();
  ASSERT_EQ(names.GetLength(), 1);
  EXPECT_STREQ(names.GetTextAt(0), "_ex__1");
}

TEST(PumpBatch, StatusLinesKeepTheirTexts) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "P101COMP");
    RunBatch(*pump);
  }
  const std::vector<std::string>& status = session->Output().status;
  for (const char* line :
       {"35 Checking inlets..", "45 Obaining mass flow.", "45 Obaining temperature",
        "45 Obtaining pressure.", "50 Obaining temperature", "65 Proceeding capacity calculation.",
        "88 Completed sizing of pump. ", "95 Closing pump expert sizing module."}) {
    EXPECT_TRUE(Contains(status, line)) << line;
  }
}

TEST(PumpBatch, ErrorPathsWarnShowAndWriteWhatTheyCan) {
  for (const ErrorCase& error : kErrorCases) {
    SCOPED_TRACE(error.item);
    auto session = Install(ReadFixture("pump_cases.json"));
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, error.component_db, /*interactive=*/1);
      const BatchCodes codes = RunBatch(*pump);
      // The sizing itself never fails; the request completes.
      EXPECT_EQ(codes.size, 1);
      EXPECT_EQ(codes.commit, 1);
    }
    EXPECT_STREQ(ProjectItemSlot(*session, error.item, "Sizing Warning(s)").Text(),
                 error.warnings);
    EXPECT_TRUE(Contains(session->Output().boxes, std::string("Sizing: ") + error.box));
    EXPECT_FALSE(DatabaseSlot(*session, error.component_db, error.item, error.missing_slot)
                     .IsValid());
    const CkvSlot error_slot = DatabaseSlot(*session, error.component_db, error.item, "Error");
    if (error.writes_error_slot) {
      EXPECT_STREQ(error_slot.Text(), kIncompleteText);
    } else {
      EXPECT_FALSE(error_slot.IsValid());
    }
  }
}

TEST(PumpBatch, NoFlowGoesToCalculationsAndWarningsButNoBoxWhenQuiet) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PNOFLOWCOMP", /*interactive=*/0);
    RunBatch(*pump);
    const std::string calculations = pump->GetCalculations().Joined("\n");
    EXPECT_NE(calculations.find(kNoFlowWarning), std::string::npos);
    // No flow and no density of the stream's own: no gravity and no head
    // on the density of water (it would be 231 FEET on SG 1).
    EXPECT_EQ(pump->GetPumpInfo().head, 0.0);
    EXPECT_EQ(pump->GetPumpInfo().specific_gravity, 0.0);
    EXPECT_NE(pump->GetWarnings().Joined("\n").find(kNoDensityWarning), std::string::npos);
  }
  EXPECT_TRUE(session->Output().boxes.empty());
}

TEST(PumpBatch, VapourIsWarnedButNotPumped) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "PVAPORCOMP");
  RunBatch(*pump);
  // SV: 10000 LB/H liquid and 1 LB/H vapour; only the liquid counts.
  EXPECT_DOUBLE_EQ(pump->GetPumpInfo().total_mass_flow, 10000.0);
  ExpectNearRelative(pump->GetPumpInfo().capacity, kCapacityCfh, "1.1 x 10000 / 62.4");
}

TEST(PumpBatch, SizeWithoutInletStreamFailsBeforeSetUp) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "PNOINLETCOMP");
  ASSERT_EQ(pump->IsValid(), 1);
  EXPECT_EQ(pump->Size(), 0);
  EXPECT_FALSE(Contains(session->Output().status, "30 Initializing model variables."));
  EXPECT_EQ(pump->GetCalculations().GetLength(), 0);
}

// An overdesign factor of 1e307 overflows the capacity (160.26 x 1.1e307 is
// past the largest double): the record refuses it and the errors say so.
TEST(PumpBatch, ResultThatIsNotFiniteIsNamedInTheErrors) {
  std::string text = ReplaceAll(ReadFixture("pump_liquid.json"), "\"Pump overdesign factor\": 1.1",
                                "\"Pump overdesign factor\": 1.1e307");
  for (HostOrder order : {HostOrder::kBatch, HostOrder::kScreen}) {
    SCOPED_TRACE(order == HostOrder::kBatch ? "batch" : "screen");
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto pump = MakePump(*session, "P101COMP");
    RunOrder(*pump, order);
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpLiquidFlowrate").IsValid());
    EXPECT_EQ(pump->GetErrors().Joined("\n"),
              "Result \"CpLiquidFlowrate\" could not be written: its value is not a finite "
              "number.");
    EXPECT_NE(std::string(ProjectItemSlot(*session, "P-101", "Sizing Error(s)").Text())
                  .find("CpLiquidFlowrate"),
              std::string::npos);
  }
  // In the batch order the Commit still answers 1.
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  EXPECT_EQ(RunBatch(*pump).commit, 1);
}
