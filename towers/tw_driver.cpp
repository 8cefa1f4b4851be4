// CTwObj: the sizing driver and the result writer.
#include "towers/tw_obj.h"

int CTwObj::tw_main() { return 0; }

void CTwObj::twst2_parameters() {}

void CTwObj::twst2_results() {}
