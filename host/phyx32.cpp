// The host physical property library (phyx32.h): the start-up of its
// numerical routines, which the stand-in needs none of.
#include "host/phyx32.h"

int lib_math_init() { return 1; }
