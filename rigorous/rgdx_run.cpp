// The program run of the rigorous exchanger link: deck driver, execution
// block, availability test, launch, file names and clean-up, members of
// CSizeEquip shared by every class the link serves.
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "framework/host_names.h"
#include "framework/message_text.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvpstat.h"
#include "host/kvregut.h"
#include "host/kvutil.h"
#include "host/rgdxcom.h"
#include "host/uomcv32.h"
#include "rigorous/rgdx_card.h"
#include "rigorous/rgdx_text.h"

namespace {

constexpr int kStatusPercentDeck = 36;
constexpr int kStatusPercentDeckFile = 40;
constexpr int kStatusPercentLaunch = 50;
constexpr int kStatusLevel = 3;
// Version texts are read into a buffer of this size.
constexpr std::size_t kVersionLen = 260;
// The longest file name the file systems take, and the longest path.
constexpr std::size_t kMaxFileName = 255;
constexpr std::size_t kMaxPath = kFileLen - 1;
// Separator of the folders where the run's files live on this platform.
constexpr char kPathSeparator = '/';
// Separator of the host's install folders, which the host itself resolves.
constexpr char kHostSeparator = '\\';

// The file set of each program, in the order of removal; the first is the
// deck.
constexpr const char* kShellAndTubeFiles[] = {".SXI", ".SXV", ".SXE", ".SXF",
                                              ".SXL", ".SXP", ".SXT"};
constexpr const char* kPlateFinFiles[] = {".PLI", ".PLV", ".PLE", ".PLF", ".PLL", ".PLP", ".PLM"};

// Copies `text` when it fits `size` with its terminator.
bool CopyFits(char* out, std::size_t size, const std::string& text) {
  if (text.size() + 1 > size) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

bool KeepsNameByte(unsigned char byte) {
  return std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.';
}

void Status(int percent, const char* text) { status_write(percent, kStatusLevel, text); }

// A notice text filled from its format; the path texts it takes are
// bounded, so a notice is never cut.
constexpr std::size_t kNoticeLen = 4 * kFileLen;
template <class... Args>
std::string Filled(const char* format, Args... args) {
  char text[kNoticeLen];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The run folder of the run under way and the object whose run it is: the
// link is not reentrant, so one lock serves the process.
CkvRunFolderLock g_run_lock;
const CSizeEquip* g_run_owner = nullptr;
std::string g_run_folder;

// A host folder read with room to spare: one that fills the spare room was
// cut, and is refused rather than taken for another folder.
rgdx::FolderRead ReadBounded(int (*read)(char*, std::size_t), char* out, std::size_t size) {
  std::string folder(size + 1, '\0');
  if (!read(folder.data(), folder.size())) return rgdx::FolderRead::kMissing;
  folder.resize(std::strlen(folder.c_str()));
  const bool fits = CopyFits(out, size, folder);
  if (!fits) CopyFits(out, size, folder.substr(0, size - 1));
  return fits ? rgdx::FolderRead::kFound : rgdx::FolderRead::kTooLong;
}

}  // namespace

char shtx_card_db_path[kFileLen] = {};

// Notices and the run's lifetime --------------------------------------------------------

void CSizeEquip::hxrgdx_notice(const char* text) {
  m_printf("%s", text);
  if (!errors.IsMember(text)) errors.Append(text);
}

int CSizeEquip::hxrgdx_run_folder_inside() {
  char folder[kFileLen] = {};
  if (!hxrgdx_run_folder(folder)) return 0;
  if (CkvKVPLib::ProjectDirInside(project)) return 1;
  hxrgdx_notice(Filled(rgdx_text::kMsgRunFolderOutside, folder).c_str());
  return 0;
}

int CSizeEquip::hxrgdx_begin_run(int type, const char* result_database,
                                 const char* no_database_notice) {
  CkvODB results(user_instance, result_database, 1);
  // Every earlier run leaves the database empty: anything in it is the
  // project's own.
  if (results.Exists() && results.ObjectCount() > 0) {
    hxrgdx_notice(Filled(rgdx_text::kMsgResultDatabaseInUse, result_database).c_str());
    return 0;
  }
  char folder[kFileLen] = {};
  if (!hxrgdx_run_folder(folder) || !hxrgdx_run_folder_inside()) return 0;
  std::string failure;
  switch (g_run_lock.Acquire(folder, rgdx_text::kRunLockFile, &failure)) {
    case CkvRunFolderLock::kBusy:
      hxrgdx_notice(Filled(rgdx_text::kMsgRunBusy, folder).c_str());
      return 0;
    case CkvRunFolderLock::kFailed:
      hxrgdx_notice(Filled(rgdx_text::kMsgRunLockFailed, folder, failure.c_str()).c_str());
      return 0;
    case CkvRunFolderLock::kTaken:
      break;
  }
  g_run_owner = this;
  g_run_folder = folder;
  switch (g_run_lock.EarlierRecord()) {
    case CkvRunFolderLock::kNotAFile:
      hxrgdx_notice(
          Filled(rgdx_text::kMsgRunRecordNotAFile, folder, rgdx_text::kRunLockFile).c_str());
      hxrgdx_end_run();
      return 0;
    case CkvRunFolderLock::kUnreadable: {
      const std::string warning =
          Filled(rgdx_text::kWarnRunRecordUnreadable, folder, rgdx_text::kRunLockFile);
      if (!warnings.IsMember(warning.c_str())) warnings.Append(warning.c_str());
      break;
    }
    default:
      break;
  }
  // A process an earlier run left (its supervisor killed outright) could
  // still write into this run's files.
  if (const long pid = g_run_lock.EarlierRunProcess()) {
    hxrgdx_notice(Filled(rgdx_text::kMsgEarlierRunLives, rgdx_text::kRunLockFile, pid).c_str());
    hxrgdx_end_run();
    return 0;
  }
  if (!hxrgdx_delete_previous_RGDX_files(type)) {
    hxrgdx_end_run();
    return 0;
  }
  if (results.Exists()) results.Delete();
  if (!results.Create()) {
    hxrgdx_notice(no_database_notice);
    hxrgdx_end_run();
    return 0;
  }
  return 1;
}

void CSizeEquip::hxrgdx_note_card_layout(const char* card_db) {
  if (!KvRegRGDXCardLayoutIgnored(card_db)) return;
  const std::string warning = Filled(rgdx_text::kWarnDocumentLayoutIgnored, card_db);
  if (!warnings.IsMember(warning.c_str())) warnings.Append(warning.c_str());
}

void CSizeEquip::hxrgdx_end_run() {
  if (g_run_owner != this) return;
  g_run_lock.Release();
  g_run_owner = nullptr;
  g_run_folder.clear();
}

int CSizeEquip::hxrgdx_same_run_folder(const char* folder) {
  // Only the folder of this object's own run under way is held to its
  // identity; any other folder is no run's.
  if (g_run_owner != this || g_run_folder != folder || g_run_lock.SameFolder(folder)) return 1;
  hxrgdx_notice(Filled(rgdx_text::kMsgRunFolderChanged, folder).c_str());
  return 0;
}

// Deck driver ---------------------------------------------------------------------

int CSizeEquip::hxrgdx_input_values_ok(char* card_db, char* deck_file) {
  char card_db_path[kFileLen];
  char deck_path[kFileLen];
  if (card_db == nullptr || deck_file == nullptr ||
      !CopyFits(card_db_path, sizeof card_db_path, card_db)) {
    hxrgdx_notice(rgdx_text::kMsgCannotCreateDeck);
    return 0;
  }
  if (!hxrgdx_run_path(deck_file, deck_path)) return 0;
  // Created new: never written through a file or link already there.
  FILE* deck = std::fopen(deck_path, "wbx");
  if (deck == nullptr) {
    hxrgdx_notice(rgdx_text::kMsgCannotCreateDeck);
    return 0;
  }
  Status(kStatusPercentDeck, rgdx_text::kStatusAddingGeneral);
  const char* failure = nullptr;
  // The sections are handed over as the writers' own texts.
  char general[kNameLen];
  char geometry[kNameLen];
  char execution[kNameLen];
  std::snprintf(general, sizeof general, "%s", rgdx_text::kSectionGeneral);
  std::snprintf(geometry, sizeof geometry, "%s", rgdx_text::kSectionGeometry);
  std::snprintf(execution, sizeof execution, "%s", rgdx_text::kSectionExecution);
  if (!hxrgdx_info_general_ok(deck, card_db_path, general)) {
    failure = rgdx_text::kMsgGeneralFailed;
  } else if (!hxrgdx_info_geo_ok(deck, card_db_path, geometry)) {
    failure = rgdx_text::kMsgGeometryFailed;
  } else if (!hxrgdx_info_proc_ok(deck, card_db_path)) {
    failure = rgdx_text::kMsgProcessFailed;
  } else if (!hxrgdx_info_stre_ok(deck, card_db_path)) {
    failure = rgdx_text::kMsgStreamFailed;
  } else if (!hxrgdx_info_finish_ok(deck, card_db_path, execution)) {
    failure = rgdx_text::kMsgExecutionFailed;
  }
  const bool closed = std::fclose(deck) == 0;
  if (failure == nullptr && !closed) failure = rgdx_text::kMsgCannotCreateDeck;
  if (failure != nullptr) {
    hxrgdx_notice(failure);
    return 0;
  }
  return 1;
}

int CSizeEquip::hxrgdx_info_finish_ok(FILE* deck, char* card_db, char* section) {
  Status(kStatusPercentDeck, rgdx_text::kStatusCreatingExecution);
  rgdx::CardWriter card(deck, card_db, section, notes);
  card.Begin(rgdx_text::kFieldExecCard);
  card.End();
  card.Begin(rgdx_text::kFieldFinishCard);
  card.End();
  if (!card.Ok()) return 0;
  Status(kStatusPercentDeck, rgdx_text::kStatusCreatedExecution);
  return 1;
}

// Job title and description ----------------------------------------------------------

int CSizeEquip::hxrgdx_obtain_job_title(char* out) {
  // A title longer than a card is cut when it is placed anyway.
  std::string title = std::string(category_code) + " " + item_code;
  if (title.size() >= kRgdxValueLen) title.resize(kRgdxValueLen - 1);
  std::memcpy(out, title.c_str(), title.size() + 1);
  return 1;
}

int CSizeEquip::hxrgdx_obtain_job_desc(char* out) {
  std::snprintf(out, kRgdxValueLen, "%s", rgdx_text::kJobDescription);
  return 1;
}

// Availability test ------------------------------------------------------------------

int CSizeEquip::IsRGDXAvail(const char* program) {
  if (program == nullptr) return 0;
  const bool shell_and_tube = std::strcmp(program, rgdx_text::kProgramShellAndTube) == 0;
  const bool plate_fin = std::strcmp(program, rgdx_text::kProgramPlateFin) == 0;
  if (!shell_and_tube && !plate_fin) return 0;
  char version[kVersionLen] = {};
  if (!KvRegGetPLFXCurVer(version, sizeof version))
    std::snprintf(version, sizeof version, "%s", rgdx_text::kDefaultPlateFinVersion);

  // A plate-fin version of no known server has nothing to create.
  const CLSID* class_id = &CLSID_RGDXSHTXApp;
  if (plate_fin) {
    class_id = std::strcmp(version, rgdx_text::kPlateFinVersion23) == 0   ? &CLSID_RGDXPLFXApp23
               : std::strcmp(version, rgdx_text::kPlateFinVersion24) == 0 ? &CLSID_RGDXPLFXApp24
                                                                          : nullptr;
  }
  CoInitialize(nullptr);
  void* instance = nullptr;
  const HRESULT created =
      class_id != nullptr
          ? CoCreateInstance(*class_id, nullptr, CLSCTX_INPROC_SERVER, IID_IRGDXApp, &instance)
          : E_FAIL;
  if (FAILED(created) || instance == nullptr) {
    m_messageBox(nullptr, rgdx_text::kMsgNotAvailable, rgdx_text::kCaptionError,
                 MB_ICONEXCLAMATION);
    if (!errors.IsMember(rgdx_text::kMsgNotAvailable)) errors.Append(rgdx_text::kMsgNotAvailable);
    CoUninitialize();
    return 0;
  }
  static_cast<IUnknown*>(instance)->Release();
  CoUninitialize();
  return 1;
}

// The run -------------------------------------------------------------------------------

int CSizeEquip::RGDXSize(char* card_db, char* deck_file, char* program, int launch_mode) {
  const int result = hxrgdx_run_program(card_db, deck_file, program, launch_mode);
  // The results are read: the run folder is free for the next run.
  hxrgdx_end_run();
  return result;
}

int CSizeEquip::hxrgdx_run_program(char* card_db, char* deck_file, char* program,
                                   int launch_mode) {
  if (!hxrgdx_run_ready(program, launch_mode, deck_file)) return 0;
  char deck_path[kFileLen];
  char run_folder[kFileLen];
  char executable[kFileLen];
  CStrList arguments;
  if (!hxrgdx_run_folder(run_folder) || !hxrgdx_run_path(deck_file, deck_path) ||
      !hxrgdx_plan_launch(program, launch_mode, deck_path, executable, arguments))
    return 0;
  Status(kStatusPercentDeck, rgdx_text::kStatusCreatingInput);
  Status(kStatusPercentDeckFile, rgdx_text::kStatusCreatingInputFile);
  if (!hxrgdx_input_values_ok(card_db, deck_file)) return 0;
  Status(kStatusPercentLaunch, rgdx_text::kStatusCompletedInput);

  Status(kStatusPercentLaunch, rgdx_text::kStatusLaunching);
  if (!hxrgdx_same_run_folder(run_folder)) return 0;
  CkvLaunchReport report;
  // The run's supervisor and program hold its lock as well; the launch
  // returns once every process of the run has ended.
  const int launched =
      CkvAppUtils::LaunchProcessWait(executable, arguments, run_folder, &report, &g_run_lock);
  Status(kStatusPercentLaunch, rgdx_text::kStatusLaunched);
  if (launched == 0) {
    hxrgdx_notice(report.failure.c_str());
    return 0;
  }
  if (const long pid = g_run_lock.EarlierRunProcess()) {
    hxrgdx_notice(
        Filled(rgdx_text::kMsgEarlierRunLivesAtResults, rgdx_text::kRunLockFile, pid).c_str());
    return 0;
  }
  // A program that failed may still have left results: they are read, and
  // its status stands beside them.
  if (report.exit_status != 0) {
    const std::string status = Filled(rgdx_text::kMsgExitStatus, report.exit_status);
    if (!warnings.IsMember(status.c_str())) warnings.Append(status.c_str());
  }
  return hxrgdx_get_results();
}

int CSizeEquip::hxrgdx_run_ready(const char* program, int launch_mode, const char* deck_file) {
  char source_dir[kFileLen] = {};
  const rgdx::FolderRead source =
      rgdx::ReadInstallFolder(rgdx_text::kSourceDirKey, source_dir, sizeof source_dir);
  if (source == rgdx::FolderRead::kMissing) {
    hxrgdx_notice(rgdx_text::kMsgNoSourceDir);
    hxrgdx_notice(rgdx_text::kMsgNoSourceDirSetting);
    return 0;
  }
  if (source == rgdx::FolderRead::kTooLong) {
    hxrgdx_notice(Filled(rgdx_text::kMsgPathTooLong, source_dir).c_str());
    return 0;
  }
  if (program == nullptr || !IsRGDXAvail(program)) return 0;
  if (!hxrgdx_run_folder_inside()) return 0;
  char run_folder[kFileLen];
  char deck_path[kFileLen];
  if (deck_file == nullptr || !hxrgdx_run_folder(run_folder) ||
      !hxrgdx_run_path(deck_file, deck_path))
    return 0;
  // A folder the deck cannot be created in is known before any file goes.
  std::error_code error;
  if (!std::filesystem::is_directory(run_folder, error) ||
      ::access(run_folder, W_OK | X_OK) != 0) {
    hxrgdx_notice(Filled(rgdx_text::kMsgRunFolderNotWritable, run_folder).c_str());
    return 0;
  }
  char executable[kFileLen];
  CStrList arguments;
  if (!hxrgdx_plan_launch(program, launch_mode, deck_path, executable, arguments)) return 0;
  std::string failure;
  if (!CkvAppUtils::CanLaunch(executable, &failure)) {
    hxrgdx_notice(failure.c_str());
    return 0;
  }
  return 1;
}

int CSizeEquip::hxrgdx_plan_launch(const char* program, int launch_mode, const char* deck_path,
                                   char* executable, CStrList& arguments) {
  char version[kVersionLen] = {};
  if (!KvRegGetPLFXCurVer(version, sizeof version))
    std::snprintf(version, sizeof version, "%s", rgdx_text::kDefaultPlateFinVersion);
  // The clipboard folder comes from the installation, never from the
  // document: a missing one goes as an empty text, one that does not fit
  // stops the run.
  char clipboard[kFileLen] = {};
  if (ReadBounded(KvRegGetRGDXClipboardDir, clipboard, sizeof clipboard) ==
      rgdx::FolderRead::kTooLong) {
    hxrgdx_notice(Filled(rgdx_text::kMsgPathTooLong, clipboard).c_str());
    return 0;
  }
  char source_dir[kFileLen] = {};
  rgdx::ReadInstallFolder(rgdx_text::kSourceDirKey, source_dir, sizeof source_dir);

  // The program and each argument go as they are, never through a shell.
  std::string path;
  arguments.RemoveAll();
  if (quiet || launch_mode != 1) {
    path = std::string(source_dir) + kHostSeparator + rgdx_text::kLauncherExecutable;
    arguments.Append(program);
    arguments.Append(deck_path);
    arguments.Append(clipboard);
    arguments.Append(version);
  } else {
    char program_folder[kFileLen] = {};
    if (!KvRegGetRGDXAPPPath(program, program_folder, sizeof program_folder)) {
      m_messageBox(nullptr, rgdx_text::kMsgNoProgramFolder, host_names::kBoxCaption,
                   MB_ICONEXCLAMATION);
      if (!errors.IsMember(rgdx_text::kMsgNoProgramFolder))
        errors.Append(rgdx_text::kMsgNoProgramFolder);
      return 0;
    }
    path = std::string(program_folder) + kHostSeparator + program + rgdx_text::kProgramExtension;
    arguments.Append(deck_path);
  }
  if (path.size() > kMaxPath || !CopyFits(executable, kFileLen, path)) {
    hxrgdx_notice(Filled(rgdx_text::kMsgPathTooLong, path.c_str()).c_str());
    return 0;
  }
  return 1;
}

void CSizeEquip::RGDXTerminate(int) {
  hxrgdx_end_run();
  if (quiet) return;
  m_messageBox(nullptr, rgdx_text::kMsgFinished, host_names::kBoxCaption, MB_ICONEXCLAMATION);
}

// File names and clean-up ---------------------------------------------------------------

int CSizeEquip::hxrgdx_RGDX_getfilename(const char* extension, char* out) {
  // Each item's files stay its own and inside the run folder, whatever its
  // name holds.
  std::string name = rgdx_text::kFilePrefix;
  for (const char* p = object_name; *p != '\0'; ++p) {
    const unsigned char byte = static_cast<unsigned char>(*p);
    if (KeepsNameByte(byte)) {
      name += static_cast<char>(byte);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "~%02X", static_cast<unsigned>(byte));
      name += escaped;
    }
  }
  name += extension != nullptr ? extension : "";
  if (name.size() > kMaxFileName || !CopyFits(out, kFileLen, name)) {
    hxrgdx_notice(Filled(rgdx_text::kMsgFileNameTooLong, object_name).c_str());
    return 0;
  }
  return 1;
}

int CSizeEquip::hxrgdx_delete_previous_RGDX_files(int type) {
  const char* const* extensions = nullptr;
  std::size_t count = 0;
  if (type == RGDXAppSHTX) {
    extensions = kShellAndTubeFiles;
    count = std::size(kShellAndTubeFiles);
  } else if (type == RGDXAppPLFX) {
    extensions = kPlateFinFiles;
    count = std::size(kPlateFinFiles);
  }
  for (std::size_t i = 0; i < count; ++i) {
    char file_name[kFileLen];
    char path[kFileLen];
    if (!hxrgdx_RGDX_getfilename(extensions[i], file_name) || !hxrgdx_run_path(file_name, path))
      return 0;
    // Exactly this name goes: a link is removed, never followed, and a file
    // that is not there is fine.
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
      hxrgdx_notice(Filled(rgdx_text::kMsgCannotRemove, path, error.message().c_str()).c_str());
      return 0;
    }
  }
  return 1;
}

int CSizeEquip::hxrgdx_add_file_links(const RgdxFileLinks& links, bool only_with_errors_file) {
  char names[3][kFileLen] = {};
  const char* extensions[3] = {links.errors_extension, links.deck_extension,
                               links.output_extension};
  for (int i = 0; i < 3; ++i) {
    if (!hxrgdx_RGDX_getfilename(extensions[i], names[i])) return 0;
  }
  char folder[kFileLen] = {};
  if (!hxrgdx_run_folder(folder)) return 0;
  if (only_with_errors_file) {
    // The file itself, under this platform's own path: no separator of the
    // folder's name is read as another.
    char error_path[kFileLen] = {};
    std::error_code error;
    if (!hxrgdx_run_path(names[0], error_path) ||
        !std::filesystem::is_regular_file(std::filesystem::path(error_path), error))
      return 0;
  }
  const char* formats[3] = {links.errors_format, links.input_format, links.output_format};
  std::string line;
  const auto add = [&](const char* format, const char* first, const char* second,
                       const char* third) {
    line = WholeMessage(format, first, second, third);
    if (!line.empty()) warnings.Append(line.c_str());
  };
  for (int i = 0; i < 3; ++i) add(formats[i], folder, names[i], names[i]);
  add(links.folder_format, folder, folder, "");
  return 1;
}

// Results ----------------------------------------------------------------------------------

int CSizeEquip::hxrgdx_result_path(const RgdxFileLinks& links, bool only_with_errors_file,
                                   const char* result_extension, char* out) {
  hxrgdx_add_file_links(links, only_with_errors_file);
  char result_name[kFileLen] = {};
  return hxrgdx_RGDX_getfilename(result_extension, result_name) &&
                 hxrgdx_run_path(result_name, out)
             ? 1
             : 0;
}

int CSizeEquip::hxrgdx_result_usable(const char* path, bool readable, int error_count,
                                     const RgdxResultTexts& texts) {
  std::string message;
  if (!readable) {
    const char* name = std::strrchr(path, kPathSeparator);
    name = name != nullptr ? name + 1 : path;
    // A name that is there, as a file, a link or anything else, was found.
    std::error_code error;
    const bool there = std::filesystem::symlink_status(path, error).type() !=
                       std::filesystem::file_type::not_found;
    message = Filled(there ? texts.unreadable : texts.missing, name);
  } else if (error_count > 0) {
    message = Filled(texts.reported_errors, error_count);
  } else {
    return 1;
  }
  errors.Append(message.c_str());
  if (!quiet) m_printf("%s", message.c_str());
  return 0;
}

int CSizeEquip::hxrgdx_result_value(const char* units, double& value, const char* english,
                                    const char* metric) {
  char scratch[kNameLen] = {};
  double taken = 0.0;
  if (!units_adjust(units, english, value, &taken, scratch, "", host_names::kUnitsModeAbsolute) ||
      !std::isfinite(taken) || !(taken > 0.0))
    return 0;
  // A value the item would hold in its own units but not write in the
  // project's is no more a result than one it cannot hold.
  if (unit_type != 0) {
    double written = 0.0;
    if (!units_adjust(english, metric, taken, &written, scratch, "",
                      host_names::kUnitsModeAbsolute) ||
        !std::isfinite(written))
      return 0;
  }
  value = taken;
  return 1;
}

void CSizeEquip::hxrgdx_warn_missing_results(const char* format,
                                             const std::vector<const char*>& missing) {
  if (missing.empty()) return;
  std::string names;
  for (const char* name : missing) names += (names.empty() ? "" : ", ") + std::string(name);
  const std::string warning = Filled(format, names.c_str());
  if (!warnings.IsMember(warning.c_str())) warnings.Append(warning.c_str());
}

int CSizeEquip::hxrgdx_run_folder(char* out) {
  char folder[2 * kFileLen] = {};
  if (project == nullptr || !CkvKVPLib::GetProjectDir(project, folder, sizeof folder) ||
      folder[0] == '\0') {
    hxrgdx_notice(rgdx_text::kMsgNoRunFolder);
    return 0;
  }
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error) {
    hxrgdx_notice(rgdx_text::kMsgNoRunFolder);
    return 0;
  }
  const std::string text = absolute.lexically_normal().string();
  if (std::strlen(folder) + 1 >= sizeof folder || text.size() > kMaxPath ||
      !CopyFits(out, kFileLen, text)) {
    hxrgdx_notice(Filled(rgdx_text::kMsgPathTooLong, text.c_str()).c_str());
    return 0;
  }
  return 1;
}

int CSizeEquip::hxrgdx_run_path(const char* file_name, char* out) {
  char folder[kFileLen];
  if (!hxrgdx_run_folder(folder)) return 0;
  std::string path(folder);
  if (path.empty() || path.back() != kPathSeparator) path += kPathSeparator;
  path += file_name != nullptr ? file_name : "";
  if (path.size() > kMaxPath || !CopyFits(out, kFileLen, path)) {
    hxrgdx_notice(Filled(rgdx_text::kMsgPathTooLong, path.c_str()).c_str());
    return 0;
  }
  // Every removal, write and read of a run goes through here, just before
  // it: a folder name retargeted since the run began is not followed.
  return hxrgdx_same_run_folder(folder);
}

// Card look-up and placing --------------------------------------------------------------

int CSizeEquip::hxrgdx_get_SC_EC_JUST_cardno(const char* card_db, const char* section,
                                             const char* field, int* start, int* end, char* just,
                                             char* card_no) {
  rgdx::CardAddress address;
  if (!rgdx::LookUpAddress(card_db, section, field, address)) return 0;
  if (start != nullptr) *start = address.start;
  if (end != nullptr) *end = address.end;
  if (just != nullptr) std::memcpy(just, address.just, sizeof address.just);
  if (card_no != nullptr) std::memcpy(card_no, address.card_no, sizeof address.card_no);
  return 1;
}

int CSizeEquip::hxrgdx_fill_data_to_array(char* line, int start, int end, const char* just,
                                          const char* value, char kind) {
  rgdx::PlaceField(line, kRgdxValueLen, start, end, just, value, kind);
  return 1;
}

void CSizeEquip::hxrgdx_add_string_to_array(char* line, int start, int end, const char* just,
                                            const char* value) {
  rgdx::PlaceText(line, kRgdxValueLen, start, end, just, value);
}

void CSizeEquip::hxrgdx_add_double_to_array(char* line, int start, int end, const char* just,
                                            const char* value) {
  rgdx::PlaceNumber(line, kRgdxValueLen, start, end, just, value);
}
