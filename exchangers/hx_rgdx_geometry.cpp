// CHxObj: the general and geometry sections of the shell-and-tube deck and
// the getters of the geometry values from the exchanger record.
#include <cstring>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_rgdx_support.h"
#include "exchangers/hx_rgdx_text.h"
#include "host/genx32.h"
#include "rigorous/rgdx_card.h"

using namespace hx_rgdx_text;
using hx_rgdx::kStatusPercent;
using hx_rgdx::PutPositive;
using hx_rgdx::Status;

namespace {

// TEMA letters: front head, shell, rear head.
constexpr int kLetterFront = 0;
// For a type "BEM", position 0 gives B, position 1 gives E and position 2 gives M.
constexpr int kLetterShell = 1;
constexpr int kLetterRear = 2;

void Put(char* out, const char* text) {
  // Passing the text through "%s" keeps any % in it from being read as a format; text longer than
  // kRgdxValueLen - 1 characters is cut.
  std::snprintf(out, CSizeEquip::kRgdxValueLen, "%s", text);
}

// A letter of the TEMA type as one text; false when the type is shorter.
bool TemaLetter(const char* tema, int position, char* out) {
  // A type of length 2, such as "BE", gives false for position 2, since 2 <= 2; any letter that is
  // present is copied whether or not it is a valid TEMA letter.
  if (std::strlen(tema) <= static_cast<std::size_t>(position)) return false;
  const char letter[2] = {tema[position], '\0'};
  Put(out, letter);
  return true;
}

// "%i" of a positive limit cut toward zero; nothing otherwise.
void PutWhole(char* out, double value) {
  // The upper bound keeps the cast within int range; 3.9 writes "3", and 0, negative or larger
  // values leave out unchanged.
  if (value > 0.0 && value < 2e9) std::snprintf(out, CSizeEquip::kRgdxValueLen, "%i",
                                                static_cast<int>(value));
}

}  // namespace

// Getters ---------------------------------------------------------------------------

int CHxObj::hxrgdx_obtain_front_end_head_type(char* out) {
  // The default is written only when the type has no first letter, for example when the type is
  // empty.
  if (!TemaLetter(record->tema_type, kLetterFront, out)) Put(out, kFrontHeadDefault);
  return 1;
}

int CHxObj::hxrgdx_obtain_shell_type(char* out) {
  // Without a shell letter, two or more passes choose kShellTwoPasses; 0 or 1 pass chooses
  // kShellOnePass.
  if (!TemaLetter(record->tema_type, kLetterShell, out))
    Put(out, record->no_of_shell_passes > 1 ? kShellTwoPasses : kShellOnePass);
  return 1;
}

int CHxObj::hxrgdx_obtain_rear_end_head_type(char* out) {
  // A rear letter present in the type wins over both the default and the item table.
  if (TemaLetter(record->tema_type, kLetterRear, out)) return 1;
  Put(out, kRearHeadDefault);
  // The loop does not stop at a match, so when several entries match the item code, the last one's
  // letter is the one written.
  for (const RearHead& head : kRearHeads) {
    if (stricmpwos(item_code, head.item_code) == 0) Put(out, head.letter);
  }
  return 1;
}

int CHxObj::hxrgdx_obtain_hot_side(char* out) {
  // Only a match with the shell text gives the shell answer; an empty or any other value gives the
  // tube side.
  Put(out, SameTextIgnoringCase(record->hot_side, hx_text::kSideShell) ? kHotSideShell
                                                                        : kHotSideTube);
  return 1;
}

int CHxObj::hxrgdx_obtain_max_shell_dia(char* out) {
  // This limit goes through PutPositive, while the two counts below go through PutWhole and come
  // out as whole numbers.
  PutPositive(out, record->max_shell_dia);
  return 1;
}

int CHxObj::hxrgdx_obtain_max_no_of_shells_in_series(char* out) {
  PutWhole(out, record->max_shells_in_series);
  return 1;
}

// Nothing is written, so this row keeps the empty value its caller set; like every getter in this
// file, it returns 1.
int CHxObj::hxrgdx_obtain_max_no_of_shells_in_parallel(char*) { return 1; }

int CHxObj::hxrgdx_obtain_tube_od(char* out) {
  PutPositive(out, record->tube_od);
  return 1;
}

int CHxObj::hxrgdx_obtain_tube_thickness(char* out) {
  PutPositive(out, record->tube_thickness);
  return 1;
}

int CHxObj::hxrgdx_obtain_tube_pitch(char* out) {
  PutPositive(out, record->tube_pitch);
  return 1;
}

int CHxObj::hxrgdx_obtain_tube_pitch_symbol(char* out) {
  // Only a match with kPitchSquare gives the square layout; an empty or any other symbol gives the
  // triangular one.
  Put(out, SameTextIgnoringCase(record->tube_pitch_symbol, kPitchSquare) ? kLayoutSquare
                                                                         : kLayoutTriangular);
  return 1;
}

int CHxObj::hxrgdx_obtain_max_tube_length(char* out) {
  PutPositive(out, record->max_tube_length);
  return 1;
}

int CHxObj::hxrgdx_obtain_max_ts_pass(char* out) {
  PutWhole(out, record->max_tube_passes);
  return 1;
}

// General section -------------------------------------------------------------------

int CHxObj::hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) {
  namespace text = rgdx_text;
  // The order of cards is fixed: the program literal and its end, then the default output literal
  // and its end, then the title and description rows.
  rgdx::CardWriter card(deck, card_db, section, notes);
  Status(text::kStatusAddingProgram);
  card.Literal(text::kFieldProgramStart, kProgramLiteral);
  card.End();
  Status(text::kStatusOutputOptions);
  card.Literal(text::kFieldProgramDefault, text::kProgramDefaultLiteral);
  card.End();
  // Both buffers start empty, so a getter that writes nothing leaves a blank value instead of
  // stray bytes.
  char title[kRgdxValueLen] = {};
  char description[kRgdxValueLen] = {};
  hxrgdx_obtain_job_title(title);
  hxrgdx_obtain_job_desc(description);
  const char* values[] = {title, description};
  rgdx::CardRow rows[std::size(kGeneralRows)];
  hx_rgdx::FillRows(kGeneralRows, std::size(kGeneralRows), values, std::size(values), rows);
  // A failed row write returns 0 before the general-done status is reported.
  if (!rgdx::WriteRows(card, rows, std::size(rows), kStatusPercent)) return 0;
  Status(text::kStatusGeneralDone);
  return 1;
}

// Geometry section ------------------------------------------------------------------

int CHxObj::hxrgdx_info_geo_ok(FILE* deck, char* card_db, char* section) {
  Status(kStatusCreatingGeometry);
  // Every value starts empty: a getter that gives nothing leaves a blank.
  char front[kRgdxValueLen] = {}, shell[kRgdxValueLen] = {}, rear[kRgdxValueLen] = {};
  char hot[kRgdxValueLen] = {}, max_dia[kRgdxValueLen] = {}, max_series[kRgdxValueLen] = {};
  char max_parallel[kRgdxValueLen] = {}, od[kRgdxValueLen] = {}, wall[kRgdxValueLen] = {};
  char pitch[kRgdxValueLen] = {}, layout[kRgdxValueLen] = {}, max_length[kRgdxValueLen] = {};
  char max_passes[kRgdxValueLen] = {};
  // The getters all run before the card writer is built, so every value is ready before the
  // section is started; their return values, always 1, are not checked.
  hxrgdx_obtain_front_end_head_type(front);
  hxrgdx_obtain_shell_type(shell);
  hxrgdx_obtain_rear_end_head_type(rear);
  hxrgdx_obtain_hot_side(hot);
  hxrgdx_obtain_max_shell_dia(max_dia);
  hxrgdx_obtain_max_no_of_shells_in_series(max_series);
  hxrgdx_obtain_max_no_of_shells_in_parallel(max_parallel);
  hxrgdx_obtain_tube_od(od);
  hxrgdx_obtain_tube_thickness(wall);
  hxrgdx_obtain_tube_pitch(pitch);
  hxrgdx_obtain_tube_pitch_symbol(layout);
  hxrgdx_obtain_max_tube_length(max_length);
  hxrgdx_obtain_max_ts_pass(max_passes);
  rgdx::CardWriter card(deck, card_db, section, notes);
  // The thirteen values are listed in the order the getters above fill them; FillRows receives
  // this list and kGeometryRows, each with its own count.
  const char* values[] = {front, shell, rear, hot, max_dia, max_series, max_parallel,
                          od, wall, pitch, layout, max_length, max_passes};
  rgdx::CardRow rows[std::size(kGeometryRows)];
  hx_rgdx::FillRows(kGeometryRows, std::size(kGeometryRows), values, std::size(values), rows);
  // As in the general section, a failed write returns 0 without reporting the geometry-done
  // status.
  if (!rgdx::WriteRows(card, rows, std::size(rows), kStatusPercent)) return 0;
  Status(kStatusGeometryDone);
  return 1;
}
