// Host status line: progress of the running request.
#pragma once

// `percent` of the work done, `mode` 3 for sizing progress, and its text.
void status_write(int percent, int mode, const char* text);
