// Messages and calculation notes filled in as snprintf fills them, without
// its costly parsing of the format and its slower fixed notation.
#include "framework/message_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Precision of a "%f" that gives none.
constexpr int kDefaultFixedPrecision = 6;
// Room for any double in fixed notation with the few decimals the
// messages ask for (DBL_MAX has 309 digits before the point); a number that
// does not fit is left to vsnprintf.
constexpr std::size_t kFixedNumberLen = 400;
constexpr std::string_view kNullText = "(null)";  // as glibc prints a null "%s"

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number of digits at `at`, which is moved past them.
int ReadDigits(const char*& at) {
  int value = 0;
  for (; IsDigit(*at); ++at) value = value * 10 + (*at - '0');
  return value;
}

// One conversion of a format: "%%", "%s" or "%[width][.precision]f", the
// only ones the messages use. `at` points past the '%' and is moved past the
// conversion; false for any other.
struct Conversion {
  char kind = '\0';
  int width = 0;
  int precision = kDefaultFixedPrecision;
};
bool ReadConversion(const char*& at, Conversion& conversion) {
  if (*at == '%' || *at == 's') {
    conversion.kind = *at++;
    return true;
  }
  if (*at == '0') return false;  // the zero-padding flag
  conversion.width = ReadDigits(at);
  if (*at == '.') {
    ++at;
    if (!IsDigit(*at)) return false;
    conversion.precision = ReadDigits(at);
  }
  if (*at != 'f') return false;
  conversion.kind = *at++;
  return true;
}

bool FormatHasOnlyTextAndFixed(const char* format) {
  for (const char* at = std::strchr(format, '%'); at != nullptr; at = std::strchr(at, '%')) {
    ++at;
    Conversion conversion;
    if (!ReadConversion(at, conversion)) return false;
  }
  return true;
}

// Text cut as vsnprintf cuts it: at most `size` less one characters.
class CutText {
 public:
  CutText(char* text, std::size_t size) : text_(text), room_(size - 1) {}
  void Put(std::string_view part) {
    const std::size_t taken = std::min(part.size(), room_ - length_);
    std::memcpy(text_ + length_, part.data(), taken);
    length_ += taken;
  }
  void Pad(int count) {
    for (; count > 0 && length_ < room_; --count) text_[length_++] = ' ';
  }
  void End() { text_[length_] = '\0'; }

 private:
  char* text_;
  std::size_t room_;
  std::size_t length_ = 0;
};

// The format filled in without vsnprintf's parsing of the format and its
// slower fixed notation (to_chars gives the same characters in the C
// locale); false where it cannot, and the caller formats from a copy of
// the arguments taken before.
bool FormatTextAndFixed(char* text, std::size_t size, const char* format, va_list args) {
  if (!FormatHasOnlyTextAndFixed(format)) return false;
  CutText out(text, size);
  for (const char* at = format; *at != '\0';) {
    const char* const plain = at;
    const char* const mark = std::strchr(at, '%');
    at = mark != nullptr ? mark : plain + std::strlen(plain);
    out.Put(std::string_view(plain, static_cast<std::size_t>(at - plain)));
    if (mark == nullptr) break;
    ++at;
    Conversion conversion;
    ReadConversion(at, conversion);
    if (conversion.kind == '%') {
      out.Put("%");
    } else if (conversion.kind == 's') {
      const char* value = va_arg(args, const char*);
      out.Put(value != nullptr ? std::string_view(value) : kNullText);
    } else {
      char number[kFixedNumberLen];
      const std::to_chars_result written =
          std::to_chars(number, number + sizeof number, va_arg(args, double),
                        std::chars_format::fixed, conversion.precision);
      if (written.ec != std::errc()) return false;
      const std::size_t length = static_cast<std::size_t>(written.ptr - number);
      out.Pad(conversion.width - static_cast<int>(length));
      out.Put(std::string_view(number, length));
    }
  }
  out.End();
  return true;
}

}  // namespace

void FormatMessageText(char* text, std::size_t size, const char* format, va_list args) {
  if (text == nullptr || size == 0) return;
  va_list again;
  va_copy(again, args);
  if (!FormatTextAndFixed(text, size, format, args)) std::vsnprintf(text, size, format, again);
  va_end(again);
}
void FormatMessage(char* text, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessageText(text, size, format, args);
  va_end(args);
}

std::string WholeMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}
