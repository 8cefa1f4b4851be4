// An item that is not sized, for whatever reason, leaves its component
// record's results and its size database copy as they were before the run:
// a design worked out from what a failed item could read is no design, and
// must not stand over the user's stored one. Its messages, its error text,
// ports and connectors are written as for any item.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/size_command.h"
#include "app_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::StreamSlots;

using nlohmann::json;

json Fixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/" + name);
  return json::parse(in);
}

// The result slots of an object: no connector, no message list, no error
// text.
json Results(const json& object) {
  json out = json::object();
  if (!object.contains("slots")) return out;
  for (const auto& [slot, value] : object["slots"].items()) {
    if (slot.empty() || slot[0] == '_' || slot == "Error" || slot.rfind("Sizing ", 0) == 0 ||
        slot.rfind("Warning(s) ", 0) == 0 || slot.rfind("Error(s) ", 0) == 0)
      continue;
    out[slot] = value;
  }
  return out;
}


TEST(FailedItemResults, ANotSizedItemWritesNoDesign) {
  const struct {
    const char* title;
    const char* fixture;
    const char* database;
    const char* record;
    std::function<void(json&)> change;
  } cases[] = {
      // The turbine's design pressure would come from the 50 PSIA exhaust
      // (60.304 PSIG) over the user's 500 PSIG rating.
      {"turbine without its inlet pressure, a rating stored", "rotating/turb_steam.json",
       "T101COMP", "T-101",
       [](json& d) {
         StreamSlots(d, "HPS").erase("PRESSURE");
         d["databases"]["T101COMP"]["T-101"]["slots"]["CpDesignGaugePressure"] = {
             {"value", 500}, {"units", "PSIG"}};
       }},
      // An exit at the inlet's 20 PSIA gives the pump no head.
      {"pump without a head", "readme/pump.json", "P101COMP", "P-101",
       [](json& d) { StreamSlots(d, "S2")["PRESSURE"] = {{"value", 20}, {"units", "PSIA"}}; }},
      {"vessel of an item type it cannot size", "app/general_items.json", "HXCOMP", nullptr,
       [](json&) {}},
      {"plate-fin naming a cold inlet the document lacks", "settle/plate_fin_number_stream.json",
       "PFKCOMP", nullptr, [](json&) {}},
      {"exchanger refusing a utility stream name", "settle/exchanger_utility_long_name.json",
       "E202COMP", nullptr, [](json&) {}},
  };
  for (const auto& c : cases) {
    for (const char* unit_set : {"english", "metric"}) {
      SCOPED_TRACE(std::string(c.title) + ", " + unit_set);
      json document = Fixture(c.fixture);
      document["project"]["unit_set"] = unit_set;
      c.change(document);
      const std::string record =
          c.record != nullptr
              ? c.record
              : document["databases"][c.database]["equipment information"]["slots"]
                        ["component name"]
                            .get<std::string>();
      const json before = Results(document["databases"][c.database][record]);

      const std::string path = app_test::ScratchCopy(
          std::string(DIMENSOR_FIXTURES) + "/" + c.fixture, "doc.json");
      { std::ofstream(path) << document.dump(1); }
      dimensor_app::Options options;
      options.document = path;
      dimensor_app::RunReport run;
      std::ostringstream err;
      dimensor_app::SizeDocument(options, run, err);
      std::ifstream saved_in(path);
      const json saved = json::parse(saved_in);
      app_test::RemoveScratch(path);

      bool reported_failed = false;
      for (const auto& item : run.items)
        if (item.name == c.database) reported_failed = !item.ok && !item.problem.empty();
      EXPECT_TRUE(reported_failed);
      const json& written = saved["databases"][c.database][record];
      EXPECT_EQ(Results(written), before);
      // The size database's copy is taken after the results went back.
      if (saved.contains("databases") && saved["databases"].contains("SIZE") &&
          saved["databases"]["SIZE"].contains(record)) {
        json copy = Results(saved["databases"]["SIZE"][record]);
        json record_results = Results(written);
        for (const char* kept : {"object name", "Title", "CpRemarks1", "CpRemarks2",
                                 "CpItemDescription", "CpUserTag", "CpQuotedCost"})
          record_results.erase(kept);
        EXPECT_EQ(copy, record_results);
      }
      // The item still says why.
      const json& item = saved["items"][written["slots"]["object name"].get<std::string>()];
      EXPECT_TRUE(item["slots"].contains("Sizing Error(s)") ||
                  written["slots"].contains("Error"));
    }
  }
}

}  // namespace
