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
  // program started and exited; 0 when it is not installed, could not start
  // or was killed. With `report`, the exit status and the cause of a
  // failure go there instead of to the host's output.
  // The program runs in a process group of its own and is killed when the
  // calling process ends, however it ends; what it leaves running in its
  // group is killed once it has ended. With `held_lock`, the program holds
  // that lock too, so the lock stays taken while any process of the run
  // lives.
  static int LaunchProcessWait(const char* executable, const CStrList& arguments,
                               const char* run_folder, CkvLaunchReport* report = nullptr,
                               const CkvRunFolderLock* held_lock = nullptr);
  // Whether `executable` names an installed program that can be started
  // here: 1, else 0 with the cause in `failure`. Asked before anything of an
  // earlier run is removed.
  static int CanLaunch(const char* executable, std::string* failure);
};

// An exclusive advisory lock on one file of a run folder, never waited for,
// held until Release or the object's end (the system drops it when the
// process ends, and a program launched holding it has ended too). The folder's device and inode are kept at Acquire, so that
// a folder name retargeted meanwhile is told apart from the folder locked.
class CkvRunFolderLock {
 public:
  enum Outcome { kTaken, kBusy, kFailed };
  CkvRunFolderLock() = default;
  ~CkvRunFolderLock();
  CkvRunFolderLock(const CkvRunFolderLock&) = delete;
  CkvRunFolderLock& operator=(const CkvRunFolderLock&) = delete;

  // Locks `file_name` in `folder` (created when missing, never through a
  // link); a lock already held is released first. `failure` names the cause
  // of kFailed.
  Outcome Acquire(const char* folder, const char* file_name, std::string* failure);
  // True while held and `folder` still names the folder locked.
  bool SameFolder(const char* folder) const;
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  // The launch hands the lock down to the program it runs.
  friend class CkvAppUtils;
  int fd_ = -1;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
};

// Pads `text` with blanks up to `length` characters (never past `size` - 1);
// a text already as long, or a negative length, leaves it unchanged.
void str_add_blanks_at_end(char* text, int length, std::size_t size);
