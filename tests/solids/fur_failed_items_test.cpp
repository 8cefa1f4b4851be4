// Failed fired heaters and failed commits of items that make streams, through
// the dimensor command: a failed item writes no result, and a commit that
// fails takes away the streams it made and the connectors naming them, on
// every run, runs 2 and 3 saving the same bytes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

using doc_json::Readme;

// Every stream of a saved document, as "class/name".
std::set<std::string> StreamNames(const json& document) {
  std::set<std::string> names;
  if (!document.contains("streams")) return names;
  for (const auto& [stream_class, streams] : document["streams"].items()) {
    for (const auto& [name, stream] : streams.items()) names.insert(stream_class + "/" + name);
  }
  return names;
}

// The slots of an item's component record other than its connectors and
// its error text, by name, with their values.
json RecordSlots(const json& document, const char* database, const char* object) {
  const json& record = document["databases"][database][object];
  json slots = json::object();
  if (!record.contains("slots")) return slots;
  for (const auto& [name, value] : record["slots"].items()) {
    if (name.front() != '_' && name != "Error") slots[name] = value;
  }
  return slots;
}

// The streams the record's connectors name (each listed in "__STREAMS__IN"
// or "__STREAMS__EX" and holding "stream\nclass\nport"), as "class/name".
std::set<std::string> ConnectedStreams(const json& document, const char* database,
                                       const char* object) {
  std::set<std::string> streams;
  const json& record = document["databases"][database][object];
  if (!record.contains("slots")) return streams;
  const json& slots = record["slots"];
  for (const char* list : {"__STREAMS__IN", "__STREAMS__EX"}) {
    if (!slots.contains(list)) continue;
    json names = slots[list];
    if (names.is_string()) names = json::array({names});
    for (const json& name : names) {
      const std::string text = slots.value(name.get<std::string>(), std::string());
      const std::size_t first = text.find('\n');
      const std::size_t last = text.rfind('\n');
      streams.insert(text.substr(first + 1, last - first - 1) + "/" + text.substr(0, first));
    }
  }
  return streams;
}

constexpr const char* kCountBeyond =
    "Object \"H-101\": \"CpNumberItems\" of 3000000000 is beyond the largest count, 2147483647. "
    "The value is not used and the item is not sized.";
constexpr const char* kNotFinite = "its value is not a finite number";

}  // namespace

// One table of items that fail: the README heater with a count beyond an
// int (failed by its Size); the README heater and utility exchanger whose
// process inlet is at 1E308 PSIA (the design pressure worked from it is no
// finite number: the record refuses it, so the commit fails after the fuel
// or "CW" streams were made); the README side heater whose area is not
// finite. Each
// fails on all three runs with its cause named; the saved document keeps
// exactly the streams it came with, the component record exactly its slots
// (no result), and every connector names one of those streams (no "Fuel
// Inlet", no utility connector).
TEST(FailedItems, WriteNoResultAndLeaveNoNewStream) {
  const auto heater_count = [] {
    json document = Readme("fired-heater");
    document["databases"]["H101COMP"]["H-101"]["slots"]["CpNumberItems"] = "3000000000";
    return document;
  };
  const auto heater_pressure = [](bool metric) {
    json document = Readme("fired-heater");
    document["streams"]["PROCESS"]["CRUDE"]["slots"]["PRESSURE"] = Quantity(1e308, "PSIA");
    if (metric) document["project"]["unit_set"] = "metric";
    return document;
  };
  const auto exchanger_pressure = [] {
    json document = Readme("exchanger-utility");
    document["streams"]["PROCESS"]["P-IN"]["slots"]["PRESSURE"] = Quantity(1e308, "PSIA");
    return document;
  };
  // The side heater's mean temperature difference of 1E-306 DEG F gives an
  // area of 2.4E6 / (50 x 0.9E-306), beyond any number.
  const auto side_heater_area = [] {
    json document = Readme("side-heater");
    document["items"]["E-204"]["slots"]["LMTD"] = Quantity(1e-306, "DEG F");
    return document;
  };
  const struct {
    const char* label;
    json document;
    const char* database;
    const char* object;
    const char* error;  // an error holds this text
  } cases[] = {
      {"heater, count beyond an int", heater_count(), "H101COMP", "H-101", kCountBeyond},
      {"heater, design pressure not finite", heater_pressure(false), "H101COMP", "H-101",
       kNotFinite},
      {"heater, design pressure not finite, metric", heater_pressure(true), "H101COMP", "H-101",
       kNotFinite},
      {"utility exchanger, design pressure not finite", exchanger_pressure(), "E202COMP",
       "E-202", kNotFinite},
      {"side heater, area not finite", side_heater_area(), "E204COMP", "E-204",
       kNotFinite},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    const ScratchFile file(one.document.dump(2), std::to_string(&one - cases));
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 1);
      const dimensor_app::ItemReport* item = doc.Item(one.database);
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->ok);
      bool named = false;
      for (const std::string& error : item->errors)
        named = named || error.find(one.error) != std::string::npos;
      EXPECT_TRUE(named) << Joined(item->errors);
      EXPECT_TRUE(item->results.empty());
      const json saved = json::parse(ReadText(doc.SavedPath()));
      EXPECT_EQ(StreamNames(saved), StreamNames(one.document));
      EXPECT_EQ(RecordSlots(saved, one.database, one.object),
                RecordSlots(one.document, one.database, one.object));
      for (const std::string& stream : ConnectedStreams(saved, one.database, one.object))
        EXPECT_EQ(StreamNames(saved).count(stream), 1u) << stream;
    });
  }
}
