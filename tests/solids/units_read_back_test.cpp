// A figure an item writes per unit beside its "CpNumberItems" (a screen's
// or filter's area, a centrifuge's flow, a crystallizer's volume or rate)
// read back on the next run is one of that many units: the units together
// are what the item holds, so a saved document sized again keeps its units,
// a figure typed over the written one is a unit's, and one past the largest
// unit splits the units together again. English and metric, three runs.
#include <gtest/gtest.h>

#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// An item split on run 1, its per-unit slot and the largest unit it holds.
struct SplitItem {
  const char* label;
  OneItem item;
  const char* slot;
  const char* units;
  double per_unit;  // run 1's, by hand
  int count;        // run 1's
  // A screen's area is its length times its width, which stay where they
  // hold the area read back: a little less needed is still that screen.
  double length = 0.0;
};

// By hand:
//   Rectangular screen given 7 by 33 FEET, 2 400 000 LB/H of solids: 1200
//   TPH at 3 TPH/SF is 400 SF; the length held makes 231 SF and gives way;
//   at 33 FEET the shortest screen, 6 FEET, is 198 SF: 400 / 198 is 3
//   screens of 6 by 33 FEET.
//   Rotary drum filter, 93 600 LB/H of solids at 93.6 PCF: 1000 CFH of
//   cake 0.033 FEET thick over 0.0833 HOUR is 2524.24 SF: 2 filters of
//   2000 SF, the largest.
//   Batch-top centrifuge, 28 000 LB/H of solids: 2 of 14 000 LB/H.
//   Batch vacuum crystallizer, 187 200 LB/H of crystals leaving (2000 CFH
//   at 93.6 PCF) for 0.833 / (3 x 0.36) = 0.7713 HOUR: 1542.6 CF, 2 vessels
//   of 1095 CF.
std::vector<SplitItem> SplitItems() {
  const json slurry = {{"SOLID MASS FLOW", Quantity(93600, "LB/H")},
                       {"LIQUID MASS FLOW", Quantity(6240, "LB/H")},
                       {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  return {
      {"rectangular screen",
       {"EVS",
        "RECTANGLE",
        {{"CpNumberDecks", 1}, {"CpLength", Quantity(7, "FEET")}, {"CpWidth", Quantity(33, "FEET")}},
        json::object(),
        {{"SOLID MASS FLOW", Quantity(2400000, "LB/H")}}},
       "CpSurfaceArea",
       "SF",
       198.0,
       3,
       6.0},
      {"rotary drum filter", {"EF", "ROTY DRUM", json::object(), json::object(), slurry},
       "CpSurfaceArea", "SF", 2000.0, 2},
      {"batch-top centrifuge",
       {"ECT",
        "BATCH TOP",
        json::object(),
        json::object(),
        {{"SOLID MASS FLOW", Quantity(28000, "LB/H")},
         {"LIQUID MASS FLOW", Quantity(624, "LB/H")},
         {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}}},
       "CpFlowrate",
       "LB/H",
       14000.0,
       2},
      {"batch vacuum crystallizer",
       {"ECRY",
        "BATCH VAC",
        json::object(),
        json::object(),
        {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}},
        {{"SOLID MASS FLOW", Quantity(187200, "LB/H")}}},
       "CpLiquidVolume",
       "CF",
       1095.0,
       2},
  };
}

// What is done to the saved per-unit figure before the next runs, and the
// units that then stand (per unit, count), by hand.
struct Edit {
  const char* label;
  double factor;  // times the saved figure; 0: `typed` in the item's units
  double typed;
  double per_unit_share;  // the per-unit figure out, as a share of the largest...
  double per_unit_typed;  // ...or this figure (when not 0)
  int extra;              // units over run 1's count
};

// Run 1's figure is each unit at the largest: read back it is that count
// again; a part in a million less is that count of a little less; a part in
// a million more passes the largest, and the units together take one more.
constexpr Edit kEdits[] = {
    {"as saved", 1.0, 0.0, 1.0, 0.0, 0},
    {"a part in a million less", 1.0 - 1e-6, 0.0, 1.0 - 1e-6, 0.0, 0},
    {"a part in a million more", 1.0 + 1e-6, 0.0, 1.0, 0.0, 1},
};

json SavedSlots(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in);
}

}  // namespace

TEST(SolidsUnitsReadBack, APerUnitFigureReadBackIsOneOfItsCount) {
  for (const SplitItem& split : SplitItems()) {
    for (const bool metric : {false, true}) {
      for (const Edit& edit : kEdits) {
        SCOPED_TRACE(std::string(split.label) + (metric ? " metric " : " english ") + edit.label);
        json document = json::parse(OneItemDocument(split.item));
        if (metric) document["project"]["unit_set"] = "metric";
        const ScratchFile file(document.dump(), std::string(metric ? "m" : "e") + edit.label);
        // Run 1 from the streams.
        SizedDocument first(file.Path());
        ASSERT_EQ(first.Status(), 0) << Joined(first.Item("XCOMP")->errors);
        EXPECT_NEAR(first.Number("XCOMP", "X-1", split.slot, split.units), split.per_unit,
                    1e-9 * split.per_unit);
        EXPECT_EQ(first.Text("XCOMP", "X-1", "CpNumberItems"), std::to_string(split.count));
        // The saved figure, edited, sized three times more.
        json saved = SavedSlots(first.SavedPath());
        json& figure = saved["databases"]["XCOMP"]["X-1"]["slots"][split.slot];
        ASSERT_TRUE(figure.is_object());
        figure["value"] = figure["value"].get<double>() * edit.factor;
        const ScratchFile edited(saved.dump(), std::string(metric ? "m" : "e") + edit.label + "2");
        SizedDocument doc(edited.Path());
        doc.SizeThreeTimes([&](int run) {
          SCOPED_TRACE("run " + std::to_string(run));
          EXPECT_EQ(doc.Status(), 0) << Joined(doc.Item("XCOMP")->errors);
          const double share = split.length > 0.0 ? 1.0 : edit.per_unit_share;
          EXPECT_NEAR(doc.Number("XCOMP", "X-1", split.slot, split.units),
                      split.per_unit * share, 1e-9 * split.per_unit);
          if (split.length > 0.0) {
            EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpLength", "FEET"), split.length, 1e-9);
            EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpWidth", "FEET"), 33.0, 1e-9);
          }
          EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"),
                    std::to_string(split.count + edit.extra));
        });
      }
    }
  }
}

// A user who types a new figure over the written one, the count on the
// record from the earlier run, types one unit's (the count and the result
// slots are per unit on every page): within the largest the count stands and
// each unit is the figure typed; past it, the units together are split again
// into units of the largest.
//   Rectangular screen, 3 of 6 by 33 FEET (198 SF): 100 SF typed is held by
//   the length and width kept, 3 of 198 SF; 300 SF typed passes the pair
//   and the 198 SF of the shortest screen at 33 FEET: 900 SF in all, 4.55,
//   5 of 6 by 33 FEET.
//   Rotary drum filter, 2 of 2000 SF: 1500 SF typed is 2 of 1500 SF; 2500
//   SF typed is 5000 SF in all, 3 of 2000 SF.
//   Batch vacuum crystallizer, 2 of 1095 CF: 500 CF typed is 2 of 500 CF;
//   2000 CF typed is 4000 CF in all, 4 of 1095 CF (3.65).
//   Batch-top centrifuge, 2 of 14 000 LB/H: 10 000 typed is 2 of 10 000;
//   20 000 typed is 40 000 in all, 3 of 14 000 (2.86).
TEST(SolidsUnitsReadBack, AFigureTypedOverTheWrittenOneIsOneUnitsOfTheCountHeld) {
  const struct {
    const char* label;  // of SplitItems()
    double typed;
    double per_unit;
    int count;
  } rows[] = {
      {"rectangular screen", 100.0, 198.0, 3},
      {"rectangular screen", 300.0, 198.0, 5},
      {"rotary drum filter", 1500.0, 1500.0, 2},
      {"rotary drum filter", 2500.0, 2000.0, 3},
      {"batch vacuum crystallizer", 500.0, 500.0, 2},
      {"batch vacuum crystallizer", 2000.0, 1095.0, 4},
      {"batch-top centrifuge", 10000.0, 10000.0, 2},
      {"batch-top centrifuge", 20000.0, 14000.0, 3},
  };
  const std::vector<SplitItem> items = SplitItems();
  for (const auto& row : rows) {
    const SplitItem* split = nullptr;
    for (const SplitItem& item : items)
      if (std::string(item.label) == row.label) split = &item;
    ASSERT_NE(split, nullptr) << row.label;
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(row.label) + (metric ? " metric " : " english ") +
                   std::to_string(row.typed));
      json document = json::parse(OneItemDocument(split->item));
      if (metric) document["project"]["unit_set"] = "metric";
      const std::string tag = std::string(metric ? "m" : "e") + std::to_string(row.typed);
      const ScratchFile file(document.dump(), tag);
      SizedDocument first(file.Path());
      ASSERT_EQ(first.Status(), 0);
      json saved = SavedSlots(first.SavedPath());
      saved["databases"]["XCOMP"]["X-1"]["slots"][split->slot] = Quantity(row.typed, split->units);
      const ScratchFile edited(saved.dump(), tag + "typed");
      SizedDocument doc(edited.Path());
      doc.SizeThreeTimes([&](int run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(doc.Status(), 0) << Joined(doc.Item("XCOMP")->errors);
        EXPECT_NEAR(doc.Number("XCOMP", "X-1", split->slot, split->units), row.per_unit,
                    1e-9 * row.per_unit);
        EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"), std::to_string(row.count));
      });
    }
  }
}

// An Oslo crystallizer whose exits carry no crystals is sized on its own
// rate, one unit's of the count its record holds (as a saved one reads
// them): 2 of 300 000 LB/H stay 2 of 300 000; 2 of 800 000 are 1 600 000
// LB/H in all, past the 572 000 a unit holds: 3 of 572 000 (2.8).
TEST(SolidsUnitsReadBack, AnOsloCrystallizersOwnRateIsOneUnitsOfItsCount) {
  const struct {
    double rate;
    double per_unit;
    const char* count;
  } rows[] = {{300000.0, 300000.0, "2"}, {800000.0, 572000.0, "3"}};
  for (const auto& row : rows) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::to_string(row.rate) + (metric ? " metric" : " english"));
      OneItem item{"ECRY", "OSLO",
                   {{"CpCrystallizerRate", Quantity(row.rate, "LB/H")}, {"CpNumberItems", "2"}}};
      item.inlet = {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}};
      SizeOneItemThreeTimes(item, metric, std::to_string(row.rate),
                            [&](int, const dimensor_app::ItemReport& report, SizedDocument& doc) {
                              EXPECT_EQ(doc.Status(), 0) << Joined(report.errors);
                              EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpCrystallizerRate", "LB/H"),
                                          row.per_unit, 1e-9 * row.per_unit);
                              EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"), row.count);
                            });
    }
  }
}
