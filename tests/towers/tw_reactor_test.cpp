// Tests of reactor columns on the object: recognition, the plug-flow size
// with its two forms of pi, the packed dimensions of one and two diameters,
// and the inlet and exit temperatures and pressures.
#include <gtest/gtest.h>

#include <string>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

class ReactorTower : public TestTower {
 public:
  using TestTower::TestTower;
  using CTwObj::tw_pre_is_reactor;
  using CTwObj::tw_preac;
  using CTwObj::tw_preac_calc_plug_flow_reactor_size;
};

// The packed fixture with the reactor slots `component` on the component
// record and `block` on the simulator block.
std::string ReactorDocument(const std::string& component, const std::string& block,
                            const char* category = "DTW") {
  std::string text = Replace(ReadFixture("packed.json"), "\"CpPackingType\": \"1.5PPR\"",
                             "\"CpPackingType\": \"1.5PPR\"" + component);
  text = Replace(text, "\"ITEM MODEL\": \"DISTL\",", "\"ITEM MODEL\": \"DISTL\"," + block);
  return Replace(text, "\"category code\": \"DTW\"",
                 std::string("\"category code\": \"") + category + "\"");
}

std::string Number(const char* slot, double value, const char* units) {
  return std::string(", \"") + slot + "\": { \"value\": " + std::to_string(value) +
         ", \"units\": \"" + units + "\" }";
}

class Reactor : public ::testing::Test {
 protected:
  void Open(const std::string& text) {
    tower_.reset();
    session_ = Install(text);
    tower_ = std::make_unique<ReactorTower>(0, "", "T101COMP", "", "", "", nullptr,
                                            session_->Project(), session_->SimCase());
    ASSERT_TRUE(tower_->IsValid());
    tower_->GetLastInfo();
  }
  PACKING_INFO& pk() { return tower_->Packed(); }
  QM_TW_INFO& tw() { return tower_->Tray(); }
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<ReactorTower> tower_;
};

// L = V x 4 x (1/pi) / D^2, D = (V x 4 / pi / L)^0.5; written dimensions
// rounded up to the half foot, the packing 1 ft below the tangent line.
TEST_F(Reactor, PlugFlowSizeAndPackedDimensions) {
  struct Case {
    const char* name;
    std::string component;
    std::string block;
    const char* category;
    int reactor;        // tw_pre_is_reactor
    int sized;          // tw_preac
    double diameter;    // tw: reactor diameter, FEET
    double length;      // tw: reactor length, FEET
    double packed_diameter, packed_height, pack_height;  // single diameter
  };
  const Case cases[] = {
      // 100 x 4 x 0.31831 / 4.2^2 = 7.218 ft.
      {"volume and diameter", Number("Reactor volume (sim)", 100, "CF") +
                                  Number("Reactor diameter (sim)", 4.2, "FEET"),
       "", "DTW", 1, 1, 4.2, 7.2179, 4.5, 7.5, 6.5},
      // (400 / 3.14159 / 10.2)^0.5 = 3.533 ft.
      {"volume and length", Number("Reactor volume (sim)", 100, "CF"),
       Number("Reactor length", 10.2, "FEET").substr(1) + ",", "DTW", 1, 1, 3.5331, 10.2, 4.0,
       10.5, 9.5},
      {"both dimensions, no volume", Number("Reactor diameter (sim)", 3.0, "FEET"),
       Number("Reactor length (sim)", 8.2, "FEET").substr(1) + ",", "DTW", 1, 1, 3.0, 8.2, 3.0,
       8.5, 7.5},
      // 250 x 4 x 0.31831 / 5.2^2 = 11.772 ft; (1000 / 3.14159 / 9)^0.5 = 5.947 ft.
      {"issue volume and diameter", Number("Reactor volume (sim)", 250, "CF") +
                                        Number("Reactor diameter (sim)", 5.2, "FEET"),
       "", "DTW", 1, 1, 5.2, 11.7718, 5.5, 12.0, 11.0},
      {"issue volume and length", Number("Reactor volume (sim)", 250, "CF") +
                                      Number("Reactor length (sim)", 9.0, "FEET"),
       "", "DTW", 1, 1, 5.9471, 9.0, 6.0, 9.0, 8.0},
      {"volume alone", Number("Reactor volume (sim)", 100, "CF"), "", "DTW", 1, 0, 0, 0, 0, 0, 0},
      {"one dimension alone", Number("Reactor diameter (sim)", 4.0, "FEET"), "", "DTW", 0, 0, 0,
       0, 0, 0, 0},
      {"nothing", "", "", "DTW", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(ReactorDocument(c.component, c.block, c.category));
    EXPECT_EQ(tower_->tw_pre_is_reactor(), c.reactor);
    EXPECT_EQ(tower_->tw_preac(), c.sized);
    EXPECT_NEAR(tw().tower_diameter, c.diameter, 1e-4);
    EXPECT_NEAR(tw().tangent_height, c.length, 1e-4);
    if (c.sized == 0) continue;
    EXPECT_EQ(pk().tower_diameter, c.packed_diameter);
    EXPECT_EQ(pk().tangent_height, c.packed_height);
    EXPECT_EQ(pk().pack_height, c.pack_height);
  }
}

// Two diameters: the sections share the rounded diameter; each gets half
// the length unrounded as its tangent height and rounded as its packing.
TEST_F(Reactor, DoubleDiameterSections) {
  struct Case {
    double diameter, length, section_diameter, half, section_pack;
  };
  for (const Case& c : {Case{3.2, 11.4, 3.5, 5.7, 6.0}, Case{3.7, 13.4, 4.0, 6.7, 7.0}}) {
    SCOPED_TRACE(c.diameter);
    Open(ReactorDocument(Number("Reactor diameter (sim)", c.diameter, "FEET") +
                             Number("Reactor length (sim)", c.length, "FEET"),
                         "", "DDDT"));
    ASSERT_EQ(tower_->tw_preac(), 1);
    EXPECT_EQ(pk().top_diameter, c.section_diameter);
    EXPECT_EQ(pk().bottom_diameter, c.section_diameter);
    EXPECT_NEAR(pk().top_tangent_height, c.half, 1e-9);
    EXPECT_NEAR(pk().bottom_tangent_height, c.half, 1e-9);
    EXPECT_EQ(pk().top_pack_height, c.section_pack);
    EXPECT_EQ(pk().bottom_pack_height, c.section_pack);
    EXPECT_EQ(pk().tower_diameter, 0.0);
  }
}

TEST_F(Reactor, InputsReplacedAndConditionsRead) {
  // The component record's volume wins over the block's; a packed diameter
  // given on the item is replaced by the reactor's; the block's conditions
  // (inlet 300 F, exit 450 F; 120 and 95 PSIA) become the maxima.
  Open(ReactorDocument(Number("Reactor volume (sim)", 100, "CF") +
                           Number("Reactor diameter (sim)", 4.2, "FEET") +
                           Number("CpVesselDiameter", 9.0, "FEET"),
                       Number("Reactor volume (sim)", 500, "CF").substr(1) + "," +
                           Number("Inlet temperature", 300, "DEG F").substr(1) + "," +
                           Number("EXIT TEMPERATURE", 450, "DEG F").substr(1) + "," +
                           Number("INLET PRESSURE", 120, "PSIA").substr(1) + "," +
                           Number("EXIT PRESSURE", 95, "PSIA").substr(1) + ","));
  EXPECT_EQ(pk().tower_diameter, 9.0);
  ASSERT_EQ(tower_->tw_preac(), 1);
  EXPECT_NEAR(tw().tangent_height, 7.2179, 1e-4);
  EXPECT_EQ(pk().tower_diameter, 4.5);
  EXPECT_EQ(tw().stream_max_temperature, 300.0);
  EXPECT_EQ(tw().max_stage_temperature, 450.0);
  EXPECT_NEAR(tw().stream_max_pressure, 120.0, 1e-9);
  EXPECT_NEAR(tw().max_stage_pressure, 120.0, 1e-9);

  // A stream maximum already set stays: 350 F, not the block's inlet 300 F;
  // the stage maximum is the larger of 350 and the exit's 450 F.
  Open(ReactorDocument(Number("Reactor volume (sim)", 100, "CF") +
                           Number("Reactor diameter (sim)", 4.2, "FEET"),
                       Number("Inlet temperature", 300, "DEG F").substr(1) + "," +
                           Number("EXIT TEMPERATURE", 450, "DEG F").substr(1) + ","));
  tw().stream_max_temperature = 350.0;
  ASSERT_EQ(tower_->tw_preac(), 1);
  EXPECT_EQ(tw().stream_max_temperature, 350.0);
  EXPECT_EQ(tw().max_stage_temperature, 450.0);

  // The plug-flow size alone: given both, nothing changes; no volume, no size.
  tw().tower_diameter = 2.0;
  tw().tangent_height = 3.0;
  EXPECT_EQ(tower_->tw_preac_calc_plug_flow_reactor_size(0.0), 1);
  EXPECT_EQ(tw().tangent_height, 3.0);
  tw().tangent_height = 0.0;
  EXPECT_EQ(tower_->tw_preac_calc_plug_flow_reactor_size(-5.0), 0);
  EXPECT_EQ(tw().tangent_height, 0.0);
}

// The screen's order of calls (GetLastInfo, ReturnValues, SetValues, Size,
// Commit): a reactor is written without packing name and beds; a volume
// alone, which the reactor design declines, keeps both; a packed column
// without its "dP" curves fails and writes no design conditions.
TEST(ReactorScreenOrder, WriterStopsOnlyForSizedReactors) {
  struct Case {
    const char* name;
    std::string text;
    int size;
    bool packing_written;  // for a sized tower
  };
  const std::string volume = Number("Reactor volume (sim)", 250, "CF");
  const Case cases[] = {
      {"reactor",
       Replace(ReactorDocument(volume + Number("Reactor diameter (sim)", 5.2, "FEET"), ""),
               "\"CpPackingType\": \"1.5PPR\", ", ""),
       1, false},
      {"declined", Replace(ReactorDocument(volume, ""), "\"CpPackingType\": \"1.5PPR\", ", ""),
       1, true},
      {"no curves",
       Replace(Replace(ReadFixture("packed.json"), "\"parameter\": \"dP\"",
                       "\"parameter\": \"TS\""),
               "\"CpPackingType\": \"1.5PPR\"", "\"Note\": \"\""),
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(c.text);
    auto tower = MakeTower(*session);
    ASSERT_TRUE(tower->IsValid());
    CStrList names, values;
    tower->GetLastInfo();
    tower->ReturnValues(names, values);
    tower->SetValues(names, values);
    EXPECT_EQ(tower->Size(), c.size);
    tower->Commit();
    if (c.size == 0) {
      EXPECT_FALSE(DatabaseSlot(*session, "T101COMP", "T-101", "CpDesignTemperature").IsValid());
      continue;
    }
    EXPECT_EQ(DatabaseSlot(*session, "T101COMP", "T-101", "CpPackingType").IsValid(),
              c.packing_written);
    EXPECT_EQ(DatabaseSlot(*session, "T101COMP", "T-101", "CpNumberPackedSections").IsValid(),
              c.packing_written);
  }
}

}  // namespace
