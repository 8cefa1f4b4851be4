// Tests of towers at their limits through the dimensor command: the stage
// and bed limits at their value and one past it, the beds' rounding up, a
// one-stage section, and a diameter just above its half foot, on both tower
// paths (the single/double-diameter tower and the multi-section one); every
// document is sized three times in a row and stays as its first run left it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_multi_test_support.h"

namespace {

using namespace tw_test;
using namespace tw_multi_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

// A written result: `units` null for a plain number.
struct Figure {
  const char* slot;
  const char* units;
  double value;
};

// One document: sized (no `error`) with its figures written, or refused with
// `error` and none of the `absent` slots written.
struct Row {
  const char* name;
  std::string text;
  const char* error;
  std::vector<Figure> written;
  std::vector<const char*> absent;
};

class TowerLimitsTest : public doc_test::CommandTest {
 protected:
  // Sizes each row's document three times: every run exits as the first,
  // says the same, writes the same figures, and runs 2 and 3 save the same
  // bytes.
  void SizeThreeTimes(const std::vector<Row>& rows);
};

void TowerLimitsTest::SizeThreeTimes(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = Write(row.text);
    CommandRun sized;
    doc_test::SizeThreeTimes(
        path, [&](int) { sized = Run({"size", path}); },
        [&](int) {
          if (row.error == nullptr) {
            EXPECT_EQ(sized.status, 0) << sized.out << sized.err;
            EXPECT_NE(sized.out.find("T101COMP: "), std::string::npos) << sized.out;
            EXPECT_EQ(sized.out.find("  error: "), std::string::npos) << sized.out;
          } else {
            EXPECT_EQ(sized.status, 1) << sized.out;
            EXPECT_NE(sized.out.find(std::string("  error: ") + row.error + "\n"), std::string::npos)
                << sized.out;
          }
          Saved saved(path);
          for (const Figure& figure : row.written) {
            SCOPED_TRACE(figure.slot);
            if (figure.units == nullptr) {
              EXPECT_EQ(saved.Slot(figure.slot).Number(), figure.value);
            } else {
              EXPECT_NEAR(saved.Number(figure.slot, figure.units), figure.value, 1e-9);
            }
          }
          for (const char* slot : row.absent) EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
        });
  }
}

// The multi-section fixture without a condenser and a reboiler: every stage
// of the block is a column stage, the first section reaches up to stage 1
// and the last one down to stage N.
std::string MultiWithoutCondenserAndReboiler(const std::string& text) {
  return Replace(Replace(text, R"("Condenser duty": { "value": -5000000, "units": "BTU/H" },)", ""),
                 R"("Reboiler duty": { "value": 6000000, "units": "BTU/H" },)", "");
}

// The limits of the counts: 1000 stages and 100 beds at the limit are
// sized, one more is refused with its figures; a bed count worked out is
// the packed height over the largest bed rounded up (a floor would let 100.04
// through while the writer counts 101 beds).
TEST_F(TowerLimitsTest, CountsAtTheirLimitsAreSizedAndOneBeyondIsRefused) {
  const std::string column = ReadFixture("column.json");
  const std::string packed = ReadFixture("packed.json");
  const std::string multi = MultiWithoutCondenserAndReboiler(ReadFixture("multi.json"));
  const std::string packed_bed = R"("Packed Section Height": { "value": 20,)";
  const std::string multi_height = R"("TOWER HEIGHT": { "value": 18, "units": "FEET" },)";
  const std::vector<Row> rows = {
      // 1002 stages less the condenser and reboiler: 1000. The fixture
      // column's O'Connell efficiency 0.6163 (its sized test): 1000 / 0.6163
      // = 1622.59, 1623 trays; (1623 - 1) x 24 in = 3244 ft + 4 + 6 ft =
      // 3254 ft; its diameter, from the same largest flows, 5.0 ft.
      {"single diameter, 1000 stages",
       Replace(column, "\"Number of stages\": 14,", "\"Number of stages\": 1002,"),
       nullptr,
       {{"CpNumberTrays", nullptr, 1623},
        {"CpTangentTangentHeight", "FEET", 3254.0},
        {"CpVesselDiameter", "FEET", 5.0}},
       {}},
      {"single diameter, 1001 stages",
       Replace(column, "\"Number of stages\": 14,", "\"Number of stages\": 1003,"),
       "The column's 1001 stages (condenser and reboiler not counted) are beyond the limit of "
       "1000 stages; it is not sized.",
       {},
       {"CpNumberTrays", "CpTangentTangentHeight", "CpVesselDiameter"}},
      // 1000 stages without condenser and reboiler: the trayed section 2-9
      // reaches up to stage 1, 9 stages / 0.6163 = 14.60, 15 trays; (15 - 1)
      // x 24 in + 4 + 6 = 38 ft, its sump replaced by 1 ft (not the last
      // section): 33 ft. The packed section 10-18 reaches down to stage
      // 1000 and keeps its 18 ft: 18 + 3 + 5 = 26 ft less its vapour height
      // + 1 ft = 24 ft, 1 bed of at most 20 ft.
      {"multi-section, 1000 stages",
       Replace(multi, "\"Number of stages\": 20,", "\"Number of stages\": 1000,"),
       nullptr,
       {{"CpNumberTraysTopSection", nullptr, 15},
        {"CpTangentTangentHeightTopSection", "FEET", 33.0},
        {"CpPackingHeight1BottomSection", "FEET", 18.0},
        {"CpTangentTangentHeightBottomSection", "FEET", 24.0},
        {"CpNumberPackedSectionsBottomSection", nullptr, 1}},
       {}},
      {"multi-section, 1001 stages",
       Replace(multi, "\"Number of stages\": 20,", "\"Number of stages\": 1001,"),
       "The column's 1001 stages (condenser and reboiler not counted) are beyond the limit of "
       "1000 stages; it is not sized.",
       {},
       {"CpNumberTraysTopSection", "CpTangentTangentHeightTopSection",
        "CpPackingHeight1BottomSection", "CpNumberPackedSectionsBottomSection"}},
      // The packed fixture: 12 stages x 2.25 ft (1.5 x 1.5PPR's nominal 1.5
      // in) = 27 ft of packing; 27 + 4 + 6 = 37 ft. 100 beds given are
      // kept (27 / 100 = 0.27 ft each, within the 20 ft largest bed).
      {"given beds, 100",
       WithComponentSlots(packed, "\"CpNumberPackedSections\": 100"),
       nullptr,
       {{"CpNumberPackedSections", nullptr, 100},
        {"CpTotalPackingHeight", "FEET", 27.0},
        {"CpTangentTangentHeight", "FEET", 37.0}},
       {}},
      {"given beds, 101",
       WithComponentSlots(packed, "\"CpNumberPackedSections\": 101"),
       "Number of packed beds 101 is beyond the limit of 100 beds (packed height 27 ft, largest "
       "bed 20 ft).",
       {},
       {"CpTotalPackingHeight", "CpTangentTangentHeight"}},
      // 27 ft in beds of at most 0.2701 ft: 27 / 0.2701 = 99.963, 100 beds;
      // of at most 0.2699 ft: 27 / 0.2699 = 100.037, 101 beds.
      {"worked-out beds, 99.96 up to 100",
       Replace(packed, packed_bed, R"("Packed Section Height": { "value": 0.2701,)"),
       nullptr,
       {{"CpNumberPackedSections", nullptr, 100},
        {"CpTotalPackingHeight", "FEET", 27.0},
        {"CpTangentTangentHeight", "FEET", 37.0}},
       {}},
      {"worked-out beds, 100.04 up to 101",
       Replace(packed, packed_bed, R"("Packed Section Height": { "value": 0.2699,)"),
       "Number of packed beds 101 is beyond the limit of 100 beds (packed height 27 ft, largest "
       "bed 0.2699 ft).",
       {},
       {"CpNumberPackedSections", "CpTotalPackingHeight", "CpTangentTangentHeight"}},
      // The multi-section fixture's packed section given 1000 ft of packing
      // in beds of at most 10 ft: 100 beds; 1000 + 3 + 5 = 1008 ft less its
      // vapour height + 1 ft = 1006 ft. 1005 ft: 100.5, 101 beds.
      {"multi-section beds, 1000 ft in 10 ft beds",
       Replace(Replace(ReadFixture("multi.json"), multi_height,
                       R"("TOWER HEIGHT": { "value": 1000, "units": "FEET" },)"),
               packed_bed, R"("Packed Section Height": { "value": 10,)"),
       nullptr,
       {{"CpNumberPackedSectionsBottomSection", nullptr, 100},
        {"CpPackingHeight1BottomSection", "FEET", 1000.0},
        {"CpTangentTangentHeightBottomSection", "FEET", 1006.0}},
       {}},
      {"multi-section beds, 1005 ft in 10 ft beds",
       Replace(Replace(ReadFixture("multi.json"), multi_height,
                       R"("TOWER HEIGHT": { "value": 1005, "units": "FEET" },)"),
               packed_bed, R"("Packed Section Height": { "value": 10,)"),
       "Number of packed beds 101 is beyond the limit of 100 beds (packed height 1005 ft, "
       "largest bed 10 ft).",
       {},
       {"CpNumberPackedSectionsBottomSection", "CpPackingHeight1BottomSection",
        "CpTangentTangentHeightBottomSection"}},
  };
  SizeThreeTimes(rows);
}

// A section of one stage (start and end stage the same) is a real section
// on both paths. Double diameter, tray efficiency 0.8: the top section 9-9,
// 1 / 0.8 = 1.25, 2 trays, (2 - 1) x 18 in + 4 ft = 5.5 ft at its 4.5 ft;
// the bottom 10-20 as in the fixture, 11 / 0.8 = 13.75, 14 trays, 13 x 24
// in + 6 ft = 32 ft. Multi-section, 20 stages with the reboiler's 20: the
// packed section 19-19 of 2 ft (HETP 2 ft x 1 stage) takes nothing more,
// 2 + 3 + 5 = 10 ft less its vapour height + 1 ft = 8 ft, 1 bed; the trayed
// section 2-9 reaches down to 18, 17 / 0.6163 = 27.58, 28 trays, (28 - 1) x
// 24 in + 4 + 6 = 64 ft, its sump replaced by 1 ft: 59 ft.
TEST_F(TowerLimitsTest, OneStageSectionsAreSized) {
  const std::vector<Row> rows = {
      {"double diameter, top section 9-9",
       Replace(ReadFixture("sections.json"), "\"start stage\": 2, \"end stage\": 9,",
               "\"start stage\": 9, \"end stage\": 9,"),
       nullptr,
       {{"CpDiameterTopSection", "FEET", 4.5},
        {"CpNumberTraysTopSection", nullptr, 2},
        {"CpTangentTangentHeightTopSection", "FEET", 5.5},
        {"CpNumberTraysBottomSection", nullptr, 14},
        {"CpTangentTangentHeightBottomSection", "FEET", 32.0}},
       {}},
      {"multi-section, packed section 19-19",
       WithSections(kTs1 + R"(, "PS1": { "slots": { "start stage": 19, "end stage": 19,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "HETP": { "value": 2.0, "units": "FEET" }, "Internal type": "PALL 1.5" } })",
                    R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"])"),
       nullptr,
       {{"CpNumberTraysTopSection", nullptr, 28},
        {"CpTangentTangentHeightTopSection", "FEET", 59.0},
        {"CpPackingHeight1BottomSection", "FEET", 2.0},
        {"CpTangentTangentHeightBottomSection", "FEET", 8.0},
        {"CpNumberPackedSectionsBottomSection", nullptr, 1}},
       {}},
  };
  SizeThreeTimes(rows);
}

// A diameter 0.002 ft above its half foot is no conversion noise (that is
// within 1e-9 of the value, 4.5e-9 ft at 4.5 ft): it is written as the next
// half foot, 5.0 ft = 1524 mm, on both paths. Metric: 1372.2 mm / 304.8 =
// 4.50197 ft, 0.00197 ft above 4.5.
TEST_F(TowerLimitsTest, DiameterJustAboveItsHalfFootIsRoundedUp) {
  const std::string sections_diameter = R"("TOWER DIAMETER": { "value": 4.5, "units": "FEET" },)";
  const std::string multi_diameter = R"("TOWER DIAMETER": { "value": 5.0, "units": "FEET" },)";
  const std::vector<Row> rows = {
      {"double diameter, 4.502 ft",
       Replace(ReadFixture("sections.json"), sections_diameter,
               R"("TOWER DIAMETER": { "value": 4.502, "units": "FEET" },)"),
       nullptr, {{"CpDiameterTopSection", "FEET", 5.0}}, {}},
      {"double diameter, metric 1372.2 mm",
       Replace(Metric(ReadFixture("sections.json")), sections_diameter,
               R"("TOWER DIAMETER": { "value": 1372.2, "units": "MM" },)"),
       nullptr, {{"CpDiameterTopSection", "MM", 1524.0}}, {}},
      {"multi-section, 4.502 ft",
       Replace(ReadFixture("multi.json"), multi_diameter,
               R"("TOWER DIAMETER": { "value": 4.502, "units": "FEET" },)"),
       nullptr, {{"CpDiameterTopSection", "FEET", 5.0}}, {}},
      {"multi-section, metric 1372.2 mm",
       Replace(Metric(ReadFixture("multi.json")), multi_diameter,
               R"("TOWER DIAMETER": { "value": 1372.2, "units": "MM" },)"),
       nullptr, {{"CpDiameterTopSection", "MM", 1524.0}}, {}},
  };
  SizeThreeTimes(rows);
}

}  // namespace
