// Tests of the stand-in list library and list loader: CStrList, list2_
// handles, text lists, name/value pairs and loading an object's slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "host_test_support.h"

namespace {

// Collects each item's text in order, from index 0 to GetLength() - 1, so a whole list compares
// with one EXPECT_EQ.
std::vector<std::string> Items(const CStrList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetLength(); ++i) items.emplace_back(list.GetTextAt(i));
  return items;
}

// Does the same for a list2_ handle, passing no data pointer since only texts are compared.
std::vector<std::string> HandleItems(void* handle) {
  std::vector<std::string> items;
  for (int i = 0; i < list2_length(handle); ++i)
    items.emplace_back(list2_get_item(handle, i, nullptr));
  return items;
}

// CStrList -------------------------------------------------------------------------

TEST(HostLists, AddTextListCutsAtTheSeparator) {
  // Each case pairs an input text with the items AddTextList must produce from it.
  struct SplitCase {
    const char* text;
    std::vector<std::string> items;
  };
  const SplitCase cases[] = {
      {"a\nb\nc", {"a", "b", "c"}},
      {"a\nb\n", {"a", "b"}},  // a trailing separator adds no empty item
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},            // a lone separator closes one empty item
      {"\na", {"", "a"}},
      {"abc", {"abc"}},
      {"", {}},
      {nullptr, {}},
  };
  for (const SplitCase& c : cases) {
    // Names the failing input in the trace, printing a null text as "(null)" because a null char
    // pointer cannot be streamed.
    SCOPED_TRACE(c.text ? c.text : "(null)");
    CStrList list;
    list.AddTextList(c.text, '\n');
    EXPECT_EQ(Items(list), c.items);
  }
}

TEST(HostLists, StrListAppendsJoinsAndCutsToTheBuffer) {
  CStrList list;
  // The second argument is the item's data word, read back both through GetTextAt's out pointer
  // and through GetData on the GetAt position.
  EXPECT_EQ(list.Append("S1", 3005), 1);
  list.Append("S2");
  EXPECT_EQ(list.IsMember("S1"), 1);
  EXPECT_EQ(list.IsMember("s1"), 0);  // case-sensitive
  std::int64_t data = 0;
  EXPECT_STREQ(list.GetTextAt(0, &data), "S1");
  EXPECT_EQ(data, 3005);
  EXPECT_EQ(list.GetData(list.GetAt(0)), 3005);
  // Index 2 is one past the last item and -1 is before the first; both give null.
  EXPECT_EQ(list.GetTextAt(2), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  // The length counts texts and separators without the terminator: 2 + 2 + 2 = 6.
  EXPECT_EQ(list.GetTextListLen(", "), 6u);  // "S1, S2"
  char buffer[5];
  // A 5-byte buffer holds 4 characters plus the terminator, so "S1, S2" is cut to "S1, " and the
  // call still gives 1.
  EXPECT_EQ(list.GetTextList(buffer, sizeof buffer, ", "), 1);
  EXPECT_STREQ(buffer, "S1, ");

  CStrList copy;
  copy.AppendList(list);
  // Appending a list to itself adds only the two items it held when the call began, giving four.
  copy.AppendList(copy);
  EXPECT_EQ(Items(copy), (std::vector<std::string>{"S1", "S2", "S1", "S2"}));
  copy.RemoveAll();
  EXPECT_EQ(copy.IsEmpty(), 1);
}

// list2_ handles ------------------------------------------------------------------------

TEST(HostLists, HandlesToleratesNullAndCompareIgnoringCase) {
  // Every entry point accepts a null handle: lengths and counts give 0, item and joined texts give
  // null, and delete does nothing.
  EXPECT_EQ(list2_length(nullptr), 0);
  EXPECT_EQ(list2_get_item(nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(list2_append_to_end(nullptr, "x", 0), 0);
  EXPECT_EQ(list2_member(nullptr, "x"), 0);
  EXPECT_EQ(list2_copy_s(nullptr, nullptr), 0);
  EXPECT_EQ(list2_to_list(nullptr), nullptr);
  list2_delete(nullptr);

  void* from = list2_create();
  void* to = list2_create();
  list2_append_to_end(from, "Feed", 7);
  list2_append_to_end(from, "Product", 0);
  // list2_member compares ignoring case, unlike CStrList::IsMember above.
  EXPECT_EQ(list2_member(from, "FEED"), 1);
  // copy_s fills `to` with both items and append_lists adds them again, so index 2 is "Feed" once
  // more with its data word 7.
  EXPECT_EQ(list2_copy_s(from, to), 1);
  EXPECT_EQ(list2_append_lists(to, from), 1);
  std::int64_t data = 0;
  EXPECT_STREQ(list2_get_item(to, 2, &data), "Feed");
  EXPECT_EQ(data, 7);
  // The joined text is given back with list_free; items are separated by newlines, with none after
  // the last.
  char* joined = list2_to_list(to);
  EXPECT_STREQ(joined, "Feed\nProduct\nFeed\nProduct");
  list_free(joined);
  list2_delete(from);
  list2_delete(to);
}

TEST(HostLists, PopFirstMovesOneLineAtATime) {
  // A writable array, since list_pop_first removes each line from the front of the text in place.
  char text[] = "first\nsecond line\nthird";
  // Eight bytes hold at most 7 characters, so "second line" comes out as "second " and the rest of
  // that line is dropped rather than popped next.
  char out[8];
  std::vector<std::string> popped;
  while (list_pop_first(text, out, sizeof out)) popped.emplace_back(out);
  EXPECT_EQ(popped, (std::vector<std::string>{"first", "second ", "third"}));  // cut to 7
  EXPECT_STREQ(text, "");
  EXPECT_EQ(list_pop_first(nullptr, out, sizeof out), 0);
}

// Name/value pairs ---------------------------------------------------------------------------

TEST(HostLists, SlotValuesByNameIgnoringCase) {
  void* names = list2_create();
  void* values = list2_create();
  // The last argument is the value's data word; a value text keeps its number and its units apart
  // with a newline.
  list2_add_slot_value(names, values, "Capacity", "176.28\nCFH", 0);
  list2_add_slot_value(names, values, "Count", "3", 5);
  list2_add_slot_value(names, values, "Material", "CS", 0);
  std::int64_t data = 0;
  EXPECT_STREQ(list2_get_slot_value(names, values, "count", &data), "3");
  EXPECT_EQ(data, 5);
  EXPECT_EQ(list2_get_slot_value(names, values, "missing", nullptr), nullptr);

  double number = 0.0;
  // Starts non-empty so the "Count" check shows the call clears the units when the value has none.
  char units[8] = "x";
  EXPECT_EQ(list2_get_slot_value_n(names, values, "CAPACITY", &number, units, sizeof units), 1);
  EXPECT_EQ(number, 176.28);
  EXPECT_STREQ(units, "CFH");
  EXPECT_EQ(list2_get_slot_value_n(names, values, "Count", &number, units, sizeof units), 1);
  EXPECT_EQ(number, 3.0);
  EXPECT_STREQ(units, "");
  // A value that is not a number gives 0.
  EXPECT_EQ(list2_get_slot_value_n(names, values, "Material", &number, units, sizeof units), 0);
  list2_delete(names);
  list2_delete(values);
}

TEST(HostLists, LoaderGivesAllSlotsAsValueTextsAndTrims) {
  // Trailing spaces in a slot name and a text let the trim step be checked; the loader below finds
  // database "D" and object "O" from lower-case names.
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "databases": { "D": { "O": { "slots": {
      "Head  ": { "value": 231.11105769230764, "units": "FEET" },
      "Count": 3, "Name": "P-1  ", "Ports": ["IN", "OUT"] } } } })"));
  void* names = nullptr;
  void* values = nullptr;
  // Both lists come back through the out pointers and are the caller's to delete.
  ASSERT_EQ(lo_load_list2_all("d", "o", &names, &values), 1);
  ASSERT_EQ(lo_load_list2_trim(names, values), 1);
  EXPECT_EQ(HandleItems(names), (std::vector<std::string>{"Head", "Count", "Name", "Ports"}));
  // A number keeps all its written digits, a value with units becomes number, newline, units, and
  // a list becomes its items joined by newlines.
  EXPECT_EQ(HandleItems(values),
            (std::vector<std::string>{"231.11105769230764\nFEET", "3", "P-1", "IN\nOUT"}));
  // Each value keeps its slot's kind in its data word, trimmed or not.
  const std::int64_t kinds[] = {KV_SLOT_NUMBER, KV_SLOT_NUMBER, KV_SLOT_TEXT, KV_SLOT_LIST};
  for (int i = 0; i < list2_length(values); ++i) {
    std::int64_t data = -1;
    list2_get_item(values, i, &data);
    EXPECT_EQ(data, kinds[i]) << i;
  }
  list2_delete(names);
  list2_delete(values);

  // A missing object still hands out two lists for the caller to delete.
  names = values = nullptr;
  // Gives 0 yet still sets both handles to new empty lists.
  EXPECT_EQ(lo_load_list2_all("D", "NONE", &names, &values), 0);
  EXPECT_NE(names, nullptr);
  EXPECT_EQ(list2_length(names), 0);
  list2_delete(names);
  list2_delete(values);
}

}  // namespace
