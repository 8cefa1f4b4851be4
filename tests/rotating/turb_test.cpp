// Turbine sizing in the host's batch order: the power output of an
// isentropic expansion worked by hand, the results, the ports and the inputs
// that give no power.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pump_test_support.h"
#include "rotating/turb_obj.h"

using namespace pump_test;

namespace {

// Hand figures of turb_steam.json: 20000 LB/H of steam (MW 18, cp 0.55
// BTU/LB/DEG F from the property data) from 400 PSIA and 700 DEG F to
// 50 PSIA and 300 DEG F, overdesign criterion 1.05, rules 1.1 / 25 PSI / 50 F.
//   R / MW = 1.98719 / 18                    = 0.110399 CAL/G/DEG C
//   k      = 0.55 / (0.55 - 0.110399)        = 1.251136
//   (k-1)/k                                  = 0.200727
//   W      = 0.55 x 1159.67 R x (1 - 0.125^0.200727) x 0.5 x 20000
//          = 2 176 502 BTU/H = 855.40 HP (1 HP = 2544.43 BTU/H)
//   power  = 855.40 x 1.05                   = 898.17 HP
//   design pressure = max(1.1 x 385.304, 385.304 + 25) = 423.8344 PSIG
//   design temperature = 700 + 50            = 750 DEG F
constexpr double kHeatCapacityRatio = 1.251136;
constexpr double kPowerHp = 898.17;

std::string Fixture() { return ReadFixture("turb_steam.json"); }

CkvSlot TurbSlot(standin::Session& session, const char* slot) {
  return DatabaseSlot(session, "T101COMP", "T-101", slot);
}

std::unique_ptr<CTurbObj> MakeTurbine(standin::Session& session, int interactive = 0) {
  return std::make_unique<CTurbObj>(interactive, "", "T101COMP", "", "", "", nullptr,
                                    session.Project(), session.SimCase());
}

}  // namespace

TEST(TurbineBatch, SteamTurbinePowerAndResultsStayOnResizing) {
  auto session = Install(Fixture());
  ASSERT_TRUE(session);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    {
      auto turbine = MakeTurbine(*session);
      const BatchCodes codes = RunBatch(*turbine);
      EXPECT_EQ(codes.get_last_info, 0);
      EXPECT_EQ(codes.size, 1);
      EXPECT_EQ(codes.commit, 1);
    }
    // Sizing again takes the written power as the design power: no second
    // overdesign.
    EXPECT_NEAR(InUnits(TurbSlot(*session, "CpPowerOutput"), "HP"), kPowerHp, 0.01);
    EXPECT_NEAR(TurbSlot(*session, "Heat capacity ratio").Number(), kHeatCapacityRatio, 1e-6);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "CpDesignGaugePressure"), "PSIG"), 423.8344, 1e-9);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "CpDesignTemperature"), "DEG F"), 750.0, 1e-9);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "Gas rate"), "LB/H"), 20000.0, 1e-9);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "Gas inlet pressure"), "PSIA"), 400.0, 1e-9);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "Gas outlet temperature"), "DEG F"), 300.0, 1e-9);
    EXPECT_STREQ(TurbSlot(*session, "_in__1").Text(), "HPS\nPROCESS\nSTEAM SUPPLY");
    EXPECT_STREQ(TurbSlot(*session, "_ex__0").Text(), "LPS\nPROCESS\nOUTLET");
  }
}

// Inputs that make no expansion give no power, the cause named, the power
// error after it and Size 0.
TEST(TurbineBatch, UnusableInputsGiveNoPower) {
  const std::string fixture = Fixture();
  const char* const no_power =
      "Turbine power output cannot be calculated. Please check inlet and exit stream(s).";
  const struct {
    const char* label;
    std::string document;
    const char* cause;
  } cases[] = {
      {"no molecular weight", ReplaceAll(fixture, "\"MOLECULAR WEIGHT\": 18.0,", ""),
       "No molecular weight was found: no inlet stream gives a \"MOLECULAR WEIGHT\"."},
      // The exit above the inlet: no expansion.
      {"pressure rises",
       ReplaceAll(fixture, "\"value\": 50, \"units\": \"PSIA\"", "\"value\": 500, \"units\": \"PSIA\""),
       "The exit pressure (500.000 PSIA) is not below the inlet pressure (400.000 PSIA): a "
       "turbine expands its gas."},
      // A fluid without heat capacity data: cp 0 is not above R / MW.
      {"unknown fluid", ReplaceAll(fixture, "\"PRIMARY FLUID COMPONENT\": \"Steam\"",
                                   "\"PRIMARY FLUID COMPONENT\": \"Unlisted\""),
       "No vapour heat capacity of \"Unlisted\" was found in the property data (\"HEAT "
       "CAPACITY VAPOR\")."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    {
      auto turbine = MakeTurbine(*session, /*interactive=*/1);
      EXPECT_EQ(RunBatch(*turbine).size, 0);
      EXPECT_EQ(turbine->GetTurbineInfo().power_output, 0.0);
      ASSERT_EQ(turbine->GetErrors().GetLength(), 2);
      EXPECT_STREQ(turbine->GetErrors().GetTextAt(0), one.cause);
      EXPECT_STREQ(turbine->GetErrors().GetTextAt(1), no_power);
      EXPECT_TRUE(Contains(session->Output().printed, one.cause));
      EXPECT_TRUE(Contains(session->Output().printed, no_power));
    }
    EXPECT_FALSE(TurbSlot(*session, "CpPowerOutput").IsValid());
    EXPECT_FALSE(TurbSlot(*session, "Heat capacity ratio").IsValid());
  }
}

// A power the item holds is its design power; the simulator's gets the
// overdesign, and a Vireo compressor block's negative work is turned round.
TEST(TurbineBatch, PowerSourcesAndOverdesign) {
  const std::string fixture = Fixture();
  const struct {
    const char* label;
    std::string document;
    double power_hp;
  } cases[] = {
      {"item power",
       ReplaceAll(fixture, "\"object name\": \"T-101\",",
                  "\"object name\": \"T-101\", \"CpPowerOutput\": { \"value\": 500, \"units\": \"HP\" },"),
       500.0},
      {"Vireo compressor work",
       ReplaceAll(fixture, "\"ITEM MODEL\": \"TURBINE\"",
                  "\"ITEM MODEL\": \"COMPR\", \"WORK\": { \"value\": -300, \"units\": \"HP\" }"),
       315.0},  // 300 x 1.05
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document, fixture);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto turbine = MakeTurbine(*session);
    EXPECT_EQ(RunBatch(*turbine).size, 1);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "CpPowerOutput"), "HP"), one.power_hp, 0.01);
  }
}

// A connector naming a stream the project does not hold fails the item
// naming the connector, its stream and port: nothing is written, and the
// connectors stay, so the next run says the same.
TEST(TurbineBatch, ConnectorNamingNoStreamFailsTheItem) {
  const std::string document =
      ReplaceAll(ReplaceAll(Fixture(), "\"__STREAMS__IN\": [\"_in__1\"]",
                            "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]"),
                 "\"_in__1\": \"HPS\\nPROCESS\\nSTEAM SUPPLY\",",
                 "\"_in__1\": \"HPS\\nPROCESS\\nSTEAM SUPPLY\", \"_in__2\": "
                 "\"GHOST\\nPROCESS\\nSTEAM SUPPLY\",");
  ASSERT_NE(document, Fixture());
  auto session = Install(document);
  ASSERT_TRUE(session);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    auto turbine = MakeTurbine(*session);
    RunBatch(*turbine);
    std::vector<std::string> errors;
    for (int i = 0; i < turbine->GetErrors().GetLength(); ++i)
      errors.emplace_back(turbine->GetErrors().GetTextAt(i));
    EXPECT_TRUE(Contains(errors,
                         "Connector \"_in__2\" names the stream \"GHOST\" at port \"STEAM "
                         "SUPPLY\", which is not a stream of the document: the item is not sized "
                         "and its connectors are kept."));
    EXPECT_FALSE(TurbSlot(*session, "CpPowerOutput").IsValid());
    EXPECT_STREQ(TurbSlot(*session, "_in__2").Text(), "GHOST\nPROCESS\nSTEAM SUPPLY");
  }
}

// Of several inlets, the first with vapour that names its fluid gives the
// fluid; a later inlet with vapour but no fluid name does not clear it.
// Two equal steam inlets double the gas rate: 2 x 898.17 = 1796.34 HP.
TEST(TurbineBatch, FirstNamedVapourInletGivesTheFluid) {
  const std::string fixture = Fixture();
  std::string text = ReplaceAll(fixture, "\"__STREAMS__IN\": [\"_in__1\"]",
                                "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]");
  text = ReplaceAll(text, "\"_in__1\": \"HPS\\nPROCESS\\nSTEAM SUPPLY\",",
                    "\"_in__1\": \"HPS\\nPROCESS\\nSTEAM SUPPLY\", \"_in__2\": "
                    "\"HPS2\\nPROCESS\\nSTEAM SUPPLY\",");
  text = ReplaceAll(text, "\"LPS\": { \"slots\": {",
                    "\"HPS2\": { \"slots\": {\n"
                    "        \"VAPOR MASS FLOW\": { \"value\": 20000, \"units\": \"LB/H\" },\n"
                    "        \"VAPOR MASS DENSITY\": { \"value\": 0.6, \"units\": \"PCF\" },\n"
                    "        \"PRESSURE\": { \"value\": 400, \"units\": \"PSIA\" },\n"
                    "        \"TEMPERATURE\": { \"value\": 700, \"units\": \"DEG F\" },\n"
                    "        \"MOLECULAR WEIGHT\": 18.0 } },\n"
                    "      \"LPS\": { \"slots\": {");
  ASSERT_NE(text.find("HPS2\": { \"slots\""), std::string::npos);
  ASSERT_NE(text.find("\"_in__2\": \"HPS2"), std::string::npos);
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto turbine = MakeTurbine(*session);
  EXPECT_EQ(RunBatch(*turbine).size, 1);
  EXPECT_STREQ(turbine->GetTurbineInfo().fluid, "Steam");
  EXPECT_NEAR(InUnits(TurbSlot(*session, "Gas rate"), "LB/H"), 40000.0, 1e-9);
  EXPECT_NEAR(InUnits(TurbSlot(*session, "CpPowerOutput"), "HP"), 2.0 * kPowerHp, 0.02);
}

// Without stream pressures and temperatures the item's own values stand in;
// markers of "not given" are never written.
TEST(TurbineBatch, ItemValuesStandInAndMarkersStayOut) {
  std::string text = Fixture();
  for (const char* slot :
       {"\"PRESSURE\": { \"value\": 400, \"units\": \"PSIA\" },\n",
        "\"TEMPERATURE\": { \"value\": 700, \"units\": \"DEG F\" },\n",
        ",\n        \"TEMPERATURE\": { \"value\": 300, \"units\": \"DEG F\" }",
        ",\n        \"PRESSURE\": { \"value\": 50, \"units\": \"PSIA\" }"}) {
    const std::string cut = ReplaceAll(text, slot, "");
    EXPECT_NE(cut, text) << slot;
    text = cut;
  }
  const std::string with_item_values = ReplaceAll(
      text, "\"ITEM MODEL\": \"TURBINE\"",
      "\"ITEM MODEL\": \"TURBINE\", \"INLET PRESSURE\": { \"value\": 400, \"units\": \"PSIA\" }, "
      "\"EXIT PRESSURE\": { \"value\": 50, \"units\": \"PSIA\" }, "
      "\"Inlet temperature\": { \"value\": 700, \"units\": \"DEG F\" }, "
      "\"EXIT TEMPERATURE\": { \"value\": 300, \"units\": \"DEG F\" }");
  {
    auto session = Install(with_item_values);
    ASSERT_TRUE(session);
    auto turbine = MakeTurbine(*session);
    EXPECT_EQ(RunBatch(*turbine).size, 1);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "CpPowerOutput"), "HP"), kPowerHp, 0.01);
    EXPECT_NEAR(InUnits(TurbSlot(*session, "Gas inlet temperature"), "DEG F"), 700.0, 1e-9);
  }
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto turbine = MakeTurbine(*session);
  EXPECT_EQ(RunBatch(*turbine).size, 0);
  for (const char* slot : {"Gas inlet temperature", "Gas outlet temperature", "Gas inlet pressure",
                           "Gas outlet pressure", "CpDesignGaugePressure", "CpDesignTemperature"}) {
    EXPECT_FALSE(TurbSlot(*session, slot).IsValid()) << slot;
  }
}

TEST(TurbineExchange, NothingExchangedAndExitsByPhase) {
  // A liquid exit (no vapour flow) drains.
  std::string text = ReplaceAll(
      Fixture(), "\"LPS\": { \"slots\": {\n        \"VAPOR MASS FLOW\": { \"value\": 20000, \"units\": \"LB/H\" },",
      "\"LPS\": { \"slots\": {");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto turbine = MakeTurbine(*session);
  CStrList names;
  CStrList values;
  names.Append("x");
  values.Append("1");
  EXPECT_EQ(turbine->SetValues(names, values), 1);
  EXPECT_EQ(turbine->ReturnValues(names, values), 0);
  EXPECT_EQ(names.GetLength(), 0);
  RunBatch(*turbine);
  EXPECT_STREQ(TurbSlot(*session, "_ex__0").Text(), "LPS\nPROCESS\nDRAIN");
}
