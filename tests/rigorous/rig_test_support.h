// Shared helpers of the rigorous link's tests: a project document whose
// folder is a scratch folder, an equipment class that writes a small deck,
// the installation of the test program, and readers of decks and launches.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "exchangers/hx_obj.h"
#include "framework/size_equip.h"
#include "host/standin/install.h"
#include "host/standin/session.h"
#include "host/standin/store.h"
#include "rigorous/rgdx_card.h"

namespace rig_test {

// The card-address database of the fixtures ("SourceDir" + "\rgdxadd").
inline constexpr const char* kCardDb = "C:\\KVP\\SOURCE\\rgdxadd";
inline constexpr const char* kComponentDb = "PFCOMP";

inline std::string FixturePath(const std::string& name) {
  return std::string(DIMENSOR_FIXTURES) + "/rigorous/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigXXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A scratch copy of a fixture document sized through `dimensor size`.
class CommandTest : public ::testing::Test {
 protected:
  void CopyFixture(const std::string& name) {
    document_ = folder_.File("plant.json");
    std::filesystem::copy_file(FixturePath(name), document_);
  }

  // `dimensor size` on the scratch copy; the report's items in `run`.
  // `install`, when given, is the installation settings' JSON text.
  int SizeWith(const std::vector<std::string>& items, const char* install,
               dimensor_app::RunReport& run) {
    dimensor_app::Options options;
    options.document = document_;
    options.items = items;
    if (install != nullptr) {
      const std::string settings = folder_.File("install.json");
      std::ofstream(settings) << install;
      options.install_settings = settings;
    }
    std::ostringstream err;
    return dimensor_app::SizeDocument(options, run, err);
  }

  // A slot of the saved document, as its value.
  std::optional<standin::Value> Saved(const char* database, const char* object,
                                      const char* slot) {
    std::string error;
    auto session = standin::Session::LoadFile(document_, &error);
    EXPECT_NE(session, nullptr) << error;
    if (!session) return std::nullopt;
    const auto value = session->GetStore().FindSlot(database, object, slot, false);
    return value ? std::optional<standin::Value>(value->ToValue()) : std::nullopt;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchFolder folder_;
  std::string document_;
};

// A document text loaded as if it stood in `folder` (so that folder is the
// project's), and installed.
inline std::unique_ptr<standin::Session> InstallIn(const std::string& json,
                                                   const std::string& folder) {
  std::string error;
  auto session = standin::Session::LoadText(json, folder + "/project.json", &error);
  EXPECT_NE(session, nullptr) << error;
  if (session) session->Install();
  return session;
}

// The test program installed as the launcher and as the plate-fin program.
inline standin::InstallSettings TestInstallation() {
  standin::InstallSettings settings;
  settings.installed = {"SHTX", "PLFX"};
  settings.plfx_version = "24.0";
  settings.program_folders = {{"PLFX", "C:\\RGDX\\PLFX"}};
  settings.executables = {{"RGDXCOMApp.exe", DIMENSOR_RGDX_TEST_PROGRAM},
                          {"PLFX.exe", DIMENSOR_RGDX_TEST_PROGRAM}};
  return settings;
}

// An installation that lets a document's own card layout stand.
inline standin::InstallSettings DocumentLayoutInstallation() {
  standin::InstallSettings settings = TestInstallation();
  settings.document_card_layout = true;
  return settings;
}

// Sets an installation for one test and clears it afterwards.
class InstallationFor {
 public:
  explicit InstallationFor(std::optional<standin::InstallSettings> settings) {
    standin::SetInstallSettings(std::move(settings));
  }
  ~InstallationFor() { standin::SetInstallSettings(std::nullopt); }
};

// The cards of a deck: lines without their CR LF ends. `ends_ok` tells
// whether every line ended in CR LF.
inline std::vector<std::string> DeckLines(const std::string& path, bool* ends_ok = nullptr) {
  const std::string text = ReadFile(path);
  std::vector<std::string> lines;
  bool ok = true;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t cut = text.find('\n', from);
    if (cut == std::string::npos) {
      ok = false;
      lines.push_back(text.substr(from));
      break;
    }
    std::string line = text.substr(from, cut - from);
    if (line.empty() || line.back() != '\r') {
      ok = false;
    } else {
      line.pop_back();
    }
    lines.push_back(line);
    from = cut + 1;
  }
  if (ends_ok != nullptr) *ends_ok = ok;
  return lines;
}

// The columns of `field` in a card line, by the shipped layout (blanks past
// the line's end), and the card number the line must open with.
inline std::string FieldText(const std::string& line, const char* section, const char* field) {
  rgdx::CardAddress address;
  EXPECT_TRUE(rgdx::LookUpAddress(kCardDb, section, field, address)) << section << "/" << field;
  std::string padded = line;
  if (padded.size() < static_cast<std::size_t>(address.end)) padded.resize(address.end, ' ');
  return padded.substr(address.start - 1, address.end - address.start + 1);
}

inline std::string CardNumber(const char* section, const char* field) {
  rgdx::CardAddress address;
  EXPECT_TRUE(rgdx::LookUpAddress(kCardDb, section, field, address)) << section << "/" << field;
  return address.card_no;
}

// Right-justified `text` in a field of `width` columns.
inline std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
inline std::string Left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// `value` placed in `field`'s columns as the layout justifies it.
inline std::string Placed(const char* section, const char* field, const std::string& value) {
  rgdx::CardAddress address;
  EXPECT_TRUE(rgdx::LookUpAddress(kCardDb, section, field, address)) << field;
  const std::size_t width = static_cast<std::size_t>(address.end - address.start + 1);
  return std::string(address.just) == "LJ" ? Left(value, width) : Right(value, width);
}

// The exchanger with its run's steps in reach of the test. A run set up
// here is never handed to the program: it is ended with the object, so the
// process's run lock is free for the next test.
class DeckHx : public CHxObj {
 public:
  using CHxObj::CHxObj;
  ~DeckHx() override { hxrgdx_end_run(); }
  using CHxObj::errors;
  using CHxObj::hxrgdx_get_info_proc_for_one_rgdxstream;
  using CHxObj::hxrgdx_input_values_ok;
  using CHxObj::record;
  using CHxObj::warnings;
};

// What the test program recorded: "cwd", "stdin_null", "extra_fds", "argc",
// "arg0", "arg1", ...
inline std::map<std::string, std::string> LaunchRecord(const std::string& folder) {
  std::map<std::string, std::string> record;
  std::istringstream text(ReadFile(folder + "/rgdx_launch.txt"));
  std::string line;
  while (std::getline(text, line)) {
    std::size_t cut = line.find('=');
    if (cut != std::string::npos) record[line.substr(0, cut)] = line.substr(cut + 1);
  }
  return record;
}

// An equipment class whose deck is small: one distinctive card per section
// and the plate-fin cards of the pair PF-H1 to PF-H2. `failing_section`
// (1 general ... 4 stream) makes that section fail.
class RigTestEquip : public CSizeEquip {
 public:
  RigTestEquip(int interactive, CkvProject* project, CkvSimCase* sim_case)
      : CSizeEquip(interactive, "", kComponentDb, "", "", "", nullptr, project, sim_case) {}

  int Size() override { return 1; }
  int GetLastInfo() override { return 1; }
  int SetValues(CStrList&, CStrList&) override { return 1; }
  int ReturnValues(CStrList&, CStrList&) override { return 1; }
  int UpdateConnectivity() override { return 1; }
  int SaveParameters() override { return 1; }

  int hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) override {
    order += "G";
    if (failing_section == 1) return 0;
    rgdx::CardWriter card(deck, card_db, section, notes);
    card.Literal("Program start", "BRZN  FIX B3DESIG");
    card.End();
    card.Field("Item number", "1", 'c');
    char title[kRgdxValueLen] = {};
    hxrgdx_obtain_job_title(title);
    card.Field("Job title", title, 'c');
    card.End();
    return card.Ok() ? 1 : 0;
  }
  int hxrgdx_get_results() override {
    ++results_read;
    return results_code;
  }

  int failing_section = 0;
  int results_read = 0;
  int results_code = 1;
  std::string order;

  using CSizeEquip::errors;
  using CSizeEquip::hxrgdx_delete_previous_RGDX_files;
  using CSizeEquip::hxrgdx_get_info_proc_for_one_rgdxstream;
  using CSizeEquip::hxrgdx_get_stream_info_inIPunits;
  using CSizeEquip::hxrgdx_info_mainandphysical_property_ok;
  using CSizeEquip::hxrgdx_input_values_ok;
  using CSizeEquip::hxrgdx_RGDX_getfilename;
  using CSizeEquip::IsRGDXAvail;
  using CSizeEquip::notes;
  using CSizeEquip::object_name;
  using CSizeEquip::quiet;
  using CSizeEquip::RGDXSize;
  using CSizeEquip::RGDXTerminate;

 protected:
  int hxrgdx_info_geo_ok(FILE* deck, char* card_db, char* section) override {
    order += "E";
    if (failing_section == 2) return 0;
    rgdx::CardWriter card(deck, card_db, section, notes);
    card.Field("Geometric data", "GEOM", 'c');
    card.Field("Geometric data units", "B", 'c');
    card.End();
    return card.Ok() ? 1 : 0;
  }
  int hxrgdx_info_proc_ok(FILE* deck, char* card_db) override {
    order += "P";
    if (failing_section == 3) return 0;
    rgdx::CardWriter card(deck, card_db, "Hot Side", notes);
    card.Field("general info", "PROC", 'c');
    card.Field("units", "B", 'c');
    card.Field("Stream name", "PF-H1 to PF-H2", 'c');
    card.End();
    return card.Ok() ? 1 : 0;
  }
  int hxrgdx_info_stre_ok(FILE* deck, char* card_db) override {
    order += "S";
    if (failing_section == 4) return 0;
    return hxrgdx_info_mainandphysical_property_ok(deck, card_db, "PF-H1", "PF-H2", 1);
  }
};

// Processes of a run seen from outside ------------------------------------------

// Whether `pid` no longer runs: gone, or a zombie waiting to be reaped.
inline bool Gone(long pid) {
  // A process reaped between the open and the read fails the read (ESRCH),
  // which the stream reports by throwing: it is gone.
  std::string text;
  try {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    text.assign(std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return true;
  }
  const std::size_t name_end = text.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= text.size() ||
         text[name_end + 2] == 'Z';
}

// Polls `done` every 5 ms for at most `limit_ms`; its last answer.
template <class Done>
bool Within(int limit_ms, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// How long a test waits for an event of a run (a process gone, a file
// written): only a hang reaches it, never a loaded machine's slowness.
inline constexpr int kHangLimitMs = 120000;

// Waits for `done` until it holds, or at most `limit_ms`: a failure naming
// `event` when it never came.
template <class Done>
::testing::AssertionResult Eventually(const std::string& event, Done done,
                                      int limit_ms = kHangLimitMs) {
  if (Within(limit_ms, done)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "timed out after " << limit_ms / 1000 << " s waiting for " << event;
}

// The process ids the test program wrote into "rgdx_ready" once set up:
// its own and its worker's (-1 without one); empty when it never was.
inline std::vector<long> ReadyPids(const std::string& folder, int limit_ms = kHangLimitMs) {
  const std::string ready = folder + "/rgdx_ready";
  if (!Within(limit_ms, [&] { return std::filesystem::exists(ready); })) {
    if (limit_ms > 0)
      ADD_FAILURE() << "timed out after " << limit_ms / 1000
                    << " s waiting for the program to tell it is set up (" << ready << ")";
    return {};
  }
  std::istringstream words(ReadFile(ready));
  std::vector<long> pids;
  long pid = 0;
  while (words >> pid) pids.push_back(pid);
  return pids;
}

// The supervisor's process id in a folder's run record "RGDX.LCK" (0 when
// there is none).
inline long RecordedSupervisor(const std::string& folder) {
  std::istringstream lines(ReadFile(folder + "/RGDX.LCK"));
  std::string key;
  long value = 0;
  while (lines >> key) {
    if (key == "supervisor" && lines >> value) return value;
    std::string rest;
    std::getline(lines, rest);
  }
  return 0;
}

// Starts `dimensor size DOCUMENT --item ITEM... --install-settings
// SETTINGS` as a process of its own, its report in `report` (else thrown
// away, as its errors are); its pid.
inline pid_t SpawnSize(const std::string& document, const std::vector<std::string>& items,
                       const std::string& settings, const std::string& report = "/dev/null") {
  std::vector<std::string> args = {DIMENSOR_COMMAND, "size", document};
  for (const std::string& item : items) {
    args.push_back("--item");
    args.push_back(item);
  }
  args.push_back("--install-settings");
  args.push_back(settings);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t command = 0;
  const int spawned =
      posix_spawn(&command, DIMENSOR_COMMAND, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? command : -1;
}

}  // namespace rig_test
