// Host design rules: design criteria by the item's equipment key, and design
// pressure and temperature from operating values.
#pragma once

#include <cstddef>

// The numeric criterion `name` for `key`, converted into `units` (an empty
// units text converts nothing); nonzero when found, else `*value` unchanged.
// `stored_units`, when given, receives the criterion's own units (cut to
// `stored_units_size`; empty without units), also when they do not convert.
int qml_get_and_adjust_criteria_n(const char* key, const char* name, double* value,
                                  const char* units, char* stored_units = nullptr,
                                  std::size_t stored_units_size = 0);
// The text criterion (cut to `size`); nonzero when found.
int qml_get_criteria_value_c(const char* key, const char* name, char* text, std::size_t size);
// Design pressure for an operating pressure, both in `units`.
int qml_calculate_design_press(const char* key, double operating, double* design,
                               const char* units);
// Design temperature for an operating temperature, both in `units`.
int qml_calculate_design_temp(const char* key, double operating, double* design,
                              const char* units);
