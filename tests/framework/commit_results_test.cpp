// Commit's results as one step: a commit that fails, one whose results the
// record refused in part, and the commit of an item that failed (an error
// said, or an "Error" text on its record) leave the component record's
// results as they were before it, in every class (Commit is the base's
// alone); its messages, its ports and the item's "Error" text stay written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core_test_equip.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"

namespace core_test {
namespace {

constexpr const char* kFixture = "core_protocol.json";

// An item whose save writes two results over stored ones, adds one, removes
// one, writes its "Error" text when it has one and, when asked, a result no
// record holds; its port step rewrites a connector.
class ResultsEquip : public CoreTestEquip {
 public:
  using CoreTestEquip::CoreTestEquip;
  int SaveParameters() override {
    CoreTestEquip::SaveParameters();
    comp_object->SetValue("CpDesignTemperature", 450.0, "DEG F", 0);
    comp_object->SetValue("CpService", "steam", 0);
    comp_object->SetValue("CpNewResult", 7.0, "FEET", 0);
    comp_object->DeleteSlots("CpRemarks1");
    comp_object->SetValue("Error", error_text, 0);
    if (refused_result)
      comp_object->SetValue("CpLost", std::numeric_limits<double>::infinity(), "FEET", 0);
    return save_result;
  }
  int UpdateConnectivity() override {
    CoreTestEquip::UpdateConnectivity();
    comp_object->SetValue("_in__1", "S9\nPROCESS\nINLET", 0);
    return connect_result;
  }
  bool refused_result = false;
  const char* error_text = "";
};

std::string RecordText(const char* slot) {
  CkvGenericObject record(3u, "KVPCOMP", "C-1", 0, nullptr, 0);
  CkvSlot value;
  if (!record.GetValue(slot, value)) return "<none>";
  if (value.IsNumber()) return std::to_string(static_cast<int>(value.Number())) + " " + value.Units();
  return value.Text();
}

std::vector<std::string> RecordNames() {
  CkvGenericObject record(3u, "KVPCOMP", "C-1", 0, nullptr, 0);
  CStrList names;
  record.LoadAllSlotNames(names);
  std::vector<std::string> out;
  for (int i = 0; i < names.GetLength(); ++i) out.emplace_back(names.GetTextAt(i));
  return out;
}

TEST(CommitResults, FailedCommitLeavesTheResultsAsTheyWere) {
  const struct {
    const char* title;
    int save_result;
    int connect_result;
    bool refused_result;
    bool has_item;
    const char* error_said;
    const char* error_text;
    bool results_stay;
    int expected;
  } cases[] = {
      {"all succeed", 1, 1, false, true, "", "", true, 1},
      {"a result refused", 1, 1, true, true, "", "", false, 1},
      {"save failed", 0, 1, false, true, "", "Incomplete item", false, 0},
      {"ports failed", 1, 0, false, true, "", "Incomplete item", false, 0},
      // An item that failed before its commit, or whose save marks it
      // failed, has no design to write: what its save worked out goes.
      {"an error said", 1, 1, false, true, "No inlet pressure was found", "", false, 1},
      {"an error text", 1, 1, false, true, "", "Incomplete item", false, 1},
      // Without a project item only the messages have nowhere to go: what
      // the save wrote stays.
      {"no project item", 1, 1, false, false, "", "", true, 0},
  };
  const std::vector<std::string> stored_order = {
      "object name", "Type",          "Title",         "CpRemarks1",
      "CpRemarks2",  "CpItemDescription", "CpUserTag", "CpQuotedCost",
      "CpService",   "CpDesignTemperature", "__STREAMS__IN", "_in__1",
      "__STREAMS__EX", "_ex__1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<Edit> no_item = {{"\"object name\": \"C-1\", ", ""}};
    auto session = Install(kFixture, c.has_item ? std::vector<Edit>{} : no_item);
    ResultsEquip equip(1, "arg0", "", "arg2", "", "", nullptr, session->Project(),
                       session->SimCase());
    ASSERT_EQ(equip.IsValid(), 1);
    equip.save_result = c.save_result;
    equip.connect_result = c.connect_result;
    equip.refused_result = c.refused_result;
    equip.error_text = c.error_text;
    equip.warnings.AddTextList("checked", '\n');
    if (c.error_said[0] != '\0') equip.errors.AddTextList(c.error_said, '\n');
    EXPECT_EQ(equip.Commit(), c.expected);

    if (c.results_stay) {
      EXPECT_EQ(RecordText("CpDesignTemperature"), "450 DEG F");
      EXPECT_EQ(RecordText("CpService"), "steam");
      EXPECT_EQ(RecordText("CpNewResult"), "7 FEET");
      EXPECT_EQ(RecordText("CpRemarks1"), "<none>");
    } else {
      // Every result as stored before, in its place; what the port step and
      // the error text wrote stays.
      EXPECT_EQ(RecordText("CpDesignTemperature"), "300 DEG F");
      EXPECT_EQ(RecordText("CpService"), "water   ");
      EXPECT_EQ(RecordText("CpNewResult"), "<none>");
      EXPECT_EQ(RecordText("CpRemarks1"), "r1");
      std::vector<std::string> order = stored_order;
      order.push_back("Error");
      EXPECT_EQ(RecordNames(), order);
    }
    EXPECT_EQ(RecordText("CpLost"), "<none>");
    EXPECT_EQ(RecordText("Error"), c.error_text);
    EXPECT_EQ(RecordText("_in__1"), "S9\nPROCESS\nINLET");
    if (c.has_item) {
      CkvProjectObject item("C-1", KV_CLASS_PROJECT_ITEM, session->Project(), 0);
      char text[64] = {};
      EXPECT_TRUE(item.GetValue("Sizing Warning(s)", text, sizeof text));
      EXPECT_STREQ(text, "checked");
    }
  }
}

}  // namespace
}  // namespace core_test
