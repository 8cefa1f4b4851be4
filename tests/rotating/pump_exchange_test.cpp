// Pump screen exchange (ReturnValues, SetValues), the stream-list setters,
// copy, assignment and Initialize.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pump_test_support.h"

using namespace pump_test;

namespace {

using PairList = std::vector<std::pair<std::string, std::string>>;

// First line of a value text as a number; the units line (empty without).
double ValueNumber(const std::string& text) { return std::stod(text.substr(0, text.find('\n'))); }
std::string ValueUnits(const std::string& text) {
  const std::size_t feed = text.find('\n');
  return feed == std::string::npos ? "" : text.substr(feed + 1);
}

void ExpectSamePairs(const PairList& actual, const PairList& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(actual[i].first, expected[i].first);
    if (expected[i].first == "Inlet Stream" || expected[i].first == "Outlet Stream") {
      EXPECT_EQ(actual[i].second, expected[i].second);
      continue;
    }
    EXPECT_EQ(ValueUnits(actual[i].second), ValueUnits(expected[i].second));
    const double want = ValueNumber(expected[i].second);
    EXPECT_NEAR(ValueNumber(actual[i].second), want, std::abs(want) * 1e-9);
  }
}

// A screen value as shown: its number and units line.
struct ShownValue {
  const char* name;
  double number;
  const char* units;  // "" for a number alone
};

// The liquid pump of pump_liquid.json after GetLastInfo and Size (figures by
// hand in pump_sizing_test.cpp): capacity 176.28205128 CFH, head
// 231.11105769 FEET, design 130.304 PSIG = 145 PSI absolute, 152 DEG F.
//   GPM  = CFH x 1728 / 231 / 60:  176.28205128 x 0.12467532 = 21.97802198
//   L/S  = CFH x 0.028316847 x 1000 / 3600                   = 1.38659772
//   M    = FEET x 0.3048:           231.11105769 x 0.3048     = 70.44265038
//   KPA  = PSI x 6.8947573:         145 x 6.8947573           = 999.73981
//   DEG C = (152 - 32) / 1.8                                  = 66.66666667
const ShownValue kEnglishShown[] = {
    {"Capacity Overdesign Factor", 1.1, ""},
    {"CpFluidViscosity", 1.0, "CPOISE"},
    {"CpLiquidFlowrate", 21.97802198, "GPM"},
    {"Design Pressure", 145.0, "PSI"},
    {"CpDesignTemperature", 152.0, "DEG F"},
    {"CpFluidHead", 231.11105769, "FEET"},
    {"CpNumberItems", 1.0, ""},
    {"CpPumpEfficiencyPercent", 70.0, ""},
    {"CpFluidSpecificGravity", 0.99951946, ""},
};
const ShownValue kMetricShown[] = {
    {"Capacity Overdesign Factor", 1.1, ""},
    {"CpFluidViscosity", 1.0, "MPA-S"},
    {"CpLiquidFlowrate", 1.38659772, "L/S"},
    {"Design Pressure", 999.73981, "KPA"},
    {"CpDesignTemperature", 66.66666667, "DEG C"},
    {"CpFluidHead", 70.44265038, "M"},
    {"CpNumberItems", 1.0, ""},
    {"CpPumpEfficiencyPercent", 70.0, ""},
    {"CpFluidSpecificGravity", 0.99951946, ""},
};

struct RoundTripCase {
  const char* label;
  bool metric;
  const ShownValue* shown;
  std::size_t shown_count;
};
const RoundTripCase kRoundTrips[] = {
    {"english", false, kEnglishShown, std::size(kEnglishShown)},
    {"metric", true, kMetricShown, std::size(kMetricShown)},
};

}  // namespace

TEST(PumpExchange, ReturnValuesThenSetValuesRoundTrip) {
  for (const RoundTripCase& trip : kRoundTrips) {
    SCOPED_TRACE(trip.label);
    std::string text = ReadFixture("pump_liquid.json");
    auto session = Install(trip.metric ? Metric(text) : text);
    ASSERT_TRUE(session);
    auto sized = MakePump(*session, "P101COMP");
    ASSERT_EQ(sized->GetLastInfo(), 1);
    ASSERT_EQ(sized->Size(), 1);
    CStrList names;
    CStrList values;
    ASSERT_EQ(sized->ReturnValues(names, values), 1);
    const PairList shown = Pairs(names, values);

    ASSERT_EQ(shown.size(), 2 + trip.shown_count);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>("Inlet Stream", "S1")));
    EXPECT_EQ(shown[1], (std::pair<std::string, std::string>("Outlet Stream", "S2")));
    for (std::size_t i = 0; i < trip.shown_count; ++i) {
      const ShownValue& want = trip.shown[i];
      SCOPED_TRACE(want.name);
      EXPECT_EQ(shown[2 + i].first, want.name);
      EXPECT_EQ(ValueUnits(shown[2 + i].second), want.units);
      EXPECT_NEAR(ValueNumber(shown[2 + i].second), want.number, std::abs(want.number) * 1e-7);
    }

    // A fresh object takes the screen's lists back and shows the same.
    auto edited = MakePump(*session, "P101COMP");
    ASSERT_EQ(edited->SetValues(names, values), 1);
    CStrList names_back;
    CStrList values_back;
    ASSERT_EQ(edited->ReturnValues(names_back, values_back), 1);
    ExpectSamePairs(Pairs(names_back, values_back), shown);

    const PUMP_INFO& a = sized->GetPumpInfo();
    const PUMP_INFO& b = edited->GetPumpInfo();
    for (double PUMP_INFO::*field :
         {&PUMP_INFO::capacity, &PUMP_INFO::head, &PUMP_INFO::design_press,
          &PUMP_INFO::design_temp, &PUMP_INFO::max_viscosity, &PUMP_INFO::overdesign_factor,
          &PUMP_INFO::efficiency_percent, &PUMP_INFO::specific_gravity}) {
      EXPECT_NEAR(b.*field, a.*field, std::abs(a.*field) * 1e-9);
    }
  }
}

TEST(PumpExchange, FreshObjectShowsOnlyItsItemCountAndInitializeClearsIt) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  CStrList names;
  CStrList values;
  EXPECT_EQ(pump->ReturnValues(names, values), 1);
  EXPECT_EQ(Pairs(names, values), (PairList{{"CpNumberItems", "1"}}));

  pump->GetLastInfo();
  EXPECT_EQ(pump->Initialize(), 1);
  EXPECT_EQ(pump->GetPumpInfo().item_count, 0.0);
  void* inlets = list2_create();
  pump->GetInletStreams(inlets);  // the lists are gone: nothing to copy
  EXPECT_EQ(list2_length(inlets), 0);
  list2_delete(inlets);
  EXPECT_EQ(pump->ReturnValues(names, values), 1);
  EXPECT_TRUE(Pairs(names, values).empty());
}

TEST(PumpExchange, SetValuesWithAnEmptyListChangesNothing) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  pump->GetLastInfo();
  CStrList names;
  CStrList values;
  names.Append("Total Mass Flow");
  EXPECT_EQ(pump->SetValues(names, values), 0);
  void* inlets = list2_create();
  pump->GetInletStreams(inlets);
  EXPECT_EQ(Entries(inlets), std::vector<std::string>{"S1"});
  list2_delete(inlets);
}

TEST(PumpExchange, SetValuesConvertsOnlyNumbersWithUnits) {
  // After sizing the record holds 10000 LB/H; each row is the screen's text
  // for "Total Mass Flow" (null: the name is missing) and what remains.
  const struct {
    const char* value_text;
    double total_mass_flow;
  } rows[] = {
      {"5000", 10000.0},          // no units: left as it was
      {"5000\nLB/H", 5000.0},     // stored
      {"2267.96185\nKG/H", 5000.0},  // 2267.96185 / 0.45359237 = 5000 LB/H
      {nullptr, 0.0},             // missing: cleared
  };
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value_text ? row.value_text : "(missing)");
    auto pump = MakePump(*session, "P101COMP");
    pump->GetLastInfo();
    pump->Size();
    CStrList names;
    CStrList values;
    names.Append("Inlet Stream");
    values.Append("S1");
    if (row.value_text) {
      names.Append("Total Mass Flow");
      values.Append(row.value_text);
    }
    ASSERT_EQ(pump->SetValues(names, values), 1);
    EXPECT_NEAR(pump->GetPumpInfo().total_mass_flow, row.total_mass_flow, 1e-6);
  }
}

TEST(PumpExchange, SetValuesWithoutStreamsLetsSizeRefillFromThePorts) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  CStrList names;
  CStrList values;
  names.Append("CpNumberItems");
  values.Append("2");
  ASSERT_EQ(pump->SetValues(names, values), 1);
  void* inlets = list2_create();
  pump->GetInletStreams(inlets);
  EXPECT_EQ(list2_length(inlets), 0);

  // GetLastInfo has not run, so Size fetches the criteria and the streams.
  EXPECT_EQ(pump->Size(), 1);
  pump->GetInletStreams(inlets);
  EXPECT_EQ(Entries(inlets), std::vector<std::string>{"S1"});
  list2_delete(inlets);
  EXPECT_EQ(pump->GetPumpInfo().item_count, 2.0);
  EXPECT_NEAR(pump->GetPumpInfo().overdesign_factor, 1.1, 1e-12);  // the criterion
  pump->Commit();
  EXPECT_STREQ(DatabaseSlot(*session, "P101COMP", "P-101", "CpNumberItems").Text(), "2");
}

TEST(PumpExchange, StreamSettersCopyTheCallersList) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  auto pump = MakePump(*session, "P101COMP");
  void* empty = list2_create();
  EXPECT_EQ(pump->SetInletStreams(empty), 0);
  EXPECT_EQ(pump->SetInletStreams(nullptr), 0);

  void* mine = list2_create();
  list2_append_to_end(mine, "S2", 0);
  EXPECT_EQ(pump->SetExitStreams(mine), 1);
  list2_append_to_end(mine, "S9", 0);  // the object keeps its own copy
  pump->GetExitStreams(empty);
  EXPECT_EQ(Entries(empty), std::vector<std::string>{"S2"});
  list2_delete(mine);
  list2_delete(empty);
}

TEST(PumpExchange, CopiesOwnTheirRecordAndStreamLists) {
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  auto source = MakePump(*session, "P101COMP");
  source->GetLastInfo();
  auto copy = std::make_unique<CPumpObj>(*source);
  EXPECT_EQ(copy->IsValid(), 1);
  EXPECT_NEAR(copy->GetPumpInfo().overdesign_factor, 1.1, 1e-12);

  // A converted object takes nothing of the pump part.
  CPumpObj converted(static_cast<CSizeEquip&>(*source));
  EXPECT_EQ(converted.GetPumpInfo().item_count, 1.0);
  EXPECT_EQ(converted.GetPumpInfo().overdesign_factor, 0.0);

  source.reset();  // frees the source's lists, not the copy's
  void* inlets = list2_create();
  copy->GetInletStreams(inlets);
  EXPECT_EQ(Entries(inlets), std::vector<std::string>{"S1"});

  converted = *copy;
  CPumpObj& same = converted;
  converted = same;  // self-assignment keeps everything
  copy.reset();
  void* assigned = list2_create();
  converted.GetInletStreams(assigned);
  EXPECT_EQ(Entries(assigned), std::vector<std::string>{"S1"});
  EXPECT_EQ(converted.Size(), 1);
  list2_delete(inlets);
  list2_delete(assigned);
}

// Every pair, the stream pairs included, carries the data word of the
// stream entry read last: the exit's when there is one, else the inlet's,
// else 0. The words here are the host class ids of the two streams.
TEST(PumpExchange, ReturnValuesPairsCarryTheLastStreamEntrysDataWord) {
  const struct {
    std::int64_t inlet_data;  // -1: no inlet list set
    std::int64_t exit_data;   // -1: no exit list set
    std::int64_t pair_data;
  } cases[] = {
      {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_PROCESS_STREAM, KV_CLASS_PROCESS_STREAM},
      {KV_CLASS_USER_PROCESS_STREAM, -1, KV_CLASS_USER_PROCESS_STREAM},
      {-1, -1, 0},
  };
  auto session = Install(ReadFixture("pump_liquid.json"));
  ASSERT_TRUE(session);
  for (const auto& words : cases) {
    SCOPED_TRACE(std::to_string(words.inlet_data) + " / " + std::to_string(words.exit_data));
    auto pump = MakePump(*session, "P101COMP");
    void* streams = list2_create();
    if (words.inlet_data >= 0) {
      list2_append_to_end(streams, "S1", words.inlet_data);
      ASSERT_EQ(pump->SetInletStreams(streams), 1);
    }
    if (words.exit_data >= 0) {
      void* exits = list2_create();
      list2_append_to_end(exits, "S2", words.exit_data);
      ASSERT_EQ(pump->SetExitStreams(exits), 1);
      list2_delete(exits);
    }
    list2_delete(streams);
    CStrList names;
    CStrList values;
    ASSERT_EQ(pump->ReturnValues(names, values), 1);
    ASSERT_GT(names.GetLength(), 0);
    for (int i = 0; i < names.GetLength(); ++i) {
      std::int64_t data = -1;
      names.GetTextAt(i, &data);
      EXPECT_EQ(data, words.pair_data) << names.GetTextAt(i);
    }
  }
}

// A "Minimum Inlet Temperature" the screen gives is an inlet temperature
// too: P-BARE's streams give none, so the design rule runs on it alone:
// 180 + 50 = 230 DEG F; metric 82.2222 DEG C (= 180 DEG F) gives
// (230 - 32) / 1.8 = 110 DEG C, not "No exit, inlet, block or component
// temperature was found". Its exit is given a pressure (120 PSIA) so that
// the pump sizes and writes its design: a pump without a head writes none.
TEST(PumpExchange, ScreenMinimumInletTemperatureIsAnInletTemperature) {
  const struct {
    const char* label;
    bool metric;
    const char* value_text;
    double design_shown;  // in the project's units
  } cases[] = {
      {"English", false, "180\nDEG F", 230.0},
      {"metric", true, "82.22222222222223\nDEG C", 110.0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    std::string text = ReadFixture("pump_cases.json");
    const std::string bare_exit = "\"SX\": {\"slots\": {";
    const std::size_t at = text.find(bare_exit);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + bare_exit.size(), "\"PRESSURE\": {\"value\": 120, \"units\": \"PSIA\"}, ");
    auto session = Install(one.metric ? Metric(text) : text);
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, "PBARECOMP");
      CStrList names;
      CStrList values;
      names.Append("Minimum Inlet Temperature");
      values.Append(one.value_text);
      ASSERT_EQ(pump->SetValues(names, values), 1);
      pump->Size();
      pump->Commit();
      const std::string warnings = pump->GetWarnings().Joined("\n");
      EXPECT_EQ(warnings.find("No exit, inlet, block or component temperature"),
                std::string::npos)
          << warnings;
    }
    const CkvSlot stored = DatabaseSlot(*session, "PBARECOMP", "P-BARE", "CpDesignTemperature");
    EXPECT_STREQ(stored.Units(), one.metric ? "DEG C" : "DEG F");
    EXPECT_NEAR(stored.Number(), one.design_shown, 1e-9);
    EXPECT_NEAR(InUnits(stored, "DEG F"), 230.0, 1e-9);
  }
}
