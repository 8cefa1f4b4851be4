// Small helpers shared by the files of CHxObj's thermal design: formatted
// texts, shown messages and status steps.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "exchangers/hx_obj.h"
#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvpstat.h"

namespace hx_thermal {

// Room of the one pass that serves most formatted texts.
inline constexpr std::size_t kFormatLineLen = 256;

// A printf-style text of any length.
inline std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // Most texts fit a line: formatted once into it, a second time only when
  // longer.
  char line[kFormatLineLen];
  const int length = std::vsnprintf(line, sizeof line, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
    text.assign(line, static_cast<std::size_t>(length));
  } else if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  return text;
}

// Holds "%f" of any finite double: 309 integer digits, a sign, the point
// and the decimals asked for here.
inline constexpr std::size_t kFixedNumberLen = 352;

// "%*.*f" of `value` (right-aligned in `width`, `decimals` fixed decimals).
// A finite value takes std::to_chars, which prints the very digits printf
// does at a fraction of the cost; others go through printf.
inline std::string FixedNumber(double value, int width, int decimals) {
  char number[kFixedNumberLen];
  if (std::isfinite(value)) {
    const auto [end, fault] = std::to_chars(number, number + sizeof number, value,
                                            std::chars_format::fixed, decimals);
    if (fault == std::errc()) {
      const auto length = static_cast<int>(end - number);
      std::string text(length < width ? static_cast<std::size_t>(width - length) : 0, ' ');
      text.append(number, end);
      return text;
    }
  }
  std::snprintf(number, sizeof number, "%*.*f", width, decimals, value);
  return number;
}

// Appends a message to a list and shows it (as data) unless the object is
// quiet.
inline void AddShown(CStrList& list, int quiet, const char* text) {
  list.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

inline void Status(const hx_text::StatusStep& step) {
  status_write(step.percent, hx_text::kStatusModeSizing, step.text);
}

// A stream of the project opened from the host's allocator, or null when it
// cannot be made or is not valid; the caller deletes it.
inline CkvStream* OpenStream(const char* name, int class_id, CkvProject* project) {
  CkvStream* stream = new (0) CkvStream(name, class_id, project, 0);
  if (stream != nullptr && !stream->IsValid()) {
    delete stream;
    stream = nullptr;
  }
  return stream;
}

// One object of the installation's property database, open for one look-up.
class PropertyObject {
 public:
  PropertyObject(unsigned user_instance, const char* prop_db, const char* name)
      : object_(user_instance, prop_db, name ? name : "", 0, nullptr) {
    usable_ = object_.IsValid() && object_.Exists();
  }
  PropertyObject(const PropertyObject&) = delete;
  PropertyObject& operator=(const PropertyObject&) = delete;

  bool Usable() const { return usable_; }
  // The number under `key` (with inheritance) as stored, and its units when
  // `units` is given; true when the read succeeded, whatever the number.
  bool Read(const char* key, double& value, char* units = nullptr, std::size_t units_size = 0) {
    if (!usable_) return false;
    char scratch[kNameLen] = "";
    if (units == nullptr) {
      units = scratch;
      units_size = sizeof scratch;
    }
    return object_.GetValueWithInheritance(key, value, units, units_size) != 0;
  }

 private:
  CkvSysGenericObject object_;
  bool usable_ = false;
};

// The number under `key` converted from the units it is stored in into
// `units`; false when absent, or, warned by `owner` naming the key and the
// units, when they are of another measure or below 0 (no resistance,
// conductivity or U is negative; the number is then not used). 0 is read as
// stored: a clean service has no fouling.
inline bool ReadInUnits(CHxObj& owner, PropertyObject& object, const char* key,
                        const char* units, double& value) {
  char stored[kNameLen] = "";
  double number = 0.0;
  if (!object.Read(key, number, stored, sizeof stored)) return false;
  if (number < 0.0) {
    owner.IsGivenInput(key, number, stored);
    return false;
  }
  if (!owner.StoredNumberInUnits(key, stored, units, hx_text::kUnitsModeAbsolute, number))
    return false;
  value = number;
  return true;
}

}  // namespace hx_thermal
