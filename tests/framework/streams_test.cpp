// Tests of the CSizeEquip streams: class probe order, stream reads, the
// recorded stream lists, gathering from connectors and slots, largest flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_test_equip.h"
#include "framework/size_equip.h"
#include "host/kvlista.h"
#include "tests/support/doc_test_support.h"

namespace {

class StreamsTest : public data_test::DataAccessTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load("data_streams.json")); }
};

std::string Joined(void* list) {
  std::string text;
  for (int i = 0; i < list2_length(list); ++i) {
    if (i > 0) text += '|';
    text += list2_get_item(list, i, nullptr);
  }
  return text;
}

// Class probe and stream reads ------------------------------------------------

TEST_F(StreamsTest, ProbesUserProcessBeforeUtilityProcessAndPremap) {
  struct Case {
    const char* name;
    int result;
    const char* class_text;
    int class_id;
  };
  const Case cases[] = {
      {"DUP", 1, "USER ADDED PROCESS", 3305},  // also a process stream: 3305 wins
      {"U1", 1, "KVP ADDED UTILITY", 3105},
      {"A", 1, "PROCESS", 3005},
      {"P1", 1, "KVP ADDED PREMAP", 3205},
      {"NOSUCH", 0, "", 0},
  };
  for (const Case& c : cases) {
    char class_text[kNameLen] = {};
    int class_id = 0;
    EXPECT_EQ(equip_->lib_stream_type(c.name, class_text, class_id), c.result) << c.name;
    EXPECT_STREQ(class_text, c.class_text) << c.name;
    EXPECT_EQ(class_id, c.class_id) << c.name;
    EXPECT_EQ(equip_->GetStreamID(c.name), c.class_id) << c.name;
  }

  char preset[kNameLen] = "PRESET";
  int preset_id = 9;
  EXPECT_EQ(equip_->lib_stream_type("NOSUCH", preset, preset_id), 1);
  EXPECT_STREQ(preset, "PRESET");
  EXPECT_EQ(preset_id, 9);
}

TEST_F(StreamsTest, ReadsAStreamSlotOfTheGivenClass) {
  CkvSlot slot;
  EXPECT_NE(equip_->lib_get_stream_val("DUP", 3305, "ORIGIN", slot), 0);
  EXPECT_STREQ(slot.Text(), "user");
  slot.Clear();
  EXPECT_NE(equip_->lib_get_stream_val("DUP", 3005, "ORIGIN", slot), 0);
  EXPECT_STREQ(slot.Text(), "process");
  slot.Clear();
  EXPECT_EQ(equip_->lib_get_stream_val("DUP", KV_CLASS_SIM_BLOCK, "ORIGIN", slot), 0);
  EXPECT_EQ(equip_->lib_get_stream_val("DUP", 3305, "MISSING", slot), 0);
}

TEST_F(StreamsTest, RecordsEachStreamOnceWithItsClass) {
  EXPECT_EQ(equip_->AppendStreamToSinkList("A"), 1);
  EXPECT_EQ(equip_->AppendStreamToSinkList("A"), 1);
  ASSERT_EQ(equip_->sink_streams.GetLength(), 1);
  std::int64_t class_id = 0;
  EXPECT_STREQ(equip_->sink_streams.GetTextAt(0, &class_id), "A");
  EXPECT_EQ(class_id, 3005);

  EXPECT_EQ(equip_->AppendStreamToSourceList("U1"), 1);
  equip_->source_streams.GetTextAt(0, &class_id);
  EXPECT_EQ(class_id, 3105);

  EXPECT_EQ(equip_->AppendStreamToSinkList(""), 0);
  EXPECT_EQ(equip_->AppendStreamToSinkList("NOSUCH"), 0);
  EXPECT_EQ(equip_->sink_streams.GetLength(), 1);
}

// Gathering streams -----------------------------------------------------------

TEST_F(StreamsTest, GathersFromConnectorsElseFromTheSlot) {
  struct Case {
    int direction;
    const char* slot;
    const char* port;
    int result;
    const char* expected;
  };
  const Case cases[] = {
      // "inlet" and "INLET" match; "a  " is A again; a listed slot that is
      // missing is passed over. X2 and K2 are no streams of the document:
      // said, and left out of an item's inlets or exits (no connector is
      // written for them); a read by place (direction 0) keeps them.
      {1, "Exit stream", "INLET", 1, "A"},
      {1, "", "FEED", 1, "B"},
      {2, "", "DRAIN", 1, "X9"},
      {2, "Exit stream", "OUTLET", 1, "X1"},      // no connector there: the slot
      {2, "Block slot", "OUTLET", 1, "K1"},       // not in the record: the block
      {0, "Exit stream", "INLET", 1, "X1|X2"},    // direction 0 skips connectors
      {-1, "Exit stream", "INLET", 1, "X1"},
      {0, "Rate slot", "", 0, ""},                // 2.5 LB/H names no stream (warned)
      {0, "Count slot", "", 1, "3"},
      {0, "Name list", "", 1, "L1|L2"},
      {1, "No slot", "NOPORT", 0, ""},
  };
  for (const Case& c : cases) {
    void* list = nullptr;
    EXPECT_EQ(equip_->GetStreams(c.direction, c.slot, c.port, list), c.result) << c.slot;
    EXPECT_EQ(Joined(list), c.expected) << c.slot << " " << c.port;
    if (c.result == 0) {
      EXPECT_EQ(list, nullptr) << c.slot;
    }
    if (list != nullptr) list2_delete(list);
  }
  // The number with units is said, once.
  int said = 0;
  for (int i = 0; i < equip_->warnings.GetLength(); ++i)
    said += std::string(equip_->warnings.GetTextAt(i)) ==
            "\"Rate slot\" holds 2.5 LB/H, a number with units, where a stream name is wanted: "
            "it names no stream.";
  EXPECT_EQ(said, 1);
  for (const char* name : {"X2", "K2"}) {
    const std::string missing = std::string("The stream \"") + name + "\" named by \"" +
                                (name[0] == 'X' ? "Exit stream" : "Block slot") +
                                "\" is not a stream of the document.";
    EXPECT_TRUE(equip_->warnings.IsMember(missing.c_str())) << missing;
  }
}

// A text slot gives its lines: one line is one stream, a line break that
// ends the text opens none, an empty line in the middle is passed on as it
// stands, and a name that is no stream is still listed, with a warning.
TEST_F(StreamsTest, GathersTheLinesOfATextSlot) {
  struct Case {
    const char* stored;
    int result;
    const char* expected;
    bool warned;
  };
  const Case cases[] = {
      {"A", 1, "A", false},
      {"A\n", 1, "A", false},
      {"A\n\nB", 1, "A||B", false},
      // A name given twice (in any case of a to z) is one stream.
      {"A\nB\na\nA", 1, "A|B", false},
      {"NOSUCH", 1, "NOSUCH", true},
      {"", 0, "", false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(equip_->comp_object->SetValue("Text list", c.stored), 1);
    equip_->warnings.RemoveAll();
    void* list = nullptr;
    EXPECT_EQ(equip_->GetStreams(0, "Text list", "", list), c.result) << c.stored;
    EXPECT_EQ(Joined(list), c.expected) << c.stored;
    EXPECT_EQ(equip_->warnings.GetLength() > 0, c.warned) << c.stored;
    if (list != nullptr) list2_delete(list);
  }
}

TEST_F(StreamsTest, StringListFormAppendsOnlyWhenFound) {
  CStrList list;
  list.Append("keep");
  EXPECT_EQ(equip_->GetStreams(2, "Exit stream", "OUTLET", list), 1);
  EXPECT_EQ(list.Joined("|"), "keep|X1");
  EXPECT_EQ(equip_->GetStreams(1, "No slot", "NOPORT", list), 0);
  EXPECT_EQ(list.Joined("|"), "keep|X1");
}

TEST_F(StreamsTest, ChoosesTheLargestTotalMassFlow) {
  struct Case {
    std::vector<const char*> names;
    const char* expected;
  };
  const Case cases[] = {
      {{"F1", "F2"}, "F2"},
      {{"F1", "F3", "F2"}, "F3"},   // 1 lb/s = 3600 lb/h beats 2000 lb/h
      {{"F3", "F4"}, "F3"},         // equal flows: the first
      {{"F5", "F2"}, "F2"},         // a length is no flow, however large
      {{"Z1", "Z2", "NOSUCH"}, ""}, // zero, missing and no stream: none
      {{}, "untouched"},
  };
  for (const Case& c : cases) {
    void* list = list2_create();
    for (const char* name : c.names) list2_append_to_end(list, name, 0);
    char chosen[kStreamNameLen] = "untouched";
    equip_->lib_GetStreamWithMax_total_mass_flow(list, chosen);
    EXPECT_STREQ(chosen, c.expected);
    list2_delete(list);
  }
}

// Streams gathered from connectors are listed once each, in the order of
// the connectors, after what the caller's list held; names compare ignoring
// the case of a to z and trailing blanks. A few connectors and many (an item
// fed by thousands) list alike.
TEST_F(StreamsTest, GathersEachConnectedStreamOnceInConnectorOrder) {
  // Of 2n connectors, connector k names F<k> for k <= n, then "f<k-n>  "
  // (lower case, trailing blanks): each stream twice. Streams whose number
  // is a multiple of 4 are on port FEED, the others on INLET.
  struct Case {
    int streams;  // n
    const char* expected;
  };
  const Case cases[] = {
      // 8 connectors (scanned): F3 held already, F4 on FEED.
      {4, "F3|F1|F2"},
      // 40 connectors (hashed): F3 held, F4, F8, F12, F16 and F20 on FEED.
      {20, "F3|F1|F2|F5|F6|F7|F9|F10|F11|F13|F14|F15|F17|F18|F19"},
  };
  for (const Case& c : cases) {
    std::string names;
    for (int k = 1; k <= 2 * c.streams; ++k) {
      const bool second = k > c.streams;
      const int stream = second ? k - c.streams : k;
      const std::string line =
          (second ? "f" : "F") + std::to_string(stream) + (second ? "  " : "");
      const char* port = stream % 4 == 0 ? "FEED" : "INLET";
      const std::string slot = "_in__" + std::to_string(k);
      ASSERT_EQ(equip_->comp_object->SetValue(slot.c_str(),
                                              (line + "\nPROCESS\n" + port).c_str()),
                1);
      names += (names.empty() ? "" : "\n") + slot;
    }
    ASSERT_EQ(equip_->comp_object->SetValue("__STREAMS__IN", names.c_str()), 1);
    void* list = list2_create();
    list2_append_to_end(list, "F3", 0);
    EXPECT_EQ(equip_->GetStreams(1, "", "INLET", list), 1) << c.streams;
    EXPECT_EQ(Joined(list), c.expected) << c.streams;
    list2_delete(list);
  }
}

// A connector naming a stream the document does not hold lists nothing and
// refuses the item with an error naming the connector, its stream and its
// port, once; the streams of the other connectors are still listed.
TEST_F(StreamsTest, AConnectorNamingNoStreamRefusesTheItem) {
  EXPECT_FALSE(equip_->ConnectorStreamMissing());
  ASSERT_EQ(equip_->comp_object->SetValue("_in__5", "GONE\nPROCESS\nINLET"), 1);
  ASSERT_EQ(equip_->comp_object->SetValue("__STREAMS__IN",
                                          "_in__1\n_in__2\n_in__3\n_in__4\n_in__5"),
            1);
  for (int read = 0; read < 2; ++read) {
    void* list = nullptr;
    EXPECT_EQ(equip_->GetStreams(1, "Exit stream", "INLET", list), 1);
    EXPECT_EQ(Joined(list), "A");
    if (list != nullptr) list2_delete(list);
  }
  EXPECT_TRUE(equip_->ConnectorStreamMissing());
  EXPECT_EQ(doc_test::Lines(equip_->errors),
            std::vector<std::string>{
                "Connector \"_in__5\" names the stream \"GONE\" at port \"INLET\", which is not "
                "a stream of the document: the item is not sized and its connectors are kept."});
}

TEST_F(StreamsTest, FindsAConnectedStreamOnAnyPort) {
  EXPECT_EQ(equip_->lib_func_IsStreamInList(1, "a "), 1);
  EXPECT_EQ(equip_->lib_func_IsStreamInList(1, "B"), 1);
  EXPECT_EQ(equip_->lib_func_IsStreamInList(1, "X9"), 0);
  EXPECT_EQ(equip_->lib_func_IsStreamInList(2, "x9"), 1);
}

}  // namespace

namespace {

// The streams' lack, one step for every class: each stream of the list is
// named with the slots it does not hold of those asked for, once; a stream
// holding them all, or passed over, is not named.
TEST_F(StreamsTest, SaysEachStreamWithTheSlotsItLacks) {
  void* list = list2_create();
  for (const char* name : {"F1", "Z2", "DUP", "NOSUCH"}) list2_append_to_end(list, name, 0);
  equip_->warnings.RemoveAll();
  equip_->SayListedStreamsLack(list, {"TOTAL MASS FLOW", "ORIGIN"}, "the item has no flow.",
                               [](CkvStream& stream) { return std::string(stream.Name()) == "DUP"; });
  equip_->SayListedStreamsLack(list, {"TOTAL MASS FLOW", "ORIGIN"}, "the item has no flow.");
  EXPECT_EQ(equip_->warnings.Joined("|"),
            "Stream \"F1\" gives no \"ORIGIN\": the item has no flow.|"
            "Stream \"Z2\" gives no \"TOTAL MASS FLOW\" or \"ORIGIN\": the item has no flow.|"
            "Stream \"DUP\" gives no \"TOTAL MASS FLOW\": the item has no flow.");
  list2_delete(list);
}

}  // namespace
