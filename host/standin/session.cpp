// The stand-in host session: document load and atomic save, installation as
// the calling thread's current host, and the host output it records.
#include "host/standin/session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/standin/context.h"
#include "host/standin/document.h"
#include "host/standin/install.h"
#include "host/standin/named_file.h"
#include "host/standin/store.h"

namespace standin {

namespace {

constexpr const char* kEquipmentInformationObject = "equipment information";
constexpr const char* kMsgCannotWrite = "cannot write the file: ";
constexpr const char* kMsgCannotRead = "cannot read the file";
// What a refusal of a document too large calls it.
constexpr const char* kDocumentWhat = "document";
constexpr const char* kMsgLocked =
    "is being sized by another run; try again when that run has finished";
constexpr const char* kMsgReadOnly = "is read-only";
constexpr const char* kMsgChangedMeanwhile =
    "was changed by another program during the run; nothing was saved";
constexpr const char* kMsgCreatedMeanwhile =
    "was created by another program during the run and is not replaced; nothing was saved";
// A locked file whose change time alone moved is read again in pieces of
// this size to compare its bytes with those loaded.
constexpr std::size_t kCompareChunkBytes = std::size_t{1} << 16;
// A save in progress: "<document name>.dimensor-tmp-XXXXXX" beside the
// document. It never ends like the document and says whose it is.
constexpr const char* kTempMark = ".dimensor-tmp-";
constexpr const char* kTempUnique = "XXXXXX";
// A document another run replaced between our open and our lock is opened
// again this many times before the load gives up.
constexpr int kLockAttempts = 8;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;

}  // namespace

namespace {

// A digest of a file's bytes, taken as they are read: two 64-bit lanes
// mixed a word at a time, so that bytes read again compare with the bytes
// loaded without keeping them.
class ContentDigest {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) {
      word_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(byte)) << (8 * filled_);
      if (++filled_ == 8) Mix();
    }
    length_ += bytes.size();
  }
  bool operator==(const ContentDigest& other) const {
    return first_ == other.first_ && second_ == other.second_ && word_ == other.word_ &&
           filled_ == other.filled_ && length_ == other.length_;
  }

 private:
  void Mix() {
    first_ = (first_ ^ word_) * 0x100000001b3ULL;
    first_ ^= first_ >> 29;
    second_ = (second_ + word_) * 0x9e3779b97f4a7c15ULL;
    second_ ^= second_ >> 31;
    word_ = 0;
    filled_ = 0;
  }
  std::uint64_t first_ = 0xcbf29ce484222325ULL;
  std::uint64_t second_ = 0x84222325cbf29ce4ULL;
  std::uint64_t word_ = 0;
  int filled_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace

// A file this session locked: the path it was named by, the file that path
// named once every link was resolved, and what the file was when it was
// locked (and the digest of its bytes as read), so that a save can tell
// whether another program replaced or rewrote it.
struct LockedFile {
  std::string named;
  std::string resolved;
  int fd = -1;
  struct stat seen = {};
  bool digested = false;
  ContentDigest digest;
};

// Everything one session holds. The current host of a thread is one of these.
struct HostContext {
  HostContext() : project(&store), sim_case(&store) {}
  ~HostContext();

  Store store;
  StandinProject project;
  StandinSimCase sim_case;
  HostOutput output;
  // The document's advisory lock while a run holds it, and that of the file
  // the run saves over when it is another one.
  LockedFile document_lock;
  LockedFile target_lock;
  // A save target that was not there when the run began: another program
  // that creates it meanwhile is never replaced.
  std::string new_target;
  std::function<void(const std::string&)> print_sink;
  std::function<void(int, std::string_view)> status_sink;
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
  if (document_lock.fd >= 0) ::close(document_lock.fd);
  if (target_lock.fd >= 0) ::close(target_lock.fd);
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

void EmitStatus(int percent, std::string_view text) {
  HostContext* context = Current();
  if (context == nullptr) return;
  if (context->recording)
    context->output.status.push_back(std::to_string(percent) + " " + std::string(text));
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

void Session::EndBeforeExit(std::unique_ptr<Session> session) {
  static Session* left = nullptr;
  if (session == nullptr) return;
  session->Uninstall();
  for (LockedFile* locked : {&session->impl_->document_lock, &session->impl_->target_lock}) {
    if (locked->fd >= 0) ::close(locked->fd);
    locked->fd = -1;
  }
  // A second call (never in the command) frees the first as it would have been.
  delete left;
  left = session.release();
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

std::unique_ptr<Session> Session::LoadOwnedText(std::string json, const std::string& source,
                                                std::string* error) {
  std::unique_ptr<Session> session(new Session);
  if (!LoadDocument(std::move(json), source, session->impl_->store, error)) return nullptr;
  session->impl_->store.document_dir = DocumentDir(source);
  ServeCardAddressDatabase(session->impl_->store);
  return session;
}

namespace {

// Opens the document for reading; with `lock`, also takes its advisory lock
// (never waiting for it) and makes sure the file locked is still the one the
// path names: a run that saved meanwhile has renamed a new file over it.
// -1 with `error` on failure.
int OpenDocument(const std::string& path, bool lock, std::string& error) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = OpenRegularFile(path, Links::kFollow, error);
    if (fd < 0) return -1;
    if (!lock) return fd;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int code = errno;
      error = path + ": " + (code == EWOULDBLOCK ? kMsgLocked : std::strerror(code));
      ::close(fd);
      return -1;
    }
    struct stat opened = {};
    struct stat named = {};
    if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
      return fd;
    ::close(fd);
  }
  error = path + ": " + kMsgLocked;
  return -1;
}

}  // namespace

namespace {

std::function<void(const std::string&)>& BeforeRenameHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// The file `path` names once every link is resolved; `path` itself when it
// cannot be resolved (the open that follows then says why).
std::string ResolvedPath(const std::string& path) {
  std::error_code code;
  const std::filesystem::path resolved = std::filesystem::canonical(path, code);
  return code ? path : resolved.string();
}

// Takes the lock of `path`, resolved first: the save goes to the file that
// was locked, never to whatever a link swapped in later points at.
int LockFile(const std::string& path, LockedFile& locked, std::string& error) {
  const std::string resolved = ResolvedPath(path);
  const int fd = OpenDocument(resolved, /*lock=*/true, error);
  if (fd < 0) {
    // The message names the file as the user named it.
    if (resolved != path && error.rfind(resolved, 0) == 0)
      error = path + error.substr(resolved.size());
    return -1;
  }
  if (locked.fd >= 0) ::close(locked.fd);
  locked.named = path;
  locked.resolved = resolved;
  locked.fd = fd;
  ::fstat(fd, &locked.seen);
  return fd;
}

// Reads the bytes of `fd` from its start into `digest`; false on a read
// error.
bool DigestOf(int fd, ContentDigest& digest) {
  std::string chunk(kCompareChunkBytes, '\0');
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    digest.Add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    offset += got;
  }
}

// Whether the file at `path` is still the one locked, as it was then: the
// same file (not a link), neither rewritten nor truncated since. An edit in
// place that keeps the size and puts the modification time back (`touch -r`)
// still moves the change time, which no program can set; so does a link
// made, a chmod or an access time set, which change no byte: where only the
// change time moved, the bytes are read again and compared with those
// loaded.
bool StillTheLockedFile(const LockedFile& locked) {
  struct stat now = {};
  if (::lstat(locked.resolved.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return false;
  const auto same_time = [](const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  if (now.st_dev != locked.seen.st_dev || now.st_ino != locked.seen.st_ino ||
      now.st_size != locked.seen.st_size || !same_time(now.st_mtim, locked.seen.st_mtim))
    return false;
  if (same_time(now.st_ctim, locked.seen.st_ctim)) return true;
  ContentDigest again;
  return locked.digested && DigestOf(locked.fd, again) && again == locked.digest;
}

}  // namespace

namespace {

// Locks the existing file at `path` that a session will save over, its
// bytes digested; a file not there is fine (nothing to lock, `locked`
// stays empty, `absent` set).
bool LockTargetIfPresent(const std::string& path, LockedFile& locked, bool& absent,
                         std::string& error) {
  struct stat present = {};
  absent = ::stat(path.c_str(), &present) != 0;
  if (absent) return true;
  if (LockFile(path, locked, error) < 0) return false;
  locked.digested = DigestOf(locked.fd, locked.digest);
  return true;
}

// Renames `temp` to `target` only while no file is there. Where the file
// system cannot say so in the rename (an old kernel, a FUSE mount, a filter
// refusing it), a hard link does (it never replaces a file); where links are
// refused too, the name is reserved by creating it exclusively and the
// rename goes over that reservation, while it is still the file created.
// A failure after the reservation removes it; only a run killed between
// the two leaves it, empty. 0, or the error (EEXIST: another program made
// the file).
int RenameIfAbsent(const std::string& temp, const std::string& target) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno == EEXIST) return EEXIST;
  if (::link(temp.c_str(), target.c_str()) == 0) {
    ::unlink(temp.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // With a new file's mode: a run killed before the rename leaves this
  // file, and the next save keeps the bits of the file it saves over.
  const int reserved = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kNewFileMode);
  if (reserved < 0) return errno;
  struct stat made = {};
  if (::fstat(reserved, &made) != 0) {
    const int code = errno;
    ::close(reserved);
    ::unlink(target.c_str());
    return code;
  }
  ::close(reserved);
  // Whether the name still holds the reservation: another program may
  // have put its own file there by a plain rename meanwhile.
  const auto still_reserved = [&] {
    struct stat now = {};
    return ::lstat(target.c_str(), &now) == 0 && now.st_dev == made.st_dev &&
           now.st_ino == made.st_ino;
  };
  if (!still_reserved()) return EEXIST;
  if (::rename(temp.c_str(), target.c_str()) == 0) return 0;
  const int code = errno;
  if (still_reserved()) ::unlink(target.c_str());
  return code;
}

}  // namespace

std::unique_ptr<Session> Session::LoadFile(const std::string& path, std::string* error,
                                           bool hold_lock, const std::string& save_target,
                                           std::size_t max_bytes) {
  std::string fault;
  LockedFile target;
  // Whatever ends the load early releases the target's lock again.
  struct TargetGuard {
    LockedFile& file;
    ~TargetGuard() {
      if (file.fd >= 0) ::close(file.fd);
    }
  } target_guard{target};
  bool target_absent = false;
  if (!save_target.empty() && !LockTargetIfPresent(save_target, target, target_absent, fault)) {
    if (error != nullptr) *error = fault;
    return nullptr;
  }
  LockedFile locked;
  const int fd = hold_lock ? LockFile(path, locked, fault) : OpenDocument(path, false, fault);
  if (fd < 0) {
    if (error != nullptr) *error = fault;
    return nullptr;
  }
  std::string text;
  bool too_large = false;
  if (!ReadAll(fd, max_bytes, text, too_large)) {
    ::close(fd);
    if (error != nullptr) {
      *error = too_large ? TooLargeMessage(path, kDocumentWhat, max_bytes)
                         : path + ": " + kMsgCannotRead;
    }
    return nullptr;
  }
  if (hold_lock) {
    locked.digest.Add(text);
    locked.digested = true;
  }
  std::unique_ptr<Session> session = LoadOwnedText(std::move(text), path, error);
  if (session != nullptr && hold_lock) {
    session->impl_->document_lock = std::move(locked);
  } else {
    ::close(fd);
  }
  if (session != nullptr) {
    session->impl_->target_lock = target;
    target.fd = -1;
    if (target_absent) session->impl_->new_target = save_target;
  }
  return session;
}

bool Session::IsReadOnly(const std::string& path) {
  struct stat present = {};
  if (::stat(path.c_str(), &present) != 0 || !S_ISREG(present.st_mode)) return false;
  // The bits that apply to this user, as the system picks them; a
  // privileged user is not exempted, so that the user's own marking holds.
  mode_t write_bit = S_IWOTH;
  if (present.st_uid == ::geteuid()) {
    write_bit = S_IWUSR;
  } else if (present.st_gid == ::getegid()) {
    write_bit = S_IWGRP;
  } else {
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, groups.data()) == count) {
      for (gid_t group : groups) {
        if (group == present.st_gid) write_bit = S_IWGRP;
      }
    }
  }
  return (present.st_mode & write_bit) == 0;
}

std::string Session::ReadOnlyMessage(const std::string& path) { return path + ": " + kMsgReadOnly; }

std::string Session::SaveText() const { return SaveDocument(impl_->store); }

namespace {

bool WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Asks the system to start writing `size` bytes from `offset` to the disk
// now: the save's fsync then waits only for the last of them, not for the
// whole document, which is otherwise written out while nothing else runs.
// Only a hint: the fsync still decides whether the save holds.
void StartWriteBack(int fd, off_t offset, std::size_t size) {
#if defined(__linux__)
  ::sync_file_range(fd, offset, static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
  (void)offset;
  (void)size;
#endif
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

namespace {

// Permission bits for a new document: what the process's file mode mask
// leaves of read and write for all.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

}  // namespace

bool Session::SaveFile(const std::string& path, std::string* error) const {
  auto fail = [&](const std::string& reason) {
    if (error != nullptr) *error = path + ": " + kMsgCannotWrite + reason;
    return false;
  };
  // A file this session locked is saved where it was when it was locked, and
  // only while it is still that file.
  const LockedFile* locked = nullptr;
  for (const LockedFile* held : {&impl_->document_lock, &impl_->target_lock}) {
    if (held->fd >= 0 && (path == held->named || path == held->resolved)) locked = held;
  }
  std::string target;
  std::string reason;
  if (locked != nullptr) {
    target = locked->resolved;
  } else if (!ResolveLinks(path, target, reason)) {
    return fail(reason);
  }

  // The document keeps its permission bits, and its owner and group where
  // the process may set them.
  struct stat existing = {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return fail(NotRegularReason(existing.st_mode));

  // Created exclusively under a name of its own, so it is never opened
  // through a file or link that someone placed there.
  std::string temp = target + kTempMark + kTempUnique;
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // Whatever ends the save before the rename (out of memory included) takes
  // the temporary file with it.
  struct TempGuard {
    const std::string& name;
    int fd;
    bool kept = false;
    ~TempGuard() {
      if (fd >= 0) ::close(fd);
      if (!kept) ::unlink(name.c_str());
    }
  } guard{temp, fd};
  const bool other_owner =
      exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid());
  if (other_owner && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    // Only a privileged process may give a file away: the save keeps its own
    // owner then, and the permission bits below are set all the same.
  }
  bool written = ::fchmod(fd, exists ? existing.st_mode & kPermissionBits : NewFileMode()) == 0;
  // Written as it is produced: the saved text of a large document is never
  // held whole in memory.
  off_t offset = 0;
  const auto write = [fd, &offset](std::string_view piece) {
    if (!WriteAll(fd, piece)) return false;
    StartWriteBack(fd, offset, piece.size());
    offset += static_cast<off_t>(piece.size());
    return true;
  };
  written = written && SaveDocument(impl_->store, write) && ::fsync(fd) == 0;
  int code = errno;
  guard.fd = -1;
  if (::close(fd) != 0 && written) {
    written = false;
    code = errno;
  }
  if (!written) return fail(std::strerror(code));
  if (BeforeRenameHook()) BeforeRenameHook()(target);
  if (locked != nullptr && !StillTheLockedFile(*locked)) {
    if (error != nullptr) *error = path + ": " + kMsgChangedMeanwhile;
    return false;
  }
  if (locked == nullptr && !impl_->new_target.empty() && path == impl_->new_target) {
    const int code = RenameIfAbsent(temp, target);
    if (code == EEXIST) {
      if (error != nullptr) *error = path + ": " + kMsgCreatedMeanwhile;
      return false;
    }
    if (code != 0) return fail(std::strerror(code));
  } else if (::rename(temp.c_str(), target.c_str()) != 0) {
    return fail(std::strerror(errno));
  }
  guard.kept = true;
  SyncFolder(std::filesystem::path(target).parent_path().string());
  return true;
}

void Session::SetBeforeRenameHookForTests(std::function<void(const std::string&)> hook) {
  BeforeRenameHook() = std::move(hook);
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

void Session::SetStatusSink(std::function<void(int, std::string_view)> sink) {
  impl_->status_sink = std::move(sink);
}

void Session::SetRecording(bool on) { impl_->recording = on; }

Store& Session::GetStore() { return impl_->store; }

}  // namespace standin
