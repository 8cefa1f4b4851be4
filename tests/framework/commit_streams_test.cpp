// Commit and the streams of a request: a commit that fails, or that follows
// a count refused as beyond the limit, takes away the streams it created with
// the item's connectors naming them, puts a stream it found again back as it
// was, and leaves no result, whatever the class's own writer did.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core_test_equip.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"

namespace core_test {
namespace {

constexpr const char* kFixture = "core_protocol.json";

// An item whose Size reads its count, and whose save writes a result, makes
// the stream "NEW-1", writes into the stream "S1" and connects "NEW-1" as an
// inlet, whatever the count or anything else came to: only Commit's own rule
// can hold back what it wrote.
class StreamMakingEquip : public CoreTestEquip {
 public:
  using CoreTestEquip::CoreTestEquip;
  int Size() override {
    std::int32_t count = 0;
    ReadWholeCountApi(comp_object, "CpNumberItems", &count);
    return 1;
  }
  int SaveParameters() override {
    comp_object->SetValue("CpNewResult", 7.0, "FEET", 0);
    KeepStreamForCommit("NEW-1", KV_CLASS_UTILITY_STREAM);
    CkvStream made("NEW-1", KV_CLASS_UTILITY_STREAM, project, 1);
    made.SetValue("TOTAL MASS FLOW", 5.0, "LB/H", 0);
    KeepStreamForCommit("S1", KV_CLASS_PROCESS_STREAM);
    CkvStream found("S1", KV_CLASS_PROCESS_STREAM, project, 0);
    found.SetValue("TOTAL MASS FLOW", 9.0, "LB/H", 0);
    found.SetValue("DUTY", 2.0, "MMBTU/H", 0);
    if (refused_result)
      comp_object->SetValue("CpLost", std::numeric_limits<double>::infinity(), "FEET", 0);
    return save_result;
  }
  int UpdateConnectivity() override {
    lib_func_append_ports("NEW-1", "FUEL", "_in_", 1);
    return connect_result;
  }
  bool refused_result = false;
};

CkvSlot Slot(CkvValueObject&& object, const char* slot) {
  CkvSlot value;
  object.GetValue(slot, value);
  return value;
}

// A slot's lines (a connector's stream, class and port), joined by "|".
std::string Lines(const CkvSlot& slot) {
  const CStrList lines = slot.List();
  std::string joined;
  for (int i = 0; i < lines.GetLength(); ++i) joined += (i > 0 ? "|" : "") + std::string(lines.GetTextAt(i));
  return joined;
}

CkvSlot RecordSlot(standin::Session& session, const char* slot) {
  return Slot(CkvGenericObject(session.Project(), "KVPCOMP", "C-1", 0, nullptr, 0), slot);
}

// Both sides of the count's limit (an int: 2 147 483 647 is held, one more
// is not), a commit whose result the record refused, one whose save failed,
// and a commit that stands with a count of 3.
TEST(CommitStreams, FailedCommitTakesBackItsStreams) {
  const struct {
    const char* label;
    const char* count;  // "CpNumberItems" of the record, as text
    bool refused_result;
    int save_result;
    bool stands;
  } cases[] = {
      {"count 3", "3", false, 1, true},
      {"count at the limit", "2147483647", false, 1, true},
      {"count past the limit", "2147483648", false, 1, false},
      {"a result refused", "3", true, 1, false},
      {"save failed", "3", false, 0, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    auto session = Install(
        kFixture, {{"\"CpService\": \"water   \",",
                    std::string("\"CpService\": \"water   \", \"CpNumberItems\": \"") + one.count +
                        "\","}});
    ASSERT_TRUE(session);
    StreamMakingEquip equip(1, "arg0", "", "arg2", "", "", nullptr, session->Project(),
                            session->SimCase());
    ASSERT_EQ(equip.IsValid(), 1);
    equip.refused_result = one.refused_result;
    equip.save_result = one.save_result;
    EXPECT_EQ(equip.Size(), 1);
    equip.Commit();

    CkvStream made("NEW-1", KV_CLASS_UTILITY_STREAM, session->Project(), 0);
    CkvStream found("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
    const CkvSlot flow = Slot(CkvStream("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0),
                              "TOTAL MASS FLOW");
    if (one.stands) {
      EXPECT_TRUE(made.Exists());
      EXPECT_DOUBLE_EQ(flow.Number(), 9.0);
      EXPECT_TRUE(RecordSlot(*session, "CpNewResult").IsValid());
      EXPECT_EQ(Lines(RecordSlot(*session, "_in__0")), "NEW-1|KVP ADDED UTILITY|FUEL");
      EXPECT_EQ(RecordSlot(*session, "__STREAMS__IN").List().GetLength(), 2);
    } else {
      // Gone, with its connector; S1 holds its 100 LB/H again and no duty.
      EXPECT_FALSE(made.Exists());
      EXPECT_DOUBLE_EQ(flow.Number(), 100.0);
      EXPECT_FALSE(Slot(CkvStream("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0), "DUTY")
                       .IsValid());
      EXPECT_FALSE(RecordSlot(*session, "CpNewResult").IsValid());
      EXPECT_FALSE(RecordSlot(*session, "_in__0").IsValid());
      const CStrList inlets = RecordSlot(*session, "__STREAMS__IN").List();
      ASSERT_EQ(inlets.GetLength(), 1);
      EXPECT_STREQ(inlets.GetTextAt(0), "_in__1");
    }
    EXPECT_TRUE(found.Exists());
    // The other connectors stay as they were.
    EXPECT_EQ(Lines(RecordSlot(*session, "_in__1")), "S1|PROCESS|INLET");
    EXPECT_EQ(Lines(RecordSlot(*session, "_ex__1")), "S2|PROCESS|OUTLET");
  }
}

// Outside a Commit nothing is kept: a save called alone keeps its stream.
TEST(CommitStreams, StreamsKeptOnlyDuringCommit) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  StreamMakingEquip equip(1, "arg0", "", "arg2", "", "", nullptr, session->Project(),
                          session->SimCase());
  equip.save_result = 0;
  equip.SaveParameters();
  EXPECT_TRUE(CkvStream("NEW-1", KV_CLASS_UTILITY_STREAM, session->Project(), 0).Exists());
}

}  // namespace
}  // namespace core_test
