// Tests of a vertical vessel whose liquid needs a diameter beyond the
// diameter search: refused where nothing larger holds it, sized where the
// vapour's diameter does, through the dimensor command in both unit sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

using doc_test::CommandRun;
using doc_test::ReplaceAll;

class VesselLiquidBeyondSearchTest : public VesselCommandTest {};

// The separator fixture's V-101 with other flows and category, and a given
// capacity when above 0.
std::string Separator(const char* liquid, const char* vapour, const char* category,
                      double capacity_cf, bool metric) {
  std::string text = ReadFixture("separator.json");
  text = ReplaceAll(text, R"("LIQUID MASS FLOW": { "value": 6000,)",
                    std::string(R"("LIQUID MASS FLOW": { "value": )") + liquid + ",");
  text = ReplaceAll(text, R"("VAPOR MASS FLOW": { "value": 90000,)",
                    std::string(R"("VAPOR MASS FLOW": { "value": )") + vapour + ",");
  text = Replace(text, R"("category code": "DVT")",
                 std::string(R"("category code": ")") + category + "\"");
  if (capacity_cf > 0.0)
    text = Replace(text, R"("object name": "V-101",)",
                   R"("object name": "V-101", "CpLiquidVolume": { "value": )" +
                       std::to_string(capacity_cf) + R"(, "units": "CF" },)");
  if (metric) text = Replace(text, R"("unit_set": "english")", R"("unit_set": "metric")");
  return text;
}

// Liquid 45 PCF held 10 min at L/D 3; the vapour space 2 ft (600 mm =
// 1.9685 ft metric) over the liquid, 0.5 ft (150 mm = 0.4921 ft) below it.
// The vapour, 90 000 LB/H at 0.6 PCF against that much liquid, has its
// separation factor clamped to 6: Kv = exp(-1.877478 - 0.814580 x -
// 0.187074 x^2 - 0.014523 x^3 - 0.001015 x^4) at x = ln 6 = 1.791759 is
// exp(-4.031595) = 0.017750; u = 0.017750 x (44.4 / 0.6)^0.5 x 3600 =
// 549.7 ft/h; D = (150 000 / 549.7 x 4 / pi)^0.5 = 18.64 ft.
// A vessel of diameter D at L/D 3 holds pi/4 (3 D^3 - 2 D^2) CF of liquid:
// 290 597 CF at 50 ft (metric, with 1.9685 ft: 290 659 CF).
TEST_F(VesselLiquidBeyondSearchTest, LiquidBeyondTheSearchIsHeldOrRefused) {
  struct Case {
    const char* name;
    const char* liquid;
    const char* vapour;
    const char* category;
    double capacity;
    double diameter;  // FEET; 0: refused
    double height;    // FEET
    const char* error;
  };
  const Case cases[] = {
      // 1E8 / 45 x 10 / 60 = 370 370 CF: pi/4 (3 D^3 - 2 D^2) = 370 370 at
      // D = 54.19 ft, above 50; 18.64 ft holds far less.
      {"hold-up beyond", "1E8", "90000", "DVT", 0, 0, 0,
       "The liquid hold-up of 370370 CF needs a vessel diameter above the 50 ft limit of the "
       "diameter search (L/D 3), and the diameter from the vapor or the minimum, 18.64 ft, is "
       "smaller: the vessel is not sized."},
      // The same liquid in a vessel whose vapour needs the plan area.
      {"hold-up beyond, plan-area vapour", "1E8", "90000", "EVT", 0, 0, 0,
       "The liquid hold-up of 370370 CF needs a vessel diameter above the 50 ft limit"},
      // 7.84E7 LB/H: 290 370 CF, held within 50 ft: D = 49.99 ft, 50 ft;
      // liquid 290 370 / (pi/4 x 49.987^2) = 147.96 ft (metric 147.98 at
      // 49.984 ft), + 0.5 + 2 = 150.46 ft (150.44), 150.5 ft.
      {"hold-up at the limit", "7.84E7", "90000", "DVT", 0, 50, 150.5, ""},
      // 7.85E7 LB/H: 290 741 CF, more than 50 ft holds: D = 50.008 ft.
      {"hold-up past the limit", "7.85E7", "90000", "DVT", 0, 0, 0,
       "The liquid hold-up of 290741 CF needs a vessel diameter above the 50 ft limit of the "
       "diameter search (L/D 3), and the diameter from the vapor or the minimum, 18.64 ft, is "
       "smaller: the vessel is not sized."},
      // 1.5E6 LB/H of vapour: Q = 2 500 000 CF/H, S = 66.67 x 0.11547 = 7.7,
      // clamped, so u = 549.7 ft/h and D = (2.5E6 / 549.7 x 4 / pi)^0.5 =
      // 76.10 ft, which holds the 370 370 CF: 76.5 ft; liquid 370 370 /
      // (pi/4 x 76.10^2) = 81.43 ft + 2.5 ft (metric 2.4606) = 83.9 ft, 84.
      {"vapour holds the hold-up", "1E8", "1.5E6", "DVT", 0, 76.5, 84, ""},
      // A given capacity is the cylinder at L/D 3 that holds it, whatever
      // the flows: pi/4 x 3 D^3 = 500 000 CF at D = 59.65 ft.
      {"capacity beyond", "6000", "90000", "DVT", 500000, 0, 0,
       "The capacity given (\"CpLiquidVolume\") of 500000 CF needs a vessel diameter of 59.65 ft "
       "at L/D 3, above the 50 ft limit of the diameter search: the vessel is not sized."},
      // The same beside vapour whose 76.10 ft would have held it: the
      // capacity, not the vapour, makes the vessel.
      {"capacity beyond, vapour wider", "6000", "1.5E6", "DVT", 500000, 0, 0,
       "The capacity given (\"CpLiquidVolume\") of 500000 CF needs a vessel diameter of 59.65 ft"},
      // 294 000 CF: D = (294 000 / 2.356194)^(1/3) = 49.970 ft, 50 ft;
      // H = 294 000 / (pi/4 x 49.970^2) = 149.91 ft, 150 ft.
      {"capacity at the limit", "6000", "90000", "DVT", 294000, 50, 150, ""},
      // 295 000 CF: D = 50.027 ft.
      {"capacity past the limit", "6000", "90000", "DVT", 295000, 0, 0,
       "The capacity given (\"CpLiquidVolume\") of 295000 CF needs a vessel diameter of 50.03 ft "
       "at L/D 3, above the 50 ft limit"},
      // 1 000 CF with no liquid flow at all: D = (1000 / 2.356194)^(1/3) =
      // 7.515 ft, 8 ft; H = 3 x 7.515 = 22.54 ft, 23 ft (not the 63 ft the
      // vapour's diameter would stack it to).
      {"capacity without liquid", "0", "90000", "DVT", 1000, 8, 23, ""},
      {"capacity without liquid, plan-area vapour", "0", "90000", "EVT", 1000, 8, 23, ""},
      // A horizontal drum has no search: (370 370 / 0.8) CF at L/D 3 is
      // (4 x 462 963 / 3 pi)^0.33 = 196 488^0.33 = 55.82 ft, 56 ft; length
      // 462 963 / (pi/4 x 55.82^2) = 189.18 ft, 189.5 ft.
      {"horizontal drum", "1E8", "90000", "DHT", 0, 56, 189.5, ""},
  };
  for (const Case& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      const std::string path =
          Write(Separator(c.liquid, c.vapour, c.category, c.capacity, metric));
      const bool horizontal = std::string(c.category) == "DHT";
      const char* length_slot = horizontal ? "CpTangentTangentLength" : "CpTangentTangentHeight";
      SizeThreeTimes(path, {"--item", "V101COMP"},
                     [&](int, const CommandRun& run, standin::Session& s) {
        if (c.diameter == 0) {
          EXPECT_EQ(run.status, 1) << run.out;
          EXPECT_NE(run.out.find(std::string("  error: ") + c.error), std::string::npos)
              << run.out;
          // Nothing of a vessel that no diameter holds; a given capacity
          // stays as given.
          EXPECT_TRUE(std::isnan(Number(s, "CpVesselDiameter", "FEET")));
          EXPECT_TRUE(std::isnan(Number(s, "CpTangentTangentHeight", "FEET")));
          if (c.capacity > 0.0)
            EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF"), c.capacity, 1e-6);
          else
            EXPECT_TRUE(std::isnan(Number(s, "CpLiquidVolume", "CF")));
          return;
        }
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NEAR(Number(s, "CpVesselDiameter", "FEET"), c.diameter, 1e-9);
        EXPECT_NEAR(Number(s, length_slot, "FEET"), c.height, 1e-9);
        // pi/4 D^2 H of the written dimensions.
        EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF"),
                    0.7853981634 * c.diameter * c.diameter * c.height, 1e-3);
      });
    }
  }
}

}  // namespace
