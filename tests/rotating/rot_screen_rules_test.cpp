// The value rules of the pump's and the compressor's screen: a number typed
// on the screen is read as the stored layers read the same entry, so the
// screen order and the batch order come to the same figures and the same
// words. README pump (10000 LB/H at 50 PCF: 200 CFH; 20 to 120 PSIA; exit
// 101 DEG F) and compressor (1200 LB/H at 0.08 PCF: 15000 CFH; 30 to 90
// PSIA), English and metric.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "rotating/comp_obj.h"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"

using namespace pump_test;
using nlohmann::json;

namespace {

using doc_json::Quantity;

// One sample item: its README document, component database and names.
struct Sample {
  const char* readme;
  const char* database;
  const char* item;
};
const Sample kPump = {"pump", "P101COMP", "P-101"};
const Sample kCompressor = {"compressor", "K101COMP", "K-101"};

std::unique_ptr<CSizeEquip> MakeItem(const Sample& sample, standin::Session& session) {
  if (std::string(sample.readme) == "pump") return MakePump(session, sample.database);
  return std::make_unique<CCompObj>(0, "", sample.database, "", "", "", nullptr,
                                    session.Project(), session.SimCase());
}

// The host's screen order with the user's edit: GetLastInfo, ReturnValues,
// `name` given `value` (replaced, or added when the screen did not show
// it), SetValues, Size, Commit.
void RunScreenWithEdit(CSizeEquip& item, const char* name, const char* value) {
  item.GetLastInfo();
  CStrList shown_names;
  CStrList shown_values;
  item.ReturnValues(shown_names, shown_values);
  CStrList names;
  CStrList values;
  bool edited = false;
  for (int i = 0; i < shown_names.GetLength(); ++i) {
    std::int64_t data = 0;
    const char* shown_name = shown_names.GetTextAt(i, &data);
    const bool this_one = name != nullptr && std::string(shown_name) == name;
    names.Append(shown_name, data);
    values.Append(this_one ? value : shown_values.GetTextAt(i), data);
    edited |= this_one;
  }
  if (name != nullptr && !edited) list2_add_slot_value(&names, &values, name, value, 0);
  item.SetValues(names, values);
  item.Size();
  item.Commit();
}

// A saved result: a number in `units`, or (NaN) no slot at all. With
// `as_without`, the figure of the same document without the entry.
struct Result {
  const char* slot;
  const char* units;
  double number;
  bool as_without = false;
};

// One entry given on the screen (`screen_name`, `screen_text`) or, for the
// batch order and the screen order that shows it, on the project item
// (`item_slot`, `item_value`; null when no stored layer reads it).
struct Case {
  const char* label;
  const Sample* sample;
  bool intercooler;  // the compressor under category "DGC"
  const char* screen_name;
  const char* screen_text;
  const char* item_slot;
  json item_value;
  std::vector<Result> results;
  const char* said;  // a part of the warning, or null for none
};

json Document(const Case& one, bool metric, bool with_item_entry) {
  json document = json::parse(doc_test::ReadFixture("readme", std::string(one.sample->readme) +
                                                                  ".json"));
  if (metric) document["project"]["unit_set"] = "metric";
  if (one.intercooler) {
    document["databases"][one.sample->database]["equipment information"]["slots"]
            ["category code"] = "DGC";
  }
  if (with_item_entry) document["items"][one.sample->item]["slots"][one.item_slot] = one.item_value;
  return document;
}

double SavedNumber(standin::Session& session, const Sample& sample, const Result& result) {
  const CkvSlot slot = DatabaseSlot(session, sample.database, sample.item, result.slot);
  if (!slot.IsValid() || !slot.IsNumber()) return std::nan("");
  // A plain number, or one in its own dimensionless units, as it stands.
  return result.units[0] == '\0' ? slot.Number() : InUnits(slot, result.units);
}

const Case kCases[] = {
    // {120, "PERCENT"} is a factor of 1.2: 1.2 x 200 = 240 CFH (taken as
    // 120 it was 24000).
    {"pump overdesign 120 PERCENT", &kPump, false, "Capacity Overdesign Factor", "120\nPERCENT",
     "Pump overdesign factor", Quantity(120, "PERCENT"),
     {{"CpLiquidFlowrate", "CFH", 240.0}}, nullptr},
    // A negative factor is said; the default 1 stands: 200 CFH.
    {"pump overdesign -1.2", &kPump, false, "Capacity Overdesign Factor", "-1.2",
     "Pump overdesign factor", -1.2, {{"CpLiquidFlowrate", "CFH", 200.0}},
     "of -1.2 is not above 0: it is not used."},
    // The efficiency slot holds percent: {0.85, "FRACTION"} is 85 %, a
    // fraction of 0.85 (taken as it stood, 0.85 % and 0.0085).
    {"pump efficiency 0.85 FRACTION", &kPump, false, "CpPumpEfficiencyPercent", "0.85\nFRACTION",
     "CpPumpEfficiencyPercent", Quantity(0.85, "FRACTION"),
     {{"CpPumpEfficiencyPercent", "", 85.0}, {"PUMP FRACTIONAL EFFICIENCY", "", 0.85}}, nullptr},
    // A plain 250 is no efficiency: said, and the default 70 % stands (it
    // was written as a fraction of 2.5).
    {"pump efficiency 250", &kPump, false, "CpPumpEfficiencyPercent", "250",
     "CpPumpEfficiencyPercent", 250,
     {{"CpPumpEfficiencyPercent", "", 70.0}, {"PUMP FRACTIONAL EFFICIENCY", "", 0.7}},
     "\"CpPumpEfficiencyPercent\" of 250 is no fraction between 0 and 1: it is not used."},
    // A negative head is said; the head from the pressures stands: (120 -
    // 20) x 2.31 / (50 / 62.43) = 288.427 FEET.
    {"pump head -150 FEET", &kPump, false, "CpFluidHead", "-150\nFEET", "CpFluidHead",
     Quantity(-150, "FEET"), {{"CpFluidHead", "FEET", 288.427}},
     "\"CpFluidHead\" of -150 FEET is not above 0: it is not used."},
    // A design temperature below absolute zero is said; the rule's 101 + 50
    // = 151 DEG F stands (no stored layer reads it unless resizing is
    // locked).
    {"pump design temperature -500 DEG F", &kPump, false, "CpDesignTemperature", "-500\nDEG F",
     nullptr, nullptr, {{"CpDesignTemperature", "DEG F", 151.0}},
     "\"CpDesignTemperature\" of -500 DEG F is below absolute zero"},
    // {110, "PERCENT"} is 1.1: 1.1 x 15000 = 16500 CFH (taken as 110 it was
    // 1 650 000).
    {"compressor overdesign 110 PERCENT", &kCompressor, false, "Capacity Overdesign Factor",
     "110\nPERCENT", "Compressor Overdesign Factor", Quantity(110, "PERCENT"),
     {{"CpActualGasFlowrateInlet", "CFH", 16500.0}}, nullptr},
    // A negative compressibility factor is said; the factor is the one the
    // document gives without it.
    {"compressor Z inlet -0.93", &kCompressor, false, "CpCompressibilityFactorInlet", "-0.93",
     "CpCompressibilityFactorInlet", -0.93,
     {{"CpCompressibilityFactorInlet", "", 0.0, true},
      {"CpActualGasFlowrateInlet", "CFH", 16500.0}},
     "\"CpCompressibilityFactorInlet\" of -0.93 is not above 0: it is not used."},
    // A negative ratio of specific heats is said once, by the design-input
    // rule; none is written, as without it.
    {"compressor Cp/Cv -1.3", &kCompressor, false, "CpSpecificHeatRatio", "-1.3",
     "CpSpecificHeatRatio", -1.3,
     {{"CpSpecificHeatRatio", "", std::nan("")}, {"CpActualGasFlowrateInlet", "CFH", 16500.0}},
     "\"CpSpecificHeatRatio\" of -1.3 is not above 0: it is not used."},
    // An intercooler temperature below absolute zero is said; neither
    // intercooler slot is written.
    {"compressor intercooler -500 DEG F", &kCompressor, true, "CpIntercoolerOutletTemperature",
     "-500\nDEG F", "CpIntercoolerOutletTemperature", Quantity(-500, "DEG F"),
     {{"CpIntercoolerOutletTemperature", "DEG F", std::nan("")},
      {"CpInterCoolerYN", "", std::nan("")},
      {"CpActualGasFlowrateInlet", "CFH", 16500.0}},
     "\"CpIntercoolerOutletTemperature\" of -500 DEG F is below absolute zero"},
    // A capacity in units of another measure is said and not used, on the
    // item or typed: the inlet flow's 10000 / 50 = 200 CFH, and 1200 / 0.08
    // x 1.1 = 16500 CFH; it is no capacity below 0 that fails the item.
    {"pump capacity 200 KPA", &kPump, false, "CpLiquidFlowrate", "200\nKPA", "CpLiquidFlowrate",
     Quantity(200, "KPA"), {{"CpLiquidFlowrate", "CFH", 200.0}},
     "\"CpLiquidFlowrate\" is given in KPA, units of pressure; units of volume flow are "
     "expected. The value is not used."},
    {"compressor capacity 500 KPA", &kCompressor, false, "CpActualGasFlowrateInlet", "500\nKPA",
     "CpActualGasFlowrateInlet", Quantity(500, "KPA"),
     {{"CpActualGasFlowrateInlet", "CFH", 16500.0}},
     "\"CpActualGasFlowrateInlet\" is given in KPA, units of pressure; units of volume flow are "
     "expected. The value is not used."},
    // Controls, in range: taken on every path. Intercooler 100 DEG F is
    // written with "CpInterCoolerYN" "YES" (a text: no number).
    {"compressor intercooler 100 DEG F", &kCompressor, true, "CpIntercoolerOutletTemperature",
     "100\nDEG F", "CpIntercoolerOutletTemperature", Quantity(100, "DEG F"),
     {{"CpIntercoolerOutletTemperature", "DEG F", 100.0}}, nullptr},
    {"compressor Z inlet 0.93", &kCompressor, false, "CpCompressibilityFactorInlet", "0.93",
     "CpCompressibilityFactorInlet", 0.93, {{"CpCompressibilityFactorInlet", "", 0.93}}, nullptr},
    {"pump efficiency 85", &kPump, false, "CpPumpEfficiencyPercent", "85",
     "CpPumpEfficiencyPercent", 85,
     {{"CpPumpEfficiencyPercent", "", 85.0}, {"PUMP FRACTIONAL EFFICIENCY", "", 0.85}}, nullptr},
    {"pump overdesign 1.2", &kPump, false, "Capacity Overdesign Factor", "1.2",
     "Pump overdesign factor", 1.2, {{"CpLiquidFlowrate", "CFH", 240.0}}, nullptr},
};

enum class Path { kBatch, kScreenShowsItem, kScreenTyped };
const char* PathName(Path path) {
  switch (path) {
    case Path::kBatch:
      return "batch, entry on the item";
    case Path::kScreenShowsItem:
      return "screen, entry on the item";
    case Path::kScreenTyped:
      return "screen, entry typed";
  }
  return "";
}

}  // namespace

TEST(RotatingScreenRules, ScreenAndBatchComeToTheSameFigures) {
  for (const Case& one : kCases) {
    for (const bool metric : {false, true}) {
      // The figures of the document without the entry, where a row asks.
      std::vector<double> without;
      {
        auto session = Install(Document(one, metric, false).dump(2));
        ASSERT_TRUE(session);
        {
          auto item = MakeItem(*one.sample, *session);
          RunBatch(*item);
        }
        for (const Result& result : one.results)
          without.push_back(SavedNumber(*session, *one.sample, result));
      }
      for (const Path path : {Path::kBatch, Path::kScreenShowsItem, Path::kScreenTyped}) {
        if (path != Path::kScreenTyped && one.item_slot == nullptr) continue;
        SCOPED_TRACE(std::string(one.label) + (metric ? ", metric, " : ", english, ") +
                     PathName(path));
        auto session = Install(Document(one, metric, path != Path::kScreenTyped).dump(2));
        ASSERT_TRUE(session);
        std::string warnings;
        {
          auto item = MakeItem(*one.sample, *session);
          switch (path) {
            case Path::kBatch:
              RunBatch(*item);
              break;
            case Path::kScreenShowsItem:
              RunScreenWithEdit(*item, nullptr, nullptr);
              break;
            case Path::kScreenTyped:
              RunScreenWithEdit(*item, one.screen_name, one.screen_text);
              break;
          }
          warnings = item->GetWarnings().Joined("\n");
        }
        for (std::size_t i = 0; i < one.results.size(); ++i) {
          const Result& result = one.results[i];
          SCOPED_TRACE(result.slot);
          const double want = result.as_without ? without[i] : result.number;
          const double saved = SavedNumber(*session, *one.sample, result);
          if (std::isnan(want)) {
            EXPECT_FALSE(
                DatabaseSlot(*session, one.sample->database, one.sample->item, result.slot)
                    .IsValid());
          } else {
            EXPECT_NEAR(saved, want, std::fabs(want) * 1e-5);
          }
        }
        if (one.said) {
          EXPECT_NE(warnings.find(one.said), std::string::npos) << warnings;
        } else {
          EXPECT_EQ(warnings.find("it is not used"), std::string::npos) << warnings;
          EXPECT_EQ(warnings.find("is not used."), std::string::npos) << warnings;
        }
      }
    }
  }
}

// A vacuum rating stored as the compressor's design inlet pressure is read
// as a rating in the screen order as in the batch order: -15 PSIG (-0.304
// PSIA, no state; metric -103.421 KPAG) is no refused state, and lies below
// what the rule works out from the inlet's 30 PSIA, max(1.1 x 15.304,
// 15.304 + 25) = 40.304 PSIG, so it gives way to it, said; the exit's is
// the rule's max(1.1 x 75.304, 75.304 + 25) = 100.304 PSIG.
TEST(RotatingScreenRules, StoredVacuumRatingKeptInEitherOrder) {
  for (const bool metric : {false, true}) {
    for (const bool screen : {false, true}) {
      SCOPED_TRACE(std::string(metric ? "metric" : "english") + (screen ? ", screen" : ", batch"));
      json document = json::parse(doc_test::ReadFixture("readme", "compressor.json"));
      if (metric) document["project"]["unit_set"] = "metric";
      document["databases"]["K101COMP"]["K-101"]["slots"]["CpDesignGaugePressureInlet"] =
          metric ? Quantity(-103.4213594, "KPAG") : Quantity(-15, "PSIG");
      auto session = Install(document.dump(2));
      ASSERT_TRUE(session);
      std::string warnings;
      {
        auto item = MakeItem(kCompressor, *session);
        if (screen) {
          RunScreenWithEdit(*item, nullptr, nullptr);
        } else {
          RunBatch(*item);
        }
        warnings = item->GetWarnings().Joined("\n");
      }
      EXPECT_NEAR(InUnits(DatabaseSlot(*session, "K101COMP", "K-101", "CpDesignGaugePressureInlet"),
                          "PSIG"),
                  40.304, 1e-6);
      EXPECT_NEAR(InUnits(DatabaseSlot(*session, "K101COMP", "K-101", "CpDesignGaugePressureOutlet"),
                          "PSIG"),
                  100.304, 1e-9);
      EXPECT_EQ(warnings.find("absolute pressure"), std::string::npos) << warnings;
      EXPECT_NE(warnings.find("\"CpDesignGaugePressureInlet\" of "), std::string::npos)
          << warnings;
      EXPECT_NE(warnings.find("it gives way to it."), std::string::npos) << warnings;
    }
  }
}
