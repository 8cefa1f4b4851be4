// Fixed-column cards of an RGDX input deck: card-address look-up, placing of
// values and the section writer.
#include "rigorous/rgdx_card.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/equip_types.h"
#include "host/kvpreg.h"
#include "host/kvpstat.h"
#include "host/kvutil.h"
#include "host/ucnv32.h"
#include "rigorous/rgdx_text.h"

namespace rgdx {

namespace {

// Lines of a six-line address text.
enum AddressLine { kLineStart = 1, kLineEnd = 2, kLineJust = 3, kLineCardNo = 5 };

// A column text read as the host does: trailing blanks off, truncated toward
// zero, 0 for a text that is no number (or no column at all).
int ReadColumn(const std::string& text) {
  // Non-numbers read as 0, and any value outside 0 to 1000 (NaN included) gives 0 too; "12.9"
  // gives 12, "-3" and "2000" give 0.
  double value = ReadNumber(text.c_str());
  if (!(value >= 0.0 && value <= 1000.0)) return 0;
  return static_cast<int>(value);
}

void CopyBounded(char* out, std::size_t size, const std::string& text) {
  // Copies at most size - 1 bytes and always terminates, e.g. "ABCDE" into 4 bytes gives "ABC".
  if (size == 0) return;
  std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// The placing rules work on a string that may run past the card, then the
// caller cuts it back into its buffer.
void PadTo(std::string& line, long length) {
  // Only ever lengthens; a length of zero or less does nothing.
  if (length > 0 && line.size() < static_cast<std::size_t>(length))
    line.append(static_cast<std::size_t>(length) - line.size(), ' ');
}

std::string CleanValue(const char* value) {
  std::string text(value != nullptr ? value : "");
  // Cut to the card width first, then every control byte and DEL becomes a blank.
  if (text.size() > static_cast<std::size_t>(kCardColumns)) text.resize(kCardColumns);
  for (char& c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return text;
}

void PlaceTextInto(std::string& line, int start, int end, const char* just, const char* value) {
  const std::string text = CleanValue(value);
  // Columns count from 1, so start 11 pads to 10 characters; a line already longer gets the value
  // right after its text.
  PadTo(line, start - 1L);
  if (just != nullptr && SameTextIgnoringCase(just, kLeftJustified)) {
    line += text;
    PadTo(line, end);
  } else {
    // Right-justified: the blanks before the text are width minus text length, e.g. columns 11-20
    // and "42" put it in 19-20; too long a text gets no blanks and runs past end.
    long width = end - start + 1L;
    if (width < 0) width = 0;
    PadTo(line, static_cast<long>(line.size()) + width - static_cast<long>(text.size()));
    line += text;
  }
}

std::string NumberTextFor(int start, int end, const char* value) {
  std::string text = value != nullptr ? value : "";
  // The limit is one less than the field width, e.g. 9 for columns 11-20: "1234567890" becomes
  // "1.23E+09", and a too-long non-number becomes "0.00E+00".
  long limit = end - static_cast<long>(start);
  if (limit < 0) limit = 0;
  if (static_cast<long>(text.size()) > limit) {
    char formatted[kCardBufferLen];
    FormatNumber(ReadNumber(text.c_str()), "%.2E", formatted);
    text = formatted;
  }
  return text;
}

}  // namespace

double ReadNumber(const char* text) {
  if (text == nullptr) return 0.0;
  std::string trimmed(text);
  while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.pop_back();
  if (trimmed.empty()) return 0.0;
  char* stop = nullptr;
  double value = std::strtod(trimmed.c_str(), &stop);
  if (stop == trimmed.c_str() || *stop != '\0' || !std::isfinite(value)) return 0.0;
  return value;
}

void FormatNumber(double value, const char* format, char* out) {
  // Writes at most kCardBufferLen bytes including the terminator.
  std::snprintf(out, kCardBufferLen, format, value);
}

// Returns 1 and fills out only for a valid address; out is untouched otherwise, and both lists are
// freed on every path.
int LookUpAddress(const char* card_db, const char* section, const char* field, CardAddress& out) {
  if (card_db == nullptr || section == nullptr || field == nullptr) return 0;
  void* names = list2_create();
  void* values = list2_create();
  int found = 0;
  CardAddress address;
  if (lo_load_list2_all(card_db, section, &names, &values)) {
    const char* text = list2_get_slot_value(names, values, field, nullptr);
    if (text != nullptr) {
      std::string rest(text);
      std::string lines[kLineCardNo + 1];
      // Splits up to six lines; absent lines stay empty, so their columns read as 0 and fail the
      // check below.
      for (int i = 0; i <= kLineCardNo; ++i) {
        std::size_t cut = rest.find('\n');
        lines[i] = rest.substr(0, cut);
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
      }
      address.start = ReadColumn(lines[kLineStart]);
      address.end = ReadColumn(lines[kLineEnd]);
      const std::string& card_no = lines[kLineCardNo];
      const std::string& just = lines[kLineJust];
      // Valid when 1 <= start <= end <= kCardColumns, both texts fit kCardTextLen, and the card
      // number ends before start, e.g. "12" allows start 3 but not 2.
      found = address.start >= 1 && address.start <= address.end && address.end <= kCardColumns &&
              card_no.size() <= kCardTextLen && just.size() <= kCardTextLen &&
              static_cast<long>(card_no.size()) < address.start;
      CopyBounded(address.just, sizeof address.just, just);
      CopyBounded(address.card_no, sizeof address.card_no, card_no);
    }
  }
  list2_delete(names);
  list2_delete(values);
  if (found) out = address;
  return found;
}

void PlaceText(char* line, std::size_t size, int start, int end, const char* just,
               const char* value) {
  // The line must be terminated on entry; the placed result is cut back to size.
  std::string work(line);
  PlaceTextInto(work, start, end, just, value);
  CopyBounded(line, size, work);
}

void PlaceNumber(char* line, std::size_t size, int start, int end, const char* just,
                 const char* value) {
  // Numbers are placed with no cut at the field's end column, unlike PlaceField.
  PlaceText(line, size, start, end, just, NumberTextFor(start, end, value).c_str());
}

void PlaceField(char* line, std::size_t size, int start, int end, const char* just,
                const char* value, char kind) {
  std::string work(line);
  if (kind == 'c') {
    PlaceTextInto(work, start, end, just, value);
  } else if (kind == 'f') {
    PlaceTextInto(work, start, end, just, NumberTextFor(start, end, value).c_str());
  }
  // No field reaches into the columns after its own.
  if (end >= 0 && work.size() > static_cast<std::size_t>(end)) work.resize(end);
  CopyBounded(line, size, work);
}

FolderRead ReadInstallFolder(const char* key, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return FolderRead::kMissing;
  // Read with room to spare: a folder that fills the spare room was cut.
  std::string folder(size + 1, '\0');
  if (!KVPRegGetInstallDir(key, folder.data(), folder.size())) return FolderRead::kMissing;
  folder.resize(std::strlen(folder.c_str()));
  CopyBounded(out, size, folder);
  return folder.size() + 1 > size ? FolderRead::kTooLong : FolderRead::kFound;
}

// CardWriter ----------------------------------------------------------------------

CardWriter::CardWriter(FILE* deck, const char* card_db, const char* section, CStrList& notes)
    : deck_(deck), card_db_(card_db), section_(section), notes_(notes) {}

bool CardWriter::Address(const char* field, CardAddress& out) {
  // After the first failure no more look-ups are made, so only the first missing field is noted.
  if (!ok_) return false;
  if (LookUpAddress(card_db_, section_, field, out)) return true;
  char note[512];
  std::snprintf(note, sizeof note, rgdx_text::kNoteCardAddressMissing, field, section_);
  notes_.Append(note);
  ok_ = false;
  begun_ = false;
  return false;
}

bool CardWriter::Begin(const char* field) {
  CardAddress address;
  if (!Address(field, address)) return false;
  // A card number of a layout the document gave places no control byte.
  CopyBounded(line_, sizeof line_, CleanValue(address.card_no));
  str_add_blanks_at_end(line_, address.start - 1, sizeof line_);
  begun_ = true;
  return true;
}

bool CardWriter::Field(const char* field, const char* value, char kind) {
  // The first field on a card begins it with that field's card number; later fields on the same
  // card are only placed.
  if (!begun_ && !Begin(field)) return false;
  CardAddress address;
  if (!Address(field, address)) return false;
  PlaceField(line_, sizeof line_, address.start, address.end, address.just, value, kind);
  return true;
}

bool CardWriter::Literal(const char* field, const char* literal) {
  // Each literal starts a fresh card, and its text is not cut at the field's end column.
  if (!Begin(field)) return false;
  std::string work(line_);
  work += CleanValue(literal);
  CopyBounded(line_, sizeof line_, work);
  return true;
}

bool CardWriter::End() {
  // Nothing is written when the writer has failed or no card is open.
  if (!ok_ || !begun_) return false;
  begun_ = false;
  if (deck_ == nullptr || std::fputs(line_, deck_) < 0 || std::fputs(kCardEnd, deck_) < 0) {
    ok_ = false;
    return false;
  }
  return true;
}

bool WriteRows(CardWriter& card, const CardRow* rows, std::size_t count, int status_percent) {
  constexpr int kStatusLevel = 3;
  for (std::size_t i = 0; i < count; ++i) {
    // Rows must be grouped by card: a card number reappearing after another starts a separate
    // card.
    if (i > 0 && rows[i].line != rows[i - 1].line) card.End();
    if (rows[i].status != nullptr) status_write(status_percent, kStatusLevel, rows[i].status);
    card.Field(rows[i].field, rows[i].value, rows[i].kind);
  }
  // The last card is closed only if there was a row; a failed writer still reports status lines
  // but writes nothing.
  if (count > 0) card.End();
  return card.Ok();
}

}  // namespace rgdx
