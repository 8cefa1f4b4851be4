// The project's stream-change marker file as a batch run sees it.
#pragma once

#include <string>
#include <utility>
#include <vector>

// While one lives on a thread (a batch run over one project), the marker is
// looked at once: every item of the run records its port changes, or none
// does, as the marker stood at the run's first port change. Every item of a
// large run asks (a look at the file system each, a good part of what
// sizing a small item costs). Without a run, each item looks for itself, as
// a screen sizing one item at a time expects.
class CStreamChangeMarkerRun {
 public:
  CStreamChangeMarkerRun();
  ~CStreamChangeMarkerRun();
  CStreamChangeMarkerRun(const CStreamChangeMarkerRun&) = delete;
  CStreamChangeMarkerRun& operator=(const CStreamChangeMarkerRun&) = delete;

  // Whether the marker file at `path` exists: within a run, as the run
  // first found it.
  static bool Present(const char* path);

 private:
  // Markers looked at, by path (one per project the run sizes).
  std::vector<std::pair<std::string, bool>> seen_;
  CStreamChangeMarkerRun* outer_;
};
