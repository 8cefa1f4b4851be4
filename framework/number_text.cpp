// Numbers written into texts of a fixed size (number_text.h): the short
// form stands in for a number that would otherwise be cut.
#include "framework/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The form a number takes when the caller's does not fit: six significant
// digits are never more than 13 characters ("-1.23457e+308").
constexpr const char* kShortForm = "%.6g";
constexpr const char* kFlags = "-+ #0";
constexpr const char* kDoubleConversions = "fFeEgGaA";
// Whole numbers with fewer digits than this keep their zeros in a number
// text, as the host writes them.
constexpr int kWholeNumberDigits = 15;
// Room for any double in any of the forms below.
constexpr std::size_t kNumberRoom = 64;

// Where the one conversion of a double in `format` begins and ends (the
// end one past its letter); false when there is not exactly one, or another
// conversion stands beside it.
bool FindConversion(const char* format, std::size_t* begin, std::size_t* end) {
  int found = 0;
  for (std::size_t i = 0; format[i] != '\0'; ++i) {
    if (format[i] != '%') continue;
    if (format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t at = i + 1;
    while (format[at] != '\0' && std::strchr(kFlags, format[at]) != nullptr) ++at;
    while (format[at] >= '0' && format[at] <= '9') ++at;
    if (format[at] == '.') {
      ++at;
      while (format[at] >= '0' && format[at] <= '9') ++at;
    }
    if (format[at] == '\0' || std::strchr(kDoubleConversions, format[at]) == nullptr) return false;
    *begin = i;
    *end = at + 1;
    ++found;
    i = at;
  }
  return found == 1;
}

// Fills `format` (checked to hold one conversion of a double) into `out`;
// true when the whole text fits.
bool FillsWhole(char* out, std::size_t size, const char* format, double value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int length = std::snprintf(out, size, format, value);
#pragma GCC diagnostic pop
  return length >= 0 && static_cast<std::size_t>(length) < size;
}

}  // namespace

bool FormatNumberText(char* out, std::size_t size, const char* format, double value) {
  if (out == nullptr || size == 0) return false;
  out[0] = '\0';
  std::size_t begin = 0;
  std::size_t end = 0;
  if (format == nullptr || !FindConversion(format, &begin, &end)) return false;
  if (FillsWhole(out, size, format, value)) return true;
  const std::string text(format);
  const std::string short_format = text.substr(0, begin) + kShortForm + text.substr(end);
  if (FillsWhole(out, size, short_format.c_str(), value)) return true;
  out[0] = '\0';
  return false;
}

bool ShortestNumberText(char* out, std::size_t size, double value) {
  if (out == nullptr || size == 0) return false;
  out[0] = '\0';
  char text[kNumberRoom] = {};
  if (value == 0.0) {
    std::strcpy(text, "0");
  } else if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", value);
  } else {
    // The shortest digits first, then laid out as "%g" with that many
    // digits (or, for a whole number, as many as it has).
    char scientific[kNumberRoom] = {};
    *std::to_chars(scientific, scientific + sizeof scientific - 1, value,
                   std::chars_format::scientific)
         .ptr = '\0';
    int digits = 0;
    const char* exponent_at = std::strchr(scientific, 'e');
    for (const char* p = scientific; p != exponent_at; ++p)
      if (*p >= '0' && *p <= '9') ++digits;
    const int exponent = std::atoi(exponent_at + 1);
    const int precision = exponent >= 0 && exponent < kWholeNumberDigits && exponent + 1 > digits
                              ? exponent + 1
                              : digits;
    *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, precision)
         .ptr = '\0';
    // The plain shortest form, which always reads back, should that layout
    // ever round to a neighbour.
    if (std::strtod(text, nullptr) != value)
      *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
  }
  const std::size_t length = std::strlen(text);
  if (length >= size) return false;
  std::memcpy(out, text, length + 1);
  return true;
}
