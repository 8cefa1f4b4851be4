// Progress lines of the host's status bar: one step is a percentage and a
// text, written in the sizing mode; every equipment class lists its own.
#pragma once

#include <cstddef>

#include "host/kvpstat.h"

struct StatusStep {
  int percent;
  const char* text;
};

// The status bar's mode for sizing progress.
inline constexpr int kStatusModeSizing = 3;

inline void WriteStatus(const StatusStep& step) {
  status_write(step.percent, kStatusModeSizing, step.text);
}

template <std::size_t N>
void WriteStatus(const StatusStep (&steps)[N]) {
  for (const StatusStep& step : steps) WriteStatus(step);
}
