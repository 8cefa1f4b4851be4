// Numbers of the run's text report: six significant digits, with a direct
// path for the whole numbers and plain magnitudes that results mostly are.
#include "app/report_numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The six digits are copied as one word of eight wherever they go: a
// layout may write that far past its last digit.
constexpr int kDigitWord = 8;
static_assert(kSixDigitTextRoom >= 1 + 5 + 1 + kDigitWord, "sign, whole digits, point, word");
static_assert(kSixDigitTextRoom >= 1 + 5 + kDigitWord, "sign, \"0.000\", word");

// The decade n of a magnitude within the direct path's decades, with
// 10^n <= magnitude < 10^(n + 1) as far as the nearest doubles to 10^n
// tell: for a binary exponent e, floor(e log10 2) is the decade or the
// one below it.
int DecadeOf(double magnitude) {
  // log10 2 in units of 2^-18: exact enough for the exponents taken.
  constexpr std::int64_t kLog10Of2Scaled = 78913;
  constexpr int kLog10Of2Shift = 18;
  constexpr int kExponentBias = 1023;
  constexpr int kMantissaBits = 52;
  constexpr std::uint64_t kExponentMask = 0x7FF;
  const int binary_exponent =
      static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> kMantissaBits) &
                       kExponentMask) -
      kExponentBias;
  const int below = static_cast<int>((binary_exponent * kLog10Of2Scaled) >> kLog10Of2Shift);
  if (below < kLowestDecade) return kLowestDecade;
  return below + (magnitude >= kDecadeStarts[below + 1 - kLowestDecade] ? 1 : 0);
}

// Writes the six digits `digits` (10^5 to 10^6 - 1) of a number whose first
// digit stands for 10^exponent, as "%.6g" lays them out.
char* LayOut(char* first, std::uint32_t digits, int exponent) {
  char text[kSignificantDigits + kDigitWord] = {};
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  int kept = kSignificantDigits;  // without trailing zeros
  while (text[kept - 1] == '0') --kept;
  if (exponent >= kLowestPlainExponent && exponent < kBeyondPlainExponent) {
    if (exponent < 0) {
      // "0.", the zeros after the point, the digits.
      constexpr char kLeadingZeros[kDigitWord] = {'0', '.', '0', '0', '0', '0', '0', '0'};
      std::memcpy(first, kLeadingZeros, kDigitWord);
      first += 2 + (-exponent - 1);
      std::memcpy(first, text, kDigitWord);
      return first + kept;
    }
    const int whole_digits = exponent + 1;
    std::memcpy(first, text, kDigitWord);
    if (kept <= whole_digits) return first + whole_digits;
    first[whole_digits] = '.';
    std::memcpy(first + whole_digits + 1, text + whole_digits, kDigitWord);
    return first + kept + 1;
  }
  first[0] = text[0];
  if (kept > 1) {
    first[1] = '.';
    std::memcpy(first + 2, text + 1, kDigitWord);
    first += kept + 1;
  } else {
    ++first;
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
    return std::to_chars(first, first + kSignificantDigits, static_cast<std::uint32_t>(magnitude))
        .ptr;
  }
  if (!(magnitude >= kDecadeStarts[0] && magnitude < kDecadeStarts[std::size(kDecadeStarts) - 1]))
    return nullptr;
  const int decade = DecadeOf(magnitude);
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
