// A factor given on a later run beside a result an earlier run stored with
// its own factor: in the batch order (the project item changed) and in the
// screen order (typed over the one shown), the stored result and the factor
// that made it stand, and a warning names the factor given and not used, on
// every run while they differ.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_test_support.h"
#include "app/sizing_classes.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "host/uomcv32.h"
#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"

using nlohmann::json;

namespace {

enum class Order { kBatch, kScreen };

struct Given {
  const char* name;  // the project item's slot, or the screen's name
  const char* text;  // the factor as given
};

// One run on `text`, in `order`; a screen run types `typed` over the value
// shown (added when not shown). The saved document.
std::string SizeOnce(const std::string& text, Order order, const Given* typed) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "doc", &error);
  EXPECT_TRUE(session) << error;
  if (!session) return "";
  session->Install();
  for (const std::string& item : session->ComponentDatabases()) {
    dimensor_app::SizerArgs args;
    const dimensor_app::SizingClass* sizing_class = app_test::ClassFor(*session, item, args);
    if (sizing_class == nullptr) continue;
    std::unique_ptr<CSizeEquip> sizer = sizing_class->make(args);
    if (!sizer->IsValid()) continue;
    sizer->GetLastInfo();
    if (order == Order::kScreen) {
      CStrList shown_names;
      CStrList shown_values;
      sizer->ReturnValues(shown_names, shown_values);
      CStrList names;
      CStrList values;
      app_test::HandBack(shown_names, shown_values, typed != nullptr ? typed->name : nullptr,
                         typed != nullptr ? typed->text : nullptr, names, values);
      sizer->SetValues(names, values);
    }
    sizer->Size();
    sizer->Commit();
    if (order == Order::kBatch) sizer->UpdateSizeInfo();
  }
  std::string saved = session->SaveText();
  session->Uninstall();
  return saved;
}

double NumberIn(const json& slot, const char* units) {
  if (!slot.is_object()) return slot.is_number() ? slot.get<double>() : -1.0;
  double converted = 0.0;
  char scratch[64] = {};
  units_adjust(slot["units"].get<std::string>().c_str(), units, slot["value"].get<double>(),
               &converted, scratch, "", "b");
  return converted;
}

// The figures, worked by hand: README pump 10000 LB/H at 50 PCF is 200 CFH,
// x 1.2 = 240 CFH; README compressor 1200 LB/H at 0.08 PCF is 15000 CFH,
// x 1.2 = 18000 CFH; README cooling tower 6000 LB/H of air at 0.072 PCF is
// 83333.3 CFH, x 1.2 = 100000 CFH; README exchanger 3.6E6 / (115.385 x
// 0.910481 x 139.043) = 246.454 SF, x 1.25 = 308.068 SF; README side heater
// 2.4E6 / (50 x 0.9 x 60) = 888.889 SF, x 1.25 = 1111.11 SF.
TEST(StoredFactor, AFactorGivenOnALaterRunIsSaidAndTheStoredPairStands) {
  const struct {
    const char* readme;
    const char* database;
    const char* item;
    const char* project_slot;  // also where the factor is stored
    const char* screen_name;   // null: the screen takes no factor
    const char* factor_slot;
    const char* result_slot;
    const char* result_units;
    const char* first;
    double first_factor;
    double result;
  } cases[] = {
      {"pump", "P101COMP", "P-101", "Pump overdesign factor", "Capacity Overdesign Factor",
       "Pump overdesign factor", "CpLiquidFlowrate", "CFH", "1.2", 1.2, 240.0},
      {"compressor", "K101COMP", "K-101", "Compressor Overdesign Factor",
       "Capacity Overdesign Factor", "Compressor Overdesign Factor", "CpActualGasFlowrateInlet",
       "CFH", "1.2", 1.2, 18000.0},
      {"cooling-tower", "CT101COMP", "CT-101", "Compressor Overdesign Factor", nullptr,
       "Compressor Overdesign Factor", "CpActualGasFlowrateInlet", "CFH", "1.2", 1.2, 100000.0},
      {"exchanger", "E201COMP", "E-201", "Heat Exchanger Area Minimum Overdesign Factor",
       "OVERDESIGN FACTOR", "Heat Exchanger Area Minimum Overdesign Factor",
       "CpHeatTransferArea", "SF", "1.25", 1.25, 308.068},
      {"side-heater", "E204COMP", "E-204", "Heat Exchanger Area Minimum Overdesign Factor",
       "OVERDESIGN FACTOR", "Heat Exchanger Area Minimum Overdesign Factor",
       "CpHeatTransferArea", "SF", "1.25", 1.25, 1111.11},
  };
  for (const auto& c : cases) {
    for (const Order order : {Order::kBatch, Order::kScreen}) {
      if (order == Order::kScreen && c.screen_name == nullptr) continue;
      for (const bool metric : {false, true}) {
        const std::string label = std::string(c.readme) +
                                  (order == Order::kBatch ? " batch" : " screen") +
                                  (metric ? " metric" : " English");
        SCOPED_TRACE(label);
        json document =
            json::parse(doc_test::ReadFixture("readme", std::string(c.readme) + ".json"));
        if (metric) document["project"]["unit_set"] = "metric";
        const char* given_name = order == Order::kBatch ? c.project_slot : c.screen_name;
        const Given first = {c.screen_name, c.first};
        const Given later = {c.screen_name, "1.5"};
        if (order == Order::kBatch)
          document["items"][c.item]["slots"][c.project_slot] = std::stod(c.first);
        std::string saved = SizeOnce(document.dump(), order, order == Order::kScreen ? &first : nullptr);
        if (order == Order::kBatch) {
          json changed = json::parse(saved);
          changed["items"][c.item]["slots"][c.project_slot] = 1.5;
          saved = changed.dump();
        }
        for (int run = 2; run <= 3; ++run) {
          SCOPED_TRACE("run " + std::to_string(run));
          saved = SizeOnce(saved, order, order == Order::kScreen ? &later : nullptr);
          const json doc = json::parse(saved);
          const json& slots = doc["databases"][c.database][c.item]["slots"];
          ASSERT_TRUE(slots.contains(c.factor_slot));
          EXPECT_DOUBLE_EQ(NumberIn(slots[c.factor_slot], ""), c.first_factor);
          ASSERT_TRUE(slots.contains(c.result_slot));
          EXPECT_NEAR(NumberIn(slots[c.result_slot], c.result_units), c.result, c.result * 1e-5);
          const std::string warnings =
              doc["items"][c.item]["slots"].value("Sizing Warning(s)", std::string());
          const std::string said = std::string("The factor 1.5 given in \"") + given_name +
                                   "\" is not used: the stored \"" + c.result_slot + "\" of ";
          EXPECT_NE(warnings.find(said), std::string::npos) << warnings;
          EXPECT_NE(warnings.find(std::string("was worked out with ") + c.first),
                    std::string::npos)
              << warnings;
        }
      }
    }
  }
}

// The factor handed back as the screen showed it, or given again as stored,
// is no other factor: nothing is said.
TEST(StoredFactor, TheSameFactorAgainIsNotSaid) {
  for (const Order order : {Order::kBatch, Order::kScreen}) {
    json document = json::parse(doc_test::ReadFixture("readme", "pump.json"));
    document["items"]["P-101"]["slots"]["Pump overdesign factor"] = 1.2;
    std::string saved = SizeOnce(document.dump(), order, nullptr);
    saved = SizeOnce(saved, order, nullptr);
    const json doc = json::parse(saved);
    EXPECT_EQ(doc["items"]["P-101"]["slots"].value("Sizing Warning(s)", std::string())
                  .find("is not used: the stored"),
              std::string::npos);
    EXPECT_NEAR(NumberIn(doc["databases"]["P101COMP"]["P-101"]["slots"]["CpLiquidFlowrate"],
                         "CFH"),
                240.0, 240.0 * 1e-9);
  }
}

}  // namespace
