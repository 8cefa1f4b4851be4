// Tests of the CSizeEquip value look-up: search order, slot kinds, unit
// conversion, the answer-by-output rule, the text routines and the power.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "framework/size_equip.h"
#include "host/kvlista.h"
#include "host/standin/store.h"
#include "data_test_equip.h"

namespace {

using data_test::DataAccessTest;

constexpr const char* kDatabases = "COMPDB\nPROC\nKVPPROJ\nKVPPROC";
constexpr const char* kObjects = "C1\nB1\nS1";

class LookupTest : public DataAccessTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json")); }
};

// Search order ----------------------------------------------------------------

TEST_F(LookupTest, SearchesComponentBlockStreamsThenDatabases) {
  struct Case {
    const char* slot;
    const char* objs;
    const char* expected;
  };
  const Case cases[] = {
      {"ORDER ALL", kObjects, "component"},     // component, block and stream hold it
      {"ORDER BLOCK", kObjects, "block"},       // the block alone
      {"ORDER STREAM", kObjects, "block"},      // block before streams
      {"ORDER SDB", kObjects, "stream"},        // streams before databases
      {"ORDER DB", kObjects, "proc-b1"},        // PROC is listed before KVPPROJ
      {"ORDER NAME", kObjects, "proc-s1"},      // databases are the outer loop
      {"SHARED", "C1", "component"},            // C1 is both component and stream
      {"STREAM ONLY", "C1", "stream-c1"},       // ... the stream answers what it lacks
  };
  for (const Case& c : cases) {
    char text[kNameLen] = {};
    EXPECT_EQ(equip_->lib_get_value_c(kDatabases, c.objs, c.slot, text, sizeof text, "inherit"),
              1)
        << c.slot;
    EXPECT_STREQ(text, c.expected) << c.slot;
  }
}

TEST_F(LookupTest, BlockUnderTheComponentsNameAnswersWhatTheRecordLacks) {
  // Component record, block and a process stream all named C1.
  const std::vector<data_test::Edit> block_named_c1 = {
      {R"("Type": "B1")", R"("Type": "C1")"}, {R"("blocks": { "B1")", R"("blocks": { "C1")"}};
  ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json", block_named_c1));
  ASSERT_STREQ(equip_->sim_block_name, "C1");
  struct Case {
    const char* slot;
    const char* expected;
  };
  const Case cases[] = {
      {"ORDER ALL", "component"},
      {"ORDER BLOCK", "block"},     // the record lacks it: the block, not the next name
      {"ORDER STREAM", "block"},    // ... still before the stream C1
      {"STREAM ONLY", "stream-c1"},
  };
  for (const Case& c : cases) {
    char text[kNameLen] = {};
    EXPECT_EQ(equip_->lib_get_value_c(kDatabases, "C1", c.slot, text, sizeof text, "inherit"), 1)
        << c.slot;
    EXPECT_STREQ(text, c.expected) << c.slot;
  }
}

// An item's searches keep their views of the listed databases' objects from
// one search to the next: every change of the objects between two searches
// must be seen by the next one.
TEST_F(LookupTest, SearchSeesObjectsAndDatabasesChangedBetweenSearches) {
  const auto search = [&](const char* objs) {
    char text[kNameLen] = {};
    equip_->lib_get_value_c(kDatabases, objs, "NEW SLOT", text, sizeof text, "inherit");
    return std::string(text);
  };
  const auto write = [](const char* database, const char* object, const char* text) {
    CkvGenericObject view(1, database, object, 1, nullptr, 0);
    return view.SetValue("NEW SLOT", text);
  };
  EXPECT_EQ(search(kObjects), "");
  // An object created in a listed database (KVPPROC held no S1).
  ASSERT_EQ(write("KVPPROC", "S1", "kvpproc-s1"), 1);
  EXPECT_EQ(search(kObjects), "kvpproc-s1");
  // A slot written into an object that the earlier searches read.
  ASSERT_EQ(write("PROC", "B1", "proc-b1"), 1);
  EXPECT_EQ(search(kObjects), "proc-b1");
  // A listed database deleted, then made again with the object.
  CkvODB proc(1, "PROC", 1);
  ASSERT_EQ(proc.Delete(), 1);
  EXPECT_EQ(search(kObjects), "kvpproc-s1");
  ASSERT_EQ(proc.Create(), 1);
  ASSERT_EQ(write("PROC", "B1", "proc-b1 again"), 1);
  EXPECT_EQ(search(kObjects), "proc-b1 again");
  // Other lists are searched as listed.
  EXPECT_EQ(search("S1"), "kvpproc-s1");
  EXPECT_EQ(search(kObjects), "proc-b1 again");
  // An object removed from a listed database.
  ASSERT_TRUE(session_->GetStore().FindDatabase("KVPPROC")->Remove("S1"));
  EXPECT_EQ(search("S1"), "");
}

// The searches keep a view of each listed name's stream too: a stream
// written, added in a class probed before it, or removed between two
// searches is seen by the next one.
TEST_F(LookupTest, SearchSeesStreamsChangedBetweenSearches) {
  const auto search = [&](const char* slot) {
    char text[kNameLen] = {};
    equip_->lib_get_value_c(kDatabases, "S1", slot, text, sizeof text, "inherit");
    return std::string(text);
  };
  const auto write = [&](int class_id, const char* slot, const char* text) {
    CkvStream view("S1", class_id, equip_->project, 1);
    return view.SetValue(slot, text);
  };
  const auto remove = [&](int class_id) {
    return session_->GetStore()
        .FindDatabase(standin::StreamDatabaseName(class_id))
        ->Remove("S1");
  };
  EXPECT_EQ(search("ORDER SDB"), "stream");
  // A slot written into the stream the search read.
  ASSERT_EQ(write(KV_CLASS_PROCESS_STREAM, "ORDER SDB", "stream again"), 1);
  EXPECT_EQ(search("ORDER SDB"), "stream again");
  // A user-added stream of the same name shadows the simulated one, for
  // the slots it holds and those it lacks alike.
  ASSERT_EQ(write(KV_CLASS_USER_PROCESS_STREAM, "ORDER SDB", "user stream"), 1);
  EXPECT_EQ(search("ORDER SDB"), "user stream");
  EXPECT_EQ(search("ORDER STREAM"), "");
  // Removed again: the simulated stream answers.
  ASSERT_TRUE(remove(KV_CLASS_USER_PROCESS_STREAM));
  EXPECT_EQ(search("ORDER SDB"), "stream again");
  EXPECT_EQ(search("ORDER STREAM"), "stream");
  // No stream of that name left: only the databases' S1 answers.
  ASSERT_TRUE(remove(KV_CLASS_PROCESS_STREAM));
  EXPECT_EQ(search("ORDER SDB"), "");
  EXPECT_EQ(search("ORDER NAME"), "proc-s1");
}

// Which listed names are the item's own component and block follows the
// item's names, ignoring letter case, from one search to the next with the
// same lists.
TEST_F(LookupTest, OwnObjectsFollowTheItemsNamesBetweenSearches) {
  struct Case {
    const char* component_name;
    const char* block_name;
    const char* expected;
  };
  const Case cases[] = {
      {"C1", "B1", "block"},      // B1 is listed before C1
      {"C1", "X", "component"},   // the block is no listed name
      {"X", "X", "stream"},       // nor the component: S1 answers
      {"c1", "X", "component"},
      {"X", "b1", "block"},
      {"B1", "C1", "component"},  // the component record read under the first name
      {"C1", "B1", "block"},
  };
  for (const Case& c : cases) {
    CopyText(equip_->component_name, sizeof equip_->component_name, c.component_name);
    CopyText(equip_->sim_block_name, sizeof equip_->sim_block_name, c.block_name);
    char text[kNameLen] = {};
    equip_->lib_get_value_c(kDatabases, "B1\nC1\nS1", "ORDER ALL", text, sizeof text,
                            "inherit");
    EXPECT_STREQ(text, c.expected) << c.component_name << " / " << c.block_name;
  }
}

// Text reads ------------------------------------------------------------------

TEST_F(LookupTest, TextOfEachSlotKind) {
  struct Case {
    const char* slot;
    const char* expected;
  };
  const Case cases[] = {
      {"NUMBER", "2"},        // 2.7 cut toward zero
      {"NEGATIVE", "-2"},     // -2.7 cut toward zero
      {"ZERO", "0"},
      {"LENGTH", "2"},        // units are not part of the text
      {"NAMES", "first\nsecond"},
      {"BIG", "1000000000000"},  // beyond an int, still its whole part
  };
  for (const Case& c : cases) {
    char text[kNameLen] = {};
    equip_->lib_get_value_c(kDatabases, kObjects, c.slot, text, sizeof text, "inherit");
    EXPECT_STREQ(text, c.expected) << c.slot;
  }
}

// A text slot reads back as its lines: a line break that ends the text
// opens no line of its own, one in the middle keeps an empty line.
TEST_F(LookupTest, TextOfLinesWrittenAsText) {
  struct Case {
    const char* stored;
    const char* expected;
  };
  const Case cases[] = {
      {"first\nsecond", "first\nsecond"},
      {"first\nsecond\n", "first\nsecond"},
      {"first\n\n", "first\n"},
      {"\nsecond", "\nsecond"},
      {"\n", "keep"},  // one empty line: nothing to say
  };
  for (const Case& c : cases) {
    ASSERT_EQ(equip_->comp_object->SetValue("LINES", c.stored), 1);
    char text[kNameLen] = "keep";
    equip_->lib_get_value_c(kDatabases, kObjects, "LINES", text, sizeof text, "inherit");
    EXPECT_STREQ(text, c.expected) << c.stored;
    std::strcpy(text, "keep");
    equip_->lib_get_value_c_api(equip_->comp_object, "LINES", text, sizeof text, "inherit");
    EXPECT_STREQ(text, c.expected) << c.stored;
  }
}

TEST_F(LookupTest, TextAnswerFollowsTheOutput) {
  char text[kNameLen] = "keep";
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "MISSING", text, sizeof text, ""), 1);
  EXPECT_STREQ(text, "keep");

  text[0] = '\0';
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "MISSING", text, sizeof text, ""), 0);

  std::strcpy(text, "keep");
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "", text, sizeof text, ""), 0);
  EXPECT_STREQ(text, "keep");

  char small[4] = {};
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "ORDER ALL", small, sizeof small, ""),
            1);
  EXPECT_STREQ(small, "com");
}

// Number reads ----------------------------------------------------------------

TEST_F(LookupTest, StoredNumberCountsOnlyWhenNotZero) {
  struct Case {
    const char* slot;
    double preset;
    int result;
    double value;
  };
  const Case cases[] = {
      {"NUMBER", 0.0, 1, 2.7},
      {"LENGTH", 0.0, 1, 2.0},  // taken as stored, no conversion
      {"ZERO", 5.0, 0, 0.0},    // a stored 0 is written and reads as missing
      {"SHARED", 5.0, 0, 5.0},  // a text is no number
      // A count written as the text of a whole number is that number.
      {"COUNT TEXT", 5.0, 1, 3.0},
      {"COUNT TEXT BLANKS", 0.0, 1, 12.0},
      {"HALF TEXT", 5.0, 0, 5.0},
      {"MISSING", 5.0, 0, 5.0},
      {"", 5.0, 0, 5.0},
  };
  for (const Case& c : cases) {
    double value = c.preset;
    EXPECT_EQ(equip_->lib_get_value_n(kDatabases, kObjects, c.slot, &value, "inherit"), c.result)
        << c.slot;
    EXPECT_DOUBLE_EQ(value, c.value) << c.slot;
  }
}

TEST_F(LookupTest, AdjustedNumberConvertsIntoTheWantedUnits) {
#ifdef DIMENSOR_CHECKED_READS
  GTEST_SKIP() << "A checking build stops on these bare reads of temperatures and pressures "
                  "(MeasureReadersTest.CheckingBuildStopsOnBareReadsOfAMeasure); the plain "
                  "build runs them.";
#endif
  struct Case {
    const char* slot;
    const char* objs;
    double preset;
    const char* units;
    int result;
    double value;
  };
  const Case cases[] = {
      {"LENGTH", kObjects, 0.0, "INCHES", 1, 24.0},          // 2 ft x 12 in/ft
      {"TEMPERATURE", kObjects, 0.0, "DEG F", 1, 212.0},     // water boils at 100 C = 212 F
      {"INHERITED", kObjects, 0.0, "INCHES", 1, 36.0},       // 3 ft from the parent object
      {"PLAIN", kObjects, 0.0, "INCHES", 1, 7.0},            // no units: already wanted ones
      {"LENGTH UNITS", kObjects, 2.0, "INCHES", 1, 24.0},    // text = units of the preset
      {"LIQUID MASS FLOW", "S1", 0.0, "LB/H", 1, 3600.0},    // 1 lb/s x 3600 s/h
      {"MISSING", kObjects, 5.0, "INCHES", 1, 5.0},          // a preset counts as found
      {"ZERO", kObjects, 5.0, "INCHES", 0, 0.0},             // a stored 0 as missing
      // Units of another dimension never convert: not found, the value stays.
      {"MASS FLOW", kObjects, 5.0, "INCHES", 0, 5.0},
      {"LENGTH", kObjects, 0.0, "LB/H", 0, 0.0},
      {"COUNT TEXT", kObjects, 0.0, "INCHES", 1, 3.0},       // a count is no units name
      {"LENGTH", kObjects, 0.0, "FEET", 1, 2.0},             // its own units: as stored
      {"LENGTH UNITS", kObjects, 2.0, "FEET", 1, 2.0},       // ... given by a text too
      {"LENGTH UNITS", kObjects, 2.0, "feet", 1, 2.0},       // another spelling of feet
      // A units name the table does not know converts into nothing, not even
      // into itself.
      {"ODD UNITS", kObjects, 5.0, "FURLONGS", 0, 5.0},
      {"ODD UNITS", kObjects, 5.0, "INCHES", 0, 5.0},
      {"", kObjects, 5.0, "INCHES", 0, 5.0},
  };
  for (const Case& c : cases) {
    double value = c.preset;
    EXPECT_EQ(equip_->lib_get_and_adjust(kDatabases, c.objs, c.slot, &value, c.units), c.result)
        << c.slot;
    EXPECT_NEAR(value, c.value, 1e-9 * std::fabs(c.value) + 1e-12) << c.slot;
  }
}

TEST_F(LookupTest, NumberAndUnitsAsStored) {
  struct Case {
    const char* slot;
    double preset;
    int result;
    double value;
    const char* units;
  };
  const Case cases[] = {
      {"LENGTH", 0.0, 1, 2.0, "FEET"},
      {"LENGTH UNITS", 4.0, 1, 4.0, "FEET"},  // a text slot gives the units alone
      {"LENGTH UNITS", 0.0, 0, 0.0, "FEET"},
      {"PLAIN", 0.0, 0, 7.0, ""},             // no units: not found
      {"MISSING", 0.0, 0, 0.0, ""},
  };
  for (const Case& c : cases) {
    double value = c.preset;
    char units[kNameLen] = {};
    EXPECT_EQ(equip_->lib_get_number_and_units(kDatabases, kObjects, c.slot, &value, units,
                                               sizeof units),
              c.result)
        << c.slot;
    EXPECT_DOUBLE_EQ(value, c.value) << c.slot;
    EXPECT_STREQ(units, c.units) << c.slot;
  }
}

// One-object reads ------------------------------------------------------------

TEST_F(LookupTest, OneObjectReadsNeedAValidObject) {
  CkvGenericObject absent(equip_->project, "COMPDB", "NO SUCH OBJECT", 0, nullptr, 0);
  for (CkvValueObject* object : {static_cast<CkvValueObject*>(nullptr),
                                 static_cast<CkvValueObject*>(&absent)}) {
    char text[kNameLen] = "keep";
    double value = 5.0;
    char units[kNameLen] = "U";
    EXPECT_EQ(equip_->lib_get_value_c_api(object, "ORDER ALL", text, sizeof text, ""), 0);
    EXPECT_EQ(equip_->lib_get_value_n_api(object, "NUMBER", &value, ""), 0);
    EXPECT_EQ(equip_->lib_get_number_and_units_api(object, "LENGTH", &value, units,
                                                   sizeof units),
              0);
    EXPECT_EQ(equip_->lib_get_and_adjust_api(object, "LENGTH", &value, "INCHES"), 0);
    EXPECT_STREQ(text, "keep");
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_STREQ(units, "U");
  }
}

TEST_F(LookupTest, OneObjectReadsFollowTheSearchRules) {
  CkvValueObject* component = equip_->comp_object;
  char text[kNameLen] = {};
  EXPECT_EQ(equip_->lib_get_value_c_api(component, "NEGATIVE", text, sizeof text, ""), 1);
  EXPECT_STREQ(text, "-2");

  double value = 0.0;
  EXPECT_EQ(equip_->lib_get_and_adjust_api(component, "INHERITED", &value, "INCHES"), 1);
  EXPECT_DOUBLE_EQ(value, 36.0);  // 3 ft x 12 in/ft, inherited from the parent

  value = 5.0;
  EXPECT_EQ(equip_->lib_get_value_n_api(component, "ZERO", &value, ""), 0);
  EXPECT_DOUBLE_EQ(value, 0.0);

  value = 0.0;
  char units[kNameLen] = {};
  EXPECT_EQ(equip_->lib_get_number_and_units_api(component, "LENGTH", &value, units,
                                                 sizeof units),
            1);
  EXPECT_DOUBLE_EQ(value, 2.0);
  EXPECT_STREQ(units, "FEET");

  CkvStream stream("S1", KV_CLASS_PROCESS_STREAM, equip_->project, 0);
  value = 0.0;
  EXPECT_EQ(equip_->lib_get_and_adjust_api(&stream, "LIQUID MASS FLOW", &value, "LB/H"), 1);
  EXPECT_DOUBLE_EQ(value, 3600.0);  // 1 lb/s x 3600 s/h
}

// A stream state no fluid can have is not used, in whatever units it is
// asked for; other states and other measures convert as usual. Two rounds
// over more spellings than the reader keeps in mind at once.
TEST_F(LookupTest, ImpossibleStreamStatesInEveryUnitsAsked) {
#ifdef DIMENSOR_CHECKED_READS
  GTEST_SKIP() << "A checking build stops on these bare reads of temperatures and pressures "
                  "(MeasureReadersTest.CheckingBuildStopsOnBareReadsOfAMeasure); the plain "
                  "build runs them.";
#endif
  CkvStream stream("S1", KV_CLASS_PROCESS_STREAM, equip_->project, 0);
  ASSERT_EQ(stream.SetValue("COLD", -500.0, "DEG F"), 1);
  ASSERT_EQ(stream.SetValue("WARM", 100.0, "DEG F"), 1);
  ASSERT_EQ(stream.SetValue("VACUUM", -20.0, "PSIG"), 1);
  ASSERT_EQ(stream.SetValue("FLOW", 360.0, "LB/H"), 1);
  struct Case {
    const char* slot;
    const char* units;
    int result;
    double value;  // from a preset of 7
  };
  const Case cases[] = {
      {"COLD", "DEG F", 0, 7.0},  // -500 F = -40.33 R, below absolute zero
      {"COLD", "DEG C", 0, 7.0},
      {"COLD", "K", 0, 7.0},
      {"COLD", "", 0, 7.0},       // in the stored units
      {"WARM", "DEG C", 1, 37.77777777777778},  // (100 - 32) x 5/9
      {"WARM", "DEG R", 1, 559.67},             // 100 + 459.67
      {"VACUUM", "PSIA", 0, 7.0},  // -20 PSIG = -20 + 14.696 = -5.304 PSIA
      {"VACUUM", "PSIG", 0, 7.0},
      {"VACUUM", "KPA", 0, 7.0},
      {"VACUUM", "", 0, 7.0},
      {"FLOW", "KG/H", 1, 163.2932532},  // 360 lb/h x 0.45359237 kg/lb
      {"FLOW", "LB/H", 1, 360.0},
      {"WARM", "BAR", 0, 7.0},  // units of another measure: not found
      {"WARM", "FEET", 0, 7.0},
      {"WARM", "INCHES", 0, 7.0},
      {"WARM", "DEG F", 1, 100.0},
      {"WARM", "DEG K", 1, 310.92777777777775},  // (100 - 32) x 5/9 + 273.15
      {"VACUUM", "BAR", 0, 7.0},
      {"VACUUM", "BARG", 0, 7.0},
      {"VACUUM", "ATM", 0, 7.0},
      {"VACUUM", "KG/CM2", 0, 7.0},
      {"VACUUM", "KPAG", 0, 7.0},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      double value = 7.0;
      EXPECT_EQ(equip_->lib_get_and_adjust_api(&stream, c.slot, &value, c.units), c.result)
          << c.slot << " in " << c.units << ", round " << round;
      EXPECT_NEAR(value, c.value, 1e-9 * std::fabs(c.value)) << c.slot << " in " << c.units;
    }
  }
  // Each is shown as the stream holds it, whatever units it was asked in.
  EXPECT_TRUE(equip_->warnings.IsMember(
      "Stream \"S1\": \"COLD\" of -500 DEG F is below absolute zero and is not used."));
  EXPECT_TRUE(equip_->warnings.IsMember(
      "Stream \"S1\": \"VACUUM\" of -20 PSIG is not above zero absolute pressure and is "
      "not used."));
}

// Whole objects and messages --------------------------------------------------

TEST_F(LookupTest, LoadsAllSlotsFromTheFirstDatabaseHoldingTheObject) {
  void* names = nullptr;
  void* values = nullptr;
  EXPECT_EQ(equip_->lib_lo_load_list2_all("NOPE\nPROC\nKVPPROJ", "LOADME", &names, &values), 1);
  ASSERT_EQ(list2_length(names), 2);
  EXPECT_STREQ(list2_get_item(names, 0, nullptr), "FIRST");
  EXPECT_STREQ(list2_get_item(values, 0, nullptr), "one");
  EXPECT_STREQ(list2_get_item(values, 1, nullptr), "4\nPSIA");
  if (names != nullptr) list2_delete(names);
  if (values != nullptr) list2_delete(values);

  names = values = nullptr;
  EXPECT_EQ(equip_->lib_lo_load_list2_all(kDatabases, "NOWHERE", &names, &values), 0);
  if (names != nullptr) list2_delete(names);
  if (values != nullptr) list2_delete(values);

  EXPECT_EQ(equip_->lib_obj_exists(kDatabases, "ONLYPROJ"), 1);
  EXPECT_EQ(equip_->lib_obj_exists("COMPDB\nPROC", "ONLYPROJ"), 0);
}

TEST_F(LookupTest, WriteMessageStoresOrShowsTheTextAsData) {
  EXPECT_EQ(equip_->lib_func_write_msg("", "", "MESSAGE", "50% of %s done", 0), 1);
  char text[kNameLen] = {};
  EXPECT_TRUE(equip_->comp_object->GetValue("MESSAGE", text, sizeof text));
  EXPECT_STREQ(text, "50% of %s done");

  const std::size_t shown = session_->Output().printed.size();
  EXPECT_EQ(equip_->lib_func_write_msg("", "", "MESSAGE", "100% of %d done", 1), 1);
  ASSERT_EQ(session_->Output().printed.size(), shown + 1);
  EXPECT_EQ(session_->Output().printed.back(), "100% of %d done");

  EXPECT_EQ(equip_->lib_func_write_msg("", "", "OTHER", "nothing", 2), 1);
  EXPECT_EQ(session_->Output().printed.size(), shown + 1);
  EXPECT_FALSE(equip_->comp_object->GetValue("OTHER", text, sizeof text));
}

// Text routines and the power -------------------------------------------------

TEST(TextRoutines, TrimStringKeepsTheFirstLine) {
  const std::string long_line(300, 'x');
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"abc  ", "abc"},
      {"tab\t", "tab"},
      {"first  \nsecond", "first  "},  // the last line had no blanks to drop
      {"first\nsecond  ", "first"},
      {"", ""},
      {long_line + "\nnext", std::string(255, 'x')},
  };
  for (const Case& c : cases) {
    std::string buffer = c.text;
    CSizeEquip::TrimString(buffer.data());
    EXPECT_EQ(std::string(buffer.c_str()), c.expected) << c.text;
  }
}

TEST(TextRoutines, CopiesUpToTheStopCharacter) {
  struct Case {
    const char* text;
    std::size_t size;
    const char* copied;
    const char* rest;
  };
  const Case cases[] = {
      {"a,b", 16, "a", "b"},
      {"abc", 16, "abc", ""},
      {",x", 16, "", "x"},
      {"", 16, "", ""},
      {"abcdef,g", 3, "ab", "g"},  // cut to the destination, cursor still past the stop
  };
  for (const Case& c : cases) {
    char copied[16] = "garbage";
    const char* cursor = CSizeEquip::lib_func_get_str_upto_char(c.text, copied, c.size, ',');
    EXPECT_STREQ(copied, c.copied) << c.text;
    EXPECT_STREQ(cursor, c.rest) << c.text;
  }
}

TEST(PowerFunction, MatchesHandValues) {
  struct Case {
    double a;
    double b;
    double expected;
  };
  const Case cases[] = {
      {2.0, 0.0, 1.0},  {0.0, -1.0, 0.0}, {0.0, 2.0, 0.0},   {1.0, 5.0, 1.0},
      {2.0, -1.0, 0.5}, {10.0, 2.0, 100.0}, {4.0, 0.5, 2.0}, {10.0, -3.0, 0.001},
  };
  for (const Case& c : cases) {
    // ln 10 is carried to ten digits: about eleven significant digits agree.
    EXPECT_NEAR(CSizeEquip::compiler_pow_double(c.a, c.b), c.expected, 1e-10 * c.expected + 1e-15)
        << c.a << "^" << c.b;
  }
  EXPECT_TRUE(std::isnan(CSizeEquip::compiler_pow_double(-2.0, 2.0)));
}

// A name quoted in a message is cut at 60 bytes, never inside a character.
TEST(NamePrefixForMessage, CutsBeforeACharacterThatWouldNotFitWhole) {
  const std::string e_acute = "\xC3\xA9";            // 2 bytes
  const std::string euro = "\xE2\x82\xAC";           // 3 bytes
  const std::string clef = "\xF0\x9D\x84\x9E";       // 4 bytes
  struct Case {
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {"short name", "short name"},
      {std::string(70, 'a'), std::string(60, 'a')},
      // 59 bytes then a 2-byte character across the limit: cut before it.
      {std::string(59, 'a') + e_acute + "bc", std::string(59, 'a')},
      // Exactly fitting: kept whole.
      {std::string(58, 'a') + e_acute + "bc", std::string(58, 'a') + e_acute},
      {std::string(58, 'a') + euro + "b", std::string(58, 'a')},
      {std::string(57, 'a') + clef + "b", std::string(57, 'a')},
      {std::string(56, 'a') + clef + "b", std::string(56, 'a') + clef},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data_access::NamePrefixForMessage(c.name.c_str()), c.expected) << c.name.size();
  }
  EXPECT_EQ(data_access::NamePrefixForMessage(nullptr), "");
}

}  // namespace

// The streams a message names: each quoted once, in the order first met,
// empty entries left out; a second list follows the first.
TEST(QuotedNames, EachNameOnceInOrder) {
  void* inlets = list2_create();
  void* exits = list2_create();
  for (const char* name : {"FEED", "", "RECYCLE", "FEED"}) list2_append_to_end(inlets, name, 0);
  for (const char* name : {"DIST", "RECYCLE", "BTMS"}) list2_append_to_end(exits, name, 0);
  EXPECT_EQ(data_access::QuotedNames(inlets), "\"FEED\", \"RECYCLE\"");
  EXPECT_EQ(data_access::QuotedNames(inlets, exits),
            "\"FEED\", \"RECYCLE\", \"DIST\", \"BTMS\"");
  EXPECT_EQ(data_access::QuotedNames(nullptr), "");
  // A name that only contains another is a name of its own.
  std::string names;
  for (const char* name : {"FEED-2", "FEED", "FEED-2"}) data_access::AppendQuotedName(names, name);
  EXPECT_EQ(names, "\"FEED-2\", \"FEED\"");
  list2_delete(inlets);
  list2_delete(exits);
}

// A message quoting names is filled in whole, however long the names: a
// name is never cut into another.
TEST(WholeMessage, FilledInAtItsWholeLength) {
  const std::string name(600, 'S');
  const std::string text = WholeMessage("Stream \"%s\" gives no \"%s\" (%d).", name.c_str(),
                                        "TEMPERATURE", 7);
  EXPECT_EQ(text, "Stream \"" + name + "\" gives no \"TEMPERATURE\" (7).");
  EXPECT_EQ(WholeMessage("%s", ""), "");
}
