// The value rules every class shares, on the solids-handling classes,
// through the dimensor command: a negative stream amount is warned about and
// left out, and an inlet temperature of 0 DEG F is a temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/solids/solids_test_support.h"
#include "tests/support/value_rule_table.h"

using namespace solids_test;

namespace {

// A one-item document whose block names a second stream "IN2" or "OUT2"
// (`inlet` tells which) beside the item's own, holding `slots`.
std::string WithSecondStream(const OneItem& item, bool inlet, const json& slots) {
  json document = json::parse(OneItemDocument(item));
  const char* name = inlet ? "IN2" : "OUT2";
  document["streams"]["PROCESS"][name] = {{"slots", slots}};
  json& block = document["blocks"]["B"]["slots"];
  const char* list = inlet ? "Inlet stream" : "Exit stream";
  block[list] = {block[list].get<std::string>(), name};
  return document.dump();
}

std::string Negative(const char* stream, const char* slot, double value, const char* units) {
  char text[256] = {};
  std::snprintf(text, sizeof text, "Stream \"%s\" gives a negative \"%s\" (%g %s): it is not used.",
                stream, slot, value, units);
  return text;
}

json Solids(double flow) { return {{"SOLID MASS FLOW", Quantity(flow, "LB/H")}}; }

}  // namespace

// Each row: the document, the slots expected after each of three runs (run
// 2 = run 1, runs 2 and 3 byte-identical) and the texts the first run's
// warnings hold.
//   Crusher, exits 240 000 and -140 000 LB/H of solids: 240 000 LB/H =
//     120 TPH = 2 tons a minute; mantle 0.5 FEET, feed 2 FEET:
//     1.46 x 2 x 13.81 x (1/sqrt(0.5) - 1/sqrt(2)) = 28.5142 HP.
//   Screen, inlets 240 000 and -120 000 LB/H: 120 TPH / 3 TPH/SF = 40 SF,
//     5 FEET wide, 8 long.
//   Drum filter, 3000 LB/H of solids and 7488 LB/H of liquid at 62.4 PCF,
//     a second inlet of -1000 and -3744 LB/H: 3000 LB/H, 7488 / 62.4 =
//     120 CFH.
//   Spray dryer, 10 000 LB/H of liquid in, an exit of -3000 LB/H of liquid:
//     10 000 LB/H evaporated.
//   Oslo crystallizer, exits 1.3E6 and -1E6 LB/H: 1.3E6 / 572 000 = 2.27,
//     3 items of 572 000 LB/H.
//   Cyclone, 9000 LB/H of gas at 0.075 PCF = 120 000 CFH beside an inlet of
//     -3000 LB/H: 120 000 CFH, the negative one now said.
//   Cyclone inlet at 0 DEG F: the air temperature is 0 DEG F (at 1 DEG F:
//     1 DEG F), said as the inlet's.
TEST(SolidsValueRules, NegativeAmountsAndATemperatureOfZero) {
  using value_rule_table::Absent;
  using value_rule_table::Number;
  using value_rule_table::Text;

  OneItem crusher{"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}};
  crusher.exit = Solids(240000);
  OneItem screen{"EVS", "RECTANGLE"};
  screen.inlet = Solids(240000);
  OneItem filter{"EF", "ROTY DRUM"};
  filter.inlet = {{"SOLID MASS FLOW", Quantity(3000, "LB/H")},
                  {"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
                  {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem dryer{"ED", "SPRAY"};
  dryer.inlet = {{"LIQUID MASS FLOW", Quantity(10000, "LB/H")}};
  dryer.exit = {{"LIQUID MASS FLOW", Quantity(-3000, "LB/H")}};
  OneItem crystallizer{"ECRY", "OSLO"};
  crystallizer.exit = Solids(1.3e6);
  const json gas = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                    {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
  OneItem cyclone{"EDC", "CYCLONE"};
  cyclone.inlet = gas;
  const auto at_temperature = [&](double degrees) {
    OneItem item = cyclone;
    item.inlet["TEMPERATURE"] = Quantity(degrees, "DEG F");
    return OneItemDocument(item);
  };
  const double crusher_hp = 1.46 * 2.0 * 13.81 * (1.0 / std::sqrt(0.5) - 1.0 / std::sqrt(2.0));

  value_rule_table::CheckRows({
      {"crusher, an exit of -140 000 LB/H beside 240 000",
       WithSecondStream(crusher, false, Solids(-140000)),
       {},
       0,
       {Number("XCOMP", "X-1", "CpDriverPower", crusher_hp, "HP"),
        Number("XCOMP", "X-1", "CpCrusherFlowrate", 240000, "LB/H")},
       {Negative("OUT2", "SOLID MASS FLOW", -140000, "LB/H")},
       {},
       true},
      {"screen, an inlet of -120 000 LB/H beside 240 000",
       WithSecondStream(screen, true, Solids(-120000)),
       {},
       0,
       {Number("XCOMP", "X-1", "CpSurfaceArea", 40, "SF"),
        Number("XCOMP", "X-1", "CpLength", 8, "FEET"), Number("XCOMP", "X-1", "CpWidth", 5, "FEET")},
       {Negative("IN2", "SOLID MASS FLOW", -120000, "LB/H")},
       {},
       true},
      {"drum filter, a second inlet of -1000 LB/H of solids and -3744 of liquid",
       WithSecondStream(filter, true,
                        {{"SOLID MASS FLOW", Quantity(-1000, "LB/H")},
                         {"LIQUID MASS FLOW", Quantity(-3744, "LB/H")},
                         {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}}),
       {},
       0,
       {Number("XCOMP", "X-1", "CpSolidFlowrate", 3000, "LB/H"),
        Number("XCOMP", "X-1", "CpLiquidFlowrate", 120, "CFH")},
       {Negative("IN2", "SOLID MASS FLOW", -1000, "LB/H"),
        Negative("IN2", "LIQUID MASS FLOW", -3744, "LB/H")},
       {},
       true},
      {"spray dryer, an exit of -3000 LB/H of liquid",
       OneItemDocument(dryer),
       {},
       0,
       {Number("XCOMP", "X-1", "CpEvaporationRate", 10000, "LB/H"),
        Text("XCOMP", "X-1", "CpNumberItems", "2")},
       {Negative("OUT", "LIQUID MASS FLOW", -3000, "LB/H")},
       {},
       true},
      {"Oslo crystallizer, an exit of -1E6 LB/H beside 1.3E6",
       WithSecondStream(crystallizer, false, Solids(-1e6)),
       {},
       0,
       {Number("XCOMP", "X-1", "CpCrystallizerRate", 572000, "LB/H"),
        Text("XCOMP", "X-1", "CpNumberItems", "3")},
       {Negative("OUT2", "SOLID MASS FLOW", -1e6, "LB/H")},
       {},
       true},
      {"cyclone, an inlet of -3000 LB/H of gas beside 9000",
       WithSecondStream(cyclone, true,
                        {{"VAPOR MASS FLOW", Quantity(-3000, "LB/H")},
                         {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}}),
       {},
       0,
       {Number("XCOMP", "X-1", "CpGasFlowrate", 120000, "CFH")},
       {Negative("IN2", "VAPOR MASS FLOW", -3000, "LB/H")},
       {},
       true},
      {"cyclone, inlet at 0 DEG F", at_temperature(0), {}, 0,
       {Number("XCOMP", "X-1", "CpAirTemperature", 0, "DEG F")},
       {"Max Inlet Stream's Temp.(0.000000) used as Air Temperature"}, {}, true},
      {"cyclone, inlet at 1 DEG F (control)", at_temperature(1), {}, 0,
       {Number("XCOMP", "X-1", "CpAirTemperature", 1, "DEG F")},
       {"Max Inlet Stream's Temp.(1.000000) used as Air Temperature"}, {}, true},
  });
}
