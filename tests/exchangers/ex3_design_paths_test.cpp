// The thermal design through the exchanger's Size in the host's batch and
// screen orders: a negative duty is designed with its magnitude on both.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "ex3_test_support.h"
#include "host/kvbsob.h"

using namespace ex3_test;

namespace {

// The two-stream exchanger E-201 of ex1_plant.json (figures in
// ex3_design_driver_test.cpp: area 417.77 SF), its duty given as -3.6E6
// BTU/H on the project item.
std::string NegativeDutyPlant() {
  std::string text = ReadFixture("ex1_plant.json");
  const std::string anchor = "\"SIDE FOR HOT STREAM\": \"Shell\"";
  const std::size_t at = text.find(anchor);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    text.insert(at + anchor.size(), ", \"DUTY\": { \"value\": -3.6e6, \"units\": \"BTU/H\" }");
  return text;
}

// E-201 of ex1_plant.json turned into the shells-in-series case: hot 300 ->
// 170 DEG F at 20,000 LB/H and cp 0.8, cold 90 -> 250 at 13,000 LB/H and cp
// 1.0 (R 0.8125, one shell's F 0.34351), three shells (F 0.89685 over the
// counter-current LMTD 63.829, ex3_mtd_test.cpp).
std::string SeriesPlant() {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex1_plant.json"));
  auto& streams = doc["streams"]["PROCESS"];
  const struct {
    const char* name;
    double t, flow, cp;
  } ends[] = {{"H1", 300, 20000, 0.8}, {"H2", 170, 20000, 0.8}, {"C1", 90, 13000, 1.0},
              {"C2", 250, 13000, 1.0}};
  for (const auto& end : ends) {
    auto& slots = streams[end.name]["slots"];
    slots["TEMPERATURE"]["value"] = end.t;
    slots["TOTAL MASS FLOW"]["value"] = end.flow;
    slots["LIQUID MASS FLOW"]["value"] = end.flow;
    slots["LIQUID SPECIFIC HEAT CAPACITY"]["value"] = end.cp;
  }
  doc["items"]["E-201"]["slots"]["CpNumberShells"] = 3;
  return doc.dump();
}

}  // namespace

TEST(Ex3DesignPaths, NegativeDutyInBothOrders) {
  for (bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen order" : "batch order");
    auto session = Install(NegativeDutyPlant());
    ASSERT_TRUE(session);
    auto hx = MakeHx(*session, "E201COMP");
    ASSERT_EQ(hx->GetLastInfo(), 1);
    EXPECT_EQ(hx->Rec().duty, -3.6e6);
    if (screen) {
      CStrList names;
      CStrList values;
      ASSERT_EQ(hx->ReturnValues(names, values), 1);
      hx->SetValues(names, values);
    }
    ASSERT_EQ(hx->Size(), 1);
    EXPECT_EQ(hx->Rec().duty, 3.6e6);
    EXPECT_NEAR(hx->Rec().area, 417.77, 5e-3);
    EXPECT_EQ(hx->Commit(), 1);
  }
}

// The train of shells keeps the exchanger's terminals, so the operating
// temperatures written are 300 (shell) and 250 (tube), not an inner shell's.
TEST(Ex3DesignPaths, ShellsInSeriesLeaveTheTerminalsInBothOrders) {
  for (bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen order" : "batch order");
    auto session = Install(SeriesPlant());
    ASSERT_TRUE(session);
    {
      auto hx = MakeHx(*session, "E201COMP");
      ASSERT_EQ(hx->GetLastInfo(), 1);
      if (screen) {
        CStrList names;
        CStrList values;
        ASSERT_EQ(hx->ReturnValues(names, values), 1);
        hx->SetValues(names, values);
      }
      ASSERT_EQ(hx->Size(), 1);
      const HX_INFO& r = hx->Rec();
      EXPECT_EQ(r.no_of_shells, 3);
      EXPECT_NEAR(r.f_factor, 0.89685, 5e-5);
      EXPECT_NEAR(r.lmtd, 63.829, 5e-4);
      EXPECT_EQ(r.shell_t_in, 300);
      EXPECT_EQ(r.shell_t_out, 170);
      EXPECT_EQ(r.tube_t_in, 90);
      EXPECT_EQ(r.tube_t_out, 250);
      EXPECT_GT(r.area, 0);
      // The overdesign 1.15 of the design criteria after the series area,
      // and a UA of the written F and LMTD.
      EXPECT_NEAR(r.area, r.raw_area * 1.15, 1e-9 * r.area);
      EXPECT_GT(r.ua, 0);
      EXPECT_NEAR(r.ua, r.duty / (r.f_factor * r.lmtd), 1e-9 * r.ua);
      EXPECT_FALSE(Has(hx->GetWarnings(), "Temperature Correction Factor"));
      EXPECT_EQ(hx->Commit(), 1);
    }
    CkvGenericObject component(session->Project(), "E201COMP", "E-201", 0, nullptr, 0);
    CkvSlot shell;
    CkvSlot tube;
    component.GetValue("CpOperatingTemperatureShell", shell);
    component.GetValue("CpOperatingTemperatureTube", tube);
    EXPECT_EQ(shell.Number(), 300);
    EXPECT_EQ(tube.Number(), 250);
  }
}
