// Host physical property library: property correlations and their start-up.
#pragma once

// Prepares the library's numerical routines before a correlation is used;
// callers rely on nothing it returns.
int lib_math_init();
