// Tests of the CSizeEquip ports: connector rewrite with and without the
// stream change marker, appending, bounded texts and stream disconnection.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data_test_equip.h"
#include "framework/host_lists.h"
#include "framework/size_equip.h"
#include "framework/stream_change_marker.h"
#include "host/kvapi.h"
#include "host/kvlista.h"

namespace {

constexpr const char* kAbsent = "<absent>";

class PortsTest : public data_test::DataAccessTest {
 protected:
  void TearDown() override {
    DataAccessTest::TearDown();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // Loads the fixture with its project folder in a fresh temporary folder,
  // holding the stream change marker when asked.
  void Load(bool marker, int zrq = 0, bool project_valid = true) {
    const std::string name =
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = std::filesystem::temp_directory_path() / ("dimensor_ports_" + name);
    std::filesystem::create_directories(folder_);
    if (marker) std::ofstream(folder_ / "KVPPROJ.qdw") << "";

    std::vector<data_test::Edit> edits = {{"@FOLDER@", "."},
                                          {"@ZRQ@", std::to_string(zrq)}};
    if (!project_valid)
      edits.push_back({R"("valid": true, "unit_set")", R"("valid": false, "unit_set")"});
    ASSERT_NO_FATAL_FAILURE(DataAccessTest::Load("data_ports.json", edits, 0, project_valid,
                                                 (folder_ / "data_ports.json").string()));
  }

  // A slot of the component record as text, or kAbsent.
  std::string Slot(const char* name) {
    char text[6000] = {};
    return equip_->comp_object->GetValue(name, text, sizeof text) ? text : kAbsent;
  }
  void SetSlot(const char* name, const char* text) { equip_->comp_object->SetValue(name, text); }
  // New inlet connectors of the streams, as a rewrite writes them.
  int AddNewInlets(std::initializer_list<const char*> names) {
    CStrList streams;
    for (const char* name : names) streams.Append(name);
    return equip_->lib_func_add_new_ports("", "", "", &streams, "INLET", "_in_", 1);
  }

  // The next item of the same project, as a run or a screen starts it.
  bool NextItem() {
    equip_ = std::make_unique<data_test::DataTestEquip>(0, session_->Project(), session_->SimCase());
    return equip_->IsValid() == 1;
  }

  // Whether a stream is recorded in a change list of the project information
  // database.
  bool Recorded(const char* list, const char* stream) {
    CkvGenericObject changes(equip_->project, "KVPPROJ", list, 0, nullptr, 0);
    CkvSlot slot;
    return changes.IsValid() && changes.GetValue(stream, slot) && slot.IsValid();
  }

  int Connections(const char* stream, int direction) {
    CkvStream item(stream, KV_CLASS_PROCESS_STREAM, equip_->project, 0);
    TList* list = item.GetConnectors(direction, 1, nullptr);
    const int count = list_length(list);
    list_delete(list);
    return count;
  }

  std::filesystem::path folder_;
};

// Connector rewrite -----------------------------------------------------------

TEST_F(PortsTest, RewriteSkipsTheUtilityMarkerAndRecordsChanges) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1), 1);
  EXPECT_EQ(Slot("_in__1"), kAbsent);
  EXPECT_EQ(Slot("_in__2"), kAbsent);
  EXPECT_EQ(Slot("__STREAMS__IN"), kAbsent);
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "OLD"));
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "U1"));

  void* streams = list2_create();
  list2_append_to_end(streams, "A", 0);
  list2_append_to_end(streams, "NONE", 0);
  // A marker padded with blanks, and an entry of blanks alone, are no streams
  // either once their trailing blanks are gone.
  list2_append_to_end(streams, "none  ", 0);
  list2_append_to_end(streams, "   ", 0);
  EXPECT_EQ(equip_->lib_func_add_new_ports("COMPDB", "C1", "__STREAMS__IN", streams, "INLET",
                                           "_in_", 1),
            1);
  list2_delete(streams);
  EXPECT_EQ(Slot("_in__1"), "A\nPROCESS\nINLET");
  EXPECT_EQ(Slot("_in__2"), kAbsent);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1");
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "A"));
  EXPECT_FALSE(Recorded("_STR_MOD_LIST_", "NONE"));
}

TEST_F(PortsTest, WithoutTheMarkerNoChangeListIsTouched) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1);
  CStrList streams;
  streams.Append("A");
  streams.Append("B  ");
  EXPECT_EQ(equip_->lib_func_add_new_ports("", "", "", &streams, "INLET", "_in_", 1), 1);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2");
  EXPECT_EQ(Slot("_in__2"), "B\nPROCESS\nINLET");  // trailing blanks removed
  EXPECT_EQ(equip_->AddStreamToList("A", 2), 0);
  CkvGenericObject changes(equip_->project, "KVPPROJ", "_STR_MOD_LIST_", 0, nullptr, 0);
  EXPECT_EQ(changes.Exists(), 0);
}

TEST_F(PortsTest, EachOperationHasItsChangeList) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  struct Case {
    int operation;
    const char* list;
  };
  const Case cases[] = {{1, "_STR_ADD_LIST_"}, {2, "_STR_MOD_LIST_"}, {3, "_STR_DEL_LIST_"}};
  for (const Case& c : cases) {
    EXPECT_EQ(equip_->AddStreamToList("S1", c.operation), 1) << c.list;
    EXPECT_TRUE(Recorded(c.list, "S1")) << c.list;
  }
  EXPECT_EQ(equip_->AddStreamToList("S1", 4), 0);
}

// Every port an item writes asks for the marker, so an item looks at the
// file once: a marker made or removed while an item is sized counts from
// the next item on.
TEST_F(PortsTest, TheMarkerIsLookedAtOncePerItem) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  EXPECT_EQ(equip_->AddStreamToList("A", 2), 0);
  std::ofstream(folder_ / "KVPPROJ.qdw") << "";
  EXPECT_EQ(equip_->AddStreamToList("B", 2), 0);
  EXPECT_FALSE(Recorded("_STR_MOD_LIST_", "B"));

  ASSERT_TRUE(NextItem());
  EXPECT_EQ(equip_->AddStreamToList("C", 2), 1);
  std::filesystem::remove(folder_ / "KVPPROJ.qdw");
  EXPECT_EQ(equip_->AddStreamToList("D", 2), 1);
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "C"));
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "D"));

  ASSERT_TRUE(NextItem());
  EXPECT_EQ(equip_->AddStreamToList("E", 2), 0);
}

// A batch run takes the marker as it stood at the run's first port change,
// for every item of the run, whether it is made or removed meanwhile; once
// the run is over each item looks for itself again.
TEST_F(PortsTest, ABatchRunTakesTheMarkerAsItFirstFoundIt) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  {
    const CStreamChangeMarkerRun run;
    EXPECT_EQ(equip_->AddStreamToList("A", 2), 0);
    std::ofstream(folder_ / "KVPPROJ.qdw") << "";
    ASSERT_TRUE(NextItem());
    EXPECT_EQ(equip_->AddStreamToList("B", 2), 0);
    EXPECT_FALSE(Recorded("_STR_MOD_LIST_", "B"));
  }
  ASSERT_TRUE(NextItem());
  EXPECT_EQ(equip_->AddStreamToList("C", 2), 1);
  {
    const CStreamChangeMarkerRun run;
    ASSERT_TRUE(NextItem());
    EXPECT_EQ(equip_->AddStreamToList("D", 2), 1);
    std::filesystem::remove(folder_ / "KVPPROJ.qdw");
    ASSERT_TRUE(NextItem());
    EXPECT_EQ(equip_->AddStreamToList("E", 2), 1);
    EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "E"));
  }
  ASSERT_TRUE(NextItem());
  EXPECT_EQ(equip_->AddStreamToList("F", 2), 0);
}

// A stream name that cannot be written is refused alone: the streams after
// it still get their connectors, and the errors name the refusal.
TEST_F(PortsTest, FailedRewriteListsTheConnectorsWritten) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1);
  const std::string too_long(300, 'L');
  CStrList streams;
  streams.Append("A");
  streams.Append(too_long.c_str());
  streams.Append("B");
  EXPECT_EQ(equip_->lib_func_add_new_ports("", "", "", &streams, "INLET", "_in_", 1), 0);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2");
  EXPECT_EQ(Slot("_in__1"), "A\nPROCESS\nINLET");
  EXPECT_EQ(Slot("_in__2").substr(0, 2), "B\n");
  EXPECT_EQ(Slot("_in__3"), kAbsent);
  EXPECT_NE(equip_->errors.Joined("\n").find("is longer than 255 characters"), std::string::npos);

  CStrList empty;
  EXPECT_EQ(equip_->lib_func_add_new_ports("", "", "", &empty, "INLET", "_in_", 1), 0);
  EXPECT_EQ(equip_->lib_func_add_new_ports("", "", "", nullptr, "INLET", "_in_", 1), 0);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2");
}

// A connector whose stream name is too long to use is kept by the rewrite,
// still listed, and no new connector takes its name.
TEST_F(PortsTest, RewriteKeepsAConnectorItCannotUse) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  const std::string too_long(300, 'L');
  SetSlot("_in__2", (too_long + "\nPROCESS\nINLET").c_str());
  SetSlot("__STREAMS__IN", "_in__1\n_in__2");
  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1), 1);
  EXPECT_EQ(Slot("_in__1"), kAbsent);
  EXPECT_EQ(Slot("_in__2").substr(0, 3), "LLL");
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__2");

  EXPECT_EQ(AddNewInlets({"A", "B"}), 1);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__2\n_in__1\n_in__3");
  EXPECT_EQ(Slot("_in__1"), "A\nPROCESS\nINLET");
  EXPECT_EQ(Slot("_in__3"), "B\nPROCESS\nINLET");
  EXPECT_EQ(Slot("_in__2").substr(0, 3), "LLL");
}

// An item of many connectors (more than the record keeps without an index)
// loses them together, as it lost them one by one: every listed connector
// goes, also one listed twice in another case and one the record lacks; the
// one whose stream name is too long stays listed; every other slot keeps its
// place, and the record's slots are found as before.
TEST_F(PortsTest, RewriteOfManyConnectorsDeletesThemTogether) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  const std::string too_long(300, 'L');
  std::string listed;
  for (int k = 1; k <= 40; ++k) {
    const std::string slot = "_in__" + std::to_string(k);
    const std::string stream = k == 20 ? too_long : "S" + std::to_string(k);
    SetSlot(slot.c_str(), (stream + "\nPROCESS\nINLET").c_str());
    listed += slot + "\n";
  }
  listed += "_IN__7\n_in__99";
  SetSlot("Note", "after");
  SetSlot("__STREAMS__IN", listed.c_str());

  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1), 1);
  CStrList names;
  ASSERT_EQ(equip_->comp_object->LoadAllSlotNames(names), 1);
  // The fixture's record holds "object name", "Type", the list, _in__1 and
  // _in__2; _in__3 to _in__40 and Note came after. The list is written anew
  // after the deletions, so it comes last.
  EXPECT_EQ(names.Joined("|"), "object name|Type|_in__20|Note|__STREAMS__IN");
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__20");
  EXPECT_EQ(Slot("Note"), "after");
  EXPECT_EQ(Slot("_in__7"), kAbsent);
  EXPECT_EQ(Slot("_in__40"), kAbsent);
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "S7"));
  EXPECT_TRUE(Recorded("_STR_MOD_LIST_", "S40"));

  EXPECT_EQ(AddNewInlets({"A", "B"}), 1);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__20\n_in__1\n_in__2");
  EXPECT_EQ(Slot("_in__2"), "B\nPROCESS\nINLET");
  EXPECT_EQ(Slot("_in__20").substr(0, 3), "LLL");
  EXPECT_EQ(Slot("Note"), "after");
}

// 40 inlet connectors whose list names one of them twice (again later, in
// another case, or at once) are rewritten into the very document that the
// same list without the repeat gives: the repeat is read after the deletion
// it follows, and nothing else of the record moves.
TEST_F(PortsTest, RepeatedConnectorInALongListWritesWhatTheListWithoutItWrites) {
  struct Case {
    const char* label;
    int repeated;         // the connector listed twice
    int after;            // the repeat is listed after this connector
    const char* prefix;   // the repeat's spelling of "_in__"
  };
  const Case cases[] = {
      {"again later", 7, 30, "_in__"},
      {"in another case", 7, 30, "_IN__"},
      {"at once", 12, 12, "_in__"},
      {"the last listed", 40, 40, "_In__"},
  };
  // The document after the rewrite and two new inlets, with `repeat` listing
  // one connector twice (or not at all, when null).
  const auto rewritten = [&](const Case* repeat) {
    Load(true);
    std::string listed;
    for (int k = 1; k <= 40; ++k) {
      const std::string slot = "_in__" + std::to_string(k);
      SetSlot(slot.c_str(), ("S" + std::to_string(k) + "\nPROCESS\nINLET").c_str());
      listed += slot + "\n";
      if (repeat != nullptr && k == repeat->after)
        listed += repeat->prefix + std::to_string(repeat->repeated) + "\n";
    }
    listed.pop_back();
    SetSlot("Note", "after");
    SetSlot("__STREAMS__IN", listed.c_str());
    EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1), 1);
    EXPECT_EQ(AddNewInlets({"A", "B"}), 1);
    const std::string text = session_->SaveText();
    Unload();
    return text;
  };
  const std::string plain = rewritten(nullptr);
  // The fixture's two connectors and the 40 are gone; the new inlets took the
  // first free numbers.
  EXPECT_NE(plain.find("\"__STREAMS__IN\": \"_in__1\\n_in__2\""), std::string::npos) << plain;
  EXPECT_EQ(plain.find("_in__40"), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(rewritten(&c), plain);
  }
}

// Each rewrite deletes from the record it names, whichever it named before:
// the item's own record direction by direction, then another record that
// the item's lists name connectors of.
TEST_F(PortsTest, RewriteDeletesFromTheRecordItNames) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  SetSlot("__STREAMS__EX", "_ex__1");
  SetSlot("_ex__1", "B\nPROCESS\nOUTLET");
  CkvGenericObject other(equip_->project, "COMPDB", "OTHER", 1, nullptr, 0);
  ASSERT_EQ(other.SetValue("_in__1", "X\nPROCESS\nINLET"), 1);
  ASSERT_EQ(other.SetValue("_ex__1", "Y\nPROCESS\nOUTLET"), 1);
  ASSERT_EQ(other.SetValue("__STREAMS__EX", "_ex__1"), 1);
  auto other_slot = [&](const char* name) {
    char text[256] = {};
    return other.GetValue(name, text, sizeof text) ? std::string(text) : std::string(kAbsent);
  };

  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 1), 1);
  EXPECT_EQ(Slot("_in__1"), kAbsent);
  EXPECT_EQ(Slot("__STREAMS__IN"), kAbsent);
  EXPECT_EQ(other_slot("_in__1"), "X\nPROCESS\nINLET");
  // The connectors the item lists are deleted from OTHER, not from C1.
  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "OTHER", 2), 1);
  EXPECT_EQ(other_slot("_ex__1"), kAbsent);
  EXPECT_EQ(other_slot("__STREAMS__EX"), kAbsent);
  EXPECT_EQ(Slot("_ex__1"), "B\nPROCESS\nOUTLET");
  EXPECT_EQ(Slot("__STREAMS__EX"), "_ex__1");
  // And back to C1 for its exits.
  EXPECT_EQ(equip_->lib_fun_delete_old_ports("COMPDB", "C1", 2), 1);
  EXPECT_EQ(Slot("_ex__1"), kAbsent);
  EXPECT_EQ(Slot("__STREAMS__EX"), kAbsent);
  // A record of that name in another database is another record.
  EXPECT_EQ(equip_->lib_fun_delete_old_ports("NODB", "C1", 2), 1);
  EXPECT_EQ(other_slot("_in__1"), "X\nPROCESS\nINLET");
}

// Thousands of streams appended at once (a column's many feeds) take one
// pass over the connectors: before, each stream re-read them all and
// searched its number through the whole list, minutes for a few thousand.
TEST_F(PortsTest, AppendingThousandsOfStreamsIsOnePass) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  constexpr int kStreams = 4000;
  CStrList streams;
  for (int i = 0; i < kStreams; ++i) streams.Append(("F" + std::to_string(i)).c_str());
  streams.Append("F7");  // named twice: connected once
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(equip_->lib_func_append_ports("", "", "", &streams, "FEED", "_in_", 1), 1);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 20.0);
  // The two connectors already there keep _in__1 and _in__2.
  // Streams the project does not hold have no class text.
  EXPECT_EQ(Slot("_in__0"), "F0\n\nFEED");
  EXPECT_EQ(Slot("_in__3"), "F1\n\nFEED");
  EXPECT_EQ(Slot("_in__4001"), "F3999\n\nFEED");
  EXPECT_EQ(Slot("_in__4002"), kAbsent);
}

// Appending -------------------------------------------------------------------

TEST_F(PortsTest, AppendTakesTheSmallestFreeNumber) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  struct Case {
    const char* existing;
    const char* added;
  };
  const Case cases[] = {
      {"_tube_in_0\n_tube_in_1", "_tube_in_2"},
      {"_tube_in_1", "_tube_in_0"},
      {"", "_tube_in_0"},
      // Slot names compare ignoring letter case and trailing blanks.
      {"_TUBE_IN_0 ", "_tube_in_1"},
  };
  for (const Case& c : cases) {
    CStrList connectors;
    connectors.Append("_tube_in_0");
    connectors.Append("_tube_in_1");
    connectors.Append("_tube_in_2");
    equip_->comp_object->DeleteSlots(connectors);
    equip_->comp_object->DeleteSlots("__STREAMS__IN");
    CStrList existing;
    existing.AddTextList(c.existing, '\n');
    for (int i = 0; i < existing.GetLength(); ++i)
      SetSlot(existing.GetTextAt(i), "B\nPROCESS\nTUBE INLET");
    if (*c.existing != '\0') SetSlot("__STREAMS__IN", c.existing);

    EXPECT_EQ(equip_->lib_func_append_ports("A", "TUBE INLET", "_tube_in", 1), 1) << c.existing;
    EXPECT_EQ(Slot(c.added), "A\nPROCESS\nTUBE INLET") << c.existing;
    const std::string expected_list =
        *c.existing != '\0' ? std::string(c.existing) + "\n" + c.added : c.added;
    EXPECT_EQ(Slot("__STREAMS__IN"), expected_list);
  }
}

// An appender writes what one call per stream writes (the same connectors,
// numbers, lists and answers), though it reads each direction's connectors
// only at its first stream.
TEST_F(PortsTest, AppenderWritesWhatOneCallPerStreamWrites) {
  struct Step {
    const char* stream;
    const char* port;
    const char* prefix;
    int direction;
    int result;
  };
  const Step steps[] = {
      {"A", "INLET", "_in_", 1, 1},      // _in__0: 1 and 2 are the fixture's
      {"B", "INLET", "_in_", 1, 1},      // _in__3
      {"A", "FEED", "_feed_", 1, 1},     // _feed__0: another prefix counts from 0
      {"old  ", "inlet", "_in_", 1, 1},  // the fixture's, case and blanks aside
      {"a", "INLET", "_in_", 1, 1},      // just connected
      {"S1", "OUTLET", "_ex_", 2, 1},    // _ex__0
      {"NONE", "OUTLET", "_ex_", 2, 0},  // the utility marker is never connected
      // Written as "C\nX\n\n", a connector that reads back as stream C on
      // no port, so C on no port is connected there already.
      {"C\nX", "", "_ex_", 2, 1},  // _ex__1
      {"C", "", "_ex_", 2, 1},
      {"B", "INLET", "_in_", 3, 0},  // a direction without a list
  };
  // Then whole lists, as a column writes its kinds of exits one list after
  // another: D is written as "D\nY\n\nDRAW", which reads back as D on no
  // port, so the second list connects E and F alone.
  const std::vector<std::vector<const char*>> lists = {{"D\nY", "E"}, {"D", "E", "F"}};
  const char* const list_ports[] = {"DRAW", ""};
  auto as_list = [](const std::vector<const char*>& names) {
    auto list = std::make_unique<CStrList>();
    for (const char* name : names) list->Append(name);
    return list;
  };
  // The direction lists and every connector they name.
  auto written = [this] {
    std::vector<std::string> texts;
    for (const char* list : {"__STREAMS__IN", "__STREAMS__EX"}) {
      texts.push_back(Slot(list));
      CStrList names;
      names.AddTextList(texts.back().c_str(), '\n');
      for (int i = 0; i < names.GetLength(); ++i)
        texts.push_back(std::string(names.GetTextAt(i)) + "=" + Slot(names.GetTextAt(i)));
    }
    return texts;
  };

  ASSERT_NO_FATAL_FAILURE(Load(true));
  for (const Step& step : steps)
    EXPECT_EQ(equip_->lib_func_append_ports(step.stream, step.port, step.prefix, step.direction),
              step.result)
        << step.stream;
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2\n_in__0\n_in__3\n_feed__0");
  EXPECT_EQ(Slot("__STREAMS__EX"), "_ex__0\n_ex__1");
  EXPECT_EQ(Slot("_ex__1"), "C\nX\n\n");
  for (std::size_t i = 0; i < lists.size(); ++i)
    equip_->lib_func_append_ports("", "", "", as_list(lists[i]).get(), list_ports[i], "_ex_", 2);
  EXPECT_EQ(Slot("__STREAMS__EX"), "_ex__0\n_ex__1\n_ex__2\n_ex__3\n_ex__4\n_ex__5");
  EXPECT_EQ(Slot("_ex__5"), "F\n\n");
  const std::vector<std::string> one_by_one = written();

  ASSERT_NO_FATAL_FAILURE(Load(true));
  {
    data_test::DataTestEquip::PortAppender appender(*equip_);
    for (const Step& step : steps)
      EXPECT_EQ(appender.Append(step.stream, step.port, step.prefix, step.direction), step.result)
          << step.stream;
    for (std::size_t i = 0; i < lists.size(); ++i)
      appender.AppendAll(as_list(lists[i]).get(), list_ports[i], "_ex_", 2);
  }
  EXPECT_EQ(written(), one_by_one);
}

TEST_F(PortsTest, AppendNeverConnectsAMarkerOrTheSameStreamTwice) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  const char* const kOldList = "_in__1\n_in__2";
  EXPECT_EQ(equip_->lib_func_append_ports("NONE", "INLET", "_in_", 1), 0);
  EXPECT_EQ(equip_->lib_func_append_ports("none  ", "INLET", "_in_", 1), 0);
  EXPECT_EQ(equip_->lib_func_append_ports("", "INLET", "_in_", 1), 0);
  EXPECT_FALSE(Recorded("_STR_MOD_LIST_", "NONE"));
  // OLD is already connected on INLET: names and ports compare ignoring case.
  EXPECT_EQ(equip_->lib_func_append_ports("old  ", "inlet", "_in_", 1), 1);
  EXPECT_EQ(Slot("__STREAMS__IN"), kOldList);
  EXPECT_EQ(Slot("_in__0"), kAbsent);

  // The same stream on another port is a new connection.
  EXPECT_EQ(equip_->lib_func_append_ports("OLD", "FEED", "_in_", 1), 1);
  EXPECT_EQ(Slot("_in__0"), "OLD\nPROCESS\nFEED");
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2\n_in__0");

  // A direction without a list would orphan the connector.
  EXPECT_EQ(equip_->lib_func_append_ports("A", "INLET", "_in_", 3), 0);
}

TEST_F(PortsTest, AppendListFormAddsEveryNamedStream) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  CStrList streams;
  streams.Append("A");
  streams.Append("");
  streams.Append("B");
  EXPECT_EQ(equip_->lib_func_append_ports("", "", "", &streams, "OUTLET", "_ex_", 2), 1);
  EXPECT_EQ(Slot("__STREAMS__EX"), "_ex__0\n_ex__1");
  EXPECT_EQ(Slot("_ex__1"), "B\nPROCESS\nOUTLET");
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2");  // the other direction stays
  EXPECT_EQ(equip_->errors.GetLength(), 0);

  // A name too long to hold is refused with a message; the streams after it
  // are still connected.
  const std::string too_long(300, 'L');
  CStrList more;
  more.Append(too_long.c_str());
  more.Append("A");
  EXPECT_EQ(equip_->lib_func_append_ports("", "", "", &more, "DRAIN", "_ex_", 2), 1);
  EXPECT_EQ(Slot("__STREAMS__EX"), "_ex__0\n_ex__1\n_ex__2");
  EXPECT_EQ(Slot("_ex__2"), "A\nPROCESS\nDRAIN");
  EXPECT_NE(equip_->errors.Joined("\n").find("is longer than 255 characters"), std::string::npos);
}

// Connector texts -------------------------------------------------------------

TEST_F(PortsTest, ReadsTheThreeConnectorLines) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  SetSlot("_in__5", "A\nPROCESS");
  struct Case {
    const char* slot;
    const char* stream;
    const char* class_text;
    const char* port;
  };
  const Case cases[] = {
      {"_in__2", "U1", "KVP ADDED UTILITY", "INLET"},
      {"_in__5", "A", "PROCESS", ""},
      {"_in__9", "", "", ""},
  };
  for (const Case& c : cases) {
    char stream[kStreamNameLen] = "x";
    char class_text[kNameLen] = "x";
    char port[kNameLen] = "x";
    equip_->lib_func_get_conn_str_prop("COMPDB", "C1", c.slot, stream, class_text, port);
    EXPECT_STREQ(stream, c.stream) << c.slot;
    EXPECT_STREQ(class_text, c.class_text) << c.slot;
    EXPECT_STREQ(port, c.port) << c.slot;
  }
}

TEST_F(PortsTest, OverLongTextsAreRefusedNotCut) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  const std::string long_name(300, 'N');
  const std::string long_port(200, 'P');
  EXPECT_EQ(equip_->lib_func_create_connector_slot("_in__7", long_name.c_str(), "INLET"), 0);
  EXPECT_EQ(equip_->lib_func_create_connector_slot("_in__7", "A", long_port.c_str()), 0);
  EXPECT_EQ(Slot("_in__7"), kAbsent);
  EXPECT_EQ(equip_->lib_func_create_connector_slot("_in__7", "NOSTREAM", "INLET"), 1);
  EXPECT_EQ(Slot("_in__7"), "NOSTREAM\n\nINLET");  // no stream of any class: empty class

  // A project information name too long for the marker path: no marker.
  const std::string long_database(400, 'D');
  CopyText(equip_->proj_file, kFileLen, long_database.c_str());
  EXPECT_EQ(equip_->AddStreamToList("A", 2), 0);
}

TEST_F(PortsTest, DirectionListIsWrittenOnlyFromItems) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  void* names = list2_create();
  EXPECT_EQ(equip_->lib_func_write_connector_list(names, 1), 0);
  list2_append_to_end(names, "_x_1", 0);
  EXPECT_EQ(equip_->lib_func_write_connector_list(names, 5), 1);
  EXPECT_EQ(Slot("__STREAMS__IN"), "_in__1\n_in__2");
  EXPECT_EQ(equip_->lib_func_write_connector_list(names, 2), 1);
  EXPECT_EQ(Slot("__STREAMS__EX"), "_x_1");
  list2_delete(names);
}

// Disconnection ---------------------------------------------------------------

TEST_F(PortsTest, DisconnectsRecordedStreamsThroughTheHostConnectors) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  ASSERT_EQ(equip_->AppendStreamToSinkList("S1"), 1);
  ASSERT_EQ(equip_->AppendStreamToSourceList("S2"), 1);
  EXPECT_EQ(equip_->DisconnectStreams(), 1);
  EXPECT_EQ(Connections("S1", 2), 0);  // its sink end went
  EXPECT_EQ(Connections("S1", 1), 1);  // its source end stays
  EXPECT_EQ(Connections("S2", 0), 0);
}

TEST_F(PortsTest, DisconnectOneStreamNeedsAFlag) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  EXPECT_EQ(equip_->DisconnectOneStream("S1", 3005, 0, 0), 0);
  EXPECT_EQ(equip_->DisconnectOneStream("S1", 3105, 1, 1), 0);  // no such utility stream
  EXPECT_EQ(Connections("S1", 0), 2);
  EXPECT_EQ(equip_->DisconnectOneStream("S1", 3005, 1, 1), 1);
  EXPECT_EQ(Connections("S1", 0), 0);
}

TEST_F(PortsTest, HostSwitchHandsDisconnectionToTheWrap) {
  struct Case {
    int zrq;
    int result_for_unconnected;
  };
  // The wrap answers 0 when it found nothing to disconnect; the module's own
  // walk answers 1 for any valid stream.
  const Case cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    TearDown();
    ASSERT_NO_FATAL_FAILURE(Load(false, c.zrq));
    EXPECT_EQ(equip_->DisconnectOneStream("A", 3005, 1, 0), c.result_for_unconnected) << c.zrq;
    EXPECT_EQ(equip_->DisconnectOneStream("S1", 3005, 0, 1), 1) << c.zrq;
    EXPECT_EQ(Connections("S1", 2), 0) << c.zrq;
    EXPECT_EQ(Connections("S1", 1), 1) << c.zrq;
  }
}

TEST_F(PortsTest, InvalidProjectDisconnectsNothing) {
  ASSERT_NO_FATAL_FAILURE(Load(false, 1, false));
  EXPECT_EQ(equip_->IsValid(), 0);
  EXPECT_EQ(equip_->DisconnectOneStream("S1", 3005, 1, 1), 0);
}

// Host list walkers -----------------------------------------------------------

TEST_F(PortsTest, WalksTheProjectStreamList) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  TList* streams = equip_->project->GetStreams();
  CkvObjectInfoNode node;
  std::int64_t data = 0;
  int count = 0;
  bool utility_seen = false;
  for (; list_get_object_info_at(streams, count, node, &data); ++count) {
    EXPECT_EQ(data, node.ClassId()) << node.Name();
    if (std::string(node.Name()) == "U1") utility_seen = node.ClassId() == 3105;
  }
  EXPECT_EQ(count, 6);  // five process streams and one utility
  EXPECT_TRUE(utility_seen);
  EXPECT_EQ(list_get_object_info_at(streams, -1, node), 0);
  list_delete(streams);
  EXPECT_EQ(list_get_object_info_at(nullptr, 0, node), 0);
}

}  // namespace
