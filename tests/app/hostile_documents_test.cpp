// Hostile documents through the `dimensor size` command: names longer than
// the module's buffers that would collide with another item's when cut, a
// NUL in a name, units of another dimension and values that overflow. Each
// gives its exit status and message, and no other item's record changes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/size_command.h"
#include "app_test_support.h"
#include "host/standin/session.h"
#include "host/standin/store.h"

namespace {

using app_test::FileBytes;
using app_test::FolderListing;

const std::string kFixture = std::string(DIMENSOR_FIXTURES) + "/app/hostile_pumps.json";
// One past the module's buffers: the request's database names hold 99
// characters, stream names 255.
const std::string kDb99(99, 'D');
const std::string kStream255(255, 'S');

using app_test::CommandRun;
using app_test::ReplaceAll;
using app_test::RunArgs;

class HostileDocumentTest : public ::testing::Test {
 protected:
  // A scratch document of the fixture with its long names filled in, and
  // `edit` applied.
  std::string Document(const std::string& from = "", const std::string& to = "") {
    std::string text = ReplaceAll(ReplaceAll(FileBytes(kFixture), "@DB99@", kDb99), "@S255@",
                                  kStream255);
    if (!from.empty()) text = ReplaceAll(text, from, to);
    path_ = app_test::ScratchCopy(kFixture, "doc.json");
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  void TearDown() override { app_test::RemoveScratch(path_); }

 private:
  std::string path_;
};

std::unique_ptr<standin::Session> Load(const std::string& path) {
  std::string error;
  auto session = standin::Session::LoadFile(path, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

TEST_F(HostileDocumentTest, EachItemFailsAloneWithItsReasonAndTouchesNoOtherRecord) {
  const struct {
    const char* title;
    std::string item;
    std::string problem;
  } cases[] = {
      // Cut to 99 characters it would be the first item's database.
      {"database name of 100", kDb99 + "X",
       "start-up failed: The component database name \"DDDD"},
      // Cut to 255 characters it would be a stream with ten times the flow.
      {"stream name of 256", "PLONGCOMP", "sizing errors: The stream name \"SSSS"},
      // LIQUID MASS FLOW in FEET is no mass flow: no flow, no capacity, and
      // with no density of the stream's own no head on water's density.
      {"units of another dimension", "PUNITCOMP",
       "sizing errors: No pump head: neither an inlet flow nor a liquid density gives a specific "
       "gravity. The pump is not sized."},
      // 160.26 CFH x 1.1e307 is past the largest double.
      {"overflowing capacity", "POVERCOMP",
       "sizing errors: Result \"CpLiquidFlowrate\" could not be written: its value is not a "
       "finite number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string document = Document();
    auto before = Load(document);
    const CommandRun run = RunArgs({"size", document, "--item", c.item, "--json"});
    EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed) << run.err;
    EXPECT_NE(run.out.find("\"problem\": \"" + ReplaceAll(c.problem, "\"", "\\\"")),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"ok\": false"), std::string::npos);
    auto after = Load(document);
    ASSERT_TRUE(before && after);
    // Every other item's component database is as it was; no item got the
    // capacity of the stream its cut name would have named.
    for (const standin::Database& database : before->GetStore().Databases()) {
      if (database.Kind() != standin::DatabaseKind::kProject || database.Name() == c.item ||
          database.Find("equipment information") == nullptr)
        continue;
      SCOPED_TRACE(database.Name().substr(0, 12));
      const standin::Database* saved = after->GetStore().FindDatabase(database.Name());
      ASSERT_NE(saved, nullptr);
      EXPECT_TRUE(*saved == database);
    }
    const standin::Object* longer = after->GetStore().FindObject("PLONGCOMP", "P-L");
    ASSERT_NE(longer, nullptr);
    EXPECT_FALSE(longer->FindSlot("CpLiquidFlowrate").has_value());
  }
}

// A class that ignores the record's refusal of a result that is not finite
// still does not count as sized: the run names the result, once.
TEST_F(HostileDocumentTest, ResultThatIsNotFiniteFailsEveryClass) {
  const struct {
    const char* title;
    std::string fixture;
    std::string from;
    std::string to;
    std::string error;
  } cases[] = {
      // The inlet flow times 1.1e307 is past the largest double.
      {"compressor", "/rotating/comp_centrif.json", "\"Compressor Overdesign Factor\": 1.15",
       "\"Compressor Overdesign Factor\": 1.1e307",
       "Result \"CpActualGasFlowrateInlet\" could not be written: its value is not a finite "
       "number."},
      // The pump names the result itself; the run does not name it again.
      {"pump", "/app/hostile_pumps.json", "", "",
       "Result \"CpLiquidFlowrate\" could not be written: its value is not a finite number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string fixture = std::string(DIMENSOR_FIXTURES) + c.fixture;
    const std::string path = app_test::ScratchCopy(fixture, "lost.json");
    std::string text = FileBytes(fixture);
    if (!c.from.empty()) text = ReplaceAll(text, c.from, c.to);
    std::ofstream(path, std::ios::binary) << text;
    const CommandRun run = RunArgs({"size", path});
    app_test::RemoveScratch(path);
    EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed) << run.out;
    const std::string line = "  error: " + c.error + "\n";
    const std::size_t at = run.out.find(line);
    EXPECT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(line, at + 1), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("not sized: sizing errors: " + c.error), std::string::npos) << run.out;
  }
}

// A NUL in a name stops the run before anything is sized: status 2, the
// document byte for byte as it was and no file left beside it.
TEST_F(HostileDocumentTest, NulInANameWritesNothing) {
  const std::string document = Document("\"PUNITCOMP\": {", "\"PUNIT\\u0000COMP\": {");
  const std::string bytes = FileBytes(document);
  const std::string listing = FolderListing(document);
  const CommandRun run = RunArgs({"size", document});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_NE(run.err.find("a NUL character is not allowed in a name or text"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FileBytes(document), bytes);
  EXPECT_EQ(FolderListing(document), listing);
}

// A number in units that measure something else than its slot is not used,
// and the item says so once per slot, naming the slot, the units and the
// measure expected; in an English and in a metric project alike. A count
// (trays, items) in units of a physical measure is no count either; one
// without units is still taken.
TEST_F(HostileDocumentTest, ValuesInUnitsOfAnotherMeasureAreNamedAndNotUsed) {
  const std::string plant = std::string(DIMENSOR_FIXTURES) + "/app/every_class/plant.json";
  const char* feet_flow = R"("LIQUID MASS FLOW": { "value": 10000, "units": "FEET" })";
  const char* tower = R"("T-101": { "slots": {)";
  const char* turbine = R"("TB-101": { "slots": {)";
  const std::string exchangers =
      std::string(DIMENSOR_FIXTURES) + "/app/every_class/exchanger-plant.json";
  const char* exchanger = R"("object name": "E-201",)";
  const struct {
    const std::string& fixture;
    const char* item;
    const char* from;
    std::string to;
    std::vector<std::string> warnings;
    const char* written;      // a result line the run shows, or null
    const char* not_written;  // a result the run does not show, or null
  } cases[] = {
      {kFixture, "PUNITCOMP", feet_flow,
       R"("LIQUID MASS FLOW": { "value": 10000, "units": "GPM" })",
       {"\"LIQUID MASS FLOW\" is given in GPM, units of volume flow; units of mass flow are "
        "expected. The value is not used."},
       nullptr, "CpLiquidFlowrate"},
      {kFixture, "PUNITCOMP", feet_flow,
       R"("LIQUID MASS FLOW": { "value": 10000, "units": "FEET" },
        "TEMPERATURE": { "value": 300, "units": "KG/M3" })",
       {"\"LIQUID MASS FLOW\" is given in FEET, units of length; units of mass flow are expected. "
        "The value is not used.",
        "\"TEMPERATURE\" is given in KG/M3, units of density; units of temperature are expected. "
        "The value is not used."},
       nullptr, "CpLiquidFlowrate"},
      // The tower works its own tray count instead.
      {plant, "T101COMP", tower,
       std::string(tower) + R"( "CpNumberTrays": { "value": 12, "units": "PSIA" },)",
       {"\"CpNumberTrays\" is given in PSIA, units of pressure; a count is expected. The value "
        "is not used."},
       "    CpNumberTrays: 20\n", "    CpNumberTrays: 12\n"},
      {plant, "T101COMP", tower, std::string(tower) + R"( "CpNumberTrays": 12,)", {},
       "    CpNumberTrays: 12\n", nullptr},
      // One turbine, as when no count is given.
      {plant, "TB101COMP", turbine,
       std::string(turbine) + R"( "CpNumberItems": { "value": 3, "units": "LB/H" },)",
       {"\"CpNumberItems\" is given in LB/H, units of mass flow; a count is expected. The value "
        "is not used."},
       nullptr, "    CpNumberItems:"},
      // One shell, as when no count is given.
      {exchangers, "E201COMP", exchanger,
       std::string(exchanger) + R"( "CpNumberShells": { "value": 2, "units": "FEET" },)",
       {"\"CpNumberShells\" is given in FEET, units of length; a count is expected. The value "
        "is not used."},
       nullptr, "    CpNumberShells:"},
      {exchangers, "E201COMP", exchanger, std::string(exchanger) + R"( "CpNumberShells": 2,)",
       {}, "    CpNumberShells: 2\n", nullptr},
  };
  for (const char* unit_set : {"english", "metric"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(unit_set) + " " + c.item + " " + c.to);
      std::string text = ReplaceAll(FileBytes(c.fixture), "@DB99@", kDb99);
      text = ReplaceAll(text, "@S255@", kStream255);
      text = ReplaceAll(text, c.from, c.to);
      text = ReplaceAll(text, R"("unit_set": "english")",
                        std::string(R"("unit_set": ")") + unit_set + "\"");
      const std::string path = app_test::ScratchCopy(c.fixture, "doc.json");
      std::ofstream(path, std::ios::binary) << text;
      const CommandRun run = RunArgs({"size", path, "--item", c.item});
      app_test::RemoveScratch(path);
      for (const std::string& warning : c.warnings) {
        const std::string line = "  warning: " + warning + "\n";
        const std::size_t at = run.out.find(line);
        EXPECT_NE(at, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(line, at + 1), std::string::npos) << run.out;
      }
      if (c.warnings.empty()) {
        EXPECT_EQ(run.out.find("The value is not used."), std::string::npos);
      }
      if (c.written != nullptr) {
        EXPECT_NE(run.out.find(c.written), std::string::npos) << run.out;
      }
      if (c.not_written != nullptr) {
        EXPECT_EQ(run.out.find(c.not_written), std::string::npos) << run.out;
      }
    }
  }
}

// A "component name" that names no record of the item's database fails the
// start-up of every class with the slot, the value as read and the database
// named: a name not there, a number, blanks, a control character.
TEST_F(HostileDocumentTest, ComponentNameThatNamesNoRecordIsNamedByTheStartUp) {
  const struct {
    const char* fixture;
    const char* database;
    const char* name;  // as the fixture gives it
    const char* class_name;
  } items[] = {
      {"/app/general_items.json", "G1COMP", "G-1", "CQObj"},
      {"/exchangers/ex1_inputs.json", "HXDEFCOMP", "HX-DEF", "CHxObj"},
      {"/app/hostile_pumps.json", "PUNITCOMP", "P-U", "CPumpObj"},
      {"/vessels/separator.json", "V101COMP", "V-101", "CVesObj"},
  };
  const struct {
    const char* json;   // the value the document gives
    const char* shown;  // the value as the report shows it
  } names[] = {
      {"\"NOPE\"", "NOPE"}, {"12", "12"}, {"\"   \"", "   "}, {"\"P\\u0001\"", "P\\x01"}};
  for (const auto& item : items) {
    for (const auto& name : names) {
      SCOPED_TRACE(std::string(item.database) + " " + name.json);
      const std::string fixture = std::string(DIMENSOR_FIXTURES) + item.fixture;
      const std::string path = app_test::ScratchCopy(fixture, "doc.json");
      std::string text = FileBytes(fixture);
      text = ReplaceAll(text, "\"component name\": \"" + std::string(item.name) + "\"",
                        "\"component name\": " + std::string(name.json));
      std::ofstream(path, std::ios::binary) << text;
      const CommandRun run = RunArgs({"size", path, "--item", item.database});
      app_test::RemoveScratch(path);
      EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed) << run.err;
      EXPECT_NE(run.out.find(std::string(item.database) + ": " + item.class_name +
                             ": not sized: start-up failed: The \"component name\" \"" +
                             name.shown + "\" of the database \"" + item.database +
                             "\" names no record of that database. The item cannot be sized.\n"),
                std::string::npos)
          << run.out;
    }
  }
}

// The sound items of the same document are sized all the same.
TEST_F(HostileDocumentTest, SoundItemsBesideTheHostileOnesAreSized) {
  const std::string document = Document();
  const CommandRun run = RunArgs({"size", document});
  EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed);
  EXPECT_NE(run.out.find(kDb99 + ": CPumpObj: sized\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("5 items: 1 sized, 4 failed\n"), std::string::npos) << run.out;
}

}  // namespace
