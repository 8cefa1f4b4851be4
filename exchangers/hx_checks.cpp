// CHxObj design checks of the screen's values (negative inputs, the TEMA
// type, the stream names), the duty estimate and the air-cooler route.
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_request_text.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/genx32.h"
#include "host/kvpstat.h"

namespace {

// A screen value below zero is reset so that the design estimates it.
struct NegativeRow {
  // Each row sets exactly one of number and count and leaves the other nullptr; the check below
  // reads count whenever number is nullptr.
  double HX_INFO::*number;
  std::int32_t HX_INFO::*count;
  const char* message;
};
// Rows are checked in table order, so the reset messages print in this order, one for each field
// found below zero.
const NegativeRow kNegativeRows[] = {
    {&HX_INFO::area, nullptr,
     "Surface area cannot be negative. Reset to zero. Value will be estimated by program."},
    {&HX_INFO::u_coeff, nullptr,
     "Overall heat transfer coefficient cannot be negative.Reset to zero. Value will be "
     "estimated by program."},
    {&HX_INFO::ua, nullptr,
     "UA value cannot be negative. Reset to zero. Value will be estimated by program."},
    {&HX_INFO::f_factor, nullptr,
     "Temperature correction factor cannot be negative.Reset to zero. Value will be estimated "
     "by program."},
    {nullptr, &HX_INFO::no_of_shell_passes,
     "Number of shell passes cannot be negative.Reset to zero. Value will be estimated by "
     "program."},
    {nullptr, &HX_INFO::no_of_tube_passes,
     "Number of tube passes cannot be negative. Reset to zero. Value will be estimated by "
     "program."},
    {&HX_INFO::max_tube_passes, nullptr,
     "Maximum tube side passes cannot be negative. Reset to zero. Value will be estimated by "
     "program."},
    {nullptr, &HX_INFO::no_of_tubes_per_shell,
     "Number of tubes per shell cannot be negative.Reset to zero. Value will be estimated by "
     "program."},
    {&HX_INFO::no_of_shells, nullptr,
     "Number of shells cannot be negative.Reset to zero. Value will be estimated by program."},
    {&HX_INFO::max_shells_in_series, nullptr,
     "Maximum number of shells in series cannot be negative. Reset to zero. Value will be "
     "estimated by program."},
    {&HX_INFO::tube_thickness, nullptr,
     "Tube thickness cannot be negative. Reset to zero. Value will be estimated by program."},
    {&HX_INFO::tube_od, nullptr,
     "Tube outside diameter cannot be negative. Reset to zero. Value will be estimated by "
     "program."},
    {&HX_INFO::tube_pitch, nullptr,
     "Tube pitch cannot be negative.  Reset to zero. Value will be estimated by program."},
    {&HX_INFO::max_tube_length, nullptr,
     "Maximum tube length cannot be negative.  Reset to zero. Value will be estimated by "
     "program."},
    {&HX_INFO::min_tube_length, nullptr,
     "Minimum tube length cannot be negative.  Reset to zero. Value will be estimated by "
     "program."},
    {&HX_INFO::shell_htc, nullptr,
     "Shell side heat transfer coeficient cannot be negative.Reset to zero. Value will be "
     "estimated by program."},
    {&HX_INFO::tube_htc, nullptr,
     "Tube side heat transfer coeficient cannot be negative. Reset to zero. Value will be "
     "estimated by program."},
    {&HX_INFO::shell_dia, nullptr,
     "Shell diameter cannot be negative.Reset to zero. Value will be estimated by program."},
    {&HX_INFO::max_shell_dia, nullptr,
     "Maximum shell diameter cannot be negative. Reset to zero. Value will be estimated by "
     "program."},
};

// A model's rule on one TEMA letter: the item code it applies to, how the
// code is compared, the letter's position, the letters it accepts (either
// case) or refuses, and the message.
enum class CodeMatch { kIgnoringCase, kIgnoringCaseAndBlanks };
// position indexes the three-letter TEMA string from zero (0 front, 1 shell, 2 rear). With
// letters_refused true, the rule fails when the letter is listed; with it false, the rule fails
// when the letter is not listed.
struct TemaModelRule {
  const char* item_code;
  CodeMatch match;
  int position;
  const char* letters;
  bool letters_refused;
  const char* message;
};
// Only rules whose item_code matches the item apply, and the first applicable rule that fails ends
// the check with its message.
const TemaModelRule kTemaModelRules[] = {
    {hx_text::kItemTemaExch, CodeMatch::kIgnoringCase, 1, "K", true, hx_text::kMsgTemaShellK},
    {hx_text::kItemKettle, CodeMatch::kIgnoringCase, 1, "K", false, hx_text::kMsgTemaKettle},
    {hx_text::kItemUTube, CodeMatch::kIgnoringCaseAndBlanks, 2, "U", false,
     hx_text::kMsgTemaUTube},
    {hx_text::kItemFloatHead, CodeMatch::kIgnoringCaseAndBlanks, 2, "PST", false,
     hx_text::kMsgTemaFloatHead},
    {hx_text::kItemFixedTubesheet, CodeMatch::kIgnoringCaseAndBlanks, 2, "LMN", false,
     hx_text::kMsgTemaFixed},
};

// Lowercase ASCII is folded so the letter tables need only uppercase. The '\0' guard is needed
// because strchr finds the terminator and would otherwise report an empty position as a listed
// letter.
bool HasLetter(const char* letters, char letter) {
  const char upper = static_cast<char>(
      letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  return upper != '\0' && std::strchr(letters, upper) != nullptr;
}

// True for a name equal to the none marker (any case) or for one that contains the utility marker
// anywhere.
bool IsUtilityMarker(const char* name) {
  return SameTextIgnoringCase(name, hx_text::kMarkerNone) ||
         (name != nullptr && std::strstr(name, hx_text::kMarkerUtility) != nullptr);
}

// An utility-entry name on one end of a pair names both ends.
void CompleteUtilityPair(char (&in)[kNameLen], char (&out)[kNameLen]) {
  // When both ends carry the marker, the inlet wins and overwrites the outlet; when neither does,
  // nothing changes.
  if (std::strstr(in, hx_text::kMarkerUtility) != nullptr)
    CopyText(out, kNameLen, in);
  else if (std::strstr(out, hx_text::kMarkerUtility) != nullptr)
    CopyText(in, kNameLen, out);
}

}  // namespace

// Screen values ------------------------------------------------------------------------

int CHxObj::hx_design_check_design_inputs() {
  HX_INFO& info = *record;
  for (const NegativeRow& row : kNegativeRows) {
    // A double field counts as negative only when it is below 0.0, so NaN and -0.0 are left as
    // they are.
    const bool negative =
        row.number != nullptr ? info.*row.number < 0.0 : info.*row.count < 0;
    if (!negative) continue;
    if (row.number != nullptr)
      info.*row.number = 0.0;
    else
      info.*row.count = 0;
    // Shown whatever the interactive flag: the user typed the value.
    m_printf("%s", row.message);
  }
  // The resets never fail the check. The result is that of the TEMA check, 1 when accepted and 0
  // when refused.
  return hx_design_check_tema_type(info.tema_type, item_code);
}

// Each TEMA message is both printed and kept in the warnings list, whatever the quiet flag.
void CHxObj::ShowTemaMessage(const char* text) {
  m_printf("%s", text);
  warnings.AddTextList(text, '\n');
}

int CHxObj::hx_design_check_tema_type(char* tema, const char* code) {
  if (tema == nullptr || tema[0] == '\0') return 1;
  if (std::strlen(tema) != 3) {
    ShowTemaMessage(hx_text::kMsgTemaLength);
    tema[0] = '\0';
    return 1;
  }
  const struct {
    const char* letters;
    const char* message;
  } positions[] = {
      {hx_text::kTemaFrontLetters, hx_text::kMsgTemaFront},
      {hx_text::kTemaShellLetters, hx_text::kMsgTemaShell},
      {hx_text::kTemaRearLetters, hx_text::kMsgTemaRear},
  };
  // Positions are checked front, shell, rear, and only the first bad letter is reported. Its
  // message is a format filled with that letter, truncated to 512 bytes by snprintf, and followed
  // by the list of valid codes.
  for (int i = 0; i < 3; ++i) {
    if (HasLetter(positions[i].letters, tema[i])) continue;
    char message[512];
    std::snprintf(message, sizeof message, positions[i].message, tema[i]);
    std::string text = message;
    text += hx_text::kMsgTemaValidCodes;
    ShowTemaMessage(text.c_str());
    return 0;
  }
  for (const TemaModelRule& rule : kTemaModelRules) {
    const bool applies = rule.match == CodeMatch::kIgnoringCase
                             ? SameTextIgnoringCase(code, rule.item_code)
                             : stricmpwos(code, rule.item_code) == 0;
    if (!applies) continue;
    const bool listed = HasLetter(rule.letters, tema[rule.position]);
    // Example: item U-tube with TEMA "BEM". The rear letter 'M' is not in "U", so listed is false,
    // which equals letters_refused (false); the message shows and 0 is returned.
    if (listed == rule.letters_refused) {
      ShowTemaMessage(rule.message);
      return 0;
    }
  }
  return 1;
}

int CHxObj::hx_design_check_streams() {
  HX_INFO& info = *record;
  // The pairs are completed first, so an inlet name picks up the utility marker from its outlet
  // before the inlet tests at 191 and 193.
  CompleteUtilityPair(info.cold_in_stream, info.cold_out_stream);
  CompleteUtilityPair(info.hot_in_stream, info.hot_out_stream);
  info.hx_model_type = hx_stp_screen_get_hx_model_type();
  // With no model type, util_resource keeps whatever it held and the stream check is skipped.
  if (info.hx_model_type == HX_MODEL_NONE) return 0;
  // util_resource is reset on every call. Under IN_EX the cold inlet is tested after the hot
  // inlet, so when both are utility entries the cold one is kept.
  CopyText(info.util_resource, kNameLen, hx_text::kMarkerNone);
  if (info.hx_model_type == HX_MODEL_IN_EX) {
    if (IsUtilityMarker(info.hot_in_stream))
      CopyText(info.util_resource, kNameLen, info.hot_in_stream);
    if (IsUtilityMarker(info.cold_in_stream))
      CopyText(info.util_resource, kNameLen, info.cold_in_stream);
  }
  return hxstream_streams_ok() ? 1 : 0;
}

// Duty ---------------------------------------------------------------------------------

double CHxObj::CalculataDuty(int model_type) {
  // The duty heading is added for every model but NONE, even when no stream pair is found and 0.0
  // is returned. Under IN_EX, a hot inlet that is a utility entry moves the duty to the cold pair.
  if (model_type == HX_MODEL_NONE) return 0.0;
  calculations.AddTextList(hx_text::kMsgDutyHeading, '\n');
  const HX_INFO& info = *record;
  const char* inlet = nullptr;
  const char* exit = nullptr;
  switch (model_type) {
    case HX_MODEL_IN_EX:
      if (IsUtilityMarker(info.hot_in_stream)) {
        inlet = info.cold_in_stream;
        exit = info.cold_out_stream;
      } else {
        inlet = info.hot_in_stream;
        exit = info.hot_out_stream;
      }
      break;
    case HX_MODEL_HOT_COLD:
    case HX_MODEL_HOT_UTIL:
      inlet = info.hot_in_stream;
      exit = info.hot_out_stream;
      break;
    case HX_MODEL_COLD_UTIL:
      inlet = info.cold_in_stream;
      exit = info.cold_out_stream;
      break;
    default:
      break;
  }
  // An empty name at either end gives a duty of 0.0 without calling the stream calculation.
  if (inlet == nullptr || inlet[0] == '\0' || exit == nullptr || exit[0] == '\0') return 0.0;
  return CalculateDutyBasedOnStream(inlet, exit);
}

// Air coolers ----------------------------------------------------------------------------

int CHxObj::hx_design_korvan_air_cooler() {
  CStrList names;
  CStrList values;
  CStrList engine_warnings;
  CStrList engine_errors;
  // The engine runs interactively only when not quiet.
  const int engine_interactive = quiet ? 0 : 1;
  HX_INFO& info = *record;

  // Each of these early exits returns 0 before any status is written or the duty is estimated.
  if (hx_design_report_no_streams()) return 0;
  if (info.hx_model_type == HX_MODEL_NONE) return 0;
  if (!hx_stp_get_stream_data(info.hx_model_type)) return 0;
  status_write(hx_text::kStatusDesignStart.percent, hx_text::kStatusModeSizing,
               hx_text::kStatusDesignStart.text);
  // Only an exact zero duty is estimated; a negative given duty passes through unchanged.
  if (info.duty == 0.0) info.duty = CalculataDuty(info.hx_model_type);
  if (!hx_fluid(info.hx_model_type)) return 0;
  hxst1_GetRange_u_coeff_for_air_cooler();
  NoteOverdesignBelowOne();
  DropImpossibleGivenF();
  bool f_fallback = false;
  // f_from_fallback is read just after the F calculation. If F is still not positive, the default
  // air-cooler F is used, and the fallback flag keeps whatever that calculation left.
  if (info.f_factor <= 0.0) {
    hxst1_calculate_f_factor_for_ac(&info.f_factor, info.no_of_shell_passes, info.tube_t_in,
                                    info.tube_t_out, info.shell_t_in, info.shell_t_out);
    f_fallback = f_from_fallback;
    if (info.f_factor <= 0.0) info.f_factor = hx_text::kAirCoolerDefaultF;
  }
  // One bundle: the same rule as the exchanger's shells in series.
  if (!ShellsReachTerminals(info.tube_t_in, info.tube_t_out, info.shell_t_in, info.shell_t_out,
                            info.no_of_shell_passes, 1.0, f_fallback))
    return 0;
  // The duty, U and UA are rounded to the values their unit round trip gives before the engine
  // input is built, so a rerun reads the same numbers.
  TakeResultsAsReadBack();
  int result = PrepareAirCoolerInput(names, values);
  if (!result) return 0;

  // A block rated by an exchanger design program carries the results already.
  char program[kNameLen] = {};
  // A block whose program slot reads back nonzero is taken as already sized. The engine is
  // skipped, result is 1, and no engine messages are added.
  const bool rated = sim_block_object != nullptr && sim_block_object->IsValid() &&
                     sim_block_object->GetValue(hx_text::kSlotTvxProgram, program,
                                                sizeof program) != 0;
  if (rated) {
    result = 1;
  } else {
    result = SizeAirCooler(names, values, engine_warnings, engine_errors, engine_interactive);
    // The U the engine chose and the LMTD it worked out are saved and read
    // back as given by every later run: the design is the one made with
    // them as they read back (a metric LMTD differs in its last bit).
    const double u_chosen = ReadBackEngineU(names, values);
    const double u_stored = AsStored(u_chosen, hx_design_text::kUnitsU, hx_design_text::kUnitsU,
                                     hx_text::kUnitsFilmMetric);
    // A positive LMTD already in the record gives 0 here, so only an LMTD the engine worked out is
    // pinned. MeanDifferenceAsStored changes the value only when unit_type is 1.
    const double lmtd_worked = info.lmtd > 0.0 ? 0.0 : ReadBackEngineLmtd(names, values);
    const double lmtd_stored = MeanDifferenceAsStored(lmtd_worked);
    const bool u_moves = u_chosen > 0.0 && u_stored != u_chosen;
    const bool lmtd_moves = lmtd_worked > 0.0 && lmtd_stored != lmtd_worked;
    // Resizing happens at most once, and only after a first success whose U or LMTD shifts on
    // storage. The first run's warnings and errors are cleared, so only the rerun's messages are
    // appended.
    if (result == 1 && (u_moves || lmtd_moves)) {
      // U is written whenever the engine chose one; if only the LMTD moved, u_stored already
      // equals u_chosen.
      if (u_chosen > 0.0) info.u_coeff = u_stored;
      if (lmtd_moves) info.lmtd = lmtd_stored;
      engine_warnings.RemoveAll();
      engine_errors.RemoveAll();
      PrepareAirCoolerInput(names, values);
      result = SizeAirCooler(names, values, engine_warnings, engine_errors, engine_interactive);
    }
    warnings.AppendList(engine_warnings);
    errors.AppendList(engine_errors);
    // The engine's error names no stream: say which side gave no duty.
    if (result != 1 && info.duty <= 0.0) WarnNoDutyCauses();
  }
  // PostSizeAirCooler's result replaces the engine's. A 0 here adds an error built from the area,
  // U, its low and high bounds, and the duty.
  if (result == 1) {
    result = PostSizeAirCooler(names, values);
    // The engine answered but gave no usable area: say what it worked from.
    if (result == 0)
      hx_thermal::AddShown(errors, quiet,
                           hx_thermal::FormatText(hx_text::kErrAirCoolerNoArea, info.area,
                                                  info.u_coeff, info.u_coeff_low,
                                                  info.u_coeff_high, info.duty)
                               .c_str());
  }
  return result;
}
