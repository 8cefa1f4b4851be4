// The stand-in host session: document load and atomic save, installation as
// the calling thread's current host, and the host output it records.
#include "host/standin/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/standin/context.h"
#include "host/standin/document.h"
#include "host/standin/install.h"
#include "host/standin/store.h"

namespace standin {

namespace {

constexpr const char* kEquipmentInformationObject = "equipment information";
constexpr const char* kMsgCannotRead = "cannot read the file";
constexpr const char* kMsgCannotWrite = "cannot write the file: ";
constexpr const char* kTempSuffix = ".tmp-";

}  // namespace

// Everything one session holds. The current host of a thread is one of these.
struct HostContext {
  HostContext() : project(&store), sim_case(&store) {}
  ~HostContext();

  Store store;
  StandinProject project;
  StandinSimCase sim_case;
  HostOutput output;
  std::function<void(const std::string&)> print_sink;
  std::function<void(int, const std::string&)> status_sink;
  bool recording = true;
};

// Current host ------------------------------------------------------------------------

namespace {

// Bumped whenever a session ends, so that a thread re-checks (under the
// store registry's lock) that its current context still lives only then.
std::atomic<std::uint64_t> g_context_epoch{0};
thread_local HostContext* t_current = nullptr;
thread_local std::uint64_t t_checked_epoch = 0;
thread_local CallCounts t_counts;

HostContext* Current() {
  if (t_current == nullptr) return nullptr;
  std::uint64_t epoch = g_context_epoch.load();
  if (epoch != t_checked_epoch) {
    if (!Store::IsAlive(&t_current->store)) t_current = nullptr;
    t_checked_epoch = epoch;
  }
  return t_current;
}

}  // namespace

HostContext::~HostContext() {
  if (t_current == this) t_current = nullptr;
}

Store* CurrentStore() {
  HostContext* context = Current();
  return context ? &context->store : nullptr;
}

Store* StoreForInstance(unsigned user_instance) {
  Store* store = CurrentStore();
  return store != nullptr && store->project.user_instance == user_instance ? store : nullptr;
}

Store* StoreOf(CkvProject* project) {
  auto* own = dynamic_cast<StandinProject*>(project);
  return own != nullptr && Store::IsAlive(own->GetStore()) ? own->GetStore() : nullptr;
}

Store* StoreOf(CkvSimCase* sim_case) {
  auto* own = dynamic_cast<StandinSimCase*>(sim_case);
  return own != nullptr && Store::IsAlive(own->GetStore()) ? own->GetStore() : nullptr;
}

void EmitPrint(const std::string& text) {
  HostContext* context = Current();
  if (context == nullptr) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  if (context->recording) context->output.printed.push_back(text);
  if (context->print_sink) context->print_sink(text);
}

void EmitBox(const std::string& caption, const std::string& text) {
  HostContext* context = Current();
  if (context == nullptr) return;
  std::string line = caption + ": " + text;
  if (context->recording) context->output.boxes.push_back(line);
  if (context->print_sink) context->print_sink(line);
}

void EmitStatus(int percent, const std::string& text) {
  HostContext* context = Current();
  if (context == nullptr) return;
  if (context->recording) context->output.status.push_back(std::to_string(percent) + " " + text);
  if (context->status_sink) context->status_sink(percent, text);
}

CallCounts& Counts() { return t_counts; }

// Session ---------------------------------------------------------------------------------

struct Session::Impl : HostContext {};

Session::Session() : impl_(std::make_unique<Impl>()) {}

Session::~Session() {
  Uninstall();
  impl_.reset();
  // Only now is the store gone, so a thread that re-checks after this sees it.
  ++g_context_epoch;
}

namespace {

// The folder of a document, absolute, for relative names inside it.
std::string DocumentDir(const std::string& source) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::path(source).parent_path();
  fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, error);
  return error ? folder.string() : absolute.lexically_normal().string();
}

}  // namespace

std::unique_ptr<Session> Session::LoadText(const std::string& json, const std::string& source,
                                           std::string* error) {
  std::unique_ptr<Session> session(new Session);
  if (!LoadDocument(json, source, session->impl_->store, error)) return nullptr;
  session->impl_->store.document_dir = DocumentDir(source);
  ServeCardAddressDatabase(session->impl_->store);
  return session;
}

std::unique_ptr<Session> Session::LoadFile(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    if (error != nullptr) *error = path + ": " + kMsgCannotRead;
    return nullptr;
  }
  return LoadText(text.str(), path, error);
}

std::string Session::SaveText() const { return SaveDocument(impl_->store); }

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `folder` durable; a folder that cannot be opened for
// this is no reason to call the save failed.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Session::SaveFile(const std::string& path, std::string* error) const {
  std::string text = SaveText();
  std::string temp = path + kTempSuffix + std::to_string(::getpid());
  auto fail = [&](int code) {
    if (error != nullptr) *error = path + ": " + kMsgCannotWrite + std::strerror(code);
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  int code = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    code = errno;
  }
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    if (written) code = errno;
    ::unlink(temp.c_str());
    return fail(code);
  }
  SyncFolder(std::filesystem::path(path).parent_path().string());
  return true;
}

void Session::Install() {
  t_current = impl_.get();
  t_checked_epoch = g_context_epoch.load();
}

void Session::Uninstall() {
  if (t_current == impl_.get()) t_current = nullptr;
}

CkvProject* Session::Project() { return &impl_->project; }

CkvSimCase* Session::SimCase() { return impl_->store.simulation ? &impl_->sim_case : nullptr; }

std::vector<std::string> Session::ComponentDatabases() const {
  std::vector<std::string> names;
  for (const Database& database : impl_->store.Databases()) {
    if (database.Kind() == DatabaseKind::kProject &&
        database.Find(kEquipmentInformationObject) != nullptr)
      names.push_back(database.Name());
  }
  return names;
}

HostOutput& Session::Output() { return impl_->output; }

void Session::SetPrintSink(std::function<void(const std::string&)> sink) {
  impl_->print_sink = std::move(sink);
}

void Session::SetStatusSink(std::function<void(int, const std::string&)> sink) {
  impl_->status_sink = std::move(sink);
}

void Session::SetRecording(bool on) { impl_->recording = on; }

Store& Session::GetStore() { return impl_->store; }

}  // namespace standin
