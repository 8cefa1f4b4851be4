// Dust collectors through the dimensor command and object by object: gas
// cyclones, bag filters, oil-water separators, missing streams and flows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solids/dc_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

constexpr const char* kFixture = "collectors_filters.json";

}  // namespace

// CY-1: 9000 LB/H of vapour at 0.075 PCF = 120000 CFH = 33.333 CFS; inlet
// ratio 2.5, velocity 150 FPS, efficiency 90 % from the block:
//   D = (16 / 2.5 x 33.333 / 150)^0.5 / 0.9 = 1.19257 / 0.9 = 1.32508 FEET.
// BF-1: 25 SF x 80 bags x (6 - 1) cells = 10000 SF of net cloth; 54000 LB/H
// at 0.075 PCF = 720000 CFH, so 720000 / (60 x 10000) = 1.2 CFM/SF.
TEST(DustCollector, CycloneAndBagFilterAreSizedThroughTheCommand) {
  SizedDocument doc(kFixture, {"DC1COMP", "DC2COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("DC1COMP", "CY-1", "CpCycloneDiameter", "FEET"), 1.325078, 1e-5);
  EXPECT_NEAR(doc.Number("DC1COMP", "CY-1", "CpGasFlowrate", "CFH"), 120000.0, 1e-6);
  EXPECT_NEAR(doc.Number("DC1COMP", "CY-1", "CpAirTemperature", "DEG F"), 300.0, 1e-9);
  ASSERT_NE(doc.Item("DC1COMP"), nullptr);
  EXPECT_TRUE(Contains(doc.Item("DC1COMP")->warnings,
                       "Max Inlet Stream's Temp.(300.000000) used as Air Temperature"));
  EXPECT_FALSE(doc.Has("DC1COMP", "CY-1", "CpNumberItems"));
  EXPECT_EQ(doc.ExitPorts("DC1COMP", "CY-1"), (std::vector<std::string>{"G2 VAPOR OUTLET"}));

  EXPECT_NEAR(doc.Number("DC2COMP", "BF-1", "CpSurfaceArea", "SF"), 10000.0, 1e-6);
  const CkvSlot ratio = doc.Slot("DC2COMP", "BF-1", "CpAirMediaRatio");
  ASSERT_TRUE(ratio.IsNumber());
  EXPECT_NEAR(ratio.Number(), 1.2, 1e-12);
  EXPECT_STREQ(ratio.Units(), "CFM/SF");
  EXPECT_NEAR(doc.Number("DC2COMP", "BF-1", "CpGasFlowrate", "CFH"), 720000.0, 1e-6);
  // Vapour leaves through the vapour outlet, the dust through the outlet.
  EXPECT_EQ(doc.ExitPorts("DC2COMP", "BF-1"),
            (std::vector<std::string>{"G4 VAPOR OUTLET", "D4 OUTLET"}));
}

// The component's cell count stands unless it is 1 or less: then the block's
// "NUMBER OF CELLS" is taken. BF-1 with the block giving 4 cells, one being
// cleaned, 25 SF x 80 bags a cell and 720000 CFH of gas:
//   component 1 -> block's 4 cells: 25 x 80 x (4 - 1) = 6000 SF, 720000 / (60 x 6000) = 2.0 CFM/SF;
//   component 2 -> its own 2 cells: 25 x 80 x (2 - 1) = 2000 SF, 6.0 CFM/SF;
//   component 3 -> its own 3 cells: 25 x 80 x (3 - 1) = 4000 SF, 3.0 CFM/SF.
// Each row is sized three times: the count read back gives the same cloth.
TEST(DustCollector, ComponentCountOfOneCellLetsTheBlocksCountIn) {
  struct Row {
    int component_cells;
    double area_sf;
    double ratio_cfm_per_sf;
  };
  const Row rows[] = {{1, 6000.0, 2.0}, {2, 2000.0, 6.0}, {3, 4000.0, 3.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component_cells);
    json document = json::parse(ReadText(FixturePath(kFixture)));
    document["databases"]["DC2COMP"]["BF-1"]["slots"]["CpNumberCells"] = row.component_cells;
    document["blocks"]["BFB"]["slots"]["NUMBER OF CELLS"] = 4;
    const ScratchFile file(document.dump(2), std::to_string(row.component_cells));
    SizedDocument doc(file.Path(), {"DC2COMP"});
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 0);
      EXPECT_NEAR(doc.Number("DC2COMP", "BF-1", "CpSurfaceArea", "SF"), row.area_sf, 1e-6);
      EXPECT_NEAR(doc.Slot("DC2COMP", "BF-1", "CpAirMediaRatio").Number(), row.ratio_cfm_per_sf,
                  1e-12);
    });
  }
}

// OW-1: 6240 LB/H of water at 62.4 PCF = 100 CFH; exits of 56.16 and 49.92
// PCF give gravities 0.9 and 0.8, the lowest 0.8; 2.2 cyclones per manifold
// round up to 3. Without a diameter the separator cannot be laid out: it
// fails naming where the diameter was looked for and writes nothing (its
// own 2.2 stays); given 4 FEET it is sized.
TEST(DustCollector, OilWaterSeparatorRoundsItsCyclonesAndFailsWithoutADiameter) {
  {
    SizedDocument doc(kFixture, {"DC4COMP"});
    EXPECT_EQ(doc.Status(), 1);
    ASSERT_NE(doc.Item("DC4COMP"), nullptr);
    EXPECT_TRUE(Contains(doc.Item("DC4COMP")->errors,
                         "Diameter has to be provided: neither the item's \"CpDiameterWidth\" nor "
                         "the block's \"DIAMETER OR WIDTH\" gives one. The item is not sized."))
        << Joined(doc.Item("DC4COMP")->errors);
    EXPECT_NEAR(doc.Slot("DC4COMP", "OW-1", "CpNumberCyclonesPerManifold").Number(), 2.2, 1e-12);
    for (const char* slot : {"CpLiquidFlowrate", "CpOilSpecificGravity", "CpDiameterWidth"}) {
      EXPECT_FALSE(doc.Has("DC4COMP", "OW-1", slot)) << slot;
    }
  }
  json document = json::parse(ReadText(FixturePath(kFixture)));
  document["databases"]["DC4COMP"]["OW-1"]["slots"]["CpDiameterWidth"] = Quantity(4, "FEET");
  const ScratchFile file(document.dump(2));
  SizedDocument doc(file.Path(), {"DC4COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_EQ(doc.Text("DC4COMP", "OW-1", "CpNumberCyclonesPerManifold"), "3");
  EXPECT_NEAR(doc.Number("DC4COMP", "OW-1", "CpLiquidFlowrate", "CFH"), 100.0, 1e-9);
  EXPECT_NEAR(doc.Slot("DC4COMP", "OW-1", "CpOilSpecificGravity").Number(), 0.8, 1e-12);
  EXPECT_NEAR(doc.Number("DC4COMP", "OW-1", "CpDiameterWidth", "FEET"), 4.0, 1e-12);
}

// No streams: nothing is sized, each missing side is named with where it
// was looked for, and the item's own air temperature stays; an inlet without
// vapour stops the sizing with its error.
TEST(DustCollector, MissingStreamsOrFlowSizeNothingAndKeepTheItemsValues) {
  SizedDocument doc(kFixture, {"DC3COMP", "DC5COMP"});
  EXPECT_EQ(doc.Status(), 1);
  EXPECT_EQ(doc.Code("DC3COMP", "Size"), 0);
  EXPECT_EQ(doc.Code("DC3COMP", "Commit"), 1);
  ASSERT_NE(doc.Item("DC3COMP"), nullptr);
  EXPECT_EQ(doc.Item("DC3COMP")->errors,
            (std::vector<std::string>{
                "No inlet stream: none is connected at \"INLET\" and none is named by "
                "\"Inlet stream\".",
                "No exit stream: none is connected at \"OUTLET\" or \"VAPOR OUTLET\" and none "
                "is named by \"Exit stream\"."}));
  EXPECT_NEAR(doc.Number("DC3COMP", "CY-2", "CpAirTemperature", "DEG F"), 150.0, 1e-9);

  EXPECT_EQ(doc.Code("DC5COMP", "Size"), 0);
  ASSERT_NE(doc.Item("DC5COMP"), nullptr);
  EXPECT_TRUE(Contains(doc.Item("DC5COMP")->errors, "No inlet vapor flow specified."));
}

// Commit without any Size, in both host orders, writes no results.
TEST(DustCollector, CommitWithoutASizeWritesNoResults) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  {
    auto batch = Make<CDcObj>(*session, "DC3COMP");
    ASSERT_EQ(batch->IsValid(), 1);
    EXPECT_EQ(batch->GetLastInfo(), 0);
    EXPECT_EQ(batch->Commit(), 1);
  }
  {
    auto screen = Make<CDcObj>(*session, "DC1COMP");
    CStrList names;
    CStrList values;
    EXPECT_EQ(screen->GetLastInfo(), 0);
    EXPECT_EQ(screen->ReturnValues(names, values), 0);
    EXPECT_EQ(screen->SetValues(names, values), 0);
    EXPECT_EQ(screen->Commit(), 1);
  }
  EXPECT_NEAR(ProjectNumber(*session, "DC3COMP", "CY-2", "CpAirTemperature", "DEG F"), 150.0, 1e-9);
  EXPECT_TRUE(std::isnan(ProjectNumber(*session, "DC1COMP", "CY-1", "CpAirTemperature", "DEG F")));
}

// The record keeps what the first sizing worked out; a copy has its own
// record and stream lists.
TEST(DustCollector, SecondSizeOfACycloneKeepsItsCountAndCopiesShareNothing) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto cyclone = Make<CDcObj>(*session, "DC1COMP");
  ASSERT_EQ(cyclone->Size(), 1);
  const DC_INFO first = cyclone->GetDcInfo();
  CDcObj copy(*cyclone);
  ASSERT_EQ(cyclone->Size(), 1);
  EXPECT_DOUBLE_EQ(cyclone->GetDcInfo().diameter, first.diameter);
  EXPECT_DOUBLE_EQ(cyclone->GetDcInfo().total_gas_flow, first.total_gas_flow);
  EXPECT_DOUBLE_EQ(copy.GetDcInfo().diameter, first.diameter);
  void* exits = list2_create();
  copy.GetExitStreams(exits);
  EXPECT_EQ(list2_length(exits), 1);
  list2_delete(exits);
  // Assignment likewise, the object's own lists replaced by copies.
  auto assigned = Make<CDcObj>(*session, "DC2COMP");
  ASSERT_EQ(assigned->Size(), 1);
  *assigned = *cyclone;
  EXPECT_DOUBLE_EQ(assigned->GetDcInfo().diameter, first.diameter);
  void* inlets = list2_create();
  assigned->GetInletStreams(inlets);
  ASSERT_EQ(list2_length(inlets), 1);
  EXPECT_STREQ(list2_get_item(inlets, 0, nullptr), "G1");
  list2_delete(inlets);
}
