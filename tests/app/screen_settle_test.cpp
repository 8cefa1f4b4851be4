// The host's screen order over every project document: IsValid,
// GetLastInfo, ReturnValues, SetValues with exactly the list shown, Size
// and Commit, the document saved and the next run made on the saved one.
// Every project document under the fixtures and the examples holding an
// item whose class shows a screen and that sizes in the batch order is
// driven so, English and metric: with nothing typed, its run 1 gives the
// design the batch order's run 1 gives (every slot but the message lists
// and the size database's copies, which only the batch order writes), and
// it settles (runs 1 and 2 equal to the last digit, runs 2 and 3 the same
// bytes). Items the batch order does not size, and those of classes without
// a screen, go through the batch order in both, so that only the screen's
// items can differ. A factor typed on run 1 settles too: the saved factor
// stays the one that made the saved capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "app/sizing_classes.h"
#include "app_test_support.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "host/uomcv32.h"
#include "nlohmann/json.hpp"
#include "document_sweep_support.h"
#include "tests/support/doc_test_support.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

using document_sweep::LeftOutRow;
using document_sweep::WithoutMessages;

// Files under the walked folders that no run can load, on purpose.
constexpr LeftOutRow kLeftOut[] = {
    {"app/malformed", "both", "no JSON, for the load failure"},
    {"app/unknown_unit", "both", "refused at load: units no table knows, on purpose"},
    {"exchangers/ex1_unknown_units", "both", "refused at load: units no table knows, on purpose"},
    {"framework/data_hx", "both", "a template: its @SIMULATOR@ and @ITEM_CODE@ are filled in"},
    {"framework/data_ports", "both", "a template: its @...@ marks are filled in"},
};

std::string Shown(const json& value) {
  if (value.is_number_float()) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value.get<double>());
    return text;
  }
  return value.dump();
}

// The design of a saved document: without its message lists and without
// the size database, whose copies of the records only the batch order's
// UpdateSizeInfo writes.
[[maybe_unused]] json Design(const std::string& saved) {
  json document = json::parse(saved);
  if (document.contains("databases")) document["databases"].erase("SIZE");
  return WithoutMessages(document);
}

// Every place where two saved documents differ (at most a few): its path,
// and both values.
void Differences(const json& a, const json& b, const std::string& path,
                 std::vector<std::string>& out) {
  constexpr std::size_t kMostShown = 8;
  if (out.size() >= kMostShown) return;
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key)) {
        out.push_back(path + "/" + key + ": " + Shown(value) + ", then none");
        continue;
      }
      Differences(value, b[key], path + "/" + key, out);
    }
    for (const auto& [key, value] : b.items()) {
      if (!a.contains(key)) out.push_back(path + "/" + key + ": none, then " + Shown(value));
    }
    return;
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      Differences(a[i], b[i], path + "/" + std::to_string(i), out);
    return;
  }
  // Numbers to the last digit: 0.1 and 0.10000000000000001 are one double.
  if (a.is_number() && b.is_number() && a.get<double>() == b.get<double>()) return;
  if (a == b) return;
  out.push_back(path + ": " + Shown(a) + ", then " + Shown(b));
}

std::vector<std::string> Differences(const json& a, const json& b) {
  std::vector<std::string> out;
  Differences(a, b, "", out);
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A value typed over the one shown (added when the screen did not show it).
struct Typed {
  const char* name;
  const char* text;
};

// One run on `text` (the document standing at `path`), saved: the items
// named in `screened` that show a screen go through the screen order, with
// `typed` over what is shown; every other item through the batch order.
// `shown`, when given, gets the items that showed a screen.
std::string ScreenRun(const std::string& text, const std::string& path,
                      const std::set<std::string>& screened, const Typed* typed,
                      std::set<std::string>* shown = nullptr) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, path, &error);
  EXPECT_TRUE(session) << error;
  if (!session) return "";
  session->Install();
  for (const std::string& item : session->ComponentDatabases()) {
    dimensor_app::SizerArgs args;
    const dimensor_app::SizingClass* sizing_class = app_test::ClassFor(*session, item, args);
    if (sizing_class == nullptr) continue;
    if (screened.count(item) == 0) {
      dimensor_app::ItemReport ignored;
      dimensor_app::SizeItem(*sizing_class, args, ignored);
      continue;
    }
    std::unique_ptr<CSizeEquip> sizer = sizing_class->make(args);
    if (!sizer->IsValid()) continue;
    sizer->GetLastInfo();
    CStrList shown_names;
    CStrList shown_values;
    const bool screen = sizer->ReturnValues(shown_names, shown_values) != 0 &&
                        shown_names.GetLength() > 0;
    if (!screen) {
      // A class without a screen: the batch order's remaining steps (its
      // ReturnValues only empties the lists).
      sizer->Size();
      sizer->Commit();
      sizer->UpdateSizeInfo();
      continue;
    }
    if (shown != nullptr) shown->insert(item);
    CStrList names;
    CStrList values;
    app_test::HandBack(shown_names, shown_values, typed != nullptr ? typed->name : nullptr,
                       typed != nullptr ? typed->text : nullptr, names, values);
    sizer->SetValues(names, values);
    sizer->Size();
    sizer->Commit();
  }
  std::string saved = session->SaveText();
  session->Uninstall();
  return saved;
}

// `document` in the unit set, its project made one where it has none.
std::string InUnitSet(const std::string& text, const std::string& unit_set) {
  json document = json::parse(text);
  if (!document.contains("project") || !document["project"].is_object())
    document["project"] = json::object();
  document["project"]["unit_set"] = unit_set;
  return document.dump(2);
}

// Runs 1 to 3 in the screen order: what differs between runs 1 and 2, and
// between runs 2 and 3 (empty when they settle); run 1 in `first`.
struct Settling {
  std::string first;
  std::vector<std::string> run2;
  std::vector<std::string> run3;
  std::set<std::string> shown;
};
Settling SettleInTheScreenOrder(const std::string& text, const std::string& path,
                                const std::set<std::string>& screened, const Typed* typed) {
  Settling out;
  out.first = ScreenRun(text, path, screened, typed, &out.shown);
  const std::string second = ScreenRun(out.first, path, screened, nullptr);
  const std::string third = ScreenRun(second, path, screened, nullptr);
  out.run2 = Differences(WithoutMessages(json::parse(out.first)),
                         WithoutMessages(json::parse(second)));
  if (second != third) {
    out.run3 = Differences(json::parse(second), json::parse(third));
    if (out.run3.empty()) out.run3.push_back("the bytes only");
  }
  return out;
}

class ScreenSettleSweep : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

constexpr int kShards = 6;

TEST_P(ScreenSettleSweep, ScreenOrderGivesTheBatchDesignAndSettles) {
#if defined(DIMENSOR_COMMAND_SANITIZED) || defined(DIMENSOR_CHECKED_READS)
  GTEST_SKIP() << "held by the plain build: four runs of every document take minutes here";
#else
  const int shard = std::get<0>(GetParam());
  const std::string unit_set = std::get<1>(GetParam());
  const std::vector<document_sweep::Document> documents = document_sweep::DocumentsBut(kLeftOut);
  ASSERT_GT(documents.size(), 0u);
  for (std::size_t index = shard; index < documents.size(); index += kShards) {
    const std::string& name = documents[index].name;
    SCOPED_TRACE(name + " (" + unit_set + ")");
    const std::string copy =
        app_test::ScratchCopy(documents[index].path.string(), "document.json");
    ASSERT_FALSE(copy.empty());
    const std::string text = InUnitSet(app_test::FileBytes(copy), unit_set);
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
    // The batch order's run 1, as the command makes it.
    dimensor_app::Options options;
    options.document = copy;
    dimensor_app::RunReport batch;
    std::ostringstream said;
    dimensor_app::SizeDocument(options, batch, said);
    const std::string batch_saved = app_test::FileBytes(copy);
    std::set<std::string> sized;
    for (const dimensor_app::ItemReport& item : batch.items)
      if (item.ok) sized.insert(item.name);
    Settling screen;
    if (!sized.empty()) {
      std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
      screen = SettleInTheScreenOrder(text, copy, sized, nullptr);
    }
    app_test::RemoveScratch(copy);
    ASSERT_TRUE(batch.error.empty()) << name << " does not load: " << batch.error
                                     << " (list it among the files left out)";
    // Only a document with an item that shows a screen and sizes is the
    // screen order's.
    if (screen.shown.empty()) continue;
    const std::vector<std::string> design = Differences(Design(batch_saved), Design(screen.first));
    EXPECT_TRUE(design.empty()) << name << " (" << unit_set
                                << "): the screen order's run 1 differs from the batch order's "
                                   "(batch, then screen):"
                                << Joined(design);
    EXPECT_TRUE(screen.run2.empty())
        << name << " (" << unit_set << "): runs 1 and 2 in the screen order differ:"
        << Joined(screen.run2);
    EXPECT_TRUE(screen.run3.empty())
        << name << " (" << unit_set << "): runs 2 and 3 in the screen order differ:"
        << Joined(screen.run3);
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Documents, ScreenSettleSweep,
                         ::testing::Combine(::testing::Range(0, kShards),
                                            ::testing::Values("english", "metric")),
                         [](const ::testing::TestParamInfo<ScreenSettleSweep::ParamType>& info) {
                           return std::string(std::get<1>(info.param)) + "_" +
                                  std::to_string(std::get<0>(info.param));
                         });

// A factor typed on run 1 makes the capacity, as a side heater's typed LMTD
// or duty makes its area; every later run keeps both, as saved together,
// English and metric.
TEST(ScreenSettleTest, TypedFactorSettles) {
  const struct {
    const char* readme;
    const char* item;
    Typed typed;
  } cases[] = {
      {"pump", "P101COMP", {"Capacity Overdesign Factor", "1.2"}},
      {"compressor", "K101COMP", {"Capacity Overdesign Factor", "1.3"}},
      {"exchanger", "E201COMP", {"OVERDESIGN FACTOR", "1.25"}},
      {"side-heater", "E204COMP", {"OVERDESIGN FACTOR", "1.25"}},
      {"side-heater", "E204COMP", {"LMTD", "90\nDEG F"}},
      {"side-heater", "E204COMP", {"DUTY", "3600000\nBTU/H"}},
  };
  for (const auto& one : cases) {
    for (const char* unit_set : {"english", "metric"}) {
      const std::string label = std::string(one.readme) + " (" + unit_set + "), " +
                                one.typed.name + " typed " + one.typed.text;
      const std::string text = InUnitSet(
          doc_test::ReadFixture("readme", std::string(one.readme) + ".json"), unit_set);
      const Settling screen = SettleInTheScreenOrder(text, "doc", {one.item}, &one.typed);
      EXPECT_EQ(screen.shown, std::set<std::string>{one.item}) << label;
      EXPECT_TRUE(screen.run2.empty()) << label << ": runs 1 and 2 differ:" << Joined(screen.run2);
      EXPECT_TRUE(screen.run3.empty()) << label << ": runs 2 and 3 differ:" << Joined(screen.run3);
    }
  }
}

// The figures of the typed factors, worked by hand: README pump 10000 LB/H
// at 50 PCF is 200 CFH, x 1.2 = 240 CFH; README compressor 1200 LB/H at
// 0.08 PCF is 15000 CFH, x 1.3 = 19500 CFH. Run 3 writes the factor that
// made the capacity, not the criteria's default (1 and 1.1).
TEST(ScreenSettleTest, TypedFactorStaysWithTheCapacityItMade) {
  const struct {
    const char* readme;
    const char* database;
    const char* item;
    Typed typed;
    const char* capacity_slot;
    const char* factor_slot;
    double factor;
    double capacity_cfh;
  } cases[] = {
      {"pump", "P101COMP", "P-101", {"Capacity Overdesign Factor", "1.2"}, "CpLiquidFlowrate",
       "Pump overdesign factor", 1.2, 240.0},
      {"compressor", "K101COMP", "K-101", {"Capacity Overdesign Factor", "1.3"},
       "CpActualGasFlowrateInlet", "Compressor Overdesign Factor", 1.3, 19500.0},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      json document = json::parse(doc_test::ReadFixture("readme", std::string(one.readme) + ".json"));
      if (metric) document["project"]["unit_set"] = "metric";
      const std::set<std::string> screened = {one.database};
      const std::string run1 = ScreenRun(document.dump(), "doc", screened, &one.typed);
      const std::string run3 =
          ScreenRun(ScreenRun(run1, "doc", screened, nullptr), "doc", screened, nullptr);
      for (const std::string* saved : {&run1, &run3}) {
        const json slots = json::parse(*saved)["databases"][one.database][one.item]["slots"];
        const std::string label = std::string(one.readme) + (metric ? " metric" : " English") +
                                  (saved == &run1 ? ", run 1" : ", run 3");
        ASSERT_TRUE(slots.contains(one.factor_slot)) << label;
        const json& factor = slots[one.factor_slot];
        EXPECT_EQ(factor.is_object() ? factor["value"].get<double>() : factor.get<double>(),
                  one.factor)
            << label;
        ASSERT_TRUE(slots.contains(one.capacity_slot)) << label;
        const json& capacity = slots[one.capacity_slot];
        double cfh = 0.0;
        char scratch[64] = {};
        units_adjust(capacity["units"].get<std::string>().c_str(), "CFH",
                     capacity["value"].get<double>(), &cfh, scratch, "", "b");
        EXPECT_NEAR(cfh, one.capacity_cfh, one.capacity_cfh * 1e-9) << label;
      }
    }
  }
}

}  // namespace

namespace {

// Each file the screen sweep leaves out is still one no run can load: one
// that a run starts to load is swept.
TEST(ScreenSettleTest, EachLeftOutFileStillCannotBeLoaded) {
  for (const LeftOutRow& row : kLeftOut) {
    const fs::path source = document_sweep::PathOf(row.name);
    ASSERT_TRUE(fs::exists(source)) << row.name << ": left out, yet no such file: remove its row";
    const std::string copy = app_test::ScratchCopy(source.string(), "document.json");
    const app_test::CommandRun run = app_test::RunArgs({"size", copy});
    app_test::RemoveScratch(copy);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput)
        << row.name << " (" << row.why << ") loads now: sweep it";
  }
}

}  // namespace
