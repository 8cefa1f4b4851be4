// Fired heaters given their fired duty, and heating values that cannot be
// used, through the dimensor command, each sized three times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// The README heater (crude 50000 LB/H at 50 PCF, heating value 16000
// BTU/LB) with the block's duty taken away.
json HeaterWithoutBlockDuty() {
  json document =
      json::parse(ReadText(std::string(DIMENSOR_FIXTURES) + "/readme/fired-heater.json"));
  document["blocks"]["B1"]["slots"].erase("duty (sim)");
  return document;
}

double FuelFlow(SizedDocument& doc, const char* units) {
  CkvStream fuel("H-101", KV_CLASS_UTILITY_STREAM, doc.Session().Project(), 0);
  CkvSlot flow;
  double value = std::nan("");
  if (fuel.GetValue("TOTAL MASS FLOW", flow)) flow.GetValueInUnits(units, value);
  return value;
}

}  // namespace

// A fired duty given as "CpDuty" gives the absorbed duty through the
// efficiency, on every run (run 2 reads its own "CpDuty" back and comes to
// the same figures):
//   English: 8E6 BTU/H x 0.85 = 6.8E6 BTU/H absorbed; fuel 8E6 / 16000 =
//     500 LB/H.
//   Metric, efficiency 1 (no criterion): 5 MW absorbed = 5E6 W; fuel
//     5E6 W x 3.41214163 BTU/H per W = 1.70607E7 BTU/H, / 16000 =
//     1066.294 LB/H x 0.45359237 = 483.663 KG/H.
TEST(FiredHeaterGivenDuty, AbsorbedDutyIsFiredTimesEfficiency) {
  const struct {
    const char* label;
    bool metric;
    json duty;
    double efficiency;       // 0: no criterion
    const char* duty_units;  // as written, and as checked
    double absorbed;
    double fired;
    double fuel_kg_h;
  } cases[] = {
      {"English", false, Quantity(8e6, "BTU/H"), 0.85, "BTU/H", 6.8e6, 8e6, 500 * 0.45359237},
      {"metric", true, Quantity(5, "MEGAW"), 0.0, "W", 5e6, 5e6, 483.663},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    json document = HeaterWithoutBlockDuty();
    document["databases"]["H101COMP"]["H-101"]["slots"]["CpDuty"] = one.duty;
    if (one.efficiency > 0.0)
      document["design_criteria"]["EFU BOX"]["Furnace fractional efficiency"] = one.efficiency;
    if (one.metric) document["project"]["unit_set"] = "metric";
    const ScratchFile file(document.dump(2), one.label);
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 0);
      for (const auto& [slot, duty] : {std::pair{"Furnace duty (absorbed)", one.absorbed},
                                       std::pair{"Furnace duty (fired)", one.fired}}) {
        EXPECT_NEAR(doc.Number("H101COMP", "H-101", slot, one.duty_units), duty, duty * 1e-9)
            << slot;
        EXPECT_STREQ(doc.Slot("H101COMP", "H-101", slot).Units(), one.duty_units) << slot;
      }
      EXPECT_NEAR(FuelFlow(doc, "KG/H"), one.fuel_kg_h, 1e-3);
    });
  }
}

// A heating value below 0 is no heating value: warned about by its name and
// value and not used, as a missing one (the fuel flow is not worked out: the
// new fuel stream holds 0 LB/H, as the README gives for a missing one); the
// heater is sized all the same (fired 6.8E6 BTU/H at efficiency 1).
TEST(FiredHeaterGivenDuty, NegativeHeatingValueIsNotUsed) {
  const struct {
    const char* label;
    bool given;
    double heating_value;
    const char* warning;
  } cases[] = {
      {"negative", true, -16000,
       "Design criteria \"EFU BOX\": \"Fuel heating value\" of -16000 BTU/LB is not above 0: "
       "it is not used."},
      {"missing", false, 0,
       "Fuel heating value not found in design criteria. Fuel flow is not calculated."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    json document =
        json::parse(ReadText(std::string(DIMENSOR_FIXTURES) + "/readme/fired-heater.json"));
    json& criteria = document["design_criteria"]["EFU BOX"];
    criteria.erase("Fuel heating value");
    if (one.given) criteria["Fuel heating value"] = Quantity(one.heating_value, "BTU/LB");
    const ScratchFile file(document.dump(2), one.label);
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 0);
      const dimensor_app::ItemReport* item = doc.Item("H101COMP");
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(Contains(item->warnings, one.warning)) << Joined(item->warnings);
      EXPECT_NEAR(doc.Number("H101COMP", "H-101", "Furnace duty (fired)", "BTU/H"), 6.8e6, 1e-3);
      EXPECT_EQ(FuelFlow(doc, "LB/H"), 0.0);
    });
  }
}
