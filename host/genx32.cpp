// The host utilities (genx32.h): message output, comparison ignoring case and
// blanks, number texts, rounding, trimming and file existence.
#include "host/genx32.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "host/standin/context.h"
#include "host/standin/store.h"

namespace {

// A double holds 15 significant decimal digits without loss.
constexpr int kMaxSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Messages -------------------------------------------------------------------

void m_printf(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  standin::EmitPrint(text);
}

int m_messageBox(void* /*owner*/, const char* text, const char* caption, unsigned style) {
  standin::EmitBox(caption ? caption : "", text ? text : "");
  // The buttons are the low four bits of the style; a box that asks a
  // question answers its first button.
  constexpr unsigned kButtonsMask = 0x0F;
  constexpr unsigned kYesNoCancel = 0x03;
  unsigned buttons = style & kButtonsMask;
  return (buttons == MB_YESNO || buttons == kYesNoCancel) ? IDYES : IDOK;
}

// Texts ----------------------------------------------------------------------

int stricmpwos(const char* a, const char* b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  for (;;) {
    while (IsBlank(*a)) ++a;
    while (IsBlank(*b)) ++b;
    int ca = std::toupper(static_cast<unsigned char>(*a));
    int cb = std::toupper(static_cast<unsigned char>(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
    ++a;
    ++b;
  }
}

void text_remove_trailing_blanks(char* text) {
  if (text == nullptr) return;
  std::size_t n = std::strlen(text);
  while (n > 0 && IsBlank(text[n - 1])) text[--n] = '\0';
}

// Numbers --------------------------------------------------------------------

namespace {

// The significant digits of the shortest text that reads back as `value`
// (finite, not zero).
int ShortestDigits(double value) {
  char text[64];
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* p = text; p != end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') ++digits;
  return digits;
}

// `value` in the form "%.*e" prints it with `digits` significant digits,
// into `text` of `room` characters: to_chars with a precision writes what
// printf writes, without its parse of the format.
void ScientificText(char* text, std::size_t room, double value, int digits) {
  *std::to_chars(text, text + room - 1, value, std::chars_format::scientific, digits - 1).ptr =
      '\0';
}

}  // namespace

void compiler_float_to_string(double value, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return;
  char text[64];
  if (value == 0.0) {
    // Zero of either sign is "0", never "-0"; the commonest number of all
    // (a figure not yet known), it needs no printf pass.
    std::strcpy(text, "0");
  } else if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%.*g", kMaxSignificantDigits, value);
  } else {
    // Fewest significant digits that read back as the same number. No
    // rounding to fewer digits than the shortest text that reads back can
    // read back, so the search starts there.
    int digits = std::min(ShortestDigits(value), kMaxSignificantDigits);
    for (; digits < kMaxSignificantDigits; ++digits) {
      ScientificText(text, sizeof text, value, digits);
      if (std::strtod(text, nullptr) == value) break;
    }
    ScientificText(text, sizeof text, value, digits);
    int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // Whole numbers below 10^15 keep their zeros ("100", not "1e+02"); very
    // small or large numbers take the exponent form.
    int precision = exponent >= 0 && exponent < kMaxSignificantDigits && exponent + 1 > digits
                        ? exponent + 1
                        : digits;
    // "%.*g", as above.
    *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, precision)
         .ptr = '\0';
  }
  std::size_t n = std::strlen(text);
  if (n >= size) n = size - 1;
  std::memcpy(out, text, n);
  out[n] = '\0';
}

int convert_todouble(const char* text, double* out) {
  if (text == nullptr) return 1;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  // Plain decimal numbers only: no hexadecimal, infinity or NaN spellings.
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p)) &&
      !(*p == '.' && std::isdigit(static_cast<unsigned char>(p[1]))))
    return 1;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return 1;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text, &end);
  if (end == text || errno == ERANGE) return 1;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0') return 1;
  if (out != nullptr) *out = value;
  return 0;
}

double compiler_round(double value, int digits) {
  if (!std::isfinite(value) || value == 0.0) return value;
  // Rounds the decimal reading of the value (its 15 significant digits), so
  // that 2.675 becomes 2.68 although its binary form lies just below.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", kMaxSignificantDigits - 1, std::fabs(value));
  std::string mantissa;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) mantissa += *p;
  }
  int exponent = std::atoi(p + 1);
  // Digits kept: those down to 10^-digits.
  long kept = static_cast<long>(exponent) + 1 + digits;
  if (kept >= kMaxSignificantDigits) return value;
  double sign = value < 0 ? -1.0 : 1.0;
  if (kept < 0) return 0.0 * sign;
  std::string digits_kept = mantissa.substr(0, static_cast<std::size_t>(kept));
  if (mantissa[static_cast<std::size_t>(kept)] >= '5') {
    int i = static_cast<int>(digits_kept.size()) - 1;
    for (; i >= 0 && digits_kept[static_cast<std::size_t>(i)] == '9'; --i)
      digits_kept[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++digits_kept[static_cast<std::size_t>(i)];
    } else {
      digits_kept.insert(digits_kept.begin(), '1');
    }
  }
  if (digits_kept.empty()) return 0.0 * sign;
  std::string rounded = digits_kept + "e" + std::to_string(-digits);
  return sign * std::strtod(rounded.c_str(), nullptr);
}

double compiler_round_up_by_half(double value) { return std::ceil(value * 2.0) / 2.0; }

// Files ----------------------------------------------------------------------

namespace {

// The project folder of a store, worked out once for as long as the
// document's folder and the project's folder setting stay as they are (the
// marker files are looked up for every port an item writes).
const std::string& ProjectDirOf(const standin::Store& store) {
  struct Known {
    const standin::Store* store = nullptr;
    std::string document_dir;
    std::optional<std::string> folder;
    std::string project_dir;
  };
  thread_local Known known;
  if (known.store != &store || known.document_dir != store.document_dir ||
      known.folder != store.project.folder) {
    known.store = &store;
    known.document_dir = store.document_dir;
    known.folder = store.project.folder;
    known.project_dir = store.ProjectDir();
  }
  return known.project_dir;
}

}  // namespace

int file_exists(const char* path) {
  if (path == nullptr || *path == '\0') return 0;
  // Documents written on the host's own platform use '\' between folders.
  std::string name(path);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name[0] != '/') {
    standin::Store* store = standin::CurrentStore();
    if (store == nullptr) return 0;
    name = ProjectDirOf(*store) + "/" + name;
  }
  struct stat info = {};
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}
