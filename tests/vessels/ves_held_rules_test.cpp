// The storage tank's vapour free space typed on the sizing screen is held to
// the batch rule: a share above 100 % of the tank is said and not used.
#include <gtest/gtest.h>

#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

constexpr const char* kFreeSpace = "Vapor Free Space (% of Total Storage Vessel Volume)";

// TK-1 through the screen's order, the free space typed as a plain text: 150
// is no share (warned; the default 10 % stands), 100 is the whole tank and
// is taken, 10 is the default itself. With 10 %: 2000 LB/H / 50 PCF = 40
// CFH x 720 h = 28 800 CF / 0.9 = 32 000 CF, a tank of 42 by 23.5 FEET, as
// the batch row gives.
TEST(VesselHeldRules, AScreenVapourFreeSpaceAbove100PercentIsRefused) {
  const std::string refused = std::string("\"") + kFreeSpace +
                              "\" of 150 is no fraction between 0 and 1: it is not used.";
  const struct {
    const char* typed;
    bool warned;
    double free_space;  // PERCENT held after SetValues
  } rows[] = {{"150", true, 10.0}, {"100", false, 100.0}, {"10", false, 10.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    auto session = Install(ReadFixture("storage.json"));
    auto vessel = MakeVessel(*session, "TK1COMP");
    ASSERT_EQ(vessel->IsValid(), 1);
    vessel->GetLastInfo();
    CStrList shown_names;
    CStrList shown_values;
    ASSERT_EQ(vessel->ReturnValues(shown_names, shown_values), 1);
    // The screen as shown, the free space typed over.
    CStrList names;
    CStrList values;
    bool typed = false;
    for (int i = 0; shown_names.GetTextAt(i) != nullptr; ++i) {
      const std::string name = shown_names.GetTextAt(i);
      const char* value = shown_values.GetTextAt(i);
      names.Append(name.c_str());
      if (name == kFreeSpace) typed = true;
      values.Append(name == kFreeSpace ? row.typed : (value != nullptr ? value : ""));
    }
    ASSERT_TRUE(typed) << "the screen shows no free space";
    vessel->SetValues(names, values);
    EXPECT_EQ(vessel->GetWarnings().IsMember(refused.c_str()) != 0, row.warned);
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_NEAR(r.vapor_free_space, row.free_space, 1e-9);
    if (row.free_space >= 100.0) continue;
    ASSERT_EQ(vessel->Size(), 1);
    EXPECT_NEAR(r.diameter, 42.0, 1e-9);
    EXPECT_NEAR(r.height, 23.5, 1e-9);
  }
}

}  // namespace
