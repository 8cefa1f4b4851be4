// A rectangular screen is one screen whose length times width is its area
// on every run: a given width under the narrowest built is raised before
// the length is worked at it, a given length and width that do not hold
// the area needed give way in the length, and a width worked under the
// narrowest at a given length makes the area grow; English and metric,
// three runs each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

bool Says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

// The README screen's 240 000 LB/H = 120 TPH, / 3 TPH per SF = 40 SF:
//   given 2 FEET wide (or 0.1, or 609.6 MM): 3 FEET wide, 40 / 3 = 13.333
//   FEET long, 40 SF;
//   2 400 000 LB/H = 400 SF at a given 7 by 33 FEET (231 SF, short of it):
//   the width stays; screens of at most 6 x 33 = 198 SF, ceil(400 / 198) = 3
//   of them, each 198 / 33 = 6 FEET long;
//   1 152 000 LB/H = 192 SF at 7 by 33: the pair holds it, one screen of
//   231 SF;
//   120 000 LB/H = 20 SF at a given length of 10 FEET: 20 / 10 = 2 FEET
//   wide, raised to 3, so 30 SF.
TEST(ScreenPairs, LengthTimesWidthIsTheAreaOnEveryRun) {
  const struct {
    const char* label;
    json own;
    double flow;  // LB/H
    double items;
    double length;  // FEET
    double width;   // FEET
    double area;    // SF, one screen
    const char* said;  // on run 1
  } cases[] = {
      {"width 2 FEET", {{"CpWidth", Quantity(2, "FEET")}}, 240000, 1, 40.0 / 3.0, 3, 40,
       "The given width, 2 FEET, is under the narrowest built, 3 FEET: the screen is 3 FEET wide "
       "and its length is worked from the area at that width."},
      {"width 0.1 FEET", {{"CpWidth", Quantity(0.1, "FEET")}}, 240000, 1, 40.0 / 3.0, 3, 40,
       "The given width, 0.1 FEET, is under the narrowest built, 3 FEET"},
      {"width 609.6 MM", {{"CpWidth", Quantity(609.6, "MM")}}, 240000, 1, 40.0 / 3.0, 3, 40,
       "The given width, 2 FEET, is under the narrowest built, 3 FEET"},
      {"7 by 33 FEET for 400 SF",
       {{"CpLength", Quantity(7, "FEET")}, {"CpWidth", Quantity(33, "FEET")}}, 2400000, 3, 6, 33,
       198,
       "The length held, 7 FEET, makes 231 SF with the given width, 33 FEET, short of the 400 SF "
       "needed: it is not kept, and the length is worked from the area at the given width."},
      {"7 by 33 FEET for 192 SF",
       {{"CpLength", Quantity(7, "FEET")}, {"CpWidth", Quantity(33, "FEET")}}, 1152000, 1, 7, 33,
       231, "The screen at the given width, 33 FEET, is 231 SF"},
      {"length 10 FEET for 20 SF", {{"CpLength", Quantity(10, "FEET")}}, 120000, 1, 10, 3, 30,
       "The width the area needs at the given length, 2 FEET, is under the narrowest built, 3 "
       "FEET: the screen is 3 FEET wide and its area 30 SF."},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.label) + (metric ? ", metric" : ", english"));
      OneItem screen{"EVS", "RECTANGLE", one.own};
      screen.own["CpNumberDecks"] = 1;
      screen.inlet = {{"SOLID MASS FLOW", Quantity(one.flow, "LB/H")}};
      json document = json::parse(OneItemDocument(screen));
      if (metric) document["project"]["unit_set"] = "metric";
      const ScratchFile file(document.dump(), one.label + std::string(metric ? "-m" : ""));
      SizedDocument doc(file.Path());
      doc.SizeThreeTimes([&](int run) {
        EXPECT_EQ(doc.Status(), 0);
        const double length = doc.Number("XCOMP", "X-1", "CpLength", "FEET");
        const double width = doc.Number("XCOMP", "X-1", "CpWidth", "FEET");
        const double area = doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF");
        EXPECT_NEAR(length, one.length, 1e-9 * one.length);
        EXPECT_NEAR(width, one.width, 1e-9 * one.width);
        EXPECT_NEAR(area, one.area, 1e-9 * one.area);
        EXPECT_NEAR(length * width, area, 1e-9 * area);
        const CkvSlot items = doc.Slot("XCOMP", "X-1", "CpNumberItems");
        ASSERT_TRUE(items.IsValid());
        EXPECT_EQ(items.IsNumber() ? items.Number() : std::stod(items.Text()), one.items);
        if (run == 1) {
          const dimensor_app::ItemReport* report = doc.Item("XCOMP");
          ASSERT_NE(report, nullptr);
          std::vector<std::string> said = report->notes;
          said.insert(said.end(), report->warnings.begin(), report->warnings.end());
          EXPECT_TRUE(Says(said, one.said)) << Joined(said);
        }
      });
    }
  }
}
