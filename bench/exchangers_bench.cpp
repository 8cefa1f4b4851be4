// Benchmarks of exchanger sizing: the host's batch order for one two-stream
// exchanger, and `dimensor size` (load, size every item, save) on generated
// plants of two-stream exchangers and water coolers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/plant_generator.h"
#include "exchangers/hx_obj.h"
#include "host/standin/session.h"

namespace {

// Plant generator ------------------------------------------------------------------

using dimensor_bench::Quantity;

std::string ItemName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "E-%06d", index);
  return name;
}

// A liquid stream (LB/H, PSIA, DEG F, BTU/LB/DEG F), with its fluid class.
std::string Liquid(double flow, double pressure, double temperature, double cp,
                   const char* component) {
  std::string slots = "\"TEMPERATURE\": " + Quantity(temperature, "DEG F") +
                      ", \"PRESSURE\": " + Quantity(pressure, "PSIA") +
                      ", \"TOTAL MASS FLOW\": " + Quantity(flow, "LB/H") +
                      ", \"LIQUID MASS FLOW\": " + Quantity(flow, "LB/H") +
                      ", \"LIQUID SPECIFIC HEAT CAPACITY\": " + Quantity(cp, "BTU/LB/DEG F");
  if (component != nullptr)
    slots += std::string(", \"PRIMARY FLUID COMPONENT\": \"") + component + "\"";
  return "{\"slots\": {" + slots + "}}";
}

constexpr const char* kOil = "Light Hydrocarbon Liquid";
constexpr const char* kWater = "Water";

// The property data and the two cooling-water entries the plant shares.
constexpr const char* kPropertyDatabase =
    "{\"Water\": {\"slots\": {"
    "\"Film resistance - sensible - heating\": {\"value\": 0.002, \"units\": \"H SF DEG F/BTU\"},"
    "\"Fouling resistance - sensible - heating\": {\"value\": 0.001, \"units\": \"H SF DEG "
    "F/BTU\"}}},"
    "\"Light Hydrocarbon Liquid\": {\"slots\": {"
    "\"Film resistance - sensible - cooling\": {\"value\": 0.006, \"units\": \"H SF DEG F/BTU\"},"
    "\"Fouling resistance - sensible - cooling\": {\"value\": 0.002, \"units\": \"H SF DEG "
    "F/BTU\"}}},"
    "\"Thermal Conductivity - Tube Materials\": {\"slots\": {"
    "\"CS\": {\"value\": 26, \"units\": \"BTU/H/FT/DEG F\"}}}}";
constexpr const char* kUtilityEntries =
    "\"CW1\": {\"slots\": {\"Description\": \"CW1\", \"Fluid\": \"Water\", \"Utility type\": "
    "\"Heat Sink\", \"Inlet temperature\": 75, \"Exit temperature\": 100, \"Temperature "
    "units\": \"DEG F\", \"Pressure\": 60, \"Pressure units\": \"PSI\", \"Design Pressure\": 75, "
    "\"Design Temperature\": 150, \"Energy transfer per unit mass\": 25, \"Energy units\": "
    "\"BTU/LB\"}},"
    "\"CW2\": {\"slots\": {\"Description\": \"CW2\", \"Fluid\": \"Water\", \"Utility type\": "
    "\"Heat Sink\", \"Inlet temperature\": 70, \"Exit temperature\": 95, \"Temperature units\": "
    "\"DEG F\", \"Pressure\": 60, \"Pressure units\": \"PSI\", \"Energy transfer per unit "
    "mass\": 25, \"Energy units\": \"BTU/LB\"}}";

// A project document of `count` exchangers: even items are two-stream
// coolers (oil against water, "DHE FIXED T S"), odd items water coolers on
// the utility specifications ("DHE U TUBE"). Every item has its own streams,
// block, project item and size object, so the document grows linearly.
std::string GeneratePlant(int count) {
  std::string databases;
  std::string size_objects;
  std::string streams;
  std::string blocks;
  std::string items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < count; ++i) {
    const bool two_stream = i % 2 == 0;
    const std::string name = ItemName(i);
    const std::string block = name + "-B";
    // A small spread keeps the items from being copies of one another.
    const double flow = 6000.0 + i % 100;
    add(databases, "\"" + name + "COMP\": {\"equipment information\": {\"slots\": {"
                       "\"component name\": \"" + name + "\", \"category code\": \"DHE\", "
                       "\"item type code\": \"" + (two_stream ? "FIXED T S" : "U TUBE") +
                       "\"}}, \"" + name + "\": {\"slots\": {\"object name\": \"" + name +
                       "\", \"Type\": \"" + block + "\"}}}");
    add(size_objects, "\"" + name + "\": {}");
    std::string block_slots;
    if (two_stream) {
      add(streams, "\"" + name + "-H1\": " + Liquid(flow, 150, 320, 0.6, kOil));
      add(streams, "\"" + name + "-H2\": " + Liquid(flow, 150, 200, 0.6, nullptr));
      add(streams, "\"" + name + "-C1\": " + Liquid(0.9 * flow, 60, 80, 1.0, kWater));
      add(streams, "\"" + name + "-C2\": " + Liquid(0.9 * flow, 60, 160, 1.0, nullptr));
      block_slots = "\"ITEM MODEL\": \"HEATX\", \"Hot inlet stream\": \"" + name +
                    "-H1\", \"Hot exit stream\": \"" + name + "-H2\", \"Cold inlet stream\": \"" +
                    name + "-C1\", \"Cold exit stream\": \"" + name + "-C2\"";
    } else {
      add(streams, "\"" + name + "-P1\": " + Liquid(flow, 70, 180, 0.55, kOil));
      add(streams, "\"" + name + "-P2\": " + Liquid(flow, 70, 110, 0.55, nullptr));
      block_slots = "\"ITEM MODEL\": \"HEATER\", \"Inlet stream\": \"" + name +
                    "-P1\", \"Exit Stream\": \"" + name + "-P2\"";
    }
    add(blocks, "\"" + block + "\": {\"class\": 405, \"slots\": {" + block_slots + "}}");
    add(items, "\"" + name + "\": {\"model\": \"" +
                   (two_stream ? "DHE FIXED T S\", \"slots\": {\"SIDE FOR HOT STREAM\": \"Shell\"}"
                               : "DHE U TUBE\", \"slots\": {}") +
                   "}");
  }
  return std::string("{\n") +
         "\"project\": {\"valid\": true, \"unit_set\": \"english\", \"user_instance\": 1},\n" +
         "\"simulation\": {\"valid\": true, \"simulator\": 1},\n" +
         "\"registry\": {\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"},\n" +
         "\"databases\": {\n" + databases + ",\n\"UTILITY\": {" + kUtilityEntries + "},\n" +
         "\"DESIGN\": {}, \"KVPPROJ\": {}, \"KVPPROC\": {}, \"PROC\": {},\n" +
         "\"SIZE\": {" + size_objects + "}},\n" +
         "\"system_databases\": {\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": " + kPropertyDatabase +
         "},\n" + "\"streams\": {\"PROCESS\": {\n" + streams + "}},\n" + "\"blocks\": {\n" +
         blocks + "},\n" + "\"items\": {\n" + items + "}\n}\n";
}

using dimensor_bench::LoadPlant;

}  // namespace

// The batch order for one exchanger -------------------------------------------------------

// Each iteration sizes the item of a freshly loaded document (outside the
// timing), so no run reads back the results of an earlier one.
void BM_ExchangerBatchOrder(benchmark::State& state) {
  const std::string json = GeneratePlant(1);
  const std::string component_db = ItemName(0) + "COMP";
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<standin::Session> session = LoadPlant(json, state);
    if (!session) break;
    session->SetRecording(false);
    session->Install();
    state.ResumeTiming();
    int codes = 0;
    {
      CHxObj exchanger(0, "", component_db.c_str(), "", "", "", nullptr, session->Project(),
                       session->SimCase());
      codes += exchanger.IsValid();
      codes += exchanger.GetLastInfo();
      codes += exchanger.Size();
      codes += exchanger.Commit();
      codes += exchanger.UpdateSizeInfo();
    }
    state.PauseTiming();
    session->Uninstall();
    session.reset();
    state.ResumeTiming();
    if (codes != 5) {
      state.SkipWithError("the exchanger did not size");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExchangerBatchOrder);

// `dimensor size` on a generated plant ------------------------------------------------------

// One run per iteration: load the document, size every item, save it; each
// phase is timed on its own and reported as counters beside the total.
void BM_ExchangerPlantSize(benchmark::State& state) {
  const int item_count = static_cast<int>(state.range(0));
  dimensor_bench::TimeDimensorSize(state, GeneratePlant(item_count), item_count);
}
BENCHMARK(BM_ExchangerPlantSize)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
