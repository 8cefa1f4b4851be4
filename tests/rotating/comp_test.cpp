// Compressor, turbo-expander and cooling tower sizing through the host's
// batch and screen orders, checked in the store against figures by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sizing_classes.h"
#include "host/genx32.h"
#include "host/ucnv32.h"
#include "pump_test_support.h"
#include "rotating/comp_obj.h"
#include "rotating/cooltw_obj.h"

using namespace pump_test;

namespace {

// Hand figures of comp_centrif.json: inlet G1 1200 LB/H vapour at 0.08 PCF,
// 30 PSIA, 70 DEG F, MW 20, Z 0.97, Cp/Cv 1.30; exit G2 90 PSIA, 220 DEG F,
// Z 0.96, Cp/Cv 1.26; overdesign criterion 1.15; rules 1.1 / 25 PSI / 50 F.
//   volume flow  = 1200 / 0.08                      = 15000 CFH
//   capacity     = 15000 x 1.15                     = 17250 CFH = 287.5 CFM
//                = 17250 x 0.028316846592 M3        = 488.465603712 M3/H
//   inlet design = max(1.1 x 15.304, 15.304 + 25)   = 40.304 PSIG
//   exit design  = max(1.1 x 75.304, 75.304 + 25)   = 100.304 PSIG
//   temperatures = 70 + 50, 220 + 50                = 120, 270 DEG F
//   Cp/Cv        = (1.30 + 1.26) / 2                = 1.28
constexpr double kCapacityCfh = 17250.0;
constexpr double kCapacityM3PerHour = 488.465603712;
constexpr double kTolerance = 1e-9;

std::string Fixture() { return ReadFixture("comp_centrif.json"); }

// The fixture with a second inlet, G3 ("Recycle", 2400 LB/H at 35 PSIA),
// connected after G1.
std::string TwoInletFixture() {
  const std::string second_inlet =
      "\"G3\": { \"slots\": { \"VAPOR MASS FLOW\": { \"value\": 2400, \"units\": \"LB/H\" }, "
      "\"TOTAL MASS FLOW\": { \"value\": 2400, \"units\": \"LB/H\" }, "
      "\"PRESSURE\": { \"value\": 35, \"units\": \"PSIA\" } } },\n      \"G2\":";
  std::string text = ReplaceAll(Fixture(), "\"G2\":", second_inlet);
  text = ReplaceAll(text, "\"_in__1\": \"G1\\nPROCESS\\nINLET\",",
                    "\"_in__1\": \"G1\\nPROCESS\\nINLET\", \"_in__2\": \"G3\\nPROCESS\\nINLET\",");
  text = ReplaceAll(text, "\"__STREAMS__IN\": [\"_in__1\"]", "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]");
  return ReplaceAll(text, "\"G1\": \"Suction\"", "\"G1\": \"Suction\", \"G3\": \"Recycle\"");
}

// The fixture's item turned into a turbo-expander from 400 to 120 PSIA.
std::string Expander(std::string text, const std::string& block_slots) {
  text = ReplaceAll(text, "\"EGC\"", "\"DTUR\"");
  text = ReplaceAll(text, "\"CENTRIF\"", "\"TURBOEXP\"");
  text = ReplaceAll(text, "EGC CENTRIF", "DTUR TURBOEXP");
  text = ReplaceAll(text, "\"value\": 30, \"units\": \"PSIA\"", "\"value\": 400, \"units\": \"PSIA\"");
  text = ReplaceAll(text, "\"value\": 90, \"units\": \"PSIA\"", "\"value\": 120, \"units\": \"PSIA\"");
  return ReplaceAll(text, "\"ITEM MODEL\": \"COMPR\"", "\"ITEM MODEL\": \"COMPR\"" + block_slots);
}

template <class T>
std::unique_ptr<T> Make(standin::Session& session, const char* component_db,
                        int interactive = 0) {
  return std::make_unique<T>(interactive, "", component_db, "", "", "", nullptr,
                             session.Project(), session.SimCase());
}

CkvSlot CompSlot(standin::Session& session, const char* slot) {
  return DatabaseSlot(session, "K101COMP", "K-101", slot);
}

CkvSlot TowerSlot(standin::Session& session, const char* slot) {
  return DatabaseSlot(session, "CT1COMP", "CT-1", slot);
}

std::vector<std::string> Lines(const CStrList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetLength(); ++i) lines.emplace_back(list.GetTextAt(i));
  return lines;
}

// The host's screen order up to sizing: the screen shows the values and
// hands back what it showed.
int RunScreen(CSizeEquip& item) {
  CStrList names;
  CStrList values;
  item.GetLastInfo();
  item.ReturnValues(names, values);
  item.SetValues(names, values);
  const int sized = item.Size();
  item.Commit();
  return sized;
}

}  // namespace

TEST(CompressorBatch, CentrifugalResultsAndStableSecondRun) {
  auto session = Install(Fixture());
  ASSERT_TRUE(session);
  {
    auto comp = Make<CCompObj>(*session, "K101COMP");
    const BatchCodes codes = RunBatch(*comp);
    EXPECT_EQ(codes.size, 1);
    EXPECT_EQ(codes.commit, 1);
  }
  const struct {
    const char* slot;
    const char* units;
    double value;
  } results[] = {
      {"CpActualGasFlowrateInlet", "CFH", kCapacityCfh},
      {"CpDesignGaugePressureInlet", "PSIG", 40.304},
      {"CpDesignGaugePressureOutlet", "PSIG", 100.304},
      {"CpDesignTemperatureInlet", "DEG F", 120.0},
      {"CpDesignTemperatureOutlet", "DEG F", 270.0},
      {"CpMolecularWeight", "", 20.0},
      {"CpSpecificHeatRatio", "", 1.28},
      {"CpCompressibilityFactorInlet", "", 0.97},
      {"CpCompressibilityFactorOutlet", "", 0.96},
      {"Compressor Overdesign Factor", "", 1.15},
  };
  for (const auto& result : results) {
    const CkvSlot slot = CompSlot(*session, result.slot);
    const double value = result.units[0] ? InUnits(slot, result.units) : slot.Number();
    EXPECT_NEAR(value, result.value, 1e-9 * result.value) << result.slot;
  }
  EXPECT_FALSE(CompSlot(*session, "CpDriverType").IsValid());
  EXPECT_FALSE(CompSlot(*session, "CpNumberItems").IsValid());
  EXPECT_FALSE(CompSlot(*session, "Error").IsValid());
  // The vapour exit keeps its outlet port.
  EXPECT_STREQ(CompSlot(*session, "_ex__0").Text(), "G2\nPROCESS\nOUTLET");

  const std::string first = session->SaveText();
  {
    auto again = Make<CCompObj>(*session, "K101COMP");
    RunBatch(*again);
  }
  EXPECT_EQ(session->SaveText(), first);
}

// A capacity written clears the "Error" an earlier run left, in either order.
TEST(CompressorBatch, WrittenCapacityClearsAnOldError) {
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen" : "batch");
    auto session = Install(ReplaceAll(Fixture(), "\"object name\": \"K-101\",",
                                      "\"object name\": \"K-101\", \"Error\": \"left before\","));
    ASSERT_TRUE(session);
    ASSERT_TRUE(CompSlot(*session, "Error").IsValid());
    auto comp = Make<CCompObj>(*session, "K101COMP");
    EXPECT_EQ(screen ? RunScreen(*comp) : RunBatch(*comp).size, 1);
    EXPECT_NEAR(InUnits(CompSlot(*session, "CpActualGasFlowrateInlet"), "CFH"), kCapacityCfh,
                1e-9 * kCapacityCfh);
    EXPECT_FALSE(CompSlot(*session, "Error").IsValid());
  }
}

TEST(CompressorScreen, CapacityShownInEachUnitSetComesBack) {
  const struct {
    bool metric;
    const char* units;
    double shown;
  } sets[] = {{false, "CFM", 287.5}, {true, "M3/H", kCapacityM3PerHour}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.units);
    auto session = Install(set.metric ? Metric(Fixture()) : Fixture());
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    comp->GetLastInfo();
    ASSERT_EQ(comp->Size(), 1);
    CStrList names;
    CStrList values;
    EXPECT_EQ(comp->ReturnValues(names, values), 1);
    const auto pairs = Pairs(names, values);
    const std::string* capacity = FindPair(pairs, "CpActualGasFlowrateInlet");
    ASSERT_NE(capacity, nullptr);
    double shown = 0.0;
    ASSERT_EQ(convert_todouble(capacity->substr(0, capacity->find('\n')).c_str(), &shown), 0);
    EXPECT_NEAR(shown, set.shown, 1e-6 * set.shown);
    EXPECT_EQ(capacity->substr(capacity->find('\n') + 1), set.units);
    ASSERT_NE(FindPair(pairs, "Inlet Stream"), nullptr);
    EXPECT_EQ(*FindPair(pairs, "Inlet Stream"), "G1");

    auto fresh = Make<CCompObj>(*session, "K101COMP");
    EXPECT_EQ(fresh->SetValues(names, values), 1);
    EXPECT_NEAR(fresh->GetCompressorInfo().capacity, kCapacityCfh, 1e-6 * kCapacityCfh);
  }
}

TEST(CompressorBatch, ExpanderPowerOutputAndEfficiency) {
  auto session = Install(Expander(Fixture(),
                                  ", \"DRIVER POWER\": { \"value\": -350, \"units\": \"HP\" }, "
                                  "\"ISENTROPIC EFF. (SIM)\": 84"));
  ASSERT_TRUE(session);
  {
    auto comp = Make<CCompObj>(*session, "K101COMP");
    EXPECT_EQ(RunBatch(*comp).size, 1);
  }
  EXPECT_NEAR(InUnits(CompSlot(*session, "CpPowerOutput"), "HP"), 350.0, kTolerance);
  EXPECT_FALSE(CompSlot(*session, "CpDriverPower").IsValid());
  const CkvSlot efficiency = CompSlot(*session, "CpIsentropicEfficiency");
  EXPECT_DOUBLE_EQ(efficiency.Number(), 84.0);
  EXPECT_STREQ(efficiency.Units(), "PERCENT");
}

// Every failed check names its pressures with "%8.3f".
TEST(CompressorErrors, PressureOrderAndCapacityTexts) {
  const std::string compressor_equal =
      "Maximum exit pressure found to be lesser than the minimum inlet pressure.\n"
      "Maximum exit P =   60.000 PSI;\nMinimum inlet P =   60.000 PSI;\n"
      "Compressor cannot be sized with these inputs.\n"
      "Please check/modify the corresponding stream(s) information and size again.";
  const std::string expander_equal =
      "Minimum inlet pressure found to be lesser than the maximum exit pressure.\n"
      "Maximum exit P =  120.000 PSI;\nMinimum inlet P =  120.000 PSI;\n"
      "Expander cannot be sized with these inputs.\n"
      "Please check/modify the corresponding stream(s) information and size again.";
  std::string text = Fixture();
  text = ReplaceAll(text, "\"value\": 30, \"units\": \"PSIA\"", "\"value\": 60, \"units\": \"PSIA\"");
  text = ReplaceAll(text, "\"value\": 90, \"units\": \"PSIA\"", "\"value\": 60, \"units\": \"PSIA\"");
  std::string expander = ReplaceAll(Expander(Fixture(), ""), "\"value\": 400, \"units\": \"PSIA\"",
                                    "\"value\": 120, \"units\": \"PSIA\"");
  const struct {
    const char* label;
    std::string document;
    std::string error;
    bool box;
  } cases[] = {
      {"compressor", text, compressor_equal, false},
      {"expander", expander, expander_equal, true},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP", /*interactive=*/1);
    comp->GetLastInfo();
    EXPECT_EQ(comp->Size(), 0);
    ASSERT_EQ(Lines(comp->GetErrors()).size(), 5u);
    std::string joined;
    for (const std::string& line : Lines(comp->GetErrors())) joined += (joined.empty() ? "" : "\n") + line;
    EXPECT_EQ(joined, one.error);
    const auto& output = session->Output();
    if (one.box) {
      ASSERT_EQ(output.boxes.size(), 1u);
      EXPECT_EQ(output.boxes[0], "Sizing: " + one.error);
    } else {
      EXPECT_TRUE(Contains(output.printed, one.error));
    }
  }

  // No vapour flow: the warning at sizing, then the "Error" slot.
  auto session = Install(ReplaceAll(Fixture(), "\"VAPOR MASS FLOW\": { \"value\": 1200, \"units\": \"LB/H\" },\n        \"TOTAL MASS FLOW\": { \"value\": 1200, \"units\": \"LB/H\" },\n        \"VAPOR MASS DENSITY\"", "\"VAPOR MASS DENSITY\""));
  ASSERT_TRUE(session);
  auto comp = Make<CCompObj>(*session, "K101COMP");
  EXPECT_EQ(RunBatch(*comp).size, 1);
  EXPECT_TRUE(Contains(Lines(comp->GetWarnings()),
                       "Volumetric flow cannot be calculated. Please check inlet and exit "
                       "stream(s)"));
  EXPECT_STREQ(CompSlot(*session, "Error").Text(),
               "This item cannot be sized because of incomplete information.\n"
               "Volumetric flow cannot be calculated");
  EXPECT_TRUE(Contains(Lines(comp->GetErrors()), "Volumetric flow cannot be calculated"));
  EXPECT_FALSE(CompSlot(*session, "CpActualGasFlowrateInlet").IsValid());
}

// The chosen stream is reported, but every listed stream keeps its entry and
// its port; without any positive flow nothing is chosen.
TEST(CompressorScreen, StreamChoiceKeepsEveryInlet) {
  const std::string text = TwoInletFixture();
  const struct {
    const char* label;
    std::string document;
    const char* reported;  // null: no inlet pair
  } cases[] = {
      {"largest flow", text, "G3"},
      {"no flow", ReplaceAll(text, "TOTAL MASS FLOW", "OTHER FLOW"), nullptr},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP", /*interactive=*/1);
    comp->GetLastInfo();
    CStrList names;
    CStrList values;
    comp->ReturnValues(names, values);
    const auto pairs = Pairs(names, values);
    const std::string* inlet = FindPair(pairs, "Inlet Stream");
    void* inlets = list2_create();
    comp->GetInletStreams(inlets);
    EXPECT_EQ(Entries(inlets), (std::vector<std::string>{"G1", "G3"}));
    list2_delete(inlets);
    if (one.reported) {
      ASSERT_NE(inlet, nullptr);
      EXPECT_EQ(*inlet, one.reported);
      const auto& printed = session->Output().printed;
      ASSERT_FALSE(printed.empty());
      EXPECT_NE(printed.back().find("selected Recycle as the inlet stream"), std::string::npos);
    } else {
      EXPECT_EQ(inlet, nullptr);
    }
    // The screen hands back what it showed: both inlets stay connected.
    comp->SetValues(names, values);
    comp->Size();
    comp->Commit();
    EXPECT_STREQ(CompSlot(*session, "_in__1").Text(), "G1\nPROCESS\nINLET");
    EXPECT_STREQ(CompSlot(*session, "_in__2").Text(), "G3\nPROCESS\nINLET");
  }
  // Another stream named on the screen replaces the list.
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto comp = Make<CCompObj>(*session, "K101COMP");
  comp->GetLastInfo();
  CStrList names;
  CStrList values;
  list2_add_slot_value(&names, &values, "Inlet Stream", "G2", 0);
  ASSERT_EQ(comp->SetValues(names, values), 1);
  void* inlets = list2_create();
  comp->GetInletStreams(inlets);
  EXPECT_EQ(Entries(inlets), (std::vector<std::string>{"G2"}));
  list2_delete(inlets);
}

// The compressor compares a screen stream with its connected streams by the
// host list's test, ignoring letter case: such a name, or none, keeps every
// inlet connector, in the batch order as in the screen order. With no stream
// named before GetLastInfo the lists start empty and Size refills them from
// the ports. The single exit is connected as the outlet, numbered from 0.
TEST(CompressorScreen, ConnectedStreamsKeepEveryConnectorInEitherOrder) {
  const struct {
    const char* label;
    bool batch;          // the batch order; else GetLastInfo (when asked), SetValues, Size, Commit
    bool last_info;      // GetLastInfo runs before SetValues
    const char* inlet;   // null: not handed back
    const char* outlet;  // null: not handed back
    std::vector<std::string> inlets_after_set_values;
  } cases[] = {
      {"batch order", true, true, nullptr, nullptr, {}},
      {"letter case", false, true, "g3", "g2", {"G1", "G3"}},
      {"none named", false, true, nullptr, nullptr, {"G1", "G3"}},
      {"none named before GetLastInfo", false, false, nullptr, nullptr, {}},
  };
  const std::vector<std::string> after = {"_in__1=G1\nPROCESS\nINLET", "_in__2=G3\nPROCESS\nINLET",
                                          "_ex__0=G2\nPROCESS\nOUTLET"};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(TwoInletFixture());
    ASSERT_TRUE(session);
    {
      auto comp = Make<CCompObj>(*session, "K101COMP");
      if (one.batch) {
        EXPECT_EQ(RunBatch(*comp).size, 1);
      } else {
        if (one.last_info) comp->GetLastInfo();
        EXPECT_EQ(
            HandBackStreams(*comp, one.inlet, one.outlet, "CpCompressibilityFactorInlet", "0.97"),
            one.inlets_after_set_values);
        EXPECT_EQ(comp->Size(), 1);
        EXPECT_EQ(comp->Commit(), 1);
      }
    }
    EXPECT_EQ(Connectors(*session, "K101COMP", "K-101"), after);
  }
}

// An intercooler temperature is converted from its units; a bare number is
// DEG F. Both paths of the host: batch (project item) and screen.
TEST(CompressorInputs, IntercoolerTemperatureInDegF) {
  std::string text = ReplaceAll(Fixture(), "\"EGC\"", "\"DGC\"");
  text = ReplaceAll(text, "EGC CENTRIF", "DGC CENTRIF");
  const std::string metric_item = ReplaceAll(
      Metric(text), "\"model\": \"DGC CENTRIF\", \"slots\": {}",
      "\"model\": \"DGC CENTRIF\", \"slots\": { \"CpIntercoolerOutletTemperature\": "
      "{ \"value\": 40, \"units\": \"DEG C\" } }");
  {
    auto session = Install(metric_item);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    RunBatch(*comp);
    EXPECT_NEAR(comp->GetCompressorInfo().intercooler_temp, 104.0, kTolerance);  // 40 C
    EXPECT_NEAR(InUnits(CompSlot(*session, "CpIntercoolerOutletTemperature"), "DEG F"), 104.0,
                1e-9);
    EXPECT_STREQ(CompSlot(*session, "CpInterCoolerYN").Text(), "YES");
  }
  const struct {
    const char* shown;
    double degf;
  } screen[] = {{"40\nDEG C", 104.0}, {"95", 95.0},
                // 0 DEG F and below are temperatures: -40 DEG C = -40 DEG F.
                {"0", 0.0}, {"-40\nDEG C", -40.0}};
  for (const auto& one : screen) {
    SCOPED_TRACE(one.shown);
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    CStrList names;
    CStrList values;
    list2_add_slot_value(&names, &values, "CpIntercoolerOutletTemperature", one.shown, 0);
    ASSERT_EQ(comp->SetValues(names, values), 1);
    EXPECT_EQ(comp->Size(), 1);
    comp->Commit();
    EXPECT_NEAR(InUnits(CompSlot(*session, "CpIntercoolerOutletTemperature"), "DEG F"), one.degf,
                1e-9);
  }
}

// An intercooler temperature in units that are not a temperature counts as
// not given, in the project item (batch) and on the screen.
TEST(CompressorInputs, IntercoolerValueInPressureUnitsIsNotGiven) {
  std::string text = ReplaceAll(Fixture(), "\"EGC\"", "\"DGC\"");
  text = ReplaceAll(text, "EGC CENTRIF", "DGC CENTRIF");
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen" : "batch");
    auto session = Install(screen ? text : ReplaceAll(
        text, "\"model\": \"DGC CENTRIF\", \"slots\": {}",
        "\"model\": \"DGC CENTRIF\", \"slots\": { \"CpIntercoolerOutletTemperature\": "
        "{ \"value\": 40, \"units\": \"PSIA\" } }"));
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    if (screen) {
      CStrList names;
      CStrList values;
      list2_add_slot_value(&names, &values, "CpIntercoolerOutletTemperature", "40\nPSIA", 0);
      ASSERT_EQ(comp->SetValues(names, values), 1);
      EXPECT_EQ(comp->Size(), 1);
      comp->Commit();
    } else {
      EXPECT_EQ(RunBatch(*comp).size, 1);
    }
    EXPECT_EQ(comp->GetCompressorInfo().intercooler_temp, 0.0);
    EXPECT_FALSE(CompSlot(*session, "CpIntercoolerOutletTemperature").IsValid());
  }
}

// An exit without temperature leaves the 10000 DEG F marker: shown on the
// screen, but no design temperature and no correlation is worked from it;
// the exit's compressibility is an ideal gas's 1, said naming the stream.
TEST(CompressorInputs, TemperatureMarkersAreNotTemperatures) {
  std::string text = ReplaceAll(Fixture(),
                                "\"TEMPERATURE\": { \"value\": 220, \"units\": \"DEG F\" },\n", "");
  text = ReplaceAll(text, "\"Z_TOTAL (SIM)\": 0.96, \"Specific heat ratio\": 1.26,", "");
  text = ReplaceAll(text, ", \"Z_TOTAL (SIM)\": 0.97, \"Specific heat ratio\": 1.30", "");
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen" : "batch");
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    if (screen) {
      EXPECT_EQ(RunScreen(*comp), 1);
    } else {
      EXPECT_EQ(RunBatch(*comp).size, 1);
    }
    EXPECT_EQ(comp->GetCompressorInfo().max_exit_temp, 10000.0);
    EXPECT_FALSE(CompSlot(*session, "CpDesignTemperatureOutlet").IsValid());
    EXPECT_DOUBLE_EQ(CompSlot(*session, "CpCompressibilityFactorOutlet").Number(), 1.0);
    EXPECT_NE(comp->GetWarnings().Joined("\n").find(
                  "Stream \"G2\" gives no \"TEMPERATURE\": "
                  "\"CpCompressibilityFactorOutlet\" is taken as 1 (an ideal gas)."),
              std::string::npos)
        << comp->GetWarnings().Joined("\n");
    EXPECT_FALSE(CompSlot(*session, "CpSpecificHeatRatio").IsValid());
    // The inlet has a temperature: its Z comes from the property data.
    EXPECT_DOUBLE_EQ(CompSlot(*session, "CpCompressibilityFactorInlet").Number(), 0.9);
    CStrList names;
    CStrList values;
    comp->ReturnValues(names, values);
    const auto pairs = Pairs(names, values);
    const std::string* shown = FindPair(pairs, "Maximum Exit Temperature");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, "10000\nDEG F");
  }
}

// Without stream values the property data give Z and Cp/Cv; a fluid the data
// do not know gives Z 1 and no Cp/Cv.
TEST(CompressorInputs, CorrelationsFromPropertyData) {
  std::string text = ReplaceAll(Fixture(), "\"Z_TOTAL (SIM)\": 0.96, \"Specific heat ratio\": 1.26,", "");
  text = ReplaceAll(text, ", \"Z_TOTAL (SIM)\": 0.97, \"Specific heat ratio\": 1.30", "");
  const struct {
    const char* fluid;
    double z;
    double cp_cv;
  } cases[] = {{"Hydrocarbon Gas", 0.9, 1.2}, {"Unlisted Gas", 1.0, 0.0}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.fluid);
    auto session = Install(ReplaceAll(text, "\"PRIMARY FLUID COMPONENT\": \"Hydrocarbon Gas\"",
                                      std::string("\"PRIMARY FLUID COMPONENT\": \"") + one.fluid + "\""));
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    RunBatch(*comp);
    EXPECT_DOUBLE_EQ(comp->GetCompressorInfo().z_inlet, one.z);
    EXPECT_DOUBLE_EQ(comp->GetCompressorInfo().z_outlet, one.z);
    EXPECT_DOUBLE_EQ(comp->GetCompressorInfo().cp_cv, one.cp_cv);
  }
}

TEST(CompressorScreen, RefusedInputs) {
  auto session = Install(Fixture());
  ASSERT_TRUE(session);
  const struct {
    const char* name;
    const char* value;
    double capacity;
    double cp_cv;
    bool refused_ratio;
  } cases[] = {
      {"CpSpecificHeatRatio", "1", 0.0, 0.0, true},
      {"CpSpecificHeatRatio", "1.01", 0.0, 1.01, false},
      {"CpActualGasFlowrateInlet", "500", 0.0, 0.0, false},  // no units: not taken
      {"CpActualGasFlowrateInlet", "60\nCFM", 3600.0, 0.0, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.name) + " " + one.value);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    CStrList names;
    CStrList values;
    list2_add_slot_value(&names, &values, one.name, one.value, 0);
    ASSERT_EQ(comp->SetValues(names, values), 1);
    EXPECT_NEAR(comp->GetCompressorInfo().capacity, one.capacity, 1e-9);
    EXPECT_DOUBLE_EQ(comp->GetCompressorInfo().cp_cv, one.cp_cv);
    EXPECT_EQ(Contains(Lines(comp->GetWarnings()),
                       "Input Cp/Cv (1.00) is <= 1.00 . This input is invalid and hence "
                       "ignored. Cp/Cv is estimated by the sizing expert."),
              one.refused_ratio);
  }
  // No inlet anywhere: nothing to size, without set-up.
  auto bare = Install(ReplaceAll(Fixture(), "\"__STREAMS__IN\": [\"_in__1\"], ", ""));
  ASSERT_TRUE(bare);
  auto comp = Make<CCompObj>(*bare, "K101COMP");
  EXPECT_EQ(comp->Size(), 0);
}

// Air 6000 LB/H at 0.072 PCF and water without vapour, all at 0 PSIG:
//   capacity = 6000 / 0.072 x 1 = 83333.333 CFH; design = 0 + 25 = 25 PSIG.
TEST(CoolingTower, SumsInletAirAndSizesWithoutPressureRise) {
  const std::string base = ReadFixture("cooltw_air.json");
  const struct {
    const char* label;
    std::string document;
    double exit_design_psig;
  } cases[] = {
      {"equal pressures", base, 25.0},
      // A drop through the tower sizes too: the exit at -0.5 PSIG.
      {"pressure drop",
       ReplaceAll(base,
                  "\"VAPOR MASS FLOW\": { \"value\": 6400, \"units\": \"LB/H\" },\n        "
                  "\"PRESSURE\": { \"value\": 0, \"units\": \"PSIG\" }",
                  "\"VAPOR MASS FLOW\": { \"value\": 6400, \"units\": \"LB/H\" },\n        "
                  "\"PRESSURE\": { \"value\": -0.5, \"units\": \"PSIG\" }"),
       25.0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    {
      auto tower = Make<CCoolTwObj>(*session, "CT1COMP");
      const BatchCodes codes = RunBatch(*tower);
      EXPECT_EQ(codes.size, 1);
      EXPECT_TRUE(Lines(tower->GetErrors()).empty());
    }
    {
      // The screen's order sizes the same tower again, from what it showed.
      auto tower = Make<CCoolTwObj>(*session, "CT1COMP");
      EXPECT_EQ(RunScreen(*tower), 1);
      EXPECT_TRUE(Lines(tower->GetErrors()).empty());
    }
    EXPECT_NEAR(InUnits(TowerSlot(*session, "CpActualGasFlowrateInlet"), "CFH"), 6000.0 / 0.072,
                1e-6);
    EXPECT_STREQ(TowerSlot(*session, "CpNumberItems").Text(), "1");
    EXPECT_NEAR(InUnits(TowerSlot(*session, "CpDesignGaugePressureInlet"), "PSIG"), 25.0, 1e-9);
    EXPECT_NEAR(InUnits(TowerSlot(*session, "CpDesignGaugePressureOutlet"), "PSIG"),
                one.exit_design_psig, 1e-9);
    EXPECT_FALSE(TowerSlot(*session, "Error").IsValid());
    EXPECT_STREQ(TowerSlot(*session, "_ex__1").Text(), "COLD\nPROCESS\nDRAIN");
  }
}

TEST(CoolingTower, NoPressureAtAllIsRefused) {
  std::string text = ReplaceAll(ReadFixture("cooltw_air.json"),
                                "\"PRESSURE\": { \"value\": 0, \"units\": \"PSIG\" }",
                                "\"NO PRESSURE\": 0");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto tower = Make<CCoolTwObj>(*session, "CT1COMP");
  tower->GetLastInfo();
  EXPECT_EQ(tower->Size(), 0);
  EXPECT_EQ(Lines(tower->GetErrors()),
            std::vector<std::string>{
                "No inlet or exit pressure was found: neither the streams (\"PRESSURE\") nor the "
                "block (\"Inlet pressure-gauge\", \"Exit pressure -gauge\") gives one. The "
                "cooling tower cannot be sized."});
}

TEST(CompressorCommand, ClassesChosenForTheItems) {
  using dimensor_app::ChooseSizingClass;
  const auto compressor = ChooseSizingClass(EQ_CAT_COMPRESSOR, "EGC", "");
  ASSERT_NE(compressor.sizing_class, nullptr);
  EXPECT_STREQ(compressor.sizing_class->class_name, "CCompObj");
  const auto tower = ChooseSizingClass(EQ_CAT_NONE, "ECTW", "Cooling Tower");
  ASSERT_NE(tower.sizing_class, nullptr);
  EXPECT_STREQ(tower.sizing_class->class_name, "CCoolTwObj");
  // A settled group is never sized as a cooling tower.
  const auto pump = ChooseSizingClass(EQ_CAT_PUMP, "DCP", "cooling tower");
  ASSERT_NE(pump.sizing_class, nullptr);
  EXPECT_STREQ(pump.sizing_class->class_name, "CPumpObj");
}

// A copy owns its own lists; Initialize leaves no item count, so a cooling
// tower then writes no "CpNumberItems".
TEST(CoolingTower, CopyAndInitialize) {
  auto session = Install(ReadFixture("cooltw_air.json"));
  ASSERT_TRUE(session);
  auto tower = Make<CCoolTwObj>(*session, "CT1COMP");
  tower->GetLastInfo();
  {
    CCoolTwObj copy(*tower);
    void* inlets = list2_create();
    copy.GetInletStreams(inlets);
    EXPECT_EQ(Entries(inlets), (std::vector<std::string>{"WATER", "AIR"}));
    list2_delete(inlets);
  }
  void* inlets = list2_create();
  tower->GetInletStreams(inlets);
  EXPECT_EQ(list2_length(inlets), 2);
  list2_delete(inlets);
  EXPECT_EQ(tower->GetCoolingTowerInfo().item_count, 1.0);
  tower->Initialize();
  EXPECT_EQ(tower->GetCoolingTowerInfo().item_count, 0.0);
  EXPECT_EQ(tower->Size(), 1);
  tower->Commit();
  EXPECT_FALSE(TowerSlot(*session, "CpNumberItems").IsValid());
}

// A heat or work stream among a compressor's inlets is no gas to compress.
TEST(CompressorInputs, HeatStreamAmongInletsIsSkipped) {
  std::string text = ReplaceAll(
      Fixture(), "\"G2\":",
      "\"Q1\": { \"slots\": { \"Stream Type\": \"Heat\", "
      "\"VAPOR MASS FLOW\": { \"value\": 9000, \"units\": \"LB/H\" }, "
      "\"PRESSURE\": { \"value\": 5, \"units\": \"PSIA\" } } },\n      \"G2\":");
  text = ReplaceAll(text, "\"_in__1\": \"G1\\nPROCESS\\nINLET\",",
                    "\"_in__1\": \"G1\\nPROCESS\\nINLET\", \"_in__2\": \"Q1\\nPROCESS\\nINLET\",");
  text = ReplaceAll(text, "\"__STREAMS__IN\": [\"_in__1\"]", "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto comp = Make<CCompObj>(*session, "K101COMP");
  EXPECT_EQ(RunBatch(*comp).size, 1);
  EXPECT_NEAR(comp->GetCompressorInfo().capacity, kCapacityCfh, 1e-9);
  EXPECT_DOUBLE_EQ(comp->GetCompressorInfo().min_inlet_press, 30.0);
}

// The driver type: the project item's own choice, else the criterion "Driver
// Type"; a value the item only inherits is no choice of its own. No driver
// for "EAC" items, and none from a gas engine for a motor-driven
// reciprocating compressor.
TEST(CompressorInputs, DriverTypeFromItemOrCriteria) {
  const std::string criterion = "\"Compressor Overdesign Factor\": 1.15";
  auto with_criterion = [&](std::string text, const char* driver) {
    return ReplaceAll(text, criterion,
                      criterion + ", \"Driver Type\": \"" + std::string(driver) + "\"");
  };
  const std::string motor = with_criterion(Fixture(), "MOTOR");
  const std::string own_item = ReplaceAll(
      motor, "\"model\": \"EGC CENTRIF\", \"slots\": {}",
      "\"model\": \"EGC CENTRIF\", \"slots\": { \"CpDriverType\": \"STEAM TURBINE\" }");
  const std::string inherited = ReplaceAll(
      motor, "\"K-101\": { \"model\": \"EGC CENTRIF\", \"slots\": {} }",
      "\"K-101\": { \"model\": \"EGC CENTRIF\", \"parent\": \"EGC DEFAULTS\", \"slots\": {} },\n"
      "    \"EGC DEFAULTS\": { \"model\": \"EGC CENTRIF\", \"slots\": { \"CpDriverType\": "
      "\"STEAM TURBINE\" } }");
  std::string no_driver = ReplaceAll(motor, "\"EGC\"", "\"EAC\"");
  no_driver = ReplaceAll(no_driver, "EGC CENTRIF", "EAC CENTRIF");
  std::string recip = ReplaceAll(with_criterion(Fixture(), "GAS ENGINE"), "CENTRIF", "RECIP MOTR");
  const struct {
    const char* label;
    std::string document;
    const char* written;  // null: no "CpDriverType"
    bool refused;
  } cases[] = {
      {"criterion", motor, "MOTOR", false},
      {"item's own", own_item, "STEAM TURBINE", false},
      {"inherited only", inherited, "MOTOR", false},
      {"no driver category", no_driver, nullptr, false},
      {"gas engine for a motor", recip, nullptr, true},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document, Fixture());
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto comp = Make<CCompObj>(*session, "K101COMP");
    EXPECT_EQ(RunBatch(*comp).size, 1);
    const CkvSlot driver = CompSlot(*session, "CpDriverType");
    if (one.written) {
      EXPECT_STREQ(driver.Text(), one.written);
    } else {
      EXPECT_FALSE(driver.IsValid());
    }
    EXPECT_EQ(Contains(Lines(comp->GetWarnings()),
                       "Driver type in design criteria cannot be used. No driver provided"),
              one.refused);
  }
}

// A capacity stored below 0 on the component record fails the compressor and
// the cooling tower in both host orders, naming the object, the slot and the
// value as written; nothing is written in its place.
TEST(CompressorInputs, CapacityStoredBelowZeroIsNoCapacity) {
  const struct {
    const char* fixture;
    const char* database;
    const char* object;
    const char* word;
    bool tower;
  } items[] = {
      {"comp_centrif.json", "K101COMP", "K-101", "compressor", false},
      {"cooltw_air.json", "CT1COMP", "CT-1", "cooling tower", true},
  };
  for (const auto& item : items) {
    const std::string text = ReplaceAll(
        ReadFixture(item.fixture), std::string("\"object name\": \"") + item.object + "\"",
        std::string("\"object name\": \"") + item.object +
            "\", \"CpActualGasFlowrateInlet\": { \"value\": -3600, \"units\": \"CFH\" }");
    const std::string error = std::string("Object \"") + item.object +
                              "\": \"CpActualGasFlowrateInlet\" of -3600 CFH is below 0: the " +
                              item.word + " is not sized.";
    for (const bool screen : {false, true}) {
      SCOPED_TRACE(std::string(item.object) + (screen ? ", screen" : ", batch"));
      auto session = Install(text);
      ASSERT_TRUE(session);
      std::unique_ptr<CSizeEquip> sized;
      if (item.tower) {
        sized = Make<CCoolTwObj>(*session, item.database);
      } else {
        sized = Make<CCompObj>(*session, item.database);
      }
      EXPECT_EQ(screen ? RunScreen(*sized) : RunBatch(*sized).size, 0);
      EXPECT_NE(sized->GetErrors().Joined("\n").find(error), std::string::npos)
          << sized->GetErrors().Joined("\n");
      EXPECT_FALSE(
          DatabaseSlot(*session, item.database, item.object, "CpDesignTemperatureInlet").IsValid());
      EXPECT_FALSE(DatabaseSlot(*session, item.database, item.object, "Error").IsValid());
      EXPECT_NEAR(
          DatabaseSlot(*session, item.database, item.object, "CpActualGasFlowrateInlet").Number(),
          -3600.0, 1e-9);
    }
  }
}
