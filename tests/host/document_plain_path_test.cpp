// The plain path of the document load takes a well-formed document straight
// into the store; whatever it takes must load exactly as the checking reader
// loads it, and whatever it does not take must get the checking reader's
// own message.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host/standin/document.h"
#include "host/standin/document_direct.h"
#include "host/standin/store.h"
#include "host_test_support.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  bool loaded = false;
  std::string error;
  std::string saved;
};

Outcome Load(const std::string& text, bool checked) {
  standin::Store store;
  Outcome outcome;
  outcome.loaded = checked ? standin::LoadDocumentChecked(text, "doc.json", store, &outcome.error)
                           : standin::LoadDocument(text, "doc.json", store, &outcome.error);
  if (outcome.loaded) outcome.saved = standin::SaveDocument(store);
  return outcome;
}

// The load as the command does it gives what the checking reader gives:
// the same store (its saved text) or the same message.
void ExpectSameLoad(const std::string& text) {
  const Outcome plain = Load(text, false);
  const Outcome checked = Load(text, true);
  EXPECT_EQ(plain.loaded, checked.loaded) << checked.error;
  EXPECT_EQ(plain.error, checked.error);
  EXPECT_EQ(plain.saved, checked.saved);
}

bool PlainPathTakes(const std::string& text) {
  standin::Store store;
  std::vector<standin::DeferredSection> deferred;
  return standin::ReadDocumentDirect(text, store, deferred);
}

// Every construct the plain path reads: sections out of their usual order
// (connections before the streams they name), escapes and UTF-8 of two to
// four bytes in names, texts and lists, whole numbers at and past the edges
// of 64 bits and of a double's exact range, -0, numbers with units in
// either order, both forms of a parent, a parent the deferred block data
// holds, a system database by its path, a simulator block class, a model.
const char* const kRichDocument = R"({
  "connections": [
    {"end": "sink", "item": "MIX\u00e91", "class": 3005, "stream": "FEED A"},
    {"stream": "FEED A", "class": 3005, "item": "P1", "end": "source"}
  ],
  "project": {"valid": true, "unit_set": "metric", "user_instance": 7},
  "streams": {"PROCESS": {"FEED A": {"line_name": "L\"1\"\\\/", "slots": {
    "TEMPERATURE": {"units": "DEG F", "value": 100},
    "PRESSURE": {"value": -0, "units": "PSIA"},
    "NOTE": "caf\u00e9 \ud83d\ude00 é 😀 ࠀ \t tab",
    "THREE BYTES": "\u07ff|\u0800|\u20ac|\u2103|\uffff",
    "BIG": 18446744073709551616, "HUGE": 123456789012345678901234567890,
    "NEG": -9223372036854775809, "MIN": -9223372036854775808,
    "MAX": 18446744073709551615, "EXACT": 9007199254740993,
    "NINES": 9999999999999999999, "NEG NINES": -9999999999999999999, "TEN": 10,
    "F": 1.5e-3, "E": 2E+10, "Z": 0.0, "R": -12.75,
    "LIST": ["a", "b\nc", "", "\u0041"], "EMPTY": [], "T": "",
    "K\u00e9Y": "escaped key", "W": {"value": 12345678901234567890123, "units": "FEET"}
  }}}},
  "items": {"MIX\u00e91": {"model": "DCP CENTRIF", "parent": "P1", "slots": {}},
            "P1": {"parent": {"database": "#BLOCKS", "object": "STAGES"}}},
  "blocks": {"B1": {"class": 505, "parent": {"object": "P1", "database": "#ITEMS"},
                    "slots": {"A": 1}},
             "B2": {"slots": {"A": 2}, "class": 405}},
  "databases": {"PROJ DB": {"O1": {"parent": "O2", "slots": {"x/y~z": "v"}}, "O2": {}},
                "EMPTY DB": {}},
  "system_databases": {"C:/sys/db": {"S1": {"slots": {"K": 2}}}},
  "block_data": {"STAGES": {"slots": {"1": 2}}},
  "display_names": {"A": "B"},
  "simulation": null
}
)";

TEST(DocumentPlainPath, TakesEveryConstructAndLoadsAsTheCheckingReader) {
  ASSERT_TRUE(PlainPathTakes(kRichDocument));
  const Outcome checked = Load(kRichDocument, true);
  ASSERT_TRUE(checked.loaded) << checked.error;
  ExpectSameLoad(kRichDocument);
  // The same document without any white space, and with every kind of it.
  std::string tight;
  std::string loose;
  bool in_text = false;
  for (std::size_t i = 0; kRichDocument[i] != '\0'; ++i) {
    const char c = kRichDocument[i];
    if (c == '"' && (i == 0 || kRichDocument[i - 1] != '\\')) in_text = !in_text;
    const bool space = !in_text && (c == ' ' || c == '\n');
    if (!space) tight += c;
    loose += space ? std::string(" \t\r\n") : std::string(1, c);
  }
  for (const std::string& text : {tight, loose}) {
    EXPECT_TRUE(PlainPathTakes(text));
    ExpectSameLoad(text);
  }
}

// Escapes at the edges of the two- and three-byte forms are stored as their
// UTF-8 bytes by both readers: U+07FF is the last of two bytes, U+0800 the
// first of three; U+20AC = 0010 000010 101100 gives 1110 0010, 10 000010,
// 10 101100 = E2 82 AC; U+2103 = 0010 000100 000011 gives E2 84 83; U+FFFF
// the last of three.
TEST(DocumentPlainPath, ThreeByteEscapesAreStoredAsTheirUtf8Bytes) {
  const std::string expected =
      "\xDF\xBF|\xE0\xA0\x80|\xE2\x82\xAC|\xE2\x84\x83|\xEF\xBF\xBF";
  ASSERT_TRUE(PlainPathTakes(kRichDocument));
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checking reader" : "plain reader");
    standin::Store store;
    std::string error;
    ASSERT_TRUE(checked ? standin::LoadDocumentChecked(kRichDocument, "doc.json", store, &error)
                        : standin::LoadDocument(kRichDocument, "doc.json", store, &error))
        << error;
    const std::string saved = standin::SaveDocument(store);
    EXPECT_NE(saved.find("\"THREE BYTES\": \"" + expected + "\""), std::string::npos) << saved;
  }
}

TEST(DocumentPlainPath, LoadsEveryFixtureAsTheCheckingReader) {
  const fs::path fixtures(DIMENSOR_FIXTURES);
  int documents = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = host_test::ReadFile(entry.path().string());
    if (text.find("\"project\"") == std::string::npos) continue;
    SCOPED_TRACE(entry.path().string());
    ExpectSameLoad(text);
    ++documents;
  }
  EXPECT_GT(documents, 0);
}

// Each would be taken but for one fault, which the plain path must leave to
// the checking reader: its message is the document's.
TEST(DocumentPlainPath, LeavesEveryFaultToTheCheckingReader) {
  const std::string valid = R"({"project": {}, "items": {"P1": {"slots": {"A": 1}}}})";
  ASSERT_TRUE(PlainPathTakes(valid));
  const char* const faults[] = {
      R"({"project": {}, "project": {}})",                                   // duplicate section
      R"({"project": {}, "items": {"P1": {}, "p1": {}}})",                    // names match ignoring case
      R"({"project": {}, "items": {"P1": {}, "P2": {}, "P1": {}}})",          // exact, not the last
      R"({"project": {}, "items": {"P\u0031": {}, "X": {}, "p1": {}}})",     // escaped, then plain
      R"({"project": {}, "items": {"p1": {}, "X": {}, "\u00501": {}}})",     // plain, then escaped
      R"({"project": {}, "databases": {"D\u0031": {}, "X": {}, "d1": {}}})",
      R"({"project": {}, "blocks": {"B": {"class": 405}}, "block_data": {"b": {}}})",  // two sections
      R"({"project": {}, "items": {"P1": {"slots": {"A": 1, "a": 2}}}})",     // slot names too
      R"({"project": {}, "items": {"P1": {"slots": {"A": 1, "A": 2}}}})",     // exact duplicate
      R"({"project": {}, "items": {"P1": {"slots": {}, "slots": {}}}})",      // duplicate field
      R"({"project": {}, "items": {"P1": {"colour": "red"}}})",               // unknown field
      R"({"project": {}, "items": {"": {}}})",                                // empty name
      R"({"project": {}, "items": {"P1": {"slots": {"": 1}}}})",              // empty slot name
      R"({"project": {}, "items": {"P\u0000": {}}})",                         // NUL escaped
      R"({"project": {}, "items": {"P1": {"slots": {"A": "\ud800"}}}})",      // lone surrogate
      R"({"project": {}, "items": {"P1": {"slots": {"A": "\udc00\ud800"}}}})",
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xc3\"}}}}",      // cut UTF-8
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xed\xa0\x80\"}}}}",  // surrogate
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xc0\xaf\"}}}}",  // overlong
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xf4\x90\x80\x80\"}}}}",
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xe0\x9f\xbf\"}}}}",  // overlong
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xf0\x8f\xbf\xbf\"}}}}",
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xf5\x80\x80\x80\"}}}}",
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\x80\"}}}}",  // no lead byte
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"\xe1\x80\x41\"}}}}",
      "{\"project\": {}, \"items\": {\"P1\": {\"slots\": {\"A\": \"a\tb\"}}}}",  // raw control
      R"({"project": {}} x)",                                                   // text after it
      R"({"project": {}}/* note */)",                                           // comment
      R"({"project": {}, "items": {"P1": {"slots": {"A": 01}}}})",              // leading zero
      R"({"project": {}, "items": {"P1": {"slots": {"A": 1.}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": .5}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": +1}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": 1e400}}}})",           // overflow
      R"({"project": {}, "items": {"P1": {"slots": {"A": true}}}})",            // no slot value
      R"({"project": {}, "items": {"P1": {"slots": {"A": [1]}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": 1}}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": 1, "units": "FURLONGS"}}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": 1, "units": "FEET", "x": 0}}}}})",
      // Spelt as a known one is, but for a middle byte, after it.
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": 1, "units": "FEET"}, "B": {"value": 2, "units": "FAET"}}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": 1, "value": 2, "units": "FEET"}}}}})",
      R"({"project": {}, "items": {"P1": {"slots": {"A": {"value": "1", "units": "FEET"}}}}})",
      R"({"project": {}, "items": {"P1": {"parent": "NONE"}}})",                // no such parent
      R"({"project": {}, "items": {"P1": {"parent": {"object": "P1"}}}})",
      R"({"project": {}, "items": {"P1": {"parent": 3}}})",
      R"({"project": {}, "items": {"P1": {"model": 3}}})",
      R"({"project": {}, "blocks": {"B1": {"class": 405.0}}})",                 // class not whole
      R"({"project": {}, "blocks": {"B1": {"class": 406}}})",
      R"({"project": {}, "blocks": {"B1": {"class": -405}}})",
      R"({"project": {}, "streams": {"3005": {}}})",                            // no stream class
      R"({"project": {}, "streams": {"PROCESS": {"S": {"line_name": 1}}}})",
      R"({"project": {}, "streams": {"PROCESS": {"S1": {}}, "PROCESS": {"S2": {}}}})",  // class twice
      R"({"project": {}, "streams": {"PROCESS": {"S": {}}, "PROCESS": {"s": {}}}})",
      R"({"project": {}, "databases": {"#MINE": {}}})",                         // reserved name
      R"({"project": {}, "databases": {"D": {"O": {}, "o": {}}}})",
      R"({"project": {}, "databases": []})",
      R"({"project": {}, "system_databases": {"C:/a": {}, "C:\\a": {}}})",      // one path twice
      R"({"project": {}, "connections": [{"stream": "S", "class": 3005, "item": "I", "end": "sink"}]})",
      R"({"project": {}, "connections": [{"stream": "S", "class": 3005, "item": "I"}]})",
      R"({"project": {}, "connections": {}})",
      R"({"items": {}})",                                                       // no project
      R"({"project": {}, "colours": {}})",                                      // no such section
      R"({"project": {"unit_set": "imperial"}})",                               // deferred section
      R"([])",
      R"()",
  };
  for (const char* fault : faults) {
    SCOPED_TRACE(fault);
    const Outcome checked = Load(fault, true);
    EXPECT_FALSE(checked.loaded);
    EXPECT_FALSE(checked.error.empty());
    ExpectSameLoad(fault);
  }
  // A byte order mark, which the checking reader passes over, and a NUL
  // byte in the text itself.
  ExpectSameLoad("\xef\xbb\xbf" + valid);
  std::string with_nul = valid;
  with_nul.insert(with_nul.find("P1") + 1, 1, '\0');
  ExpectSameLoad(with_nul);
  ExpectSameLoad(valid + std::string(1, '\0') + "{}");
}

// The names of a large section, some spelt with escapes, stay apart however
// many there are, also two whose hashes share the tag their index keeps; a
// name that comes again in another case, however spelt, is left to the
// checking reader, which names it.
TEST(DocumentPlainPath, NamesOfALargeSectionStayApart) {
  const auto [tagged, same_tag] = host_test::NamesOfOneTag();
  std::string items = "\"" + tagged + "\": {}, \"" + same_tag + "\": {}";
  for (int n = 0; n < 5000; ++n) {
    // Every hundredth name read through escapes, decoded in a buffer that
    // the next escaped name overwrites.
    items += n % 100 == 0 ? ", \"\\u0049tem " : ", \"Item ";
    items += std::to_string(n) + "\": {}";
  }
  const auto document = [&items](const std::string& last) {
    return R"({"project": {}, "items": {)" + items + last + "}}";
  };
  ASSERT_TRUE(PlainPathTakes(document("")));
  ExpectSameLoad(document(""));
  struct Again {
    std::string last;
    std::string name;  // as the message names it
  };
  const std::string shouted = standin::NameKey(same_tag);
  const Again agains[] = {
      {R"(, "ITEM 17": {})", "ITEM 17"},
      {R"(, "iTEM 100": {})", "iTEM 100"},  // first spelt with escapes, since overwritten
      {R"(, "\u0069TEM 4999": {})", "iTEM 4999"},  // spelt with escapes
      {", \"" + shouted + "\": {}", shouted},     // of the two of one tag
  };
  for (const Again& again : agains) {
    SCOPED_TRACE(again.last);
    EXPECT_FALSE(PlainPathTakes(document(again.last)));
    const Outcome checked = Load(document(again.last), true);
    EXPECT_EQ(checked.error, "doc.json: /items/" + again.name +
                                 ": duplicate name (names match ignoring case): \"" +
                                 again.name + "\"");
    ExpectSameLoad(document(again.last));
  }
}

// Small changes of the kind a hand edit or a cut transfer makes, anywhere
// in the rich document: whatever the plain path makes of each, the load
// ends as the checking reader's does.
TEST(DocumentPlainPath, DamagedDocumentsLoadAsTheCheckingReaderLoadsThem) {
  const std::string base = kRichDocument;
  const std::string inserts[] = {"{", "}", "[", "]", ",", ":", "\"", "\\", "0", "-", ".", "e",
                                 "x", " ", std::string(1, '\0'), "\x80", "\xff", "\"A\": 1,",
                                 "\\u0000", "\\ud800"};
  std::mt19937 random(20261215);
  for (int trial = 0; trial < 1500; ++trial) {
    std::string text = base;
    const std::size_t at = random() % text.size();
    switch (random() % 4) {
      case 0:
        text.erase(at, 1 + random() % 3);
        break;
      case 1:
        text.insert(at, inserts[random() % std::size(inserts)]);
        break;
      case 2:
        text[at] = inserts[random() % std::size(inserts)][0];
        break;
      default:
        text.insert(at, text.substr(random() % text.size(), 1 + random() % 40));
        break;
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << text);
    ExpectSameLoad(text);
    if (HasFailure()) break;
  }
}

}  // namespace

namespace {

// A document whose value at `where` is `lists` lists, one inside the other,
// around a text.
std::string NestedDocument(const std::string& where, int lists) {
  const std::string value = std::string(lists, '[') + "\"x\"" + std::string(lists, ']');
  if (where == "registry") return R"({"project": {}, "registry": {"K": )" + value + "}}";
  return R"({"project": {}, "databases": {"DB": {"O": {"slots": {"S": )" + value + "}}}}}";
}

// "/0" `count` times: the path of the innermost of nested lists.
std::string Zeros(int count) {
  std::string path;
  for (int i = 0; i < count; ++i) path += "/0";
  return path;
}

}  // namespace

// Both readers refuse nesting past 64 objects and lists open at once (the
// root counted) with one message, and read up to it as before: in a large
// section that the plain path reads itself, and in a small one it hands on.
TEST(DocumentPlainPath, NestingPastTheLimitIsRefusedByBothReaders) {
  struct Case {
    const char* where;
    int lists;
    std::string error;
  };
  const std::string deeper = ": nested deeper than 64 objects and lists";
  const Case cases[] = {
      // root, databases, DB, O, slots: 5 open, + 59 lists = 64; the inner
      // list is the first item of a slot's list, which must be a text.
      {"databases", 59, "doc.json: /databases/DB/O/slots/S/0: expected a text"},
      // + 60 lists = 65: the 60th list, inside 59, is refused.
      {"databases", 60, "doc.json: /databases/DB/O/slots/S" + Zeros(59) + deeper},
      // root, registry: 2 open, + 62 lists = 64; a registry value is a text.
      {"registry", 62, "doc.json: /registry/K: expected a text"},
      {"registry", 63, "doc.json: /registry/K" + Zeros(62) + deeper},
  };
  for (const Case& c : cases) {
    for (const bool checked : {false, true}) {
      SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.lists) +
                   (checked ? " checking reader" : " plain reader"));
      const Outcome outcome = Load(NestedDocument(c.where, c.lists), checked);
      EXPECT_FALSE(outcome.loaded);
      EXPECT_EQ(outcome.error, c.error);
    }
  }
  // A small section nested past the limit is handed on unread.
  EXPECT_TRUE(PlainPathTakes(NestedDocument("registry", 62)));
  EXPECT_FALSE(PlainPathTakes(NestedDocument("registry", 63)));
}
