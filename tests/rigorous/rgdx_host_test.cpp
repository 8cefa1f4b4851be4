// The stand-in's side of the rigorous link: installation settings, the
// served card-address database, surface-tension units and text padding.
#include <gtest/gtest.h>

#include <string>

#include "host/kvutil.h"
#include "host/uomcv32.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

// A well-formed document fills the settings; each bad one is refused, its error naming the JSON
// path at fault: a relative program path, a string where a list is due, a key not taken, a number
// where text is due, or cut-off JSON ("malformed").
TEST(RgdxInstallSettings, OnlyWellFormedSettingsWithAbsoluteProgramsLoad) {
  standin::InstallSettings settings;
  std::string error;
  ASSERT_TRUE(standin::ParseInstallSettings(
      R"({ "installed": ["PLFX"], "plfx_version": "23.0",
           "program_folders": { "PLFX": "C:\\RGDX" },
           "executables": { "RGDXCOMApp.exe": "/opt/rgdx/launcher" } })",
      "settings.json", settings, &error))
      << error;
  EXPECT_EQ(settings.installed, std::vector<std::string>{"PLFX"});
  EXPECT_EQ(settings.plfx_version, "23.0");
  const struct {
    const char* json;
    const char* fault;
  } bad[] = {{R"({ "executables": { "PLFX.exe": "bin/plfx" } })", "$.executables.PLFX.exe"},
             {R"({ "installed": "PLFX" })", "$.installed"},
             {R"({ "launcher": "/bin/sh" })", "$.launcher"},
             {R"({ "plfx_version": 24 })", "$.plfx_version"},
             {R"({ "installed": [ )", "malformed"}};
  for (const auto& b : bad) {
    // Cleared per case, so a message left by an earlier case cannot satisfy the find below.
    error.clear();
    EXPECT_FALSE(standin::ParseInstallSettings(b.json, "settings.json", settings, &error)) << b.json;
    EXPECT_NE(error.find(b.fault), std::string::npos) << error;
  }
}

TEST(RgdxServedLayout, ServedButNeverSavedIntoTheDocument) {
  rig_test::ScratchFolder folder;
  auto session = rig_test::InstallIn(rig_test::ReadFile(rig_test::FixturePath("pair.json")),
                                   folder.Path());
  rgdx::CardAddress address;
  // LookUpAddress returns 1 when the block and card are found.
  EXPECT_EQ(rgdx::LookUpAddress(rig_test::kCardDb, "Execution Block", "EXEC card", address), 1);
  // Either separator names the same installation database.
  EXPECT_EQ(rgdx::LookUpAddress("C:/KVP/SOURCE/rgdxadd", "Execution Block", "EXEC card", address),
            1);
  // The database is looked up as the session runs, but neither its name nor a block name is
  // written into the saved text.
  EXPECT_EQ(session->SaveText().find("rgdxadd"), std::string::npos);
  EXPECT_EQ(session->SaveText().find("Execution Block"), std::string::npos);
}

TEST(RgdxUnits, SurfaceTension) {
  // 1 DYNES/CM = 1e-5 N / 1e-2 M = 0.001 N/M.
  double out = 0.0;
  // 72.8 DYNES/CM × 0.001 gives 0.0728 N/M, with 1 returned.
  ASSERT_EQ(units_adjust("DYNES/CM", "N/M", 72.8, &out, nullptr, nullptr, "b"), 1);
  EXPECT_NEAR(out, 0.0728, 1e-12);
  // Force per length has no conversion to pressure, so 0 is returned.
  EXPECT_EQ(units_adjust("DYNES/CM", "PSI", 1.0, &out, nullptr, nullptr, "b"), 0);
}

TEST(RgdxPadding, PadsUpToTheLengthWithinTheBuffer) {
  char text[8] = "AB";
  str_add_blanks_at_end(text, 5, sizeof text);
  EXPECT_STREQ(text, "AB   ");
  // A length below the text's current 5 characters, or a negative one, leaves the text unchanged.
  str_add_blanks_at_end(text, 3, sizeof text);
  EXPECT_STREQ(text, "AB   ");
  str_add_blanks_at_end(text, -1, sizeof text);
  EXPECT_STREQ(text, "AB   ");
  // 100 is held to the 8-byte buffer: 7 characters plus the terminator, so "AB" gains 5 blanks.
  str_add_blanks_at_end(text, 100, sizeof text);
  EXPECT_STREQ(text, "AB     ");
}

}  // namespace
