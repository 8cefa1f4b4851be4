// Numbers written into texts of a fixed size: the caller's format while the
// whole text fits, else the number in a short form; a number is never cut.
#pragma once

#include <cstddef>

// Writes `format` filled with `value` into `out`, a text of `size` bytes.
// `format` is a printf format holding one conversion of a double ("%5.3f",
// "%.0f", ...) and any fixed text around it. When the whole text does not
// fit, the number is written "%.6g" in the conversion's place instead
// ("1e+200" for 1e200 in "%5.3f"), the fixed text kept. Returns false, with
// `out` empty, when even that does not fit or `format` holds no single
// conversion of a double.
bool FormatNumberText(char* out, std::size_t size, const char* format, double value);
