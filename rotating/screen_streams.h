// Screen streams: how the pump and the compressor (with the cooling tower)
// take the inlet and outlet stream their sizing screen hands back.
#pragma once

#include <functional>

#include "host/kvlista.h"

// Names of the sizing screen's stream pairs, shown and read by both classes.
namespace screen_stream_text {
inline constexpr const char* kScreenInletStream = "Inlet Stream";
inline constexpr const char* kScreenOutletStream = "Outlet Stream";
}  // namespace screen_stream_text

// How one class reads the stream names of its screen.
struct ScreenStreamPolicy {
  // How a screen name is compared with the names of a stream list.
  enum class Match {
    kHostList,    // the host list's own test: equal ignoring letter case
    kStreamName,  // trailing blanks aside as well, as stream names are compared
  };
  Match match;
  // Asked about a name that is none of the connected streams before it
  // replaces them, with the name and its screen name; false keeps the list.
  // Empty: every name is taken.
  std::function<bool(const char* stream, const char* screen_name)> accept_new;
};

// Takes "Inlet Stream" into `inlets` and "Outlet Stream" into `exits`. The
// screen shows one stream of each list (or none when no stream has a flow):
// handed back unchanged, or not at all, it stands for the whole list, so that
// the rewrite of the ports loses no connected stream. Another stream, or an
// empty list, makes the list anew: the named stream with its pair's data
// word, or nothing.
void TakeScreenStreams(CStrList& names, CStrList& values, void*& inlets, void*& exits,
                       const ScreenStreamPolicy& policy);
