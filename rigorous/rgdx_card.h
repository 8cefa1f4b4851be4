// Fixed-column cards of an RGDX input deck: the card-address look-up, the
// placing of a value into its columns, and a writer for one deck section.
#pragma once

#include <cstddef>
#include <cstdio>

#include "host/kvlista.h"

namespace rgdx {

// A card holds 80 columns, counted from 1.
inline constexpr int kCardColumns = 80;
// A card line or value text and its terminator.
inline constexpr std::size_t kCardBufferLen = kCardColumns + 1;
// Justification and card number texts hold at most 14 characters.
inline constexpr std::size_t kCardTextLen = 14;
inline constexpr const char* kLeftJustified = "LJ";
// Every card ends so, whatever the platform: the deck is written in binary.
inline constexpr const char* kCardEnd = "\r\n";

// Where one field goes: its columns (inclusive), justification and the card
// number that opens the line of which it is the first field.
struct CardAddress {
  int start = 0;
  int end = 0;
  char just[kCardTextLen + 1] = {};
  char card_no[kCardTextLen + 1] = {};
};

// The address of `field` in `section` of the card-address database at
// `card_db`. 1 when found and usable: 1 <= start <= end <= 80 and a card
// number shorter than 15 characters that ends before the first field's
// start column. 0 otherwise, `out` untouched.
int LookUpAddress(const char* card_db, const char* section, const char* field, CardAddress& out);

// Placing a value text into a line of `size` characters. Text: padded to the
// start column, then left-justified ("LJ", ignoring case) or right-justified
// ending in the end column; a control character is placed as a blank.
void PlaceText(char* line, std::size_t size, int start, int end, const char* just,
               const char* value);
// Number: a text that leaves no column of the field free is first re-written
// "%.2E" (0 when it reads as no number), then placed as text.
void PlaceNumber(char* line, std::size_t size, int start, int end, const char* just,
                 const char* value);
// 'c' places as text, 'f' as number, any other kind nothing; the line is then
// cut after the end column.
void PlaceField(char* line, std::size_t size, int start, int end, const char* just,
                const char* value, char kind);

// A number as a value text of the deck, "%.2E" or "%.3E" (`out` of
// kCardBufferLen).
void FormatNumber(double value, const char* format, char* out);
// The value of a text as the above-0 test of the cards reads it: trailing
// blanks removed, 0 when it reads as no number.
double ReadNumber(const char* text);

// Writes the cards of one section. A field whose address is missing or
// unusable stops the section: a note naming section and field goes to
// `notes`, the line under way is dropped and every later call does nothing.
class CardWriter {
 public:
  CardWriter(FILE* deck, const char* card_db, const char* section, CStrList& notes);

  // Starts a line with the card number of `field`, padded to its start
  // column - 1 (a line under way is dropped).
  bool Begin(const char* field);
  // Places a value into `field`'s columns ('c' text, 'f' number), starting
  // the line from `field` when none is under way.
  bool Field(const char* field, const char* value, char kind);
  // A line of `field`'s card number, blanks and `literal`, appended uncut.
  bool Literal(const char* field, const char* literal);
  // Writes the line under way as one card.
  bool End();

  bool Ok() const { return ok_; }
  const char* Section() const { return section_; }

 private:
  bool Address(const char* field, CardAddress& out);

  FILE* deck_;
  const char* card_db_;
  const char* section_;
  CStrList& notes_;
  char line_[kCardBufferLen] = {};
  bool begun_ = false;
  bool ok_ = true;
};

// An install folder of the host read whole into `out` (`size` bytes): a
// folder that does not fit is refused, never cut into another folder.
enum class FolderRead { kMissing, kFound, kTooLong };
FolderRead ReadInstallFolder(const char* key, char* out, std::size_t size);

// One field of a run of cards: the card (line) it stands on, the status
// shown before it (or null), and its value and kind.
struct CardRow {
  int line;
  const char* status;
  const char* field;
  const char* value;
  char kind;
};

// Writes the rows in order, ending a card wherever the line changes and
// after the last row; the statuses go out at `status_percent`. False once
// the writer failed.
bool WriteRows(CardWriter& card, const CardRow* rows, std::size_t count, int status_percent);

}  // namespace rgdx
