// The program run of the rigorous exchanger link: deck, launch and results,
// members of CSizeEquip shared by every class the link serves.
#include "framework/size_equip.h"

// No program can be run until the link is in place: nothing is designed.
int CSizeEquip::RGDXSize(char*, char*, char*, int) { return 0; }

void CSizeEquip::RGDXTerminate(int) {}
