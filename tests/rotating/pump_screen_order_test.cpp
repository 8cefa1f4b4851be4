// The pump's mends on the host's screen order (GetLastInfo, ReturnValues,
// SetValues with the lists as returned, Size, Commit): the screen's own
// values never bring back what the batch order leaves out.
#include <gtest/gtest.h>

#include "tests/rotating/pump_test_support.h"

namespace {

using namespace pump_test;

void RunScreenOrder(CPumpObj& pump) {
  ASSERT_EQ(pump.GetLastInfo(), 1);
  CStrList names;
  CStrList values;
  ASSERT_EQ(pump.ReturnValues(names, values), 1);
  ASSERT_EQ(pump.SetValues(names, values), 1);
  pump.Size();
  pump.Commit();
}

// No inlet stream, so no inlet pressure: no head on the screen path either.
TEST(PumpScreenOrder, NoInletPressureGivesNoHead) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PNOINLETCOMP");
    RunScreenOrder(*pump);
    EXPECT_EQ(pump->GetPumpInfo().head, 0.0);
  }
  EXPECT_FALSE(DatabaseSlot(*session, "PNOINLETCOMP", "P-NOINLET", "CpFluidHead").IsValid());
}

// A category in other letters or of no pump category keeps the pump's
// result names, and the capacity written clears an earlier "Error".
TEST(PumpScreenOrder, ResultNamesAndOldErrorCleared) {
  for (const char* category : {"dcp", "XYZ"}) {
    SCOPED_TRACE(category);
    std::string text = ReplaceAll(ReadFixture("pump_liquid.json"), "\"category code\": \"DCP\"",
                                  std::string("\"category code\": \"") + category + "\"");
    text = ReplaceAll(text, "\"object name\": \"P-101\",",
                      "\"object name\": \"P-101\", \"Error\": \"left by an earlier run\",");
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto pump = MakePump(*session, "P101COMP");
    RunScreenOrder(*pump);
    EXPECT_TRUE(DatabaseSlot(*session, "P101COMP", "P-101", "CpLiquidFlowrate").IsNumber());
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpActualGasFlowrate").IsValid());
    EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "Error").IsValid());
  }
}

// An overdesign factor of 1.1e307 overflows the capacity (160.26 CFH x
// 1.1e307): the errors name it and nothing is written.
TEST(PumpScreenOrder, ResultThatIsNotFiniteIsNamed) {
  auto session = Install(ReplaceAll(ReadFixture("pump_liquid.json"),
                                    "\"Pump overdesign factor\": 1.1",
                                    "\"Pump overdesign factor\": 1.1e307"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  RunScreenOrder(*pump);
  EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpLiquidFlowrate").IsValid());
  EXPECT_EQ(pump->GetErrors().Joined("\n"),
            "Result \"CpLiquidFlowrate\" could not be written: its value is not a finite number.");
}

}  // namespace
