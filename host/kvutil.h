// Host application utilities: running an installed program and waiting for
// it, and padding a text with blanks.
#pragma once

#include <cstddef>

#include "host/kvlista.h"

class CkvAppUtils {
 public:
  // Runs the installed program that `executable` names (its file name picks
  // the program; the folder part is not read) with `arguments` as separate
  // arguments, in `run_folder`, and waits for it to end. Nonzero when the
  // program started and exited; 0 when it is not installed, could not start
  // or was killed.
  static int LaunchProcessWait(const char* executable, const CStrList& arguments,
                               const char* run_folder);
};

// Pads `text` with blanks up to `length` characters (never past `size` - 1);
// a text already as long, or a negative length, leaves it unchanged.
void str_add_blanks_at_end(char* text, int length, std::size_t size);
