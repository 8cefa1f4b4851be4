// Numbers as the run's text report shows them: six significant digits,
// written without going through the library's general conversion for the
// numbers a report mostly holds.
#pragma once

namespace dimensor_app {

// The room `SixSignificantDigits` may need: a sign, six digits, a point,
// and an exponent of up to "e-324".
constexpr int kSixDigitTextRoom = 16;

// Writes `value` as printf's "%.6g" (and std::to_chars with the general
// format and precision 6) writes it, at `first`, which has room for
// `kSixDigitTextRoom` characters; returns the end of the text. The room
// past that end may be written over.
char* SixSignificantDigits(char* first, double value);

}  // namespace dimensor_app
