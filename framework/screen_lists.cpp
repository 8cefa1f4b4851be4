// CSizeEquip: numbers of the sizing screen's name/value lists, shared by
// every class with a screen: shown as the shortest text that reads back,
// and a text handed back as shown taken as the number it was shown for.
#include <cstdio>
#include <cstring>

#include "framework/host_names.h"
#include "framework/number_text.h"
#include "framework/size_equip.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

namespace {

// Room for a number, a line feed and a units name.
constexpr std::size_t kScreenTextLen = 2 * kNameLen;

}  // namespace

void CSizeEquip::ScreenValueText(double value, const ScreenUnits& units, int unit_type, char* out,
                                 std::size_t size) {
  char number[kNameLen] = {};
  if (units.internal == nullptr) {
    ShortestNumberText(number, sizeof number, value);
    CopyText(out, size, number);
    return;
  }
  const char* shown_units = unit_type != 0 ? units.metric : units.english;
  double shown = value;
  if (std::strcmp(units.internal, shown_units) != 0) {
    char scratch[kScreenTextLen] = {};
    units_adjust(units.internal, shown_units, value, &shown, scratch, "",
                 units.mode != nullptr ? units.mode : host_names::kUnitsModeAbsolute);
  }
  ShortestNumberText(number, sizeof number, shown);
  std::snprintf(out, size, "%s\n%s", number, shown_units);
}

void CSizeEquip::BeginScreenLists(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  screen_numbers_shown.clear();
}

void CSizeEquip::ShowScreenNumber(const char* name, double value, const ScreenUnits& units,
                                  char* out, std::size_t size) {
  ScreenValueText(value, units, unit_type, out, size);
  screen_numbers_shown.push_back(
      {name, out, value, units.internal != nullptr ? units.internal : ""});
}

void CSizeEquip::AddScreenNumber(CStrList& names, CStrList& values, const char* name,
                                 double value, const ScreenUnits& units, std::int64_t data) {
  char text[kScreenTextLen] = {};
  ShowScreenNumber(name, value, units, text, sizeof text);
  list2_add_slot_value(&names, &values, name, text, data);
}

bool CSizeEquip::ReadScreenNumber(CStrList& names, CStrList& values, const char* name,
                                  double* number, char* units, std::size_t units_size) {
  for (int i = 0; i < names.GetLength(); ++i) {
    if (SameTextIgnoringCase(names.GetTextAt(i), name))
      return ReadScreenNumberAt(names, values, i, number, units, units_size);
  }
  return false;
}

bool CSizeEquip::ReadScreenNumberAt(CStrList& names, CStrList& values, int index, double* number,
                                    char* units, std::size_t units_size) {
  const char* name = names.GetTextAt(index);
  const char* text = values.GetTextAt(index);
  if (name == nullptr || text == nullptr) return false;
  // The n-th entry of a name stands for the n-th number shown under it.
  int occurrence = 0;
  for (int i = 0; i < index; ++i) occurrence += SameTextIgnoringCase(names.GetTextAt(i), name);
  for (const ShownScreenNumber& shown : screen_numbers_shown) {
    if (!SameTextIgnoringCase(shown.name.c_str(), name) || occurrence-- > 0) continue;
    if (shown.text != text) break;
    *number = shown.value;
    CopyText(units, units_size, shown.units.c_str());
    return true;
  }
  CStrList one_name;
  CStrList one_value;
  one_name.Append(name, 0);
  one_value.Append(text, 0);
  return list2_get_slot_value_n(&one_name, &one_value, name, number, units, units_size) != 0;
}
