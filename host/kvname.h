// Host stream naming: names of the utility streams an item adds to the
// project.
#pragma once

#include <cstddef>

// Turns `base` into the name of a utility stream added for item
// `object_name`: the base text with every control character (line feed,
// tab, ...) turned into a blank and the blanks at both ends dropped. The item
// name takes no part in the text; it must be given. Returns 1 with the name
// in `out` (of `size` characters); 0, with `out` empty, when an argument is
// missing, the name is empty, or it does not fit: a name is never cut, so
// that it cannot turn into the name of another stream.
int NameUtilStream(const char* base, const char* object_name, char* out, std::size_t size);
