// The program run of the rigorous link with a stand-in program: launcher and
// direct modes, availability, file names and the clean-up of earlier runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/standin/install.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotAvailable =
    "Error: Failed to create instance of RGDX Application. Please check to see if you have the "
    "product installed and a valid license.";
constexpr const char* kPlateFinFiles[] = {".PLI", ".PLV", ".PLE", ".PLF", ".PLL", ".PLP", ".PLM"};

class RgdxLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(rig_test::ReadFile(rig_test::FixturePath("pair.json"))); }

  void Load(const std::string& json) {
    equip_.reset();
    session_ = rig_test::InstallIn(json, folder_.Path());
    ASSERT_NE(session_, nullptr);
    equip_ = std::make_unique<rig_test::RigTestEquip>(1, session_->Project(), session_->SimCase());
    ASSERT_EQ(equip_->IsValid(), 1);
  }

  int Run(int quiet, int launch_mode) {
    equip_->quiet = quiet;
    char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
    char deck[] = "RGDX_PF-1.PLI";
    char program[] = "PLFX";
    return equip_->RGDXSize(card_db, deck, program, launch_mode);
  }

  std::string DeckPath() const { return folder_.File("RGDX_PF-1.PLI"); }

  rig_test::ScratchFolder folder_;
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<rig_test::RigTestEquip> equip_;
};

TEST_F(RgdxLaunchTest, LauncherGetsItsArgumentsAsAList) {
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  const fs::path before = fs::current_path();
  // A descriptor the host holds open is not handed down to the program.
  const int held = ::open(folder_.File("held").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  // The program's output goes to stderr: both are caught in files here.
  const int saved_out = ::dup(STDOUT_FILENO);
  const int saved_err = ::dup(STDERR_FILENO);
  std::fflush(stdout);
  std::fflush(stderr);
  const int caught_out = ::open(folder_.File("out.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  const int caught_err = ::open(folder_.File("err.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  ::dup2(caught_out, STDOUT_FILENO);
  ::dup2(caught_err, STDERR_FILENO);
  // Quiet forces the launcher even in launch mode 1.
  const int result = Run(1, 1);
  ::dup2(saved_out, STDOUT_FILENO);
  ::dup2(saved_err, STDERR_FILENO);
  for (int fd : {saved_out, saved_err, caught_out, caught_err, held}) ::close(fd);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(rig_test::ReadFile(folder_.File("out.txt")), "");
  EXPECT_EQ(rig_test::ReadFile(folder_.File("err.txt")), "rgdx test program output\n");
  EXPECT_EQ(equip_->results_read, 1);
  EXPECT_EQ(fs::current_path(), before);
  auto record = rig_test::LaunchRecord(folder_.Path());
  EXPECT_EQ(record["cwd"], fs::canonical(folder_.Path()).string());
  EXPECT_EQ(record["stdin_null"], "1");
  EXPECT_EQ(record["extra_fds"], "0");
  EXPECT_EQ(record["argc"], "5");
  EXPECT_EQ(record["arg0"], DIMENSOR_RGDX_TEST_PROGRAM);
  EXPECT_EQ(record["arg1"], "PLFX");
  EXPECT_EQ(record["arg2"], DeckPath());
  // No "ClipboardDir": the folder goes as an empty argument.
  EXPECT_EQ(record["arg3"], "");
  EXPECT_EQ(record["arg4"], "24.0");
  EXPECT_FALSE(rig_test::DeckLines(DeckPath()).empty());
  EXPECT_TRUE(standin::LastLaunch().started);
}

// The clipboard folder the launcher gets is the installation's: one a
// document names, line feeds and options included, never reaches it.
TEST_F(RgdxLaunchTest, ClipboardFolderComesFromTheInstallationOnly) {
  std::string doc = rig_test::ReadFile(rig_test::FixturePath("pair.json"));
  const std::string source = R"("SourceDir": "C:\\KVP\\SOURCE")";
  ASSERT_NE(doc.find(source), std::string::npos);
  doc.replace(doc.find(source), source.size(),
              source + R"(, "ClipboardDir": "--exec=/bin/sh\n-c")");
  Load(doc);
  {
    rig_test::InstallationFor installation(rig_test::TestInstallation());
    EXPECT_EQ(Run(1, 0), 1);
    EXPECT_EQ(rig_test::LaunchRecord(folder_.Path())["arg3"], "");
  }
  standin::InstallSettings settings = rig_test::TestInstallation();
  settings.clipboard_dir = "/srv/rgdx/clip";
  rig_test::InstallationFor installation(settings);
  fs::remove(DeckPath());
  EXPECT_EQ(Run(1, 0), 1);
  EXPECT_EQ(rig_test::LaunchRecord(folder_.Path())["arg3"], "/srv/rgdx/clip");
}

TEST_F(RgdxLaunchTest, InteractiveLaunchModeOneRunsTheProgramWithTheDeck) {
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  EXPECT_EQ(Run(0, 1), 1);
  auto record = rig_test::LaunchRecord(folder_.Path());
  EXPECT_EQ(record["argc"], "2");
  EXPECT_EQ(record["arg1"], DeckPath());

  // Without the program's folder registered it is not run.
  standin::InstallSettings settings = rig_test::TestInstallation();
  settings.program_folders.clear();
  rig_test::InstallationFor no_folder(settings);
  fs::remove(DeckPath());
  fs::remove(folder_.File("rgdx_launch.txt"));
  EXPECT_EQ(Run(0, 1), 0);
  EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
  ASSERT_FALSE(session_->Output().boxes.empty());
  EXPECT_EQ(session_->Output().boxes.back(),
            "Sizing: Unable to locate RGDX Application. \n Please check to see if the product is "
            "properly installed.");
}

TEST_F(RgdxLaunchTest, ProgramNotAvailableRunsNothing) {
  {
    rig_test::InstallationFor none(std::nullopt);
    EXPECT_EQ(Run(1, 0), 0);
    ASSERT_EQ(session_->Output().boxes.size(), 1u);
    EXPECT_EQ(session_->Output().boxes[0], kNotAvailable);
    EXPECT_FALSE(fs::exists(DeckPath()));
  }
  // A plate-fin version of no known server, and a program name in other
  // letters, count as not available.
  standin::InstallSettings settings = rig_test::TestInstallation();
  settings.plfx_version = "25.0";
  rig_test::InstallationFor other_version(settings);
  session_->Output().boxes.clear();
  EXPECT_EQ(equip_->IsRGDXAvail("PLFX"), 0);
  EXPECT_EQ(session_->Output().boxes.size(), 1u);
  EXPECT_EQ(equip_->IsRGDXAvail("plfx"), 0);
  EXPECT_EQ(equip_->IsRGDXAvail("SHTX"), 1);
  EXPECT_EQ(session_->Output().boxes.size(), 1u);
}

TEST_F(RgdxLaunchTest, ProgramEndsAreTold) {
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  // A program that ran and failed still ran: its results are read.
  std::ofstream(folder_.File("rgdx_exit_status")) << "3";
  EXPECT_EQ(Run(1, 0), 1);
  EXPECT_EQ(standin::LastLaunch().exit_status, 3);
  // One killed by a signal did not end: nothing is read.
  fs::remove(DeckPath());
  std::ofstream(folder_.File("rgdx_signal")) << "";
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_EQ(equip_->results_read, 1);
  // Without a configured executable nothing runs, whatever the document says.
  standin::InstallSettings settings = rig_test::TestInstallation();
  settings.executables.clear();
  rig_test::InstallationFor unconfigured(settings);
  fs::remove(DeckPath());
  fs::remove(folder_.File("rgdx_launch.txt"));
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
}

// The other side of the program's own check of the run lock: a launch
// holding no lock hands none down, and the test program says so with its
// status 86.
TEST_F(RgdxLaunchTest, LaunchWithoutTheRunLockHandsNoneDown) {
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  std::ofstream(folder_.File("rgdx_check_lock")) << "";
  EXPECT_EQ(Run(1, 0), 1);
  EXPECT_TRUE(standin::LastLaunch().started);
  EXPECT_EQ(standin::LastLaunch().exit_status, 86);
}

TEST_F(RgdxLaunchTest, FailingSectionLaunchesNothing) {
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  equip_->failing_section = 3;
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
  EXPECT_EQ(equip_->results_read, 0);
}

TEST_F(RgdxLaunchTest, FileNamesKeepEveryItemInsideTheRunFolder) {
  const struct {
    std::string object;
    const char* extension;
    const char* expected;
  } cases[] = {{"E-101", ".SXI", "RGDX_E-101.SXI"},
               {"A/B", ".SXI", "RGDX_A~2FB.SXI"},
               {"../x", ".PLI", "RGDX_..~2Fx.PLI"},
               {"a b\\c", ".PLF", "RGDX_a~20b~5Cc.PLF"}};
  for (const auto& c : cases) {
    std::snprintf(equip_->object_name, sizeof equip_->object_name, "%s", c.object.c_str());
    char name[kFileLen] = {};
    EXPECT_EQ(equip_->hxrgdx_RGDX_getfilename(c.extension, name), 1);
    EXPECT_STREQ(name, c.expected);
  }
  // 127 escaped bytes make a name over 255 bytes: refused, not cut.
  std::snprintf(equip_->object_name, sizeof equip_->object_name, "%s", std::string(127, '/').c_str());
  char name[kFileLen] = "untouched";
  EXPECT_EQ(equip_->hxrgdx_RGDX_getfilename(".PLI", name), 0);
  EXPECT_EQ(session_->Output().printed.size(), 1u);
}

TEST_F(RgdxLaunchTest, CleanUpRemovesExactlyTheRunsFiles) {
  for (const char* extension : kPlateFinFiles)
    std::ofstream(folder_.File(std::string("RGDX_PF-1") + extension)) << "old";
  std::ofstream(folder_.File("RGDX_PF-10.PLI")) << "other item";
  std::ofstream(folder_.File("RGDX_PF-1.PLIX")) << "other file";
  // A link at the deck's name goes; what it points at stays.
  std::ofstream(folder_.File("target.txt")) << "keep";
  fs::remove(DeckPath());
  fs::create_symlink(folder_.File("target.txt"), DeckPath());
  EXPECT_EQ(equip_->hxrgdx_delete_previous_RGDX_files(CSizeEquip::RGDXAppPLFX), 1);
  for (const char* extension : kPlateFinFiles)
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.File(std::string("RGDX_PF-1") + extension))))
        << extension;
  EXPECT_EQ(rig_test::ReadFile(folder_.File("target.txt")), "keep");
  EXPECT_TRUE(fs::exists(folder_.File("RGDX_PF-10.PLI")));
  EXPECT_TRUE(fs::exists(folder_.File("RGDX_PF-1.PLIX")));
  // Nothing there passes.
  EXPECT_EQ(equip_->hxrgdx_delete_previous_RGDX_files(CSizeEquip::RGDXAppPLFX), 1);

  // A stale name that cannot be removed stops the clean-up.
  fs::create_directory(folder_.File("RGDX_PF-1.PLV"));
  std::ofstream(folder_.File("RGDX_PF-1.PLV/inside")) << "x";
  session_->Output().printed.clear();
  EXPECT_EQ(equip_->hxrgdx_delete_previous_RGDX_files(CSizeEquip::RGDXAppPLFX), 0);
  ASSERT_EQ(session_->Output().printed.size(), 1u);
  EXPECT_NE(session_->Output().printed[0].find("RGDX_PF-1.PLV"), std::string::npos);
}

TEST_F(RgdxLaunchTest, DeckIsNeverWrittenThroughALink) {
  std::ofstream(folder_.File("target.txt")) << "keep";
  fs::create_symlink(folder_.File("target.txt"), DeckPath());
  char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
  char deck[] = "RGDX_PF-1.PLI";
  EXPECT_EQ(equip_->hxrgdx_input_values_ok(card_db, deck), 0);
  EXPECT_EQ(rig_test::ReadFile(folder_.File("target.txt")), "keep");
  ASSERT_EQ(session_->Output().printed.size(), 1u);
  EXPECT_EQ(session_->Output().printed[0],
            "Could not create RGDX.SXA file. Please check file handles.");
}

TEST_F(RgdxLaunchTest, RunFolderThatDoesNotFitIsRefused) {
  auto doc = rig_test::ReadFile(rig_test::FixturePath("pair.json"));
  const std::string folder(600, 'f');
  doc.replace(doc.find("\"user_instance\": 3"), 18, "\"user_instance\": 3, \"folder\": \"" + folder + "\"");
  Load(doc);
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_EQ(equip_->order, "");
  ASSERT_FALSE(session_->Output().printed.empty());
  EXPECT_NE(session_->Output().printed.back().find("is too long"), std::string::npos);
}

TEST_F(RgdxLaunchTest, InstallFolderThatDoesNotFitIsRefused) {
  const std::string base = rig_test::ReadFile(rig_test::FixturePath("pair.json"));
  const std::string source = R"("SourceDir": "C:\\KVP\\SOURCE")";
  const std::string folder = "/" + std::string(600, 'd');
  // The source folder, or a clipboard folder beside it, too long for a path:
  // refused, never cut into another folder.
  const std::string cases[] = {R"("SourceDir": ")" + folder + "\"", source};
  for (const std::string& registry : cases) {
    std::string doc = base;
    ASSERT_NE(doc.find(source), std::string::npos);
    doc.replace(doc.find(source), source.size(), registry);
    Load(doc);
    standin::InstallSettings settings = rig_test::TestInstallation();
    if (registry == source) settings.clipboard_dir = folder;
    rig_test::InstallationFor installation(settings);
    EXPECT_EQ(Run(1, 0), 0);
    EXPECT_FALSE(fs::exists(DeckPath()));
    EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
    ASSERT_FALSE(session_->Output().printed.empty());
    EXPECT_NE(session_->Output().printed.back().find("is too long"), std::string::npos);
  }
}

TEST_F(RgdxLaunchTest, ClosingNoticeUnlessQuiet) {
  equip_->quiet = 0;
  equip_->RGDXTerminate(0);
  equip_->quiet = 1;
  equip_->RGDXTerminate(1);
  ASSERT_EQ(session_->Output().boxes.size(), 1u);
  EXPECT_EQ(session_->Output().boxes[0],
            "Sizing: Completed RGDX program run.\nPlease view the error file if created.\nYou can "
            "also load the input file in RGDX to further investigate.\n(check Item Report for "
            "details)");
}

}  // namespace
