// The project's stream-change marker file as a batch run sees it.
#include "framework/stream_change_marker.h"

#include "host/genx32.h"

namespace {

// The innermost open run on this thread; while it is null, Present asks the file system on every
// call.
thread_local CStreamChangeMarkerRun* t_run = nullptr;

}  // namespace

// Runs nest: each new one becomes the thread's current run and keeps the one it hides, which its
// destructor puts back.
CStreamChangeMarkerRun::CStreamChangeMarkerRun() : outer_(t_run) { t_run = this; }

CStreamChangeMarkerRun::~CStreamChangeMarkerRun() { t_run = outer_; }

bool CStreamChangeMarkerRun::Present(const char* path) {
  if (t_run == nullptr) return file_exists(path) != 0;
  // Paths compare as exact text, so two spellings of one file are each looked at.
  for (const auto& [seen_path, present] : t_run->seen_) {
    if (seen_path == path) return present;
  }
  const bool present = file_exists(path) != 0;
  t_run->seen_.emplace_back(path, present);
  return present;
}
