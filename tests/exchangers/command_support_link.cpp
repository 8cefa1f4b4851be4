// The command tests' shared helpers (scratch documents, runs of `dimensor`,
// saved slots), built into this suite as well as the app suite.
#include "../app/app_test_support.cpp"
