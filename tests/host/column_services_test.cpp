// Tests of the host services the column and vessel designs use: the units
// they add, stored charts, numbered warning slot names, list data words and
// plain objects kept beside the simulator blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/phyx32.h"
#include "host/standin/document.h"
#include "host/standin/store.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"
#include "host_test_support.h"

namespace {

using host_test::InstallJson;
using host_test::MinimalDocument;

// Each new unit against an independent figure (NIST SP 811 factors; Perry's
// unit tables): 1 US gallon = 231 in3; 1 barrel = 42 gallons.
TEST(HostColumnUnits, NewUnitsMatchPublishedFigures) {
  // One conversion to check: an amount `in` of `from` must come out as `expected` in `to`. The
  // tolerance is relative, since it is scaled by |expected|, so 1000 KG/M3 and 0.134 CF are held
  // to the same proportional precision.
  struct Figure {
    const char* from;
    double in;
    const char* to;
    double expected;
    double tolerance;
  };
  const Figure figures[] = {
      {"GALLONS", 1, "CF", 0.13368056, 1e-7},      // 231 / 1728
      {"BARRELS", 1, "GALLONS", 42, 1e-12},        // oil barrel
      {"BARRELS", 1, "CF", 5.6145833, 1e-7},       // 42 x 231 / 1728
      {"PCF", 42, "GM/CC", 0.672775, 1e-6},        // 1 lb/ft3 = 0.01601846 g/cm3
      {"GM/CC", 1, "KG/M3", 1000, 1e-12},
      {"CPOISE", 1, "KG/M/H", 3.6, 1e-12},         // 1 mPa s x 3600 s/h
      {"FPM", 1, "FPH", 60, 1e-12},
      {"FPS", 1, "FPH", 3600, 1e-12},
      {"M/MIN", 60, "M/S", 1, 1e-12},
      {"FPM", 1, "M/MIN", 0.3048, 1e-12},
      {"CFS", 1, "CFH", 3600, 1e-12},
      {"CFS", 1, "GPM", 448.831169, 1e-6},         // 60 x 1728 / 231
      {"HOUR", 1, "MINUTE", 60, 1e-12},
      {"MINUTES", 90, "HOURS", 1.5, 1e-12},
      {"SF/CF", 1, "1/M", 3.2808399, 1e-7},        // ft2/ft3 is 1/ft
  };
  // An ASSERT fails if units_adjust does not return 1, and that ends the whole test at the first
  // conversion it refuses, so later figures go unchecked.
  for (const Figure& f : figures) {
    SCOPED_TRACE(std::string(f.from) + " -> " + f.to);
    double out = 0.0;
    ASSERT_EQ(units_adjust(f.from, f.to, f.in, &out, nullptr, "", "b"), 1);
    EXPECT_NEAR(out, f.expected, f.tolerance * std::fabs(f.expected));
  }
  // Minutes and feet measure different things, so the conversion is refused with 0.
  double out = 0.0;
  EXPECT_EQ(units_adjust("MINUTE", "FEET", 1, &out, nullptr, "", "b"), 0);
}

// One chart with parameter TS and two curves, at 18 and 24, of two points each. It opens with a
// comma so it can be spliced into MinimalDocument.
constexpr const char* kTraySpacingChart = R"(, "curves": {
  "Vapor Capacity Factor": { "parameter": "TS", "curves": [
    { "value": 18, "points": [[0.1, 0.25], [0.5, 0.33]] },
    { "value": 24, "points": [[0.1, 0.30], [0.5, 0.40]] } ] } })";

TEST(HostCharts, ValueIsLinearAlongAndBetweenCurves) {
  auto session = InstallJson(MinimalDocument(kTraySpacingChart));
  ASSERT_NE(session, nullptr);
  struct Case {
    double ts;
    double x;
    double expected;
  };
  // Worked by hand: at x 0.2 the 18 in curve gives 0.25 + 0.08/4 = 0.27, the
  // 24 in curve 0.30 + 0.10/4 = 0.325; halfway between them 0.2975.
  const Case cases[] = {
      {21, 0.2, 0.2975}, {18, 0.2, 0.27},   {24, 0.2, 0.325},  {12, 0.2, 0.27},
      {30, 0.2, 0.325},  {18, 0.0, 0.25},   {18, 0.9, 0.33},   {24, 0.5, 0.40},
      {21, 0.0, 0.275},  {21, 1.0, 0.365},
  };
  // The chart name and parameter are matched ignoring case. A TS outside 18..24 takes the nearest
  // curve: 12 reads like 18 (0.27) and 30 like 24 (0.325). An x outside a curve's points takes its
  // end value: 0.0 gives 0.25 and 0.9 gives 0.33 on the 18 curve. At TS 21 the two ends average to
  // 0.275 and 0.365.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ts) + " / " + std::to_string(c.x));
    EXPECT_NEAR(poly_get_from_objects("vapor capacity factor", "ts", c.ts, c.x), c.expected,
                1e-12);
  }
  // An unknown chart, a parameter that is not the chart's own, or a NaN parameter each read as 0.
  EXPECT_EQ(poly_get_from_objects("Packing Chart", "TS", 21, 0.2), 0.0);
  EXPECT_EQ(poly_get_from_objects("Vapor Capacity Factor", "dP", 21, 0.2), 0.0);
  EXPECT_EQ(poly_get_from_objects("Vapor Capacity Factor", "TS", NAN, 0.2), 0.0);
}

// Each case breaks the curves section in one way. Loading then gives no session, and the error
// names the file and the JSON path down to the offending element.
TEST(HostCharts, BadChartsAreRefusedWithTheirPath) {
  struct Case {
    const char* curves;
    const char* error;
  };
  const Case cases[] = {
      {R"({"T": {"parameter": "TS", "curves": [{"value": 18, "points": [[0.1, 0.2]]}]}})",
       "test.json: /curves/T/curves/0/points: a curve needs at least two points"},
      {R"({"T": {"parameter": "TS", "curves": [{"value": 18, "points": [[0.1, 0.2], [0.1, 0.3]]}]}})",
       "test.json: /curves/T/curves/0/points/1: x must increase from point to point"},
      {R"({"T": {"parameter": "TS", "curves": [{"value": 18, "points": [[0.1, 0.2], ["a", 0.3]]}]}})",
       "test.json: /curves/T/curves/0/points/1: expected a point [x, y] of two numbers"},
      {R"({"T": {"parameter": "TS", "curves": [{"value": "x", "points": [[0, 0], [1, 1]]}]}})",
       "test.json: /curves/T/curves/0/value: expected a number"},
      {R"({"T": {"parameter": "TS", "curves": [{"value": 2, "points": [[0, 0], [1, 1]]},
                                                 {"value": 1, "points": [[0, 0], [1, 1]]}]}})",
       "test.json: /curves/T/curves/1/value: curve values must increase from curve to curve"},
      {R"({"T": {"curves": [{"value": 2, "points": [[0, 0], [1, 1]]}]}})",
       "test.json: /curves/T: missing key \"parameter\""},
      {R"({"T": {"parameter": "TS", "curves": []}})",
       "test.json: /curves/T/curves: a chart needs at least one curve"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto session = standin::Session::LoadText(MinimalDocument(std::string(", \"curves\": ") + c.curves),
                                              "test.json", &error);
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(error, c.error);
  }
}

// A document is loaded, saved, and its saved text loaded again. The two stores must hold the same
// content, and the second save must repeat the first save's text exactly. The block_data section
// must survive into the saved text.
TEST(HostCharts, ChartsAndPlainBlockObjectsSurviveSaveAndLoad) {
  const std::string text = MinimalDocument(std::string(kTraySpacingChart) + R"(,
    "blocks": { "T1": { "slots": { "STAGE LIQUID FLOW RATES": "T1 LIQ" } } },
    "block_data": { "T1 LIQ": { "slots": { "1": "10", "2": "12.5" } } })");
  standin::Store first;
  std::string error;
  ASSERT_TRUE(standin::LoadDocument(text, "a.json", first, &error)) << error;
  const std::string saved = standin::SaveDocument(first);
  standin::Store second;
  ASSERT_TRUE(standin::LoadDocument(saved, "b.json", second, &error)) << error;
  EXPECT_TRUE(first.SameContent(second));
  EXPECT_EQ(standin::SaveDocument(second), saved);
  EXPECT_NE(saved.find("\"block_data\""), std::string::npos);
}

// Objects under block_data are found as plain objects, not as simulator blocks. Opening "T1 LIQ"
// with the block class gives an invalid object, while "T1" is valid.
TEST(HostBlockData, PlainObjectsAreReadThroughTheBlocksDatabaseAndAreNoBlocks) {
  auto session = InstallJson(MinimalDocument(R"(,
    "simulation": { "valid": true, "simulator": 1 },
    "blocks": { "T1": { "slots": { "STAGE LIQUID FLOW RATES": "T1 LIQ" } } },
    "block_data": { "T1 LIQ": { "slots": { "1": "10", "2": "12.5" } },
                    "T1 VAP": { "slots": { "1": "20", "2": "22.5" } } })"));
  ASSERT_NE(session, nullptr);
  CkvSimCaseObject block("T1", KV_CLASS_SIM_BLOCK, session->SimCase(), 0);
  ASSERT_TRUE(block.IsValid());
  CkvSimCaseObject plain("T1 LIQ", KV_CLASS_SIM_BLOCK, session->SimCase(), 0);
  EXPECT_FALSE(plain.IsValid());

  // The database reached from the block holds the plain objects, and ObjectExists finds them
  // ignoring case ("t1 vap" for "T1 VAP").
  CkvODB database(1, block.Fn(), 0);
  ASSERT_TRUE(database.Exists());
  EXPECT_TRUE(database.ObjectExists("t1 vap"));
  // Two objects loaded into one label list: the second load appends, so the
  // rows of each value list pair with the first labels by position.
  CStrList labels, liquid, vapour;
  ASSERT_TRUE(database.LoadAllSlots("T1 LIQ", labels, liquid, 0, 0));
  ASSERT_TRUE(database.LoadAllSlots("T1 VAP", labels, vapour, 0, 0));
  // Each object adds its labels "1" and "2", giving four. Index 1 is the first load's "2", and
  // each value list starts at index 0 with its own object's values, so vapour's index 1 is 22.5.
  EXPECT_EQ(labels.GetLength(), 4);
  EXPECT_STREQ(labels.GetTextAt(1), "2");
  EXPECT_STREQ(liquid.GetTextAt(1), "12.5");
  EXPECT_STREQ(vapour.GetTextAt(1), "22.5");
  // Delete returns 0 here, and the database still exists afterwards.
  EXPECT_EQ(database.Delete(), 0);
  EXPECT_TRUE(database.Exists());
}

// A block_data name equal to a block name ignoring case ("t1" against "T1") fails the load. The
// error is a duplicate-name error at /block_data/t1.
TEST(HostBlockData, NameOfABlockAndAPlainObjectClash) {
  std::string error;
  auto session = standin::Session::LoadText(
      MinimalDocument(R"(, "blocks": { "T1": {} }, "block_data": { "t1": {} })"), "test.json",
      &error);
  EXPECT_EQ(session, nullptr);
  EXPECT_EQ(error, "test.json: /block_data/t1: duplicate name (names match ignoring case): \"t1\"");
}

// Names take the form "Sizing Warning N", and st_prop_setup_warning_slot_number turns one back
// into N. Any other name gives 0: another message slot, a different prefix, a leading zero,
// trailing characters or no number at all.
TEST(HostWarningSlots, NamesAreNumberedAndClashWithNoMessageSlot) {
  char name[32];
  ASSERT_EQ(st_prop_setup_get_warning_slot_name(1, name, sizeof name), 1);
  EXPECT_STREQ(name, "Sizing Warning 1");
  ASSERT_EQ(st_prop_setup_get_warning_slot_name(12, name, sizeof name), 1);
  EXPECT_EQ(st_prop_setup_warning_slot_number(name), 12);
  for (const char* other : {"Sizing Warning(s)", "Sizing Error(s)", "Sizing Note(s)",
                            "Sizing Calculation(s)", "Warning(s) 1", "Sizing Warning 01",
                            "Sizing Warning 1x", "Sizing Warning "})
    EXPECT_EQ(st_prop_setup_warning_slot_number(other), 0) << other;
  // A name that does not fit is refused whole, never cut into another number.
  char small[17];
  // "Sizing Warning 10" is 17 characters and needs 18 bytes with its terminator. A 17-byte buffer
  // is therefore refused and left empty, though it would hold "Sizing Warning 1".
  EXPECT_EQ(st_prop_setup_get_warning_slot_name(10, small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  // Number 0 gives no name; only numbers from 1 up are named.
  EXPECT_EQ(st_prop_setup_get_warning_slot_name(0, name, sizeof name), 0);
  EXPECT_EQ(lib_math_init(), 1);
}

// SetData marks only the first item whose text matches, so the duplicate "S2" at index 2 keeps the
// 0 it was appended with. The match is case-sensitive: "s2" finds nothing and returns 0.
TEST(HostLists, SetDataMarksTheFirstItemOfThatText) {
  CStrList list;
  list.Append("S1", 0);
  list.Append("S2", 0);
  list.Append("S2", 0);
  EXPECT_EQ(list.SetData("S2", 7), 1);
  std::int64_t data = -1;
  list.GetTextAt(1, &data);
  EXPECT_EQ(data, 7);
  list.GetTextAt(2, &data);
  EXPECT_EQ(data, 0);
  EXPECT_EQ(list.SetData("s2", 9), 0);
}

}  // namespace
