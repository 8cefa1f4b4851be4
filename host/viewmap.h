// Host display mapper: the name a stream is shown under.
#pragma once

#include <cstddef>

class CkvProject;

class DisplayMapper {
 public:
  // The display name of stream `name` (cut to `size`); nonzero when it has
  // one, zero when the caller is to show the stream's own name.
  static int GetNodeData(CkvProject* project, const char* name, char* display, std::size_t size);
};
