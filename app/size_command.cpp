// The `dimensor size` command: document loading, the choice of items, the
// host's batch order for each, the host's output on stderr, saving, report.
#include "app/size_command.h"

#include "app/utility_use.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/item_facts.h"
#include "app/item_report.h"
#include "app/sizing_classes.h"
#include "framework/stream_change_marker.h"
#include "host/kvapi.h"
#include "host/standin/install.h"
#include "host/standin/named_file.h"
#include "host/standin/session.h"
#include "host/standin/store.h"

namespace dimensor_app {

namespace {

// Texts of the command itself.
constexpr const char* kProgramPrefix = "dimensor: ";
constexpr const char* kWarningPrefix = "warning: ";
constexpr const char* kErrorUnknownItem = "no item \"";
constexpr const char* kErrorUnknownItemTail =
    "\" in the document (an item is named by its component database, the one "
    "holding its \"equipment information\"); items: ";
constexpr const char* kErrorNotSaved = "document not saved: ";
constexpr const char* kErrorOutOfMemory = "out of memory; nothing was written";
constexpr const char* kErrorNothingWritten = "; nothing was written";
constexpr const char* kErrorProjectFolderOutside =
    "the project folder lies outside the document's own folder once its links are followed: \"";
constexpr const char* kErrorHardLinkOfDocument =
    ": is DOCUMENT itself under another name (a hard link); an in-place save replaces DOCUMENT "
    "and would leave that name with the old text: name another file, or DOCUMENT itself";
constexpr const char* kErrorFolderMissing = ": cannot be saved: no folder \"";
constexpr const char* kErrorCannotSave = ": cannot be saved: ";
constexpr const char* kErrorStreamIsTarget = " is the file the document is saved to";
constexpr const char* kErrorStreamIsDocument = " is DOCUMENT, the file being sized";
constexpr const char* kErrorFolderNotWritable = ": cannot be saved: cannot write in the folder \"";
constexpr const char* kErrorStickyFolder = ": cannot be saved: the folder \"";
constexpr const char* kErrorStickyFolderTail =
    "\" lets only the file's owner replace it (a sticky folder), and the file is another user's";
constexpr const char* kTextNoItems = "(none)";
constexpr const char* kUsageHint = "Try 'dimensor --help'.";
constexpr const char* kInstallSettingsVariable = "DIMENSOR_INSTALL_SETTINGS";
// The streams a save may not replace, by their descriptor and name.
struct StandardStream {
  int fd;
  const char* name;
};
constexpr StandardStream kStandardStreams[] = {{STDOUT_FILENO, "stdout"}, {STDERR_FILENO, "stderr"}};
// Terminal control for the progress line: back to the line start, clear it.
constexpr const char* kProgressLineStart = "\r";
constexpr const char* kProgressLineClear = "\r\x1b[K";
// A longer line would wrap on a narrow terminal and no longer be overwritten.
constexpr std::size_t kProgressLineColumns = 79;

// Where the host's output goes while the command runs: shown texts on
// stderr and in the running item's report, progress as one line on stderr.
class HostEcho {
 public:
  HostEcho(std::ostream& err, bool progress) : err_(err), progress_(progress) {}

  void Attach(standin::Session& session) {
    session.SetPrintSink([this](const std::string& text) { Print(text); });
    // Status lines are only ever shown as the progress line: without it
    // the host need not hand over the tens of lines an item writes.
    if (progress_)
      session.SetStatusSink([this](int percent, std::string_view text) { Status(percent, text); });
  }
  static void Detach(standin::Session& session) {
    session.SetPrintSink(nullptr);
    session.SetStatusSink(nullptr);
  }
  // The item about to be sized, as "k/N NAME": the progress line leads with
  // it, since the status numbers of one item go back and forth.
  void BeginItem(ItemReport* report, std::size_t number, std::size_t count) {
    report_ = report;
    if (!progress_) return;
    item_ = std::to_string(number) + "/" + std::to_string(count) + " " + report->name;
    ShowProgress(item_);
  }
  void EndItem() {
    ClearProgress();
    report_ = nullptr;
  }
  void SetMuted(bool muted) { muted_ = muted; }

 private:
  void Print(const std::string& text) {
    if (muted_) return;
    ClearProgress();
    err_ << TerminalText(text);
    if (text.empty() || text.back() != '\n') err_ << '\n';
    err_.flush();
    if (report_ != nullptr) report_->host_messages.push_back(text);
  }
  void Status(int percent, std::string_view text) {
    if (muted_) return;
    ShowProgress((report_ != nullptr ? item_ + ": " : "") + std::to_string(percent) + "% " +
                 std::string(text));
  }
  void ShowProgress(const std::string& text) {
    std::string line = TerminalText(text);
    if (line.size() > kProgressLineColumns) line.resize(kProgressLineColumns);
    err_ << kProgressLineClear << line << kProgressLineStart;
    err_.flush();
    progress_shown_ = true;
  }
  void ClearProgress() {
    if (!progress_shown_) return;
    err_ << kProgressLineClear;
    err_.flush();
    progress_shown_ = false;
  }

  std::ostream& err_;
  bool progress_;
  bool muted_ = false;
  bool progress_shown_ = false;
  ItemReport* report_ = nullptr;
  std::string item_;  // "k/N NAME" of the item being sized
};

// The items to size: every component database, or the named ones (matched
// ignoring case, each once, in the order named). A name two items share
// stands for the later of them in the document. False with `error` when a
// name is no item of the document. Each name is looked up once in an index
// of the items, so naming every item of a large plant costs what sizing
// them all does.
bool ChooseItems(const std::vector<std::string>& named, const std::vector<std::string>& all,
                 std::vector<std::string>& chosen, std::string& error) {
  if (named.empty()) {
    chosen = all;
    return true;
  }
  std::unordered_map<std::string_view, const std::string*, standin::NameHash, standin::NameEqual>
      items;
  items.reserve(all.size());
  for (const std::string& item : all) items.insert_or_assign(std::string_view(item), &item);
  std::unordered_set<const std::string*> taken;
  for (const std::string& name : named) {
    const auto match = items.find(std::string_view(name));
    if (match == items.end()) {
      std::string known;
      for (const std::string& item : all) known += (known.empty() ? "" : ", ") + item;
      error = kErrorUnknownItem + name + kErrorUnknownItemTail + (known.empty() ? kTextNoItems : known);
      return false;
    }
    if (taken.insert(match->second).second) chosen.push_back(*match->second);
  }
  return true;
}

ItemReport SizeOneItem(const std::string& item, std::size_t number, std::size_t count,
                       standin::Session& session, HostEcho& echo, int interactive) {
  ItemReport report;
  report.name = item;
  echo.BeginItem(&report, number, count);
  // Reading the facts opens nothing for sizing; its probe's progress is not
  // the item's.
  echo.SetMuted(true);
  ItemFacts facts = ReadItemFacts(session.Project(), session.SimCase(), item);
  echo.SetMuted(false);
  ClassChoice choice = ChooseSizingClass(facts.group, facts.category_code, facts.explicit_class);
  report.note = std::move(choice.note);
  if (choice.sizing_class == nullptr) {
    report.problem = std::move(choice.problem);
  } else {
    SizerArgs args;
    args.interactive = interactive;
    args.component_db = item.c_str();
    args.project = session.Project();
    args.sim_case = session.SimCase();
    session.GetStore().TakeNonFiniteWrites();
    report.tag = facts.component_name;
    session.GetStore().WatchWrites(item, facts.component_name);
    // The record the facts opened is the one the whole name opens, but for
    // a name that is no text or too long for a name.
    std::optional<ComponentRecord> own_record;
    ComponentRecord& record = facts.component && facts.component_name == facts.record_tag
                                  ? *facts.component
                                  : own_record.emplace(session.Project(), item, facts.record_tag);
    SizeItem(*choice.sizing_class, args, record, report);
    // The results are read from the record the report's tag names: another
    // than the record's own only where the "component name" is no text or
    // too long for a name.
    if (facts.component_name == facts.record_tag) {
      report.results = ReadResults(record, session.GetStore().TakeWatchedWrites());
    } else {
      ComponentRecord named(session.Project(), item, facts.component_name);
      report.results = ReadResults(named, session.GetStore().TakeWatchedWrites());
    }
    session.GetStore().WatchWrites("", "");
    std::vector<std::string> lost;
    for (const standin::Store::NonFiniteWrite& write : session.GetStore().TakeNonFiniteWrites())
      lost.push_back(write.slot);
    AddLostResults(lost, report);
    // What a sized item draws of utilities and fuel; a failed one made none.
    if (report.ok) report.utility_use = ReadUtilityUse(session.Project(), record);
  }
  echo.EndItem();
  // Kept until the run ends beside every other item's: no room to spare.
  report.calls.shrink_to_fit();
  report.results.shrink_to_fit();
  return report;
}

// The installation of one command run, set for its duration: from the
// option, else from the environment, else none (no outside program runs).
class InstallationScope {
 public:
  ~InstallationScope() { standin::SetInstallSettings(std::nullopt); }
  bool Load(const Options& options, std::string& error) {
    std::string path = options.install_settings;
    if (path.empty()) {
      const char* variable = std::getenv(kInstallSettingsVariable);
      if (variable != nullptr) path = variable;
    }
    if (path.empty()) {
      standin::SetInstallSettings(std::nullopt);
      return true;
    }
    standin::InstallSettings settings;
    if (!standin::LoadInstallSettings(path, settings, &error)) return false;
    standin::SetInstallSettings(std::move(settings));
    return true;
  }
};

}  // namespace

// The project folder with every link resolved must still lie inside the
// document's own folder: runs create and remove files there.
// The same check stands at the start of every program run (the folder may
// change in between).
static bool ProjectFolderInside(standin::Session& session, std::string& error) {
  if (CkvKVPLib::ProjectDirInside(session.Project())) return true;
  error = kErrorProjectFolderOutside + session.GetStore().ProjectDir() + "\"";
  return false;
}

// Where a run saves: back over DOCUMENT, or to another file. A save
// target that names DOCUMENT's own file under another name (a hard link)
// would leave that name with the old text while DOCUMENT is replaced: it is
// refused.
enum class SavePlace { kInPlace, kElsewhere, kHardLinkOfDocument };

static SavePlace WhereSaved(const Options& options) {
  namespace fs = std::filesystem;
  if (options.output.empty() || options.output == options.document) return SavePlace::kInPlace;
  struct stat document = {};
  struct stat output = {};
  if (::stat(options.document.c_str(), &document) != 0 ||
      ::stat(options.output.c_str(), &output) != 0 || document.st_dev != output.st_dev ||
      document.st_ino != output.st_ino)
    return SavePlace::kElsewhere;
  // The same name once links are resolved (a symbolic link to DOCUMENT, or
  // DOCUMENT named another way) is DOCUMENT itself, sized in place.
  std::error_code failed;
  const fs::path document_path = fs::canonical(options.document, failed);
  const fs::path output_path = failed ? fs::path() : fs::canonical(options.output, failed);
  return !failed && document_path == output_path ? SavePlace::kInPlace
                                                 : SavePlace::kHardLinkOfDocument;
}

// Whether this process may replace any user's file in a sticky folder, as
// the system judges it: CAP_FOWNER in its effective set.
static bool MayReplaceAnyUsersFile() {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  return (data[CAP_FOWNER / 32].effective & (1U << (CAP_FOWNER % 32))) != 0;
}

// Why nothing could be saved at `target`, found before any item is sized:
// its folder (that of the file at the end of its chain of links, at most as
// many as the system follows) must be there, be a folder and take new
// files; a chain that loops has no end to save to. The save replaces the
// file there: in a sticky folder (mode 1777, as /tmp) only the file's owner,
// the folder's or a privileged process may, whatever the file's own bits
// say. Empty when a save may go ahead.
static std::string SaveFolderProblem(const std::string& target) {
  namespace fs = std::filesystem;
  std::string end;
  std::string why;
  if (!standin::ResolveLinks(target, end, why)) return target + kErrorCannotSave + why;
  fs::path folder = fs::path(end).parent_path();
  if (folder.empty()) folder = ".";
  struct stat info = {};
  if (::stat(folder.c_str(), &info) != 0)
    return target + kErrorFolderMissing + folder.string() + "\": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return target + kErrorFolderMissing + folder.string() + "\": " +
                                     std::strerror(ENOTDIR);
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return target + kErrorFolderNotWritable + folder.string() + "\": " + std::strerror(errno);
  struct stat file = {};
  const uid_t self = ::geteuid();
  if ((info.st_mode & S_ISVTX) != 0 && ::stat(end.c_str(), &file) == 0 && file.st_uid != self &&
      info.st_uid != self && !MayReplaceAnyUsersFile())
    return target + kErrorStickyFolder + folder.string() + kErrorStickyFolderTail;
  return {};
}

// The standard stream (stdout, stderr) that is the file `target` names:
// the save replaces that file, and whatever was written to the stream would
// be lost with the old one (or, appended, land in the saved document); a
// stream appended to DOCUMENT saved elsewhere would leave it no document.
// Null when neither is.
static const char* StreamThatIsFile(const std::string& target) {
  struct stat saved = {};
  if (::stat(target.c_str(), &saved) != 0) return nullptr;
  for (const StandardStream& stream : kStandardStreams) {
    struct stat open = {};
    if (::fstat(stream.fd, &open) == 0 && open.st_dev == saved.st_dev &&
        open.st_ino == saved.st_ino)
      return stream.name;
  }
  return nullptr;
}

int SizeDocument(const Options& options, RunReport& run, std::ostream& err) {
  std::string error;
  // Every refusal is said on stderr, and kept for a report that wants it.
  const auto refuse = [&](const std::string& message) {
    run.error = message;
    err << kProgramPrefix << message << "\n";
    return kExitBadInput;
  };
  InstallationScope installation;
  if (!installation.Load(options, error)) {
    return refuse(error);
  }
  // A document sized in place stays locked until the session ends, after the
  // save: a second run on it stops at once instead of overwriting this run's
  // results. A run that saves elsewhere only reads the document, so runs that
  // read one document side by side do not shut each other out.
  const SavePlace place = WhereSaved(options);
  if (place == SavePlace::kHardLinkOfDocument) {
    return refuse(options.output + kErrorHardLinkOfDocument);
  }
  const bool in_place = place == SavePlace::kInPlace;
  // What the user marked read-only is not replaced by the save, and a
  // target that cannot be written is found before hours of sizing.
  const std::string target = in_place ? options.document : options.output;
  if (standin::Session::IsReadOnly(target)) {
    return refuse(standin::Session::ReadOnlyMessage(target));
  }
  if (const std::string problem = SaveFolderProblem(target); !problem.empty()) {
    return refuse(problem);
  }
  const char* stream = StreamThatIsFile(target);
  const char* error_tail = kErrorStreamIsTarget;
  if (stream == nullptr && !in_place) {
    stream = StreamThatIsFile(options.document);
    error_tail = kErrorStreamIsDocument;
  }
  if (stream != nullptr) {
    run.stream_is_target = stream;
    run.error = std::string(stream) + error_tail;
    // A stderr that is the document is not written to: the refusal would
    // land in the document; the status says it.
    if (run.stream_is_target != kStandardStreams[1].name) err << kProgramPrefix << run.error << "\n";
    return kExitBadInput;
  }
  // A file saved over that another run sizes in place is its document too;
  // its lock comes before the load, so the file saved is the one named now.
  std::unique_ptr<standin::Session> session = standin::Session::LoadFile(
      options.document, &error, in_place, in_place ? std::string() : options.output);
  if (session == nullptr) {
    return refuse(error);
  }
  if (!ProjectFolderInside(*session, error)) return refuse(error);
  // A design rule that is not used is said once, as the rules are read; the
  // document is sized with the built-in value in its place.
  for (const std::string& notice : standin::DesignRuleNotices(session->GetStore()))
    err << kProgramPrefix << kWarningPrefix << notice << "\n";
  std::vector<std::string> items;
  if (!ChooseItems(options.items, session->ComponentDatabases(), items, error)) {
    return refuse(error);
  }

  HostEcho echo(err, options.progress);
  session->Install();
  echo.Attach(*session);
  // Everything the host shows reaches the report through the sinks; keeping
  // a second record of it would only grow with the document.
  session->SetRecording(false);
  run.document = options.document;
  if (run.text_only) {
    run.outcomes.reserve(items.size());
  } else {
    run.items.reserve(items.size());
  }
  // The document is this run's alone until it is saved: the project's
  // stream-change marker is taken as it stands when the run first asks.
  const CStreamChangeMarkerRun marker_run;
  for (std::size_t i = 0; i < items.size(); ++i) {
    run.Add(SizeOneItem(items[i], i + 1, items.size(), *session, echo, options.interactive ? 1 : 0));
  }
  HostEcho::Detach(*session);

  const bool saved = session->SaveFile(target, &error);
  session->Uninstall();
  if (!saved) {
    return refuse(kErrorNotSaved + error);
  }
  run.saved_to = target;
  if (options.process_exits_after) standin::Session::EndBeforeExit(std::move(session));
  return run.Failed() == 0 ? kExitAllSized : kExitSomeFailed;
}

int RunSize(const Options& options, std::ostream& out, std::ostream& err) {
  RunReport run;
  int status = kExitBadInput;
  // A run stopped by an exception has saved nothing and reports no item;
  // with --json it still answers with a document that says why.
  bool stopped = false;
  // A text report keeps each item only as its text once it is sized.
  run.text_only = !options.json;
  try {
    status = SizeDocument(options, run, err);
  } catch (const std::bad_alloc&) {
    run.error = kErrorOutOfMemory;
    stopped = true;
  } catch (const std::exception& failure) {
    run.error = std::string(failure.what()) + kErrorNothingWritten;
    stopped = true;
  }
  if (stopped) err << kProgramPrefix << run.error << "\n";
  // A document that could not be loaded, or named no such item, has no
  // item report; one that was sized is reported even when it could not be
  // saved.
  if (stopped || run.document.empty()) {
    if (options.json && run.stream_is_target != kStandardStreams[0].name)
      WriteJsonError(options.document, run.error, out);
    return kExitBadInput;
  }
  if (options.json) {
    WriteJsonReport(run, out);
  } else {
    WriteTextReport(run, out);
  }
  return status;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool err_is_terminal, bool process_exits_after) {
  ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.ok) {
    err << kProgramPrefix << parsed.error << "\n" << kUsageHint << "\n";
    return kExitBadInput;
  }
  if (parsed.help) {
    out << HelpText();
    return kExitAllSized;
  }
  parsed.options.progress = err_is_terminal;
  parsed.options.process_exits_after = process_exits_after;
  return RunSize(parsed.options, out, err);
}

}  // namespace dimensor_app
