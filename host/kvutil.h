// Host application utilities: running an installed program and waiting for
// it, and padding a text with blanks.
#pragma once

#include <cstddef>
#include <string>

#include "host/kvlista.h"

class CkvRunFolderLock;

// How a program run ended, for the caller to report.
struct CkvLaunchReport {
  // The exit status of a program that ran.
  int exit_status = 0;
  // Why the program did not run or did not end (empty when it did).
  std::string failure;
};

class CkvAppUtils {
 public:
  // Runs the installed program that `executable` names (its file name picks
  // the program; the folder part is not read) with `arguments` as separate
  // arguments, in `run_folder`, and waits for it to end. Nonzero when the
  // program started and exited; 0 when it is not installed, could not start,
  // was killed, or left a process that would not end. With `report`, the
  // exit status and the cause of a failure go there instead of to the
  // host's output.
  // A supervisor of the calling process's own (forked, in a process group
  // of its own, the adoptive parent of every process the program leaves)
  // starts the program as leader of a new session. When the program ends,
  // or the calling process is gone however it ended, the supervisor kills
  // the program's session and every process it adopted, reaps them until
  // none is left, and only then ends: this returns after that, so nothing
  // the program started runs on when its results are read. With
  // `held_lock`, the supervisor and the program hold that lock too, the
  // run is recorded in the lock's record file before the program starts,
  // and the record is removed once every process of the run has ended.
  // SIGCHLD is at its default for the run, whatever the caller set, and
  // the caller's own setting is put back after it. The program's output and
  // errors reach the calling process's stderr through the supervisor while
  // that stderr takes them; one that stops taking them never stops the run.
  static int LaunchProcessWait(const char* executable, const CStrList& arguments,
                               const char* run_folder, CkvLaunchReport* report = nullptr,
                               const CkvRunFolderLock* held_lock = nullptr);
  // Whether `executable` names an installed program that can be started
  // here: 1, else 0 with the cause in `failure`. Asked before anything of an
  // earlier run is removed.
  static int CanLaunch(const char* executable, std::string* failure);
  // Tests only: the supervisor, ending a run, calls `hook` with each member
  // of the program's session it is about to signal, after reading that the
  // process is one and before taking hold of it (null: none).
  static void SetBeforeHoldHookForTests(void (*hook)(long pid));
};

// The processes of one program run, as its record file keeps them: the
// machine's boot, the program's session, and the supervisor and program
// with their start times (so that a number taken again by another process
// is told apart).
struct CkvRunRecord {
  std::string boot_id;
  long session = 0;
  long supervisor = 0;
  unsigned long long supervisor_start = 0;
  long program = 0;
  unsigned long long program_start = 0;
};

// An exclusive advisory lock on a run folder itself (its own descriptor,
// kept open), never waited for, held until Release or the object's end (the
// system drops it when the process ends, and the processes of a run
// launched holding it have ended too). Removing or replacing a file of the
// folder never frees it. The folder's device and inode are kept at Acquire,
// so that a folder name retargeted meanwhile is told apart from the folder
// locked.
class CkvRunFolderLock {
 public:
  enum Outcome { kTaken, kBusy, kFailed };
  // What the folder held under the record's name when the lock was taken:
  // nothing, a record read whole, something that is no record (it is
  // replaced by the next one), or something that is neither a file nor a
  // link and could not be replaced.
  enum Record { kNoRecord, kRecorded, kUnreadable, kNotAFile };
  CkvRunFolderLock() = default;
  ~CkvRunFolderLock();
  CkvRunFolderLock(const CkvRunFolderLock&) = delete;
  CkvRunFolderLock& operator=(const CkvRunFolderLock&) = delete;

  // Locks `folder`; a lock already held is released first. `record_name`
  // is the file of the folder where a launch holding the lock records its
  // run; the earlier run's record is read from it once the lock is taken.
  // `failure` names the cause of kFailed.
  Outcome Acquire(const char* folder, const char* record_name, std::string* failure);
  // The process id of a process of the earlier run recorded in the folder
  // that still runs (its supervisor, its program or any process of the
  // program's session while no other process holds the session's number),
  // or 0. A process lives while any of its threads does.
  long EarlierRunProcess() const;
  // What the folder held under the record's name at Acquire.
  Record EarlierRecord() const { return record_; }
  // True while held and `folder` still names the folder locked.
  bool SameFolder(const char* folder) const;
  bool Held() const { return fd_ >= 0; }
  void Release();
  // Tests only: reads the machine's boot id from `path` (null: from the
  // system's own file), in this process and the runs it starts.
  static void SetBootIdFileForTests(const char* path);

 private:
  // The launch hands the lock down to the program it runs and writes the
  // run's record.
  friend class CkvAppUtils;
  int fd_ = -1;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
  std::string record_name_;
  Record record_ = kNoRecord;
  CkvRunRecord earlier_;
};

// Pads `text` with blanks up to `length` characters (never past `size` - 1);
// a text already as long, or a negative length, leaves it unchanged.
void str_add_blanks_at_end(char* text, int length, std::size_t size);
