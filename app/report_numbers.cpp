// Numbers of the run's text report: six significant digits, with a direct
// path for the whole numbers and plain magnitudes that results mostly are.
#include "app/report_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace dimensor_app {

namespace {

constexpr int kSignificantDigits = 6;
// The six digits of a number, as a whole number: from 10^5 up to (not
// including) 10^6.
constexpr double kLowestSixDigits = 1e5;
constexpr double kBeyondSixDigits = 1e6;
constexpr std::uint32_t kBeyondSixDigitsWhole = 1000000;
constexpr std::uint32_t kLowestSixDigitsWhole = 100000;
// "%.6g" writes a number without an exponent from 10^-4 up to (not
// including) 10^6 once it is rounded.
constexpr int kLowestPlainExponent = -4;
constexpr int kBeyondPlainExponent = kSignificantDigits;

// Powers of ten that doubles hold exactly: a magnitude scaled by one of
// them carries a single rounding, of at most half a unit in its last place.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = static_cast<int>(std::size(kExactPowersOfTen)) - 1;

// The decades the direct path takes: a magnitude from 10^kLowestDecade up
// to 10^(kHighestDecade + 1), so that it is scaled to six digits by an
// exact power of ten in either direction.
constexpr int kLowestDecade = kSignificantDigits - 1 - kLargestExactPower;
constexpr int kHighestDecade = kSignificantDigits - 1 + kLargestExactPower;
// Where each decade begins, as the nearest doubles to 10^n: only a first
// guess of a magnitude's decade, checked once the magnitude is scaled.
constexpr double kDecadeStarts[] = {
    1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6,
    1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,  1e4,  1e5,  1e6,
    1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15, 1e16, 1e17, 1e18,
    1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27, 1e28};
static_assert(std::size(kDecadeStarts) == kHighestDecade - kLowestDecade + 2);

// A scaled magnitude below 10^6 is off from its exact value by at most half
// a unit in its last place, 2^-34; a fraction this far from one half rounds
// as the exact value does, so no tie is ever decided here.
constexpr double kTieMargin = 1e-9;

// The digits of `whole` (below 10^6 and not 0: at most six).
char* WholeDigits(char* first, std::uint32_t whole) {
  char digits[kSignificantDigits];
  char* start = std::end(digits);
  do {
    *--start = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  return std::copy(start, std::end(digits), first);
}

// Writes the six digits `digits` (10^5 to 10^6 - 1) of a number whose first
// digit stands for 10^exponent, as "%.6g" lays them out.
char* LayOut(char* first, std::uint32_t digits, int exponent) {
  char text[kSignificantDigits];
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  int kept = kSignificantDigits;  // without trailing zeros
  while (text[kept - 1] == '0') --kept;
  if (exponent >= kLowestPlainExponent && exponent < kBeyondPlainExponent) {
    if (exponent < 0) {
      *first++ = '0';
      *first++ = '.';
      first = std::fill_n(first, -exponent - 1, '0');
      return std::copy(text, text + kept, first);
    }
    const int whole_digits = exponent + 1;
    first = std::copy(text, text + whole_digits, first);
    if (kept <= whole_digits) return first;
    *first++ = '.';
    return std::copy(text + whole_digits, text + kept, first);
  }
  *first++ = text[0];
  if (kept > 1) {
    *first++ = '.';
    first = std::copy(text + 1, text + kept, first);
  }
  *first++ = 'e';
  *first++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // At least two exponent digits; the direct path's decades need no third.
  *first++ = static_cast<char>('0' + magnitude / 10);
  *first++ = static_cast<char>('0' + magnitude % 10);
  return first;
}

// The direct path, or null where the number is left to the library: not
// finite, outside the decades taken, or too near a tie or a decade's edge
// to be sure of its rounding from the scaled magnitude.
char* Direct(char* first, double value) {
  const double magnitude = std::fabs(value);
  // Whole numbers below 10^6 (0 among them) are their own digits.
  if (magnitude < kBeyondSixDigits && magnitude == std::floor(magnitude)) {
    if (std::signbit(value)) *first++ = '-';
    if (magnitude == 0.0) {
      *first++ = '0';
      return first;
    }
    return WholeDigits(first, static_cast<std::uint32_t>(magnitude));
  }
  if (!(magnitude >= kDecadeStarts[0] && magnitude < kDecadeStarts[std::size(kDecadeStarts) - 1]))
    return nullptr;
  const int decade = kLowestDecade - 1 +
                     static_cast<int>(std::upper_bound(std::begin(kDecadeStarts),
                                                       std::end(kDecadeStarts), magnitude) -
                                      std::begin(kDecadeStarts));
  const int scale = kSignificantDigits - 1 - decade;
  const double scaled = scale >= 0 ? magnitude * kExactPowersOfTen[scale]
                                   : magnitude / kExactPowersOfTen[-scale];
  // Rounding keeps order, and 10^5 and 10^6 are doubles: a scaled value
  // strictly between them comes from an exact one strictly between them,
  // whatever the guess of the decade was.
  if (!(scaled > kLowestSixDigits && scaled < kBeyondSixDigits)) return nullptr;
  const double below = std::floor(scaled);
  // Exact: `below` is within a factor of two of `scaled`.
  const double fraction = scaled - below;
  if (std::fabs(fraction - 0.5) <= kTieMargin) return nullptr;
  std::uint32_t digits = static_cast<std::uint32_t>(below) + (fraction > 0.5 ? 1 : 0);
  int exponent = decade;
  if (digits == kBeyondSixDigitsWhole) {
    digits = kLowestSixDigitsWhole;
    ++exponent;
  }
  if (value < 0) *first++ = '-';
  return LayOut(first, digits, exponent);
}

}  // namespace

char* SixSignificantDigits(char* first, double value) {
  if (char* end = Direct(first, value); end != nullptr) return end;
  return std::to_chars(first, first + kSixDigitTextRoom, value, std::chars_format::general,
                       kSignificantDigits)
      .ptr;
}

}  // namespace dimensor_app
