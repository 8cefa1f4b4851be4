// The exchanger object: a record of zeros after construction, copies that
// own their record, and the host's stream-name accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "hx_commit_support.h"
#include "hx_object_test_support.h"

using namespace hx_object_test;

namespace {

// Compares every byte of the record with zero, padding included, so it holds only when the whole
// record is zero bytes, not just when each field reads as zero.
bool AllZero(const HX_INFO& info) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&info);
  for (std::size_t i = 0; i < sizeof info; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

}  // namespace

TEST(HxObject, FreshObjectHoldsZerosAndInitializeReturnsToThem) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXBLKCOMP");
  ASSERT_EQ(hx->IsValid(), 1);
  // A freshly built object holds an all-zero record until GetLastInfo fills it.
  EXPECT_TRUE(AllZero(hx->GetHxInfo()));
  EXPECT_EQ(hx->GetHxInfo().no_of_items, 0.0);
  // GetLastInfo loads the stored inputs, so the record must stop being all zero here; without this
  // step the Initialize check below could pass without resetting anything.
  ASSERT_EQ(hx->GetLastInfo(), 1);
  EXPECT_FALSE(AllZero(hx->GetHxInfo()));
  EXPECT_EQ(hx->Initialize(), 1);
  EXPECT_TRUE(AllZero(hx->GetHxInfo()));
}

TEST(HxObject, CopiesOwnTheirRecord) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto source = MakeHx(*session, "HXBLKCOMP");
  ASSERT_EQ(source->GetLastInfo(), 1);
  CHxObj copy(*source);
  // Equal bytes at different addresses show that the copy holds its own record rather than the
  // source's pointer.
  EXPECT_EQ(std::memcmp(&copy.GetHxInfo(), &source->GetHxInfo(), sizeof(HX_INFO)), 0);
  EXPECT_NE(&copy.GetHxInfo(), &source->GetHxInfo());

  // Each object is written once and the other is then read back, so a write to either one must not
  // show up in the other.
  copy.SetHotInletStream("COPY ONLY");
  source->SetColdInletStream("SOURCE ONLY");
  char name[kNameLen];
  source->GetHotInletStream(name);
  EXPECT_STRNE(name, "COPY ONLY");
  copy.GetColdInletStream(name);
  EXPECT_STRNE(name, "SOURCE ONLY");

  // Assignment copies the values, and the target keeps its own record.
  CHxObj target(0, "", "HXDEFCOMP", "", "", "", nullptr, session->Project(),
                session->SimCase());
  // The target was built on a different component record, yet after assignment its bytes match the
  // copy's.
  target = copy;
  EXPECT_EQ(std::memcmp(&target.GetHxInfo(), &copy.GetHxInfo(), sizeof(HX_INFO)), 0);
  target.SetUtilityRes("TARGET");
  copy.GetUtilityRes(name);
  EXPECT_STRNE(name, "TARGET");
  // A conversion takes no exchanger data.
  CHxObj converted(static_cast<CSizeEquip&>(*source));
  EXPECT_TRUE(AllZero(converted.GetHxInfo()));
}

TEST(HxObject, AccessorsKeepA127CharacterNameWholeAndNeverWritePastTheField) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXDEFCOMP");
  const std::string fits(127, 'N');
  const std::string too_long(200, 'X');
  struct Accessor {
    // Member pointers let one loop drive all four stream-name pairs through the same checks.
    int (CHxObj::*set)(const char*);
    int (CHxObj::*get)(char*);
  };
  const Accessor accessors[] = {
      {&CHxObj::SetHotInletStream, &CHxObj::GetHotInletStream},
      {&CHxObj::SetHotExitStream, &CHxObj::GetHotExitStream},
      {&CHxObj::SetColdInletStream, &CHxObj::GetColdInletStream},
      {&CHxObj::SetColdExitStream, &CHxObj::GetColdExitStream},
  };
  for (const Accessor& accessor : accessors) {
    char out[kNameLen];
    // Both the setter and the getter return 1 for a name that fits.
    EXPECT_EQ((hx.get()->*accessor.set)(fits.c_str()), 1);
    EXPECT_EQ((hx.get()->*accessor.get)(out), 1);
    EXPECT_EQ(std::string(out), fits);
    (hx.get()->*accessor.set)(too_long.c_str());
    (hx.get()->*accessor.get)(out);
    // The 200-character name comes back cut to kNameLen - 1 characters, so the terminator still
    // fits in out.
    EXPECT_EQ(std::strlen(out), kNameLen - 1);
  }
  char out[kNameLen];
  // The utility accessor is checked with the fitting name only.
  hx->SetUtilityRes(fits.c_str());
  hx->GetUtilityRes(out);
  EXPECT_EQ(std::string(out), fits);
}

// A set-up that cannot go ahead hands back no path; its notice is the
// item's error.
TEST(HxObject, RigorousSetUpWithoutInstallFolderPreparesNothing) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXDEFCOMP");
  // The buffers start as "old" so the test can tell whether the failed set-up wrote a path or left
  // them untouched.
  char card_db[kFileLen] = "old";
  char deck[kFileLen] = "old";
  // With no "SourceDir" setting in the document, SHTXInitialize returns 0.
  EXPECT_EQ(hx->SHTXInitialize(card_db, deck), 0);
  EXPECT_STREQ(card_db, "old");
  EXPECT_STREQ(deck, "old");
  EXPECT_EQ(hx->GetErrors().Joined("\n"),
            "Could not find application source directory. Please restart the program.\n"
            "No \"SourceDir\" setting is given (the installation folder of the RGDX programs, "
            "in the document's \"registry\"): the RGDX program cannot be run.");
}

// A selection object has no component record: its commit writes nothing.
TEST(HxObject, SelectionObjectCommitsNothing) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  // The whole saved document is kept so that any write made by the calls below shows up in the
  // comparison.
  const std::string before = session->SaveText();
  // This constructor takes a block name rather than a component record, which makes it a selection
  // object.
  CHxObj selection(session->Project(), session->SimCase(), "B-INEX", "", "");
  selection.Initialize();
  selection.SetHotInletStream("P1");
  selection.SetHotExitStream("P2");
  // Commit, UpdateConnectivity and SaveParameters all run in turn, and none of them may change the
  // saved text.
  selection.Commit();
  selection.UpdateConnectivity();
  selection.SaveParameters();
  EXPECT_EQ(session->SaveText(), before);
}

// A copy or an assignment of an exchanger whose design failed holds the
// failed design's record: its commit writes no result either.
TEST(HxObject, CopiesOfAFailedDesignCommitNoResults) {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex1_plant.json"));
  // Dropping both inlet stream slots from block B-E201 makes the design fail, as the Size of 0
  // below confirms.
  for (const char* slot : {"Hot inlet stream", "Cold inlet stream"})
    doc["blocks"]["B-E201"]["slots"].erase(slot);
  auto session = Install(doc.dump());
  ASSERT_TRUE(session);
  // This snapshot of E-201's record, read through SlotsButConnectors, is what every later commit
  // is compared against.
  const nlohmann::json before =
      hx_commit_test::SlotsButConnectors(session->SaveText(), "E201COMP", "E-201");
  auto source = MakeHx(*session, "E201COMP");
  ASSERT_EQ(source->Size(), 0);
  CHxObj copy(*source);
  CHxObj assigned(0, "", "E201COMP", "", "", "", nullptr, session->Project(), session->SimCase());
  assigned = *source;
  // The snapshot is checked after each commit, so the check on the assigned object also shows that
  // the copy's commit wrote nothing.
  for (CHxObj* hx : {&copy, &assigned}) {
    hx->Commit();
    EXPECT_EQ(hx_commit_test::SlotsButConnectors(session->SaveText(), "E201COMP", "E-201"),
              before);
  }
}
