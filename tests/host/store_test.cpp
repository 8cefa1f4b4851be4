// Tests of the stand-in object store: value views, inheritance, names that
// ignore case, creation by first write, slot order and database handles.
#include "host/standin/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/ucnv32.h"
#include "host_test_support.h"

namespace {

using host_test::InstallFixture;
using host_test::kPlantInstance;

constexpr const char* kPlant = "plant.json";

std::string TextOf(CkvValueObject& view, const char* slot, bool inherit = true) {
  char text[256] = "(none)";
  if (inherit) {
    view.GetValueWithInheritance(slot, text, sizeof text);
  } else {
    view.GetValue(slot, text, sizeof text);
  }
  return text;
}

std::vector<std::string> Items(const CStrList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetLength(); ++i) items.emplace_back(list.GetTextAt(i));
  return items;
}

// Inheritance -------------------------------------------------------------------

TEST(HostStore, InheritedSlotsComeFromTheParentChain) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  CkvGenericObject exchanger(kPlantInstance, "E201COMP", "E-201", 0, nullptr, 0);
  ASSERT_TRUE(pump.IsValid());
  // Parent in the same database, and parent named with another database.
  EXPECT_EQ(TextOf(pump, "Driver type"), "MOTOR");
  EXPECT_EQ(TextOf(exchanger, "Driver type"), "MOTOR");
  // Without inheritance only the object's own slots are seen.
  CkvSlot slot;
  EXPECT_EQ(pump.GetValue("Driver type", slot), 0);
  EXPECT_EQ(pump.GetValueWithInheritance("Driver type", slot), 1);
}

TEST(HostStore, ParentLoopEndsTheSearch) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "A": { "parent": "B", "slots": { "x": 1 } },
                          "B": { "parent": "a", "slots": {} } } })"));
  CkvGenericObject b(1, "D", "B", 0, nullptr, 0);
  CkvSlot slot;
  EXPECT_EQ(b.GetValueWithInheritance("x", slot), 1);
  EXPECT_EQ(b.GetValueWithInheritance("missing", slot), 0);
}

TEST(HostStore, StreamInheritsFromAnotherStreamOfItsClass) {
  auto session = InstallFixture(kPlant);
  CkvStream s2("S2", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  double value = 0.0;
  char units[32] = "";
  ASSERT_EQ(s2.GetValueWithInheritance("LIQUID MASS FLOW", value, units, sizeof units), 1);
  EXPECT_EQ(value, 10000.0);
  EXPECT_STREQ(units, "LB/H");
  ASSERT_EQ(s2.GetValueWithInheritance("PRESSURE", value, units, sizeof units), 1);
  EXPECT_EQ(value, 120.0);  // its own slot hides the parent's
}

// Names --------------------------------------------------------------------------

TEST(HostStore, NamesOfDatabasesObjectsAndSlotsIgnoreCase) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "p101comp", "p-101", 0, nullptr, 0);
  ASSERT_TRUE(pump.IsValid());
  EXPECT_EQ(TextOf(pump, "TYPE"), "B1");
  CkvSysGenericObject table(kPlantInstance, "c:/kvp/system/ZEDIVI", "liquid_line_gpm_fps_relation",
                            0, nullptr);
  EXPECT_TRUE(table.IsValid());
  EXPECT_EQ(TextOf(table, "500"), "5");
}

TEST(HostStore, ObjectsNeedTheCurrentProjectsUserInstance) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject other(kPlantInstance + 1, "P101COMP", "P-101", 0, nullptr, 0);
  EXPECT_EQ(other.IsValid(), 0);
  session->Uninstall();
  CkvGenericObject none(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  EXPECT_EQ(none.IsValid(), 0);
  EXPECT_EQ(TextOf(none, "Type"), "(none)");
}

// Live views -----------------------------------------------------------------------

TEST(HostStore, WriteThroughOneViewIsSeenThroughAnother) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject writer(kPlantInstance, "P101COMP", "P-101", 1, nullptr, 0);
  CkvGenericObject reader(session->Project(), "p101comp", "P-101", 0, nullptr, 0);
  CkvGenericObject child(kPlantInstance, "E201COMP", "E-201", 0, nullptr, 0);
  ASSERT_EQ(writer.SetValue("Type", "B2"), 1);
  EXPECT_EQ(TextOf(reader, "Type"), "B2");
  CkvGenericObject defaults(kPlantInstance, "P101COMP", "PUMP DEFAULTS", 0, nullptr, 0);
  ASSERT_EQ(defaults.SetValue("Driver type", "TURBINE"), 1);
  EXPECT_EQ(TextOf(child, "Driver type"), "TURBINE");
}

TEST(HostStore, FirstWriteCreatesAnObjectOpenedForWriting) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject read_only(kPlantInstance, "SIZE", "NEW", 0, nullptr, 0);
  EXPECT_EQ(read_only.IsValid(), 0);
  EXPECT_EQ(read_only.SetValue("x", "1"), 0);

  CkvGenericObject created(kPlantInstance, "SIZE", "NEW", 1, nullptr, 0);
  EXPECT_NE(created.IsValid(), 0);
  EXPECT_EQ(created.Exists(), 0);
  ASSERT_EQ(created.SetValue("x", 2.5, "FEET"), 1);
  EXPECT_EQ(created.Exists(), 1);
  EXPECT_EQ(read_only.IsValid(), 1);  // the other view sees the new object

  CkvGenericObject no_database(kPlantInstance, "NO SUCH DB", "NEW", 1, nullptr, 0);
  EXPECT_EQ(no_database.IsValid(), 0);
  EXPECT_EQ(no_database.SetValue("x", "1"), 0);
}

TEST(HostStore, ViewOutlivingItsSessionFindsNothing) {
  auto session = InstallFixture(kPlant);
  CkvStream stream("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  ASSERT_TRUE(stream.IsValid());
  session.reset();
  EXPECT_EQ(stream.IsValid(), 0);
  EXPECT_EQ(stream.SetValue("PRESSURE", 1.0, "PSIA"), 0);
}

// Slot order and kinds -----------------------------------------------------------------

TEST(HostStore, SlotsKeepLoadOrderAndRewritesKeepTheirPlace) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  ASSERT_EQ(pump.SetValue("Efficiency", 0.75, ""), 1);  // existing: stays in place
  ASSERT_EQ(pump.SetValue("Added", "new"), 1);          // new: last
  ASSERT_EQ(pump.DeleteSlots("Notes"), 1);
  CStrList names;
  CStrList values;
  ASSERT_EQ(pump.LoadAllSlots(names, values, 0, 0), 1);
  EXPECT_EQ(Items(names), (std::vector<std::string>{"object name", "Type", "Materials",
                                                    "Efficiency", "Design pressure", "Added"}));
  EXPECT_EQ(Items(values),
            (std::vector<std::string>{"P-101", "B1", "CS\nSS316", "0.75", "150\nPSIG", "new"}));
}

TEST(HostStore, EachSlotKindReadsBackInEveryForm) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  CkvSlot slot;
  ASSERT_EQ(pump.GetValue("Notes", slot), 1);
  EXPECT_TRUE(slot.IsText());
  EXPECT_EQ(Items(slot.List()), (std::vector<std::string>{"first line", "second line"}));
  ASSERT_EQ(pump.GetValue("Materials", slot), 1);
  EXPECT_TRUE(slot.IsList());
  EXPECT_EQ(Items(slot.List()), (std::vector<std::string>{"CS", "SS316"}));
  ASSERT_EQ(pump.GetValue("Design pressure", slot), 1);
  EXPECT_TRUE(slot.IsNumber() && slot.HasUnits());
  double psia = 0.0;
  ASSERT_EQ(slot.GetValueInUnits("PSIA", psia), 1);
  EXPECT_NEAR(psia, 164.696, 1e-9);  // 150 PSIG + 14.696 PSI atmosphere
  EXPECT_EQ(slot.GetValueInUnits("FEET", psia), 0);
  ASSERT_EQ(pump.GetValue("Efficiency", slot), 1);
  EXPECT_TRUE(slot.IsNumber() && !slot.HasUnits());

  // Text forms: a number alone, a list joined by line feeds, cut to the size.
  EXPECT_EQ(TextOf(pump, "Design pressure"), "150");
  EXPECT_EQ(TextOf(pump, "Materials"), "CS\nSS316");
  char small[4];
  ASSERT_EQ(pump.GetValue("object name", small, sizeof small), 1);
  EXPECT_STREQ(small, "P-1");
  // The number form reads a number with its units, and a text that is a number.
  double number = 0.0;
  char units[8] = "x";
  ASSERT_EQ(pump.GetValue("Design pressure", number, units, sizeof units), 1);
  EXPECT_EQ(number, 150.0);
  EXPECT_STREQ(units, "PSIG");
  EXPECT_EQ(pump.GetValue("Type", number, units, sizeof units), 0);
}

TEST(HostStore, UnknownUnitsAreRefusedOnWrite) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  EXPECT_EQ(pump.SetValue("Head", 10.0, "FURLONGS"), 0);
  EXPECT_EQ(TextOf(pump, "Head"), "(none)");
  EXPECT_EQ(pump.SetValue("Head", 10.0, "feet"), 1);
}

// JSON has no infinite numbers and no NaN: such a slot would be saved as
// null, and the document could not be loaded again.
TEST(HostStore, NumbersThatJsonCannotHoldAreRefusedOnWrite) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  const double refused[] = {std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (double number : refused) {
    EXPECT_EQ(pump.SetValue("Efficiency", number, ""), 0) << number;
    EXPECT_EQ(pump.SetValue("Head", number, "FEET"), 0) << number;
  }
  EXPECT_EQ(TextOf(pump, "Efficiency"), "0.7");
  EXPECT_EQ(TextOf(pump, "Head"), "(none)");
  EXPECT_EQ(pump.SetValue("Head", std::numeric_limits<double>::max(), "FEET"), 1);
}

TEST(HostStore, UnLoadAllSlotsTurnsValueTextsBackIntoTypedSlots) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject copy(kPlantInstance, "SIZE", "COPY", 1, nullptr, 0);
  CStrList names;
  CStrList values;
  const char* pairs[][2] = {
      {"with units", "2.5\nFEET"},
      {"bare", " 42 "},
      {"text", "hello"},
      {"not units", "12\nNOT A UNIT"},
      {"three lines", "1\nFEET\nmore"},
  };
  for (const auto& pair : pairs) {
    names.Append(pair[0]);
    values.Append(pair[1]);
  }
  ASSERT_EQ(copy.UnLoadAllSlots(names, values, 0), 1);
  struct Expected {
    const char* name;
    KV_SLOT_TYPE type;
    const char* units;
  };
  const Expected expected[] = {
      {"with units", KV_SLOT_NUMBER, "FEET"},
      {"bare", KV_SLOT_NUMBER, ""},
      {"text", KV_SLOT_TEXT, ""},
      {"not units", KV_SLOT_TEXT, ""},
      {"three lines", KV_SLOT_TEXT, ""},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    CkvSlot slot;
    ASSERT_EQ(copy.GetValue(e.name, slot), 1);
    EXPECT_EQ(slot.Type(), e.type);
    EXPECT_STREQ(slot.Units(), e.units);
  }
}

// A value text is read back by the kind in its data word: a text stays a
// text and a list a list whatever they look like; a number, or a word that
// names no kind (0 for lists from other sources, a stream's class id), is
// read by the look of the text.
TEST(HostStore, UnLoadAllSlotsReadsEachValueTextByTheKindInItsDataWord) {
  auto session = InstallFixture(kPlant);
  struct KindCase {
    const char* text;
    std::int64_t data;
    standin::Value value;
  };
  const KindCase cases[] = {
      {"100", KV_SLOT_TEXT, standin::Value::Text("100")},
      {"2.5\nFEET", KV_SLOT_TEXT, standin::Value::Text("2.5\nFEET")},
      {"100", KV_SLOT_NUMBER, standin::Value::Number(100.0)},
      {"2.5\nFEET", KV_SLOT_NUMBER, standin::Value::Number(2.5, "FEET")},
      {"not a number", KV_SLOT_NUMBER, standin::Value::Text("not a number")},
      {"a\n\nb\n", KV_SLOT_LIST, standin::Value::List({"a", "", "b", ""})},
      {"100", KV_SLOT_LIST, standin::Value::List({"100"})},
      {"", KV_SLOT_LIST, standin::Value::List({})},
      {"100", KV_SLOT_NONE, standin::Value::Number(100.0)},
      {"a\nb", KV_SLOT_NONE, standin::Value::Text("a\nb")},
      {"7", KV_CLASS_PROCESS_STREAM, standin::Value::Number(7.0)},
  };
  CStrList names;
  CStrList values;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    names.Append(("slot " + std::to_string(i)).c_str());
    values.Append(cases[i].text, cases[i].data);
  }
  CkvGenericObject copy(kPlantInstance, "SIZE", "KINDS", 1, nullptr, 0);
  ASSERT_EQ(copy.UnLoadAllSlots(names, values, 0), 1);
  const standin::Object* stored = session->GetStore().FindObject("SIZE", "KINDS");
  ASSERT_NE(stored, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const std::optional<standin::ValueView> value = stored->FindSlot("slot " + std::to_string(i));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, cases[i].value);
  }
}

// Copies a record through its value texts: all slots loaded, trimmed,
// written back.
void CopyThroughTexts(CkvValueObject& from, CkvValueObject& to) {
  CStrList names;
  CStrList values;
  ASSERT_EQ(from.LoadAllSlots(names, values, 0, 0), 1);
  ASSERT_EQ(lo_load_list2_trim(&names, &values), 1);
  ASSERT_EQ(to.UnLoadAllSlots(names, values, 1), 1);
}

// A record copied through its value texts keeps every slot's kind, and its
// numbers exactly.
TEST(HostStore, RecordCopyKeepsSlotKindsAndExactNumbers) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "O": { "slots": {
      "Tag": "100", "Lines": "a\nb", "Ports": ["IN", "", "OUT"], "One": ["x"],
      "Sum": 0.30000000000000004, "Third": { "value": 0.3333333333333333, "units": "FEET" },
      "Tiny": 1e-300, "Whole": 3 } } },
      "SIZE": {} })"));
  CkvGenericObject record(1, "D", "O", 0, nullptr, 0);
  CkvGenericObject copy(1, "SIZE", "O", 1, nullptr, 0);
  ASSERT_NO_FATAL_FAILURE(CopyThroughTexts(record, copy));

  const standin::Object* original = session->GetStore().FindObject("D", "O");
  const standin::Object* copied = session->GetStore().FindObject("SIZE", "O");
  ASSERT_NE(original, nullptr);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Slots(), original->Slots());
  // 0.1 + 0.2 and 1/3 need 17 and 16 significant digits to read back; the
  // shown text keeps its 15.
  EXPECT_EQ(*copied->FindSlot("Sum"), standin::Value::Number(0.1 + 0.2));
  EXPECT_EQ(*copied->FindSlot("Third"), standin::Value::Number(1.0 / 3.0, "FEET"));
  EXPECT_EQ(TextOf(copy, "Sum"), "0.3");
}

// The slot exactly as stored: ValueView's == ignores how a number was
// written and the sign of zero, which the saved document does not.
void ExpectSameSlots(const standin::Object& copied, const standin::Object& expected) {
  ASSERT_EQ(copied.Slots().size(), expected.Slots().size());
  for (std::size_t i = 0; i < expected.Slots().size(); ++i) {
    const standin::Slot got = copied.Slots()[i];
    const standin::Slot want = expected.Slots()[i];
    SCOPED_TRACE(std::string(want.name));
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::signbit(got.value.number), std::signbit(want.value.number));
    EXPECT_EQ(got.value.exact_whole, want.value.exact_whole);
    EXPECT_EQ(got.value.whole_digits, want.value.whole_digits);
  }
}

// The size database's copy of a record takes each value itself where its
// value text would read back the same, so it must store exactly what the
// copy through the texts (LoadAllSlots, trim, UnLoadAllSlots) stores: values
// their text changes included, and a record copied onto itself.
TEST(HostStore, DirectRecordCopyStoresWhatTheCopyThroughTextsStores) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "O": { "slots": {
      "Tag": "100", "Blank end ": "x \t", "Lines": "a\nb", "Ports": ["IN", "", "OUT"],
      "One": ["x"], "Lone empty": [""], "Blank item": ["a", "b "], "Empty end": ["a", ""],
      "Line in item": ["a\nb", "c"],
      "Sum": 0.30000000000000004, "Third": { "value": 0.3333333333333333, "units": "FEET" },
      "Minus zero": -0.0, "Tiny": 1e-300, "Subnormal": 1e-310, "Big": 1e300,
      "Two to 53": 9007199254740992.0, "Whole": 3, "Minus whole": -7,
      "Whole with units": { "value": 12, "units": "FEET" }, "Huge whole": 1152921504606846976,
      "Past 64 bits": 123456789012345678901234567890 } } },
      "SIZE": {} })"));
  standin::Store& store = session->GetStore();
  standin::Object* record = store.FindObject("D", "O");
  ASSERT_NE(record, nullptr);
  // Values no document spells: units the table does not know, units with a
  // trailing blank, a name that ends in a blank, a NUL in a text, a slot
  // without a value.
  record->SetSlot("Odd units", standin::ValueView::OfNumber(2.5, "NOT A UNIT"));
  record->SetSlot("Blank units", standin::ValueView::OfNumber(2.5, "FEET "));
  record->SetSlot("Name blank ", standin::ValueView::OfText("y"));
  record->SetSlot("No value", standin::ValueView{});
  record->SetSlot("Nul", standin::ValueView::OfText(std::string_view("a\0b", 3)));

  CkvGenericObject source(1, "D", "O", 0, nullptr, 0);
  CkvGenericObject through_texts(1, "SIZE", "TEXTS", 1, nullptr, 0);
  ASSERT_NO_FATAL_FAILURE(CopyThroughTexts(source, through_texts));
  CkvGenericObject direct(1, "SIZE", "DIRECT", 1, nullptr, 0);
  ASSERT_EQ(direct.CopyAllSlotsFrom(source), 1);
  const standin::Object* expected = store.FindObject("SIZE", "TEXTS");
  const standin::Object* copied = store.FindObject("SIZE", "DIRECT");
  ASSERT_NE(expected, nullptr);
  ASSERT_NE(copied, nullptr);
  ExpectSameSlots(*copied, *expected);
  // What the texts change, worked by hand: trailing blanks go, -0 is
  // written "0", 1e-310 reads as out of range and stays the text, units the
  // table does not know make the two lines a text, one empty item reads back
  // as none, a small whole number is a plain double, a big one stays exact.
  EXPECT_EQ(*copied->FindSlot("Blank end"), standin::Value::Text("x"));
  EXPECT_FALSE(std::signbit(copied->FindSlot("Minus zero")->number));
  EXPECT_EQ(*copied->FindSlot("Subnormal"), standin::Value::Text("1e-310"));
  EXPECT_EQ(*copied->FindSlot("Odd units"), standin::Value::Text("2.5\nNOT A UNIT"));
  EXPECT_EQ(*copied->FindSlot("Lone empty"), standin::Value::List({}));
  EXPECT_EQ(*copied->FindSlot("Blank item"), standin::Value::List({"a", "b"}));
  EXPECT_FALSE(copied->FindSlot("Whole")->exact_whole.has_value());
  EXPECT_EQ(copied->FindSlot("Huge whole")->exact_whole,
            (standin::Value::Whole{std::uint64_t{1} << 60, false}));

  // Onto itself: every text is taken before the first write. Adding the
  // twin moves the record.
  standin::Object& twin = store.FindDatabase("D")->Add("TWIN");
  for (const standin::Slot slot : store.FindObject("D", "O")->Slots())
    twin.SetSlot(slot.name, slot.value);
  CkvGenericObject twin_view(1, "D", "TWIN", 0, nullptr, 0);
  ASSERT_NO_FATAL_FAILURE(CopyThroughTexts(twin_view, twin_view));
  ASSERT_EQ(source.CopyAllSlotsFrom(source), 1);
  ExpectSameSlots(*store.FindObject("D", "O"), *store.FindObject("D", "TWIN"));
}

// A copy that leaves names out stores what the whole copy followed by their
// deletion stores: the target's own slots keep their places (one of the left
// out names among them goes), the rest follow in the source's order; a name
// is left out by its trimmed spelling, as the copy writes it.
bool IsLeftOutName(std::string_view name) {
  return standin::SameName(name, "Title") || standin::SameName(name, "object name") ||
         standin::SameName(name, "Not there");
}

TEST(HostStore, RecordCopyLeavingNamesOutEqualsCopyThenDelete) {
  const std::string target = R"({ "slots": {
      "First": "1", "TITLE": "old", "Tag": "old tag", "Last": 2 } })";
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "O": { "slots": {
      "Tag": "new tag", "Title ": "kept out", "Remarks": "r", "object name": "O",
      "Size": { "value": 3, "units": "FEET" } } } },
      "SIZE": { "WHOLE": )" + target + R"(, "LEFT": )" + target + R"( } })"));
  standin::Store& store = session->GetStore();
  CkvGenericObject source(1, "D", "O", 0, nullptr, 0);
  CkvGenericObject whole(1, "SIZE", "WHOLE", 1, nullptr, 0);
  ASSERT_EQ(whole.CopyAllSlotsFrom(source), 1);
  ASSERT_EQ(whole.DeleteSlotsWhere(IsLeftOutName), 1);
  CkvGenericObject left(1, "SIZE", "LEFT", 1, nullptr, 0);
  ASSERT_EQ(left.CopyAllSlotsFrom(source, IsLeftOutName), 1);
  ExpectSameSlots(*store.FindObject("SIZE", "LEFT"), *store.FindObject("SIZE", "WHOLE"));
  // By hand: First, Tag (new value), Last, then Remarks and Size.
  const std::vector<std::string> expected_order = {"First", "Tag", "Last", "Remarks", "Size"};
  std::vector<std::string> order;
  for (const standin::Slot slot : store.FindObject("SIZE", "LEFT")->Slots())
    order.emplace_back(slot.name);
  EXPECT_EQ(order, expected_order);
  EXPECT_EQ(TextOf(left, "Tag"), "new tag");

  // Onto itself the copy's trimmed "Title" goes, the untrimmed one stays.
  ASSERT_EQ(source.CopyAllSlotsFrom(source, IsLeftOutName), 1);
  const standin::Object* record = store.FindObject("D", "O");
  EXPECT_FALSE(record->FindSlot("Title").has_value());
  EXPECT_TRUE(record->FindSlot("Title ").has_value());
  EXPECT_FALSE(record->FindSlot("object name").has_value());
  EXPECT_EQ(TextOf(source, "Remarks"), "r");
  // A source that cannot be read deletes nothing.
  CkvGenericObject missing(1, "D", "MISSING", 0, nullptr, 0);
  ASSERT_EQ(whole.SetValue("Title", "again"), 1);
  EXPECT_EQ(whole.CopyAllSlotsFrom(missing, IsLeftOutName), 0);
  EXPECT_EQ(TextOf(whole, "Title"), "again");
}

// Slots picked by their names go, whatever their place; the rest stay in
// their order.
TEST(HostStore, SlotsPickedByNameAreDeleted) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "O": { "slots": {
      "Keep 1": "a", "Drop 1": "b", "Keep 2": "c", "drop 2": "d", "Drop 3": "e" } } } })"));
  standin::Store& store = session->GetStore();
  CkvGenericObject view(1, "D", "O", 0, nullptr, 0);
  ASSERT_EQ(view.DeleteSlotsWhere([](std::string_view name) {
    return name.size() > 4 && (name[0] == 'D' || name[0] == 'd');
  }), 1);
  std::vector<std::string> left;
  for (const standin::Slot slot : store.FindObject("D", "O")->Slots()) left.emplace_back(slot.name);
  EXPECT_EQ(left, (std::vector<std::string>{"Keep 1", "Keep 2"}));
  CkvGenericObject missing(1, "D", "MISSING", 0, nullptr, 0);
  EXPECT_EQ(missing.DeleteSlotsWhere([](std::string_view) { return true; }), 0);
}

// Database handles ------------------------------------------------------------------------

TEST(HostStore, DatabaseHandlesCreateOnlyWhenAllowedAndDelete) {
  auto session = InstallFixture(kPlant);
  CkvODB read_only(kPlantInstance, "NEWDB", 0);
  EXPECT_EQ(read_only.Exists(), 0);
  EXPECT_EQ(read_only.Create(), 0);
  CkvODB creator(kPlantInstance, "NEWDB", 1);
  ASSERT_EQ(creator.Create(), 1);
  EXPECT_EQ(read_only.Exists(), 1);

  CkvODB component(kPlantInstance, "P101COMP", 0);
  EXPECT_EQ(component.ObjectExists("p-101"), 1);
  EXPECT_EQ(component.ObjectExists("P-999"), 0);
  CStrList names;
  CStrList values;
  ASSERT_EQ(component.LoadAllSlots("equipment information", names, values, 0, 0), 1);
  EXPECT_EQ(Items(names),
            (std::vector<std::string>{"component name", "category code", "item type code"}));

  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  ASSERT_EQ(component.Delete(), 1);
  EXPECT_EQ(component.Exists(), 0);
  EXPECT_EQ(pump.IsValid(), 0);
  EXPECT_EQ(session->ComponentDatabases(), std::vector<std::string>{"E201COMP"});
}

TEST(HostStore, InstallationDatabaseIsFoundByPathThroughEitherHandle) {
  auto session = InstallFixture(kPlant);
  const char* path = "C:\\KVP\\SYSTEM\\zedivi";
  CkvSysODB system(kPlantInstance, path, 0);
  CkvODB by_path(kPlantInstance, path, 0);
  EXPECT_EQ(system.Exists(), 1);
  EXPECT_EQ(by_path.Exists(), 1);
  CkvGenericObject table(kPlantInstance, path, "LIQUID_LINE_GPM_FPS_RELATION", 0, nullptr, 0);
  EXPECT_EQ(TextOf(table, "100"), "3");
  // Creating what exists already adds no project database of that name.
  std::size_t databases = session->GetStore().Databases().size();
  CkvODB creator(kPlantInstance, path, 1);
  EXPECT_EQ(creator.Create(), 1);
  EXPECT_EQ(session->GetStore().Databases().size(), databases);
}

TEST(HostStore, ComponentDatabasesInDocumentOrder) {
  auto session = InstallFixture(kPlant);
  EXPECT_EQ(session->ComponentDatabases(), (std::vector<std::string>{"P101COMP", "E201COMP"}));
}

TEST(HostStore, HostAllocatorGivesObjectsDeletedThroughTheirBase) {
  auto session = InstallFixture(kPlant);
  CkvValueObject* object =
      new (0) CkvGenericObject(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->IsValid(), 1);
  EXPECT_STREQ(object->Fn(), "P101COMP");
  EXPECT_STREQ(object->Name(), "P-101");
  delete object;
}

}  // namespace

// The compact store -----------------------------------------------------------------------

namespace store_layout {

using standin::Value;

// Every kind of value, at the lengths where a text moves out of the slot
// (7 characters stay in it, 8 do not), reads back as it was written.
TEST(HostStoreLayout, EveryValueReadsBackAsWritten) {
  const Value cases[] = {
      Value::Text(""),
      Value::Text("1234567"),
      Value::Text("12345678"),
      Value::Text(std::string(300, 'x') + "\n" + "\xC3\xA9"),
      Value::Number(0.1 + 0.2),
      Value::Number(-2.5, "FEET"),
      Value::WholeNumber(-7, "PSIG"),
      Value::WholeNumber(std::numeric_limits<std::int64_t>::min()),
      Value::WholeNumber(Value::Whole{std::numeric_limits<std::uint64_t>::max(), false}),
      Value::List({}),
      Value::List({""}),
      Value::List({"IN", "", std::string(40, 'y'), "OUT"}),
  };
  standin::Store store;
  standin::Object& object = store.AddDatabase("D", standin::DatabaseKind::kProject).Add("O");
  for (std::size_t i = 0; i < std::size(cases); ++i)
    object.SetSlot("slot " + std::to_string(i), cases[i]);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const std::optional<standin::ValueView> read = object.FindSlot("slot " + std::to_string(i));
    ASSERT_TRUE(read.has_value());
    const Value back = read->ToValue();
    EXPECT_EQ(back, cases[i]);
    EXPECT_EQ(back.ExactWhole(), cases[i].ExactWhole());
    // Texts and items are followed by a NUL, for the host's C texts.
    if (read->kind == KV_SLOT_TEXT) {
      EXPECT_EQ(read->text.data()[read->text.size()], '\0');
    }
    for (std::string_view item : read->items) EXPECT_EQ(item.data()[item.size()], '\0');
  }
}

// A rewrite under another spelling keeps the first spelling and the place;
// units keep their own spelling however often they are shared.
TEST(HostStoreLayout, NamesIgnoreCaseAndKeepTheirSpelling) {
  standin::Store store;
  standin::Object& object = store.AddDatabase("D", standin::DatabaseKind::kProject).Add("O");
  object.SetSlot("Flow Rate", Value::Number(1.0, "FEET"));
  object.SetSlot("Head", Value::Number(2.0, "feet"));
  object.SetSlot("FLOW RATE", Value::Text("replaced"));
  ASSERT_EQ(object.Slots().size(), 2u);
  EXPECT_EQ(object.Slots()[0].name, "Flow Rate");
  EXPECT_EQ(object.Slots()[0].value.ToValue(), Value::Text("replaced"));
  EXPECT_EQ(object.FindSlot("head")->units, "feet");
  EXPECT_FALSE(object.FindSlot("Flow").has_value());
  EXPECT_FALSE(object.FindSlot("never written anywhere").has_value());
}

// A name asked again and again from one place is found in the slot of
// another object that was written under another spelling of it, once that
// spelling comes into the store after the name was first asked.
TEST(HostStoreLayout, NameAskedFromOnePlaceFindsASpellingAddedLater) {
  static constexpr std::string_view kMixed = "Flow Rate";
  static constexpr std::string_view kUpper = "FLOW RATE";
  standin::Store store;
  standin::Database& database = store.AddDatabase("D", standin::DatabaseKind::kProject);
  for (const char* object : {"First", "Second", "Third"}) database.Add(object);
  const auto number_in = [&](const char* object, std::string_view slot) {
    const std::optional<standin::ValueView> found = store.FindObject("D", object)->FindSlot(slot);
    return found ? found->number : -1.0;
  };
  // Written twice, so that the store knows the name by its place.
  store.FindObject("D", "First")->SetSlot(kMixed, Value::Number(1.0));
  store.FindObject("D", "Third")->SetSlot(kMixed, Value::Number(3.0));
  for (int round = 0; round < 3; ++round) EXPECT_EQ(number_in("First", kMixed), 1.0);
  store.FindObject("D", "Second")->SetSlot(kUpper, Value::Number(2.0));
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(number_in("Second", kMixed), 2.0);
    EXPECT_EQ(number_in("Second", kUpper), 2.0);
    EXPECT_EQ(number_in("First", kUpper), 1.0);
    EXPECT_EQ(number_in("First", kMixed), 1.0);
  }
}

// Names are remembered by the place in memory they were asked from: one
// buffer that holds another name each time (a name built per stage) must be
// answered by what it holds now, also in another spelling, also when it
// holds a name never written.
TEST(HostStoreLayout, NameAskedFromOneBufferIsFoundByWhatItHoldsNow) {
  standin::Store store;
  standin::Object& object = store.AddDatabase("D", standin::DatabaseKind::kProject).Add("O");
  object.SetSlot("Stage 1", Value::Text("one"));
  object.SetSlot("Stage 2", Value::Text("two"));
  char name[16] = "Stage 1";
  for (int round = 0; round < 2; ++round) {
    std::snprintf(name, sizeof name, "Stage 1");
    EXPECT_EQ(object.FindSlot(name)->text, "one");
    std::snprintf(name, sizeof name, "Stage 2");
    EXPECT_EQ(object.FindSlot(name)->text, "two");
    std::snprintf(name, sizeof name, "STAGE 1");
    EXPECT_EQ(object.FindSlot(name)->text, "one");
    std::snprintf(name, sizeof name, "Stage 3");
    EXPECT_FALSE(object.FindSlot(name).has_value());
  }
  // Written through the buffer, then read through it under each name.
  object.SetSlot(name, Value::Text("three"));
  EXPECT_EQ(object.FindSlot(name)->text, "three");
  std::snprintf(name, sizeof name, "Stage 2");
  object.SetSlot(name, Value::Text("two again"));
  EXPECT_EQ(object.FindSlot("Stage 2")->text, "two again");
  EXPECT_TRUE(object.DeleteSlot(name));
  EXPECT_FALSE(object.FindSlot(name).has_value());
  EXPECT_EQ(object.FindSlot("Stage 3")->text, "three");
}

// An object of many slots finds them by their names' folds: slots removed
// in a scattered order (each removal closes its gap in the index), others
// added and written again, and every name asked after each step under
// another letter case, against a plain record of what the object holds.
TEST(HostStoreLayout, ManySlotsAreFoundThroughRemovalsAndAdditions) {
  standin::Store store;
  standin::Database& database = store.AddDatabase("D", standin::DatabaseKind::kProject);
  database.Add("O");
  database.Add("Other");  // before either is held: adding may move them
  standin::Object& object = *database.Find("O");
  standin::Object& other = *database.Find("Other");
  std::map<int, int> held;  // slot number -> value
  const auto name = [](int n) { return "Slot " + std::to_string(n); };
  const auto shouted = [](int n) { return "SLOT " + std::to_string(n); };
  // Other names taken between them scatter the slots' folds, so that some
  // share a place in the index and its runs have gaps closed.
  std::mt19937 order(7);
  int others = 0;
  for (int n = 0; n < 400; ++n) {
    for (unsigned k = order() % 8; k > 0; --k)
      other.SetSlot("Other " + std::to_string(others++), Value::Number(0));
    if (n < 300) {
      object.SetSlot(name(n), Value::Number(n));
      held[n] = n;
    } else {
      other.SetSlot(name(n), Value::Number(0));  // taken, not held
    }
  }
  for (int step = 0; step < 400; ++step) {
    const int n = static_cast<int>(order() % 400);
    if (held.count(n) != 0 && order() % 3 != 0) {
      ASSERT_TRUE(object.DeleteSlot(shouted(n)));
      held.erase(n);
    } else {
      object.SetSlot(name(n), Value::Number(1000 + step));
      held[n] = 1000 + step;
    }
    if (step % 50 != 0 && step != 399) continue;
    for (int m = 0; m < 400; ++m) {
      SCOPED_TRACE(m);
      const std::optional<standin::ValueView> found = object.FindSlot(shouted(m));
      ASSERT_EQ(found.has_value(), held.count(m) != 0);
      if (found) {
        EXPECT_EQ(found->number, held[m]);
      }
    }
  }
  ASSERT_EQ(object.Slots().size(), held.size());
}

// Slots deleted together leave the object as deleting them one by one
// leaves it: the same slots in the same order, each name found or not as
// before, in objects below and above the size that has an index, with names
// asked twice, in another case, and not held.
TEST(HostStoreLayout, SlotsDeletedTogetherLeaveWhatOneByOneLeaves) {
  struct Case {
    int slots;
    std::vector<std::string> doomed;
    std::size_t deleted;
  };
  const Case cases[] = {
      {10, {"Slot 3", "SLOT 7", "slot 3", "Slot 99"}, 2},
      {10, {}, 0},
      {10, {"Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5", "Slot 6", "Slot 7",
            "Slot 8", "Slot 9"}, 10},
      // 60 slots: indexed. Slot 0 is the first, Slot 59 the last.
      {60, {"SLOT 59", "Slot 0", "slot 30", "Slot 31", "Slot 0", "Slot 60"}, 4},
      {60, {"Slot 12"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.doomed.size()) +
                 " names");
    standin::Store store;
    standin::Database& database = store.AddDatabase("D", standin::DatabaseKind::kProject);
    database.Add("One by one");
    database.Add("Together");
    standin::Object& one_by_one = *database.Find("One by one");
    standin::Object& together = *database.Find("Together");
    for (int n = 0; n < c.slots; ++n) {
      for (standin::Object* object : {&one_by_one, &together})
        object->SetSlot("Slot " + std::to_string(n), Value::Number(n));
    }
    for (const std::string& name : c.doomed) one_by_one.DeleteSlot(name);
    EXPECT_EQ(together.DeleteSlots(c.doomed.size(), [&](std::size_t i) { return c.doomed[i]; }),
              c.deleted);
    ASSERT_EQ(together.Slots().size(), one_by_one.Slots().size());
    for (std::size_t i = 0; i < together.Slots().size(); ++i)
      EXPECT_EQ(together.Slots()[i].name, one_by_one.Slots()[i].name) << i;
    // Then a slot added, and every name asked in another case.
    for (standin::Object* object : {&one_by_one, &together})
      object->SetSlot("Added", Value::Number(-1));
    for (int n = 0; n <= c.slots; ++n) {
      const std::string shouted = "SLOT " + std::to_string(n);
      const std::optional<standin::ValueView> found = together.FindSlot(shouted);
      ASSERT_EQ(found.has_value(), one_by_one.FindSlot(shouted).has_value()) << shouted;
      if (found) {
        EXPECT_EQ(found->number, n);
      }
    }
    EXPECT_EQ(together.FindSlot("ADDED")->number, -1);
  }
}

// Names that differ only in the case of a to z are one name to every index,
// whatever their length and wherever the letter stands; any other byte, and
// the length, tell names apart.
TEST(HostStoreLayout, NamesHashAndCompareAlikeIgnoringCaseOnly) {
  const standin::NameHash hash;
  for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 21u}) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int code = 0; code < 256; ++code) {
        std::string name(length, 'k');
        name[at] = static_cast<char>(code);
        std::string upper = name;
        if (code >= 'a' && code <= 'z') upper[at] = static_cast<char>(code - 'a' + 'A');
        ASSERT_EQ(hash(name), hash(upper)) << length << " " << at << " " << code;
        ASSERT_TRUE(standin::SameName(name, upper));
        const bool other_letter = upper[at] != 'K';
        EXPECT_EQ(standin::SameName(name, std::string(length, 'K')), !other_letter)
            << length << " " << at << " " << code;
      }
    }
    EXPECT_FALSE(standin::SameName(std::string(length, 'k'), std::string(length + 1, 'k')));
  }
  EXPECT_TRUE(standin::SameName("", std::string_view()));
}

// Every spelling keeps a number of its own and every name one fold (the
// number of its first spelling), through the table's growth, asked in any
// case and from new buffers; names whose hashes share the tag the table
// keeps are still two names.
TEST(HostStoreLayout, NameTableKeepsEverySpellingAndFoldsItsName) {
  standin::NameTable names;
  const auto [tagged, same_tag] = host_test::NamesOfOneTag();
  std::vector<std::string> firsts = {tagged, same_tag};
  for (int n = 0; n < 3000; ++n) firsts.push_back("Slot " + std::to_string(n));
  std::vector<std::uint32_t> ids;
  for (const std::string& name : firsts) ids.push_back(names.Intern(name));
  EXPECT_EQ(names.Intern(""), 0u);
  std::set<std::uint32_t> numbers(ids.begin(), ids.end());
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    SCOPED_TRACE(firsts[i]);
    const std::string shouted = standin::NameKey(firsts[i]);
    const std::uint32_t other = names.Intern(shouted);
    EXPECT_TRUE(numbers.insert(other).second);
    EXPECT_EQ(names.Fold(other), ids[i]);
    EXPECT_EQ(names.Text(other), shouted);
    EXPECT_EQ(names.Intern(std::string(firsts[i])), ids[i]);
    EXPECT_EQ(names.Fold(ids[i]), ids[i]);
    EXPECT_EQ(names.Text(ids[i]), firsts[i]);
    std::string mixed = firsts[i];
    mixed[1] = static_cast<char>(mixed[1] ^ 0x20);  // the second letter's case turned
    EXPECT_EQ(names.FindFold(mixed), ids[i]);
    EXPECT_EQ(names.FindFold(std::string(shouted)), ids[i]);
  }
  EXPECT_EQ(names.FindFold("Slot 3000"), std::nullopt);
  EXPECT_EQ(names.FindFold("Slot"), std::nullopt);
  EXPECT_EQ(names.FindFold(""), 0u);
}

// The table tries first the spelling that came next the time before, as a
// load asks each object's names in much the same order: asked mostly in one
// repeating order, now and then skipping, going back, or asking another
// spelling of the name it guesses (another case, a part of it, the empty
// text), every spelling keeps the number it got first.
TEST(HostStoreLayout, NameTableNumbersDoNotDependOnTheOrderAsked) {
  const std::vector<std::string> usual = {"Flow", "LB/H", "Head", "FEET", "Power", "HP"};
  const std::vector<std::string> others = {"HEAD", "Hea", "", "flow", "Feet", "Flow rate"};
  standin::NameTable names;
  std::map<std::string, std::uint32_t> first;  // spelling -> its number
  std::map<std::string, std::uint32_t> folds;  // name upper-cased -> its first number
  std::set<std::uint32_t> numbers;
  std::mt19937 random(43);
  std::size_t at = 0;
  for (int step = 0; step < 3000; ++step) {
    std::string text;
    if (random() % 5 != 0) {
      text = usual[at++ % usual.size()];
    } else {
      text = random() % 2 == 0 ? others[random() % others.size()] : usual[random() % usual.size()];
    }
    SCOPED_TRACE(testing::Message() << "step " << step << ": \"" << text << "\"");
    const std::uint32_t number = names.Intern(std::string(text));  // a new buffer each time
    const auto [known, added] = first.emplace(text, number);
    ASSERT_EQ(number, known->second);
    if (added) {
      ASSERT_TRUE(numbers.insert(number).second);
    }
    ASSERT_EQ(names.Text(number), text);
    ASSERT_EQ(names.Fold(number), folds.emplace(standin::NameKey(text), number).first->second);
  }
  EXPECT_EQ(first[""], 0u);
  EXPECT_EQ(first.size(), usual.size() + others.size());
}

// What an item wrote is listed once a slot, in the order of first writes,
// whatever the letter case of the later ones; writes to other objects are
// not its own, and each watch starts a new list.
TEST(HostStoreLayout, WatchedWritesListEachSlotOnceInTheOrderFirstWritten) {
  auto session = InstallFixture("plant.json");
  standin::Store& store = session->GetStore();
  store.AddDatabase("SIZED", standin::DatabaseKind::kProject);
  store.AddDatabase("OTHER", standin::DatabaseKind::kProject);
  CkvGenericObject item(kPlantInstance, "SIZED", "P-1", 1, nullptr, 0);
  CkvGenericObject other(kPlantInstance, "OTHER", "P-1", 1, nullptr, 0);
  char name[16] = "";
  for (int watch = 0; watch < 2; ++watch) {
    store.WatchWrites("sized", "p-1");
    ASSERT_EQ(item.SetValue("Head", 1.0, "FEET", 0), 1);
    ASSERT_EQ(other.SetValue("Flow", 2.0, "", 0), 1);
    std::snprintf(name, sizeof name, "Flow");
    ASSERT_EQ(item.SetValue(name, "x", 0), 1);
    std::snprintf(name, sizeof name, "HEAD");
    ASSERT_EQ(item.SetValue(name, 3.0, "FEET", 0), 1);
    ASSERT_EQ(item.SetValue("flow", "y", 0), 1);
    EXPECT_EQ(store.TakeWatchedWrites(), (std::vector<std::string>{"Head", "Flow"}));
    EXPECT_TRUE(store.TakeWatchedWrites().empty());
  }
  store.WatchWrites("", "");
  ASSERT_EQ(item.SetValue("Power", 4.0, "", 0), 1);
  EXPECT_TRUE(store.TakeWatchedWrites().empty());
}

// Past the number of entries searched in order, slots, objects and
// databases are found through their indexes, also after a removal moved the
// ones behind it.
TEST(HostStoreLayout, ManyNamesAreFoundAfterRemovals) {
  constexpr int kCount = 100;
  standin::Store store;
  for (int i = 0; i < kCount; ++i)
    store.AddDatabase("Database " + std::to_string(i), standin::DatabaseKind::kProject);
  // Adding databases moves them: this one is added last.
  standin::Database& database = store.AddDatabase("D", standin::DatabaseKind::kProject);
  for (int i = 0; i < kCount; ++i) {
    standin::Object& object = database.Add("Object " + std::to_string(i));
    for (int j = 0; j < kCount; ++j) object.SetSlot("Slot " + std::to_string(j), Value::Number(j));
  }
  ASSERT_TRUE(database.Remove("OBJECT 3"));
  ASSERT_TRUE(store.FindObject("d", "object 50")->DeleteSlot("slot 7"));
  ASSERT_TRUE(store.DeleteDatabase("database 9"));
  const standin::Database& moved = *store.FindDatabase("d");
  EXPECT_EQ(moved.Find("Object 3"), nullptr);
  EXPECT_EQ(store.FindDatabase("Database 9"), nullptr);
  EXPECT_FALSE(store.FindSlot("D", "Object 50", "Slot 7", false).has_value());
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    if (i != 9) {
      ASSERT_NE(store.FindDatabase("DATABASE " + std::to_string(i)), nullptr);
      EXPECT_EQ(store.FindDatabase("DATABASE " + std::to_string(i))->Name(),
                "Database " + std::to_string(i));
    }
    if (i == 3) continue;
    const standin::Object* object = moved.Find("object " + std::to_string(i));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Object " + std::to_string(i));
    for (int j = 0; j < kCount; ++j) {
      if (i == 50 && j == 7) continue;
      const std::optional<standin::ValueView> slot = object->FindSlot("SLOT " + std::to_string(j));
      ASSERT_TRUE(slot.has_value()) << j;
      EXPECT_EQ(slot->number, j);
    }
  }
}

// A database asked again and again by one spelling is found as it now
// stands: after it is added, after a database before it is removed (which
// moves it) and after it is removed itself.
TEST(HostStoreLayout, DatabaseAskedAgainIsFoundAsItNowStands) {
  standin::Store store;
  const auto name_of = [&](std::string_view asked) -> std::string {
    const standin::Database* found = store.FindDatabase(asked);
    return found != nullptr ? found->Name() : "(none)";
  };
  EXPECT_EQ(name_of("Later"), "(none)");
  store.AddDatabase("First", standin::DatabaseKind::kProject);
  store.AddDatabase("Later", standin::DatabaseKind::kProject);
  EXPECT_EQ(name_of("Later"), "Later");
  EXPECT_EQ(name_of("LATER"), "Later");
  store.FindDatabase("Later")->Add("Object");
  ASSERT_TRUE(store.DeleteDatabase("First"));
  EXPECT_EQ(name_of("First"), "(none)");
  EXPECT_EQ(name_of("Later"), "Later");
  EXPECT_NE(store.FindObject("Later", "Object"), nullptr);
  ASSERT_TRUE(store.DeleteDatabase("later"));
  EXPECT_EQ(name_of("Later"), "(none)");
  EXPECT_EQ(store.FindObject("Later", "Object"), nullptr);
  // Names of one length and one ending, as the databases of a run's items
  // have, stay apart.
  for (const char* name : {"ITEM 1-A", "ITEM 2-A", "#STREAM 3005", "#STREAM 3105"})
    store.AddDatabase(name, standin::DatabaseKind::kProject);
  for (const char* name : {"ITEM 1-A", "ITEM 2-A", "#STREAM 3005", "#STREAM 3105"})
    EXPECT_EQ(name_of(name), name);
  // A path that opens no database yet opens the installation database added
  // under it, and objects added between the asks change no answer.
  const std::string installed = standin::SystemDatabaseName("C:/Inst/Costs");
  EXPECT_EQ(name_of("C:/Inst/Costs"), "(none)");
  store.FindDatabase("ITEM 1-A")->Add("Object");
  EXPECT_EQ(name_of("ITEM 2-A"), "ITEM 2-A");
  store.AddDatabase(installed, standin::DatabaseKind::kSystem);
  EXPECT_EQ(name_of("C:/Inst/Costs"), installed);
  EXPECT_EQ(name_of("C:\\Inst\\Costs"), installed);
  ASSERT_TRUE(store.DeleteDatabase("ITEM 1-A"));
  EXPECT_EQ(name_of("ITEM 2-A"), "ITEM 2-A");
  EXPECT_EQ(name_of("C:/Inst/Costs"), installed);
}

// One slot read into again and again holds what the last read found, of
// whichever kind, and nothing of the reads before it.
TEST(HostStore, SlotReadIntoAgainHoldsOnlyTheLastValue) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  CkvSlot slot;
  for (const char* name : {"Design pressure", "Notes", "Materials", "Efficiency", "Notes",
                           "Design pressure", "Materials", "object name"}) {
    SCOPED_TRACE(name);
    CkvSlot fresh;
    ASSERT_EQ(pump.GetValue(name, fresh), 1);
    ASSERT_EQ(pump.GetValue(name, slot), 1);
    EXPECT_EQ(slot.Type(), fresh.Type());
    EXPECT_STREQ(slot.Text(), fresh.Text());
    EXPECT_EQ(slot.Number(), fresh.Number());
    EXPECT_STREQ(slot.Units(), fresh.Units());
    EXPECT_EQ(Items(slot.List()), Items(fresh.List()));
  }
  ASSERT_EQ(pump.GetValue("no such slot", slot), 0);
}

// A value read from the object it is written into stays whole although the
// write moves that object's slots: each new slot copies the one before it,
// and a slot is rewritten with its own value.
TEST(HostStoreLayout, SlotCopiedWithinItsObjectStaysWhole) {
  const std::string long_text(100, 'z');
  standin::Store store;
  standin::Object& object = store.AddDatabase("D", standin::DatabaseKind::kProject).Add("O");
  object.SetSlot("text 0", Value::Text(long_text));
  object.SetSlot("short 0", Value::Text("abc"));
  object.SetSlot("list 0", Value::List({"a", long_text}));
  for (int i = 1; i < 60; ++i) {
    for (const char* kind : {"text ", "short ", "list "}) {
      const std::string before = kind + std::to_string(i - 1);
      object.SetSlot(kind + std::to_string(i), *object.FindSlot(before));
      object.SetSlot(before, *object.FindSlot(before));
    }
  }
  EXPECT_EQ(object.FindSlot("TEXT 59")->ToValue(), Value::Text(long_text));
  EXPECT_EQ(object.FindSlot("short 0")->ToValue(), Value::Text("abc"));
  EXPECT_EQ(object.FindSlot("list 30")->ToValue(), Value::List({"a", long_text}));
}

// Slots copied into another store (with its own names and units) are equal
// to their source, and the source's going takes nothing of the copy with it.
TEST(HostStoreLayout, SlotsCopiedIntoAnotherStoreOutliveTheirSource) {
  auto target = std::make_unique<standin::Store>();
  standin::Object& copy = target->AddDatabase("E", standin::DatabaseKind::kProject).Add("C");
  copy.SetSlot("first here", Value::Number(1.0, "PSIA"));
  {
    standin::Store source;
    standin::Object& original = source.AddDatabase("D", standin::DatabaseKind::kProject).Add("O");
    original.SetSlot("Pressure", Value::Number(30.0, "PSIG"));
    original.SetSlot("Tag", Value::Text("a long tag of the original"));
    original.SetSlot("Ports", Value::List({"INLET", "OUTLET"}));
    for (const standin::Slot slot : original.Slots()) copy.SetSlot(slot.name, slot.value);
    std::vector<standin::Slot> copied(std::next(copy.Slots().begin()), copy.Slots().end());
    ASSERT_EQ(copied.size(), original.Slots().size());
    for (std::size_t i = 0; i < copied.size(); ++i) EXPECT_EQ(copied[i], original.Slots()[i]);
  }
  EXPECT_EQ(copy.FindSlot("pressure")->ToValue(), Value::Number(30.0, "PSIG"));
  EXPECT_EQ(copy.FindSlot("tag")->ToValue(), Value::Text("a long tag of the original"));
  EXPECT_EQ(copy.FindSlot("ports")->ToValue(), Value::List({"INLET", "OUTLET"}));
}

}  // namespace store_layout
