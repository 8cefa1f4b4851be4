// Fired heaters sized again and again: the phase found through the block
// stays on the port path, a failed sizing writes nothing, the fuel stream a
// later run finds follows the duty, its density, and new fuel names in
// linear time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rotating/pump_test_support.h"
#include "tests/solids/fur_test_support.h"
#include "tests/solids/solids_test_support.h"

using namespace fur_test;
using namespace pump_test;

namespace {

// The heater without ports, its streams named by the block (inlets and exits
// listed together), the process a gas: the block path finds phase "Gas".
std::string GasHeaterThroughItsBlock() {
  std::string text = ReplaceAll(Fixture(),
                                ",\n        \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": "
                                "\"CRUDE\\nPROCESS\\nINLET\",\n        \"__STREAMS__EX\": "
                                "[\"_ex__1\"], \"_ex__1\": \"HOT-CRUDE\\nPROCESS\\nOUTLET\"",
                                "");
  text = ReplaceAll(text, "\"ITEM MODEL\": \"HEATER\",",
                    "\"ITEM MODEL\": \"HEATER\", \"Inlet stream\": \"CRUDE\", \"Exit stream\": "
                    "\"HOT-CRUDE\",");
  text = ReplaceAll(text, "\"LIQUID MASS FLOW\": { \"value\": 50000",
                    "\"VAPOR MASS FLOW\": { \"value\": 50000");
  text = ReplaceAll(text, "\"PROC\": {}", "\"PROC\": { \"CRUDE\": {}, \"HOT-CRUDE\": {} }");
  return text;
}

CkvSlot FuelSlot(standin::Session& session, const char* stream, const char* slot) {
  return StreamSlot(session, stream, KV_CLASS_UTILITY_STREAM, slot);
}

// Streams besides a heater's own, per heater.
constexpr int kOtherStreamsPerHeater = 10;

// The utility every heater of the plant burns.
constexpr const char* kFuelUtility = "FUEL GAS";

// A document of `copies` heaters like fur_heater.json, each with its own
// streams and block, all of them fuelled by new streams of one utility.
std::string HeaterPlant(int copies) {
  using nlohmann::json;
  const json one = json::parse(Fixture());
  json plant = one;
  plant["databases"].erase("H101COMP");
  plant["streams"]["PROCESS"] = json::object();
  plant["blocks"] = json::object();
  plant["items"] = json::object();
  plant["databases"]["SIZE"] = json::object();
  // The plant's own fuel header takes the utility's name itself.
  plant["streams"]["PROCESS"][kFuelUtility] = {{"line_name", "L-FUEL"}, {"slots", json::object()}};
  for (int i = 0; i < copies; ++i) {
    const std::string n = std::to_string(i);
    json db = one["databases"]["H101COMP"];
    db["equipment information"]["slots"]["component name"] = "H-" + n;
    json record = db["H-101"];
    db.erase("H-101");
    record["slots"]["object name"] = "H-" + n;
    record["slots"]["Type"] = "B" + n;
    record["slots"]["_in__1"] = "CRUDE" + n + "\nPROCESS\nINLET";
    record["slots"]["_ex__1"] = "HOT-CRUDE" + n + "\nPROCESS\nOUTLET";
    db["H-" + n] = record;
    plant["databases"]["H" + n + "COMP"] = db;
    plant["databases"]["SIZE"]["H-" + n] = json::object();
    plant["streams"]["PROCESS"]["CRUDE" + n] = one["streams"]["PROCESS"]["CRUDE"];
    plant["streams"]["PROCESS"]["CRUDE" + n]["line_name"] = "L-1-" + n;
    plant["streams"]["PROCESS"]["HOT-CRUDE" + n] = one["streams"]["PROCESS"]["HOT-CRUDE"];
    plant["streams"]["PROCESS"]["HOT-CRUDE" + n]["line_name"] = "L-2-" + n;
    // Streams of the rest of the plant, as a plant of many items has them.
    for (int k = 0; k < kOtherStreamsPerHeater; ++k) {
      plant["streams"]["PROCESS"]["S" + n + "-" + std::to_string(k)] = {
          {"line_name", "L-" + n + "-" + std::to_string(k)}, {"slots", json::object()}};
    }
    plant["blocks"]["B" + n] = one["blocks"]["B1"];
    plant["blocks"]["B" + n]["slots"]["UTILITY ID"] = kFuelUtility;
    plant["items"]["H-" + n] = one["items"]["H-101"];
  }
  return plant.dump();
}

// Allocations made while this program runs: a count of the objects a run
// makes and visits that does not depend on the machine's load.
std::atomic<long long> allocations{0};

// A counted block of `size` bytes; null when there is no memory.
void* CountedAllocation(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* CountedOrThrow(std::size_t size) {
  if (void* block = CountedAllocation(size)) return block;
  throw std::bad_alloc();
}

// The names of the fuel streams the command gave a plant of `copies` heaters,
// one per heater in item order, and the allocations the run took.
struct PlantRun {
  std::vector<std::string> fuel_names;
  long long allocations = 0;
};

PlantRun SizePlant(int copies) {
  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() /
                        ("dimensor-fur-scale-" + std::to_string(copies) + "-" +
                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         ".json");
  {
    std::ofstream out(path);
    out << HeaterPlant(copies);
  }
  dimensor_app::Options options;
  options.document = path.string();
  options.output = path.string() + ".out";
  dimensor_app::RunReport run;
  std::ostringstream err;
  PlantRun result;
  const long long before = allocations.load();
  const int status = dimensor_app::SizeDocument(options, run, err);
  result.allocations = allocations.load() - before;
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(run.Sized(), copies);
  const nlohmann::json saved = nlohmann::json::parse(solids_test::ReadText(options.output));
  for (int i = 0; i < copies; ++i) {
    const std::string n = std::to_string(i);
    const nlohmann::json& record = saved["databases"]["H" + n + "COMP"]["H-" + n]["slots"];
    // The connector on "Fuel Inlet": "stream\nclass\nport".
    std::string fuel;
    for (const auto& slot : record.items()) {
      if (!slot.value().is_string()) continue;
      const std::string port = slot.value().get<std::string>();
      const std::size_t last = port.rfind('\n');
      if (last != std::string::npos && port.substr(last + 1) == "Fuel Inlet")
        fuel = port.substr(0, port.find('\n'));
    }
    result.fuel_names.push_back(fuel);
  }
  std::error_code ignored;
  fs::remove(path, ignored);
  fs::remove(path.string() + ".out", ignored);
  return result;
}

}  // namespace

// Run 1 finds the streams through the block (phase "Gas"); its Commit writes
// the ports, so runs 2 and 3 take the port path, which must come to the same
// phase: 50000 LB/H / 50 PCF = 1000 CFH = 16.6667 CFM of gas each time.
TEST(FiredHeaterResize, GasHeaterStaysGasOnThePortPath) {
  auto session = Install(GasHeaterThroughItsBlock());
  ASSERT_TRUE(session);
  std::string after_second;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    {
      auto heater = MakeHeater(*session);
      EXPECT_EQ(RunBatch(*heater).size, 1);
    }
    EXPECT_STREQ(HeaterSlot(*session, "CpProcessType").Text(), "GAS");
    EXPECT_NEAR(InUnits(HeaterSlot(*session, "CpStandardGasFlowrate"), "CFM"), 1000.0 / 60.0,
                1e-9);
    // From here on the heater's own ports name its streams.
    EXPECT_TRUE(HeaterSlot(*session, "__STREAMS__EX").IsValid());
    if (run == 2) after_second = session->SaveText();
    if (run == 3) {
      EXPECT_EQ(session->SaveText(), after_second);
    }
  }
}

// A heater whose Size fails (its inlet gives no flow, so no volume flow)
// makes no fuel stream and writes no design condition, duty or flow; the
// item is reported by the first cause.
TEST(FiredHeaterResize, FailedSizingMakesNoFuelAndWritesNothing) {
  const std::string no_flow = ReplaceAll(
      Fixture(), "\"TOTAL MASS FLOW\": { \"value\": 50000, \"units\": \"LB/H\" },\n        \"LIQUID",
      "\"LIQUID");
  ASSERT_NE(no_flow, Fixture());
  auto session = Install(no_flow);
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  const BatchCodes codes = RunBatch(*heater);
  EXPECT_EQ(codes.size, 0);
  char fuel[256] = {};
  heater->GetFuelInletStream(fuel);
  EXPECT_STREQ(fuel, "");
  EXPECT_FALSE(FuelSlot(*session, "H-101", "TOTAL MASS FLOW").IsValid());
  for (const char* slot : {"CpDesignGaugePressure", "CpDesignTemperature", "CpProcessType",
                           "CpStandardGasFlowrate", "Furnace duty (absorbed)",
                           "Furnace duty (fired)", "CpDuty", "Furnace efficiency"}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(HeaterSlot(*session, slot).IsValid());
  }
  // Only the process ports are written back; no "Fuel Inlet".
  EXPECT_FALSE(HeaterSlot(*session, "_in__2").IsValid());
}

// A fuel stream that an earlier (failed) run left at 0 LB/H, 0 PSIA and 0
// DEG F is found on "Fuel Inlet" and, once sizing succeeds, gets what a new
// one would: 8.0E6 / 16000 = 500 LB/H at the process's 650 DEG F and 150
// PSIA, and the ideal-gas density of molecular weight 30 there:
//   150 PSIA x 30 = 4 500; 10.7316 x (650 + 459.67) DEG R = 10.7316 x 1 109.67
//   = 11 908.53; 4 500 / 11 908.53 = 0.377880 PCF (x 16.01846 = 6.05306 KG/M3).
TEST(FiredHeaterResize, FoundFuelStreamTakesFlowAndConditions) {
  std::string text = ReplaceAll(Fixture(), "\"_in__1\": \"CRUDE\\nPROCESS\\nINLET\",",
                                "\"_in__1\": \"CRUDE\\nPROCESS\\nINLET\", \"_in__2\": "
                                "\"H-101\\nKVP ADDED UTILITY\\nFuel Inlet\",");
  text = ReplaceAll(text, "\"__STREAMS__IN\": [\"_in__1\"]",
                    "\"__STREAMS__IN\": [\"_in__1\", \"_in__2\"]");
  text = ReplaceAll(
      text, "  \"streams\": {\n",
      "  \"streams\": {\n    \"KVP ADDED UTILITY\": { \"H-101\": { \"slots\": {\n"
      "      \"Stream Type\": \"Utility\", \"MOLECULAR WEIGHT\": 30,\n"
      "      \"PRIMARY FLUID COMPONENT\": \"Hydrocarbon Gas\",\n"
      "      \"TOTAL MASS FLOW\": { \"value\": 0, \"units\": \"LB/H\" },\n"
      "      \"VAPOR MASS FLOW\": { \"value\": 0, \"units\": \"LB/H\" },\n"
      "      \"PRESSURE\": { \"value\": 0, \"units\": \"PSIA\" },\n"
      "      \"TEMPERATURE\": { \"value\": 0, \"units\": \"DEG F\" },\n"
      "      \"TOTAL MASS DENSITY\": { \"value\": 0, \"units\": \"PCF\" } } } },\n");
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto heater = MakeHeater(*session);
  EXPECT_EQ(RunBatch(*heater).size, 1);
  const double density = 0.377880;  // PCF, worked above
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "Rate"), "MMBTU/H"), 8.0, 1e-9);
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "TOTAL MASS FLOW"), "LB/H"), 500.0, 1e-9);
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "VAPOR MASS FLOW"), "LB/H"), 500.0, 1e-9);
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "PRESSURE"), "PSIA"), 150.0, 1e-9);
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "TEMPERATURE"), "DEG F"), 650.0, 1e-9);
  EXPECT_NEAR(InUnits(FuelSlot(*session, "H-101", "TOTAL MASS DENSITY"), "PCF"), density,
              density * 1e-4);
}

// The block path takes an inlet or exit only with a flow (inlets and exits
// listed together): when none has one the item fails with the end named,
// not with "no message".
TEST(FiredHeaterResize, BlockPathNamesTheEndWithoutAFlow) {
  const struct {
    const char* label;
    const char* stream;
    const char* error;
  } cases[] = {
      {"exit without a flow", "HOT-CRUDE",
       "No process exit stream: none of the simulator block's \"Exit stream\" streams (other "
       "than combustion products) gives a positive \"TOTAL MASS FLOW\"."},
      {"inlet without a flow", "CRUDE",
       "No process inlet stream: none of the simulator block's \"Inlet stream\" streams (other "
       "than fuel and air) gives a positive \"TOTAL MASS FLOW\"."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    nlohmann::json document = nlohmann::json::parse(GasHeaterThroughItsBlock());
    document["streams"]["PROCESS"][one.stream]["slots"].erase("TOTAL MASS FLOW");
    const solids_test::ScratchFile file(document.dump(2));
    solids_test::SizedDocument sized(file.Path());
    const dimensor_app::ItemReport* item = sized.Item("H101COMP");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->problem, std::string("Size failed: ") + one.error);
    EXPECT_TRUE(solids_test::Contains(item->errors, one.error));
    EXPECT_FALSE(sized.Has("H101COMP", "H-101", "CpDuty"));
  }
}

// A fuel stream an earlier run left on "Fuel Inlet" ("Hydrocarbon Gas", so a
// new one keeps its duty in "DUTY") holds a stale "DUTY" (0 from the old
// fault, or an earlier 5 MMBTU/H): it takes the fired duty 6.8E6 / 0.85 =
// 8.0E6 BTU/H = 8.0 MMBTU/H there, as in "Rate", on every run; metric
// 8.0E6 x 1055.05585262 / 3600 W = 2.34456856 MEGAW. Runs 2 and 3 save the
// same bytes.
TEST(FiredHeaterResize, FoundFuelStreamTakesTheDutyWhereANewOneWould) {
  const struct {
    const char* label;
    double stale_duty;
    bool metric;
    double duty;
    const char* units;
  } cases[] = {
      {"old fault, English", 0.0, false, 8.0, "MMBTU/H"},
      {"earlier duty, English", 5.0, false, 8.0, "MMBTU/H"},
      {"old fault, metric", 0.0, true, 2.34456856, "MEGAW"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    nlohmann::json document = nlohmann::json::parse(Fixture());
    auto& record = document["databases"]["H101COMP"]["H-101"]["slots"];
    record["__STREAMS__IN"] = {"_in__1", "_in__2"};
    record["_in__2"] = "H-101\nKVP ADDED UTILITY\nFuel Inlet";
    document["streams"]["KVP ADDED UTILITY"]["H-101"]["slots"] = {
        {"Stream Type", "Utility"},
        {"PRIMARY FLUID COMPONENT", "Hydrocarbon Gas"},
        {"MOLECULAR WEIGHT", 30},
        {"DUTY", {{"value", one.stale_duty}, {"units", "MMBTU/H"}}}};
    if (one.metric) document["project"]["unit_set"] = "metric";
    const solids_test::ScratchFile file(document.dump(2));
    solids_test::SizedDocument sized(file.Path());
    std::string second;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      if (run > 1) sized.SizeAgain();
      EXPECT_EQ(sized.Status(), 0);
      for (const char* slot : {"DUTY", "Rate"}) {
        const CkvSlot stored = FuelSlot(sized.Session(), "H-101", slot);
        EXPECT_STREQ(stored.Units(), one.units) << slot;
        EXPECT_NEAR(stored.Number(), one.duty, 1e-8) << slot;
      }
      if (run == 2) second = solids_test::ReadText(sized.SavedPath());
      if (run == 3) {
        EXPECT_EQ(solids_test::ReadText(sized.SavedPath()), second);
      }
    }
  }
}

// A new fuel of a fluid without property data ("Hydrocarbon Gas" here) is an
// ideal gas of the molecular weight 30 it is written with (0.377880 PCF at
// 650 DEG F and 150 PSIA, worked above); without a pressure no density is
// known and none is written.
TEST(FiredHeaterResize, NewFuelDensityIsIdealGasOrNone) {
  const double density = 0.377880;  // PCF
  const struct {
    const char* label;
    std::string document;
    bool density_known;
  } cases[] = {
      {"conditions known", Fixture(), true},
      {"no pressure anywhere",
       ReplaceAll(ReplaceAll(Fixture(), "\"PRESSURE\": { \"value\": 150, \"units\": \"PSIA\" },", ""),
                  "\"PRESSURE\": { \"value\": 140, \"units\": \"PSIA\" },", ""),
       false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document.find("H101COMP"), std::string::npos);
    auto session = Install(one.document);
    ASSERT_TRUE(session);
    auto heater = MakeHeater(*session);
    EXPECT_EQ(RunBatch(*heater).size, 1);
    for (const char* slot : {"VAPOR MASS DENSITY", "TOTAL MASS DENSITY"}) {
      const CkvSlot value = FuelSlot(*session, "H-101", slot);
      if (one.density_known) {
        EXPECT_NEAR(InUnits(value, "PCF"), density, density * 1e-4) << slot;
      } else {
        EXPECT_FALSE(value.IsValid()) << slot;
      }
    }
  }
}

// Each heater makes a new fuel stream of the utility "FUEL GAS" (a stream of
// that name exists): the N heaters get FUEL GAS-1 ... FUEL GAS-N, none
// twice. Naming one must not walk every stream of the plant: linear
// growth takes eight times the heaters about eight times the allocations
// (loading, sizing and saving each heater's streams); a walk over every
// stream for each new name grows with the square, 64 times.
TEST(FiredHeaterScale, NewFuelNamesGrowLinearly) {
  const PlantRun small = SizePlant(100);
  const PlantRun large = SizePlant(800);
  for (const PlantRun* run : {&small, &large}) {
    // The heaters are sized in the command's order, so each has one of the
    // names and every name is given once.
    std::set<std::string> expected;
    for (std::size_t k = 1; k <= run->fuel_names.size(); ++k) {
      expected.insert(std::string(kFuelUtility) + "-" + std::to_string(k));
    }
    const std::set<std::string> given(run->fuel_names.begin(), run->fuel_names.end());
    EXPECT_EQ(given.size(), run->fuel_names.size());
    EXPECT_EQ(given, expected);
  }
  EXPECT_GT(small.allocations, 0);
  EXPECT_LT(large.allocations, 10 * small.allocations)
      << "100 heaters: " << small.allocations << ", 800: " << large.allocations;
}

// Counted allocations: every allocation of this program goes through here,
// in each of its plain forms, so that each block is freed as it was made.
void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocation(size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
