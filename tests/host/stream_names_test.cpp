// Tests of the host stream name index: own names and line names of every
// stream class, a caller's own utility streams left out, and streams made
// after the first question.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/kvstreamnames.h"
#include "host_test_support.h"

TEST(HostStreamNames, NamesAndLineNamesOfEveryClassAreTaken) {
  auto session = host_test::InstallJson(host_test::MinimalDocument(R"(,
    "streams": {
      "PROCESS": { "S1": { "line_name": "Feed to E-1", "slots": {} } },
      "KVP ADDED UTILITY": { "CW Inlet": { "slots": {} }, "CW Exit": { "line_name": "Old", "slots": {} } },
      "USER ADDED PROCESS": { "u9": { "slots": {} } } })"));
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
