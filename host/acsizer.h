// Host air-cooler engine: designs an air-cooled exchanger from a pair of
// name and value lists and leaves its results in the same lists.
#pragma once

#include "host/kvlista.h"

class CkvProject;

// Designs the air cooler described by `names` and `values` (parallel lists,
// each value a number, "number\nunits" or a stream name). On success the
// results replace or join the inputs under the same names and the result is
// nonzero; the engine's messages are appended to `warnings` and `errors`.
// `interactive` is only passed on: the engine never waits for a person.
int DoAirCoolerSizing(CkvProject* project, CStrList& names, CStrList& values, CStrList& warnings,
                      CStrList& errors, int interactive);
