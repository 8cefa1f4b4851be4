// Tests of the general item CQObj: cost slots by category group, stream
// lists and their setters, ports, the value exchange, copies and assignment.
#include "framework/q_obj.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"

namespace {

const std::string kFixture = std::string(DIMENSOR_FIXTURES) + "/framework/qobj_general.json";
constexpr std::size_t kSlotTextLen = 512;

// A list handle of stream names, freed with the holder.
class StreamList {
 public:
  explicit StreamList(const std::vector<std::string>& names = {}) : list_(list2_create()) {
    for (const std::string& name : names) list2_append_to_end(list_, name.c_str(), 0);
  }
  ~StreamList() { list2_delete(list_); }
  StreamList(const StreamList&) = delete;
  StreamList& operator=(const StreamList&) = delete;
  void* Handle() const { return list_; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < list2_length(list_); ++i) names.emplace_back(list2_get_item(list_, i, nullptr));
    return names;
  }

 private:
  void* list_;
};

std::vector<std::string> InletsOf(CQObj& item) {
  StreamList out;
  item.GetInletStreams(out.Handle());
  return out.Names();
}

std::vector<std::string> ExitsOf(CQObj& item) {
  StreamList out;
  item.GetExitStreams(out.Handle());
  return out.Names();
}

// A general item whose own inlet list a derived class can hand back to it.
class ExposedQObj : public CQObj {
 public:
  using CQObj::CQObj;
  using CQObj::inlet_streams;
};

class QObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    session_ = standin::Session::LoadFile(kFixture, &error);
    ASSERT_NE(session_, nullptr) << error;
    session_->Install();
  }
  void TearDown() override {
    if (session_ != nullptr) session_->Uninstall();
  }

  // A non-interactive general item of a component database, as the host's
  // batch run builds it.
  std::unique_ptr<CQObj> Open(const char* component_db) {
    auto item = std::make_unique<CQObj>(0, "", component_db, "", "", "", nullptr,
                                        session_->Project(), session_->SimCase());
    EXPECT_EQ(item->IsValid(), 1) << component_db;
    return item;
  }

  std::optional<std::string> Slot(const char* database, const char* object, const char* slot) {
    CkvGenericObject view(session_->Project()->UserInstance(), database, object, 0, nullptr, 0);
    char text[kSlotTextLen] = {};
    if (!view.IsValid() || !view.GetValue(slot, text, sizeof text)) return std::nullopt;
    return std::string(text);
  }

  std::unique_ptr<standin::Session> session_;
};

// Cost slots ---------------------------------------------------------------------

TEST_F(QObjTest, CommitFillsOpenCostSlotsOfTheGeneralGroupOnly) {
  struct Case {
    const char* database;
    const char* object;
    std::optional<std::string> code_of_account;
    std::optional<std::string> material_cost;
  };
  const Case cases[] = {
      // Missing takes 100 ("%d"); "?" takes 0 formatted "%f".
      {"G1COMP", "G-1", "100", "0.000000"},
      // A given code stays; the open cost is still filled.
      {"G2COMP", "G-2", "250", "0.000000"},
      // Category "C" with the block model "LNG" is the plate-fin group.
      {"LNGCOMP", "LNG-1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    std::unique_ptr<CQObj> item = Open(c.database);
    EXPECT_EQ(item->Size(), 1);
    EXPECT_EQ(item->Commit(), 1);
    EXPECT_EQ(Slot(c.database, c.object, "CpCodeOfAccount"), c.code_of_account);
    EXPECT_EQ(Slot(c.database, c.object, "CpMaterialCostPerUnit"), c.material_cost);
  }
}

// A user's text in a cost slot is never written over, but one that is no
// number cannot be the cost it stands for: kept, and said naming the item,
// the slot and the text; the item is still committed.
TEST_F(QObjTest, CommitKeepsACostSlotTextThatIsNoNumberAndSaysIt) {
  struct Case {
    const char* slot;
    const char* given;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"CpCodeOfAccount", "high",
       "Object \"G-2\": \"CpCodeOfAccount\" holds the text \"high\", no number: it is kept "
       "as written."},
      {"CpCodeOfAccount", "250", ""},
      {"CpMaterialCostPerUnit", "high",
       "Object \"G-2\": \"CpMaterialCostPerUnit\" holds the text \"high\", no number: it is "
       "kept as written."},
      {"CpMaterialCostPerUnit", "12.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + c.given);
    ASSERT_NO_FATAL_FAILURE(TearDown());
    ASSERT_NO_FATAL_FAILURE(SetUp());
    {
      CkvGenericObject view(session_->Project()->UserInstance(), "G2COMP", "G-2", 0, nullptr, 0);
      ASSERT_TRUE(view.IsValid());
      view.SetValue(c.slot, c.given, 0);
    }
    std::unique_ptr<CQObj> item = Open("G2COMP");
    EXPECT_EQ(item->Size(), 1);
    EXPECT_EQ(item->Commit(), 1);
    EXPECT_EQ(Slot("G2COMP", "G-2", c.slot), c.given);
    std::vector<std::string> said;
    for (int i = 0; i < item->GetWarnings().GetLength(); ++i)
      said.emplace_back(item->GetWarnings().GetTextAt(i));
    if (c.warning[0] == '\0')
      EXPECT_TRUE(said.empty());
    else
      EXPECT_EQ(said, std::vector<std::string>{c.warning});
  }
}

// Streams and ports -----------------------------------------------------------------

TEST_F(QObjTest, SizeGathersStreamsAndCommitWritesOnePortEach) {
  std::unique_ptr<CQObj> item = Open("G1COMP");
  EXPECT_EQ(item->Size(), 1);
  EXPECT_EQ(InletsOf(*item), (std::vector<std::string>{"S1", "S3"}));
  EXPECT_EQ(ExitsOf(*item), (std::vector<std::string>{"S2"}));
  // Committing twice rewrites the same connectors rather than adding more.
  EXPECT_EQ(item->Commit(), 1);
  EXPECT_EQ(item->Commit(), 1);
  EXPECT_EQ(Slot("G1COMP", "G-1", "__STREAMS__IN"), "_in__1\n_in__2");
  EXPECT_EQ(Slot("G1COMP", "G-1", "_in__1"), "S1\nPROCESS\nINLET");
  EXPECT_EQ(Slot("G1COMP", "G-1", "_in__2"), "S3\nUSER ADDED PROCESS\nINLET");
  EXPECT_EQ(Slot("G1COMP", "G-1", "__STREAMS__EX"), "_ex__1");
  EXPECT_EQ(Slot("G1COMP", "G-1", "_ex__1"), "S2\nPROCESS\nOUTLET");
  EXPECT_EQ(Slot("G1COMP", "G-1", "_in__3"), std::nullopt);
}

TEST_F(QObjTest, RefusedSetterKeepsTheListAndSizeKeepsAListThatHoldsStreams) {
  std::unique_ptr<CQObj> item = Open("G1COMP");
  StreamList chosen({"S2"});
  StreamList empty;
  EXPECT_EQ(item->SetInletStreams(chosen.Handle()), 1);
  EXPECT_EQ(item->SetInletStreams(empty.Handle()), 0);
  EXPECT_EQ(item->SetInletStreams(nullptr), 0);
  EXPECT_EQ(item->SetExitStreams(empty.Handle()), 0);
  EXPECT_EQ(item->Size(), 1);
  EXPECT_EQ(InletsOf(*item), (std::vector<std::string>{"S2"}));
  EXPECT_EQ(ExitsOf(*item), (std::vector<std::string>{"S2"}));  // gathered, not set
  // The caller's list stays the caller's.
  EXPECT_EQ(chosen.Names(), (std::vector<std::string>{"S2"}));
  EXPECT_EQ(item->Commit(), 1);
  EXPECT_EQ(Slot("G1COMP", "G-1", "_in__1"), "S2\nPROCESS\nINLET");
}

TEST_F(QObjTest, SetterTakesBackTheListItAlreadyOwns) {
  ExposedQObj item(0, "", "G1COMP", "", "", "", nullptr, session_->Project(),
                   session_->SimCase());
  ASSERT_EQ(item.IsValid(), 1);
  StreamList chosen({"S1", "S2"});
  ASSERT_EQ(item.SetInletStreams(chosen.Handle()), 1);
  EXPECT_EQ(item.SetInletStreams(item.inlet_streams), 1);
  EXPECT_EQ(InletsOf(item), (std::vector<std::string>{"S1", "S2"}));
}

TEST_F(QObjTest, GettersLeaveTheCallersListAloneWithoutOwnList) {
  std::unique_ptr<CQObj> item = Open("G1COMP");
  StreamList out({"X"});
  item->GetInletStreams(out.Handle());
  item->GetExitStreams(nullptr);
  EXPECT_EQ(out.Names(), (std::vector<std::string>{"X"}));
}

// With lists of its own (gathered by Size from the fixture's ports: inlets
// S1 and S3 on "INLET", exit S2 on "OUTLET"), each getter appends its own
// list to what the caller's list already holds: only a working getter puts
// the stream names there.
TEST_F(QObjTest, GettersAppendTheOwnListToTheCallersOne) {
  std::unique_ptr<CQObj> item = Open("G1COMP");
  ASSERT_EQ(item->Size(), 1);
  StreamList inlets({"X"});
  StreamList exits({"Y"});
  item->GetInletStreams(inlets.Handle());
  item->GetExitStreams(exits.Handle());
  EXPECT_EQ(inlets.Names(), (std::vector<std::string>{"X", "S1", "S3"}));
  EXPECT_EQ(exits.Names(), (std::vector<std::string>{"Y", "S2"}));
}

// Value exchange ------------------------------------------------------------------------

TEST_F(QObjTest, ValueExchangeStoresNothing) {
  std::unique_ptr<CQObj> item = Open("G1COMP");
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> values;
    int set_result;
  };
  const Case cases[] = {
      {{"CpCodeOfAccount"}, {"7"}, 1},
      {{"CpCodeOfAccount"}, {}, 0},
      {{}, {"7"}, 0},
  };
  for (const Case& c : cases) {
    CStrList names;
    CStrList values;
    for (const std::string& n : c.names) names.Append(n.c_str());
    for (const std::string& v : c.values) values.Append(v.c_str());
    EXPECT_EQ(item->SetValues(names, values), c.set_result);
    EXPECT_EQ(item->ReturnValues(names, values), 0);
    EXPECT_EQ(names.GetLength(), 0);
    EXPECT_EQ(values.GetLength(), 0);
  }
  EXPECT_EQ(item->GetLastInfo(), 0);
  // What SetValues was given never reaches the record.
  EXPECT_EQ(item->Commit(), 1);
  EXPECT_EQ(Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// Copies ------------------------------------------------------------------------------------

TEST_F(QObjTest, CopyOwnsListsOfItsOwn) {
  auto source = Open("G1COMP");
  ASSERT_EQ(source->Size(), 1);
  auto copy = std::make_unique<CQObj>(*source);
  EXPECT_EQ(copy->IsValid(), 1);
  source.reset();  // frees the source's lists; the copy's must live on
  EXPECT_EQ(InletsOf(*copy), (std::vector<std::string>{"S1", "S3"}));
  EXPECT_EQ(ExitsOf(*copy), (std::vector<std::string>{"S2"}));
}

TEST_F(QObjTest, AssignmentReplacesTheTargetsListsWithCopies) {
  auto source = Open("G1COMP");
  auto target = Open("G2COMP");
  StreamList old_inlets({"S2"});
  ASSERT_EQ(target->SetInletStreams(old_inlets.Handle()), 1);
  ASSERT_EQ(source->Size(), 1);
  *target = *source;
  *target = *target;  // self-assignment changes nothing
  source.reset();
  EXPECT_EQ(InletsOf(*target), (std::vector<std::string>{"S1", "S3"}));
  EXPECT_EQ(ExitsOf(*target), (std::vector<std::string>{"S2"}));
  // An assigned source without lists leaves the target without lists.
  auto bare = Open("LNGCOMP");
  *target = *bare;
  EXPECT_EQ(InletsOf(*target), std::vector<std::string>{});
}

TEST_F(QObjTest, ConversionStartsWithoutStreamLists) {
  auto source = Open("G1COMP");
  ASSERT_EQ(source->Size(), 1);
  CSizeEquip& base = *source;
  CQObj converted(base);
  EXPECT_EQ(converted.IsValid(), 1);
  EXPECT_EQ(InletsOf(converted), std::vector<std::string>{});
}

}  // namespace
