// Sizing a document again through the host's screen order changes no
// figure: IsValid, GetLastInfo, ReturnValues, SetValues with exactly the
// list shown, Size and Commit, the document saved and the next run made on
// the saved one. Every slot but the message lists is equal on runs 1 and 2
// to the last digit, and runs 2 and 3 save the same bytes, for the README
// document of every class with a screen, English and metric, and once with
// an overdesign factor typed on run 1 (the saved factor must stay the one
// that made the saved capacity).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/item_facts.h"
#include "app/sizing_classes.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "host/uomcv32.h"
#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"

using nlohmann::json;

namespace {

// The message lists a run fills with what it did: each name exactly, as the
// project item and the size database store them.
bool IsMessageList(const std::string& slot) {
  static const char* const kLists[] = {"Sizing Warning(s)", "Sizing Error(s)", "Sizing Note(s)",
                                       "Sizing Calculation(s)"};
  for (const char* list : kLists)
    if (slot == list) return true;
  // The size database's numbered copies, and the towers' numbered warnings
  // in the component record.
  static const char* const kNumbered[] = {"Warning(s) ", "Error(s) ", "Sizing Note(s) ",
                                          "Sizing Calculation(s) ", "Sizing Warning "};
  for (const char* prefix : kNumbered) {
    const std::string head(prefix);
    if (slot.size() > head.size() && slot.compare(0, head.size(), head) == 0 &&
        slot.find_first_not_of("0123456789", head.size()) == std::string::npos)
      return true;
  }
  return false;
}

std::string Shown(const json& value) {
  if (value.is_number_float()) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value.get<double>());
    return text;
  }
  return value.dump();
}

// The document without its message lists; an object left empty by that
// (a project item that holds nothing else) goes too.
json WithoutMessages(const json& value) {
  if (!value.is_object()) return value;
  json kept = json::object();
  for (const auto& [key, member] : value.items()) {
    if (IsMessageList(key)) continue;
    json inner = WithoutMessages(member);
    if (member.is_object() && !member.empty() && inner.empty()) continue;
    kept[key] = std::move(inner);
  }
  return kept;
}

// The first place where two saved documents differ ("" when none): its
// path, and both values.
std::string FirstDifference(const json& a, const json& b, const std::string& path) {
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) {
      const std::string at = path + "/" + key;
      if (!b.contains(key)) return at + ": " + Shown(value) + " on one run, missing on the next";
      const std::string found = FirstDifference(value, b[key], at);
      if (!found.empty()) return found;
    }
    for (const auto& [key, value] : b.items()) {
      if (!a.contains(key))
        return path + "/" + key + ": missing on one run, " + Shown(value) + " on the next";
    }
    return "";
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::string found =
          FirstDifference(a[i], b[i], path + "/" + std::to_string(i));
      if (!found.empty()) return found;
    }
    return "";
  }
  // Numbers to the last digit: 0.1 and 0.10000000000000001 are one double.
  if (a.is_number() && b.is_number() && a.get<double>() == b.get<double>()) return "";
  if (a == b) return "";
  return path + ": " + Shown(a) + " then " + Shown(b);
}

// A value typed over the one shown (added when the screen did not show it).
struct Typed {
  const char* name;
  const char* text;
};

// One run in the screen order on `text`; the saved document.
std::string ScreenRun(const std::string& text, const Typed* typed) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "doc", &error);
  EXPECT_TRUE(session) << error;
  if (!session) return "";
  session->Install();
  for (const std::string& item : session->ComponentDatabases()) {
    const dimensor_app::ItemFacts facts =
        dimensor_app::ReadItemFacts(session->Project(), session->SimCase(), item);
    const dimensor_app::ClassChoice choice = dimensor_app::ChooseSizingClass(
        facts.group, facts.category_code, facts.explicit_class);
    if (choice.sizing_class == nullptr || choice.sizing_class->make == nullptr) continue;
    dimensor_app::SizerArgs args;
    args.component_db = item.c_str();
    args.project = session->Project();
    args.sim_case = session->SimCase();
    std::unique_ptr<CSizeEquip> sizer = choice.sizing_class->make(args);
    if (!sizer->IsValid()) continue;
    sizer->GetLastInfo();
    CStrList shown_names;
    CStrList shown_values;
    sizer->ReturnValues(shown_names, shown_values);
    CStrList names;
    CStrList values;
    bool typed_in = false;
    for (int i = 0; i < shown_names.GetLength(); ++i) {
      std::int64_t data = 0;
      const char* name = shown_names.GetTextAt(i, &data);
      const bool this_one = typed != nullptr && std::string(name) == typed->name;
      names.Append(name, data);
      values.Append(this_one ? typed->text : shown_values.GetTextAt(i), data);
      typed_in |= this_one;
    }
    if (typed != nullptr && !typed_in)
      list2_add_slot_value(&names, &values, typed->name, typed->text, 0);
    sizer->SetValues(names, values);
    sizer->Size();
    sizer->Commit();
  }
  std::string saved = session->SaveText();
  session->Uninstall();
  return saved;
}

struct Case {
  const char* readme;
  Typed typed = {nullptr, nullptr};
  // Why the document cannot settle yet: its fault, until it is mended.
  // Null for none.
  const char* excepted = nullptr;
};

const Case kCases[] = {
    {"pump"},
    {"pump-connectors"},
    {"compressor"},
    {"cooling-tower"},
    {"exchanger"},
    {"exchanger-utility"},
    {"air-cooler"},
    {"side-heater"},
    {"tower-trayed"},
    {"tower-packed"},
    {"tower-two-diameter"},
    {"tower-shortcut"},
    {"tower-reactor"},
    {"tower-multi"},
    {"vessel-vertical"},
    {"vessel-horizontal"},
    {"vessel-storage"},
    {"vessel-agitated"},
    {"plate-fin"},
    // A factor typed on run 1 makes the capacity; every later run keeps
    // both, as saved together.
    {"pump", {"Capacity Overdesign Factor", "1.2"}},
    {"compressor", {"Capacity Overdesign Factor", "1.3"}},
    {"exchanger", {"OVERDESIGN FACTOR", "1.25"}},
    {"side-heater", {"OVERDESIGN FACTOR", "1.25"}},
};

std::string Label(const Case& one, bool metric) {
  std::string label = std::string(one.readme) + (metric ? " metric" : " English");
  if (one.typed.name != nullptr) label += std::string(", ") + one.typed.name + " typed " + one.typed.text;
  return label;
}

TEST(ScreenSettleTest, EveryScreenDocumentSettlesInTheScreenOrder) {
  for (const Case& one : kCases) {
    for (const bool metric : {false, true}) {
      json document = json::parse(doc_test::ReadFixture("readme", std::string(one.readme) + ".json"));
      if (metric) document["project"]["unit_set"] = "metric";
      const std::string label = Label(one, metric);
      const std::string run1 = ScreenRun(document.dump(), one.typed.name ? &one.typed : nullptr);
      const std::string run2 = ScreenRun(run1, nullptr);
      const std::string run3 = ScreenRun(run2, nullptr);
      const std::string first = FirstDifference(WithoutMessages(json::parse(run1)),
                                                WithoutMessages(json::parse(run2)), "");
      const std::string later =
          run2 == run3 ? std::string() : FirstDifference(json::parse(run2), json::parse(run3), "");
      const bool settled = first.empty() && run2 == run3;
      if (one.excepted != nullptr) {
        // Reported, not failed, until its own mend lands; it fails here
        // once it settles, so that the exception is taken out.
        EXPECT_FALSE(settled) << label << " settles now: take it out of the exceptions ("
                              << one.excepted << ")";
        continue;
      }
      EXPECT_TRUE(first.empty()) << label << ": runs 1 and 2 differ at " << first;
      EXPECT_EQ(run2 == run3, true) << label << ": runs 2 and 3 differ at "
                                    << (later.empty() ? "the bytes only" : later);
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
      const std::string run1 = ScreenRun(document.dump(), &one.typed);
      const std::string run3 = ScreenRun(ScreenRun(run1, nullptr), nullptr);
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
