// Windows calls: the wait and arrow cursors.
#pragma once

using HCURSOR = void*;
using HINSTANCE = void*;
enum : int { IDC_ARROW = 32512, IDC_WAIT = 32514 };

HCURSOR LoadCursorA(HINSTANCE instance, int cursor_id);
HCURSOR SetCursor(HCURSOR cursor);
int ShowCursor(int show);
