// InletGaps: of the inlets an item sizes on, those that give what it sizes
// on (a flow, a pressure) and those that give none.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Where some inlets give the flow (pressure) and another gives none (or a
// negative one, said by its reader and left out), what the others give is
// not the inlets' flow, nor their least pressure: the item is not sized on
// it, as an item of that one inlet is not. A flow given as 0 is a flow. The
// pump, compressor, turbo-expander, cooling tower and turbine all keep
// their inlets this way.
class InletGaps {
 public:
  void Clear() {
    giving_ = false;
    lacking_.clear();
  }
  // One inlet, named, and whether it gives the flow (pressure).
  void Add(const char* stream, bool gives) {
    if (gives) {
      giving_ = true;
    } else {
      lacking_.emplace_back(stream != nullptr ? stream : "");
    }
  }
  // Some inlets give it while another gives none.
  bool Partial() const { return giving_ && !lacking_.empty(); }
  // Any inlet gives none (all of them included).
  bool AnyLacking() const { return !lacking_.empty(); }
  // Whether `stream` was found giving none: the streams to name.
  bool Lacks(const char* stream) const {
    return stream != nullptr && std::find(lacking_.begin(), lacking_.end(), stream) != lacking_.end();
  }

 private:
  bool giving_ = false;
  std::vector<std::string> lacking_;
};
