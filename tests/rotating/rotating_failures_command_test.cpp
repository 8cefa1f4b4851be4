// Rotating items that cannot be sized, through the dimensor command: a
// turbine without a usable inlet temperature, a pump without an exit
// pressure, a flow or a density of its own, and a cooling tower given water
// only. Each fails with its reason and writes no figure from a default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "tests/solids/solids_test_support.h"

using namespace pump_test;

namespace {

using nlohmann::json;
using solids_test::Joined;
using solids_test::Quantity;

// The README's turbine: 20000 LB/H of steam (MW 18) from 400 PSIA and
// 700 DEG F to 50 PSIA and 300 DEG F; `inlet_temperature` replaces the
// inlet's temperature (null: none).
std::string ReadmeTurbine(const json* inlet_temperature, bool metric) {
  json inlet = {{"VAPOR MASS FLOW", Quantity(20000, "LB/H")},
                {"PRESSURE", Quantity(400, "PSIA")},
                {"MOLECULAR WEIGHT", 18},
                {"PRIMARY FLUID COMPONENT", "Steam"}};
  if (inlet_temperature) inlet["TEMPERATURE"] = *inlet_temperature;
  json document = solids_test::DocumentFrame(metric);
  document.update({
      {"databases",
       {{"TB101COMP",
         {{"equipment information",
           {{"slots",
             {{"component name", "TB-101"},
              {"category code", "ETUR"},
              {"item type code", "STEAM"}}}}},
          {"TB-101", {{"slots", {{"object name", "TB-101"}, {"Type", "B1"}}}}}}},
        {"UTILITY", json::object()},
        {"DESIGN", json::object()},
        {"KVPPROC", json::object()}}},
      {"items", {{"TB-101", json::object()}}},
      {"blocks",
       {{"B1", {{"slots", {{"Inlet stream", "HP-STEAM"}, {"Exit stream", "LP-STEAM"}}}}}}},
      {"streams",
       {{"PROCESS",
         {{"HP-STEAM", {{"slots", inlet}}},
          {"LP-STEAM",
           {{"slots",
             {{"PRESSURE", Quantity(50, "PSIA")},
              {"TEMPERATURE", Quantity(300, "DEG F")}}}}}}}}},
  });
  return document.dump(2);
}

constexpr const char* kNoPower =
    "Turbine power output cannot be calculated. Please check inlet and exit stream(s).";

// pump_cases.json's P-BARE (inlet SB 10000 LB/H of 62.4 PCF at 20 PSIA, exit
// SX) with its inlet's slots replaced as given (a null value removes the
// slot) and the exit's pressure (none when NaN).
std::string Pump(const json& inlet_slots, double exit_psia, bool metric) {
  json document = json::parse(ReadFixture("pump_cases.json"));
  json& streams = document["streams"]["PROCESS"];
  for (const auto& [slot, value] : inlet_slots.items()) {
    if (value.is_null()) {
      streams["SB"]["slots"].erase(slot);
    } else {
      streams["SB"]["slots"][slot] = value;
    }
  }
  streams["SX"]["slots"]["TEMPERATURE"] = Quantity(100, "DEG F");
  if (!std::isnan(exit_psia)) streams["SX"]["slots"]["PRESSURE"] = Quantity(exit_psia, "PSIA");
  if (metric) document["project"]["unit_set"] = "metric";
  return document.dump(2);
}

}  // namespace

// A turbine whose inlet gives no temperature, or one in FEET, has no
// temperature to expand from: no power (the figure at 0 DEG F would be
// 831.636 x 459.67 / 1159.67 = 329.644 HP), the power error, exit 1. The
// inlet at 700 DEG F gives the README's 831.636 HP (620.152 KW).
TEST(TurbineFailures, NoUsableInletTemperatureGivesNoPower) {
  const json in_feet = Quantity(700, "FEET");
  const json in_deg_f = Quantity(700, "DEG F");
  const struct {
    const char* label;
    const json* temperature;
    bool metric;
    double power_hp;  // NaN: none written
  } cases[] = {
      {"no temperature, English", nullptr, false, std::nan("")},
      {"no temperature, metric", nullptr, true, std::nan("")},
      {"temperature in FEET", &in_feet, false, std::nan("")},
      {"700 DEG F, English", &in_deg_f, false, 831.636},
      {"700 DEG F, metric", &in_deg_f, true, 831.636},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    const solids_test::ScratchFile file(ReadmeTurbine(one.temperature, one.metric), one.label);
    solids_test::SizedDocument sized(file.Path());
    const dimensor_app::ItemReport* item = sized.Item("TB101COMP");
    ASSERT_NE(item, nullptr);
    const double power = sized.Number("TB101COMP", "TB-101", "CpPowerOutput", "HP");
    if (std::isnan(one.power_hp)) {
      EXPECT_EQ(sized.Status(), 1);
      EXPECT_FALSE(item->ok);
      EXPECT_TRUE(std::isnan(power)) << power;
      EXPECT_TRUE(solids_test::Contains(item->errors, kNoPower)) << Joined(item->errors);
      EXPECT_FALSE(sized.Has("TB101COMP", "TB-101", "FRACTIONAL EFFICIENCY"));
      EXPECT_FALSE(sized.Has("TB101COMP", "TB-101", "Gas inlet temperature"));
    } else {
      EXPECT_EQ(sized.Status(), 0) << item->problem;
      EXPECT_NEAR(power, one.power_hp, 1e-3);
      EXPECT_STREQ(sized.Slot("TB101COMP", "TB-101", "CpPowerOutput").Units(),
                   one.metric ? "KW" : "HP");
    }
  }
}

// Failed pumps write nothing: a design worked out from what a failed item
// could read is no design.
// - no exit pressure: no design pressure (the rule's 0 - 14.696 + 25 =
//   10.304 PSIG is not written); a stored 50 PSIG stays;
// - a negative "LIQUID MASS FLOW" is named and not used: no flow, the pump
//   fails and writes no head or gravity (its 50 PCF would give a head of
//   (120 - 20) x 2.31 / (50 / 62.43) = 288.427 FEET);
// - no flow at all: the same;
// - a negative "LIQUID MASS DENSITY" is named and not used: the flow takes
//   the stream default 62.4 PCF (10000 / 62.4 = 160.256 CFH), head
//   100 x 2.31 / (62.4 / 62.43) = 231.111 FEET, and the pump sizes.
// A failed pump writes no efficiency, overdesign factor or capacity (the
// first row's 160.256 x 1.1 = 176.282 CFH is not written).
TEST(PumpFailures, NothingWorkedOutFromNothing) {
  const double none = std::nan("");
  const json no_flow = {{"LIQUID MASS FLOW", nullptr}, {"LIQUID MASS DENSITY", Quantity(50, "PCF")}};
  const struct {
    const char* label;
    json inlet;
    double exit_psia;
    bool metric;
    bool stored_design;  // a "CpDesignGaugePressure" of 50 PSIG on the record
    bool sized;
    double head_ft;   // NaN: none written
    double gravity;   // NaN: none written
    const char* warning;  // null: none expected
  } cases[] = {
      {"no exit pressure", json::object(), none, false, false, false, none, none, nullptr},
      {"no exit pressure, stored design", json::object(), none, false, true, false, none, none,
       nullptr},
      {"negative flow, English",
       {{"LIQUID MASS FLOW", Quantity(-10000, "LB/H")}, {"LIQUID MASS DENSITY", Quantity(50, "PCF")}},
       120.0, false, false, false, none, none, "Stream \"SB\" gives a negative \"LIQUID MASS FLOW\" (-10000 LB/H): it is not used."},
      {"negative flow, metric",
       {{"LIQUID MASS FLOW", Quantity(-10000, "LB/H")}, {"LIQUID MASS DENSITY", Quantity(50, "PCF")}},
       120.0, true, false, false, none, none, "Stream \"SB\" gives a negative \"LIQUID MASS FLOW\" (-10000 LB/H): it is not used."},
      {"no flow, own density", no_flow, 120.0, false, false, false, none, none, nullptr},
      {"no flow, no density", {{"LIQUID MASS FLOW", nullptr}, {"LIQUID MASS DENSITY", nullptr}},
       120.0, false, false, false, none, none, nullptr},
      {"negative density",
       {{"LIQUID MASS DENSITY", Quantity(-50, "PCF")}}, 120.0, false, false, true, 231.1111,
       0.99951946, "Stream \"SB\" gives a negative \"LIQUID MASS DENSITY\" (-50 PCF): it is not used."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    json document = json::parse(Pump(one.inlet, one.exit_psia, one.metric));
    if (one.stored_design) {
      document["databases"]["PBARECOMP"]["P-BARE"]["slots"]["CpDesignGaugePressure"] =
          Quantity(50, "PSIG");
    }
    const solids_test::ScratchFile file(document.dump(2), one.label);
    solids_test::SizedDocument sized(file.Path(), {"PBARECOMP"});
    const dimensor_app::ItemReport* item = sized.Item("PBARECOMP");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ok, one.sized) << item->problem;
    const double head = sized.Number("PBARECOMP", "P-BARE", "CpFluidHead", "FEET");
    if (std::isnan(one.head_ft)) {
      EXPECT_TRUE(std::isnan(head)) << head;
    } else {
      EXPECT_NEAR(head, one.head_ft, 1e-3);
      EXPECT_STREQ(sized.Slot("PBARECOMP", "P-BARE", "CpFluidHead").Units(),
                   one.metric ? "M" : "FEET");
    }
    const double gravity = sized.Slot("PBARECOMP", "P-BARE", "CpFluidSpecificGravity").IsNumber()
                               ? sized.Slot("PBARECOMP", "P-BARE", "CpFluidSpecificGravity").Number()
                               : none;
    if (std::isnan(one.gravity)) {
      EXPECT_TRUE(std::isnan(gravity)) << gravity;
    } else {
      EXPECT_NEAR(gravity, one.gravity, 1e-7);
    }
    const double design = sized.Number("PBARECOMP", "P-BARE", "CpDesignGaugePressure", "PSIG");
    if (std::isnan(one.exit_psia)) {
      if (one.stored_design) {
        EXPECT_NEAR(design, 50.0, 1e-9);
      } else {
        EXPECT_TRUE(std::isnan(design)) << design;
      }
    }
    if (one.warning) {
      EXPECT_TRUE(solids_test::Contains(item->warnings, one.warning)) << Joined(item->warnings);
    }
    if (!one.sized) {
      for (const char* slot : {"CpPumpEfficiencyPercent", "PUMP FRACTIONAL EFFICIENCY",
                               "Pump overdesign factor", "CpLiquidFlowrate"}) {
        EXPECT_FALSE(sized.Has("PBARECOMP", "P-BARE", slot)) << slot;
      }
    }
  }
}

// The README's cooling tower given water only (50000 LB/H in at 110 DEG F,
// 49600 LB/H out at 85 DEG F, no vapour):
// the error says the tower is sized on its air flow and none was found,
// and nothing is written from the defaults (no overdesign factor, no count
// "1", no compressibility factors of 1).
TEST(CoolingTowerFailures, WaterOnlySaysTheAirIsMissing) {
  const std::string error =
      "A cooling tower is sized on its air (vapour) flow: none of its inlet streams gives a "
      "\"VAPOR MASS FLOW\" (water streams do not count). The item is not sized.";
  json document = solids_test::DocumentFrame(false);
  document.update({
      {"databases",
       {{"CT101COMP",
         {{"equipment information",
           {{"slots",
             {{"component name", "CT-101"},
              {"category code", "ECTW"},
              {"item type code", "INDUCED"},
              {"sizing class", "cooling tower"}}}}},
          {"CT-101", {{"slots", {{"object name", "CT-101"}, {"Type", "B1"}}}}}}},
        {"UTILITY", json::object()},
        {"DESIGN", json::object()},
        {"KVPPROC", json::object()}}},
      {"items", {{"CT-101", json::object()}}},
      {"blocks", {{"B1", {{"slots", {{"Inlet stream", "WATER-IN"}, {"Exit stream", "WATER-OUT"}}}}}}},
      {"streams",
       {{"PROCESS",
         {{"WATER-IN",
           {{"slots",
             {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
              {"PRESSURE", Quantity(0, "PSIG")},
              {"TEMPERATURE", Quantity(110, "DEG F")}}}}},
          {"WATER-OUT",
           {{"slots",
             {{"LIQUID MASS FLOW", Quantity(49600, "LB/H")},
              {"PRESSURE", Quantity(0, "PSIG")},
              {"TEMPERATURE", Quantity(85, "DEG F")}}}}}}}}},
  });
  const solids_test::ScratchFile file(document.dump(2));
  solids_test::SizedDocument sized(file.Path());
  ASSERT_FALSE(sized.Item("CT101COMP") == nullptr);
  const dimensor_app::ItemReport* item = sized.Item("CT101COMP");
  EXPECT_FALSE(item->ok);
  ASSERT_FALSE(item->errors.empty());
  EXPECT_EQ(item->errors.front(), error);
  EXPECT_NE(item->problem.find("sized on its air (vapour) flow"), std::string::npos)
      << item->problem;
  EXPECT_FALSE(sized.Has("CT101COMP", "CT-101", "Compressor Overdesign Factor"));
  EXPECT_FALSE(sized.Has("CT101COMP", "CT-101", "CpNumberItems"));
  EXPECT_FALSE(sized.Has("CT101COMP", "CT-101", "CpCompressibilityFactorInlet"));
  EXPECT_FALSE(sized.Has("CT101COMP", "CT-101", "CpCompressibilityFactorOutlet"));
}

// The README pump with its exit stream's "PRESSURE" removed fails for want
// of a head (exit 1 on every run) and writes nothing, over three runs (runs
// 2 and 3 byte-identical):
// - criterion "Pump overdesign factor" 1.2: no capacity (10000 / 50 x 1.2 =
//   240 CFH is not written), no factor, no gravity, no design temperature;
// - a stored "CpDesignGaugePressure" of 10 PSIG stays 10 PSIG whatever the
//   criterion "Minimum Design Pressure" (50, 10 or 5 PSIG): a failed item
//   raises no rating.
TEST(PumpFailures, NoExitPressureWritesNothing) {
  const double none = std::nan("");
  const struct {
    const char* label;
    json criteria;
    double stored_design_psig;  // NaN: none on the component record
    double design_psig;         // NaN: none written
  } rows[] = {
      {"overdesign 1.2", {{"Pump overdesign factor", 1.2}}, none, none},
      {"stored 10, minimum 50", {{"Minimum Design Pressure", Quantity(50, "PSIG")}}, 10.0, 10.0},
      {"stored 10, minimum 10", {{"Minimum Design Pressure", Quantity(10, "PSIG")}}, 10.0, 10.0},
      {"stored 10, minimum 5", {{"Minimum Design Pressure", Quantity(5, "PSIG")}}, 10.0, 10.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    json document = json::parse(
        solids_test::ReadText(std::string(DIMENSOR_FIXTURES) + "/readme/pump.json"));
    document["streams"]["PROCESS"]["S2"]["slots"].erase("PRESSURE");
    document["items"]["P-101"]["model"] = "DCP CENTRIF";
    document["design_criteria"] = {{"DCP CENTRIF", row.criteria}};
    if (!std::isnan(row.stored_design_psig)) {
      document["databases"]["P101COMP"]["P-101"]["slots"]["CpDesignGaugePressure"] =
          Quantity(row.stored_design_psig, "PSIG");
    }
    const solids_test::ScratchFile file(document.dump(2), row.label);
    solids_test::SizedDocument sized(file.Path());
    sized.SizeThreeTimes([&](int) {
      EXPECT_EQ(sized.Status(), 1);
      const dimensor_app::ItemReport* item = sized.Item("P101COMP");
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->ok);
      EXPECT_TRUE(solids_test::Contains(
          item->errors, "No pump head: no exit pressure was found. The pump is not sized."))
          << Joined(item->errors);
      for (const char* slot : {"CpLiquidFlowrate", "Pump overdesign factor", "Error",
                               "CpFluidHead", "CpPumpEfficiencyPercent",
                               "CpFluidSpecificGravity", "CpDesignTemperature"}) {
        EXPECT_FALSE(sized.Has("P101COMP", "P-101", slot)) << slot;
      }
      const double design = sized.Number("P101COMP", "P-101", "CpDesignGaugePressure", "PSIG");
      if (std::isnan(row.design_psig)) {
        EXPECT_TRUE(std::isnan(design)) << design;
      } else {
        EXPECT_NEAR(design, row.design_psig, 1e-9);
      }
    });
  }
}
