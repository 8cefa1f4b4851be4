// An exchanger's design pressure comes from a pressure a stream gives: a side
// whose inlet gives none (absent, or refused as no possible state) gets no
// design pressure worked out from 0 PSIA; the value stored stays, and it is
// said naming the stream and the slot. The area does not move.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/uomcv32.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Outcome;

struct Row {
  const char* what;
  const char* document;   // a README first document
  const char* item_code;  // the item type written over the document's, or ""
  std::vector<const char*> streams;  // whose "PRESSURE" is changed
  nlohmann::json pressure;           // null: removed
  const char* slot;                  // the design pressure slot
  std::optional<double> design_psig;  // nothing: not written
  double area_sf;
  const char* warned_stream;  // named with the slot, or null
};

// The design rules add 25 PSI to the operating pressure: 50 PSIA = 35.304
// PSIG + 25 = 60.304; 150 PSIA = 135.304 + 25 = 160.304. The README air
// cooler is 211.060 SF and the README exchanger's 3.6E6 BTU/H at U 115.385
// and LMTD 139.042 x F 0.910481 is 246.454 SF (the fin tube's own U gives
// 227.496 SF).
const nlohmann::json kAbsent = nullptr;
const Row kRows[] = {
    {"air cooler as given", "readme/air-cooler", "", {}, kAbsent,
     "CpDesignGaugePressureFirstService", 60.304, 211.060, nullptr},
    {"air cooler inlet without pressure", "readme/air-cooler", "", {"A-IN"}, kAbsent,
     "CpDesignGaugePressureFirstService", std::nullopt, 211.060, "A-IN"},
    {"air cooler inlet at -5 PSIA", "readme/air-cooler", "", {"A-IN"},
     {{"value", -5}, {"units", "PSIA"}}, "CpDesignGaugePressureFirstService", std::nullopt,
     211.060, "A-IN"},
    {"air cooler inlet at 0 PSIA", "readme/air-cooler", "", {"A-IN"},
     {{"value", 0}, {"units", "PSIA"}}, "CpDesignGaugePressureFirstService", std::nullopt,
     211.060, "A-IN"},
    {"fin tube, one side without", "readme/exchanger", "FIN TUBE", {"C1"}, kAbsent,
     "CpDesignGaugePressure", 160.304, 227.496, nullptr},
    {"fin tube, neither side", "readme/exchanger", "FIN TUBE", {"C1", "H1"}, kAbsent,
     "CpDesignGaugePressure", std::nullopt, 227.496, "C1"},
    {"jacketed, neither side", "readme/exchanger", "JACKETED", {"C1", "H1"}, kAbsent,
     "CpDesignGaugePressure", std::nullopt, 246.454, "H1"},
    {"plate frame, neither side", "readme/exchanger", "PLAT FRAM", {"C1", "H1"}, kAbsent,
     "CpDesignGaugePressure", std::nullopt, 246.454, "H1"},
    // The tube (water) side alone designs the spiral plate; its shell
    // stream's 150 PSIA is not the tube's.
    {"spiral plate, tube side without", "readme/exchanger", "SPIRAL PLT", {"C1"}, kAbsent,
     "CpTubeDesignGaugePressure", std::nullopt, 246.454, "C1"},
    // The shell-and-tube writer holds the same rule for each side.
    {"shell and tube, shell side without", "readme/exchanger", "", {"H1"}, kAbsent,
     "CpDesignGaugePressureShell", std::nullopt, 246.454, "H1"},
};

double InUnits(double value, const std::string& from, const char* to) {
  double out = value;
  units_adjust(from.c_str(), to, value, &out, nullptr, nullptr, "b");
  return out;
}

TEST(HxDesignPressureSides, NoDesignPressureFromAPressureNoStreamGives) {
  for (const char* unit_set : {"english", "metric"}) {
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.what) + " [" + unit_set + "]");
      nlohmann::json document = rule_sweeps::LoadDocument(row.document, unit_set);
      for (auto& [name, database] : document["databases"].items()) {
        if (!database.contains("equipment information") || row.item_code[0] == '\0') continue;
        database["equipment information"]["slots"]["item type code"] = row.item_code;
      }
      for (const char* stream : row.streams) {
        nlohmann::json& slots = document["streams"]["PROCESS"][stream]["slots"];
        if (row.pressure.is_null()) {
          slots.erase("PRESSURE");
        } else {
          slots["PRESSURE"] = row.pressure;
        }
      }
      const Outcome outcome = rule_sweeps::Size(document);
      ASSERT_EQ(outcome.size(), 1u);
      const rule_sweeps::ItemOutcome& item = outcome.begin()->second;
      ASSERT_TRUE(item.ok);
      // Stored in the project's units: read back through the units table.
      const auto units_of = [&](const std::string& slot) {
        const std::string text = item.results.at(slot);
        return text.substr(text.find(' ') + 1);
      };
      const bool metric = std::string(unit_set) == "metric";
      const char* area_slot = std::string(row.document) == "readme/air-cooler"
                                  ? "CpBareTubeAreaFirstService"
                                  : "CpHeatTransferArea";
      ASSERT_TRUE(item.numbers.count(area_slot));
      EXPECT_NEAR(InUnits(item.numbers.at(area_slot), units_of(area_slot), "SF"), row.area_sf,
                  1e-3);
      EXPECT_EQ(item.numbers.count(row.slot) == 1, row.design_psig.has_value());
      if (row.design_psig && item.numbers.count(row.slot)) {
        const std::string units = units_of(row.slot);
        // The metric set stores the gauge value in KPA.
        const double psig = metric && units == "KPA"
                                ? InUnits(item.numbers.at(row.slot), "KPAG", "PSIG")
                                : InUnits(item.numbers.at(row.slot), units, "PSIG");
        EXPECT_NEAR(psig, *row.design_psig, 1e-6);
      }
      const std::string warning =
          std::string(" gives no \"PRESSURE\" to design \"") + row.slot + "\" from";
      int said = 0;
      for (const std::string& message : item.messages) {
        if (message.find(warning) == std::string::npos) continue;
        ++said;
        if (row.warned_stream != nullptr) {
          EXPECT_TRUE(rule_sweeps::Holds(message, std::string("\"") + row.warned_stream + "\""))
              << message;
        }
      }
      EXPECT_EQ(said, row.warned_stream != nullptr ? 1 : 0);
    }
  }
}

}  // namespace
