// Tests of the host stream name index: own names and line names of every
// stream class, a caller's own utility streams left out, streams made after
// the first question, and streams removed from under the index.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/kvstreamnames.h"
#include "host/standin/store.h"
#include "host_test_support.h"

namespace {

standin::Database& StreamsOf(standin::Session& session, int class_id) {
  standin::Database* db = session.GetStore().FindDatabase(standin::StreamDatabaseName(class_id));
  EXPECT_NE(db, nullptr) << class_id;
  return *db;
}

// The first free numbered name of `base`, or "(none)".
std::string FirstFree(CkvProject* project, const char* base, const std::set<std::string>& own) {
  char out[32];
  return FirstFreeStreamName(project, base, own, 100, out, sizeof out) ? std::string(out)
                                                                        : std::string("(none)");
}

}  // namespace

TEST(HostStreamNames, NamesAndLineNamesOfEveryClassAreTaken) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { "S1": { "line_name": "Feed to E-1", "slots": {} },
                   "a": { "slots": {} }, "x@z": { "slots": {} }, "Pump`{": { "slots": {} },
                   "Feed-A-12": { "slots": {} }, "abcdefghijklmnop": { "slots": {} },
                   "P1": { "line_name": "Exchanger outlet to column", "slots": {} },
                   "\u3041": { "slots": {} } },
      "KVP ADDED UTILITY": { "CW Inlet": { "slots": {} }, "CW Exit": { "line_name": "Old", "slots": {} } },
      "USER ADDED PROCESS": { "u9": { "slots": {} }, "u1": { "line_name": "short", "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const std::set<std::string> none;
  struct Case {
    const char* name;
    int taken;
  };
  const Case cases[] = {
      {"S1", 1},         {"s1", 1},     {"FEED TO e-1", 1}, {"CW Inlet", 1}, {"old", 1},
      {"U9", 1},         {"S2", 0},     {"Feed", 0},        {" S1", 0},      {"", 0},
      // Only a-z and A-Z meet: not the characters beside them ('@' '[' '`'
      // '{'), nor bytes from 0x80 on whose low seven bits spell a letter
      // (U+3041 is E3 81 81, and 0xE3 is 'c' with the high bit). Names of
      // every length, so that a short name, the middle and the overlapping
      // last part of a long one all take part, by own name and line name.
      {"A", 1},
      {"b", 0},
      {"X@Z", 1},
      {"X`Z", 0},  // '`' is '@' + 0x20
      {"pUMP`{", 1},
      {"PUMP@[", 0},  // '@' '[' are '`' '{' less 0x20
      {"fEED-a-12", 1},
      {"Feed-A-13", 0},  // the last character, in the overlapping last part
      {"Feed-A-1", 0},
      {"ABCDEFGHIJKLMNOP", 1},
      {"ABCDEFGHIJKLMNOQ", 0},
      {"abcdefghijklmnopq", 0},
      {"EXCHANGER OUTLET TO COLUMN", 1},
      {"exchanger outlet to columN", 1},
      {"exchanger outlet to colum", 0},
      {"SHORT", 1},
      {"shorts", 0},
      {"\xC3\x81\x81", 0},
      {"\xE3\x81\x81", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(StreamNameTaken(project, c.name, none), c.taken) << c.name;

  // A caller's own utility streams take no part, by own name and line name.
  const std::set<std::string> own = {StreamNameKey("cw exit")};
  EXPECT_EQ(StreamNameTaken(project, "Old", own), 0);
  EXPECT_EQ(StreamNameTaken(project, "CW Exit", own), 0);
  EXPECT_EQ(StreamNameTaken(project, "CW Inlet", own), 1);
  // Only utility streams can be the caller's own.
  EXPECT_EQ(StreamNameTaken(project, "S1", {StreamNameKey("S1")}), 1);

  // A stream made after the first question is seen at once.
  {
    CkvStream made("CW Inlet-1", KV_CLASS_UTILITY_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  EXPECT_EQ(StreamNameTaken(project, "cw inlet-1", none), 1);
  EXPECT_EQ(StreamNameTaken(nullptr, "S1", none), 0);
}

// The first free numbered name is the one a walk through base, base-1,
// base-2, ... would find, also for a caller whose own streams hold a name.
TEST(HostStreamNames, FirstFreeNumberedNameMatchesTryingEachInTurn) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { "CW Inlet": { "slots": {} }, "P7": { "line_name": "cw inlet-2", "slots": {} } },
      "KVP ADDED UTILITY": { "CW Inlet-1": { "slots": {} }, "U3": { "line_name": "CW Inlet-3", "slots": {} },
                             "CW Inlet-4": { "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  auto first_free = [&](const char* base, const std::set<std::string>& own, int max = 100) {
    char out[32];
    return FirstFreeStreamName(project, base, own, max, out, sizeof out) ? std::string(out)
                                                                         : std::string("(none)");
  };
  // The same caller twice: the second answer comes from what the first learnt.
  EXPECT_EQ(first_free("CW Inlet", {}), "CW Inlet-5");
  EXPECT_EQ(first_free("CW Inlet", {}), "CW Inlet-5");
  EXPECT_EQ(first_free("CW Exit", {}), "CW Exit");
  // The caller's own utility streams are free for it, by name or line name.
  EXPECT_EQ(first_free("CW Inlet", {StreamNameKey("CW Inlet-4")}), "CW Inlet-4");
  EXPECT_EQ(first_free("CW Inlet", {StreamNameKey("U3")}), "CW Inlet-3");
  EXPECT_EQ(first_free("CW Inlet", {StreamNameKey("CW Inlet-1"), StreamNameKey("U3")}),
            "CW Inlet-1");
  // A process stream's line name is never the caller's.
  EXPECT_EQ(first_free("CW Inlet", {StreamNameKey("P7")}), "CW Inlet-5");
  // Past the largest number, or too long for the buffer: refused, not cut.
  EXPECT_EQ(first_free("CW Inlet", {}, 4), "(none)");
  EXPECT_EQ(first_free("A name far too long for this buffer", {}), "(none)");
  {
    CkvStream made("CW Inlet-5", KV_CLASS_UTILITY_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  EXPECT_EQ(first_free("CW Inlet", {}), "CW Inlet-6");
}

// The first class holding a stream of that own name: the same answer as
// trying a stream view of the name in each class in turn, in the caller's
// order, also for a stream made after the index was first asked.
TEST(HostStreamNames, FirstClassOfANameAnswersAsTheStreamViews) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { "S1": { "line_name": "Feed to E-1", "slots": {} } },
      "KVP ADDED UTILITY": { "CW Inlet": { "slots": {} } },
      "USER ADDED PROCESS": { "S1": { "slots": {} }, "u9": { "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const std::vector<std::vector<int>> orders = {
      {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM, KV_CLASS_PROCESS_STREAM,
       KV_CLASS_PREMAP_STREAM},
      {KV_CLASS_PROCESS_STREAM, KV_CLASS_USER_PROCESS_STREAM},
      {KV_CLASS_PREMAP_STREAM, 1},
      {}};
  const char* const names[] = {"S1", "s1", "Feed to E-1", "CW Inlet", "cw inlet", "U9",
                               "S1 ", "CW Inlet-1", ""};
  const auto agree = [&](const char* when) {
    for (const std::vector<int>& order : orders) {
      for (const char* name : names) {
        int first = 0;
        for (int class_id : order) {
          CkvStream view(name, class_id, project, 0);
          if (first == 0 && view.IsValid()) first = class_id;
        }
        EXPECT_EQ(FirstStreamClassNamed(project, name, order.data(), order.size()), first)
            << when << ": " << name << " in an order of " << order.size() << " classes";
      }
    }
  };
  agree("as loaded");
  const int user_first[] = {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_PROCESS_STREAM};
  const int process_first[] = {KV_CLASS_PROCESS_STREAM, KV_CLASS_USER_PROCESS_STREAM};
  EXPECT_EQ(FirstStreamClassNamed(project, "s1", user_first, 2), KV_CLASS_USER_PROCESS_STREAM);
  EXPECT_EQ(FirstStreamClassNamed(project, "s1", process_first, 2), KV_CLASS_PROCESS_STREAM);
  // A line name is no stream's own name.
  EXPECT_EQ(FirstStreamClassNamed(project, "Feed to E-1", process_first, 2), 0);
  {
    CkvStream made("CW Inlet-1", KV_CLASS_UTILITY_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  const int utility[] = {KV_CLASS_UTILITY_STREAM};
  EXPECT_EQ(FirstStreamClassNamed(project, "cw inlet-1", utility, 1), KV_CLASS_UTILITY_STREAM);
  agree("after a stream was made");
  EXPECT_EQ(FirstStreamClassNamed(nullptr, "S1", utility, 1), 0);
}

// Each store answers from its own streams while another is alive, and
// still after the other has ended.
TEST(HostStreamNames, EachStoreAnswersFromItsOwnStreams) {
  auto first = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": { "PROCESS": { "S1": { "line_name": "Feed", "slots": {} } } })"));
  auto second = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": { "KVP ADDED UTILITY": { "S2": { "slots": {} } } })"));
  ASSERT_TRUE(first && second);
  const std::set<std::string> none;
  const int classes[] = {KV_CLASS_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM};
  EXPECT_EQ(StreamNameTaken(first->Project(), "feed", none), 1);
  EXPECT_EQ(StreamNameTaken(second->Project(), "feed", none), 0);
  EXPECT_EQ(FirstStreamClassNamed(first->Project(), "S2", classes, 2), 0);
  EXPECT_EQ(FirstStreamClassNamed(second->Project(), "S2", classes, 2), KV_CLASS_UTILITY_STREAM);
  CkvProject* project = second->Project();
  first.reset();
  EXPECT_EQ(FirstStreamClassNamed(project, "S2", classes, 2), KV_CLASS_UTILITY_STREAM);
  EXPECT_EQ(StreamNameTaken(project, "S1", none), 0);
}

// Streams removed from the store after the index was first asked, and others
// added so that each database holds as many as before: every answer is the
// one the store now gives, also the numbers learnt in use before.
TEST(HostStreamNames, StreamsRemovedAndAddedAreSeenAsTheStoreHoldsThem) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { "S1": { "slots": {} }, "S2": { "line_name": "Reflux", "slots": {} },
                   "S3": { "line_name": "Product", "slots": {} } },
      "KVP ADDED UTILITY": { "CW Inlet": { "slots": {} }, "CW Inlet-1": { "slots": {} },
                             "CW Inlet-2": { "slots": {} }, "CW Exit": { "slots": {} },
                             "U9": { "line_name": "CW Exit-1", "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const std::set<std::string> none;
  const int process[] = {KV_CLASS_PROCESS_STREAM};
  ASSERT_EQ(StreamNameTaken(project, "Reflux", none), 1);
  ASSERT_EQ(FirstFree(project, "CW Exit", none), "CW Exit-2");

  // A stream from the middle removed and one made: S3 moved up.
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_PROCESS_STREAM).Remove("S2"));
  {
    CkvStream made("S4", KV_CLASS_PROCESS_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  ASSERT_EQ(StreamsOf(*session, KV_CLASS_PROCESS_STREAM).Objects().size(), 3u);
  EXPECT_EQ(StreamNameTaken(project, "S2", none), 0);
  EXPECT_EQ(StreamNameTaken(project, "reflux", none), 0);
  EXPECT_EQ(StreamNameTaken(project, "s4", none), 1);
  EXPECT_EQ(StreamNameTaken(project, "PRODUCT", none), 1);
  EXPECT_EQ(FirstStreamClassNamed(project, "S2", process, 1), 0);
  EXPECT_EQ(FirstStreamClassNamed(project, "S3", process, 1), KV_CLASS_PROCESS_STREAM);
  EXPECT_EQ(FirstStreamClassNamed(project, "S4", process, 1), KV_CLASS_PROCESS_STREAM);

  // The last stream made anew under its own name (a made stream's line name
  // is its own name): its old line name, a number learnt in use, is free.
  ASSERT_EQ(FirstFree(project, "CW Exit", none), "CW Exit-2");
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_UTILITY_STREAM).Remove("U9"));
  {
    CkvStream made("U9", KV_CLASS_UTILITY_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  EXPECT_EQ(FirstFree(project, "CW Exit", none), "CW Exit-1");
  EXPECT_EQ(StreamNameTaken(project, "CW Exit-1", none), 0);

  // A number learnt in use, its stream removed and another added.
  ASSERT_EQ(FirstFree(project, "CW Inlet", none), "CW Inlet-3");
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_UTILITY_STREAM).Remove("CW Inlet-1"));
  StreamsOf(*session, KV_CLASS_UTILITY_STREAM).Add("Other");
  EXPECT_EQ(FirstFree(project, "CW Inlet", none), "CW Inlet-1");
}

// Streams of a database replaced so that its last stream is again the one
// read last, with the same names: a name found at a position that now holds
// another stream has the index read again, and then every answer holds.
TEST(HostStreamNames, APositionHoldingAnotherStreamHasTheIndexReadAgain) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": { "PROCESS": { "A": { "line_name": "Line A", "slots": {} },
                              "L": { "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const std::set<std::string> none;
  const int process[] = {KV_CLASS_PROCESS_STREAM};
  ASSERT_EQ(StreamNameTaken(project, "line a", none), 1);
  standin::Database& streams = StreamsOf(*session, KV_CLASS_PROCESS_STREAM);
  ASSERT_TRUE(streams.Remove("A"));
  ASSERT_TRUE(streams.Remove("L"));
  streams.Add("X");
  streams.Add("L");
  EXPECT_EQ(FirstStreamClassNamed(project, "A", process, 1), 0);
  EXPECT_EQ(StreamNameTaken(project, "Line A", none), 0);
  EXPECT_EQ(StreamNameTaken(project, "x", none), 1);
  EXPECT_EQ(FirstStreamClassNamed(project, "L", process, 1), KV_CLASS_PROCESS_STREAM);
}

// One spelling asked again after each change of its streams: a stream of
// that name removed, made again in another class, and a database of
// streams made from nothing. Each answer is the one the views give then.
TEST(HostStreamNames, OneNameAskedAgainFollowsEveryChangeOfItsStreams) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": { "PROCESS": { "S1": { "slots": {} }, "S2": { "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const int order[] = {KV_CLASS_PROCESS_STREAM, KV_CLASS_USER_PROCESS_STREAM,
                       KV_CLASS_UTILITY_STREAM};
  const auto first = [&] { return FirstStreamClassNamed(project, "S1", order, 3); };
  ASSERT_EQ(first(), KV_CLASS_PROCESS_STREAM);
  ASSERT_EQ(first(), KV_CLASS_PROCESS_STREAM);
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_PROCESS_STREAM).Remove("S1"));
  EXPECT_EQ(first(), 0);
  {
    // The first user-added stream makes its class's database too.
    CkvStream made("S1", KV_CLASS_USER_PROCESS_STREAM, project, 1);
    ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
  }
  EXPECT_EQ(first(), KV_CLASS_USER_PROCESS_STREAM);
  StreamsOf(*session, KV_CLASS_PROCESS_STREAM).Add("S1");
  EXPECT_EQ(first(), KV_CLASS_PROCESS_STREAM);
  // A slot written into a stream that stands changes no answer.
  {
    CkvStream written("S2", KV_CLASS_PROCESS_STREAM, project, 0);
    ASSERT_EQ(written.SetValue("TEMPERATURE", 80.0, "DEG F"), 1);
  }
  EXPECT_EQ(first(), KV_CLASS_PROCESS_STREAM);
}

// Many streams carrying one line name (each copy of a plant keeps its line
// names), and one own name in every class: each stream of the name takes
// part, the last of them in document order as well as the first, also
// streams of the name added after the first question and after one of them
// was removed.
TEST(HostStreamNames, EveryStreamOfASharedNameTakesPart) {
  std::string process;
  for (int n = 1; n <= 40; ++n) {
    process += (n > 1 ? ", " : "") + std::string("\"P") + std::to_string(n) +
               "\": { \"line_name\": \"Shared line\", \"slots\": {} }";
  }
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { )" + process + R"(, "S1": { "slots": {} } },
      "KVP ADDED UTILITY": { "U1": { "line_name": "Utility line", "slots": {} },
                             "U2": { "line_name": "utility LINE", "slots": {} },
                             "U3": { "line_name": "Utility line", "slots": {} },
                             "U4": { "line_name": "Shared line", "slots": {} },
                             "S1": { "slots": {} } },
      "USER ADDED PROCESS": { "S1": { "slots": {} } },
      "KVP ADDED PREMAP": { "s1": { "slots": {} } } })"));
  ASSERT_TRUE(session);
  CkvProject* project = session->Project();
  const auto own = [](std::initializer_list<const char*> names) {
    std::set<std::string> keys;
    for (const char* name : names) keys.insert(StreamNameKey(name));
    return keys;
  };
  struct Case {
    const char* name;
    std::set<std::string> except;
    int taken;
  };
  const Case cases[] = {
      {"SHARED LINE", {}, 1},
      {"Shared line", own({"U4"}), 1},  // the process streams hold it too
      {"Utility line", own({"U1", "U2", "U3"}), 0},
      {"Utility line", own({"U1", "U2"}), 1},  // U3, the last, is not the caller's
      {"Utility line", own({"U2", "U3"}), 1},  // U1, the first
      {"Utility line", own({"U1", "U3"}), 1},  // U2, spelt otherwise
      {"Shared", {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StreamNameTaken(project, c.name, c.except), c.taken)
        << c.name << " less " << c.except.size();

  // One own name in each class: the first class of every order.
  const int orders[][4] = {
      {KV_CLASS_PREMAP_STREAM, KV_CLASS_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM,
       KV_CLASS_USER_PROCESS_STREAM},
      {KV_CLASS_UTILITY_STREAM, KV_CLASS_PREMAP_STREAM, KV_CLASS_PROCESS_STREAM,
       KV_CLASS_USER_PROCESS_STREAM},
      {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM, KV_CLASS_PREMAP_STREAM,
       KV_CLASS_PROCESS_STREAM}};
  for (const auto& order : orders)
    EXPECT_EQ(FirstStreamClassNamed(project, "S1", order, 4), order[0]);

  // A utility stream of the name added after the first questions, then the
  // first of them removed (the index is read again).
  StreamsOf(*session, KV_CLASS_UTILITY_STREAM).Add("U5").line_name = std::string("UTILITY LINE");
  EXPECT_EQ(StreamNameTaken(project, "Utility line", own({"U1", "U2", "U3"})), 1);
  EXPECT_EQ(StreamNameTaken(project, "Utility line", own({"U1", "U2", "U3", "U5"})), 0);
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_UTILITY_STREAM).Remove("U1"));
  EXPECT_EQ(StreamNameTaken(project, "Utility line", own({"U2", "U3", "U5"})), 0);
  EXPECT_EQ(StreamNameTaken(project, "Utility line", own({"U2", "U3"})), 1);
  EXPECT_EQ(StreamNameTaken(project, "Shared line", own({"U4"})), 1);
  ASSERT_TRUE(StreamsOf(*session, KV_CLASS_PROCESS_STREAM).Remove("P40"));
  EXPECT_EQ(StreamNameTaken(project, "Shared line", own({"U4"})), 1);
}

namespace {

// Two names that the stream name index cannot tell apart by what it keeps of
// their hash: the same tag (the low 32 bits but the 3 the index keeps for
// itself) and the same first place in a table of 16 (the top 4 bits), so that
// the second name put or asked meets the first one's entry. Found by trying
// numbered names: 33 bits, about 110 000 names by the birthday bound.
std::pair<std::string, std::string> StreamNamesOfOneTag() {
  std::unordered_map<std::uint64_t, std::string> seen;
  for (int n = 0;; ++n) {
    std::string name = "Stream " + std::to_string(n);
    const std::uint64_t hash = standin::NameHash{}(name);
    const std::uint64_t kept = ((hash & 0xFFFFFFF8u) << 4) | (hash >> 60);
    const auto [first, added] = seen.emplace(kept, name);
    if (!added) return {first->second, name};
  }
}

}  // namespace

// Two stream names whose tags collide are each found as their own streams,
// whichever the index put first, by own name and by line name, and when the
// second is made after the first question.
TEST(HostStreamNames, NamesOfOneTagAreEachFoundAsTheirOwn) {
  const auto [first, second] = StreamNamesOfOneTag();
  ASSERT_NE(StreamNameKey(first.c_str()), StreamNameKey(second.c_str()));
  const int process_first[] = {KV_CLASS_PROCESS_STREAM, KV_CLASS_USER_PROCESS_STREAM};
  const int user_first[] = {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_PROCESS_STREAM};
  const std::set<std::string> none;
  for (const bool swapped : {false, true}) {
    // `in_process` is read into the index before `in_user`.
    const std::string& in_process = swapped ? second : first;
    const std::string& in_user = swapped ? first : second;
    SCOPED_TRACE(in_process + " read first");
    auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
      "streams": {
        "PROCESS": { ")" + in_process + R"(": { "slots": {} },
                     "L1": { "line_name": ")" + in_user + R"(", "slots": {} } },
        "USER ADDED PROCESS": { ")" + in_user + R"(": { "slots": {} } } })"));
    ASSERT_TRUE(session);
    CkvProject* project = session->Project();
    EXPECT_EQ(FirstStreamClassNamed(project, in_process.c_str(), user_first, 2),
              KV_CLASS_PROCESS_STREAM);
    EXPECT_EQ(FirstStreamClassNamed(project, in_user.c_str(), process_first, 2),
              KV_CLASS_USER_PROCESS_STREAM);
    EXPECT_EQ(StreamNameTaken(project, in_process.c_str(), none), 1);
    EXPECT_EQ(StreamNameTaken(project, in_user.c_str(), none), 1);
    // The line name alone is no stream's own name.
    const int process_only[] = {KV_CLASS_PROCESS_STREAM};
    EXPECT_EQ(FirstStreamClassNamed(project, in_user.c_str(), process_only, 1), 0);
    // A stream of the other name made after these questions.
    {
      CkvStream made(in_user.c_str(), KV_CLASS_UTILITY_STREAM, project, 1);
      ASSERT_EQ(made.SetValue("TEMPERATURE", 75.0, "DEG F"), 1);
    }
    const int utility_first[] = {KV_CLASS_UTILITY_STREAM, KV_CLASS_PROCESS_STREAM};
    EXPECT_EQ(FirstStreamClassNamed(project, in_user.c_str(), utility_first, 2),
              KV_CLASS_UTILITY_STREAM);
    EXPECT_EQ(FirstStreamClassNamed(project, in_process.c_str(), utility_first, 2),
              KV_CLASS_PROCESS_STREAM);
  }
}
