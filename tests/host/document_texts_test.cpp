// Texts the document writer lays out in more than one step: each is saved
// as the JSON library writes it.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/kvbsob.h"
#include "host/standin/session.h"
#include "host_test_support.h"

namespace {

constexpr unsigned kFormsInstance = 4294967295u;

// A slot of the forms fixture's object: its name and its text.
struct TextSlot {
  std::string name;
  std::string text;
};

// The document saved once the slots are set, with each slot's member as the
// JSON library writes it.
struct SavedTexts {
  std::string saved;
  std::vector<std::string> members;
};

SavedTexts SaveTexts(const std::vector<TextSlot>& slots) {
  SavedTexts result;
  auto session = host_test::InstallFixture("forms.json");
  if (!session) return result;
  CkvGenericObject object(kFormsInstance, "E", "P", 0, nullptr, 0);
  for (const TextSlot& slot : slots) {
    EXPECT_EQ(object.SetValue(slot.name.c_str(), slot.text.c_str()), 1) << slot.name;
    result.members.push_back(
        nlohmann::json(slot.name).dump() + ": " +
        nlohmann::json(slot.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  result.saved = session->SaveText();
  return result;
}

void ExpectEveryMember(const SavedTexts& texts) {
  ASSERT_FALSE(texts.saved.empty());
  for (const std::string& member : texts.members)
    EXPECT_NE(texts.saved.find(member), std::string::npos) << member;
}

// Two bytes to escape, characters beyond ASCII or bytes that are not UTF-8
// in one text, in one piece and in two: what follows the first is written
// on from it, and a byte that is not UTF-8 after it still has the whole
// text laid out by the library.
TEST(DocumentTexts, TwoSpecialBytesInOneTextAreWrittenAsTheJsonLibraryWritesThem) {
  const char* const specials[] = {"\x01", "\"", "\\", "\n", "\xC3\xA9", "\xF0\x9F\x98\x80",
                                  "\xC3", "\x80"};
  std::vector<TextSlot> slots;
  for (const char* first : specials)
    for (const char* second : specials)
      for (const auto [length, at, then] : {std::array<std::size_t, 3>{20, 3, 11},
                                           std::array<std::size_t, 3>{20, 18, 19},
                                           std::array<std::size_t, 3>{600, 100, 300}})
        slots.push_back({"two " + std::to_string(slots.size()),
                         std::string(length, 'a').replace(then, 1, second).replace(at, 1, first)});
  ExpectEveryMember(SaveTexts(slots));
}

// Names and texts of every short length are copied in words that may
// overlap: each comes out whole, every byte in its place.
TEST(DocumentTexts, ShortNamesAndTextsAreWrittenWhole) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  std::vector<TextSlot> slots;
  for (std::size_t length = 1; length <= 20; ++length)
    slots.push_back({"M" + letters.substr(0, length - 1), letters.substr(26 - length)});
  ExpectEveryMember(SaveTexts(slots));
}

// The writer remembers, for one save, which units' spellings it wrote as
// they are: units changed between two saves, and many numbers of one units
// in a save, are each written in their own units.
TEST(DocumentTexts, UnitsAreWrittenAsEachNumberHoldsThem) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  CkvGenericObject object(kFormsInstance, "E", "P", 0, nullptr, 0);
  const char* const units[] = {"FEET", "INCHES", "FEET", "DEG F", "INCHES"};
  for (std::size_t i = 0; i < std::size(units); ++i)
    ASSERT_EQ(object.SetValue(("length " + std::to_string(i)).c_str(), 2.5, units[i]), 1);
  const auto member = [](std::size_t i, const char* units) {
    return "\"length " + std::to_string(i) + "\": {\n" + std::string(12, ' ') +
           "\"value\": 2.5,\n" + std::string(12, ' ') + "\"units\": \"" + units + "\"\n";
  };
  const std::string first = session->SaveText();
  for (std::size_t i = 0; i < std::size(units); ++i)
    EXPECT_NE(first.find(member(i, units[i])), std::string::npos) << member(i, units[i]);
  ASSERT_EQ(object.SetValue("length 0", 2.5, "MM"), 1);
  ASSERT_EQ(object.SetValue("length 3", 2.5, "INCHES"), 1);
  const std::string second = session->SaveText();
  EXPECT_NE(second.find(member(0, "MM")), std::string::npos) << second;
  EXPECT_NE(second.find(member(3, "INCHES")), std::string::npos) << second;
  EXPECT_NE(second.find(member(2, "FEET")), std::string::npos) << second;
}

}  // namespace
