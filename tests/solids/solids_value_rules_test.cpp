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

namespace {

using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::Text;

// The document in a metric project.
std::string Metric(const std::string& document) {
  json parsed = json::parse(document);
  parsed["project"]["unit_set"] = "metric";
  return parsed.dump();
}

// The README cyclone: 9000 LB/H of gas at 0.075 PCF (120 000 CFH) at
// 300 DEG F, the block's "EFFICIENCY OF CYCLONE (SIM)" 90.
OneItem ReadmeCyclone(const char* code = "CYCLONE") {
  OneItem cyclone{"EDC", code};
  cyclone.inlet = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                   {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")},
                   {"TEMPERATURE", Quantity(300, "DEG F")}};
  cyclone.block = {{"EFFICIENCY OF CYCLONE (SIM)", 90}};
  return cyclone;
}

// Shepherd-Lapple cyclone diameter (FEET) of a unit flow in CFH at the
// default inlet (height 2.5 times the width, 150 FPS) and an efficiency of
// 0.9: (16 / 2.5 x Q / 150)^0.5 / 0.9, Q in CFS.
double CycloneDiameterFt(double unit_cfh) {
  return std::sqrt(16.0 / 2.5 * (unit_cfh / 3600.0) / 150.0) / 0.9;
}

}  // namespace

// A rectangular screen keeps the width the user gave, and a given length
// under the shortest built is raised before the width is worked from it:
// each pair read back gives itself again.
//   120 000 LB/H = 60 TPH, / 3 TPH/SF = 20 SF. "CpWidth" 10 FEET: length
//   20 / 10 = 2 FEET, raised to 6; the area at the given width 6 x 10 =
//   60 SF (metric "CpWidth" 3000 MM: 1828.8 x 3000 MM = 5.4864 M2).
//   "CpLength" 4 FEET: raised to 6, width 20 / 6 = 3.333 FEET (metric
//   1219.2 MM: 1828.8 x 1016 MM). "CpLength" 5 FEET at 600 000 LB/H =
//   300 TPH = 100 SF: 6 x 100 / 6 = 16.667 FEET.
//   Control: "CpWidth" 4 FEET at 240 000 LB/H = 40 SF: 10 x 4 FEET, 40 SF.
//   Both given, 7 x 33 FEET at 1 152 000 LB/H = 576 TPH = 192 SF: that one
//   screen of 231 SF, past the largest the sizing makes (warned, every
//   run), not split into two on a later run (metric 2133.6 x 10058.4 MM,
//   21.4606 M2). A width edited to 3.5 FEET beside a saved 8 x 5 FEET of
//   40 SF: 8 x 3.5 = 28 SF is short, so the length is 40 / 3.5 = 11.4286
//   FEET (metric 3483.43 MM), noted on the run that drops the 8 FEET.
TEST(SolidsValueRules, RectangularScreenKeepsItsGivenDimensions) {
  const auto screen = [](double flow, const json& own) {
    OneItem item{"EVS", "RECTANGLE", own};
    item.inlet = {{"SOLID MASS FLOW", Quantity(flow, "LB/H")}};
    return OneItemDocument(item);
  };
  const auto dimensions = [](double length_ft, double width_ft, double area_sf) {
    return std::vector<value_rule_table::Expect>{
        Number("XCOMP", "X-1", "CpLength", length_ft, "FEET"),
        Number("XCOMP", "X-1", "CpWidth", width_ft, "FEET"),
        Number("XCOMP", "X-1", "CpSurfaceArea", area_sf, "SF")};
  };
  const json width_10 = {{"CpWidth", Quantity(10, "FEET")}};
  const auto with_count = [](std::vector<value_rule_table::Expect> expects, const char* count) {
    expects.push_back(Text("XCOMP", "X-1", "CpNumberItems", count));
    return expects;
  };
  // What a run wrote for a screen, with the width then edited.
  const auto edited_width = [](const json& length, const json& width, const json& area) {
    return json{{"CpLength", length},
                {"CpWidth", width},
                {"CpSurfaceArea", area},
                {"CpNumberItems", "1"},
                {"CpNumberDecks", "1"}};
  };
  const char* const kPastLargest =
      "The screen at the given width, 33 FEET, is 231 SF: more than the 192 SF of the largest "
      "screen the sizing makes.";
  value_rule_table::CheckRows({
      {"screen, \"CpWidth\" 10 FEET at 20 SF", screen(120000, width_10), {}, 0,
       dimensions(6, 10, 60), {}, {}, true},
      {"screen, \"CpWidth\" 10 FEET at 20 SF: the note on the first run",
       screen(120000, width_10), {}, 0, dimensions(6, 10, 60),
       {"The length the area needs at the given width, 2 FEET, is under the shortest built, "
        "6 FEET: the screen is 6 FEET long and its area 60 SF."},
       {}, false},
      {"screen, metric, \"CpWidth\" 3000 MM at 20 SF",
       Metric(screen(120000, {{"CpWidth", Quantity(3000, "MM")}})), {}, 0,
       {Number("XCOMP", "X-1", "CpLength", 1828.8, "MM"),
        Number("XCOMP", "X-1", "CpWidth", 3000, "MM"),
        Number("XCOMP", "X-1", "CpSurfaceArea", 5.4864, "M2")},
       {}, {}, true},
      {"screen, a saved 6 x 10 FEET and 60 SF",
       screen(120000, {{"CpLength", Quantity(6, "FEET")},
                       {"CpWidth", Quantity(10, "FEET")},
                       {"CpSurfaceArea", Quantity(60, "SF")}}),
       {}, 0, dimensions(6, 10, 60), {}, {"is under the shortest built"}, true},
      {"screen, \"CpLength\" 4 FEET at 20 SF",
       screen(120000, {{"CpLength", Quantity(4, "FEET")}}), {}, 0,
       dimensions(6, 20.0 / 6.0, 20), {}, {}, true},
      {"screen, metric, \"CpLength\" 1219.2 MM at 20 SF",
       Metric(screen(120000, {{"CpLength", Quantity(1219.2, "MM")}})), {}, 0,
       {Number("XCOMP", "X-1", "CpLength", 1828.8, "MM"),
        Number("XCOMP", "X-1", "CpWidth", 1016, "MM"),
        Number("XCOMP", "X-1", "CpSurfaceArea", 20, "SF")},
       {}, {}, true},
      {"screen, \"CpLength\" 5 FEET at 100 SF",
       screen(600000, {{"CpLength", Quantity(5, "FEET")}}), {}, 0,
       dimensions(6, 100.0 / 6.0, 100), {}, {}, true},
      {"screen, \"CpWidth\" 4 FEET at 40 SF (control)",
       screen(240000, {{"CpWidth", Quantity(4, "FEET")}}), {}, 0, dimensions(10, 4, 40), {},
       {"is under the shortest built"}, true},
      {"screen, \"CpLength\" 7 and \"CpWidth\" 33 FEET at 192 SF",
       screen(1152000, {{"CpLength", Quantity(7, "FEET")}, {"CpWidth", Quantity(33, "FEET")}}),
       {}, 0, with_count(dimensions(7, 33, 231), "1"), {kPastLargest}, {}, true},
      {"screen, metric, \"CpLength\" 2133.6 and \"CpWidth\" 10058.4 MM at 192 SF",
       Metric(screen(1152000, {{"CpLength", Quantity(2133.6, "MM")},
                               {"CpWidth", Quantity(10058.4, "MM")}})),
       {}, 0,
       with_count({Number("XCOMP", "X-1", "CpLength", 2133.6, "MM"),
                   Number("XCOMP", "X-1", "CpWidth", 10058.4, "MM"),
                   Number("XCOMP", "X-1", "CpSurfaceArea", 21.46060224, "M2")},
                  "1"),
       {kPastLargest}, {}, true},
      {"screen, a saved 8 x 5 FEET of 40 SF, \"CpWidth\" edited to 3.5 FEET",
       screen(240000, edited_width(Quantity(8, "FEET"), Quantity(3.5, "FEET"),
                                   Quantity(40, "SF"))),
       {}, 0, with_count(dimensions(40.0 / 3.5, 3.5, 40), "1"), {}, {}, true},
      {"screen, a saved 8 x 5 FEET of 40 SF, \"CpWidth\" edited: the note",
       screen(240000, edited_width(Quantity(8, "FEET"), Quantity(3.5, "FEET"),
                                   Quantity(40, "SF"))),
       {}, 0, dimensions(40.0 / 3.5, 3.5, 40),
       {"The length held, 8 FEET, makes 28 SF with the given width, 3.5 FEET, short of the 40 "
        "SF needed: it is not kept, and the length is worked from the area at the given "
        "width."},
       {}, false},
      {"screen, metric, a saved 2438.4 x 1524 MM, \"CpWidth\" edited to 1066.8 MM",
       Metric(screen(240000, edited_width(Quantity(2438.4, "MM"), Quantity(1066.8, "MM"),
                                          Quantity(3.7161216, "M2")))),
       {}, 0,
       with_count({Number("XCOMP", "X-1", "CpLength", 40.0 / 3.5 * 304.8, "MM"),
                   Number("XCOMP", "X-1", "CpWidth", 1066.8, "MM"),
                   Number("XCOMP", "X-1", "CpSurfaceArea", 40, "SF")},
                  "1"),
       {}, {}, true},
  });
}

// A bag filter's air-to-cloth ratio is the gas of one unit over its cloth,
// also where the efficiency enlarges the cloth.
//   54 000 LB/H at 0.075 PCF = 720 000 CFH. "CLOTH BAY" at 2.5 CFM/SF:
//   720 000 / 60 / 2.5 = 4800 SF, / 0.9 = 5333.33 SF, so 720 000 / 60 /
//   5333.33 = 2.25 CFM/SF. "PULSE SHKR" at 10: 1200 SF / 0.9 = 1333.33 SF,
//   ratio 9. Control without an efficiency: 4800 SF at 2.5.
TEST(SolidsValueRules, BagFilterRatioIsTheGasOverTheCloth) {
  const auto bag = [](const char* code, bool efficiency) {
    OneItem item{"EDC", code};
    item.inlet = {{"VAPOR MASS FLOW", Quantity(54000, "LB/H")},
                  {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    if (efficiency) item.block = {{"EFFICIENCY OF CYCLONE (SIM)", 90}};
    return OneItemDocument(item);
  };
  const auto results = [](double area_sf, double ratio) {
    return std::vector<value_rule_table::Expect>{
        Number("XCOMP", "X-1", "CpSurfaceArea", area_sf, "SF"),
        Number("XCOMP", "X-1", "CpAirMediaRatio", ratio, ""),
        Number("XCOMP", "X-1", "CpGasFlowrate", 720000, "CFH")};
  };
  value_rule_table::CheckRows({
      {"cloth bay, efficiency 90", bag("CLOTH BAY", true), {}, 0,
       results(4800.0 / 0.9, 2.25), {}, {}, true},
      {"cloth bay, efficiency 90, metric", Metric(bag("CLOTH BAY", true)), {}, 0,
       results(4800.0 / 0.9, 2.25), {}, {}, true},
      {"pulse shaker, efficiency 90", bag("PULSE SHKR", true), {}, 0,
       results(1200.0 / 0.9, 9.0), {}, {}, true},
      {"pulse shaker, efficiency 90, metric", Metric(bag("PULSE SHKR", true)), {}, 0,
       results(1200.0 / 0.9, 9.0), {}, {}, true},
      {"cloth bay without an efficiency (control)", bag("CLOTH BAY", false), {}, 0,
       results(4800.0, 2.5), {}, {}, true},
  });
}

// A count of units is whole: one given as a fraction is the next whole one,
// warned on the run that reads it, and every count is written as whole
// digits, read back the same.
//   README cyclone (120 000 CFH) with 2.5 items or 2.5 cyclones: 3
//   cyclones of 40 000 CFH, (16 / 2.5 x 11.111 / 150)^0.5 / 0.9 = 0.76503
//   FEET. Water cyclone with 2.5 per manifold: 3. Cartridge filter,
//   1 248 000 LB/H of water at 62.4 PCF = 20 000 CFH, / 9624 CFH a filter:
//   3 filters of 9624 CFH, written "3".
TEST(SolidsValueRules, CountsAreWhole) {
  const auto cyclone_with = [](const json& own, const json& block) {
    OneItem item = ReadmeCyclone();
    item.own = own;
    for (const auto& [slot, value] : block.items()) item.block[slot] = value;
    return OneItemDocument(item);
  };
  const std::vector<value_rule_table::Expect> three_cyclones = {
      Text("XCOMP", "X-1", "CpNumberItems", "3"),
      Number("XCOMP", "X-1", "CpGasFlowrate", 40000, "CFH"),
      Number("XCOMP", "X-1", "CpCycloneDiameter", CycloneDiameterFt(40000), "FEET")};
  const json items_2_5 = {{"CpNumberItems", 2.5}};
  OneItem water{"ESE", "WATER CYCL",
                {{"CpCycloneDiameter", Quantity(1, "FEET")}, {"CpNumberCyclonesPerManifold", 2.5}}};
  water.inlet = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                 {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem cartridge{"EF", "CARTRIDGE"};
  cartridge.inlet = {{"LIQUID MASS FLOW", Quantity(1248000, "LB/H")},
                     {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  value_rule_table::CheckRows({
      {"cyclone, \"CpNumberItems\" 2.5", cyclone_with(items_2_5, json::object()), {}, 0,
       three_cyclones, {}, {}, true},
      {"cyclone, \"CpNumberItems\" 2.5: the warning", cyclone_with(items_2_5, json::object()),
       {}, 0, three_cyclones, {"Object \"X-1\": \"CpNumberItems\" of 2.5 is not a whole count: it is made whole upwards, 3."}, {},
       false},
      {"cyclone, \"CpNumberItems\" 2.5, metric", Metric(cyclone_with(items_2_5, json::object())),
       {}, 0, three_cyclones, {}, {}, true},
      {"cyclone, block \"NUMBER OF CYCLONE\" 2.5",
       cyclone_with(json::object(), {{"NUMBER OF CYCLONE", 2.5}}), {}, 0, three_cyclones,
       {"Object \"B\": \"NUMBER OF CYCLONE\" of 2.5 is not a whole count: it is made whole upwards, 3."}, {}, false},
      {"cyclone, block \"NUMBER OF CYCLONE\" 2.5, three runs",
       cyclone_with(json::object(), {{"NUMBER OF CYCLONE", 2.5}}), {}, 0, three_cyclones, {}, {},
       true},
      {"cyclone, \"CpNumberItems\" 3 (control)", cyclone_with({{"CpNumberItems", 3}}, {}), {}, 0,
       three_cyclones, {}, {"is not a whole count"}, true},
      {"water cyclone, 2.5 per manifold", OneItemDocument(water), {}, 0,
       {Text("XCOMP", "X-1", "CpNumberCyclonesPerManifold", "3")},
       {"Object \"X-1\": \"CpNumberCyclonesPerManifold\" of 2.5 is not a whole count: it is made whole upwards, 3."}, {}, false},
      {"water cyclone, 2.5 per manifold, metric, three runs", Metric(OneItemDocument(water)), {},
       0, {Text("XCOMP", "X-1", "CpNumberCyclonesPerManifold", "3")}, {}, {}, true},
      {"cartridge filter, 3 filters", OneItemDocument(cartridge), {}, 0,
       {Text("XCOMP", "X-1", "CpNumberItems", "3"),
        Number("XCOMP", "X-1", "CpLiquidFlowrate", 9624, "CFH")},
       {}, {}, true},
      {"cartridge filter, 3 filters, metric", Metric(OneItemDocument(cartridge)), {}, 0,
       {Text("XCOMP", "X-1", "CpNumberItems", "3"),
        Number("XCOMP", "X-1", "CpLiquidFlowrate", 9624, "CFH")},
       {}, {}, true},
  });
}

// Known item type codes are known in any case and spacing: each sizes as
// its upper-case code.
//   README cyclone: 120 000 CFH, (16 / 2.5 x 33.333 / 150)^0.5 / 0.9 =
//   1.32508 FEET. "SCROLL CON" centrifuge, 100 100 LB/H of water at 62.4
//   PCF = 1604.17 CFH = 200 GPM (8.020833 CFH a GPM): 10^((200 + 1075) /
//   928.57) = 23.61 INCHES. Oslo crystallizer, 1.3E6 LB/H / 572 000 LB/H a
//   unit: 3 of 572 000 LB/H.
TEST(SolidsValueRules, ItemCodesIgnoreCaseAndBlanks) {
  const auto cyclone = [](const char* code, bool metric) {
    const std::string document = OneItemDocument(ReadmeCyclone(code));
    return metric ? Metric(document) : document;
  };
  const std::vector<value_rule_table::Expect> cyclone_results = {
      Number("XCOMP", "X-1", "CpCycloneDiameter", CycloneDiameterFt(120000), "FEET"),
      Number("XCOMP", "X-1", "CpGasFlowrate", 120000, "CFH")};
  const auto centrifuge = [](const char* code) {
    OneItem item{"ECT", code};
    item.inlet = {{"LIQUID MASS FLOW", Quantity(100100, "LB/H")},
                  {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
    return OneItemDocument(item);
  };
  const double gpm = 100100.0 / 62.4 / (60.0 * 0.133680556);
  const double bowl_in = std::pow(10.0, (gpm + 1075.0) / 928.57);
  const auto crystallizer = [](const char* code) {
    OneItem item{"ECRY", code};
    item.exit = {{"SOLID MASS FLOW", Quantity(1.3e6, "LB/H")}};
    return OneItemDocument(item);
  };
  const std::vector<value_rule_table::Expect> oslo = {
      Text("XCOMP", "X-1", "CpNumberItems", "3"),
      Number("XCOMP", "X-1", "CpCrystallizerRate", 572000, "LB/H")};
  value_rule_table::CheckRows({
      {"dust collector \"cyclone\"", cyclone("cyclone", false), {}, 0, cyclone_results, {}, {},
       true},
      {"dust collector \"Cyclone \", metric", cyclone("Cyclone ", true), {}, 0, cyclone_results,
       {}, {}, true},
      {"dust collector \"CYCLONE\" (control)", cyclone("CYCLONE", false), {}, 0, cyclone_results,
       {}, {}, true},
      {"centrifuge \"scroll  con\"", centrifuge("scroll  con"), {}, 0,
       {Number("XCOMP", "X-1", "CpCentrifugeDiameter", bowl_in, "INCHES", 1e-4)}, {}, {}, true},
      {"centrifuge \"SCROLL CON\" (control)", centrifuge("SCROLL CON"), {}, 0,
       {Number("XCOMP", "X-1", "CpCentrifugeDiameter", bowl_in, "INCHES", 1e-4)}, {}, {}, true},
      {"crystallizer \"oslo\"", crystallizer("oslo"), {}, 0, oslo, {}, {}, true},
      {"crystallizer \"OSLO\" (control)", crystallizer("OSLO"), {}, 0, oslo, {}, {}, true},
  });
}

// A liquid cyclone without its diameter fails in Size, and a cyclone count
// no int holds, or not finite, fails naming the slot; nothing is written.
//   README cyclone with "CpGasFlowrate" 1 CFH on the record: 1E308 LB/H at
//   0.075 PCF is no finite flow (1.3E309 CFH), so neither is the count;
//   1E308 LB/H at 1 PCF is 1E308 cyclones of 1 CFH, beyond 2147483647;
//   2147483647 LB/H at 1 PCF is 2147483647 cyclones, the largest count, and
//   stands; one more is beyond it.
TEST(SolidsValueRules, FailuresNameTheirCause) {
  OneItem separator{"ESE", "OIL WATER"};
  separator.inlet = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                     {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  const auto one_cfh_cyclone = [](double flow, double density) {
    OneItem item = ReadmeCyclone();
    item.own = {{"CpGasFlowrate", Quantity(1, "CFH")}};
    item.inlet["VAPOR MASS FLOW"] = Quantity(flow, "LB/H");
    item.inlet["VAPOR MASS DENSITY"] = Quantity(density, "PCF");
    return OneItemDocument(item);
  };
  // The item's own "CpGasFlowrate" stays as the user gave it.
  const std::vector<value_rule_table::Expect> nothing = {
      Absent("XCOMP", "X-1", "CpNumberItems"), Absent("XCOMP", "X-1", "CpCycloneDiameter"),
      Absent("XCOMP", "X-1", "CpAirTemperature"), Number("XCOMP", "X-1", "CpGasFlowrate", 1, "CFH")};
  value_rule_table::CheckRows({
      {"oil-water separator without a diameter", OneItemDocument(separator), {}, 1,
       {Absent("XCOMP", "X-1", "CpDiameterWidth"), Absent("XCOMP", "X-1", "CpLiquidFlowrate")},
       {"Size failed: Diameter has to be provided"}, {"sizing errors:"}, true},
      {"cyclone, a count that is not finite", one_cfh_cyclone(1e308, 0.075), {}, 1, nothing,
       {"Result \"CpNumberItems\" could not be written: its value is not a finite number."}, {},
       true},
      {"cyclone, 1E308 cyclones", one_cfh_cyclone(1e308, 1.0), {}, 1, nothing,
       {"beyond the largest count, 2147483647"}, {}, true},
      {"cyclone, 2147483648 cyclones", one_cfh_cyclone(2147483648.0, 1.0), {}, 1, nothing,
       {"beyond the largest count, 2147483647"}, {}, true},
      {"cyclone, 2147483647 cyclones, the largest count", one_cfh_cyclone(2147483647.0, 1.0), {},
       0, {Text("XCOMP", "X-1", "CpNumberItems", "2147483647"),
           Number("XCOMP", "X-1", "CpGasFlowrate", 1, "CFH")},
       {}, {"beyond the largest count"}, true},
  });
}

// A screen's "SOLID FRACTION" is a fraction of the stream's total: a number
// carrying PERCENT is read as one ({50, "PERCENT"} is 0.5), and one outside
// (0, 1] is warned and not used, the stream then giving no solids.
//   240 000 LB/H at 0.5: 120 000 LB/H = 60 TPH, / 3 TPH/SF = 20 SF, one
//   screen 6 x 3.333 FEET. At 100 PERCENT or 1: 240 000 LB/H = 40 SF, 8 x 5.
//   Beside an inlet of 240 000 LB/H of solids (40 SF), a second inlet of
//   400 000 LB/H at 1.5, -0.25 or 100.0001 PERCENT adds nothing: 40 SF (it
//   added 600 000, -100 000 and 400 000.4 LB/H). At 0.5 (control) it adds
//   200 000: 440 000 LB/H = 220 TPH = 73.333 SF, 5 FEET wide, 14.667 long.
TEST(SolidsValueRules, ScreenSolidFractionIsAFraction) {
  const auto single = [](const json& fraction) {
    OneItem item{"EVS", "RECTANGLE"};
    item.inlet = {{"TOTAL MASS FLOW", Quantity(240000, "LB/H")}, {"SOLID FRACTION", fraction}};
    return OneItemDocument(item);
  };
  const auto beside_solids = [](const json& fraction) {
    OneItem item{"EVS", "RECTANGLE"};
    item.inlet = {{"SOLID MASS FLOW", Quantity(240000, "LB/H")}};
    return WithSecondStream(
        item, true,
        {{"TOTAL MASS FLOW", Quantity(400000, "LB/H")}, {"SOLID FRACTION", fraction}});
  };
  const auto screen = [](double area_sf, double length_ft, double width_ft) {
    return std::vector<value_rule_table::Expect>{
        Text("XCOMP", "X-1", "CpNumberItems", "1"),
        Number("XCOMP", "X-1", "CpSurfaceArea", area_sf, "SF"),
        Number("XCOMP", "X-1", "CpLength", length_ft, "FEET"),
        Number("XCOMP", "X-1", "CpWidth", width_ft, "FEET")};
  };
  value_rule_table::CheckRows({
      {"screen, {50, \"PERCENT\"} of 240 000 LB/H", single(Quantity(50, "PERCENT")), {}, 0,
       screen(20, 6, 20.0 / 6.0), {}, {"SOLID FRACTION"}, true},
      {"screen, {50, \"PERCENT\"} of 240 000 LB/H, metric",
       Metric(single(Quantity(50, "PERCENT"))), {}, 0, screen(20, 6, 20.0 / 6.0), {},
       {"SOLID FRACTION"}, true},
      {"screen, 0.5 of 240 000 LB/H (control)", single(0.5), {}, 0, screen(20, 6, 20.0 / 6.0),
       {}, {"SOLID FRACTION"}, true},
      {"screen, {100, \"PERCENT\"}, at the limit", single(Quantity(100, "PERCENT")), {}, 0,
       screen(40, 8, 5), {}, {"SOLID FRACTION"}, true},
      {"screen, 1, at the limit", single(1), {}, 0, screen(40, 8, 5), {}, {"SOLID FRACTION"},
       true},
      {"screen, 1.5 beside 240 000 LB/H of solids", beside_solids(1.5), {}, 0, screen(40, 8, 5),
       {"\"SOLID FRACTION\""}, {}, true},
      {"screen, -0.25 beside 240 000 LB/H of solids", beside_solids(-0.25), {}, 0,
       screen(40, 8, 5), {"\"SOLID FRACTION\""}, {}, true},
      {"screen, {100.0001, \"PERCENT\"} beside 240 000 LB/H of solids, metric",
       Metric(beside_solids(Quantity(100.0001, "PERCENT"))), {}, 0, screen(40, 8, 5),
       {"\"SOLID FRACTION\""}, {}, true},
      {"screen, 0.5 beside 240 000 LB/H of solids (control)", beside_solids(0.5), {}, 0,
       screen(440000.0 / 2000.0 / 3.0, 440000.0 / 2000.0 / 3.0 / 5.0, 5), {},
       {"SOLID FRACTION"}, true},
      {"screen, 1.5 alone: no solids", single(1.5), {}, 1,
       {Absent("XCOMP", "X-1", "CpSurfaceArea"), Absent("XCOMP", "X-1", "CpLength")},
       {"\"SOLID FRACTION\"", "No inlet solid flow specified."}, {}, true},
  });
}

// The dust collector reads its air temperature criterion as a temperature:
// one no gas can have is warned and the default stands.
//   README cyclone whose inlet gives no "TEMPERATURE": criterion
//   "Air Cooler Inlet Temperature" {-1000, "DEG F"} is below absolute zero:
//   87 DEG F (30.5556 DEG C). Control {100, "DEG F"}: 100 DEG F.
TEST(SolidsValueRules, AirTemperatureCriterionIsATemperature) {
  const auto cyclone = [](const json& criterion, bool metric) {
    OneItem item = ReadmeCyclone();
    item.inlet.erase("TEMPERATURE");
    json document = json::parse(OneItemDocument(item));
    document["design_criteria"]["EDC CYCLONE"]["Air Cooler Inlet Temperature"] = criterion;
    if (metric) document["project"]["unit_set"] = "metric";
    return document.dump();
  };
  value_rule_table::CheckRows({
      {"cyclone, criterion -1000 DEG F", cyclone(Quantity(-1000, "DEG F"), false), {}, 0,
       {Number("XCOMP", "X-1", "CpAirTemperature", 87, "DEG F")},
       {"\"Air Cooler Inlet Temperature\""}, {}, true},
      {"cyclone, criterion -1000 DEG F, metric", cyclone(Quantity(-1000, "DEG F"), true), {}, 0,
       {Number("XCOMP", "X-1", "CpAirTemperature", 87, "DEG F")},
       {"\"Air Cooler Inlet Temperature\""}, {}, true},
      {"cyclone, criterion 100 DEG F (control)", cyclone(Quantity(100, "DEG F"), false), {}, 0,
       {Number("XCOMP", "X-1", "CpAirTemperature", 100, "DEG F")}, {},
       {"\"Air Cooler Inlet Temperature\""}, true},
  });
}

// A negative input of the user's is warned, with the number and units the
// user wrote, and not used; the item sizes as without it.
//   Crusher, 240 000 LB/H = 2 tons a minute, mantle 0.5 FEET: 28.5142 HP
//   (as in the first table), "CpDriverPower" -50 HP (metric -37.285 KW)
//   not used. Filter "MEMBRANE": 3120 LB/H at 93.6 PCF = 33.333 CFH, /
//   0.033 x 0.0833 = 84.141 SF, "CpSurfaceArea" -50 SF not used. Oslo
//   crystallizer, 1.3E6 LB/H: 3 of 572 000 LB/H, "CpCrystallizerRate" -5000
//   LB/H not used. Spray dryer, 10 000 LB/H of liquid in and 1 LB/H out:
//   9999 LB/H evaporated, "CpEvaporationRate" -3000 LB/H not used.
TEST(SolidsValueRules, NegativeInputsAreWarned) {
  OneItem crusher{"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}};
  crusher.exit = Solids(240000);
  const double crusher_hp = 1.46 * 2.0 * 13.81 * (1.0 / std::sqrt(0.5) - 1.0 / std::sqrt(2.0));
  OneItem filter{"EF", "MEMBRANE", {{"CpSurfaceArea", Quantity(-50, "SF")}}};
  filter.inlet = {{"SOLID MASS FLOW", Quantity(3120, "LB/H")},
                  {"LIQUID MASS FLOW", Quantity(6240, "LB/H")},
                  {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem crystallizer{"ECRY", "OSLO", {{"CpCrystallizerRate", Quantity(-5000, "LB/H")}}};
  crystallizer.exit = Solids(1.3e6);
  OneItem dryer{"ED", "SPRAY", {{"CpEvaporationRate", Quantity(-3000, "LB/H")}}};
  dryer.inlet = {{"LIQUID MASS FLOW", Quantity(10000, "LB/H")}};
  const auto with_own = [](OneItem item, const char* slot, const json& value) {
    item.own[slot] = value;
    return OneItemDocument(item);
  };
  // Counts: a negative one counts nothing and is said. README screen,
  // 240 000 LB/H = 120 TPH / 3 TPH/SF = 40 SF, 5 FEET wide and 8 long, one
  // item as without the count. Bag filter of 54 000 LB/H at 0.075 PCF =
  // 720 000 CFH laid out as 4 cells of 20 bags of 10 SF: with the block's
  // -2 cells being cleaned left out, 10 x 20 x 4 = 800 SF and 720 000 / 60
  // / 800 = 15 CFM/SF (taken as it stood, 10 x 20 x (4 + 2) = 1200 SF and
  // 10); the control, 1 cell cleaned: 10 x 20 x 3 = 600 SF, 20 CFM/SF.
  OneItem screen{"EVS", "RECTANGLE"};
  screen.inlet = Solids(240000);
  const auto bag_cleaning = [](double cleaned) {
    OneItem bag{"EDC", "CLOTH BAY",
                {{"BAGHOUSE FILTER AREA/BAG", Quantity(10, "SF")},
                 {"NUMBER OF BAGS/CELL", 20},
                 {"CpNumberCells", 4}}};
    bag.block = {{"NUMBER OF CELLS BEING CLEANED", cleaned}};
    bag.inlet = {{"VAPOR MASS FLOW", Quantity(54000, "LB/H")},
                 {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    return OneItemDocument(bag);
  };
  const auto cloth = [](double area_sf, double ratio) {
    return std::vector<value_rule_table::Expect>{
        Number("XCOMP", "X-1", "CpSurfaceArea", area_sf, "SF"),
        Number("XCOMP", "X-1", "CpAirMediaRatio", ratio, "")};
  };
  // The result is written over the user's negative entry, so only the first
  // run meets the entry and warns; every run writes the same figure.
  struct Case {
    const char* name;
    std::string document;
    std::vector<value_rule_table::Expect> expects;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"crusher, \"CpDriverPower\" -50 HP", with_own(crusher, "CpDriverPower", Quantity(-50, "HP")),
       {Number("XCOMP", "X-1", "CpDriverPower", crusher_hp, "HP")},
       "\"CpDriverPower\" of -50 HP is not above 0: it is not used."},
      {"crusher, metric, \"CpDriverPower\" -37.285 KW",
       Metric(with_own(crusher, "CpDriverPower", Quantity(-37.285, "KW"))),
       {Number("XCOMP", "X-1", "CpDriverPower", crusher_hp, "HP")},
       "\"CpDriverPower\" of -37.285 KW is not above 0: it is not used."},
      {"filter, \"CpSurfaceArea\" -50 SF", OneItemDocument(filter),
       {Number("XCOMP", "X-1", "CpSurfaceArea", 3120.0 / 93.6 / 0.033 * 0.0833, "SF")},
       "\"CpSurfaceArea\" of -50 SF is not above 0: it is not used."},
      {"Oslo crystallizer, \"CpCrystallizerRate\" -5000 LB/H", OneItemDocument(crystallizer),
       {Text("XCOMP", "X-1", "CpNumberItems", "3"),
        Number("XCOMP", "X-1", "CpCrystallizerRate", 572000, "LB/H")},
       "\"CpCrystallizerRate\" of -5000 LB/H is not above 0: it is not used."},
      {"spray dryer, \"CpEvaporationRate\" -3000 LB/H", OneItemDocument(dryer),
       {Number("XCOMP", "X-1", "CpEvaporationRate", 9999, "LB/H")},
       "\"CpEvaporationRate\" of -3000 LB/H is not above 0: it is not used."},
      {"screen, \"CpNumberItems\" -3", with_own(screen, "CpNumberItems", -3),
       {Number("XCOMP", "X-1", "CpSurfaceArea", 40, "SF"),
        Number("XCOMP", "X-1", "CpWidth", 5, "FEET"),
        Number("XCOMP", "X-1", "CpLength", 8, "FEET")},
       "Object \"X-1\": \"CpNumberItems\" of -3 is no count of 1 or more: it is not used."},
      {"screen, metric, \"CpNumberItems\" -3", Metric(with_own(screen, "CpNumberItems", -3)),
       {Number("XCOMP", "X-1", "CpSurfaceArea", 40, "SF"),
        Number("XCOMP", "X-1", "CpLength", 8, "FEET")},
       "Object \"X-1\": \"CpNumberItems\" of -3 is no count of 1 or more: it is not used."},
      {"bag filter, block \"NUMBER OF CELLS BEING CLEANED\" -2", bag_cleaning(-2),
       cloth(800, 15),
       "Object \"B\": \"NUMBER OF CELLS BEING CLEANED\" of -2 is no count of 1 or more: it is "
       "not used."},
      {"bag filter, metric, block \"NUMBER OF CELLS BEING CLEANED\" -2", Metric(bag_cleaning(-2)),
       cloth(800, 15),
       "Object \"B\": \"NUMBER OF CELLS BEING CLEANED\" of -2 is no count of 1 or more: it is "
       "not used."},
  };
  std::vector<value_rule_table::Row> rows;
  for (const Case& one : cases) {
    rows.push_back({std::string(one.name) + ": the warning", one.document, {}, 0, one.expects,
                    {one.warning}, {}, false});
    rows.push_back({std::string(one.name) + ": three runs", one.document, {}, 0, one.expects, {},
                    {}, true});
  }
  rows.push_back({"crusher (control)", OneItemDocument(crusher), {}, 0,
                  {Number("XCOMP", "X-1", "CpDriverPower", crusher_hp, "HP")}, {},
                  {"is not above 0"}, true});
  rows.push_back({"bag filter, 1 cell being cleaned (control)", bag_cleaning(1), {}, 0,
                  cloth(600, 20), {}, {"is not above 0"}, true});
  value_rule_table::CheckRows(rows);
}
