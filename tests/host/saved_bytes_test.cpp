// The saved text of every form a document can hold (texts with escapes and
// characters beyond ASCII, numbers of every shape, every section), byte for
// byte against the text recorded before the save was rewritten.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/kvbsob.h"
#include "host/standin/session.h"
#include "host_test_support.h"

namespace {

constexpr unsigned kFormsInstance = 4294967295u;

// Texts a module may write that are not UTF-8 (cut characters, stray
// continuation bytes, overlong forms, surrogates, code points past U+10FFFF),
// each beside valid text.
const char* const kNotUtf8[] = {
    "cut \xC2",         "\xFF start",          "mid \xE2\x82 cut", "\xC0\xAF overlong",
    "\xED\xA0\x80 sur", "\xF4\x90\x80\x80 big", "\x80\x80 stray",  "ok \xE2\x82\xAC then \xF0\x9F",
};

TEST(SavedBytes, EveryFormIsSavedAsBefore) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  CkvGenericObject object(kFormsInstance, "D/1~x", "O", 0, nullptr, 0);
  for (std::size_t i = 0; i < std::size(kNotUtf8); ++i)
    ASSERT_EQ(object.SetValue(("not utf-8 " + std::to_string(i)).c_str(), kNotUtf8[i]), 1);
  ASSERT_EQ(object.SetValue("sum", 0.1 + 0.2, ""), 1);
  ASSERT_EQ(object.SetValue("written whole", 1e15, "FEET"), 1);
  ASSERT_EQ(object.SetValue("written huge", 3e300, ""), 1);
  ASSERT_EQ(object.SetValue("whole", 43.0, ""), 1);
  const std::string saved = session->SaveText();
  const std::string expected = host_test::ReadFile(host_test::FixturePath("forms.saved.json"));
  EXPECT_TRUE(saved == expected) << saved;
}

// Texts are written as the JSON library writes them (its escapes, UTF-8 as
// it is, each byte that is not UTF-8 as U+FFFD): every single byte between
// two letters, and the edges of each UTF-8 sequence length.
TEST(SavedBytes, TextsAreWrittenAsTheJsonLibraryWritesThem) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) texts.push_back(std::string("a") + char(byte) + "b");
  for (const char* edge :
       {"\xC2\x80", "\xC1\xBF", "\xDF\xBF", "\xE0\xA0\x80", "\xE0\x9F\xBF", "\xED\x9F\xBF",
        "\xED\xA0\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "x\xE2\x82", "\xE2\x82\xACok"})
    texts.emplace_back(edge);
  CkvGenericObject object(kFormsInstance, "E", "P", 0, nullptr, 0);
  for (std::size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(object.SetValue(("t" + std::to_string(i)).c_str(), texts[i].c_str()), 1);
  const std::string saved = session->SaveText();
  for (std::size_t i = 1; i < texts.size(); ++i) {  // t0 holds "a", cut at its NUL
    const std::string expected =
        "\"t" + std::to_string(i) + "\": " +
        nlohmann::json(texts[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    EXPECT_NE(saved.find(expected), std::string::npos) << i << ": " << expected;
  }
}

// Texts are looked at eight bytes at a time, in pieces of a few hundred
// bytes: a byte to escape, a character beyond ASCII or a byte that is not
// UTF-8 is written as the JSON library writes it wherever it stands, at
// every place of a word and at the edges of a piece.
TEST(SavedBytes, TextsAreWrittenAsTheJsonLibraryWritesThemAtEveryPlace) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  const char* const specials[] = {"\x01", "\x1f", "\"",           "\\",
                                  "\n",   "\x7f", "\xC3\xA9",    "\xF0\x9F\x98\x80",
                                  "\xC3", "\x80", "\xE2\x82\xAC"};
  std::vector<std::string> texts;
  for (std::size_t length = 0; length <= 17; ++length) texts.emplace_back(length, 'a');
  for (const char* special : specials) {
    for (std::size_t length = 1; length <= 17; ++length)
      for (std::size_t place = 0; place < length; ++place)
        texts.push_back(std::string(length, 'a').replace(place, 1, special));
    for (std::size_t place :
         {0u, 7u, 8u, 247u, 248u, 254u, 255u, 256u, 257u, 263u, 264u, 511u, 599u})
      texts.push_back(std::string(600, 'a').replace(place, 1, special));
  }
  CkvGenericObject object(kFormsInstance, "E", "P", 0, nullptr, 0);
  for (std::size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(object.SetValue(("at " + std::to_string(i)).c_str(), texts[i].c_str()), 1);
  const std::string saved = session->SaveText();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string expected =
        "\"at " + std::to_string(i) + "\": " +
        nlohmann::json(texts[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    EXPECT_NE(saved.find(expected), std::string::npos) << i << ": " << expected;
  }
}

// Slot names too: whether a name is written as it is is found once per
// spelling, so each is written in two objects (the second time from what was
// found the first).
TEST(SavedBytes, SlotNamesAreWrittenAsTheJsonLibraryWritesThemInEveryObject) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  std::vector<std::string> names = {"plain", "Plain name", "a\"quote", "back\\slash", "tab\there",
                                    "\x01start", "end\x1f", "caf\xC3\xA9", "\xE2\x82\xAC sign",
                                    "cut \xC3", "\x7f del"};
  CkvGenericObject first(kFormsInstance, "E", "P", 0, nullptr, 0);
  CkvGenericObject second(kFormsInstance, "D/1~x", "O", 0, nullptr, 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(first.SetValue(names[i].c_str(), ("p" + std::to_string(i)).c_str()), 1);
    ASSERT_EQ(second.SetValue(names[i].c_str(), ("q" + std::to_string(i)).c_str()), 1);
  }
  const std::string saved = session->SaveText();
  const auto json_text = [](const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const char* prefix : {"p", "q"}) {
      const std::string expected =
          json_text(names[i]) + ": " + json_text(prefix + std::to_string(i));
      EXPECT_NE(saved.find(expected), std::string::npos) << i << ": " << expected;
    }
  }
}

// Numbers too: the text of a number is found once and written again from
// what was found while few others come between, so each is written where
// it is new, again at once, and again after thousands of others, and any
// two numbers may share the place their texts are kept in.
TEST(SavedBytes, NumbersAreWrittenAsTheJsonLibraryWritesThemAgainAndAgain) {
  auto session = host_test::InstallFixture("forms.json");
  ASSERT_TRUE(session);
  std::vector<double> numbers = {0.1 + 0.2, -0.5, 62.4, 1e-300, -2.5e-7, 1.7976931348623157e308,
                                 4.9406564584124654e-324, 123456.789, 1e21 + 0.5e6, 1.0 / 3.0};
  for (int i = 1; i <= 3000; ++i) numbers.push_back(i + i / 4096.0 + 0.001);
  CkvGenericObject first(kFormsInstance, "E", "P", 0, nullptr, 0);
  CkvGenericObject second(kFormsInstance, "D/1~x", "O", 0, nullptr, 0);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string name = "n" + std::to_string(i);
    ASSERT_EQ(first.SetValue(name.c_str(), numbers[i], ""), 1);
    ASSERT_EQ(first.SetValue((name + " again").c_str(), numbers[i], "FEET"), 1);
    ASSERT_EQ(second.SetValue(name.c_str(), numbers[i], ""), 1);
  }
  const std::string saved = session->SaveText();
  // Where `member` stands as a whole member (a comma or the line's end
  // after it), from `from` on.
  const auto member_at = [&saved](const std::string& member, std::size_t from) {
    for (std::size_t at = saved.find(member, from); at != std::string::npos;
         at = saved.find(member, at + 1)) {
      const char after = saved[at + member.size()];
      if (after == ',' || after == '\n') return at;
    }
    return std::string::npos;
  };
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string text = nlohmann::json(numbers[i]).dump();
    const std::string name = "\"n" + std::to_string(i);
    const std::string bare = name + "\": " + text;
    const std::size_t at = member_at(bare, 0);
    EXPECT_NE(at, std::string::npos) << bare;
    EXPECT_NE(member_at(bare, at + 1), std::string::npos) << "second object: " << bare;
    const std::size_t units_at = saved.find(name + " again\": {");
    ASSERT_NE(units_at, std::string::npos) << name;
    EXPECT_EQ(member_at("\"value\": " + text, units_at), saved.find("\"value\"", units_at))
        << name << " again: " << text;
  }
}

}  // namespace
