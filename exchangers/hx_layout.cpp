// CHxObj: mechanical layout of a designed exchanger: shell diameter and
// tube count from the property database's tube-count tables, the air
// cooler's bays, rows and tube lengths, and the split into identical items.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/kvpstat.h"
#include "host/uomcv32.h"

using namespace hx_design_text;
using hx_thermal::AddShown;

namespace {

constexpr double kInchesPerFoot = 12.0;

// Layout defaults (INCHES).
constexpr double kDefaultTubeOd = 1.0;
// The default tube length applies only when the record gives neither a tube length nor a positive
// maximum tube length.
constexpr double kDefaultTubeLength = 240.0;
constexpr double kDefaultTubePitch = 1.25;
constexpr double kDefaultTubeWall = 0.125;
// Baffle spacing is taken as the shell diameter over this.
constexpr double kBaffleDivisor = 2.5;

// Standard sizes of the tube-count tables (INCHES), tried in this order; a
// value within this percentage takes the standard.
constexpr double kStandardTubeOds[] = {0.63, 0.75, 1.0, 1.25};
// Candidates are tried in list order and the first one within tolerance wins. For example, 0.7 is
// 11.1% away from 0.63, which fails, and 6.7% away from 0.75, which matches, so it becomes 0.75.
constexpr double kStandardPitches[] = {0.81, 0.94, 1.0, 1.25, 1.56};
// The percentage is measured against the standard size, not against the given value.
constexpr double kStandardTolerancePercent = 10.0;
// Table names carry each size as four characters ("0.75").
constexpr std::size_t kSizeTextLen = 4;

// Tube passes the tables hold counts for, in the order of a value's fields.
constexpr int kTablePasses[] = {1, 2, 4, 6};
// If even 99 shells in series cannot bring the per-shell requirement under the largest table
// count, hxst3 leaves no_of_shells at 0. The later count search then finds no sufficient entry.
constexpr int kMaxShellsInSeries = 99;

// Air cooler limits: one unit, FEET and counts.
constexpr double kAirCoolerAreaFactor = 1.33;  // SF per FEET x FEET x row x bay
// These limits stand in for any bay width, tube length, bay count or row count the record leaves
// unset. With all four defaults the largest unit is 1.33 x 10 x 20 x 30 x 13 = 103740 SF.
constexpr double kMaxBayWidthFeet = 20.0;
constexpr double kMaxTubeLengthFeet = 30.0;
constexpr double kMaxBays = 10.0;
constexpr double kMaxTubeRows = 13.0;
// Table lengths and widths are clipped to the current limits. Under the defaults, 60 ft lengths
// are tried as 30 ft and 30 ft widths as 20 ft.
constexpr double kTubeLengthsFeet[] = {4, 8, 10, 12, 20, 24, 30, 60};
constexpr double kBayWidthsFeet[] = {4, 8, 10, 12, 16, 20, 30};
// Each failed air-cooler candidate advances progress by one percent, capped at 80. The final
// message is written at one percent above wherever the search stopped.
constexpr int kSearchStartPercent = 70;
constexpr int kSearchEndPercent = 80;

// Area limits of one unit (SF).
constexpr double kMinUnitArea = 40.0;
constexpr double kMaxUnitArea = 1325.0;
// Splitting stops at 49 items. Above 49 x 1325 = 64925 SF, hxst3c leaves the area and item count
// unchanged.
constexpr int kMaxIdenticalItems = 49;

// Texts of the layout.
constexpr StatusStep kStatusDetails = {72, "Obtaining heat exchanger details."};
constexpr StatusStep kStatusMechanical = {72, "Performing mechanical design."};
constexpr StatusStep kStatusSufficient = {
    73, "Checking whether sufficient information is present to perform detailed design."};
constexpr StatusStep kStatusUserDesign = {
    72, "Detailed design has to be provided by user. Exiting design block."};
constexpr StatusStep kStatusUserGiven = {72,
                                         "Detailed design is provided by user. Exiting design block."};
constexpr StatusStep kStatusCheckingDatabase = {
    73, "Checking database for detailed information for the given configuration."};
constexpr StatusStep kStatusFurther = {74, "Further checking equipment information."};
constexpr StatusStep kStatusEstimating = {
    75, "Beginning estimation of tube count and shell diameter."};
constexpr StatusStep kStatusCompletedDetailed = {78, "Completed detailed heat exchanger design."};
constexpr StatusStep kStatusCompletedMechanical = {80, "Completed mechanical design."};
// The %i is filled with the index of the table row being examined.
constexpr const char* kStatusCheckingConfiguration = "Checking configuration. %i";
constexpr const char* kStatusAirConfigurations = "Checking air cooler configurations.";
constexpr const char* kStatusAirCandidate = "Checking surface area of current configuration.";
constexpr const char* kStatusAirInsufficient =
    "Current configuration provides insufficient surface area. Changing configuration.";
constexpr const char* kStatusAirFailed = "Successful configuration could not be obtained.";
constexpr const char* kStatusAirFound = "Successful configuration is obtained.";
constexpr const char* kMsgEvaluationStep = "Mechanical design will be provided during the evaluation step.";
constexpr const char* kMsgNoTable =
    "Detailed tubecount information is not present for the given configuration.";
constexpr const char* kMsgTubePasses =
    "Detailed tubecount information is not present for the given tube passes. Make it either "
    "1,2,4,6";
constexpr const char* kMsgAirTooLarge = "Unable to perform detailed design. ";
constexpr const char* kMsgAirTooLargeTail =
    " Surface area is greater than the mechanical limits of the design.";
constexpr const char* kMsgAirNoConfiguration =
    "Successful configuration could not be obtained for air cooler within reasonable number of "
    "bays.";
// The slot names of this database object are the names of the available tube-count tables.
constexpr const char* kIndexObject = "Tube-Sheet Tube Hole Count";
// The fields are the four-character tube OD, the four-character pitch, the upper-cased pitch
// symbol and a head group taken from the rear TEMA letter.
constexpr const char* kTableNameFormat = "Tubecount - %s - %s - %s - %s";

void Progress(int percent, const char* text) {
  status_write(percent, hx_text::kStatusModeSizing, text);
}

// A number of a table text; a text that does not read counts as 0.
double TableNumber(const char* text) {
  // A null text, a text left empty after trimming trailing blanks, or any text convert_todouble
  // rejects all yield 0. Callers therefore treat 0 as "no number".
  if (text == nullptr) return 0.0;
  char buffer[kNameLen];
  CopyText(buffer, sizeof buffer, text);
  text_remove_trailing_blanks(buffer);
  double value = 0.0;
  return convert_todouble(buffer, &value) == 0 ? value : 0.0;
}

// Field `index` (from 0) of a comma-separated text, or empty.
std::string CommaField(const char* text, int index) {
  const std::string whole = text ? text : "";
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = whole.find(',', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const std::size_t end = whole.find(',', start);
  std::string field = whole.substr(start, end == std::string::npos ? std::string::npos : end - start);
  while (!field.empty() && std::isspace(static_cast<unsigned char>(field.front()))) field.erase(0, 1);
  return field;
}

template <std::size_t N>
void StandardSizeText(double value, const double (&standards)[N], char* out) {
  double chosen = 0.0;
  for (double standard : standards) {
    if (std::fabs(standard - value) / standard * 100.0 <= kStandardTolerancePercent) {
      chosen = standard;
      break;
    }
  }
  // With no standard within tolerance the text is formatted from 0. The "%f" form has six
  // decimals, so the caller cuts it to four characters, e.g. "0.750000" becomes "0.75".
  std::snprintf(out, kNameLen, "%f", chosen);
}

// The slots of one object of the property database as two new lists; false
// when the database or the object cannot be loaded (the lists are freed).
bool LoadTable(unsigned user_instance, const char* prop_db, const char* object, void*& names,
               void*& values) {
  // Both lists exist before loading. On success the caller owns them and must delete both; on
  // failure they are deleted here and nulled. The database is closed on every path, and the
  // short-circuit skips Open and LoadAllSlots once a step fails.
  names = list2_create();
  values = list2_create();
  CkvSysODB database(user_instance, prop_db, 0);
  bool loaded = database.Exists() && database.Open() &&
                database.LoadAllSlots(object, *static_cast<CStrList*>(names),
                                      *static_cast<CStrList*>(values), 0, 0) != 0;
  database.Close();
  if (loaded) return true;
  list2_delete(names);
  list2_delete(values);
  names = values = nullptr;
  return false;
}

// Owns a pair of list handles for the whole of a procedure.
struct ListPair {
  // Both handles are deleted on scope exit, so every early return in hxst3 after construction
  // releases them.
  void* first = list2_create();
  void* second = list2_create();
  ListPair() = default;
  ListPair(const ListPair&) = delete;
  ListPair& operator=(const ListPair&) = delete;
  ~ListPair() {
    list2_delete(first);
    list2_delete(second);
  }
};

}  // namespace

// Shell-and-tube layout -----------------------------------------------------------

void CHxObj::hxst3_get_user_input_and_defaults_for_mech_design() {
  // Each default is applied only to a non-positive field. The inner diameter follows from the
  // wall, e.g. 1.0 - 2 x 0.125 = 0.75. Baffle spacing stays 0 until a shell diameter exists; hxst3
  // recomputes it after sizing.
  HX_INFO& r = *record;
  if (r.tube_od <= 0.0) r.tube_od = kDefaultTubeOd;
  if (r.tube_length <= 0.0) r.tube_length = r.max_tube_length > 0.0 ? r.max_tube_length : kDefaultTubeLength;
  if (r.tube_pitch_symbol[0] == '\0')
    CopyText(r.tube_pitch_symbol, sizeof r.tube_pitch_symbol, hx_text::kTubeLayoutTriangular);
  if (r.tube_pitch <= 0.0) r.tube_pitch = kDefaultTubePitch;
  if (r.tube_thickness <= 0.0) r.tube_thickness = kDefaultTubeWall;
  r.tube_id = r.tube_od - 2.0 * r.tube_thickness;
  r.shell_dia_over_2_5 = r.shell_dia / kBaffleDivisor;
}

void CHxObj::hxst3_get_tube_od_temp_string(double tube_od, int /*digits*/, char* out) {
  StandardSizeText(tube_od, kStandardTubeOds, out);
}

void CHxObj::hxst3_get_tube_pitch_temp_string(double pitch, int /*digits*/, char* out) {
  StandardSizeText(pitch, kStandardPitches, out);
}

// Builds the expected table name from the record and returns 1 only if the index object lists that
// name, compared ignoring case. The found name is copied to name_out, which is otherwise left
// empty.
int CHxObj::hxst3_get_shell_id_object(char* name_out) {
  HX_INFO& r = *record;
  char od[kNameLen];
  char pitch[kNameLen];
  hxst3_get_tube_od_temp_string(r.tube_od, 3, od);
  hxst3_get_tube_pitch_temp_string(r.tube_pitch, 3, pitch);
  // Cutting at four characters keeps "1.00" from 1.0 or "1.25" from 1.25, which holds only for
  // sizes below ten.
  od[kSizeTextLen] = '\0';
  pitch[kSizeTextLen] = '\0';
  std::string layout = r.tube_pitch_symbol;
  for (char& c : layout) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only the third TEMA letter matters: L or M selects "LM", U selects "U", and anything else,
  // including a short type, selects "PS".
  const char rear = std::strlen(r.tema_type) >= 3 ? r.tema_type[2] : '\0';
  const char* head = "PS";
  if (rear == 'L' || rear == 'M') head = "LM";
  if (rear == 'U') head = "U";
  const std::string name = hx_thermal::FormatText(kTableNameFormat, od, pitch, layout.c_str(), head);

  name_out[0] = '\0';
  void* names = nullptr;
  void* values = nullptr;
  if (!LoadTable(user_instance, prop_db, kIndexObject, names, values)) return 0;
  for (int i = 0; i < list2_length(names); ++i) {
    if (SameTextIgnoringCase(list2_get_item(names, i, nullptr), name.c_str())) {
      // A name that does not fit is no table of ours.
      if (name.size() < kNameLen) CopyText(name_out, kNameLen, name.c_str());
      break;
    }
  }
  list2_delete(names);
  list2_delete(values);
  return name_out[0] != '\0' ? 1 : 0;
}

// Only the requirement is checked; the counts list is not read. A zero requirement, such as from a
// zero area, stops hxst3 here.
int CHxObj::hxst3_check_minimum_tube_config_ok(void* /*counts*/, double required) {
  return required <= 0.0 ? 0 : 1;
}

// Unreadable count fields read as 0, so they never raise the maximum.
double CHxObj::hxst3_get_maximum_tube_no(void* counts) {
  double largest = 0.0;
  for (int i = 0; i < list2_length(counts); ++i)
    largest = std::max(largest, TableNumber(list2_get_item(counts, i, nullptr)));
  return largest;
}

// Requires the caller to zero *count first, as hxst3 does, so the first sufficient entry is
// accepted. Walks both lists only up to the shorter length. For example, with counts 120, 150, 150
// and a requirement of 130, index 1 is taken, then index 2 replaces it because 150 <= 150, so the
// diameter comes from index 2.
int CHxObj::hxst3_get_shell_id_and_tube_count(double* shell_dia, double* count, double required,
                                               void* diameters, void* counts) {
  if (list2_length(diameters) <= 0 || list2_length(counts) <= 0) return 0;
  for (int i = 0; i < list2_length(counts) && i < list2_length(diameters); ++i) {
    Progress(kStatusEstimating.percent,
             hx_thermal::FormatText(kStatusCheckingConfiguration, i).c_str());
    const double c = TableNumber(list2_get_item(counts, i, nullptr));
    // The smallest sufficient count wins; among equal counts the later entry.
    if (c > 0.0 && c >= required && (*count <= 0.0 || c <= *count)) {
      *count = c;
      *shell_dia = TableNumber(list2_get_item(diameters, i, nullptr));
    }
  }
  // A match also needs a non-zero diameter. An entry whose name does not read as a number leaves
  // the result at 0.
  return *count != 0.0 && *shell_dia != 0.0 ? 1 : 0;
}

// Sizes the shell from the database: it picks the table, picks the pass column, collects the
// diameter rows allowed by the maximum shell diameter, splits into shells, takes the smallest
// sufficient count, then recomputes the area. Each failure returns with the record's defaults
// filled in but no shell diameter.
void CHxObj::hxst3(char* /*database*/) {
  HX_INFO& r = *record;
  hx_thermal::Status(kStatusDetails);
  hxst3_get_user_input_and_defaults_for_mech_design();
  hx_thermal::Status(kStatusMechanical);
  hx_thermal::Status(kStatusSufficient);
  // Only the exchanger category is sized here; any other category returns after the status
  // message.
  if (!SameTextIgnoringCase(category_code, kCategoryExchanger)) {
    hx_thermal::Status(kStatusUserDesign);
    return;
  }
  // A user-given shell diameter with a tube count returns silently. Without a tube count it only
  // adds the evaluation-step warning.
  if (r.shell_dia > 0.0) {
    if (r.no_of_tubes_per_shell > 0) return;
    hx_thermal::Status(kStatusUserGiven);
    AddShown(warnings, quiet, kMsgEvaluationStep);
    return;
  }
  hx_thermal::Status(kStatusCheckingDatabase);
  char table[kNameLen];
  if (!hxst3_get_shell_id_object(table)) {
    AddShown(warnings, quiet, kMsgNoTable);
    return;
  }
  hx_thermal::Status(kStatusFurther);
  int field = -1;
  // The matching position picks the comma field: 1 pass is field 0, 2 is 1, 4 is 2 and 6 is 3.
  for (int k = 0; k < static_cast<int>(std::size(kTablePasses)); ++k) {
    if (kTablePasses[k] == r.no_of_tube_passes) field = k;
  }
  if (field < 0) {
    AddShown(warnings, quiet, kMsgTubePasses);
    return;
  }
  double required = 0.0;
  // The tube requirement comes from area over area per tube. For example, 500 SF with 1 in tubes
  // 240 in long gives 500 / 0.2618 / 20 = 95.49 tubes before rounding.
  if (r.no_of_tubes_per_shell > 0 && r.no_of_shells > 0.0) {
    required = r.no_of_tubes_per_shell * r.no_of_shells;
  } else {
    // Tubes of this length and diameter that give the area.
    required = compiler_round(
        (r.area / (kPi * r.tube_od / kInchesPerFoot)) / (r.tube_length / kInchesPerFoot), 0);
  }

  hx_thermal::Status(kStatusEstimating);
  ListPair shells;  // diameters and counts, parallel
  void* names = nullptr;
  void* values = nullptr;
  if (!LoadTable(user_instance, prop_db, table, names, values)) return;
  for (int i = 0; i < list2_length(names); ++i) {
    const char* name = list2_get_item(names, i, nullptr);
    // Slot names are shell diameters read as numbers. A max_shell_dia of 0 means no limit;
    // otherwise larger shells are left out of both parallel lists.
    if (name == nullptr || *name == '\0') continue;
    const double diameter = TableNumber(name);
    if (!(r.max_shell_dia == 0.0 || r.max_shell_dia >= diameter)) continue;
    char trimmed[kNameLen];
    CopyText(trimmed, sizeof trimmed, name);
    text_remove_trailing_blanks(trimmed);
    list2_append_to_end(shells.first, trimmed, 0);
    list2_append_to_end(shells.second, CommaField(list2_get_item(values, i, nullptr), field).c_str(),
                        0);
  }
  list2_delete(names);
  list2_delete(values);

  if (!hxst3_check_minimum_tube_config_ok(shells.second, required)) return;
  const double largest = hxst3_get_maximum_tube_no(shells.second);
  // With no shell count given, the fewest shells whose share fits the largest count are chosen.
  // For example, 900 tubes against a largest count of 400 fails at 1 (900) and at 2 (450), then
  // takes 3 shells of 300.
  if (r.no_of_shells == 0.0) {
    if (required > largest) {
      for (int n = 1; n <= kMaxShellsInSeries; ++n) {
        if (required / n <= largest) {
          r.no_of_shells = n;
          required /= n;
          break;
        }
      }
    } else {
      r.no_of_shells = 1;
    }
  } else {
    // A user shell count fixes the per-shell share. A share above every table count returns
    // without a diameter.
    required /= r.no_of_shells;
    if (required > largest) return;
  }
  double count = 0.0;
  if (!hxst3_get_shell_id_and_tube_count(&r.shell_dia, &count, required, shells.first,
                                         shells.second))
    return;
  hx_thermal::Status(kStatusCompletedDetailed);
  // Area is recomputed from the table's count rather than the request, so it reflects the tubes
  // actually laid out.
  r.no_of_tubes_per_shell = static_cast<std::int32_t>(compiler_round(count, 0));
  r.shell_dia_over_2_5 = r.shell_dia / kBaffleDivisor;
  if (r.no_of_tubes_per_shell > 0)
    r.area = (kPi * r.tube_od / kInchesPerFoot) * (r.tube_length / kInchesPerFoot) *
             r.no_of_tubes_per_shell * r.no_of_shells;
  hx_thermal::Status(kStatusCompletedMechanical);
}

// Air-cooler layout ------------------------------------------------------------------

double CHxObj::hxst3a_calculate_Air_cooler_area(double bays, double width, double length,
                                                double rows) {
  // Any zero dimension makes the unit area 0.
  if (bays == 0.0 || width == 0.0 || length == 0.0 || rows == 0.0) return 0.0;
  return kAirCoolerAreaFactor * bays * width * length * rows;
}

void CHxObj::hxst3a_get_no_of_identical_items(double* largest_area, double* width_limit,
                                              double* length_limit, double* bays_limit,
                                              double* rows_limit) {
  HX_INFO& r = *record;
  char scratch[kNameLen] = "";
  // Bay width and tube length are converted from inches to feet in place. hxst3a converts them
  // back on every path, so these two conversions must stay paired.
  units_adjust(kUnitsInches, kUnitsFeet, r.bay_width, &r.bay_width, scratch, "",
               hx_text::kUnitsModeAbsolute);
  units_adjust(kUnitsInches, kUnitsFeet, r.tube_length, &r.tube_length, scratch, "",
               hx_text::kUnitsModeAbsolute);
  *width_limit = r.bay_width > 0.0 ? r.bay_width : kMaxBayWidthFeet;
  *length_limit = r.tube_length > 0.0 ? r.tube_length : kMaxTubeLengthFeet;
  *bays_limit = r.no_of_bays > 0.0 ? r.no_of_bays : kMaxBays;
  *rows_limit = r.no_of_tube_rows > 0.0 ? r.no_of_tube_rows : kMaxTubeRows;
  *largest_area =
      hxst3a_calculate_Air_cooler_area(*bays_limit, *width_limit, *length_limit, *rows_limit);
  // Item count is the area over the largest unit, rounded up. For example, 250000 SF against
  // 103740 gives 2.41, so 3 items of 83333 SF each.
  if (r.area > *largest_area) {
    r.no_of_items = std::ceil(r.area / *largest_area);
    if (r.no_of_items > 1.0) r.area /= r.no_of_items;
  } else {
    r.no_of_items = 1.0;
  }
}

void CHxObj::hxst3a(char* /*database*/) {
  HX_INFO& r = *record;
  double largest = 0.0;
  double width_limit = 0.0;
  double length_limit = 0.0;
  double bays_limit = 0.0;
  double rows_limit = 0.0;
  hxst3a_get_no_of_identical_items(&largest, &width_limit, &length_limit, &bays_limit,
                                   &rows_limit);
  bool search = true;
  if (r.area > largest) {
    const std::string message = std::string(kMsgAirTooLarge) + kMsgAirTooLargeTail;
    AddShown(warnings, quiet, message.c_str());
    search = false;
  }
  int percent = kSearchStartPercent;
  Progress(percent, kStatusAirConfigurations);
  // Fractional user bay or row counts are floored for the loop bounds, and less than one of either
  // skips the search.
  const int max_bays = static_cast<int>(std::floor(bays_limit));
  const int max_rows = static_cast<int>(std::floor(rows_limit));
  if (max_bays < 1 || max_rows < 1) search = false;

  bool found = false;
  double bays = 0.0, rows = 0.0, length = 0.0, width = 0.0, area = 0.0;
  // Bays vary slowest, then rows, then lengths, then widths, so the first fit has the fewest bays,
  // then rows, then the shortest length. For example, 1000 SF first fits at 1 bay, 2 rows, 20 ft
  // by 20 ft, giving 1064 SF. User-fixed values replace the loop values, so the same candidate may
  // be tested repeatedly.
  for (int j = 1; search && !found && j <= max_bays; ++j) {
    for (int i = 1; !found && i <= max_rows; ++i) {
      for (double table_length : kTubeLengthsFeet) {
        if (found) break;
        for (double table_width : kBayWidthsFeet) {
          width = r.bay_width > 0.0 ? r.bay_width : std::min(table_width, width_limit);
          length = r.tube_length > 0.0 ? r.tube_length : std::min(table_length, length_limit);
          rows = r.no_of_tube_rows > 0.0 ? r.no_of_tube_rows : i;
          bays = r.no_of_bays > 0.0 ? r.no_of_bays : j;
          Progress(percent, kStatusAirCandidate);
          area = hxst3a_calculate_Air_cooler_area(bays, width, length, rows);
          if (area >= r.area) {
            found = true;
            break;
          }
          Progress(percent, kStatusAirInsufficient);
          percent = std::min(percent + 1, kSearchEndPercent);
        }
      }
    }
  }
  // On success the record takes the candidate, including its area, which is at least the required
  // area. On failure the record keeps the values it had before the search.
  if (found) {
    Progress(percent + 1, kStatusAirFound);
    r.no_of_bays = bays;
    r.no_of_tube_rows = rows;
    r.tube_length = length;
    r.bay_width = width;
    r.area = area;
  } else {
    Progress(percent + 1, kStatusAirFailed);
    AddShown(warnings, quiet, kMsgAirNoConfiguration);
  }
  // The conversion back to inches runs whether or not a configuration was found.
  char scratch[kNameLen] = "";
  units_adjust(kUnitsFeet, kUnitsInches, r.bay_width, &r.bay_width, scratch, "",
               hx_text::kUnitsModeAbsolute);
  units_adjust(kUnitsFeet, kUnitsInches, r.tube_length, &r.tube_length, scratch, "",
               hx_text::kUnitsModeAbsolute);
}

// Area limits of one unit --------------------------------------------------------------

void CHxObj::hxst3c() {
  HX_INFO& r = *record;
  // Areas below 40 SF are raised to 40. Larger ones are split into the fewest items that fit 1325
  // SF: for example, 3000 SF fails at 1 and 2 and becomes 3 items of 1000 SF.
  if (r.area < kMinUnitArea) r.area = kMinUnitArea;
  if (r.area > kMaxUnitArea) {
    for (int n = 1; n <= kMaxIdenticalItems; ++n) {
      if (r.area / n <= kMaxUnitArea) {
        r.area /= n;
        r.no_of_items = n;
        break;
      }
    }
  }
}
