// The README exchanger sized through `dimensor size` with its streams' phase
// flows written as a simulator prints them: a total and a phase flow apart in
// the sixth figure, a partial boiler, and an inlet split half and half.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../app/app_test_support.h"
#include "hx_user_test_support.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;

// The written area in SF from a saved document's text; -1 when none.
double AreaSf(const std::string& bytes) {
  const json doc = json::parse(bytes, nullptr, false);
  if (doc.is_discarded()) return -1.0;
  const json& slots = doc["databases"]["E201COMP"]["E-201"]["slots"];
  if (!slots.contains("CpHeatTransferArea")) return -1.0;
  const json& area = slots["CpHeatTransferArea"];
  const double value = area["value"].get<double>();
  return area["units"] == "M2" ? value * kSfPerM2 : value;
}

constexpr const char* kTotal = "TOTAL MASS FLOW";
constexpr const char* kLiquid = "LIQUID MASS FLOW";
constexpr const char* kVapor = "VAPOR MASS FLOW";

// `stream` giving only the flows named, in `units`.
void Flows(json& doc, const char* stream,
           std::initializer_list<std::pair<const char*, double>> flows,
           const char* units = "LB/H") {
  json& slots = doc["streams"]["PROCESS"][stream]["slots"];
  for (const char* slot : {kTotal, kLiquid, kVapor}) slots.erase(slot);
  for (const auto& [slot, value] : flows) slots[slot] = Value(value, units);
}

// `stream` giving its total and one phase flow.
std::function<void(json&)> TotalAnd(const char* stream, double total, const char* phase,
                                    double flow, const char* units = "LB/H") {
  return [=](json& doc) { Flows(doc, stream, {{kTotal, total}, {phase, flow}}, units); };
}

// C1 given its liquid and vapour, boiled to C2's 45 000 of vapour.
std::function<void(json&)> SplitBoiled(double liquid, double vapor) {
  return [=](json& doc) {
    Flows(doc, "C1", {{kLiquid, liquid}, {kVapor, vapor}});
    Flows(doc, "C2", {{kVapor, 45000}});
  };
}

}  // namespace

// Every figure by hand from the README exchanger: hot 320 -> 200 DEG F,
// cold 80 -> 160; LMTD 40 / ln(160 / 120) = 139.0424; one 1-2 shell, R 1.5,
// P 1/3: F = sqrt(3.25) / 0.5 x ln(1.3333) / ln(1.767592 / 0.565741) =
// 0.910481, F x LMTD = 126.5954. Water's sensible 45,000 x 1 x 80 = 3.6E6
// BTU/H, its latent heat 970.3 BTU/LB.
//  - A phase flow apart from its total within 1E-5 of it is no phase: the
//    side is sensible, U = 1 / (0.006 + 0.002 / 0.75) = 115.385, area
//    3.6E6 / (115.385 x 126.5954) = 246.454 SF on every stream end (before:
//    vaporization, 2240.06 SF on C1/C2, 75.8321 SF on H1, H2 failed; with
//    the duty given 170.622 SF). 44,999.56 of 45,000 (0.44 apart) is within
//    it; 44,999.5 (0.5 apart, 1.1E-5) is past it: 0.5 LB/H boils, U from the
//    hot film alone 1 / 0.006 = 166.667, (3.6E6 + 0.5 x 970.3) / (166.667 x
//    126.5954) = 170.645 SF; 10 LB/H of vapour (2.2E-4) stays one: 171.082.
//  - A partial boiler (C2 45,000 with 20,000 of vapour) takes the latent
//    heat on the 20,000 that boil: 3.6E6 + 1.9406E7 = 2.3006E7 BTU/H,
//    1090.371 SF (before: every pound boiled, 4.72635E7, 2240.058 SF, which
//    a vapour above the total still gives).
//  - C1 half liquid, half vapour (22,500 each) boiled to 45,000 of vapour is
//    vaporization: the vapour's 45,000 x 0.48 x 80 = 1.728E6 and 22,500 x
//    970.3: 2.355975E7 BTU/H, 1116.616 SF (before: sensible, 81.90 SF);
//    22,499 / 22,501: 22,499 boil, 1116.571 SF (before: 2151.33 SF).
TEST(HxPhaseFlowsCommand, PrintedFlowsPartialBoilersAndHalfSplitsSizeOnTheFlowThatChangesPhase) {
  const struct {
    const char* name;
    std::function<void(json&)> edit;
    double area_sf;
    bool noted;  // a rounding note naming the stream
    const char* stream;
  } cases[] = {
      {"C2 printed apart", TotalAnd("C2", 45000, kLiquid, 44999.9), 246.454, true, "C2"},
      {"C1 printed apart", TotalAnd("C1", 45000, kLiquid, 44999.9), 246.454, true, "C1"},
      {"H1 printed apart", TotalAnd("H1", 50000, kLiquid, 49999.9), 246.454, true, "H1"},
      {"H2 printed apart", TotalAnd("H2", 50000, kLiquid, 49999.9), 246.454, true, "H2"},
      {"C2 printed apart in KG/H", TotalAnd("C2", 20411.66, kLiquid, 20411.65, "KG/H"), 246.454,
       true, "C2"},
      {"C2 printed apart, duty given",
       [](json& d) {
         TotalAnd("C2", 45000, kLiquid, 44999.9)(d);
         Record(d, "E201COMP", "E-201")["DUTY"] = Value(3.6e6, "BTU/H");
       },
       246.454, true, "C2"},
      {"C2 0.44 apart, within", TotalAnd("C2", 45000, kLiquid, 44999.56), 246.454, true, "C2"},
      {"C2 0.5 apart, past it", TotalAnd("C2", 45000, kLiquid, 44999.5), 170.645, false, "C2"},
      {"C2 with 10 of vapour", TotalAnd("C2", 45000, kLiquid, 44990), 171.082, false, "C2"},
      {"partial boiler", TotalAnd("C2", 45000, kVapor, 20000), 1090.371, false, "C2"},
      {"vapour above the total", TotalAnd("C2", 45000, kVapor, 50000), 2240.058, false, "C2"},
      {"half and half boiled", SplitBoiled(22500, 22500), 1116.616, false, "C1"},
      {"a pound past half", SplitBoiled(22499, 22501), 1116.571, false, "C1"},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.name);
      json doc = SampleIn("exchanger", unit_set);
      c.edit(doc);
      const std::string path = Scratch(doc, "phase_flows.json");
      const Runs runs = SizeThreeTimes(path, "E201COMP");
      for (int i = 0; i < 3; ++i) EXPECT_EQ(runs.status[i], 0) << "run " << i + 1 << runs.out[i];
      EXPECT_NEAR(AreaSf(runs.bytes[0]), c.area_sf, 1e-3);
      EXPECT_NEAR(AreaSf(runs.bytes[1]), c.area_sf, 1e-3);
      EXPECT_EQ(runs.bytes[1], runs.bytes[2]);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      const std::string notes = saved.ItemSlot("E-201", "Sizing Note(s)").value_or("");
      const std::string rounding =
          std::string("Stream \"") + c.stream + "\" gives a \"TOTAL MASS FLOW\" of";
      EXPECT_EQ(notes.find(rounding) != std::string::npos, c.noted) << notes;
      // Printed apart, no side is said to boil.
      if (c.noted) {
        EXPECT_EQ(saved.ItemSlot("E-201", "Sizing Warning(s)").value_or("").find("vaporization"),
                  std::string::npos);
      }
      app_test::RemoveScratch(path);
    }
  }
}

