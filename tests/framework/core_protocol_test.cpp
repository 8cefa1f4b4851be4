// Request protocol of CSizeEquip: Commit's order and result, the message
// write-back into the project item and the size database, and the report writer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core_test_equip.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"

namespace core_test {
namespace {

// The fixture text is edited before each install by (old text, new text) pairs; the pieces removed
// below show it holds the project item "C-1" with an "object name" slot and a "SIZE" database
// whose first object is "C-1".
constexpr const char* kFixture = "core_protocol.json";
// Commit records the two overridable steps it runs in this order, and every Commit test below
// expects exactly this list whatever either step answers.
const std::vector<std::string> kBothSteps = {"SaveParameters", "UpdateConnectivity"};

// Text of a slot of the project item or of an object of a database; "<none>"
// when the slot is missing.
std::string ItemText(standin::Session& session, const char* slot) {
  CkvProjectObject item("C-1", KV_CLASS_PROJECT_ITEM, session.Project(), 0);
  char text[512] = {};
  return item.GetValue(slot, text, sizeof text) ? text : "<none>";
}

std::string SizeText(const char* database, const char* slot) {
  CkvGenericObject object(3u, database, "C-1", 0, nullptr, 0);
  char text[512] = {};
  return object.GetValue(slot, text, sizeof text) ? text : "<none>";
}

// Commit -------------------------------------------------------------------------

TEST(CoreProtocol, CommitWritesEachNonEmptyListAfterSaveAndPorts) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session, "");
  ASSERT_EQ(equip->IsValid(), 1);
  // Texts are split at '\n', so this adds two entries; the check after Commit that the length is
  // still 2 shows Commit does not empty the list.
  equip->warnings.AddTextList("first line\nsecond line", '\n');
  equip->errors.AddTextList("no stream", '\n');
  equip->calculations.AddTextList("step 1\nstep 2\nstep 3", '\n');

  EXPECT_EQ(equip->Commit(), 1);
  EXPECT_EQ(equip->calls, kBothSteps);
  EXPECT_EQ(equip->warnings.GetLength(), 2);
  // Each list is joined back with newlines into one slot of the project item.
  EXPECT_EQ(ItemText(*session, "Sizing Warning(s)"), "first line\nsecond line");
  EXPECT_EQ(ItemText(*session, "Sizing Error(s)"), "no stream");
  EXPECT_EQ(ItemText(*session, "Sizing Calculation(s)"), "step 1\nstep 2\nstep 3");
  // No note was added, so the empty list writes no slot rather than an empty text.
  EXPECT_EQ(ItemText(*session, "Sizing Note(s)"), "<none>");
}

TEST(CoreProtocol, CommitWithoutMessagesWritesNoSlot) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session, "");
  EXPECT_EQ(equip->Commit(), 1);
  // An empty request must leave all four message slots absent from the item, not present with
  // empty text.
  for (const char* slot : {kSlotSizingWarnings, kSlotSizingErrors, kSlotSizingNotes,
                           kSlotSizingCalculations}) {
    EXPECT_EQ(ItemText(*session, slot), "<none>") << slot;
  }
}

TEST(CoreProtocol, CommitRunsAllThreeStepsAndFailsWhenAnyStepFails) {
  struct CommitCase {
    const char* title;
    int save_result;
    int connect_result;
    bool has_item;
    int expected;
  };
  // The last case deletes the item's "object name" from the fixture, so no project item exists;
  // Commit then answers 0 even though both steps answer 1.
  const CommitCase cases[] = {
      {"all succeed", 1, 1, true, 1},
      {"save failed", 0, 1, true, 0},
      {"ports failed", 1, 0, true, 0},
      {"both failed", 0, 0, true, 0},
      {"no project item", 1, 1, false, 0},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<Edit> no_item = {{"\"object name\": \"C-1\", ", ""}};
    auto session = Install(kFixture, c.has_item ? std::vector<Edit>{} : no_item);
    auto equip = SizingObject(*session, "");
    ASSERT_EQ(equip->IsValid(), 1);
    // These set what the test object's save step and port step answer, so each failure can be
    // chosen on its own.
    equip->save_result = c.save_result;
    equip->connect_result = c.connect_result;
    equip->warnings.AddTextList("checked", '\n');

    EXPECT_EQ(equip->Commit(), c.expected);
    // Both steps always ran: a failed save does not stop the port update.
    EXPECT_EQ(equip->calls, kBothSteps);
    // The message write-back ran whatever the earlier steps answered.
    EXPECT_EQ(ItemText(*session, "Sizing Warning(s)"), c.has_item ? "checked" : "<none>");
  }
}

// Size database --------------------------------------------------------------------

TEST(CoreProtocol, UpdateSizeInfoCopiesTheRecordAndNumbersTheMessages) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session, "");
  ASSERT_EQ(equip->IsValid(), 1);
  equip->warnings.AddTextList("first line\nsecond line", '\n');
  equip->errors.AddTextList("no stream", '\n');
  equip->calculations.AddTextList("step 1\nstep 2\nstep 3", '\n');

  // Each message goes into its own slot numbered from 0 on the SIZE object of the item, rather
  // than one joined text as on the project item.
  EXPECT_EQ(equip->UpdateSizeInfo(), 1);
  struct Expected {
    const char* slot;
    const char* text;
  };
  // The fixture's SIZE object already holds numbered slots and "Warning(s) total"; the entries
  // after the messages show which of these are cleared and which survive.
  const Expected expected[] = {
      {"Warning(s) 0", "first line"},
      {"Warning(s) 1", "second line"},
      {"Error(s) 0", "no stream"},
      {"Sizing Calculation(s) 0", "step 1"},
      {"Sizing Calculation(s) 1", "step 2"},
      {"Sizing Calculation(s) 2", "step 3"},
      // Numbered slots of an earlier, longer request are gone.
      {"Warning(s) 5", "<none>"},
      {"Sizing Note(s) 2", "<none>"},
      {"Sizing Calculation(s) 7", "<none>"},
      // A slot that only begins like a numbered one is no message of a request.
      {"Warning(s) total", "kept"},
      // The record's slots come across trimmed, except the seven kept out.
      {"CpService", "water"},
      {"_in__1", "S1\nPROCESS\nINLET"},
      {"object name", "<none>"},
      {"Title", "<none>"},
      {"CpRemarks1", "<none>"},
      {"CpRemarks2", "<none>"},
      {"CpItemDescription", "<none>"},
      {"CpUserTag", "<none>"},
      {"CpQuotedCost", "<none>"},
  };
  for (const Expected& e : expected) EXPECT_EQ(SizeText("SIZE", e.slot), e.text) << e.slot;

  CkvGenericObject size_object(3u, "SIZE", "C-1", 0, nullptr, 0);
  double temperature = 0.0;
  char units[32] = {};
  // Numeric slots are copied with their units, so the design temperature arrives as 300 in "DEG
  // F".
  ASSERT_NE(size_object.GetValue("CpDesignTemperature", temperature, units, sizeof units), 0);
  EXPECT_EQ(temperature, 300.0);
  EXPECT_STREQ(units, "DEG F");
}

TEST(CoreProtocol, UpdateSizeInfoNeedsTheSizeDatabaseAndTheItemsObject) {
  struct MissingCase {
    const char* title;
    Edit edit;
  };
  // The first edit renames the SIZE database; the second renames its "C-1" object to "C-2". In
  // both cases the call fails and no "C-1" object appears.
  const MissingCase cases[] = {
      {"size database missing", {"\"SIZE\": {", "\"OTHER\": {"}},
      {"item's object missing", {"\"SIZE\": { \"C-1\"", "\"SIZE\": { \"C-2\""}},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.title);
    auto session = Install(kFixture, {c.edit});
    auto equip = SizingObject(*session, "");
    equip->warnings.AddTextList("lost", '\n');
    EXPECT_EQ(equip->UpdateSizeInfo(), 0);
    CkvGenericObject object(3u, "SIZE", "C-1", 0, nullptr, 0);
    EXPECT_EQ(object.Exists(), 0);
  }
}

TEST(CoreProtocol, SelectionObjectHasNothingToCopy) {
  auto session = Install(kFixture);
  // The constructor that takes a block name builds a selection object with no component record, so
  // there is no record to copy into SIZE and no message slot to write.
  CoreTestEquip equip(session->Project(), session->SimCase(), "B1", "", "");
  ASSERT_EQ(equip.IsValid(), 1);
  EXPECT_EQ(equip.UpdateSizeInfo(), 0);
  EXPECT_EQ(equip.AddWarningAndError(), 0);
}

// Base virtual bodies ----------------------------------------------------------------

TEST(CoreProtocol, ConnectedStreamsOfThePortsAreRecorded) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session, "");
  // The fixture's item has one port stream on each side; the class id comes back through the
  // pointer argument of GetTextAt.
  EXPECT_EQ(equip->GetConnectedStreams(), 1);
  ASSERT_EQ(equip->sink_streams.GetLength(), 1);
  ASSERT_EQ(equip->source_streams.GetLength(), 1);
  std::int64_t class_id = 0;
  EXPECT_STREQ(equip->sink_streams.GetTextAt(0, &class_id), "S1");
  EXPECT_EQ(class_id, KV_CLASS_PROCESS_STREAM);
  EXPECT_STREQ(equip->source_streams.GetTextAt(0, &class_id), "S2");
  EXPECT_EQ(class_id, KV_CLASS_PROCESS_STREAM);
}

TEST(CoreProtocol, BaseDeckSectionsWriteNothing) {
  auto session = Install(kFixture);
  auto equip = SizingObject(*session, "");
  // The base stream section answers 0, while the base general deck section answers 1 and prints
  // only its one line naming the base class.
  EXPECT_EQ(equip->GetStreamInfo(), 0);
  EXPECT_EQ(equip->hxrgdx_info_general_ok(nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(session->Output().printed,
            std::vector<std::string>{"hxrgdx_info_general_ok1: CSizeEquip called"});
}

// Report writer ------------------------------------------------------------------------

class ReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and a counter shared across tests give each test its own file, so tests run
    // in parallel processes or one after another never share a report.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("core_report_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
             ".txt");
    // The file starts with one line so the tests can see that WriteToFile appends after it rather
    // than replacing the file.
    std::ofstream(path_) << "earlier line\n";
    session_ = Install(kFixture);
    equip_ = SizingObject(*session_, "");
  }
  void TearDown() override { std::filesystem::remove(path_); }

  std::string Contents() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Appends each text in order to a new list; the caller deletes it with list2_delete.
  static void* MakeList(const std::vector<const char*>& items) {
    void* list = list2_create();
    for (const char* item : items) list2_append_to_end(list, item, 0);
    return list;
  }

  std::filesystem::path path_;
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<CoreTestEquip> equip_;
};

TEST_F(ReportFile, PairsAreWrittenLastFirstAndEmptyValuesSkipped) {
  void* names = MakeList({"Length", "Width", "Count"});
  // A value holds its number and units on two lines; the empty value of "Width" drops that pair
  // from the report.
  void* values = MakeList({"5\nFEET", "", "7"});
  equip_->WriteToFile(path_.string().c_str(), names, values);
  list2_delete(names);
  list2_delete(values);

  // Two blanks, the name padded to 48, the value padded to 20, the units.
  const std::string count_line = "  " + std::string("Count") + std::string(43, ' ') + "7" +
                                 std::string(19, ' ') + "\n";
  // Worked padding: "Length" is 6 characters, so 42 blanks bring it to 48; "5" and 19 blanks make
  // 20; then "FEET". "Count" has no units, so its line ends after the padding.
  const std::string length_line = "  " + std::string("Length") + std::string(42, ' ') + "5" +
                                  std::string(19, ' ') + "FEET\n";
  // "Count" is written before "Length", so the lists are walked from their last pair to their
  // first.
  EXPECT_EQ(Contents(), "earlier line\n" + count_line + length_line);
}

TEST_F(ReportFile, ListsOfDifferentLengthsLeaveTheFileUnchanged) {
  // Two names against three values: not even the matching pairs are written.
  void* names = MakeList({"Length", "Width"});
  void* values = MakeList({"5\nFEET", "6\nFEET", "7"});
  equip_->WriteToFile(path_.string().c_str(), names, values);
  list2_delete(names);
  list2_delete(values);
  EXPECT_EQ(Contents(), "earlier line\n");
}

}  // namespace
}  // namespace core_test
