// CHxObj: the run of the shell-and-tube program: set-up, the pre-check of
// streams, sides and duty, the file links and the results read back.
#include <cmath>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_rgdx_text.h"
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
    m_printf("%s", rgdx_text::kMsgNoSourceDir);
    return 0;
  }
  const std::string path = std::string(source_dir) + "\\" + kCardDatabaseName;
  if (source == rgdx::FolderRead::kTooLong || path.size() + 1 > kFileLen) {
    m_printf(rgdx_text::kMsgPathTooLong, path.c_str());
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
      m_printf("%s", kMsgNoCardDatabase);
      return 0;
    }
  }
  Status(kStatusPercentSetUp, kStatusGettingScreenInfo);
  if (!hxrgdx_screen_info()) return 0;
  Status(kStatusPercentChecked, kStatusGotScreenInfo);

  if (!hxrgdx_delete_previous_RGDX_files(RGDXAppSHTX)) return 0;
  CkvODB results(user_instance, kResultDatabase, 1);
  if (results.Exists()) results.Delete();
  if (!results.Create()) {
    m_printf("%s", kMsgNoResultDatabase);
    return 0;
  }
  std::memcpy(card_db, shtx_card_db_path, sizeof shtx_card_db_path);
  std::memcpy(deck_file, deck, sizeof deck);
  return 1;
}

int CHxObj::hxrgdx_screen_info() {
  HX_INFO& info = *record;
  if (info.hx_model_type != HX_MODEL_HOT_COLD) {
    m_printf("%s", kMsgNeedsHotAndCold);
    return 0;
  }
  if (!hx_stp_get_stream_data(HX_MODEL_HOT_COLD)) return 0;
  Status(kStatusPercentChecked, kStatusDesignStart);
  if (!hx_fluid(HX_MODEL_HOT_COLD)) {
    m_printf("%s", kMsgSidesNotProper);
    return 0;
  }
  Status(kStatusPercentChecked, kStatusSidesAssigned);
  info.duty = std::fabs(info.duty);
  if (info.duty == 0.0) hxst1_calculate_duty();
  // A duty that is no number is no duty either.
  if (info.duty == 0.0 || !std::isfinite(info.duty)) {
    m_printf("%s", kMsgNoDuty);
    return 0;
  }
  return 1;
}

// Results --------------------------------------------------------------------------------

int CHxObj::hxrgdx_get_results() {
  hxrgdx_ErrWarnFileExists();
  char result_name[kFileLen] = {};
  char result_path[kFileLen] = {};
  if (!hxrgdx_RGDX_getfilename(kResultExtension, result_name) ||
      !hxrgdx_run_path(result_name, result_path))
    return 0;
  return hxrgdx_load_results(result_path);
}

int CHxObj::hxrgdx_ErrWarnFileExists() {
  const RgdxFileLinks links = {kErrorFileExtension, kDeckExtension, kOutputExtension, kLinkErrors,
                               kLinkInput, kLinkOutput, rgdx_text::kLinkFolder};
  // The links stand after every run that reached the program, files or not.
  hxrgdx_add_file_links(links, false);
  return 1;
}

int CHxObj::hxrgdx_load_results(const char* result_file) {
  CRGDXSHTXINTOUTObj reader(result_file);
  char message[2 * kFileLen] = {};
  int fatal_errors = 0;
  // A run that left no readable results is a failure, never "0 errors".
  if (!reader.IsValid() || !reader.Diag().Get_diag_numoffatalerrors(fatal_errors)) {
    const char* name = std::strrchr(result_file, '/');
    std::snprintf(message, sizeof message, kMsgNoResultFile,
                  name != nullptr ? name + 1 : result_file);
  } else if (fatal_errors > 0) {
    std::snprintf(message, sizeof message, kMsgResultErrors, fatal_errors);
  }
  if (message[0] == '\0') {
    // Taken whole or not at all: the record changes only when the result
    // gives the exchanger's geometry.
    HX_INFO taken = *record;
    const CRGDXSHTXINTOUTObj_GEOX& geox = reader.Geox();
    char tema[sizeof taken.tema_type] = {};
    if (geox.Get_geox_Shell_type_TEMA(tema, sizeof tema))
      std::memcpy(taken.tema_type, tema, sizeof tema);
    bool geometry = false;
    using Count = bool (CRGDXSHTXINTOUTObj_GEOX::*)(int&) const;
    const struct {
      Count get;
      double* as_double;
      std::int32_t* as_int;
    } counts[] = {{&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_parallel, &taken.no_of_items, nullptr},
                  {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_series, &taken.no_of_shells, nullptr},
                  {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubepasses, nullptr, &taken.no_of_tube_passes},
                  {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubes, nullptr, &taken.no_of_tubes_per_shell}};
    using Length = bool (CRGDXSHTXINTOUTObj_GEOX::*)(double&, char*, std::size_t) const;
    const struct {
      Length get;
      double* member;
    } lengths[] = {{&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_length, &taken.tube_length},
                   {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_dia, &taken.shell_dia},
                   {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_outsidedia, &taken.tube_od},
                   {&CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_pitch, &taken.tube_pitch}};
    for (const auto& entry : counts) {
      int value = 0;
      if (!(geox.*entry.get)(value)) continue;
      if (entry.as_double != nullptr) *entry.as_double = value;
      if (entry.as_int != nullptr) *entry.as_int = value;
      geometry = true;
    }
    for (const auto& entry : lengths) {
      double value = 0.0;
      char units[kNameLen] = {};
      if (!(geox.*entry.get)(value, units, sizeof units)) continue;
      char scratch[kNameLen] = {};
      // A value that does not fit a double in inches is not taken.
      if (!units_adjust(units, kUnitsInches, value, &value, scratch, "", kUnitsModeAbsolute) ||
          !std::isfinite(value) || !(value > 0.0))
        continue;
      *entry.member = value;
      geometry = true;
    }
    if (geometry) {
      *record = taken;
      return 1;
    }
    std::snprintf(message, sizeof message, "%s", kMsgNoGeometry);
  }
  errors.Append(message);
  if (!quiet) m_printf("%s", message);
  return 0;
}
