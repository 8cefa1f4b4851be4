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

// The shortest text that reads back as `value` to the last digit, laid out
// as the host's number texts are: whole numbers below 10^15 keep their
// zeros ("19500", not "1.95e+04"), very small or large ones take the
// exponent form; "0" for either zero. A screen shows numbers this way so
// that a value copied or handed back loses nothing. Never cut: false, with
// `out` empty, when the text does not fit in `size` bytes.
bool ShortestNumberText(char* out, std::size_t size, double value);
