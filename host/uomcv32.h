// Host units library: the project's unit set and conversion of a number
// between two units texts.
#pragma once

#include <cstddef>

// 1 for a metric project, any other value English.
int units_get_unit_type();
// Converts `in` from `from` units into `to` units into `*out` (in and out may
// be one variable). `mode` "b" converts an absolute value; an empty text or
// "d" a difference (a temperature difference converts without the scale
// offsets). Returns 1
// when converted; 0 (and `*out` = `in`) when either units text is unknown or
// the two measure different things. `scratch` and `reserved` are not read.
int units_adjust(const char* from, const char* to, double in, double* out, char* scratch,
                 const char* reserved, const char* mode);
// Opens and closes the units system; calls are counted.
int units_open();
void units_close();
// Nonzero when `units` is a units name of the table. For an unknown name,
// `meant` (when given) receives the table's name it differs from only by a
// common variant spelling ("DEGF" gives "DEG F"; cut to `meant_size`), or
// an empty text when there is none.
int units_is_known(const char* units, char* meant = nullptr, std::size_t meant_size = 0);
// What `units` measures, in words for a message ("mass flow",
// "temperature"); null for units the table does not know.
const char* units_measure(const char* units);

// The ordinate at `x` of the stored chart `table` (a document's "curves"),
// whose curves are drawn for values of the parameter named `parameter`
// (ignoring case), at the parameter value `value`: linear in x along each
// curve and linear between the two curves that bracket `value`; beyond the
// ends of a curve, or beyond the first or last curve, the end value holds.
// 0 when the document has no such chart or the chart has another parameter.
double poly_get_from_objects(const char* table, const char* parameter, double value, double x);
