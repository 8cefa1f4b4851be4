// The thermal design through the exchanger's Size in the host's batch and
// screen orders: a negative duty is designed with its magnitude on both.
#include <gtest/gtest.h>

#include <string>

#include "ex3_test_support.h"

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
