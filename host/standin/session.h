// The stand-in host: one project document loaded into an in-memory object
// store and installed as the current host of the calling thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CkvProject;
class CkvSimCase;

namespace standin {

class Store;

// What the host showed or reported while the session was current.
struct HostOutput {
  std::vector<std::string> printed;       // m_printf texts
  std::vector<std::string> boxes;         // m_messageBox texts ("caption: text")
  std::vector<std::string> status;        // status_write lines ("percent text")
};

class Session {
 public:
  // Loads a project document. On failure returns null and sets `error` to a
  // message naming the source and the JSON path of the fault.
  // With `hold_lock`, the session takes the document's advisory lock (an
  // exclusive flock, never waited for) and holds it until it ends, so that
  // two runs on one document never lose one run's results; a document that
  // another session holds fails with "is being sized by another run".
  // A `save_target`, the existing file this session will save over although
  // it was loaded from elsewhere, is locked first and held until the session
  // ends: a run sizing that file in place is never overwritten unseen, nor
  // overwrites this run's results; and taken before the document is read, a
  // link swapped in at that name while the document loads is never written
  // through. A target not there is fine.
  // A file past `max_bytes` (kMaxDocumentBytes unless a caller states less)
  // is refused with "is larger than ..." once that much is read, or at once
  // when its size says so: a device or pipe that never ends is not read
  // until memory runs out.
  static constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 30;  // 1 GiB
  static std::unique_ptr<Session> LoadFile(const std::string& path, std::string* error,
                                           bool hold_lock = false,
                                           const std::string& save_target = {},
                                           std::size_t max_bytes = kMaxDocumentBytes);
  static std::unique_ptr<Session> LoadText(const std::string& json, const std::string& source,
                                           std::string* error);
  // Whether the existing file at `path` gives this user no write permission
  // (by its permission bits): a save would replace what the user marked
  // read-only. A file not there is not read-only.
  static bool IsReadOnly(const std::string& path);
  // "<path>: is read-only".
  static std::string ReadOnlyMessage(const std::string& path);
  ~Session();
  // Ends `session` for a process that exits right after: the host is
  // uninstalled and the locks let go as its destructor does, while the
  // store's memory is left for the system to take back with the process
  // (freeing a whole document's store block by block is a good part of a
  // short run). Kept reachable, so leak checkers do not count it.
  static void EndBeforeExit(std::unique_ptr<Session> session);

  // The document as JSON text (slots in stored order).
  std::string SaveText() const;
  // Writes the document to `path` through a temporary file renamed over it,
  // so a failure leaves the old file as it was. A file this session locked
  // (the document, or the save target) is written where it was when it was
  // locked, links resolved then, and only while that path still names the
  // same file, unchanged: a file another program replaced, rewrote or
  // removed meanwhile fails the save with "was changed by another program
  // during the run; nothing was saved". A `path` that is a symbolic
  // link is written through to its target (the link stays); the file keeps
  // its permission bits (and owner and group where the process may set
  // them). The temporary file, "<name>.dimensor-tmp-XXXXXX" beside it, is
  // created exclusively. False with `error` on failure.
  bool SaveFile(const std::string& path, std::string* error) const;

  // Makes this session the current host (and the previous one no longer).
  void Install();
  // Clears the current host when it is this session.
  void Uninstall();

  CkvProject* Project();
  // Null when the document has no simulation case.
  CkvSimCase* SimCase();

  // Names of the project databases that hold an "equipment information"
  // object, in document order: one per equipment item.
  std::vector<std::string> ComponentDatabases() const;

  // Where m_printf, message boxes and status lines go: recorded in Output()
  // while recording is on (from the start); also passed to these sinks when
  // set, recording or not.
  HostOutput& Output();
  void SetPrintSink(std::function<void(const std::string&)> sink);
  void SetStatusSink(std::function<void(int, std::string_view)> sink);
  // A long run shows tens of status lines per item; a caller that follows
  // the output through the sinks turns recording off so that they do not
  // pile up in memory. What was recorded before stays.
  void SetRecording(bool on);

  Store& GetStore();

  // Called by every save after the temporary file is written, just before
  // it is renamed over the target (which it is given): a test replaces the
  // document there, or throws, as another program or an exhausted memory
  // would at that moment. Null (the default) in every real run.
  static void SetBeforeRenameHookForTests(std::function<void(const std::string&)> hook);

 private:
  Session();
  // LoadText of a text the session may free once it is parsed.
  static std::unique_ptr<Session> LoadOwnedText(std::string json, const std::string& source,
                                                std::string* error);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
