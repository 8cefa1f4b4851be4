// Tests of the stand-in project library: the project and simulation case,
// streams by class, blocks, items, host lists and stream connectors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/store.h"
#include "host/kvinit.h"
#include "host/viewmap.h"
#include "host_test_support.h"

namespace {

using host_test::InstallFixture;

// Fixture most tests install; the names asserted below (streams S1 and S2, blocks B1 and PRE-1,
// item P-101) are the ones it holds.
constexpr const char* kPlant = "plant.json";

// Connections of a stream, walked the way the module walks a host list.
int ConnectorCount(CkvStream& stream, int direction) {
  TList* list = stream.GetConnectors(direction, 1, nullptr);
  // The count is taken before list_delete frees the list, so each call reads the connectors as
  // they stand in the store at that moment.
  int count = list_length(list);
  list_delete(list);
  return count;
}

// Project and case -------------------------------------------------------------------

TEST(HostProject, ProjectAndCaseAnswerFromTheDocument) {
  // The session must stay alive for the whole test, since the project and case pointers below come
  // from it.
  auto session = InstallFixture(kPlant);
  CkvProject* project = session->Project();
  EXPECT_EQ(project->IsValid(), 1);
  EXPECT_EQ(project->UserInstance(), host_test::kPlantInstance);
  ASSERT_NE(session->SimCase(), nullptr);
  EXPECT_EQ(session->SimCase()->IsValid(), 1);
  EXPECT_EQ(session->SimCase()->SimType(), KV_SIM_VIREO);

  // The project folder is the document's "folder" taken from its own folder.
  char folder[512];
  // The buffer gets the folder as text and the call returns 1 on success.
  ASSERT_EQ(CkvKVPLib::GetProjectDir(project, folder, sizeof folder), 1);
  std::filesystem::path expected =
      std::filesystem::path(host_test::FixturePath(kPlant)).parent_path() / "proj";
  // Both sides are compared as paths, with the expected one normalized, so a ".." or "." in the
  // document's folder does not make equal folders differ.
  EXPECT_EQ(std::filesystem::path(folder), expected.lexically_normal());

  // A minimal document has no simulation case, so SimCase() is null rather than an invalid case.
  auto no_case = host_test::InstallJson(host_test::MinimalDocument());
  EXPECT_EQ(no_case->SimCase(), nullptr);
}

TEST(HostProject, ObjectsOfAnInvalidProjectAreNotValid) {
  // The stream and item exist in this document, yet both report invalid because the project itself
  // is marked not valid.
  auto session = host_test::InstallJson(R"({
    "project": { "valid": false },
    "streams": { "PROCESS": { "S1": {} } }, "items": { "I1": { "model": "M" } } })");
  CkvStream stream("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  CkvProjectObject item("I1", KV_CLASS_PROJECT_ITEM, session->Project(), 0);
  EXPECT_EQ(session->Project()->IsValid(), 0);
  EXPECT_EQ(stream.IsValid(), 0);
  EXPECT_EQ(item.IsValid(), 0);
}

// Streams --------------------------------------------------------------------------------

TEST(HostProject, StreamIsValidOnlyInItsOwnClass) {
  auto session = InstallFixture(kPlant);
  struct StreamCase {
    const char* name;
    int class_id;
    int valid;
  };
  // Names match ignoring case ("s1" is found in the user class), but the class must match: S1 is
  // not a utility stream or a block, S2 is not a user stream, and S9 is absent.
  const StreamCase cases[] = {
      {"S1", KV_CLASS_PROCESS_STREAM, 1},      {"s1", KV_CLASS_USER_PROCESS_STREAM, 1},
      {"S2", KV_CLASS_USER_PROCESS_STREAM, 0}, {"S1", KV_CLASS_UTILITY_STREAM, 0},
      {"S1", KV_CLASS_SIM_BLOCK, 0},           {"S9", KV_CLASS_PROCESS_STREAM, 0},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.class_id));
    CkvStream stream(c.name, c.class_id, session->Project(), 0);
    EXPECT_EQ(stream.IsValid(), c.valid);
  }
  // Same name, two classes: two separate streams.
  CkvStream process("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  // The two S1 streams hold different PRESSURE values (20 and 30), which shows that lookup is
  // keyed by class as well as by name.
  CkvStream user("S1", KV_CLASS_USER_PROCESS_STREAM, session->Project(), 0);
  double process_p = 0.0;
  double user_p = 0.0;
  char units[16];
  process.GetValue("PRESSURE", process_p, units, sizeof units);
  user.GetValue("PRESSURE", user_p, units, sizeof units);
  EXPECT_EQ(process_p, 20.0);
  EXPECT_EQ(user_p, 30.0);
}

TEST(HostProject, NewStreamIsCreatedByItsFirstWrite) {
  auto session = InstallFixture(kPlant);
  // With a final argument of 1, the stream is valid before it exists; its first SetValue creates
  // it, and a reader built with 0 then finds it under another case of the name.
  CkvStream utility("CW-1", KV_CLASS_UTILITY_STREAM, session->Project(), 1);
  EXPECT_NE(utility.IsValid(), 0);
  EXPECT_EQ(utility.Exists(), 0);
  ASSERT_EQ(utility.SetValue("TEMPERATURE", 90.0, "DEG F"), 1);
  CkvStream reader("cw-1", KV_CLASS_UTILITY_STREAM, session->Project(), 0);
  EXPECT_EQ(reader.IsValid(), 1);
  EXPECT_NE(session->SaveText().find("\"KVP ADDED UTILITY\""), std::string::npos);
}

TEST(HostProject, LineNameWhenTheStreamHasOne) {
  auto session = InstallFixture(kPlant);
  CkvStream s1("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  CkvStream s2("S2", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  // S1 has the line name "L-1", which fits the 8-byte buffer; S2 has none, so the call returns 0.
  char line[8] = "";
  EXPECT_EQ(s1.GetLineName(line, sizeof line), 1);
  EXPECT_STREQ(line, "L-1");
  EXPECT_EQ(s2.GetLineName(line, sizeof line), 0);
}

TEST(HostProject, ProjectStreamListGivesEveryStreamWithItsClass) {
  auto session = InstallFixture(kPlant);
  // Each node carries the stream's class id as its data, and the nodes run S1, S2, then the user
  // process stream.
  TList* list = session->Project()->GetStreams();
  struct Entry {
    std::string name;
    int class_id;
  };
  std::vector<Entry> entries;
  CkvObjectInfoNode info;
  for (int i = 0; i < list_length(list); ++i) {
    info = list_node_item(list_node_at(list, i));
    entries.push_back({info.Name(), info.ClassId()});
    EXPECT_EQ(list_node_data(list_node_at(list, i)), info.ClassId());
    CkvStream* stream = info.InstantiateStream(session->Project(), 0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->IsValid(), 1);
    delete stream;
  }
  list_delete(list);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "S1");
  EXPECT_EQ(entries[0].class_id, KV_CLASS_PROCESS_STREAM);
  EXPECT_EQ(entries[1].name, "S2");
  EXPECT_EQ(entries[2].class_id, KV_CLASS_USER_PROCESS_STREAM);
  // A null list is treated as empty: no node and a length of zero.
  EXPECT_EQ(list_node_at(nullptr, 0), nullptr);
  EXPECT_EQ(list_length(nullptr), 0);
}

// Blocks and items -------------------------------------------------------------------------

TEST(HostProject, BlockIsValidWithItsClassInAValidCase) {
  auto session = InstallFixture(kPlant);
  struct BlockCase {
    const char* name;
    int class_id;
    int valid;
  };
  // A block is valid only under its own class: "b1" under the premap class and PRE-1 under the
  // simulation class are both refused.
  const BlockCase cases[] = {
      {"B1", KV_CLASS_SIM_BLOCK, 1},       {"b1", KV_CLASS_PREMAP_BLOCK, 0},
      {"PRE-1", KV_CLASS_PREMAP_BLOCK, 1}, {"PRE-1", KV_CLASS_SIM_BLOCK, 0},
      {"NONE", KV_CLASS_SIM_BLOCK, 0},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    CkvSimCaseObject block(c.name, c.class_id, session->SimCase(), 0);
    EXPECT_EQ(block.IsValid(), c.valid);
  }
  // Without a case, no block can be valid.
  CkvSimCaseObject no_case("B1", KV_CLASS_SIM_BLOCK, nullptr, 0);
  EXPECT_EQ(no_case.IsValid(), 0);
  CkvSimCaseObject b1("B1", KV_CLASS_SIM_BLOCK, session->SimCase(), 0);
  char model[32];
  ASSERT_EQ(b1.GetValue("ITEM MODEL", model, sizeof model), 1);
  EXPECT_STREQ(model, "PUMP");
}

TEST(HostProject, ProjectItemGivesItsModelAsStored) {
  auto session = InstallFixture(kPlant);
  CkvProjectObject item("p-101", KV_CLASS_PROJECT_ITEM, session->Project(), 0);
  ASSERT_EQ(item.IsValid(), 1);
  // The model is returned exactly as stored, trailing spaces included.
  EXPECT_STREQ(item.Model(), "DCP CENTRIF  ");
  CkvProjectObject missing("P-999", KV_CLASS_PROJECT_ITEM, session->Project(), 0);
  EXPECT_EQ(missing.IsValid(), 0);
  EXPECT_STREQ(missing.Model(), "");
}

// Connectors -----------------------------------------------------------------------------

TEST(HostProject, ConnectorsOfAStreamByEnd) {
  auto session = InstallFixture(kPlant);
  CkvStream s1("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  // S1 feeds B1 (sink end) and is fed by B0 (source end).
  EXPECT_EQ(ConnectorCount(s1, 0), 2);
  EXPECT_EQ(ConnectorCount(s1, 1), 1);
  EXPECT_EQ(ConnectorCount(s1, 2), 1);
  CkvStream user_s1("S1", KV_CLASS_USER_PROCESS_STREAM, session->Project(), 0);
  // The user-class S1 is a separate stream with no connections.
  EXPECT_EQ(ConnectorCount(user_s1, 0), 0);
}

TEST(HostProject, DisconnectRemovesTheConnectionFromTheStore) {
  auto session = InstallFixture(kPlant);
  CkvProject* project = session->Project();
  CkvStream s1("S1", KV_CLASS_PROCESS_STREAM, project, 0);
  // Direction 2 is the end joined to B1, as the check of the saved text below shows.
  TList* list = s1.GetConnectors(2, 1, nullptr);
  ASSERT_EQ(list_length(list), 1);
  CkvConnectorInfoNode info;
  info = list_node_item(list_node_at(list, 0));
  CkvConnector* connector = info.InstantiateConnector(project, 0);
  ASSERT_NE(connector, nullptr);
  // Disconnect and Delete each return 1; after them the same info entry can no longer produce a
  // connector.
  EXPECT_EQ(connector->Disconnect(project), 1);
  EXPECT_EQ(connector->Delete(), 1);
  delete connector;
  // The connection is gone: no second connector from the same entry.
  EXPECT_EQ(info.InstantiateConnector(project, 0), nullptr);
  list_delete(list);
  EXPECT_EQ(ConnectorCount(s1, 2), 0);
  EXPECT_EQ(ConnectorCount(s1, 1), 1);
  // The saved document no longer holds B1's sink connection.
  EXPECT_EQ(session->SaveText().find("\"item\": \"B1\",\n      \"end\": \"sink\""),
            std::string::npos);
}

TEST(HostProject, HostDisconnectsAStreamOfTheAskedEnds) {
  auto session = InstallFixture(kPlant);
  // It returns 1 while the plant document is installed and 0 once the minimal document is
  // installed instead (the check at the end of this test).
  EXPECT_EQ(KvapipGetZRQWrap(), 1);
  CkvProject* project = session->Project();
  CkvStream s1("S1", KV_CLASS_PROCESS_STREAM, project, 0);
  // With both trailing flags zero nothing is disconnected and 0 is returned; the next call removes
  // one connection, found ignoring case, and leaves one.
  EXPECT_EQ(DisconnectStreamWrap(project, "S1", KV_CLASS_PROCESS_STREAM, 0, 0), 0);
  EXPECT_EQ(DisconnectStreamWrap(project, "s1", KV_CLASS_PROCESS_STREAM, 1, 0), 1);
  EXPECT_EQ(ConnectorCount(s1, 0), 1);
  // Nothing left at that end.
  EXPECT_EQ(DisconnectStreamWrap(project, "S1", KV_CLASS_PROCESS_STREAM, 1, 0), 0);
  // Setting the last flag as well removes the connection that remains, leaving none at either end.
  EXPECT_EQ(DisconnectStreamWrap(project, "S1", KV_CLASS_PROCESS_STREAM, 1, 1), 1);
  EXPECT_EQ(ConnectorCount(s1, 0), 0);

  auto plain = host_test::InstallJson(host_test::MinimalDocument());
  EXPECT_EQ(KvapipGetZRQWrap(), 0);
}

// Display names --------------------------------------------------------------------------

TEST(HostProject, DisplayNameWhenTheStreamHasOne) {
  auto session = InstallFixture(kPlant);
  // Four bytes hold three characters and the NUL, so a longer display name is cut to "Fee".
  char shown[4];
  EXPECT_EQ(DisplayMapper::GetNodeData(session->Project(), "s1", shown, sizeof shown), 1);
  EXPECT_STREQ(shown, "Fee");  // cut to the buffer
  EXPECT_EQ(DisplayMapper::GetNodeData(session->Project(), "S2", shown, sizeof shown), 0);
  // A null project gives 0 rather than a lookup.
  EXPECT_EQ(DisplayMapper::GetNodeData(nullptr, "S1", shown, sizeof shown), 0);
}

// Past the few names searched in order: every name found ignoring case, the
// first entry of a name answering for it, and names added later found too.
TEST(HostProject, DisplayNamesOfAWholePlant) {
  auto session = InstallFixture(kPlant);
  // The store's list is replaced by 300 entries, a second entry for the name Stream-7 and an entry
  // whose display text is empty.
  standin::NamedTexts& names = session->GetStore().display_names;
  names.clear();
  for (int i = 0; i < 300; ++i)
    names.emplace_back("Stream-" + std::to_string(i), "Shown " + std::to_string(i));
  names.emplace_back("STREAM-7", "Second of its name");
  names.emplace_back("Blank", "");
  char shown[32];
  // A step of 13 samples names from 0 to 299, well past the few entries at the front.
  for (int i = 0; i < 300; i += 13) {
    const std::string asked = "STREAM-" + std::to_string(i);
    SCOPED_TRACE(asked);
    ASSERT_EQ(DisplayMapper::GetNodeData(session->Project(), asked.c_str(), shown, sizeof shown),
              1);
    EXPECT_EQ(std::string(shown), "Shown " + std::to_string(i));
  }
  // Of the two entries for Stream-7, the first one answers.
  ASSERT_EQ(DisplayMapper::GetNodeData(session->Project(), "stream-7", shown, sizeof shown), 1);
  EXPECT_STREQ(shown, "Shown 7");
  EXPECT_EQ(DisplayMapper::GetNodeData(session->Project(), "Stream-300", shown, sizeof shown), 0);
  // An entry with empty text counts as not found and returns 0.
  EXPECT_EQ(DisplayMapper::GetNodeData(session->Project(), "blank", shown, sizeof shown), 0);
  names.emplace_back("Stream-300", "Added");
  // A name added after earlier lookups is found, so earlier searches leave nothing behind that
  // would hide it.
  ASSERT_EQ(DisplayMapper::GetNodeData(session->Project(), "Stream-300", shown, sizeof shown), 1);
  EXPECT_STREQ(shown, "Added");
}

}  // namespace
