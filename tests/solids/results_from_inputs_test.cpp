// Sized solids-handling items write only what their inputs gave: no
// efficiency, vapour flow or layout that came from nothing, a minimum taken
// with its note, and the same figures on every run.
#include <gtest/gtest.h>

#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// A one-item document sized three times: exit 0 on each run, `check(doc)`
// after each.
template <class Check>
void SizeItemThreeTimes(const OneItem& item, bool metric, const std::string& tag, Check check) {
  json document = json::parse(OneItemDocument(item));
  if (metric) document["project"]["unit_set"] = "metric";
  const ScratchFile file(document.dump(), tag);
  SizedDocument doc(file.Path());
  doc.SizeThreeTimes([&](int run) {
    EXPECT_EQ(doc.Status(), 0);
    check(doc, run);
  });
}

const dimensor_app::ItemReport& Report(SizedDocument& doc) {
  static const dimensor_app::ItemReport none;
  const dimensor_app::ItemReport* report = doc.Item("XCOMP");
  EXPECT_NE(report, nullptr);
  return report ? *report : none;
}

}  // namespace

// A high-voltage precipitator given no efficiency anywhere writes none (no
// 1 standing for one); one given 0.95 keeps it. 9000 LB/H of gas at
// 0.075 PCF = 120 000 CFH through the one unit.
TEST(SolidsResultsFromInputs, PrecipitatorWritesOnlyAGivenEfficiency) {
  for (const bool given : {false, true}) {
    SCOPED_TRACE(given ? "given 0.95" : "none given");
    OneItem precipitator{"EDC", "ELC H VOLT"};
    if (given) precipitator.own = {{"CpRemovalEfficiencyPercent", 0.95}};
    precipitator.inlet = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                          {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    SizeItemThreeTimes(precipitator, false, given ? "given" : "none", [&](SizedDocument& doc, int) {
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpGasFlowrate", "CFH"), 120000.0, 1e-6);
      if (given) {
        EXPECT_NEAR(doc.Slot("XCOMP", "X-1", "CpRemovalEfficiencyPercent").Number(), 0.95, 1e-12);
      } else {
        EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpRemovalEfficiencyPercent"));
      }
    });
  }
}

// A dryer without a vapour exit writes no vapour flow; one with a vapour
// exit writes it.
//   Tray dryer "SINGLE ATM" under "ED": 2955 LB/H of solids at 93.6 PCF =
//   31.5705 CFH, / 0.167 CFH per SF = 189.045 SF.
//   Spray dryer: 10 000 LB/H of liquid in, none out: 10 000 LB/H evaporated,
//   over 9000 LB/H a dryer: 2 dryers. With its exit of 10 000 LB/H of
//   vapour (no solids) that is the vapour flow written.
TEST(SolidsResultsFromInputs, DryerWritesNoVapourFlowWithoutAVapourExit) {
  const json liquid_in = {{"LIQUID MASS FLOW", Quantity(10000, "LB/H")}};
  const struct {
    const char* label;
    OneItem item;
    const char* slot;
    double value;
    double vapour;  // LB/H; 0: none written
  } cases[] = {
      {"tray dryer", {"ED", "SINGLE ATM", {}, {}, {}, {{"SOLID MASS FLOW", Quantity(2955, "LB/H")}}},
       "CpTrayArea", 2955.0 / 93.6 / 0.167, 0.0},
      {"spray dryer", {"ED", "SPRAY", {}, {}, liquid_in, {}}, "CpEvaporationRate", 10000.0, 0.0},
      {"spray dryer with its vapour exit",
       {"ED", "SPRAY", {}, {}, liquid_in, {{"VAPOR MASS FLOW", Quantity(10000, "LB/H")}}},
       "CpEvaporationRate", 10000.0, 10000.0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    SizeItemThreeTimes(one.item, false, one.label, [&](SizedDocument& doc, int) {
      const char* units = std::string(one.slot) == "CpTrayArea" ? "SF" : "LB/H";
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", one.slot, units), one.value, 1e-9 * one.value);
      if (one.vapour > 0.0) {
        EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpFlowrate", "LB/H"), one.vapour, 1e-9);
      } else {
        EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpFlowrate"));
      }
    });
  }
}

// A rectangular screen whose length is raised to the shortest built takes
// the width its area then needs, and a run that reads the pair back gives
// the same pair.
//   English: 120 000 LB/H = 60 TPH, / 3 TPH/SF = 20 SF; 5 FEET wide gives
//   4 FEET long, raised to 6: width 20 / 6 = 3.3333 FEET.
//   Metric: 40 000 KG/H = 88 184.9 LB/H = 44.0925 TPH, / 3 = 14.6975 SF;
//   length 6 FEET = 1828.8 MM, width 14.6975 / 6 = 2.4496 FEET, raised to
//   3 FEET = 914.4 MM.
//   Above the raise: 240 000 LB/H = 120 TPH = 40 SF: 5 by 8 FEET.
TEST(SolidsResultsFromInputs, RectangularScreenKeepsOnePairOnEveryRun) {
  const struct {
    const char* label;
    bool metric;
    double flow;
    const char* units;
    double length_ft;
    double width_ft;
  } cases[] = {
      {"English", false, 120000, "LB/H", 6.0, 20.0 / 6.0},
      {"metric", true, 40000, "KG/H", 6.0, 3.0},
      {"length not raised", false, 240000, "LB/H", 8.0, 5.0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    OneItem screen{"EVS", "RECTANGLE"};
    screen.inlet = {{"SOLID MASS FLOW", Quantity(one.flow, one.units)}};
    SizeItemThreeTimes(screen, one.metric, one.label, [&](SizedDocument& doc, int) {
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpLength", "FEET"), one.length_ft, 1e-9);
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpWidth", "FEET"), one.width_ft, 1e-9);
      EXPECT_STREQ(doc.Slot("XCOMP", "X-1", "CpWidth").Units(), one.metric ? "MM" : "FEET");
    });
  }
}

// A bag layout whose cells being cleaned are not fewer than its cells gives
// no cloth: it is set aside with a warning naming both counts, and the area
// comes from the air-to-cloth ratio: 54 000 LB/H of gas at 0.075 PCF =
// 720 000 CFH, / (60 x 2.5 CFM/SF) = 4800 SF. One cell fewer being cleaned
// and the layout stands: 25 SF x 100 bags x (4 - 3) = 2500 SF, ratio
// 720 000 / (60 x 2500) = 4.8 CFM/SF.
TEST(SolidsResultsFromInputs, BagLayoutWithNoCellLeftIsSetAsideWithAWarning) {
  const struct {
    double cleaned;
    double area_sf;
    double ratio;
    const char* warning;  // null: none
  } cases[] = {
      {5, 4800.0, 2.5,
       "The cells being cleaned (5) are not fewer than the cells (4): the bag layout leaves no "
       "cloth and is not used."},
      {4, 4800.0, 2.5,
       "The cells being cleaned (4) are not fewer than the cells (4): the bag layout leaves no "
       "cloth and is not used."},
      {3, 2500.0, 4.8, nullptr},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.cleaned);
    OneItem bag{"EDC", "CLOTH BAY"};
    bag.own = {{"NUMBER OF CELLS", 4},
               {"BAGHOUSE FILTER AREA/BAG", Quantity(25, "SF")},
               {"NUMBER OF BAGS/CELL", 100}};
    bag.block = {{"NUMBER OF CELLS BEING CLEANED", one.cleaned}};
    bag.inlet = {{"VAPOR MASS FLOW", Quantity(54000, "LB/H")},
                 {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    SizeItemThreeTimes(bag, false, std::to_string(one.cleaned), [&](SizedDocument& doc, int run) {
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF"), one.area_sf, 1e-6);
      EXPECT_NEAR(doc.Slot("XCOMP", "X-1", "CpAirMediaRatio").Number(), one.ratio, 1e-12);
      if (run == 1) {
        if (one.warning) {
          EXPECT_TRUE(Contains(Report(doc).warnings, one.warning)) << Joined(Report(doc).warnings);
        } else {
          // Only the air temperature of a gas that gives none is said.
          EXPECT_EQ(Joined(Report(doc).warnings),
                    "Inlet stream(s) \"IN\" give no \"TEMPERATURE\": the air temperature "
                    "\"CpAirTemperature\" is taken as 87 DEG F.");
        }
      }
    });
  }
}

// A mechanical crystallizer's length comes from no rate: without one of its
// own it takes the minimum of 30 FEET (9.144 M) with the note saying so;
// run 2 reads its 30 FEET back as the item's own.
TEST(SolidsResultsFromInputs, MechanicalCrystallizerTakesItsMinimumLengthWithANote) {
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    OneItem crystallizer{"ECRY", "MECHANICAL"};
    crystallizer.exit = {{"SOLID MASS FLOW", Quantity(20000, "LB/H")}};
    SizeItemThreeTimes(crystallizer, metric, metric ? "metric" : "english",
                       [&](SizedDocument& doc, int run) {
                         EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpLength", "FEET"), 30.0, 1e-9);
                         EXPECT_STREQ(doc.Slot("XCOMP", "X-1", "CpLength").Units(),
                                      metric ? "M" : "FEET");
                         if (run == 1) {
                           EXPECT_TRUE(Contains(
                               Report(doc).notes,
                               "Result \"CpLength\" could not be worked out from the inputs; the "
                               "minimum of 30 FEET is taken."))
                               << Joined(Report(doc).notes);
                         }
                       });
  }
}
