// Cards of the RGDX decks: placing values into columns, the card-address
// look-up and its refusals, and the shipped card-address layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "rigorous/rgdx_card.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

using rig_test::Left;
using rig_test::Right;

struct PlaceCase {
  const char* line;
  int start;
  int end;
  const char* just;
  const char* value;
  char kind;
  std::string expected;
};

// Each expected line worked by hand from the placing rules.
TEST(RgdxPlacing, ValuesLandInTheirColumns) {
  const PlaceCase cases[] = {
      // Right-justified "1" in 11..20 stands in column 20.
      {"", 11, 20, "RJ", "1", 'c', std::string(19, ' ') + "1"},
      // Left-justified "GEOM" in 5..12: columns 5..8, blanks to 12.
      {"", 5, 12, "LJ", "GEOM", 'c', "    GEOM    "},
      {"", 5, 12, "lj", "GEOM", 'c', "    GEOM    "},
      // A text longer than its field loses its tail at the end column.
      {"", 5, 8, "LJ", "TOOLONGNAME", 'c', "    TOOL"},
      // The next field still starts in its own column.
      {"    TOOL", 9, 12, "RJ", "Z", 'c', "    TOOL   Z"},
      // 9 and 8 characters leave no column of an 8-column field free: "%.2E".
      {"", 11, 18, "RJ", "12345.678", 'f', std::string(10, ' ') + "1.23E+04"},
      {"", 11, 18, "RJ", "12345.67", 'f', std::string(10, ' ') + "1.23E+04"},
      // 7 characters leave one column free and stand as given.
      {"", 11, 18, "RJ", "1234.56", 'f', std::string(11, ' ') + "1234.56"},
      {"", 11, 18, "RJ", "not-a-number", 'f', std::string(10, ' ') + "0.00E+00"},
      // An empty value leaves the field blank up to its end column.
      {"", 11, 18, "LJ", "", 'c', std::string(18, ' ')},
      // A control character never breaks a card: it is placed as a blank.
      {"", 1, 12, "LJ", "A\nB\tC\r", 'c', "A B C       "},
      // An unknown kind places nothing.
      {"XX", 5, 8, "RJ", "7", 'x', "XX"},
  };
  for (const PlaceCase& c : cases) {
    char line[rgdx::kCardBufferLen] = {};
    std::snprintf(line, sizeof line, "%s", c.line);
    rgdx::PlaceField(line, sizeof line, c.start, c.end, c.just, c.value, c.kind);
    EXPECT_EQ(std::string(line), c.expected) << c.value << " in " << c.start << ".." << c.end;
  }
}

TEST(RgdxPlacing, LongValuesStayInsideTheCard) {
  char line[rgdx::kCardBufferLen] = {};
  const std::string long_text(200, 'N');
  rgdx::PlaceField(line, sizeof line, 70, 80, "LJ", long_text.c_str(), 'c');
  EXPECT_EQ(std::string(line), std::string(69, ' ') + std::string(11, 'N'));
  // Right-justified text past the field starts after the line's end and is
  // cut at the end column as well.
  char right[rgdx::kCardBufferLen] = {};
  rgdx::PlaceField(right, sizeof right, 75, 80, "RJ", long_text.c_str(), 'c');
  EXPECT_EQ(std::string(right), std::string(74, ' ') + std::string(6, 'N'));
}

// A test layout defined by the document itself, in place of the shipped one.
std::string DocumentWithLayout(const std::string& layout_json) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(
      rig_test::ReadFile(rig_test::FixturePath("pair.json")));
  doc["system_databases"][rig_test::kCardDb] = nlohmann::ordered_json::parse(layout_json);
  return doc.dump();
}

TEST(RgdxCardAddress, UnusableAddressesCountAsMissing) {
  rig_test::ScratchFolder folder;
  rig_test::InstallationFor layout(rig_test::DocumentLayoutInstallation());
  auto session = rig_test::InstallIn(DocumentWithLayout(R"({ "Test": { "slots": {
      "good": "x\n11\n20\nRJ\n\nPROC",
      "blank start": "x\n  11  \n20\nLJ\n\nPROC",
      "start 0": "x\n0\n20\nRJ\n\nPROC",
      "end 81": "x\n11\n81\nRJ\n\nPROC",
      "start after end": "x\n21\n20\nRJ\n\nPROC",
      "not a number": "x\neleven\n20\nRJ\n\nPROC",
      "card number 15": "x\n20\n30\nRJ\n\nABCDEFGHIJKLMNO",
      "card number 14": "x\n20\n30\nRJ\n\nABCDEFGHIJKLMN",
      "card number reaches field": "x\n7\n30\nRJ\n\nPROCESS",
      "card number before field": "x\n8\n30\nRJ\n\nPROCESS",
      "short": "x\n11" } } })"),
                                   folder.Path());
  const struct {
    const char* field;
    int found;
  } cases[] = {{"good", 1},           {"blank start", 1},    {"start 0", 0},
               {"end 81", 0},         {"start after end", 0}, {"not a number", 0},
               {"card number 15", 0}, {"card number 14", 1}, {"card number reaches field", 0},
               {"card number before field", 1}, {"short", 0},  {"no such field", 0}};
  for (const auto& c : cases) {
    rgdx::CardAddress address;
    EXPECT_EQ(rgdx::LookUpAddress(rig_test::kCardDb, "Test", c.field, address), c.found)
        << c.field;
  }
  rgdx::CardAddress address;
  ASSERT_EQ(rgdx::LookUpAddress(rig_test::kCardDb, "Test", "good", address), 1);
  EXPECT_EQ(address.start, 11);
  EXPECT_EQ(address.end, 20);
  EXPECT_STREQ(address.just, "RJ");
  EXPECT_STREQ(address.card_no, "PROC");
  EXPECT_EQ(rgdx::LookUpAddress(rig_test::kCardDb, "No Such Section", "good", address), 0);
}

TEST(RgdxCardWriter, WritesOneCardPerLineAndStopsAtAMissingAddress) {
  rig_test::ScratchFolder folder;
  rig_test::InstallationFor layout(rig_test::DocumentLayoutInstallation());
  auto session = rig_test::InstallIn(DocumentWithLayout(R"({ "Test": { "slots": {
      "A": "A\n11\n20\nRJ\n\nPROC",
      "B": "B\n21\n30\nLJ\n\nPROC" } } })"),
                                   folder.Path());
  const std::string path = folder.File("deck");
  FILE* deck = std::fopen(path.c_str(), "wb");
  ASSERT_NE(deck, nullptr);
  CStrList notes;
  rgdx::CardWriter card(deck, rig_test::kCardDb, "Test", notes);
  EXPECT_TRUE(card.Field("A", "STEAM-1", 'c'));
  EXPECT_TRUE(card.Field("B", "1.23456789", 'f'));
  EXPECT_TRUE(card.End());
  // A field the layout lacks ends the section: nothing more is written.
  EXPECT_TRUE(card.Field("A", "LOST", 'c'));
  EXPECT_FALSE(card.Field("C", "1", 'c'));
  EXPECT_FALSE(card.End());
  EXPECT_FALSE(card.Field("A", "2", 'c'));
  EXPECT_FALSE(card.Ok());
  std::fclose(deck);

  bool ends_ok = false;
  const std::vector<std::string> lines = rig_test::DeckLines(path, &ends_ok);
  EXPECT_TRUE(ends_ok);
  ASSERT_EQ(lines.size(), 1u);
  // "PROC", blanks to column 13, "STEAM-1" in 14..20; "10 characters in a
  // 10-column field" is re-written "1.23E+00" in 21..28, blanks to 30.
  EXPECT_EQ(lines[0], "PROC" + std::string(9, ' ') + "STEAM-1" + "1.23E+00  ");
  EXPECT_EQ(lines[0].size(), 30u);
  ASSERT_EQ(notes.GetLength(), 1);
  EXPECT_NE(std::string(notes.GetTextAt(0)).find("\"C\" of section \"Test\""), std::string::npos);
}

// A layout the document gives places no control byte of its card numbers
// into the deck: each stands as a blank.
TEST(RgdxCardWriter, ControlBytesOfACardNumberAreBlanks) {
  rig_test::ScratchFolder folder;
  rig_test::InstallationFor layout(rig_test::DocumentLayoutInstallation());
  auto session = rig_test::InstallIn(DocumentWithLayout(R"({ "Test": { "slots": {
      "A": "A\n11\n20\nRJ\n\nP\u001b[2J\r" } } })"),
                                   folder.Path());
  const std::string path = folder.File("deck");
  FILE* deck = std::fopen(path.c_str(), "wb");
  ASSERT_NE(deck, nullptr);
  CStrList notes;
  rgdx::CardWriter card(deck, rig_test::kCardDb, "Test", notes);
  EXPECT_TRUE(card.Field("A", "1", 'c'));
  EXPECT_TRUE(card.End());
  EXPECT_TRUE(card.Literal("A", "OPTS"));
  EXPECT_TRUE(card.End());
  std::fclose(deck);
  const std::vector<std::string> lines = rig_test::DeckLines(path);
  ASSERT_EQ(lines.size(), 2u);
  // "P", ESC as a blank, "[2J", CR as a blank, blanks to column 19, "1".
  EXPECT_EQ(lines[0], "P [2J " + std::string(13, ' ') + "1");
  EXPECT_EQ(lines[1], "P [2J " + std::string(4, ' ') + "OPTS");
}

// Every field of the shipped layout has a usable address, and no two fields
// of one card share a column.
TEST(RgdxShippedLayout, FieldsFitTheirCardsWithoutOverlap) {
  rig_test::ScratchFolder folder;
  auto session = rig_test::InstallIn(rig_test::ReadFile(rig_test::FixturePath("pair.json")),
                                   folder.Path());
  const auto layout = nlohmann::ordered_json::parse(standin::CardAddressDatabaseText());
  int fields = 0;
  for (const auto& [section, slots] : layout.items()) {
    std::map<std::string, std::string> columns;  // card number -> used columns
    for (const auto& [field, value] : slots.items()) {
      rgdx::CardAddress address;
      ASSERT_EQ(rgdx::LookUpAddress(rig_test::kCardDb, section.c_str(), field.c_str(), address), 1)
          << section << "/" << field;
      std::string& used = columns[address.card_no];
      used.resize(rgdx::kCardColumns, ' ');
      for (int c = address.start; c <= address.end; ++c) {
        EXPECT_EQ(used[c - 1], ' ') << section << "/" << field << " column " << c;
        used[c - 1] = 'x';
      }
      ++fields;
    }
  }
  EXPECT_GT(fields, 0);
}

}  // namespace
