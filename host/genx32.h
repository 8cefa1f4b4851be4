// Host utilities: message output, comparison ignoring case and blanks,
// number and text conversion, rounding, trimming and file existence.
#pragma once

#include <cstddef>

// Shows a message to the user (printf-style: pass shown texts as "%s" data).
void m_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Message box styles and answers.
enum : unsigned {
  MB_OK = 0x00,
  MB_OKCANCEL = 0x01,
  MB_YESNO = 0x04,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };
// Shows `text` in a box titled `caption`; a non-interactive run records the
// text and returns the box's default answer without waiting.
int m_messageBox(void* owner, const char* text, const char* caption, unsigned style);

// 0 when the two texts are equal ignoring case and blanks.
int stricmpwos(const char* a, const char* b);
// The number as a short text ("%g"-like, at most 15 significant digits) cut
// to `size`.
void compiler_float_to_string(double value, char* out, std::size_t size);
// 0 when `text` is a number (stored in `out`), nonzero when it is not.
int convert_todouble(const char* text, double* out);
// `value` rounded to `digits` decimals (half away from zero).
double compiler_round(double value, int digits);
// The smallest multiple of one half not below `value`.
double compiler_round_up_by_half(double value);
// Removes trailing blanks (spaces and tabs) in place.
void text_remove_trailing_blanks(char* text);
// Nonzero when a file exists (a relative path is taken from the project
// folder).
int file_exists(const char* path);
