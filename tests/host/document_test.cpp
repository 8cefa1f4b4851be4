// Tests of the project document: faults refused with the file and JSON path,
// save and load round trips, and the atomic save into a file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/standin/store.h"
#include "host_test_support.h"

namespace {

namespace fs = std::filesystem;
using host_test::FixturePath;
using host_test::ReadFile;

constexpr const char* kPlant = "plant.json";

std::string LoadError(const std::string& json, const std::string& source = "test.json") {
  std::string error;
  auto session = standin::Session::LoadText(json, source, &error);
  EXPECT_EQ(session, nullptr);
  return error;
}

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("dimensor_host_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Names in the folder other than `keep`.
  int CountOthers(const std::string& keep) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(path_))
      count += entry.path().filename() != keep ? 1 : 0;
    return count;
  }

 private:
  fs::path path_;
};

// Faults -----------------------------------------------------------------------------------

TEST(HostDocument, FaultsNameTheSourceAndTheJsonPath) {
  struct FaultCase {
    const char* json;
    const char* message;
  };
  const FaultCase cases[] = {
      {"[]", "test.json: /: expected an object"},
      {"{}", "test.json: /: missing key \"project\""},
      {R"({"project": {}, "projects": {}})", "test.json: /projects: unknown key"},
      {R"({"project": {}, "project": {}})", "test.json: /project: duplicate key"},
      {R"({"project": {"valid": "yes"}})", "test.json: /project/valid: expected true or false"},
      {R"({"project": {"unit_set": "imperial"}})",
       "test.json: /project/unit_set: unit set must be \"english\" or \"metric\""},
      {R"({"project": {"user_instance": -1}})",
       "test.json: /project/user_instance: user instance must be a whole number from 0 to "
       "4294967295"},
      // Runs create and remove files in the project folder: it never leaves
      // the document's own folder.
      {R"({"project": {"folder": "/tmp/elsewhere"}})",
       "test.json: /project/folder: the project folder must be a folder inside the document's "
       "own folder (relative, not leaving it)"},
      {R"({"project": {"folder": "proj/../../up"}})",
       "test.json: /project/folder: the project folder must be a folder inside the document's "
       "own folder (relative, not leaving it)"},
      {R"({"project": {"user_instance": 1.5}})",
       "test.json: /project/user_instance: expected a whole number"},
      {R"({"project": {}, "simulation": {"simulator": 2}})",
       "test.json: /simulation/simulator: simulator must be 0, 1, 3, 4, 5 or 7"},
      {R"({"project": {}, "registry": {"SourceDir": 5}})",
       "test.json: /registry/SourceDir: expected a text"},
      {R"({"project": {}, "databases": {"D": {"O": {"slot": {}}}}})",
       "test.json: /databases/D/O/slot: unknown key"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": {"a/b": true}}}}})",
       "test.json: /databases/D/O/slots/a~1b: expected a text, a number, {\"value\": n, "
       "\"units\": \"U\"} or a list of texts"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": {"x": ["a", 1]}}}}})",
       "test.json: /databases/D/O/slots/x/1: expected a text"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": {"x": {"value": "1", "units": "FEET"}}}}}})",
       "test.json: /databases/D/O/slots/x/value: expected a number"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": {"x": {"value": 1}}}}}})",
       "test.json: /databases/D/O/slots/x: missing key \"units\""},
      {R"({"project": {}, "databases": {"D": {"A": {}, "a": {}}}})",
       "test.json: /databases/D/a: duplicate name (names match ignoring case): \"a\""},
      {R"({"project": {}, "databases": {"#D": {}}})",
       "test.json: /databases/#D: names beginning with \"#\" are reserved"},
      {R"({"project": {}, "databases": {"D": {"A": {"parent": "Z"}}}})",
       "test.json: /databases/D/A/parent: no parent object \"Z\""},
      {R"({"project": {}, "databases": {"D": {"A": {"parent": {"database": "E", "object": "A"}}}}})",
       "test.json: /databases/D/A/parent: no parent object \"A\""},
      {R"({"project": {}, "streams": {"PROCESSES": {}}})",
       "test.json: /streams/PROCESSES: unknown stream class \"PROCESSES\""},
      {R"({"project": {}, "blocks": {"B1": {"class": 406}}})",
       "test.json: /blocks/B1/class: block class must be 405 or 505"},
      {R"({"project": {}, "items": {"I1": {"model": 5}}})",
       "test.json: /items/I1/model: expected a text"},
      {R"({"project": {}, "connections": [{"stream": "S9", "class": 3005, "item": "B1", "end": "sink"}]})",
       "test.json: /connections/0/stream: no stream \"S9\" of class 3005"},
      {R"({"project": {}, "streams": {"PROCESS": {"S1": {}}}, "connections": [{"stream": "S1", "class": 3005, "item": "B1", "end": "middle"}]})",
       "test.json: /connections/0/end: end must be \"source\" or \"sink\""},
      {R"({"project": {}, "design_criteria": {"K": {"x": ["a"]}}})",
       "test.json: /design_criteria/K/x: expected a text, a number or {\"value\": n, \"units\": "
       "\"U\"}"},
      {R"({"project": {}, "design_rules": {"default": {"pressure_margin": {"value": 5, "units": "DEG F"}}}})",
       "test.json: /design_rules/default/pressure_margin/units: units of a pressure expected, not "
       "\"DEG F\""},
      {R"({"project": {}, "host": {"zrq": "1"}})", "test.json: /host/zrq: expected a whole number"},
      // A NUL would end the name early in every fixed buffer of the host.
      {R"({"project": {}, "databases": {"P1\u0000X": {}}})",
       "test.json: /databases/P1\\u0000X: a NUL character is not allowed in a name or text"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": {"component name": "A\u0000B"}}}}})",
       "test.json: /databases/D/O/slots/component name: a NUL character is not allowed in a "
       "name or text"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(LoadError(c.json), c.message);
  }
}

// The large sections are loaded while the text is read; a document with
// several faults, or its sections in another order, is still refused for
// the fault found when the whole text is read first and the sections are
// then loaded in their fixed order: a fault of the text itself, a key that
// is no section, a missing project, the first section's fault, the parents.
TEST(HostDocument, TheFirstFaultIsTheSameWhateverOrderTheSectionsStandIn) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"databases": {"#R": {}}, "bogus": 1, "project": {}})", "test.json: /bogus: unknown key"},
      {R"({"databases": {"D": 5}})", "test.json: /: missing key \"project\""},
      {R"({"streams": {"PROCESS": {"S": {"slots": {"x": {"value": 1}}}}},
          "project": {"unit_set": "x"}})",
       "test.json: /project/unit_set: unit set must be \"english\" or \"metric\""},
      {R"({"project": {}, "items": {"I": {"bad": 1}}, "databases": {"D": {"O": {"slots": 5}}}})",
       "test.json: /databases/D/O/slots: expected an object"},
      {R"({"project": {}, "block_data": {"B": {}}, "blocks": {"B": {}}})",
       "test.json: /block_data/B: duplicate name (names match ignoring case): \"B\""},
      {R"({"project": {}, "items": {"I": {"parent": "nope"}},
          "databases": {"D": {"O": {"parent": "missing"}}}})",
       "test.json: /databases/D/O/parent: no parent object \"missing\""},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": 5}}}, "x": tru})",
       "test.json: malformed JSON: parse error at line 1, column 66: syntax error while parsing "
       "value - invalid literal; last read: '\"x\": tru}'"},
      {R"({"project": {}, "databases": {"D": {"O": {"slots": 5}}, "d": {}}})",
       "test.json: /databases/D/O/slots: expected an object"},
      {R"({"project": {}, "databases": {"D": {}, "d": {"O": {"slots": 5}}}})",
       "test.json: /databases/d: duplicate name (names match ignoring case): \"d\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(LoadError(c.json), c.message);
  }
  // Connections find their streams wherever the document puts them.
  std::string error;
  EXPECT_NE(standin::Session::LoadText(
                R"({"project": {}, "connections": [{"stream": "S", "class": 3005, "item": "B",
                    "end": "sink"}], "streams": {"PROCESS": {"S": {}}}})",
                "test.json", &error),
            nullptr)
      << error;
}

TEST(HostDocument, UnknownUnitsAreRefusedWithTheirPath) {
  const char* json = R"({"project": {}, "streams": {"PROCESS": {"S1": {"slots": {
      "PRESSURE": {"value": 20, "units": "PSIX"}}}}}})";
  EXPECT_EQ(LoadError(json, "plant.json"),
            "plant.json: /streams/PROCESS/S1/slots/PRESSURE/units: unknown units \"PSIX\"");
}

TEST(HostDocument, MalformedJsonNamesTheLineAndColumn) {
  std::string error = LoadError("{\n  \"project\": {\n    \"valid\": true,,\n  }\n}");
  EXPECT_EQ(error.rfind("test.json: malformed JSON: parse error at line 3, column", 0), 0u)
      << error;
}

// Keys are checked one by one while an object is small and through a hash
// set once it is large: a repeat is found either way, also inside a list.
TEST(HostDocument, DuplicateKeysAreFoundInObjectsOfAnySize) {
  struct DuplicateCase {
    int objects;           // members of database "D" before the repeat
    const char* repeated;  // the repeated object name
    const char* path;
  };
  const DuplicateCase cases[] = {
      {2, "O1", "/databases/D/O1"},
      {16, "O0", "/databases/D/O0"},
      {100, "O57", "/databases/D/O57"},
      {100, "O99", "/databases/D/O99"},
  };
  for (const DuplicateCase& c : cases) {
    SCOPED_TRACE(c.objects);
    std::string objects;
    for (int i = 0; i < c.objects; ++i) objects += "\"O" + std::to_string(i) + "\": {}, ";
    std::string json =
        R"({"project": {}, "databases": {"D": {)" + objects + "\"" + c.repeated + "\": {}}}}";
    EXPECT_EQ(LoadError(json), std::string("test.json: ") + c.path + ": duplicate key");
  }
  EXPECT_EQ(LoadError(R"({"project": {}, "connections": [{}, {"item": "A", "item": "B"}]})"),
            "test.json: /connections/1/item: duplicate key");
}

TEST(HostDocument, MissingFileIsNamed) {
  std::string error;
  auto session = standin::Session::LoadFile("/nonexistent/plant.json", &error);
  EXPECT_EQ(session, nullptr);
  EXPECT_EQ(error, "/nonexistent/plant.json: cannot read the file: No such file or directory");
}

// A device that never ends is refused by its kind, unread; a regular file
// is read only as far as the size stated: one at the size is read (these
// zeros are then no document), one byte more is refused by its size.
TEST(HostDocument, ReadingStopsAtTheStatedSize) {
  constexpr std::size_t kStated = std::size_t{1} << 20;
  std::string error;
  auto session = standin::Session::LoadFile("/dev/zero", &error, false, {}, kStated);
  EXPECT_EQ(session, nullptr);
  EXPECT_EQ(error, "/dev/zero: is a character device, not a regular file");
  std::string path = (std::filesystem::temp_directory_path() / "dimensor-size-XXXXXX").string();
  const int fd = ::mkstemp(path.data());
  ASSERT_GE(fd, 0);
  ::close(fd);
  for (const std::size_t size : {kStated, kStated + 1}) {
    SCOPED_TRACE(size);
    std::filesystem::resize_file(path, size);
    error.clear();
    EXPECT_EQ(standin::Session::LoadFile(path, &error, false, {}, kStated), nullptr);
    const std::string too_large = path + ": is larger than the largest document read (1048576 bytes)";
    if (size > kStated) {
      EXPECT_EQ(error, too_large);
    } else {
      EXPECT_NE(error, too_large);
      EXPECT_FALSE(error.empty());
    }
  }
  std::filesystem::remove(path);
}

// The parser ends its text at a NUL: a NUL after a whole document is text
// after it all the same, wherever it stands; a NUL inside keeps its fault.
TEST(HostDocument, NulAfterTheDocumentIsRefusedAsOtherTrailingText) {
  using namespace std::string_literals;
  const std::string document = R"({"project": {}})";
  EXPECT_EQ(LoadError(document + " x"),
            "test.json: malformed JSON: parse error at line 1, column 17: syntax error while "
            "parsing value - invalid literal; last read: '\"project\": {}} x'; expected end of "
            "input");
  EXPECT_EQ(LoadError(document + "\0"s),
            "test.json: malformed JSON: parse error at line 1, column 16: syntax error while "
            "parsing value - invalid literal; last read: '\"project\": {}}<U+0000>'; expected "
            "end of input");
  // Refused as the other control character in its place is, the NUL shown.
  for (const std::string& tail : {"\n\0 {\"a\": 1}"s, "  \0\0"s}) {
    std::string other = tail;
    other[other.find('\0')] = '\x01';
    std::string expected = LoadError(document + other);
    const std::size_t at = expected.rfind("<U+0001>");
    ASSERT_NE(at, std::string::npos) << expected;
    EXPECT_EQ(LoadError(document + tail), expected.replace(at, 8, "<U+0000>"));
  }
  EXPECT_EQ(LoadError(R"({"project": )" + "\0"s + "{}}"),
            "test.json: malformed JSON: parse error at line 1, column 13: syntax error while "
            "parsing value - unexpected end of input; expected '[', '{', or a literal");
}

// Round trips --------------------------------------------------------------------------------

TEST(HostDocument, SaveLoadsBackToTheSameContentAndIsStable) {
  std::string error;
  auto original = standin::Session::LoadFile(FixturePath(kPlant), &error);
  ASSERT_NE(original, nullptr) << error;
  std::string saved = original->SaveText();
  auto reloaded = standin::Session::LoadText(saved, "saved.json", &error);
  ASSERT_NE(reloaded, nullptr) << error;
  EXPECT_TRUE(original->GetStore().SameContent(reloaded->GetStore()));
  EXPECT_EQ(reloaded->SaveText(), saved);
  // Objects and slots in stored order, parents and line names kept.
  EXPECT_LT(saved.find("\"PUMP DEFAULTS\""), saved.find("\"P-101\": {\n        \"parent\""));
  EXPECT_LT(saved.find("\"Notes\""), saved.find("\"Materials\""));
  EXPECT_NE(saved.find("\"line_name\": \"L-1\""), std::string::npos);
}

// The saved layout: two-space indent, sections in their fixed order, objects
// and slots in stored order, an object without slots written without them.
TEST(HostDocument, SavedLayoutIsTheDocumentedOne) {
  std::string error;
  auto session = standin::Session::LoadFile(FixturePath(kPlant), &error);
  ASSERT_NE(session, nullptr) << error;
  EXPECT_EQ(session->SaveText(), ReadFile(FixturePath("plant.saved.json")));
}

// Objects with many members (thousands of objects in a database, of streams
// in a class) keep their order through load and save.
TEST(HostDocument, LargeObjectsKeepTheirOrderThroughSaveAndLoad) {
  constexpr int kCount = 3000;
  auto name = [](char prefix, int i) {
    // Descending names, so that no sorted container could give this order.
    std::string text(1, prefix);
    text.append(std::to_string(kCount - i));
    return text;
  };
  std::string objects;
  std::string streams;
  for (int i = 0; i < kCount; ++i) {
    const char* separator = i > 0 ? ", \"" : "\"";
    objects.append(separator).append(name('O', i)).append("\": {\"slots\": {\"n\": ");
    objects.append(std::to_string(i)).append("}}");
    streams.append(separator).append(name('S', i)).append("\": {}");
  }
  std::string json = R"({"project": {}, "databases": {"D": {)" + objects +
                     R"(}}, "streams": {"PROCESS": {)" + streams + "}}}";
  std::string error;
  auto session = standin::Session::LoadText(json, "large.json", &error);
  ASSERT_NE(session, nullptr) << error;
  const standin::Store& store = session->GetStore();
  const auto& loaded = store.FindDatabase("D")->Objects();
  ASSERT_EQ(loaded.size(), static_cast<std::size_t>(kCount));
  const auto& loaded_streams = store.FindDatabase(standin::StreamDatabaseName(3005))->Objects();
  ASSERT_EQ(loaded_streams.size(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(loaded[i].Name(), name('O', i));
    ASSERT_EQ(*loaded[i].FindSlot("n"), standin::Value::Number(i));
    ASSERT_EQ(loaded_streams[i].Name(), name('S', i));
  }
  std::string saved = session->SaveText();
  auto reloaded = standin::Session::LoadText(saved, "saved.json", &error);
  ASSERT_NE(reloaded, nullptr) << error;
  EXPECT_TRUE(store.SameContent(reloaded->GetStore()));
  EXPECT_EQ(reloaded->SaveText(), saved);
}

TEST(HostDocument, EverySlotKindWrittenByTheModuleSurvivesSaveAndLoad) {
  auto session = host_test::InstallFixture(kPlant);
  CkvGenericObject size(host_test::kPlantInstance, "SIZE", "NEW ITEM", 1, nullptr, 0);
  CStrList items;
  items.Append("one");
  items.Append("two");
  ASSERT_EQ(size.SetValue("text", "a\nb"), 1);
  ASSERT_EQ(size.SetValue("bare", 0.1 + 0.2, ""), 1);  // needs all 17 digits to read back
  ASSERT_EQ(size.SetValue("with units", 12.5, "FEET"), 1);
  ASSERT_EQ(size.SetValue("list", items), 1);
  ASSERT_EQ(size.SetValue("empty", ""), 1);
  std::string saved = session->SaveText();

  std::string error;
  auto reloaded = standin::Session::LoadText(saved, "saved.json", &error);
  ASSERT_NE(reloaded, nullptr) << error;
  EXPECT_TRUE(session->GetStore().SameContent(reloaded->GetStore()));
  const standin::Object* object = reloaded->GetStore().FindObject("size", "new item");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(*object->FindSlot("text"), standin::Value::Text("a\nb"));
  EXPECT_EQ(*object->FindSlot("bare"), standin::Value::Number(0.1 + 0.2));
  EXPECT_EQ(*object->FindSlot("with units"), standin::Value::Number(12.5, "FEET"));
  EXPECT_EQ(*object->FindSlot("list"), standin::Value::List({"one", "two"}));
  EXPECT_EQ(*object->FindSlot("empty"), standin::Value::Text(""));
}

// 2^53 + 1 has no double of its own: kept as written while nothing changes it.
TEST(HostDocument, WholeNumbersNothingChangedAreSavedAsLoaded) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(, "databases": { "D": {
      "O": { "slots": { "big": 9007199254740993, "negative": -9007199254740993,
                        "with units": { "value": 9007199254740993, "units": "LB" },
                        "changed": 9007199254740993 } } } })"));
  ASSERT_TRUE(session);
  CkvGenericObject object(1, "D", "O", 0, nullptr, 0);
  ASSERT_EQ(object.SetValue("changed", 5.0, ""), 1);
  const std::string saved = session->SaveText();
  EXPECT_NE(saved.find("\"big\": 9007199254740993"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"negative\": -9007199254740993"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"value\": 9007199254740993"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"changed\": 5"), std::string::npos) << saved;
}

// Whole numbers from 2^63 to 2^64 - 1 are kept as written too, and so are
// those past 64 bits (below -2^63, from 2^64 on) and a whole number beyond a
// double's exact range in a record copied through its value texts (as the
// size database's copy of the component record is).
TEST(HostDocument, WholeNumbersAreKeptExactlyAbove2To63AndThroughARecordCopy) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(, "databases": { "D": {
      "O": { "slots": { "top": 18446744073709551615, "past int64": 9223372036854775808,
                        "beyond 2^53": 9007199254740993, "negative": -9223372036854775808,
                        "with units": { "value": 9007199254740993, "units": "LB" },
                        "2^64": 18446744073709551616, "below -2^63": -9223372036854775809,
                        "30 digits": { "value": 123456789012345678901234567890, "units": "LB" },
                        "plain": 2.5, "whole": 12, "two to 53": 9007199254740992 } } } })"));
  ASSERT_TRUE(session);
  CkvGenericObject record(1, "D", "O", 0, nullptr, 0);
  CStrList names;
  CStrList values;
  ASSERT_EQ(record.LoadAllSlots(names, values, 0, 0), 1);
  CkvGenericObject copy(1, "D", "COPY", 1, nullptr, 0);
  ASSERT_EQ(copy.UnLoadAllSlots(names, values, 1), 1);
  const std::string saved = session->SaveText();
  for (const char* object : {"\"O\": {", "\"COPY\": {"}) {
    const std::string part = saved.substr(saved.find(object));
    SCOPED_TRACE(object);
    EXPECT_NE(part.find("\"top\": 18446744073709551615,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"past int64\": 9223372036854775808,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"beyond 2^53\": 9007199254740993,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"negative\": -9223372036854775808,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"value\": 9007199254740993,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"2^64\": 18446744073709551616,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"below -2^63\": -9223372036854775809,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"value\": 123456789012345678901234567890,"), std::string::npos)
        << saved;
    EXPECT_NE(part.find("\"plain\": 2.5,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"whole\": 12,"), std::string::npos) << saved;
    EXPECT_NE(part.find("\"two to 53\": 9007199254740992\n"), std::string::npos) << saved;
  }
  // The nearest double is what the number reads as.
  double number = 0.0;
  char units[8] = {};
  ASSERT_EQ(copy.GetValue("top", number, units, sizeof units), 1);
  EXPECT_EQ(number, 18446744073709551616.0);  // 2^64, the double nearest 2^64 - 1
  ASSERT_EQ(copy.GetValue("below -2^63", number, units, sizeof units), 1);
  EXPECT_EQ(number, -9223372036854775808.0);  // -2^63, the double nearest -2^63 - 1
  // A number changed since it was read is saved as the number it now is.
  ASSERT_EQ(record.SetValue("2^64", 5.0, ""), 1);
  EXPECT_NE(session->SaveText().find("\"2^64\": 5,"), std::string::npos);
}

// A module's fixed-size buffer may cut a character in two; the stray bytes
// are saved as U+FFFD so that the document saves and loads again.
TEST(HostDocument, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  auto session = host_test::InstallFixture(kPlant);
  CkvGenericObject size(host_test::kPlantInstance, "SIZE", "P-101", 1, nullptr, 0);
  ASSERT_EQ(size.SetValue("cut", "90 \xC2"), 1);  // "90 °" cut after the first byte of "°"
  std::string saved;
  ASSERT_NO_THROW(saved = session->SaveText());
  std::string error;
  auto reloaded = standin::Session::LoadText(saved, "saved.json", &error);
  ASSERT_NE(reloaded, nullptr) << error;
  EXPECT_EQ(*reloaded->GetStore().FindObject("SIZE", "P-101")->FindSlot("cut"),
            standin::Value::Text("90 \xEF\xBF\xBD"));  // U+FFFD in UTF-8
}

// Saving into a file -----------------------------------------------------------------------------

TEST(HostDocument, SaveFileWritesTheDocumentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  std::string path = folder.File("plant.json");
  std::string error;
  ASSERT_TRUE(session->SaveFile(path, &error)) << error;
  EXPECT_EQ(ReadFile(path), session->SaveText());
  EXPECT_EQ(folder.CountOthers("plant.json"), 0);
  // A second save replaces the file.
  CkvGenericObject pump(host_test::kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  ASSERT_EQ(pump.SetValue("Type", "B9"), 1);
  ASSERT_TRUE(session->SaveFile(path, &error)) << error;
  EXPECT_EQ(ReadFile(path), session->SaveText());
}

// A write that fails half way (the file size limit stops it) leaves the
// document as it was and no temporary file.
TEST(HostDocument, FailedSaveLeavesTheOriginalByteForByte) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  std::string path = folder.File("plant.json");
  const std::string original = "original bytes\n";
  {
    std::ofstream file(path, std::ios::binary);
    file << original;
  }
  struct rlimit limit = {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  struct rlimit small = limit;
  small.rlim_cur = 64;
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool saved = session->SaveFile(path, &error);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(error.rfind(path + ": cannot write the file: ", 0), 0u) << error;
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(folder.CountOthers("plant.json"), 0);
}

TEST(HostDocument, SaveKeepsThePermissionBitsAndWritesThroughALink) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  const std::string path = folder.File("plant.json");
  {
    std::ofstream file(path, std::ios::binary);
    file << "old\n";
  }
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  std::string error;
  ASSERT_TRUE(session->SaveFile(path, &error)) << error;
  struct stat saved = {};
  ASSERT_EQ(::stat(path.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0600u);

  // The link stays a link; its target (0640, in another folder) gets the
  // document and keeps its bits.
  fs::create_directory(folder.File("real"));
  const std::string target = folder.File("real/plant.json");
  {
    std::ofstream file(target, std::ios::binary);
    file << "old\n";
  }
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const std::string link = folder.File("link.json");
  fs::create_symlink("real/plant.json", link);
  ASSERT_TRUE(session->SaveFile(link, &error)) << error;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadFile(target), session->SaveText());
  ASSERT_EQ(::stat(target.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  int others = 0;
  for (const auto& entry : fs::directory_iterator(folder.File("real")))
    others += entry.path().filename() != "plant.json" ? 1 : 0;
  EXPECT_EQ(others, 0);
}

// Links planted where a temporary file used to be named (the document's name
// with ".tmp-<pid>") are never written through; the save's own temporary
// file gets a fresh name that says whose it is.
TEST(HostDocument, SaveNeverFollowsAPlantedLink) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  const std::string path = folder.File("plant.json");
  const std::string victim = folder.File("victim");
  {
    std::ofstream file(victim, std::ios::binary);
    file << "victim\n";
  }
  fs::create_symlink(victim, path + ".tmp-" + std::to_string(::getpid()));
  fs::create_symlink(victim, path + ".dimensor-tmp-XXXXXX");
  std::string error;
  ASSERT_TRUE(session->SaveFile(path, &error)) << error;
  EXPECT_EQ(ReadFile(victim), "victim\n");
  EXPECT_EQ(ReadFile(path), session->SaveText());
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
}

// The lock a run holds from load to save: a second run is refused at once.
TEST(HostDocument, LockedDocumentIsRefusedWhileAnotherSessionHoldsIt) {
  TempFolder folder;
  const std::string path = folder.File("plant.json");
  fs::copy_file(FixturePath(kPlant), path);
  std::string error;
  auto first = standin::Session::LoadFile(path, &error, /*hold_lock=*/true);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(standin::Session::LoadFile(path, &error, /*hold_lock=*/true), nullptr);
  EXPECT_EQ(error, path + ": is being sized by another run; try again when that run has finished");
  // Reading without the lock is not refused.
  EXPECT_NE(standin::Session::LoadFile(path, &error), nullptr) << error;
  // Once the first has saved and ended, the next run takes the new file.
  ASSERT_TRUE(first->SaveFile(path, &error)) << error;
  first.reset();
  EXPECT_NE(standin::Session::LoadFile(path, &error, /*hold_lock=*/true), nullptr) << error;
}

// A directory named as the document is said to be one.
TEST(HostDocument, DirectoryIsNotADocument) {
  TempFolder folder;
  std::string error;
  EXPECT_EQ(standin::Session::LoadFile(folder.File(""), &error), nullptr);
  EXPECT_NE(error.find(": is a directory"), std::string::npos) << error;
}

TEST(HostDocument, FailedSaveRemovesItsTemporaryFile) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  // A folder cannot be replaced by a file: the rename fails after writing.
  std::string path = folder.File("taken");
  fs::create_directory(path);
  std::string error;
  EXPECT_FALSE(session->SaveFile(path, &error));
  EXPECT_EQ(folder.CountOthers("taken"), 0);

  EXPECT_FALSE(session->SaveFile(folder.File("missing/plant.json"), &error));
  EXPECT_FALSE(fs::exists(folder.File("missing")));
}

// Another program replaces the document between load and save: the run
// refuses to save over what it never loaded, and removes its temporary file.
TEST(HostDocument, DocumentReplacedDuringTheRunIsNotSavedOver) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path, TempFolder& folder)> replace;
    const char* left;  // what the path holds afterwards ("" when it is gone)
  };
  const auto write = [](const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
  };
  const Case cases[] = {
      {"renamed over",
       [&](const std::string& path, TempFolder& folder) {
         write(folder.File("other"), "other\n");
         fs::rename(folder.File("other"), path);
       },
       "other\n"},
      {"rewritten in place",
       [&](const std::string& path, TempFolder&) { write(path, "rewritten\n"); }, "rewritten\n"},
      {"deleted", [](const std::string& path, TempFolder&) { fs::remove(path); }, ""},
      {"a link swapped in",
       [&](const std::string& path, TempFolder& folder) {
         write(folder.File("victim"), "victim\n");
         fs::remove(path);
         fs::create_symlink(folder.File("victim"), path);
       },
       "victim\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.File("plant.json");
    fs::copy_file(FixturePath(kPlant), path);
    std::string error;
    auto session = standin::Session::LoadFile(path, &error, /*hold_lock=*/true);
    ASSERT_NE(session, nullptr) << error;
    standin::Session::SetBeforeRenameHookForTests(
        [&](const std::string&) { c.replace(path, folder); });
    const bool saved = session->SaveFile(path, &error);
    standin::Session::SetBeforeRenameHookForTests(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error,
              path + ": was changed by another program during the run; nothing was saved");
    EXPECT_EQ(ReadFile(path), c.left);
    for (const auto& entry : fs::directory_iterator(folder.File("")))
      EXPECT_EQ(entry.path().filename().string().find(".dimensor-tmp-"), std::string::npos);
  }
}

// A document named through a link is saved to the file the link named when
// it was loaded; pointing the link elsewhere meanwhile changes nothing there.
TEST(HostDocument, LinkResolvedAtLoadIsWhereTheSaveGoes) {
  TempFolder folder;
  fs::create_directory(folder.File("real"));
  const std::string real = folder.File("real/plant.json");
  fs::copy_file(FixturePath(kPlant), real);
  const std::string link = folder.File("plant.json");
  fs::create_symlink(real, link);
  std::string error;
  auto session = standin::Session::LoadFile(link, &error, /*hold_lock=*/true);
  ASSERT_NE(session, nullptr) << error;
  {
    std::ofstream other(folder.File("other.json"), std::ios::binary);
    other << "other\n";
  }
  fs::remove(link);
  fs::create_symlink(folder.File("other.json"), link);
  ASSERT_TRUE(session->SaveFile(link, &error)) << error;
  EXPECT_EQ(ReadFile(real), session->SaveText());
  EXPECT_EQ(ReadFile(folder.File("other.json")), "other\n");
}

// A save that stops by an exception (out of memory) after its temporary
// file exists removes it.
TEST(HostDocument, SaveStoppedByAnExceptionRemovesItsTemporaryFile) {
  TempFolder folder;
  auto session = host_test::InstallFixture(kPlant);
  const std::string path = folder.File("plant.json");
  {
    std::ofstream file(path, std::ios::binary);
    file << "original\n";
  }
  standin::Session::SetBeforeRenameHookForTests([](const std::string&) { throw std::bad_alloc(); });
  std::string error;
  EXPECT_THROW(session->SaveFile(path, &error), std::bad_alloc);
  standin::Session::SetBeforeRenameHookForTests(nullptr);
  EXPECT_EQ(ReadFile(path), "original\n");
  EXPECT_EQ(folder.CountOthers("plant.json"), 0);
}

TEST(HostDocument, ReadOnlyIsTheUsersOwnWriteBit) {
  TempFolder folder;
  const std::string path = folder.File("plant.json");
  fs::copy_file(FixturePath(kPlant), path);
  EXPECT_FALSE(standin::Session::IsReadOnly(path));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(standin::Session::IsReadOnly(path));
  EXPECT_FALSE(standin::Session::IsReadOnly(folder.File("absent.json")));
}

}  // namespace
