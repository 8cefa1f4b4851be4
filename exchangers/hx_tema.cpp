// CHxObj: the TEMA type, the number of shell passes and the consistency of
// the shell and tube sides, settled before the mean temperature difference.
#include <cctype>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/genx32.h"
#include "host/viewmap.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::AddShown;
using hx_thermal::FormatText;

namespace {

// Default TEMA types by category and item; the first matching row wins.
struct TemaDefault {
  // Matched against category_code ignoring case; item is matched against item_code through IsItem.
  const char* category;
  const char* item;
  // Chosen when shell_passes is anything but 2, including 0 or a negative count; two_shell_passes
  // is used only for exactly 2.
  const char* one_shell_pass;
  const char* two_shell_passes;
};
// Each match tests the category as well as the item, so the reboiler U-tube row never answers for
// an exchanger U-tube item. Example: exchanger, floating head, 2 passes gives "BFS".
constexpr TemaDefault kTemaDefaults[] = {
    {kCategoryExchanger, hx_text::kItemTemaExch, "BEM", "BFS"},
    {kCategoryExchanger, hx_text::kItemFloatHead, "BES", "BFS"},
    {kCategoryExchanger, hx_text::kItemFixedTubesheet, "BEM", "BFM"},
    {kCategoryExchanger, hx_text::kItemUTube, "BEU", "BFU"},
    {hx_text::kCategoryReboiler, kItemKettle, "BKT", "BKT"},
    {hx_text::kCategoryReboiler, hx_text::kItemThermosiphon, "BEM", "BEM"},
    {hx_text::kCategoryReboiler, hx_text::kItemUTube, "BKU", "BKU"},
};
// A given type must be exactly this long. Index 1 is read as the shell letter and index 2 as the
// rear head letter, and the buffer needs one more char for the terminator.
constexpr std::size_t kTemaLetters = 3;

bool IsItem(const char* item_code, const char* item) { return stricmpwos(item_code, item) == 0; }

// The '\0' test matters because strchr finds the terminator of any string; without it, an absent
// letter would count as one of the set.
bool OneOf(char letter, const char* letters) {
  return letter != '\0' && std::strchr(letters, letter) != nullptr;
}

}  // namespace

// TEMA type ---------------------------------------------------------------------

void CHxObj::hxst1_obtain_tema_type(char* tema, int shell_passes) {
  if (tema == nullptr) return;
  // Any other length, including an empty string or four letters, is discarded and replaced. The
  // buffer is cleared first, so a category and item with no row leave it empty rather than holding
  // the old text.
  if (std::strlen(tema) != kTemaLetters) {
    tema[0] = '\0';
    for (const TemaDefault& row : kTemaDefaults) {
      if (SameTextIgnoringCase(category_code, row.category) && IsItem(item_code, row.item)) {
        // Writes at most four chars, so the caller's buffer must hold at least that many.
        CopyText(tema, kTemaLetters + 1,
                 shell_passes == 2 ? row.two_shell_passes : row.one_shell_pass);
        break;
      }
    }
    // A type filled in from the table is not put through the checks below.
    return;
  }

  // A given type is never changed, only checked.
  const char shell = tema[1];
  const char rear = tema[2];
  // The two-pass E warning stands on its own. Of the item checks, at most one fires, since the
  // item codes are tested in an else chain.
  if (SameTextIgnoringCase(category_code, kCategoryExchanger)) {
    if (shell_passes == 2 && shell == 'E') AddShown(warnings, quiet, kMsgShellEForTwoPasses);
    if (IsItem(item_code, hx_text::kItemFloatHead) && OneOf(rear, "LMN")) {
      AddShown(warnings, quiet, kMsgRearFloatHead);
    } else if (IsItem(item_code, hx_text::kItemTemaExch) && OneOf(shell, "Kk")) {
      AddShown(warnings, quiet, hx_text::kMsgTemaShellK);
    } else if (IsItem(item_code, hx_text::kItemUTube) && rear != 'U') {
      AddShown(warnings, quiet, kMsgRearUTube);
    } else if (IsItem(item_code, hx_text::kItemFixedTubesheet) && OneOf(rear, "PSW")) {
      AddShown(warnings, quiet, kMsgRearFixedTubesheet);
    }
  } else if (SameTextIgnoringCase(category_code, hx_text::kCategoryReboiler)) {
    // Kettle and U-tube reboilers both expect an uppercase K shell. A U-tube reboiler may raise
    // both this warning and the rear head warning.
    if (shell != 'K' && (IsItem(item_code, kItemKettle) || IsItem(item_code, hx_text::kItemUTube)))
      AddShown(warnings, quiet, kMsgShellReboiler);
    if (IsItem(item_code, hx_text::kItemUTube) && rear != 'U')
      AddShown(warnings, quiet, kMsgRearUTubeReboiler);
  }
}

// Shell passes ------------------------------------------------------------------

void CHxObj::hxst1_determine_shell_pass(std::int32_t* shell_passes, char* tema) {
  // A null count returns before the status step, so nothing is logged.
  if (shell_passes == nullptr) return;
  hx_thermal::Status(kStatusShellPasses);
  // A null type is read as empty: shell becomes '\0', and the given count alone decides.
  const char* type = tema ? tema : "";
  const std::string heading =
      std::string(kCalcShellPassHeading) + FormatText(kCalcShellPassInput, type, *shell_passes);
  calculations.AddTextList(heading.c_str(), '\n');

  // Only the second letter is looked at, and it is upper-cased, so "bfu" counts as an F shell.
  const char shell =
      std::strlen(type) >= 2 ? static_cast<char>(std::toupper(static_cast<unsigned char>(type[1])))
                             : '\0';
  // Kept because *shell_passes is overwritten before the message is chosen.
  const std::int32_t given = *shell_passes;
  const char* calculation = nullptr;
  const char* change = nullptr;
  // E forces 1 and F forces 2, whatever was given. A given 0 only logs the setting. Any other
  // given count warns of a change, even when it already matches, e.g. E with 1 given.
  if (shell == 'E' || shell == 'F') {
    const bool type_e = shell == 'E';
    *shell_passes = type_e ? 1 : 2;
    if (given == 0) {
      calculation = type_e ? kCalcShellPassE : kCalcShellPassF;
    } else {
      change = type_e ? kMsgShellPassMadeE : kMsgShellPassMadeF;
    }
  } else if (given == 0) {
    *shell_passes = 1;
    calculation = kCalcShellPassOther;
  } else if (given < 2) {
    *shell_passes = 1;
    // Negative counts and 1 land here: the count is set to 1 and logged, with no warning.
    calculation = kCalcShellPassDefault;
  } else {
    *shell_passes = 2;
    // Two or more become 2 and warn; e.g. 3 given yields 2.
    change = kMsgShellPassMadeTwo;
  }
  if (calculation != nullptr) calculations.AddTextList(calculation, '\n');
  // A change goes to the warnings and is also logged, shown unless quiet; a plain setting is only
  // logged.
  if (change != nullptr) {
    warnings.AddTextList(change, '\n');
    AddShown(calculations, quiet, change);
  }
}

// Side consistency ----------------------------------------------------------------

int CHxObj::hxst1_check_shell_and_tube_conditions() {
  // Sized from a duty, LMTD and F given, a stream without a temperature
  // leaves the sides' ends unknown: no 0 DEG F is there to judge them by.
  if (sized_without_temperatures) return 1;
  // Streams are named as the user sees them. The lines are only made for a
  // message: consistent sides need none.
  auto shown = [this](const char* name, char (&out)[kNameLen]) {
    // When the host has no display name for the stream, its own name is used.
    if (!DisplayMapper::GetNodeData(project, name, out, sizeof out)) CopyText(out, sizeof out, name);
  };
  auto tube_line = [&] {
    char tube_in[kNameLen];
    char tube_out[kNameLen];
    shown(record->tube_in_stream, tube_in);
    shown(record->tube_out_stream, tube_out);
    return FormatText(kLineTube, tube_in, record->tube_t_in, tube_out, record->tube_t_out,
                      record->tube_ht_process);
  };
  auto shell_line = [&](const char* variant) {
    char shell_in[kNameLen];
    char shell_out[kNameLen];
    shown(record->shell_in_stream, shell_in);
    shown(record->shell_out_stream, shell_out);
    return FormatText(kLineShell, shell_in, record->shell_t_in, shell_out, record->shell_t_out,
                      record->shell_ht_process, variant);
  };
  // Every message ends with the closing request; it is added to the given list and shown unless
  // quiet.
  auto report = [&](CStrList& list, const std::string& text) {
    const std::string message = text + kCheckClosing;
    AddShown(list, quiet, message.c_str());
  };

  // Returns 1 when the sides agree and 0 when they cannot. A wrong temperature order on the tube
  // side alone only warns and leaves the result unchanged.
  const char* tube_process = record->tube_ht_process;
  const char* shell_process = record->shell_ht_process;
  const bool shell_sensible = SameTextIgnoringCase(shell_process, hx_text::kProcessSensible);
  // A condensing tube side reports to warnings only, while the vaporizing branch below reports its
  // inconsistencies as errors.
  if (SameTextIgnoringCase(tube_process, hx_text::kProcessCondensation)) {
    if (record->tube_t_out > record->tube_t_in)
      report(warnings, tube_line() + kMsgTubeCondensingExitAbove);
    if (SameTextIgnoringCase(shell_process, hx_text::kProcessCondensation)) {
      report(warnings, tube_line() + shell_line("") + kMsgBothCondensing);
      return 0;
    }
    // A condensing tube gives up heat, so a sensible shell must not also cool. Shell 300 in, 250
    // out gives 0.
    if (shell_sensible && record->shell_t_in > record->shell_t_out) {
      report(warnings, tube_line() + shell_line(kShellCooling) + kMsgTemperaturesInconsistent);
      return 0;
    }
    return 1;
  }
  if (SameTextIgnoringCase(tube_process, hx_text::kProcessVaporization)) {
    if (record->tube_t_in > record->tube_t_out)
      report(warnings, tube_line() + kMsgTubeVaporizingInletAbove);
    if (SameTextIgnoringCase(shell_process, hx_text::kProcessVaporization)) {
      report(errors, tube_line() + shell_line("") + kMsgBothVaporizing);
      return 0;
    }
    // A vaporizing tube takes heat, so a sensible shell must not also heat, e.g. shell 100 in, 150
    // out.
    if (shell_sensible && record->shell_t_out > record->shell_t_in) {
      report(errors, tube_line() + shell_line(kShellHeating) + kMsgTemperaturesInconsistent);
      return 0;
    }
    return 1;
  }
  // Tube processes other than condensation and vaporization are judged by their temperatures
  // alone.
  const double shell_drop = record->shell_t_in - record->shell_t_out;
  bool inconsistent = false;
  // Tube cooling (inlet above exit): the shell must not condense or cool. Equal tube temperatures
  // fall to the heating case. Example: tube 200 to 150 with shell sensible 300 to 250 gives
  // shell_drop 50, which is inconsistent.
  if (record->tube_t_in - record->tube_t_out > 0) {
    inconsistent = SameTextIgnoringCase(shell_process, hx_text::kProcessCondensation) ||
                   (shell_sensible && shell_drop > 0);
  } else {
    // Tube heating: the shell must not vaporize or heat. Shell processes not named here are never
    // found inconsistent.
    inconsistent = SameTextIgnoringCase(shell_process, hx_text::kProcessVaporization) ||
                   (shell_sensible && shell_drop < 0);
  }
  if (!inconsistent) return 1;
  report(errors, tube_line() + shell_line("") + kMsgTemperaturesInconsistent);
  return 0;
}
