// The sweeps' judge itself: names found in a message as whole names, a
// fails row that lets no other item's figure move, a row that lets nothing
// through, the value asked of a row as of the rule, and a base document that
// stops loading or sizing failing the sweep by its name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rule_sweeps_support.h"

namespace rule_sweeps {
namespace {

struct NameRow {
  const char* message;
  const char* object;  // "" where the row tries no object
  const char* slot;    // "" where the row tries no slot
  bool named;
};

TEST(SweepJudgeNames, ObjectAndSlotAreWholeNames) {
  const NameRow rows[] = {
      {"Stream \"S1\": \"PRESSURE\" is not given.", "S1", "PRESSURE", true},
      // Another object whose name starts the same is not this one.
      {"Stream \"S10\": \"PRESSURE\" is not given.", "S1", "", false},
      {"Stream S10 gives no \"PRESSURE\".", "S1", "", false},
      {"Stream XS1 gives no \"PRESSURE\".", "S1", "", false},
      // Some messages name the object unquoted, bounded by a space.
      {"Utility LPS gives no usable \"Exit temperature\".", "LPS", "Exit temperature", true},
      {"Utility LPS2 gives no usable \"Exit temperature\".", "LPS", "", false},
      {"Utility LPS-2 gives no usable \"Exit temperature\".", "LPS", "", false},
      // Case counts: a name is written as the document writes it.
      {"Stream \"s1\": \"PRESSURE\" is not given.", "S1", "", false},
      // The slot is quoted, whole.
      {"Stream \"S1\": \"EXIT PRESSURE\" is not given.", "", "PRESSURE", false},
      {"Stream \"S1\": PRESSURE is not given.", "", "PRESSURE", false},
      {"Stream \"S1\": \"pressure\" is not given.", "", "PRESSURE", false},
  };
  for (const NameRow& row : rows) {
    if (*row.object != '\0') {
      EXPECT_EQ(NamesObject(row.message, row.object), row.named)
          << row.message << " / " << row.object;
    }
    if (*row.slot != '\0') {
      EXPECT_EQ(NamesSlot(row.message, row.slot), row.named) << row.message << " / " << row.slot;
    }
  }
}

TEST(SweepJudgeNames, TheValueIsANumberAsPrinted) {
  struct Row {
    const char* message;
    double value;
    bool named;
  } rows[] = {
      {"\"PRESSURE\" of -20 PSIG is below a full vacuum", -20, true},
      {"\"TEMPERATURE\" of -1000 DEG F is below absolute zero", -1000, true},
      // The sign is the value's: 1000 is not -1000.
      {"\"TEMPERATURE\" of 1000 DEG F is used", -1000, false},
      // A figure that holds the value's digits is not the value.
      {"\"SOLID MASS FLOW\" of -13000000 LB/H", -1300000, false},
      {"\"SOLID MASS FLOW\" of -1.3e+06 LB/H", -1300000, true},
      {"\"SOLID MASS FLOW\" of -1300000 LB/H", -1300000, true},
      // Printed to fewer digits, the value is the one they round.
      {"\"LIQUID MASS FLOW\" of 176.28 CFH", 176.282, true},
      {"\"LIQUID MASS FLOW\" of 176.3 CFH", 176.282, true},
      {"\"LIQUID MASS FLOW\" of 176.4 CFH", 176.282, false},
      // 0 is not named by any message that holds a 0, nor 1.5 by 11.5.
      {"\"FLOW\" of 10 LB/H, 2.05 FRACTION", 0, false},
      {"\"Tray Efficiency\" of 11.5 FRACTION", 1.5, false},
      {"\"Tray Efficiency\" of 1.5 FRACTION", 1.5, true},
      {"Stream \"S10\" gives no flow", 10, false},
      {"Design criteria \"DCP 2\" holds 0 trays", 0, true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(NamesNumber(row.message, row.value), row.named) << row.message << " / " << row.value;
}

// Two pumps on inlet S1; the second also draws on S3.
ItemOutcome Sized(double flow) {
  ItemOutcome item;
  item.ok = true;
  item.results["CpLiquidFlowrate"] = std::to_string(flow) + " CFH";
  item.numbers["CpLiquidFlowrate"] = flow;
  item.units["CpLiquidFlowrate"] = "CFH";
  return item;
}
ItemOutcome Failed(const std::string& message) {
  ItemOutcome item;
  item.messages = {message};
  item.errors = {message};
  return item;
}

Variant Removed() { return Variant{"removed", nullptr, Variant::Against::kBase, nullptr, false}; }
Variant Negative() {
  return Variant{"negative", {{"value", -500}, {"units", "LB/H"}}, Variant::Against::kWithout,
                 nullptr, true};
}

constexpr Exception kFailsRow = {"rotating/pump", "english", "S1", "LIQUID MASS FLOW", "removed",
                                 Kind::kFails, "", ""};

Trial MakeTrial(const Variant& variant, const Outcome& base, const Outcome& run,
                const Exception* row) {
  Trial trial;
  trial.family = variant.against == Variant::Against::kBase ? "absent" : "impossible";
  trial.object = "S1";
  trial.slot = "LIQUID MASS FLOW";
  trial.variant = variant;
  trial.row = row;
  trial.base = &base;
  trial.run = &run;
  trial.reference = &base;
  for (const auto& [item, outcome] : base) trial.ok_items.push_back(item);
  return trial;
}

// Under a fails row each item that sized in the base fails naming the
// change, or keeps its figures: the second inlet's pump that still sizes
// on what is left fails the sweep, named.
TEST(SweepJudge, AFailsRowLetsNoOtherItemsFigureMove) {
  const std::string said = "Stream \"S1\" gives no \"LIQUID MASS FLOW\": the pump is not sized.";
  const Outcome base = {{"P-1", Sized(528.846)}, {"P-MULTI", Sized(528.846)}};
  const Outcome moved = {{"P-1", Failed(said)}, {"P-MULTI", Sized(352.564)}};
  Verdict verdict = Judge(MakeTrial(Removed(), base, moved, &kFailsRow));
  EXPECT_NE(verdict.failure.find("P-MULTI still sizes with moved figures"), std::string::npos)
      << verdict.failure;

  const Outcome kept = {{"P-1", Failed(said)}, {"P-MULTI", Sized(528.846)}};
  EXPECT_EQ(Judge(MakeTrial(Removed(), base, kept, &kFailsRow)).failure, "");

  const Outcome both = {{"P-1", Failed(said)}, {"P-MULTI", Failed(said)}};
  EXPECT_EQ(Judge(MakeTrial(Removed(), base, both, &kFailsRow)).failure, "");

  // Each failing item names the change itself.
  const Outcome silent = {{"P-1", Failed(said)},
                          {"P-MULTI", Failed("This item cannot be sized.")}};
  verdict = Judge(MakeTrial(Removed(), base, silent, &kFailsRow));
  EXPECT_NE(verdict.failure.find("P-MULTI fails naming not S1, LIQUID MASS FLOW"),
            std::string::npos)
      << verdict.failure;
}

// A row is only for a variant the rule does not hold: one that lets
// nothing through fails, naming itself to be removed.
TEST(SweepJudge, ARowThatLetsNothingThroughFails) {
  const Outcome base = {{"P-1", Sized(528.846)}};
  const Verdict verdict = Judge(MakeTrial(Removed(), base, base, &kFailsRow));
  EXPECT_TRUE(verdict.holds_plain);
  EXPECT_NE(verdict.failure.find("lets nothing through"), std::string::npos) << verdict.failure;
  EXPECT_EQ(Judge(MakeTrial(Removed(), base, base, nullptr)).failure, "");
}

// A fails row asks of the message what the rule asks: the value too where
// the variant names it. The document without the slot fails the pump too,
// so the rule itself holds the variant once the value is named.
TEST(SweepJudge, AFailsRowAsksTheValueWhereTheRuleDoes) {
  const Outcome base = {{"P-1", Sized(528.846)}};
  const Outcome without = {{"P-1", Failed("Stream \"S1\" gives no \"LIQUID MASS FLOW\".")}};
  const Exception row = {"rotating/pump", "english", "S1", "LIQUID MASS FLOW", "negative",
                         Kind::kFails, "", ""};
  const Outcome unvalued = {
      {"P-1", Failed("Stream \"S1\": \"LIQUID MASS FLOW\" is below 0: the pump is not sized.")}};
  Trial trial = MakeTrial(Negative(), base, unvalued, &row);
  trial.reference = &without;
  Verdict verdict = Judge(trial);
  EXPECT_FALSE(verdict.holds_plain);
  EXPECT_NE(verdict.failure.find("P-1 fails naming not S1, LIQUID MASS FLOW and -500"),
            std::string::npos)
      << verdict.failure;

  const Outcome valued = {
      {"P-1", Failed("Stream \"S1\": \"LIQUID MASS FLOW\" of -500 LB/H is below 0.")}};
  trial.run = &valued;
  verdict = Judge(trial);
  EXPECT_TRUE(verdict.holds_plain);
  EXPECT_NE(verdict.failure.find("lets nothing through"), std::string::npos) << verdict.failure;
  trial.row = nullptr;
  EXPECT_EQ(Judge(trial).failure, "");
}

// A base that is no JSON, or that the load refuses, fails the judge by
// the document's name: it is not quietly left out.
TEST(SweepJudge, ABaseThatStopsLoadingFailsNamingTheDocument) {
  if (!kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "dimensor-judge-test";
  fs::create_directories(folder);
  std::ifstream refused_in(fs::path(DIMENSOR_FIXTURES) / "app" / "unknown_unit.json");
  const std::string refused((std::istreambuf_iterator<char>(refused_in)),
                            std::istreambuf_iterator<char>());
  struct Row {
    const char* name;
    std::string text;
    const char* said;
  } rows[] = {
      {"not_json", "{ \"project\": ", "is no JSON"},
      {"not_object", "[1, 2]", "is no project document"},
      // Units no table knows: the load refuses the document.
      {"unknown_units", refused, "is refused or stops"},
  };
  const Family family{"absent", nullptr, [](const SlotPlace&) { return std::vector<Variant>{}; }};
  for (const Row& row : rows) {
    const fs::path path = folder / (std::string(row.name) + ".json");
    std::ofstream(path) << row.text;
    const std::string name = (folder / row.name).string();
    const std::vector<std::string> failures = RunSweep(family, name, "english", "");
    ASSERT_EQ(failures.size(), 1u) << row.name;
    EXPECT_NE(failures[0].find(name + " [english]: the document " + row.said), std::string::npos)
        << failures[0];
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace rule_sweeps
