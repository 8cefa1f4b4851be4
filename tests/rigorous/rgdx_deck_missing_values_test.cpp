// What the rigorous decks send for a stream that lacks a pressure or a total
// flow: nothing from nothing. A drop worked out from a missing pressure is
// left blank (said, naming the stream and slot); a stream without a total
// sends the phase flows it gives; one with no flow at all stops the deck.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "exchangers/hx_obj.h"
#include "rigorous/rgdx_card.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

using rig_test::CardNumber;
using rig_test::DeckHx;
using rig_test::Placed;

bool Holds(const CStrList& list, const std::string& text) {
  for (int i = 0; i < list.GetLength(); ++i)
    if (text == list.GetTextAt(i)) return true;
  return false;
}

// One change to a stream of the shell-and-tube fixture's E-1 (hot H-1 120
// -> H-2 112 PSIA, 40 000 LB/H of liquid) and what the hot side's process
// cards and the plate-fin pair values then hold.
struct Row {
  const char* what;
  const char* stream;
  std::vector<const char*> removed;  // slots taken out of the stream
  nlohmann::json added;              // slots put in
  const char* flow;                  // "Total mass flow" ("" blank)
  const char* vf_in;
  const char* p_in;                  // "Inlet pressure"
  const char* drop;                  // "Pressure drop"
  const char* plate_fin_p_in;        // the pair's inlet pressure, "%.3E"
  const char* warned;                // stream named with "PRESSURE", or null
  // The shell-and-tube set-up refuses an inlet without a pressure before
  // any deck: only the plate-fin pair is written then.
  bool shtx = true;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.what; }

class RgdxDeckMissingValues : public ::testing::TestWithParam<Row> {
 protected:
  // The hot side's process cards and its stream section's flow.
  void CheckDeck(DeckHx& hx, const Row& row, char* card_db, char* deck);
  rig_test::InstallationFor installation_{rig_test::TestInstallation()};
  rig_test::ScratchFolder folder_;
};

TEST_P(RgdxDeckMissingValues, HotSideCards) {
  const Row& row = GetParam();
  nlohmann::json document =
      nlohmann::json::parse(rig_test::ReadFile(rig_test::FixturePath("shtx.json")));
  nlohmann::json& slots = document["streams"]["PROCESS"][row.stream]["slots"];
  for (const char* slot : row.removed) slots.erase(slot);
  for (const auto& [slot, value] : row.added.items()) slots[slot] = value;
  auto session = rig_test::InstallIn(document.dump(), folder_.Path());
  ASSERT_NE(session, nullptr);
  DeckHx hx(0, "", "E1COMP", "", "SIZE", "", nullptr, session->Project(),
               session->SimCase());
  ASSERT_EQ(hx.IsValid(), 1);
  ASSERT_EQ(hx.GetLastInfo(), 1);
  char card_db[kFileLen] = {};
  char deck[kFileLen] = {};
  const bool set_up = hx.SHTXInitialize(card_db, deck) == 1;
  ASSERT_EQ(set_up, row.shtx);
  if (set_up) CheckDeck(hx, row, card_db, deck);

  // The plate-fin deck's pair values read the same streams by the same rule.
  CSizeEquip::RgdxPairTexts pair;
  EXPECT_EQ(hx.hxrgdx_get_info_proc_for_one_rgdxstream("H-1", "H-2", pair), 1);
  EXPECT_STREQ(pair.mass_flow, row.flow);
  EXPECT_STREQ(pair.vf_in, row.vf_in);
  EXPECT_STREQ(pair.p_in, row.plate_fin_p_in);
  EXPECT_STREQ(pair.pressure_drop, row.drop);

  const std::string warning = std::string("Stream \"") + (row.warned ? row.warned : "") +
                              "\" gives no \"PRESSURE\": the RGDX deck leaves the pressures "
                              "worked out from it blank.";
  EXPECT_EQ(Holds(hx.warnings, warning), row.warned != nullptr) << warning;
}

void RgdxDeckMissingValues::CheckDeck(DeckHx& hx, const Row& row, char* card_db, char* deck) {
  ASSERT_EQ(hx.hxrgdx_input_values_ok(card_db, deck), 1);
  bool ends_ok = false;
  const auto lines = rig_test::DeckLines(folder_.File(deck), &ends_ok);
  ASSERT_GT(lines.size(), 26u);
  const struct {
    std::size_t line;
    const char* field;
    const char* value;
  } fields[] = {{15, "Total mass flow", row.flow},
                {15, "Inlet mass vapor fraction", row.vf_in},
                {16, "Inlet pressure", row.p_in},
                {16, "Pressure drop", row.drop}};
  for (const auto& f : fields)
    EXPECT_EQ(rig_test::FieldText(lines[f.line], "Hot Side", f.field),
              Placed("Hot Side", f.field, f.value))
        << f.field;
  // The stream section's flow is the process section's.
  EXPECT_EQ(rig_test::FieldText(lines[26], "Hot Side Main Property", "Mass flow"),
            Placed("Hot Side Main Property", "Mass flow", row.flow));
}

// 120 -> 112 PSIA: a drop of 8 (above the floor of 5 % x 120 = 6). Without
// the exit's pressure the drop was the whole 120 PSIA; without the inlet's,
// the exit's 112.
const nlohmann::json kNone = nlohmann::json::object();
INSTANTIATE_TEST_SUITE_P(
    Streams, RgdxDeckMissingValues,
    ::testing::Values(
        Row{"as given", "H-1", {}, kNone, "4.00E+04", "0.00E+00", "1.20E+02", "8.00E+00",
            "1.200E+02", nullptr},
        Row{"exit pressure absent", "H-2", {"PRESSURE"}, kNone, "4.00E+04", "0.00E+00",
            "1.20E+02", "", "1.200E+02", "H-2"},
        Row{"exit pressure refused", "H-2", {}, {{"PRESSURE", {{"value", -5}, {"units", "PSIA"}}}},
            "4.00E+04", "0.00E+00", "1.20E+02", "", "1.200E+02", "H-2"},
        Row{"inlet pressure absent", "H-1", {"PRESSURE"}, kNone, "4.00E+04", "0.00E+00", "", "",
            "", "H-1", false},
        // The liquid flow alone: 40 000 LB/H, all liquid.
        Row{"total absent, liquid given", "H-1", {"TOTAL MASS FLOW"}, kNone, "4.00E+04",
            "0.00E+00", "1.20E+02", "8.00E+00", "1.200E+02", nullptr},
        // The vapour flow alone: 40 000 LB/H, all vapour.
        Row{"vapour flow only", "H-1", {"TOTAL MASS FLOW", "LIQUID MASS FLOW"},
            {{"VAPOR MASS FLOW", {{"value", 40000}, {"units", "LB/H"}}}}, "4.00E+04", "1.00E+00",
            "1.20E+02", "8.00E+00", "1.200E+02", nullptr},
        // 30 000 of liquid and 10 000 of vapour: 40 000 LB/H, a quarter vapour.
        Row{"both phase flows, no total", "H-1", {"TOTAL MASS FLOW"},
            {{"LIQUID MASS FLOW", {{"value", 30000}, {"units", "LB/H"}}},
             {"VAPOR MASS FLOW", {{"value", 10000}, {"units", "LB/H"}}}},
            "4.00E+04", "2.50E-01", "1.20E+02", "8.00E+00", "1.200E+02", nullptr},
        // The total and one phase flow: the other phase is the total less it,
        // 10 000 of 40 000 vapour either way.
        Row{"total and vapour, no liquid slot", "H-1", {"LIQUID MASS FLOW"},
            {{"VAPOR MASS FLOW", {{"value", 10000}, {"units", "LB/H"}}}}, "4.00E+04", "2.50E-01",
            "1.20E+02", "8.00E+00", "1.200E+02", nullptr},
        Row{"total and liquid, no vapour slot", "H-1", {},
            {{"LIQUID MASS FLOW", {{"value", 30000}, {"units", "LB/H"}}}}, "4.00E+04", "2.50E-01",
            "1.20E+02", "8.00E+00", "1.200E+02", nullptr}),
    [](const ::testing::TestParamInfo<Row>& info) {
      std::string name;
      for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A stream that gives no flow at all cannot be described: the deck stops,
// naming the stream and the slot.
TEST(RgdxDeckNoFlow, StreamWithoutAnyFlowStopsTheDeck) {
  rig_test::InstallationFor installation{rig_test::TestInstallation()};
  rig_test::ScratchFolder folder;
  nlohmann::json document =
      nlohmann::json::parse(rig_test::ReadFile(rig_test::FixturePath("shtx.json")));
  nlohmann::json& slots = document["streams"]["PROCESS"]["H-1"]["slots"];
  slots.erase("TOTAL MASS FLOW");
  slots.erase("LIQUID MASS FLOW");
  auto session = rig_test::InstallIn(document.dump(), folder.Path());
  ASSERT_NE(session, nullptr);
  DeckHx hx(0, "", "E1COMP", "", "SIZE", "", nullptr, session->Project(),
               session->SimCase());
  ASSERT_EQ(hx.IsValid(), 1);
  hx.GetLastInfo();
  char card_db[kFileLen] = {};
  char deck[kFileLen] = {};
  ASSERT_EQ(hx.SHTXInitialize(card_db, deck), 1);
  EXPECT_EQ(hx.hxrgdx_input_values_ok(card_db, deck), 0);
  const std::string error =
      "Stream \"H-1\" gives no \"TOTAL MASS FLOW\" and no phase flow: the RGDX deck cannot carry "
      "its mass flow.";
  EXPECT_TRUE(Holds(hx.errors, error));
  CSizeEquip::RgdxPairTexts pair;
  EXPECT_EQ(hx.hxrgdx_get_info_proc_for_one_rgdxstream("H-1", "H-2", pair), -1);
  EXPECT_STREQ(pair.mass_flow, "");
}

}  // namespace
