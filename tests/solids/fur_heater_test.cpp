// Fired heater sizing in the host's batch order: duties, design conditions,
// the fuel stream it creates or updates, and the paths that cannot size.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "solids/fur_obj.h"
#include "framework/host_lists.h"
#include "tests/rotating/pump_test_support.h"
#include "tests/solids/fur_test_support.h"

using namespace fur_test;
using namespace pump_test;

namespace {

// Hand figures of fur_heater.json: "INLET" stream 50000 LB/H at 50 PCF,
// 150 PSIA, 400 DEG F; "OUTLET" stream 140 PSIA, 650 DEG F; block duty
// -6.8E6 BTU/H; efficiency 0.85; heating value 16000 BTU/LB.
//   absorbed = |-6.8E6|                         = 6.8E6 BTU/H
//   fired    = 6.8E6 / 0.85                     = 8.0E6 BTU/H = 8 MMBTU/H
//   flow     = 50000 / 50 = 1000 CFH x 7.480519 / 60 = 124.6753 GPM
//   design P = max(1.1 x 135.304, 135.304 + 25)  = 160.304 PSIG
//   design T = 650 + 50                          = 700 DEG F
//   fuel     = 8.0E6 / 16000                     = 500 LB/H at 650 DEG F, 150 PSIA
constexpr double kAbsorbedBtuH = 6.8e6;
constexpr double kFiredBtuH = 8.0e6;

int UtilityStreamCount(standin::Session& session) {
  TList* streams = session.Project()->GetStreams();
  int count = 0;
  CkvObjectInfoNode node;
  for (int i = 0; list_get_object_info_at(streams, i, node); ++i) {
    if (node.ClassId() == KV_CLASS_UTILITY_STREAM) ++count;
  }
  list_delete(streams);
  return count;
}

}  // namespace

TEST(FiredHeaterBatch, DutiesDesignAndNewFuelStreamStayOnResizing) {
  auto session = Install(Fixture());
  ASSERT_TRUE(session);
  std::string after_second;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    {
      auto heater = MakeHeater(*session);
      const BatchCodes codes = RunBatch(*heater);
      EXPECT_EQ(codes.size, 1);
      EXPECT_EQ(codes.commit, 1);
    }
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "Furnace duty (absorbed)"), "BTU/H"), kAbsorbedBtuH,
                1e-6);
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "Furnace duty (fired)"), "BTU/H"), kFiredBtuH, 1e-6);
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "CpDuty"), "BTU/H"), kFiredBtuH, 1e-6);
    EXPECT_STREQ(HeaterSlot(*session, "CpProcessType").Text(), "LIQ");
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "CpStandardGasFlowrate"), "GPM"), 124.6753, 1e-4);
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "CpDesignGaugePressure"), "PSIG"), 160.304, 1e-9);
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "CpDesignTemperature"), "DEG F"), 700.0, 1e-9);

    // One fuel stream, named after the item, connected on "Fuel Inlet".
    EXPECT_EQ(UtilityStreamCount(*session), 1);
    const int fuel = KV_CLASS_UTILITY_STREAM;
    EXPECT_NEAR(InUnits(StreamSlot(*session, "H-101", fuel, "DUTY"), "MMBTU/H"), 8.0, 1e-9);
    EXPECT_NEAR(InUnits(StreamSlot(*session, "H-101", fuel, "TOTAL MASS FLOW"), "LB/H"), 500.0,
                1e-9);
    EXPECT_NEAR(InUnits(StreamSlot(*session, "H-101", fuel, "TEMPERATURE"), "DEG F"), 650.0, 1e-9);
    EXPECT_NEAR(InUnits(StreamSlot(*session, "H-101", fuel, "PRESSURE"), "PSIA"), 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(StreamSlot(*session, "H-101", fuel, "MOLECULAR WEIGHT").Number(), 30.0);
    EXPECT_STREQ(HeaterSlot(*session, "_in__1").Text(), "H-101\nKVP ADDED UTILITY\nFuel Inlet");
    // The document settles from the second run on.
    if (run == 2) after_second = session->SaveText();
    if (run == 3) {
      EXPECT_EQ(session->SaveText(), after_second);
    }
  }
}

// Without a heating value the fuel flow is left at 0 with a warning; a new
// fuel stream never takes the name of an existing stream.
TEST(FiredHeaterBatch, FuelFlowAndNameOnlyFromSoundInputs) {
  std::string text = ReplaceAll(Fixture(), ",\n    \"Fuel heating value\": { \"value\": 16000, \"units\": \"BTU/LB\" }", "");
  // A process stream named like the item, on a line of another name.
  text = ReplaceAll(text, "\"HOT-CRUDE\": { \"line_name\": \"L-2\"",
                    "\"H-101\": { \"line_name\": \"L-9\", \"slots\": { \"PRESSURE\": 1 } },\n"
                    "      \"HOT-CRUDE\": { \"line_name\": \"L-2\"");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  RunBatch(*heater);
  EXPECT_TRUE(Contains(
      [&] {
        std::vector<std::string> lines;
        for (int i = 0; i < heater->GetWarnings().GetLength(); ++i)
          lines.emplace_back(heater->GetWarnings().GetTextAt(i));
        return lines;
      }(),
      "Fuel heating value not found in design criteria. Fuel flow is not calculated."));
  char fuel[256] = {};
  heater->GetFuelInletStream(fuel);
  EXPECT_STREQ(fuel, "H-101-1");
  EXPECT_EQ(InUnits(StreamSlot(*session, "H-101-1", KV_CLASS_UTILITY_STREAM, "TOTAL MASS FLOW"),
                    "LB/H"),
            0.0);
  // The other stream keeps its own slots.
  EXPECT_FALSE(StreamSlot(*session, "H-101", KV_CLASS_PROCESS_STREAM, "DUTY").IsValid());
}

TEST(FiredHeaterErrors, UnidentifiedStreamsAndNoFlowDoNotSize) {
  // No ports: the block's model type decides.
  std::string unported = ReplaceAll(Fixture(),
                                    ",\n        \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": "
                                    "\"CRUDE\\nPROCESS\\nINLET\",\n        \"__STREAMS__EX\": "
                                    "[\"_ex__1\"], \"_ex__1\": \"HOT-CRUDE\\nPROCESS\\nOUTLET\"",
                                    "");
  const struct {
    const char* label;
    std::string document;
    const char* shown;  // null: nothing shown
    const char* error = nullptr;  // the one error; null: none
  } cases[] = {
      {"hot process",
       ReplaceAll(unported, "\"ITEM MODEL\": \"HEATER\"",
                  "\"ITEM MODEL\": \"HEATER\", \"Hot inlet stream\": \"CRUDE\", "
                  "\"COLD WATER FLOW\": { \"value\": 1, \"units\": \"LB/H\" }"),
       "Process fluid is specified as hot fluid. Furnace design cannot proceed with this "
       "specification."},
      {"unidentified", unported, "Unable to identify streams for the furnace."},
      // The inlet gives no flow, so there is no volume flow: the cause is named.
      {"no flow", ReplaceAll(Fixture(), "\"TOTAL MASS FLOW\": { \"value\": 50000, \"units\": \"LB/H\" },\n        \"LIQUID", "\"LIQUID"),
       "Process inlet stream \"CRUDE\" gives no positive \"TOTAL MASS FLOW\": the process "
       "volume flow cannot be worked out.",
       "Process inlet stream \"CRUDE\" gives no positive \"TOTAL MASS FLOW\": the process "
       "volume flow cannot be worked out."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document, Fixture());
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto heater = MakeHeater(*session, /*interactive=*/1);
    EXPECT_EQ(heater->Size(), 0);
    EXPECT_EQ(heater->GetErrors().Joined("\n"), one.error ? one.error : "");
    if (one.shown) {
      EXPECT_TRUE(Contains(session->Output().printed, one.shown));
    }
  }
}

TEST(FiredHeaterBatch, PremapFuelStreamIsLeftAlone) {
  std::string text = ReplaceAll(Fixture(), "\"_in__1\": \"CRUDE\\nPROCESS\\nINLET\",",
                                "\"_in__1\": \"CRUDE\\nPROCESS\\nINLET\", \"_in__2\": "
                                "\"GAS\\nKVP ADDED PREMAP\\nFuel Inlet\",");
  text = ReplaceAll(text, "\"__STREAMS__IN\": [\"_in__1\"]", "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]");
  text = ReplaceAll(text, "  \"streams\": {\n",
                    "  \"streams\": {\n    \"KVP ADDED PREMAP\": { \"GAS\": { \"slots\": { "
                    "\"PRESSURE\": { \"value\": 30, \"units\": \"PSIA\" } } } },\n");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  EXPECT_EQ(RunBatch(*heater).size, 1);
  EXPECT_EQ(UtilityStreamCount(*session), 0);
  EXPECT_FALSE(StreamSlot(*session, "GAS", KV_CLASS_PREMAP_STREAM, "DESCRIPTION").IsValid());
  EXPECT_FALSE(StreamSlot(*session, "GAS", KV_CLASS_PREMAP_STREAM, "Rate").IsValid());
}

// Inlets and exits listed together: the labels part fuel, air and flue gas
// from the process, and the largest flow of each kind wins.
TEST(FiredHeaterStreams, BlockLabelsPartFuelAirAndProcess) {
  auto flow_stream = [](const char* name, double flow) {
    return std::string("\"") + name + "\": { \"slots\": { \"TOTAL MASS FLOW\": { \"value\": " +
           std::to_string(flow) + ", \"units\": \"LB/H\" }, \"TOTAL MASS DENSITY\": { \"value\": "
           "50, \"units\": \"PCF\" }, \"PRESSURE\": { \"value\": 100, \"units\": \"PSIA\" }, "
           "\"TEMPERATURE\": { \"value\": 300, \"units\": \"DEG F\" } } },\n";
  };
  std::string text = ReplaceAll(Fixture(),
                                ",\n        \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": "
                                "\"CRUDE\\nPROCESS\\nINLET\",\n        \"__STREAMS__EX\": "
                                "[\"_ex__1\"], \"_ex__1\": \"HOT-CRUDE\\nPROCESS\\nOUTLET\"",
                                "");
  text = ReplaceAll(text, "    \"PROCESS\": {\n",
                    "    \"PROCESS\": {\n" + flow_stream("FUEL1", 500) + flow_stream("AIR1", 9000) +
                        flow_stream("FEED1", 20000) + flow_stream("FLUE", 29500) +
                        flow_stream("PRODUCT", 20000));
  text = ReplaceAll(text, "\"ITEM MODEL\": \"HEATER\"",
                    "\"ITEM MODEL\": \"HEATER\", \"Inlet stream\": [\"FUEL1\", \"AIR1\", \"FEED1\"], "
                    "\"Exit stream\": [\"FLUE\", \"PRODUCT\"], \"FUEL STREAM\": \"FUEL1\", "
                    "\"AIR FEED\": \"AIR1\", \"COMBUSTION PRODUCT\": \"FLUE\"");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  EXPECT_EQ(heater->Size(), 1);
  const FUR_INFO& record = heater->GetFurnaceInfo();
  EXPECT_STREQ(record.process_inlet_stream, "FEED1");
  EXPECT_STREQ(record.process_exit_stream, "PRODUCT");
  EXPECT_STREQ(record.fuel_inlet_stream, "FUEL1");
  EXPECT_NEAR(record.vol_flow, 20000.0 / 50.0, 1e-9);
}

// 8.0E6 BTU/H = 2.344573 MW (1 MW = 3.412142 MMBTU/H); 500 LB/H = 226.796 KG/H.
TEST(FiredHeaterBatch, MetricProjectWritesMetricUnits) {
  auto session = Install(Metric(Fixture()));
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  EXPECT_EQ(RunBatch(*heater).size, 1);
  const CkvSlot duty = StreamSlot(*session, "H-101", KV_CLASS_UTILITY_STREAM, "DUTY");
  EXPECT_STREQ(duty.Units(), "MEGAW");
  EXPECT_NEAR(duty.Number(), 8.0 / 3.412142, 1e-6);
  const CkvSlot flow = StreamSlot(*session, "H-101", KV_CLASS_UTILITY_STREAM, "TOTAL MASS FLOW");
  EXPECT_STREQ(flow.Units(), "KG/H");
  EXPECT_NEAR(flow.Number(), 500.0 * 0.45359237, 1e-9);
  EXPECT_STREQ(HeaterSlot(*session, "CpStandardGasFlowrate").Units(), "L/S");
}

// A stream name too long for the record is refused, never cut.
TEST(FiredHeaterStreams, OverlongStreamNameIsRefused) {
  const std::string long_name(300, 'S');
  auto session = Install(Fixture());
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  ASSERT_EQ(heater->SetFuelInletStream("FUEL"), 1);
  EXPECT_EQ(heater->SetFuelInletStream(long_name.c_str()), 0);
  char fuel[256] = {};
  heater->GetFuelInletStream(fuel);
  EXPECT_STREQ(fuel, "FUEL");
  ASSERT_EQ(heater->GetErrors().GetLength(), 1);
  EXPECT_NE(std::string(heater->GetErrors().GetTextAt(0)).find("is longer than 255 characters"),
            std::string::npos);
}

// A new fuel stream named by the block's "UTILITY ID" takes the whole id (as
// long as a stream name may be); a longer id is refused with a message,
// never cut into another name.
TEST(FiredHeaterStreams, FuelNameFromUtilityIdIsWholeOrRefused) {
  const struct {
    std::size_t length;
    bool created;
  } cases[] = {{200, true}, {300, false}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.length);
    const std::string id(one.length, 'F');
    auto session = Install(ReplaceAll(Fixture(), "\"ITEM MODEL\": \"HEATER\",",
                                      "\"ITEM MODEL\": \"HEATER\", \"UTILITY ID\": \"" + id + "\","));
    ASSERT_TRUE(session);
    auto heater = MakeHeater(*session);
    RunBatch(*heater);
    char fuel[256] = {};
    heater->GetFuelInletStream(fuel);
    EXPECT_EQ(UtilityStreamCount(*session), one.created ? 1 : 0);
    if (one.created) {
      EXPECT_EQ(std::string(fuel), id);
      EXPECT_NEAR(InUnits(StreamSlot(*session, id.c_str(), KV_CLASS_UTILITY_STREAM, "DUTY"),
                          "MMBTU/H"),
                  8.0, 1e-9);
    } else {
      EXPECT_STREQ(fuel, "");
      ASSERT_EQ(heater->GetErrors().GetLength(), 1);
      EXPECT_NE(std::string(heater->GetErrors().GetTextAt(0)).find("is longer than 255 characters"),
                std::string::npos);
    }
  }
}
