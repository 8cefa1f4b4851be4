// CHxObj: the run of the shell-and-tube program: set-up, the pre-check of
// streams, sides and duty, the file links and the results read back.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_rgdx_text.h"
#include "exchangers/hx_thermal_support.h"
#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvpstat.h"
#include "host/readrgdx.h"
#include "host/uomcv32.h"
#include "rigorous/rgdx_card.h"

using namespace hx_rgdx_text;

namespace {

constexpr int kStatusLevel = 3;
constexpr int kStatusPercentSetUp = 36;
constexpr int kStatusPercentChecked = 40;
// The shell-and-tube run always goes through the launcher.
constexpr int kLaunchThroughLauncher = 0;

void Status(int percent, const char* text) { status_write(percent, kStatusLevel, text); }

}  // namespace

// Set-up --------------------------------------------------------------------------------

int CHxObj::SHTXInitialize(char* card_db, char* deck_file) {
  char source_dir[kFileLen] = {};
  const rgdx::FolderRead source =
      rgdx::ReadInstallFolder(rgdx_text::kSourceDirKey, source_dir, sizeof source_dir);
  if (source == rgdx::FolderRead::kMissing) {
    hxrgdx_notice(rgdx_text::kMsgNoSourceDir);
    hxrgdx_notice(rgdx_text::kMsgNoSourceDirSetting);
    return 0;
  }
  const std::string path = std::string(source_dir) + "\\" + kCardDatabaseName;
  if (source == rgdx::FolderRead::kTooLong || path.size() + 1 > kFileLen) {
    hxrgdx_notice(hx_thermal::FormatText(rgdx_text::kMsgPathTooLong, path.c_str()).c_str());
    return 0;
  }
  char deck[kFileLen] = {};
  if (!hxrgdx_RGDX_getfilename(kDeckExtension, deck)) return 0;
  // Every refusal that needs nothing removed comes first: a run that cannot
  // go ahead leaves the earlier run's files and results as they were.
  if (!hxrgdx_run_ready(kProgram, kLaunchThroughLauncher, deck)) return 0;
  std::memset(shtx_card_db_path, 0, sizeof shtx_card_db_path);
  std::memcpy(shtx_card_db_path, path.c_str(), path.size() + 1);
  {
    CkvSysODB addresses(user_instance, shtx_card_db_path, 0);
    if (!addresses.Exists()) {
      hxrgdx_notice(kMsgNoCardDatabase);
      return 0;
    }
  }
  hxrgdx_note_card_layout(shtx_card_db_path);
  Status(kStatusPercentSetUp, kStatusGettingScreenInfo);
  if (!hxrgdx_screen_info()) return 0;
  Status(kStatusPercentChecked, kStatusGotScreenInfo);

  if (!hxrgdx_begin_run(RGDXAppSHTX, kResultDatabase, kMsgNoResultDatabase)) return 0;
  std::memcpy(card_db, shtx_card_db_path, sizeof shtx_card_db_path);
  std::memcpy(deck_file, deck, sizeof deck);
  return 1;
}

int CHxObj::hxrgdx_screen_info() {
  HX_INFO& info = *record;
  if (info.hx_model_type != HX_MODEL_HOT_COLD) {
    hxrgdx_notice(kMsgNeedsHotAndCold);
    return 0;
  }
  // Streams the set-up already found wanting never reach the program: the
  // errors it listed say why.
  if (errors.GetLength() > 0) return 0;
  if (!hx_stp_get_stream_data(HX_MODEL_HOT_COLD, /*temperatures_needed=*/true) ||
      !hxrgdx_streams_usable())
    return 0;
  Status(kStatusPercentChecked, kStatusDesignStart);
  if (!hx_fluid(HX_MODEL_HOT_COLD)) {
    hxrgdx_notice(kMsgSidesNotProper);
    return 0;
  }
  Status(kStatusPercentChecked, kStatusSidesAssigned);
  // Sides the shortcut design would refuse are no design for the program
  // either.
  if (!hxst1_check_shell_and_tube_conditions()) return 0;
  info.duty = std::fabs(info.duty);
  if (info.duty == 0.0) hxst1_calculate_duty();
  // A duty that is no number is no duty either.
  if (info.duty == 0.0 || !std::isfinite(info.duty)) {
    hxrgdx_notice(kMsgNoDuty);
    return 0;
  }
  return 1;
}

int CHxObj::hxrgdx_streams_usable() {
  const HX_INFO& info = *record;
  const struct {
    const char* end;
    const char* name;
    bool inlet;
  } ends[] = {{kEndHotInlet, info.hot_in_stream, true},
              {kEndHotExit, info.hot_out_stream, false},
              {kEndColdInlet, info.cold_in_stream, true},
              {kEndColdExit, info.cold_out_stream, false}};
  for (const auto& entry : ends) {
    char class_text[kNameLen] = {};
    int class_id = 0;
    CkvStream* stream = entry.name[0] != '\0' && lib_stream_type(entry.name, class_text, class_id)
                            ? hx_thermal::OpenStream(entry.name, class_id, project)
                            : nullptr;
    if (stream == nullptr) {
      hxrgdx_notice(hx_thermal::FormatText(kMsgStreamNotInProject, entry.end, entry.name).c_str());
      return 0;
    }
    // Read from a value no slot can give: a slot the stream lacks leaves it.
    const auto gives = [&](const char* slot, const char* units) {
      double value = std::nan("");
      return lib_read_value_api(stream, slot, units, &value) == Found::kValue &&
             !std::isnan(value);
    };
    const char* lacking = nullptr;
    if (!gives(host_names::kStreamTemperature, host_names::kUnitsDegF)) {
      lacking = host_names::kStreamTemperature;
    } else if (entry.inlet && !gives(host_names::kStreamPressure, host_names::kUnitsPsi)) {
      lacking = host_names::kStreamPressure;
    }
    delete stream;
    if (lacking != nullptr) {
      hxrgdx_notice(hx_thermal::FormatText(kMsgStreamLacksValue, entry.end, entry.name, lacking).c_str());
      return 0;
    }
  }
  return 1;
}

// Results --------------------------------------------------------------------------------

namespace {

// The links of a shell-and-tube run, which stand whether or not its files do.
constexpr CSizeEquip::RgdxFileLinks kFileLinks = {
    kErrorFileExtension, kDeckExtension, kOutputExtension, kLinkErrors,
    kLinkInput,          kLinkOutput,    rgdx_text::kLinkFolder};
constexpr bool kLinksOnlyWithErrorsFile = false;

}  // namespace

int CHxObj::hxrgdx_get_results() {
  char result_path[kFileLen] = {};
  if (!hxrgdx_result_path(kFileLinks, kLinksOnlyWithErrorsFile, kResultExtension, result_path))
    return 0;
  return hxrgdx_load_results(result_path);
}

int CHxObj::hxrgdx_ErrWarnFileExists() {
  hxrgdx_add_file_links(kFileLinks, kLinksOnlyWithErrorsFile);
  return 1;
}

int CHxObj::hxrgdx_load_results(const char* result_file) {
  CRGDXSHTXINTOUTObj reader(result_file);
  int fatal_errors = 0;
  const bool readable = reader.IsValid() && reader.Diag().Get_diag_numoffatalerrors(fatal_errors);
  const RgdxResultTexts texts = {kMsgNoResultFile, kMsgResultUnreadable, kMsgResultErrors};
  if (!hxrgdx_result_usable(result_file, readable, fatal_errors, texts)) return 0;

  // Taken whole or not at all: the record changes only when the result
  // gives the exchanger's geometry, and every value it gives is usable. Of
  // the nine values a result can give, one it does not give is no design:
  // it is not written, so what was stored before the run stays (and nothing
  // stands where nothing was), never a built-in default.
  HX_INFO taken = *record;
  const CRGDXSHTXINTOUTObj_GEOX& geox = reader.Geox();
  std::vector<const char*> missing;
  char tema[sizeof taken.tema_type] = {};
  std::memset(taken.tema_type, 0, sizeof taken.tema_type);
  if (geox.Get_geox_Shell_type_TEMA(tema, sizeof tema)) {
    std::memcpy(taken.tema_type, tema, sizeof tema);
  } else {
    missing.push_back(kResultTema);
  }
  bool geometry = false;
  using Count = bool (CRGDXSHTXINTOUTObj_GEOX::*)(int&) const;
  const struct {
    Count get;
    double* as_double;
    std::int32_t* as_int;
    const char* name;
  } counts[] = {
      {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_parallel, &taken.no_of_items, nullptr,
       kResultParallel},
      {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_series, &taken.no_of_shells, nullptr,
       kResultSeries},
      {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubepasses, nullptr,
       &taken.no_of_tube_passes, kResultTubePasses},
      {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubes, nullptr, &taken.no_of_tubes_per_shell,
       kResultTubes}};
  using Length = bool (CRGDXSHTXINTOUTObj_GEOX::*)(double&, char*, std::size_t) const;
  const struct {
    Length get;
    double* member;
    const char* name;
  } lengths[] = {{&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_length, &taken.tube_length,
                  kResultTubeLength},
                 {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_dia, &taken.shell_dia,
                  kResultShellDiameter},
                 {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_outsidedia, &taken.tube_od,
                  kResultTubeOd},
                 {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_pitch, &taken.tube_pitch,
                  kResultTubePitch}};
  for (const auto& entry : counts) {
    int value = 0;
    const bool given = (geox.*entry.get)(value);
    if (!given) missing.push_back(entry.name);
    if (entry.as_double != nullptr) *entry.as_double = given ? value : 0.0;
    if (entry.as_int != nullptr) *entry.as_int = given ? value : 0;
    geometry = geometry || given;
  }
  for (const auto& entry : lengths) {
    double value = 0.0;
    char units[kNameLen] = {};
    *entry.member = 0.0;
    if (!(geox.*entry.get)(value, units, sizeof units)) {
      missing.push_back(entry.name);
      continue;
    }
    // A length the item cannot hold in inches, or in the project's own
    // units, makes the file unreadable, as a negative or NaN one does.
    if (!hxrgdx_result_value(units, value, host_names::kUnitsInches, host_names::kUnitsMm)) {
      hxrgdx_result_usable(result_file, false, 0, texts);
      return 0;
    }
    *entry.member = value;
    geometry = true;
  }
  if (!geometry) {
    errors.Append(kMsgNoGeometry);
    if (!quiet) m_printf("%s", kMsgNoGeometry);
    return 0;
  }
  // The area of the program's design, per item as the shortcut's is: the
  // outside area of the tubes of every shell in series. Without one of its
  // factors there is none (an earlier design's area is no area of this one).
  taken.area = 0.0;
  if (taken.no_of_tubes_per_shell > 0 && taken.no_of_shells > 0.0 && taken.tube_od > 0.0 &&
      taken.tube_length > 0.0) {
    double od_feet = 0.0;
    double length_feet = 0.0;
    char scratch[kNameLen] = {};
    units_adjust(host_names::kUnitsInches, host_names::kUnitsFeet, taken.tube_od, &od_feet,
                 scratch, "", host_names::kUnitsModeAbsolute);
    units_adjust(host_names::kUnitsInches, host_names::kUnitsFeet, taken.tube_length,
                 &length_feet, scratch, "", host_names::kUnitsModeAbsolute);
    double area = taken.no_of_tubes_per_shell * taken.no_of_shells * kPi * od_feet * length_feet;
    if (!hxrgdx_result_value(host_names::kUnitsSf, area, host_names::kUnitsSf,
                             host_names::kUnitsM2)) {
      hxrgdx_result_usable(result_file, false, 0, texts);
      return 0;
    }
    taken.area = area;
  }
  hxrgdx_warn_missing_results(kWarnResultsMissing, missing);
  *record = taken;
  return 1;
}
