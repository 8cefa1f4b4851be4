// Solids-handling items and fired heaters that cannot be sized, through the
// dimensor command: the item fails with its reason, writes no figure that
// came from a default, and a document sized again settles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// Every stream name of a saved document, whatever its class.
std::set<std::string> StreamNames(const std::string& saved_path) {
  std::set<std::string> names;
  const json document = json::parse(ReadText(saved_path));
  for (const auto& [stream_class, streams] : document["streams"].items()) {
    for (const auto& [name, stream] : streams.items()) names.insert(name);
  }
  return names;
}

// A fired heater on ports (the README's layout): 100000 LB/H of crude at
// 50 PCF and 150 PSIA from 450 to 650 DEG F; criteria efficiency 0.85 and
// heating value 20000 BTU/LB; the block's "duty (sim)" as given (none when
// `duty_units` is null).
std::string FiredHeater(double duty, const char* duty_units, bool metric) {
  json block = json::object();
  if (duty_units) block["duty (sim)"] = Quantity(duty, duty_units);
  json document = DocumentFrame(metric);
  document.update({
      {"databases",
       {{"H101COMP",
         {{"equipment information",
           {{"slots",
             {{"component name", "H-101"}, {"category code", "EFU"}, {"item type code", "BOX"}}}}},
          {"H-101",
           {{"slots",
             {{"object name", "H-101"},
              {"Type", "B1"},
              {"__STREAMS__IN", {"_in__1"}},
              {"_in__1", "CRUDE\nPROCESS\nINLET"},
              {"__STREAMS__EX", {"_ex__1"}},
              {"_ex__1", "HOT-CRUDE\nPROCESS\nOUTLET"}}}}}}},
        {"UTILITY", json::object()},
        {"DESIGN", json::object()},
        {"KVPPROC", json::object()}}},
      {"items", {{"H-101", {{"model", "EFU BOX"}}}}},
      {"blocks", {{"B1", {{"slots", block}}}}},
      {"streams",
       {{"PROCESS",
         {{"CRUDE",
           {{"slots",
             {{"LIQUID MASS FLOW", Quantity(100000, "LB/H")},
              {"TOTAL MASS FLOW", Quantity(100000, "LB/H")},
              {"TOTAL MASS DENSITY", Quantity(50, "PCF")},
              {"PRESSURE", Quantity(150, "PSIA")},
              {"TEMPERATURE", Quantity(450, "DEG F")}}}}},
          {"HOT-CRUDE", {{"slots", {{"TEMPERATURE", Quantity(650, "DEG F")}}}}}}}}},
      {"design_criteria",
       {{"EFU BOX",
         {{"Furnace fractional efficiency", 0.85},
          {"Fuel heating value", Quantity(20000, "BTU/LB")}}}}},
  });
  return document.dump(2);
}

constexpr const char* kNoDuty =
    "No furnace duty was found: neither the item's \"CpDuty\" (the fired duty) nor the "
    "simulator block's \"duty (sim)\" (the absorbed duty) gives a positive duty in units of "
    "energy per time. The furnace is not sized.";

}  // namespace

// Without a duty (none on the block, or one in LB/H, which is no duty) the
// heater fails by the missing duty: no duty of 0 and no fuel stream of
// 0 LB/H. Three runs in a row: each fails alike, runs 2 and 3 save the same
// bytes.
TEST(FiredHeaterFailures, NoDutyFailsAndWritesNoDutyOrFuel) {
  const struct {
    const char* label;
    const char* duty_units;  // null: no duty on the block
    bool metric;
  } cases[] = {
      {"no duty, English", nullptr, false},
      {"no duty, metric", nullptr, true},
      {"duty in LB/H", "LB/H", false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    const ScratchFile file(FiredHeater(1.3e7, one.duty_units, one.metric),
                           std::to_string(&one - cases));
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
    EXPECT_EQ(doc.Status(), 1);
    const dimensor_app::ItemReport* item = doc.Item("H101COMP");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->ok);
    EXPECT_TRUE(Contains(item->errors, kNoDuty)) << Joined(item->errors);
    EXPECT_TRUE(item->results.empty());
    for (const char* slot : {"CpDuty", "Furnace duty (fired)", "Furnace duty (absorbed)",
                             "CpDesignGaugePressure", "Furnace efficiency"}) {
      EXPECT_FALSE(doc.Has("H101COMP", "H-101", slot)) << slot;
    }
    EXPECT_EQ(StreamNames(doc.SavedPath()), (std::set<std::string>{"CRUDE", "HOT-CRUDE"}));
    });
  }
}

// The same heater given its duty of 1.3E7 BTU/H: fired 1.3E7 / 0.85 =
// 1.5294118E7 BTU/H (metric: / 3.412142 BTU/H per W = 4 482 252 W), fuel
// 1.5294118E7 / 20000 = 764.706 LB/H (x 0.45359237 = 346.865 KG/H), the
// same on runs 2 and 3, with one fuel stream.
TEST(FiredHeaterFailures, GivenDutySizesAsBefore) {
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    const ScratchFile file(FiredHeater(1.3e7, "BTU/H", metric), metric ? "metric" : "english");
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
    EXPECT_EQ(doc.Status(), 0);
    EXPECT_NEAR(doc.Number("H101COMP", "H-101", "Furnace duty (fired)", "BTU/H"), 1.3e7 / 0.85,
                1e-3);
    EXPECT_NEAR(doc.Number("H101COMP", "H-101", "CpDuty", "BTU/H"), 1.5294118e7, 1.0);
    const std::set<std::string> streams = StreamNames(doc.SavedPath());
    ASSERT_EQ(streams.size(), 3u);
    std::string fuel;
    for (const std::string& name : streams) {
      if (name != "CRUDE" && name != "HOT-CRUDE") fuel = name;
    }
    CkvStream stream(fuel.c_str(), KV_CLASS_UTILITY_STREAM, doc.Session().Project(), 0);
    CkvSlot flow;
    ASSERT_TRUE(stream.GetValue("TOTAL MASS FLOW", flow));
    double lb_per_hour = 0.0;
    ASSERT_TRUE(flow.GetValueInUnits("LB/H", lb_per_hour));
    EXPECT_NEAR(lb_per_hour, 764.706, 1e-3);
    EXPECT_STREQ(flow.Units(), metric ? "KG/H" : "LB/H");
    });
  }
}

// A centrifuge ("ECT") of a code outside the sizing table fails naming the
// code and writes nothing, on three runs in a row. The feed: 7488 LB/H of
// water at 62.4 PCF = 120 CFH = 120 x 7.4805195 / 60 = 14.961 GPM.
TEST(CentrifugeFailures, CodeOutsideTheTableFailsNamingIt) {
  for (const char* code : {"SCROLL", "NO SUCH"}) {
    SCOPED_TRACE(code);
    OneItem centrifuge{"ECT", code};
    centrifuge.inlet = {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
                        {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
    const ScratchFile file(OneItemDocument(centrifuge), code);
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
    EXPECT_EQ(doc.Status(), 1);
    const dimensor_app::ItemReport* item = doc.Item("XCOMP");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->ok);
    ASSERT_EQ(item->errors.size(), 1u) << Joined(item->errors);
    EXPECT_EQ(item->errors.front().rfind(std::string("Centrifuge item type code \"") + code +
                                             "\" has no sizing rule (known codes: \"TUBULAR\"",
                                         0),
              0u)
        << item->errors.front();
    EXPECT_NE(item->errors.front().find("\"SCROLL CON\""), std::string::npos);
    EXPECT_TRUE(item->results.empty());
    });
  }
}

// "SCROLL CON", the code the README lists: 10^((14.961 + 1075) / 928.57) =
// 10^1.17379 = 14.92 INCHES, raised to the smallest built, 18 INCHES
// (457.2 MM), on every run.
TEST(CentrifugeFailures, ScrollConveyorIsSized) {
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    OneItem centrifuge{"ECT", "SCROLL CON"};
    centrifuge.inlet = {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
                        {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
    json document = json::parse(OneItemDocument(centrifuge));
    if (metric) document["project"]["unit_set"] = "metric";
    const ScratchFile file(document.dump(), metric ? "metric" : "english");
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
    EXPECT_EQ(doc.Status(), 0);
    EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpCentrifugeDiameter", "INCHES"), 18.0, 1e-9);
    EXPECT_STREQ(doc.Slot("XCOMP", "X-1", "CpCentrifugeDiameter").Units(),
                 metric ? "MM" : "INCHES");
    });
  }
}

// A failed item of every solids class writes no figure: no 87 DEG F air
// temperature of a cyclone without gas, no screen of 0 FEET by 0 FEET
// without solids, and likewise for the other classes whose inputs give
// nothing to size on.
TEST(SolidsFailures, FailedItemWritesNoFigure) {
  const json nothing = json::object();
  const struct {
    const char* category;
    const char* item_code;
    json inlet;
    json exit;
    const char* error_start;  // the first error begins so
  } cases[] = {
      {"EDC", "CYCLONE", {{"TEMPERATURE", Quantity(300, "DEG F")}}, nothing,
       "No inlet"},
      {"EDC", "PULSE SHKR", nothing, nothing, "No inlet"},
      {"EVS", "RECTANGLE", nothing, nothing, "No inlet solid flow"},
      {"EVS", "CIRCULAR", nothing, nothing, "No inlet solid flow"},
      {"EVS", "GRIZZLY", nothing, nothing, "No inlet solid flow"},
      {"EF", "ROTY DRUM", nothing, nothing, "No inlet liquid flow"},
      {"ECR", "CONE", nothing, nothing, "Result \"CpDriverPower\""},
      {"ECRY", "OSLO", nothing, nothing, "Result \"CpCrystallizerRate\""},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.category) + " " + one.item_code);
    OneItem item{one.category, one.item_code};
    item.inlet = one.inlet;
    item.exit = one.exit;
    const ScratchFile file(OneItemDocument(item), std::string(one.category) + one.item_code);
    SizedDocument doc(file.Path());
    EXPECT_EQ(doc.Status(), 1);
    const dimensor_app::ItemReport* report = doc.Item("XCOMP");
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->ok);
    ASSERT_FALSE(report->errors.empty());
    EXPECT_EQ(report->errors.front().rfind(one.error_start, 0), 0u) << report->errors.front();
    std::string written;
    for (const auto& result : report->results) written += result.slot + " ";
    EXPECT_TRUE(report->results.empty()) << written;
    for (const char* slot : {"CpAirTemperature", "CpLength", "CpWidth", "CpSurfaceArea",
                             "CpNumberItems", "CpNumberDecks"}) {
      EXPECT_FALSE(doc.Has("XCOMP", "X-1", slot)) << slot;
    }
  }
}
