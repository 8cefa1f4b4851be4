// Messages and calculation notes of the equipment classes, filled in as
// snprintf fills them.
#pragma once

#include <cstdarg>
#include <cstddef>

// `format` filled in from `args` into `text` of `size`, the very characters
// vsnprintf writes, cut where it cuts. The notes' "%s" and "%W.Pf" are
// written without vsnprintf, which costs most of a note's making; any other
// conversion goes through it.
void FormatMessageText(char* text, std::size_t size, const char* format, va_list args);
// As FormatMessageText, the arguments given in the call (as snprintf).
void FormatMessage(char* text, std::size_t size, const char* format, ...);
