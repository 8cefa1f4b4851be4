// Pump cases of pump_cases.json: several inlets and exits (the reported
// stream keeps every connection), streams that lack values, stock pumps in
// mass units, pinned design conditions, criteria minima, simulator
// efficiencies and the project item's layer of inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pump_test_support.h"

using namespace pump_test;

namespace {

std::vector<std::string> ListSlot(standin::Session& session, const char* db, const char* object,
                                  const char* slot) {
  const CStrList items = DatabaseSlot(session, db, object, slot).List();
  std::vector<std::string> out;
  for (int i = 0; i < items.GetLength(); ++i) out.emplace_back(items.GetTextAt(i));
  return out;
}

}  // namespace

// S1 (10000 LB/H total, 20 PSIA) and S3 (20000 LB/H total, 25 PSIA) feed
// P-MULTI; S2 (10000 LB/H, 120 PSIA) and S2B (20000 LB/H, 110 PSIA) leave it.
//   capacity = 1.1 x (10000 + 20000) / 62.4 = 1.1 x 480.76923077 = 528.84615385 CFH
//   head     = (max(120, 110) - min(20, 25)) x 2.31 / (62.4 / 62.43) = 231.11105769 FEET
TEST(PumpCases, SeveralInletsAreSummedAndTheLargestIsReportedWithoutLosingAConnection) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PMULTICOMP", /*interactive=*/1);
    ASSERT_EQ(pump->GetLastInfo(), 1);
    ASSERT_EQ(pump->Size(), 1);
    EXPECT_NEAR(pump->GetPumpInfo().capacity, 528.84615385, 1e-6);
    EXPECT_NEAR(pump->GetPumpInfo().head, 231.11105769, 1e-6);
    const std::string warnings = pump->GetWarnings().Joined("\n");
    EXPECT_EQ(warnings,
              "Identified more than one inlet stream.  The sum of the liquid (and solid) "
              "flowrates of all inlet streams is used in capacity calculations.");
    const std::string calculations = pump->GetCalculations().Joined("\n");
    EXPECT_NE(calculations.find("Identified more than one exit stream(Exit streams used only "
                                "for Pressure and Temperature determination)."),
              std::string::npos);

    CStrList names;
    CStrList values;
    ASSERT_EQ(pump->ReturnValues(names, values), 1);
    const auto pairs = Pairs(names, values);
    ASSERT_NE(FindPair(pairs, "Inlet Stream"), nullptr);
    EXPECT_EQ(*FindPair(pairs, "Inlet Stream"), "S3");
    ASSERT_NE(FindPair(pairs, "Outlet Stream"), nullptr);
    EXPECT_EQ(*FindPair(pairs, "Outlet Stream"), "S2B");
    // The boxes name the streams by their display names.
    EXPECT_TRUE(Contains(session->Output().boxes,
                         "Sizing: PUMP SIZING: Multiple Inlet Streams Found \nThe Interactive "
                         "Sizer has selected Big feed as the inlet stream based on the criteria "
                         "\nthat this is the stream with the maximum total mass flow rate "
                         "\nPlease verify inlet stream selection."));
    EXPECT_TRUE(Contains(session->Output().boxes,
                         "Sizing: PUMP SIZING: Multiple Exit Streams Found \nThe Interactive "
                         "Sizer has selected Big discharge as the outlet stream based on the "
                         "criteria \nthat this is the stream with the maximum total mass flow "
                         "rate \nPlease verify outlet stream selection."));
    // The report is no message of the item.
    EXPECT_EQ(pump->GetWarnings().Joined("\n"), warnings);

    // The lists still hold every stream, in their order.
    void* inlets = list2_create();
    pump->GetInletStreams(inlets);
    EXPECT_EQ(Entries(inlets), (std::vector<std::string>{"S1", "S3"}));
    list2_delete(inlets);
    EXPECT_EQ(pump->Commit(), 1);
  }
  EXPECT_EQ(ListSlot(*session, "PMULTICOMP", "P-MULTI", "__STREAMS__IN"),
            (std::vector<std::string>{"_in__1", "_in__2"}));
  EXPECT_STREQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__1").Text(),
               "S1\nPROCESS\nINLET");
  EXPECT_STREQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__2").Text(),
               "S3\nPROCESS\nINLET");
  EXPECT_STREQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_ex__1").Text(),
               "S2\nPROCESS\nOUTLET");
  EXPECT_STREQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_ex__2").Text(),
               "S2B\nPROCESS\nOUTLET");
}

TEST(PumpCases, NoPositiveTotalFlowReportsNoInletButKeepsBothConnections) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PNOMASSCOMP");
    pump->GetLastInfo();
    pump->Size();
    CStrList names;
    CStrList values;
    ASSERT_EQ(pump->ReturnValues(names, values), 1);
    const auto pairs = Pairs(names, values);
    EXPECT_EQ(FindPair(pairs, "Inlet Stream"), nullptr);
    ASSERT_NE(FindPair(pairs, "Outlet Stream"), nullptr);
    EXPECT_EQ(*FindPair(pairs, "Outlet Stream"), "S2");
    EXPECT_TRUE(session->Output().boxes.empty());  // quiet
    pump->Commit();
  }
  EXPECT_EQ(ListSlot(*session, "PNOMASSCOMP", "P-NOMASS", "__STREAMS__IN"),
            (std::vector<std::string>{"_in__1", "_in__2"}));
  EXPECT_STREQ(DatabaseSlot(*session, "PNOMASSCOMP", "P-NOMASS", "_in__1").Text(),
               "S4\nPROCESS\nINLET");
  EXPECT_STREQ(DatabaseSlot(*session, "PNOMASSCOMP", "P-NOMASS", "_in__2").Text(),
               "S5\nPROCESS\nINLET");
}

// P-STOCK's item code "hd  stock" is "HD STOCK" ignoring case and blanks:
// its capacity is the mass flow 1.1 x 10000 = 11000 LB/H
// = 11000 x 0.45359237 = 4989.51607 KG/H, in the slot "CpStockFlowrateAD".
TEST(PumpCases, StockPumpCapacityStaysAMassFlowOnScreenAndInTheRecord) {
  const struct {
    const char* label;
    bool metric;
    double shown;
    const char* units;
  } cases[] = {
      {"english", false, 11000.0, "LB/H"},
      {"metric", true, 4989.51607, "KG/H"},
  };
  for (const auto& unit_set : cases) {
    SCOPED_TRACE(unit_set.label);
    const std::string text = ReadFixture("pump_cases.json");
    auto session = Install(unit_set.metric ? Metric(text) : text);
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, "PSTOCKCOMP");
      pump->GetLastInfo();
      ASSERT_EQ(pump->Size(), 1);
      EXPECT_NEAR(pump->GetPumpInfo().capacity, 11000.0, 1e-9);
      // The note keeps its volume wording for the mass basis too.
      EXPECT_NE(pump->GetCalculations().Joined("\n").find(
                    "Calc Pump Capacity(    11000.00 cuft/hr) = Vol Flowrate(    10000.00 "
                    "cuft/hr)*OverDesignFactor((1.10 cuft/hr)"),
                std::string::npos);

      CStrList names;
      CStrList values;
      pump->ReturnValues(names, values);
      const auto pairs = Pairs(names, values);
      const std::string* shown = FindPair(pairs, "CpStockFlowrateAD");
      ASSERT_NE(shown, nullptr);
      const std::size_t feed = shown->find('\n');
      ASSERT_NE(feed, std::string::npos);
      EXPECT_NEAR(std::stod(shown->substr(0, feed)), unit_set.shown, 1e-5);
      EXPECT_EQ(shown->substr(feed + 1), unit_set.units);

      // Taken back from the screen in the same mass units.
      auto edited = MakePump(*session, "PSTOCKCOMP");
      ASSERT_EQ(edited->SetValues(names, values), 1);
      EXPECT_NEAR(edited->GetPumpInfo().capacity, 11000.0, 1e-6);
      pump->Commit();
    }
    const CkvSlot written = DatabaseSlot(*session, "PSTOCKCOMP", "P-STOCK", "CpStockFlowrateAD");
    EXPECT_STREQ(written.Units(), unit_set.units);
    EXPECT_NEAR(written.Number(), unit_set.shown, 1e-5);
  }
}

// Design conditions: the operating maxima are 120 PSIA (105.304 PSIG) and
// 102 DEG F, which the default rules make 130.304 PSIG and 152 DEG F.
TEST(PumpCases, DesignConditionsPinnedRaisedOrRuled) {
  const struct {
    const char* component_db;
    const char* item;
    double design_psig;
    double design_deg_f;
    double overdesign;
    const char* why;
  } cases[] = {
      {"PFIXEDCOMP", "P-FIXED", 200.0, 300.0, 1.1,
       "CpAllowResize \"no\" with both design values: both taken, no rule"},
      {"PHALFCOMP", "P-HALF", 200.0, 152.0, 1.1,
       "CpAllowResize \"NO\" with the pressure only: the temperature follows the rule"},
      {"PMINCOMP", "P-MIN", 300.0, 250.0, 1.0,
       "criteria minima 300 PSIG and 250 DEG F raise 130.304 PSIG and 152 DEG F; no "
       "overdesign criterion gives 1"},
  };
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  for (const auto& design : cases) {
    SCOPED_TRACE(design.why);
    {
      auto pump = MakePump(*session, design.component_db);
      RunBatch(*pump);
    }
    const CkvSlot pressure =
        DatabaseSlot(*session, design.component_db, design.item, "CpDesignGaugePressure");
    const CkvSlot temperature =
        DatabaseSlot(*session, design.component_db, design.item, "CpDesignTemperature");
    EXPECT_NEAR(InUnits(pressure, "PSIG"), design.design_psig, 1e-6);
    EXPECT_NEAR(InUnits(temperature, "DEG F"), design.design_deg_f, 1e-6);
    EXPECT_NEAR(DatabaseSlot(*session, design.component_db, design.item,
                             "Pump overdesign factor")
                    .Number(),
                design.overdesign, 1e-12);
  }
  // P-MIN: 1 x 10000 / 62.4 = 160.25641026 CFH.
  EXPECT_NEAR(InUnits(DatabaseSlot(*session, "PMINCOMP", "P-MIN", "CpLiquidFlowrate"), "CFH"),
              160.25641026, 1e-6);
}

// A block's "PUMP FRACTIONAL EFFICIENCY" is a fraction, or a percentage when
// above 1: 0.75 and 75 both give 75 PERCENT (75 / 100 x 100).
TEST(PumpCases, SimulatorEfficiencyFractionOrPercentage) {
  const struct {
    const char* component_db;
    const char* item;
  } cases[] = {{"PFRACCOMP", "P-FRAC"}, {"PPCTCOMP", "P-PCT"}};
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  for (const auto& efficiency : cases) {
    SCOPED_TRACE(efficiency.item);
    {
      auto pump = MakePump(*session, efficiency.component_db);
      RunBatch(*pump);
    }
    const CkvSlot percent =
        DatabaseSlot(*session, efficiency.component_db, efficiency.item, "CpPumpEfficiencyPercent");
    EXPECT_NEAR(percent.Number(), 75.0, 1e-9);
    EXPECT_STREQ(percent.Units(), "PERCENT");
    EXPECT_NEAR(DatabaseSlot(*session, efficiency.component_db, efficiency.item,
                             "PUMP FRACTIONAL EFFICIENCY")
                    .Number(),
                0.75, 1e-12);
  }
}

// A stream that lacks a slot gives nothing for it, whatever the stream read
// before it gave.
//   P-SLURRY: SD has 6240 LB/H liquid and 936 LB/H solid and no densities,
//     so 62.4 and 93.6 PCF: volume = 6240 / 62.4 + 936 / 93.6 = 100 + 10 = 110 CFH,
//     mass = 7176 LB/H, capacity = 1.1 x 110 = 121 CFH; design 102 + 50 = 152 DEG F.
//   P-BARE: inlet SB (20 PSIA) and exit SX have no temperature, SX no pressure:
//     both temperatures end at -10000, the exit pressure at 0 (not the inlet's
//     20), so no head and no pressure order to report; no temperature at all,
//     so no design temperature is written (not 0 DEG F).
TEST(PumpCases, StreamsWithoutAValueCountAsNotGivingIt) {
  const struct {
    const char* component_db;
    const char* item;
    double total_mass_flow;
    double total_vol_flow;
    double capacity;
    double max_exit_press;
    double min_inlet_temp;
    double max_exit_temp;
    double design_deg_f;  // NaN: none written
    const char* warnings;  // null: none
  } cases[] = {
      {"PSLURRYCOMP", "P-SLURRY", 7176.0, 110.0, 121.0, 120.0, 100.0, 102.0, 152.0, nullptr},
      {"PBARECOMP", "P-BARE", 10000.0, 160.25641026, 176.28205128, 0.0, -10000.0, -10000.0,
       std::nan(""),
       "No exit pressure was found in the exit stream(s), the block or the component (slot "
       "\"PRESSURE\" or \"EXIT PRESSURE\"): the design pressure (\"CpDesignGaugePressure\") "
       "could not be worked out and is not written.\n"
       "Stream \"SX\" gives no \"TEMPERATURE\": \"CpDesignTemperature\" is not worked out and "
       "not written.\n"
       "No exit, inlet, block or component temperature was found: no design temperature "
       "(\"CpDesignTemperature\") is worked out or written.\n"
       "No exit pressure was found in the exit stream(s) (slot \"PRESSURE\"). Cannot estimate "
       "pump head.\n"
       "Stream \"SX\" gives no \"PRESSURE\": the pump has no exit pressure for its head."},
  };
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  for (const auto& bare : cases) {
    SCOPED_TRACE(bare.item);
    {
      auto pump = MakePump(*session, bare.component_db);
      RunBatch(*pump);
      const PUMP_INFO& info = pump->GetPumpInfo();
      EXPECT_NEAR(info.total_mass_flow, bare.total_mass_flow, 1e-9);
      EXPECT_NEAR(info.total_vol_flow, bare.total_vol_flow, 1e-6);
      EXPECT_NEAR(info.capacity, bare.capacity, 1e-6);
      EXPECT_NEAR(info.min_inlet_press, 20.0, 1e-9);
      EXPECT_NEAR(info.max_exit_press, bare.max_exit_press, 1e-9);
      EXPECT_EQ(info.min_inlet_temp, bare.min_inlet_temp);
      EXPECT_EQ(info.max_exit_temp, bare.max_exit_temp);
      EXPECT_EQ(pump->GetWarnings().Joined("\n"), bare.warnings ? bare.warnings : "");
    }
    const CkvSlot design =
        DatabaseSlot(*session, bare.component_db, bare.item, "CpDesignTemperature");
    if (std::isnan(bare.design_deg_f)) {
      EXPECT_FALSE(design.IsValid());
    } else {
      EXPECT_NEAR(InUnits(design, "DEG F"), bare.design_deg_f, 1e-9);
    }
  }
}

// P-STORED ("Hd Stock") holds 2267.96185 KG/H = 2267.96185 / 0.45359237
// = 5000 LB/H as its capacity: read in mass units, kept by the sizing,
// shown and written back as 5000 LB/H.
TEST(PumpCases, StoredStockCapacityIsReadInMassUnits) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PSTOREDCOMP");
    ASSERT_EQ(pump->GetLastInfo(), 1);
    EXPECT_NEAR(pump->GetPumpInfo().capacity, 5000.0, 1e-5);
    ASSERT_EQ(pump->Size(), 1);
    EXPECT_NEAR(pump->GetPumpInfo().capacity, 5000.0, 1e-5);
    CStrList names;
    CStrList values;
    pump->ReturnValues(names, values);
    const auto pairs = Pairs(names, values);
    const std::string* shown = FindPair(pairs, "CpStockFlowrateAD");
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(std::stod(shown->substr(0, shown->find('\n'))), 5000.0, 1e-5);
    EXPECT_EQ(shown->substr(shown->find('\n') + 1), "LB/H");
    pump->Commit();
  }
  const CkvSlot written = DatabaseSlot(*session, "PSTOREDCOMP", "P-STORED", "CpStockFlowrateAD");
  EXPECT_STREQ(written.Units(), "LB/H");
  EXPECT_NEAR(written.Number(), 5000.0, 1e-5);
}

// P-LAYER: the component record gives a head of 100 FEET and, through
// "PUMP % EFFICIENCY", 80 percent; the project item gives an overdesign
// factor of 1.25 and a head of 50 FEET but no efficiency, which resets it
// (then 70 by default). The "Spreadsheet" context skips the project item:
// the criterion's 1.1 and the component record's values stand.
TEST(PumpCases, ProjectItemLayerReplacesTheComponentRecordUnlessInASpreadsheet) {
  const struct {
    const char* context;
    double overdesign;
    double head;
    double efficiency;
  } cases[] = {
      {"", 1.25, 50.0, 70.0},
      {"spreadsheet", 1.1, 100.0, 80.0},
  };
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  for (const auto& layer : cases) {
    SCOPED_TRACE(layer.context);
    auto pump = MakePump(*session, "PLAYERCOMP", /*interactive=*/0, layer.context);
    ASSERT_EQ(pump->GetLastInfo(), 1);
    ASSERT_EQ(pump->Size(), 1);
    const PUMP_INFO& info = pump->GetPumpInfo();
    EXPECT_NEAR(info.overdesign_factor, layer.overdesign, 1e-12);
    EXPECT_NEAR(info.head, layer.head, 1e-9);
    EXPECT_NEAR(info.efficiency_percent, layer.efficiency, 1e-12);
    // 10000 / 62.4 = 160.25641026 CFH times the factor.
    EXPECT_NEAR(info.capacity, 160.25641026 * layer.overdesign, 1e-6);
  }
}

// The host's screen order: GetLastInfo, ReturnValues, SetValues with the
// screen's lists as returned, Size, Commit. The screen names one stream of
// each side (or none when no stream has a flow); every connector stays.
TEST(PumpCases, ScreenOrderKeepsEveryConnectedStream) {
  const struct {
    const char* component_db;
    const char* component;
    std::vector<std::string> inlets;
    std::vector<std::string> exits;
  } cases[] = {
      {"PMULTICOMP", "P-MULTI", {"_in__1", "_in__2"}, {"_ex__1", "_ex__2"}},
      {"PNOMASSCOMP", "P-NOMASS", {"_in__1", "_in__2"}, {"_ex__1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.component_db);
    auto session = Install(ReadFixture("pump_cases.json"));
    ASSERT_TRUE(session);
    const std::string in1 = DatabaseSlot(*session, c.component_db, c.component, "_in__1").Text();
    const std::string in2 = DatabaseSlot(*session, c.component_db, c.component, "_in__2").Text();
    {
      auto pump = MakePump(*session, c.component_db);
      ASSERT_EQ(pump->GetLastInfo(), 1);
      CStrList names;
      CStrList values;
      ASSERT_EQ(pump->ReturnValues(names, values), 1);
      ASSERT_EQ(pump->SetValues(names, values), 1);
      EXPECT_EQ(pump->Size(), 1);
      EXPECT_EQ(pump->Commit(), 1);
    }
    EXPECT_EQ(ListSlot(*session, c.component_db, c.component, "__STREAMS__IN"), c.inlets);
    EXPECT_EQ(ListSlot(*session, c.component_db, c.component, "__STREAMS__EX"), c.exits);
    EXPECT_EQ(DatabaseSlot(*session, c.component_db, c.component, "_in__1").Text(), in1);
    EXPECT_EQ(DatabaseSlot(*session, c.component_db, c.component, "_in__2").Text(), in2);
  }
}

// A stream the item was not connected to replaces the list.
TEST(PumpCases, ScreenStreamNotConnectedReplacesTheList) {
  auto session = Install(ReadFixture("pump_cases.json"));
  ASSERT_TRUE(session);
  {
    auto pump = MakePump(*session, "PMULTICOMP");
    ASSERT_EQ(pump->GetLastInfo(), 1);
    CStrList names;
    CStrList values;
    names.Append("Inlet Stream");
    values.Append("S4");
    ASSERT_EQ(pump->SetValues(names, values), 1);
    void* inlets = list2_create();
    pump->GetInletStreams(inlets);
    EXPECT_EQ(Entries(inlets), (std::vector<std::string>{"S4"}));
    list2_delete(inlets);
    pump->Size();
    pump->Commit();
  }
  EXPECT_EQ(ListSlot(*session, "PMULTICOMP", "P-MULTI", "__STREAMS__IN"),
            (std::vector<std::string>{"_in__1"}));
  EXPECT_STREQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__1").Text(),
               "S4\nPROCESS\nINLET");
}

// The pump compares a screen stream with its connected streams ignoring letter
// case and trailing blanks: such a name keeps every connector. Named before
// GetLastInfo with no stream at all, the lists start empty and Size refills
// them from the ports, so every connector stays as well.
TEST(PumpCases, ScreenStreamsNamingTheConnectedOnesKeepEveryConnector) {
  const struct {
    const char* label;
    bool last_info;      // GetLastInfo runs before SetValues
    const char* inlet;   // null: not handed back
    const char* outlet;  // null: not handed back
    std::vector<std::string> inlets_after_set_values;
  } cases[] = {
      {"letter case", true, "s3", "s2b", {"S1", "S3"}},
      {"trailing blanks", true, "S1 \t", "S2  ", {"S1", "S3"}},
      {"none named before GetLastInfo", false, nullptr, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto session = Install(ReadFixture("pump_cases.json"));
    ASSERT_TRUE(session);
    const std::vector<std::string> before = Connectors(*session, "PMULTICOMP", "P-MULTI");
    ASSERT_EQ(before.size(), 4u);
    {
      auto pump = MakePump(*session, "PMULTICOMP");
      if (c.last_info) {
        ASSERT_EQ(pump->GetLastInfo(), 1);
      }
      EXPECT_EQ(HandBackStreams(*pump, c.inlet, c.outlet, "CpNumberItems", "1"),
                c.inlets_after_set_values);
      EXPECT_EQ(pump->Size(), 1);
      EXPECT_EQ(pump->Commit(), 1);
    }
    EXPECT_EQ(Connectors(*session, "PMULTICOMP", "P-MULTI"), before);
  }
}

// A screen stream that names no stream of the project, or does not fit a
// stream name, is refused with a message: the connectors stay as they were.
TEST(PumpCases, ScreenStreamThatIsNoStreamKeepsTheConnectors) {
  const struct {
    std::string name;
    const char* message;
  } cases[] = {
      {"NO-SUCH-STREAM", "\"NO-SUCH-STREAM\" given as \"Inlet Stream\" is no stream of the project."},
      {std::string(256, 'S'), "is longer than 255 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    auto session = Install(ReadFixture("pump_cases.json"));
    ASSERT_TRUE(session);
    const std::string in1 = DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__1").Text();
    const std::string in2 = DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__2").Text();
    {
      auto pump = MakePump(*session, "PMULTICOMP");
      ASSERT_EQ(pump->GetLastInfo(), 1);
      CStrList names;
      CStrList values;
      names.Append("Inlet Stream");
      values.Append(c.name.c_str());
      pump->SetValues(names, values);
      const std::string said =
          pump->GetWarnings().Joined("\n") + "\n" + pump->GetErrors().Joined("\n");
      EXPECT_NE(said.find(c.message), std::string::npos) << said;
      pump->Size();
      pump->Commit();
    }
    EXPECT_EQ(ListSlot(*session, "PMULTICOMP", "P-MULTI", "__STREAMS__IN"),
              (std::vector<std::string>{"_in__1", "_in__2"}));
    EXPECT_EQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__1").Text(), in1);
    EXPECT_EQ(DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "_in__2").Text(), in2);
  }
}

// P-NOINLET has no inlet stream, so no inlet pressure: no head, however
// high the exit pressure, and a warning that names the missing pressure
// (the pressure-order text is for pressures that were compared).
TEST(PumpCases, NoInletPressureIsSaidAsSuchAndGivesNoHead) {
  for (HostOrder order : {HostOrder::kBatch, HostOrder::kScreen}) {
    SCOPED_TRACE(order == HostOrder::kBatch ? "batch" : "screen");
    auto session = Install(ReadFixture("pump_cases.json"));
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, "PNOINLETCOMP");
      RunOrder(*pump, order);
      EXPECT_EQ(pump->GetPumpInfo().head, 0.0);
      const std::string warnings = pump->GetWarnings().Joined("\n");
      EXPECT_EQ(warnings.rfind("No inlet pressure was found in the inlet stream(s) (slot "
                               "\"PRESSURE\"). Cannot estimate pump head.\n",
                               0),
                0u)
          << warnings;
      EXPECT_EQ(warnings.find("(Cannot estimate pump head)"), std::string::npos) << warnings;
    }
    EXPECT_FALSE(DatabaseSlot(*session, "PNOINLETCOMP", "P-NOINLET", "CpFluidHead").IsValid());
  }
}

// A capacity written clears the "Error" an earlier run left; a category code
// in lower case, or one of no pump category (an item sent to the pump by its
// "sizing class"), still gets the pump's own result names.
TEST(PumpCases, ResultNamesIgnoreCaseAndAWrittenCapacityClearsAnOldError) {
  for (HostOrder order : {HostOrder::kBatch, HostOrder::kScreen}) {
    for (const char* category : {"dcp", "XYZ"}) {
      SCOPED_TRACE(std::string(category) + (order == HostOrder::kBatch ? " batch" : " screen"));
      std::string text = ReplaceAll(ReadFixture("pump_liquid.json"), "\"category code\": \"DCP\"",
                                    std::string("\"category code\": \"") + category + "\"");
      text = ReplaceAll(text, "\"object name\": \"P-101\",",
                        "\"object name\": \"P-101\", \"Error\": \"left by an earlier run\",");
      auto session = Install(text);
      ASSERT_TRUE(session);
      auto pump = MakePump(*session, "P101COMP");
      RunOrder(*pump, order);
      EXPECT_TRUE(DatabaseSlot(*session, "P101COMP", "P-101", "CpLiquidFlowrate").IsNumber());
      EXPECT_TRUE(DatabaseSlot(*session, "P101COMP", "P-101", "CpFluidViscosity").IsNumber());
      EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "CpActualGasFlowrate").IsValid());
      EXPECT_FALSE(
          DatabaseSlot(*session, "P101COMP", "P-101", "CpActualGasFlowrateInlet").IsValid());
      EXPECT_FALSE(DatabaseSlot(*session, "P101COMP", "P-101", "Error").IsValid());
    }
  }
}

// P-STORED's capacity stored below 0 fails the pump in both host orders,
// naming the object, the slot and the value as written; nothing is
// written. Typed on the screen, a capacity above 0 sizes it (1200 LB/H).
TEST(PumpCases, CapacityStoredBelowZeroIsNoCapacity) {
  const std::string error =
      "Object \"P-STORED\": \"CpStockFlowrateAD\" of -2267.96185 KG/H is below 0: the pump is "
      "not sized. Give a capacity above 0, or none to size it on its inlet flow.";
  std::string text = ReadFixture("pump_cases.json");
  text = ReplaceAll(text, "\"CpStockFlowrateAD\": {\"value\": 2267.96185",
                    "\"CpStockFlowrateAD\": {\"value\": -2267.96185");
  for (const HostOrder order : {HostOrder::kBatch, HostOrder::kScreen}) {
    SCOPED_TRACE(order == HostOrder::kBatch ? "batch" : "screen");
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto pump = MakePump(*session, "PSTOREDCOMP");
    RunOrder(*pump, order);
    EXPECT_NE(pump->GetErrors().Joined("\n").find(error), std::string::npos)
        << pump->GetErrors().Joined("\n");
    EXPECT_FALSE(DatabaseSlot(*session, "PSTOREDCOMP", "P-STORED", "CpDesignTemperature").IsValid());
    EXPECT_FALSE(DatabaseSlot(*session, "PSTOREDCOMP", "P-STORED", "Error").IsValid());
    EXPECT_NEAR(DatabaseSlot(*session, "PSTOREDCOMP", "P-STORED", "CpStockFlowrateAD").Number(),
                -2267.96185, 1e-9);
  }
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "PSTOREDCOMP");
  CStrList names;
  CStrList values;
  pump->GetLastInfo();
  pump->ReturnValues(names, values);
  list2_add_slot_value(&names, &values, "CpStockFlowrateAD", "1200\nLB/H", 0);
  pump->SetValues(names, values);
  pump->Size();
  pump->Commit();
  EXPECT_EQ(pump->GetErrors().Joined("\n").find("is below 0"), std::string::npos);
  EXPECT_NEAR(pump->GetPumpInfo().capacity, 1200.0, 1e-9);
}
