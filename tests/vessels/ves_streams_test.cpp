// Tests of the vessel's stream step: stream reads, the outlet classification,
// the 5 % rule, design conditions, the input check and the stream errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

const char* const kV101Slots = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1" } })";
const char* const kV101Item = R"("V-101": { "model": "DVT CYLINDER", "slots": {} })";
const char* const kFl1Streams = R"("Inlet stream": "FEED", "Exit stream": ["VAP", "LIQ"])";

// Liquid streams of the given densities (PCF), each 5 000 LB/H, and two
// streams that rely on the read defaults.
std::string WithExtraStreams() {
  return Replace(ReadFixture("separator.json"), R"("PROCESS": {)", R"("PROCESS": {
      "L50": { "slots": { "LIQUID MASS FLOW": { "value": 5000, "units": "LB/H" },
        "LIQUID MASS DENSITY": { "value": 50, "units": "PCF" } } },
      "L52": { "slots": { "LIQUID MASS FLOW": { "value": 5000, "units": "LB/H" },
        "LIQUID MASS DENSITY": { "value": 52, "units": "PCF" } } },
      "L53": { "slots": { "LIQUID MASS FLOW": { "value": 5000, "units": "LB/H" },
        "LIQUID MASS DENSITY": { "value": 53, "units": "PCF" } } },
      "BARE": { "slots": { "TEMPERATURE": { "value": 0, "units": "DEG F" },
        "VAPOR MASS FLOW": { "value": 300, "units": "LB/H" },
        "LIQUID MASS FLOW": { "value": 124.8, "units": "LB/H" },
        "LIQUID MASS DENSITY": { "value": 40, "units": "PCF" } } },
      "DRY": { "slots": { "TEMPERATURE": { "value": 90, "units": "DEG F" } } },)");
}

void* ListOf(const std::vector<std::string>& names) {
  void* list = list2_create();
  for (const std::string& name : names) list2_append_to_end(list, name.c_str(), 0);
  return list;
}

void SetStreams(TestVessel& vessel, const std::vector<std::string>& inlets,
                const std::vector<std::string>& exits) {
  void* in = ListOf(inlets);
  void* out = ListOf(exits);
  vessel.SetInletStreams(in);
  vessel.SetExitStreams(out);
  list2_delete(in);
  list2_delete(out);
}

TEST(VesselStreams, StreamReadDefaults) {
  auto session = Install(WithExtraStreams());
  auto vessel = MakeVessel(*session);
  const VesselStreamRead bare = vessel->vsstream_get_stream_flow_properties("BARE");
  EXPECT_TRUE(bare.read);
  // 0 °F is a temperature; a stream that gives no pressure gives none (the
  // step's default stands only when no stream gives one).
  ASSERT_TRUE(bare.temperature.has_value());
  EXPECT_EQ(*bare.temperature, 0.0);
  EXPECT_FALSE(bare.pressure.has_value());
  EXPECT_DOUBLE_EQ(bare.liq_vol, 124.8 / 40.0);
  // 300 LB/H at 0.075 PCF, the liquid density notwithstanding.
  EXPECT_DOUBLE_EQ(bare.vap_vol, 4000.0);
  const VesselStreamRead l50 = vessel->vsstream_get_stream_flow_properties("L50");
  EXPECT_TRUE(l50.read);
  EXPECT_FALSE(l50.temperature.has_value());

  const VesselStreamRead none = vessel->vsstream_get_stream_flow_properties("NO SUCH");
  EXPECT_FALSE(none.read);
  EXPECT_EQ(none.liq_mass, 0.0);
}

TEST(VesselStreams, LightAndHeavyLiquidAssignment) {
  struct Case {
    double d1, d2;
    const char* light;
    const char* heavy;
    const char* calculation;
  };
  const Case cases[] = {
      {0.0, 0.0, "A", "B", "Light liquid stream = A (den= 0.0000)"},
      {45.0, 0.0, "A", "OLD", "Light liquid stream = A (den= 45.0000)"},
      {0.0, 45.0, "B", "OLD", "Light liquid stream = B (den= 45.0000)"},
      {50.0, 62.4, "A", "B", "Heavy liquid stream = B(den= 62.4000)"},
      {62.4, 50.0, "B", "A", "Heavy liquid stream = A(den= 62.4000)"},
      // A tie keeps the order read: the first candidate is the light liquid.
      {50.0, 50.0, "A", "B", "Light liquid stream = A (den= 50.0000)"},
  };
  auto session = Install(ReadFixture("separator.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d1) + " / " + std::to_string(c.d2));
    auto vessel = MakeVessel(*session);
    CopyText(vessel->Record().heavy_liq_outlet, kVesselTextLen, "OLD");
    vessel->vsstream_assign_liquid_streams(c.d1, "A", c.d2, "B");
    EXPECT_STREQ(vessel->Record().light_liq_outlet, c.light);
    EXPECT_STREQ(vessel->Record().heavy_liq_outlet, c.heavy);
    EXPECT_TRUE(HasLine(vessel->Calculations(), c.calculation));
  }
}

TEST(VesselStreams, OutletClassificationAndTheFivePercentRule) {
  struct Case {
    std::vector<std::string> exits;
    const char* vapor;
    const char* light;
    const char* heavy;
    double heavy_mass;
    double heavy_density;
    double light_mass;
  };
  const Case cases[] = {
      // 4 % apart: not separated, one liquid of both flows; the heavy outlet
      // keeps name and density.
      {{"L50", "L52"}, "", "L50", "L52", 0.0, 52.0, 10000.0},
      {{"L50", "L53"}, "", "L50", "L53", 5000.0, 53.0, 5000.0},
      // The later of two vapour exits is the vapour outlet; a third liquid
      // exit is no candidate.
      {{"VAP", "DVAP", "L53"}, "DVAP", "L53", "", 0.0, 0.0, 5000.0},
      {{"L53", "L50", "WATER"}, "", "L50", "L53", 5000.0, 53.0, 5000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exits.front() + " ...");
    auto session = Install(WithExtraStreams());
    auto vessel = MakeVessel(*session);
    SetStreams(*vessel, {"FEED"}, c.exits);
    vessel->GetLastInfo();
    ASSERT_EQ(vessel->Size(), 1);
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_STREQ(r.vapor_outlet, c.vapor);
    EXPECT_STREQ(r.light_liq_outlet, c.light);
    EXPECT_STREQ(r.heavy_liq_outlet, c.heavy);
    EXPECT_EQ(r.exit_heavy_liq_mass_flow, c.heavy_mass);
    EXPECT_EQ(r.exit_light_liq_mass_flow, c.light_mass);
    EXPECT_DOUBLE_EQ(r.exit_heavy_liq_density, c.heavy_density);
  }
}

TEST(VesselStreams, ExitsThatAreNoStreamsLeaveTheInletFlows) {
  auto session = Install(WithExtraStreams());
  auto vessel = MakeVessel(*session);
  SetStreams(*vessel, {"FEED"}, {"none", "", "NONE-2"});
  vessel->GetLastInfo();
  ASSERT_EQ(vessel->Size(), 1);
  const VESSEL_INFO& r = vessel->Record();
  EXPECT_TRUE(HasLine(vessel->Warnings(), "Vessel capacity will be based on inlet flows only."));
  EXPECT_EQ(r.exit_vap_mass_flow, 90000.0);
  EXPECT_DOUBLE_EQ(r.exit_vap_vol_flow, 150000.0);
  EXPECT_DOUBLE_EQ(r.exit_light_liq_density, 45.0);

  // A single exit without any flow, beside an inlet of vapour and liquid,
  // could carry either or both: it stays the light outlet (its port), and
  // the vessel holds the inlet's liquid at the inlet's 45 PCF, said.
  auto dry = MakeVessel(*session);
  SetStreams(*dry, {"FEED"}, {"DRY"});
  dry->GetLastInfo();
  dry->Size();
  EXPECT_STREQ(dry->Record().light_liq_outlet, "DRY");
  EXPECT_STREQ(dry->Record().heavy_liq_outlet, "");
  EXPECT_EQ(dry->Record().exit_light_liq_density, 45.0);
  EXPECT_EQ(dry->Record().exit_vap_mass_flow, 90000.0);
  EXPECT_TRUE(HasLine(dry->Warnings(),
                      "Exit stream(s) \"DRY\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS "
                      "FLOW\", and the inlets' flows do not tell them: the vessel is sized on "
                      "its inlet flows, without a boot."));
  EXPECT_TRUE(HasLine(dry->Warnings(), "Vessel capacity will be based on inlet flows only."));

  // A name longer than the outlet fields is refused, never cut into another.
  auto long_name = MakeVessel(*session);
  SetStreams(*long_name, {"FEED"}, {"VAP", "LIQ" + std::string(300, 'X')});
  long_name->GetLastInfo();
  ASSERT_EQ(long_name->Size(), 1);
  EXPECT_TRUE(HasLine(long_name->Warnings(),
                      "A connected stream name is too long to be held; that stream is not used."));
  EXPECT_STREQ(long_name->Record().vapor_outlet, "VAP");
  EXPECT_STREQ(long_name->Record().light_liq_outlet, "");
}

TEST(VesselStreams, SizingTwiceCountsTheInletsOnce) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  ASSERT_EQ(vessel->Size(), 1);
  const VESSEL_INFO first = vessel->Record();
  ASSERT_EQ(vessel->Size(), 1);
  const VESSEL_INFO& second = vessel->Record();
  EXPECT_EQ(second.total_inlet_vap_mass_flow, 90000.0);
  EXPECT_EQ(second.total_inlet_liq_mass_flow, 6000.0);
  EXPECT_DOUBLE_EQ(second.total_inlet_vap_vol_flow, 150000.0);
  EXPECT_EQ(second.diameter, first.diameter);
  EXPECT_EQ(second.height, first.height);
  EXPECT_EQ(second.capacity, first.capacity);
  EXPECT_EQ(second.design_press, first.design_press);
}

TEST(VesselStreams, StreamErrors) {
  const std::string no_inlet =
      "No inlet stream was found. Stream Selection may be incorrect. Please verify.\n(Please "
      "check process information loaded and/or PFD to see connected streams)\n\n";
  {
    auto session = Install(
        Replace(ReadFixture("separator.json"), kFl1Streams, R"("Exit stream": ["VAP", "LIQ"])"));
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    EXPECT_EQ(vessel->Size(), 0);
    // Once, though GetLastInfo and Size both check the streams.
    CStrList once;
    once.AddTextList(no_inlet.c_str(), '\n');
    EXPECT_EQ(Lines(vessel->Errors()), Lines(once));
  }
  {
    auto session = Install(Replace(ReadFixture("separator.json"), kFl1Streams,
                                   R"("Inlet stream": "FEED", "Exit stream": ["VAP", "LIQ", "OIL", "WATER"])"));
    auto vessel = MakeVessel(*session);
    EXPECT_EQ(vessel->Size(), 0);
    EXPECT_TRUE(HasLine(vessel->Errors(),
                        "4 exit streams were found, at most 3 are allowed. Stream Selection "
                        "may be incorrect. Please verify."));
  }
  {
    auto session = Install(WithExtraStreams());
    auto vessel = MakeVessel(*session);
    SetStreams(*vessel, {"DRY"}, {"VAP"});
    EXPECT_EQ(vessel->Size(), 0);
    EXPECT_EQ(Lines(vessel->Errors()),
              std::vector<std::string>{"This item cannot be sized. Inlet flows are not present."});
  }
}

TEST(VesselStreams, DesignConditions) {
  struct Case {
    const char* item_slots;
    const char* component_slots;
    bool keep;
    double design_press, design_temp, op_press, op_temp;
  };
  const Case cases[] = {
      // 150 PSIA is 135.304 PSIG: the larger of 1.1 times it and it plus 25
      // PSI is 160.304 PSIG, 175 PSI; 120 DEG F plus 50.
      {"", "", false, 175.0, 170.0, 150.0, 120.0},
      // Kept: the operating conditions are the streams' (the vacuum design
      // asks them), but no operating temperature is written: the item's own
      // stays.
      {R"("CpAllowResize": "no", "CpDesignGaugePressure": { "value": 200, "units": "PSI" },
          "CpDesignTemperature": { "value": 300, "units": "DEG F" })",
       R"(, "CpOperatingTemperature": { "value": 95, "units": "DEG F" })", true, 200.0, 300.0,
       150.0, 120.0},
      // Only the pressure kept: the temperature follows the rule.
      {R"("CpAllowResize": "NO", "CpDesignGaugePressure": { "value": 200, "units": "PSI" })", "",
       false, 200.0, 170.0, 150.0, 120.0},
      // The item's gauge pressure of 200 PSI stands above the operating
      // 150: 185.304 PSIG plus 25 PSI (above 1.1 × 185.304) is 210.304 PSIG,
      // 225 PSI. A stored design
      // temperature of 250 DEG F above 120 stands.
      {"", R"(, "GAUGE PRESSURE": { "value": 200, "units": "PSI" },
          "CpDesignTemperature": { "value": 250, "units": "DEG F" })",
       false, 225.0, 250.0, 150.0, 120.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item_slots) + c.component_slots);
    std::string text = Replace(ReadFixture("separator.json"), kV101Item,
                               std::string(R"("V-101": { "model": "DVT CYLINDER", "slots": {)") +
                                   c.item_slots + "} }");
    text = Replace(text, kV101Slots,
                   std::string(R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1")") +
                       c.component_slots + "} }");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    vessel->Size();
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_EQ(vessel->Keep() != 0, c.keep);
    EXPECT_NEAR(r.design_press, c.design_press, 1e-4);
    EXPECT_NEAR(r.design_temp, c.design_temp, 1e-9);
    EXPECT_EQ(r.op_press, c.op_press);
    EXPECT_EQ(r.op_temp, c.op_temp);
    vessel->Commit();
    EXPECT_EQ(Number(*session, "CpOperatingTemperature", "DEG F"), c.keep ? 95.0 : c.op_temp);
  }
}

}  // namespace
