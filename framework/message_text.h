// Messages and calculation notes of the equipment classes, filled in as
// snprintf fills them.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// `format` filled in from `args` into `text` of `size`, the very characters
// vsnprintf writes, cut where it cuts. The notes' "%s" and "%W.Pf" are
// written without vsnprintf, which costs most of a note's making; any other
// conversion goes through it.
void FormatMessageText(char* text, std::size_t size, const char* format, va_list args);
// As FormatMessageText, the arguments given in the call (as snprintf).
void FormatMessage(char* text, std::size_t size, const char* format, ...);
// A message at its whole length, as snprintf would fill it given room
// enough: for messages that quote names, which are never cut into another.
std::string WholeMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
