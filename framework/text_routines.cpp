// CSizeEquip's messages for the host, text routines, unit conversions and
// the correlations' power.
#include <cmath>
#include <cstring>

#include "framework/host_lists.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;

namespace {

// ln 10 to ten digits, as the sizing correlations have always used it: their
// powers agree with the published figures to about eleven digits.
constexpr double kLn10TenDigits = 2.302585093;
// A line cut out of a several-line text keeps at most this many characters.
constexpr std::size_t kTrimmedLineMax = 255;

}  // namespace

// Messages for the host -------------------------------------------------------

int CSizeEquip::lib_func_write_msg(const char* /*a*/, const char* /*b*/, const char* slot,
                                   const char* message, int mode) {
  const char* text = message ? message : "";
  if (mode == 0) {
    if (comp_object != nullptr && comp_object->IsValid() && !IsEmptyText(slot))
      comp_object->SetValue(slot, text);
  } else if (mode == 1) {
    m_printf("%s", text);
  }
  return 1;
}

// Text routines and the power -------------------------------------------------

void CSizeEquip::TrimString(char* text) {
  if (text == nullptr) return;
  text_remove_trailing_blanks(text);
  char* line_end = std::strchr(text, '\n');
  if (line_end == nullptr) return;
  std::size_t length = static_cast<std::size_t>(line_end - text);
  if (length > kTrimmedLineMax) length = kTrimmedLineMax;
  text[length] = '\0';
}

const char* CSizeEquip::lib_func_get_str_upto_char(const char* cursor, char* dest,
                                                   std::size_t size, char stop) {
  std::size_t written = 0;
  if (cursor != nullptr) {
    for (; *cursor != '\0' && *cursor != stop; ++cursor)
      if (dest != nullptr && written + 1 < size) dest[written++] = *cursor;
    if (*cursor != '\0') ++cursor;  // past the stop character
  }
  if (dest != nullptr && size > 0) dest[written] = '\0';
  return cursor;
}

double CSizeEquip::compiler_pow_double(double a, double b) {
  if (b == 0.0) return 1.0;
  if (a == 0.0 && b < 0.0) return 0.0;
  if (a == 1.0) return 1.0;
  const double e = std::exp(kLn10TenDigits * std::fabs(b) * std::log10(a));
  return b > 0.0 ? e : 1.0 / e;
}

bool CSizeEquip::ConvertUnitsChecked(double value, const char* from, const char* to,
                                     double& out) {
  if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0') return false;
  if (std::strcmp(from, to) == 0) {
    out = value;
    return true;
  }
  char scratch[data_access::kUnitsScratchLen] = {};
  double converted = value;
  if (!units_adjust(from, to, value, &converted, scratch, "", "b")) return false;
  out = converted;
  return true;
}

double CSizeEquip::ConvertUnits(double value, const char* from, const char* to) {
  if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0' ||
      std::strcmp(from, to) == 0)
    return value;
  char scratch[data_access::kUnitsScratchLen] = {};
  double out = value;
  units_adjust(from, to, value, &out, scratch, "", "b");
  return out;
}
