// Helpers of the exchanger tests through `dimensor size`: the README's
// samples edited as a user would, scratch documents, three runs in a row,
// and the saved figures and utility streams.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../app/app_test_support.h"
#include "tests/support/doc_test_support.h"

namespace hx_user_test {

using nlohmann::json;

const std::string kReadme = std::string(DIMENSOR_FIXTURES) + "/readme/";

inline json Sample(const std::string& name) {
  return json::parse(app_test::FileBytes(kReadme + name + ".json"));
}

inline json Value(double number, const char* units) { return {{"value", number}, {"units", units}}; }

// A scratch document holding `doc`; removed by app_test::RemoveScratch.
inline std::string Scratch(const json& doc, const std::string& name) {
  const std::string path = app_test::ScratchCopy(kReadme + "exchanger.json", name);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << doc.dump(1);
  return path;
}

inline void Metric(json& doc) { doc["project"]["unit_set"] = "metric"; }

inline constexpr const char* kUnitSets[] = {"english", "metric"};

// A README sample in `unit_set`; the water cooler's entry keeps its English
// figures by naming their units (without them they are the project's).
inline json SampleIn(const std::string& name, const char* unit_set) {
  json doc = Sample(name);
  if (std::string(unit_set) != "metric") return doc;
  Metric(doc);
  if (name == "exchanger-utility") {
    json& entry = doc["databases"]["UTILITY"]["CW"]["slots"];
    entry["Temperature units"] = "DEG F";
    entry["Pressure units"] = "PSI";
  }
  return doc;
}

// The README exchanger E-201 with its four stream temperatures in `units`.
inline void Temperatures(json& doc, const double (&t)[4], const char* units) {
  json& streams = doc["streams"]["PROCESS"];
  const char* names[] = {"H1", "H2", "C1", "C2"};
  for (int i = 0; i < 4; ++i) streams[names[i]]["slots"]["TEMPERATURE"] = Value(t[i], units);
}

inline json& Record(json& doc, const char* db, const char* item) {
  return doc["databases"][db][item]["slots"];
}

inline json& ProjectItem(json& doc, const char* item) { return doc["items"][item]["slots"]; }

inline double Factor(app_test::SavedDocument& saved, const char* db, const char* item) {
  const auto text = saved.Slot(db, item, "TEMPERATURE CORRECTION FACTOR");
  return text ? std::stod(*text) : -1.0;
}

// Three runs in a row over one document: each run's status, printed report
// and saved bytes.
struct Runs {
  int status[3] = {};
  std::string out[3];
  std::string bytes[3];
};

inline Runs SizeThreeTimes(const std::string& path, const char* item) {
  Runs runs;
  doc_test::SizeThreeTimes(
      path,
      [&](int run) {
        const app_test::CommandRun sized = app_test::RunArgs({"size", path, "--item", item});
        runs.status[run - 1] = sized.status;
        runs.out[run - 1] = sized.out;
      },
      [&](int run) { runs.bytes[run - 1] = app_test::FileBytes(path); });
  return runs;
}

// The saved streams of the added utility class.
inline std::vector<std::string> UtilityStreams(const std::string& path) {
  const json saved = json::parse(app_test::FileBytes(path));
  std::vector<std::string> names;
  if (!saved["streams"].contains("KVP ADDED UTILITY")) return names;
  for (const auto& [name, stream] : saved["streams"]["KVP ADDED UTILITY"].items())
    names.push_back(name);
  return names;
}

// A utility stream's "TOTAL MASS FLOW" in LB/H; -1 when it has none.
inline double StreamFlowLbPerHour(const std::string& path, const std::string& stream) {
  const json saved = json::parse(app_test::FileBytes(path));
  const json& slots = saved["streams"]["KVP ADDED UTILITY"][stream]["slots"];
  if (!slots.contains("TOTAL MASS FLOW") || !slots["TOTAL MASS FLOW"]["value"].is_number())
    return -1.0;
  const json& flow = slots["TOTAL MASS FLOW"];
  const double value = flow["value"].get<double>();
  return flow["units"] == "KG/H" ? value / 0.45359237 : value;
}

inline constexpr double kSfPerM2 = 1.0 / 0.09290304;


}  // namespace hx_user_test
