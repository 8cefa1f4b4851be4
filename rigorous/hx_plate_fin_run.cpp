// CHxPlateFinObj: the run of the plate-fin program: whether it runs, its
// set-up, the deck's general, process and stream sections, and the results.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvpstat.h"
#include "host/readrgdx.h"
#include "host/uomcv32.h"
#include "rigorous/hx_plate_fin_obj.h"
#include "rigorous/rgdx_stream_slots.h"
#include "rigorous/rgdx_card.h"
#include "rigorous/rgdx_text.h"

using namespace platefin_text;

namespace {

// Percent that every deck-writing status step reports.
constexpr int kStatusPercentDeck = 36;
// Launch mode that starts the program itself for an interactive user.
constexpr int kLaunchProgramItself = 1;
// Launch mode for any launch flag other than "YES".
constexpr int kLaunchThroughLauncher = 0;

// The card-address database path of the plate-fin run, between its set-up
// and its deck writers.
char g_plfx_card_db_path[kFileLen];

// True when the text plus its terminator fits, e.g. 259 characters fit a 260-byte buffer.
bool Fits(const std::string& text, std::size_t size) { return text.size() + 1 <= size; }

}  // namespace

// Whether the program runs ---------------------------------------------------------------

int CHxPlateFinObj::Size() {
  // A connector naming a stream the document does not hold was refused with
  // an error: the outside program is not run on the streams left.
  if (!GetLastInfo() || ConnectorStreamMissing()) return 0;
  return hxplatefin_do_sizing();
}

// Cases are taken in order: core item, known volume, volume from three dimensions, and only then a
// program run.
int CHxPlateFinObj::hxplatefin_do_sizing() {
  if (IsCoreItem()) return 1;
  // A positive volume already present is kept and no run is made.
  if (exch_volume > 0.0) return 1;
  // Dimensions in inches are turned into feet before multiplying, e.g. 120 x 24 x 36 in gives 10 x
  // 2 x 3 = 60 cubic feet.
  if (exch_length > 0.0 && exch_width > 0.0 && exch_depth > 0.0) {
    char scratch[kNameLen] = {};
    double length = 0.0, width = 0.0, depth = 0.0;
    units_adjust(kUnitsInches, kUnitsFeet, exch_length, &length, scratch, "", kUnitsModeAbsolute);
    units_adjust(kUnitsInches, kUnitsFeet, exch_width, &width, scratch, "", kUnitsModeAbsolute);
    units_adjust(kUnitsInches, kUnitsFeet, exch_depth, &depth, scratch, "", kUnitsModeAbsolute);
    exch_volume = length * width * depth;
    // Fails if the product does not come out positive after conversion.
    return exch_volume > 0.0 ? 1 : 0;
  }
  char card_db_path[kFileLen] = {};
  char deck_name[kFileLen] = {};
  // PLFXInitialize fills the two buffers only when it returns 1.
  const int ready = PLFXInitialize(card_db_path, deck_name);
  if (!quiet) m_messageBox(nullptr, kMsgWillRun, kBoxCaption, MB_OK);
  // With an empty path or deck name no program is started and the set-up's result is passed on.
  if (ready != 1 || card_db_path[0] == '\0' || deck_name[0] == '\0') return ready;
  const int mode = SameTextIgnoringCase(launch_flag, kFlagYes) ? kLaunchProgramItself
                                                                : kLaunchThroughLauncher;
  char program[kNameLen];
  // A writable copy of the program name, cut to kNameLen - 1 characters, for RGDXSize.
  std::snprintf(program, sizeof program, "%s", kProgram);
  const int result = RGDXSize(card_db_path, deck_name, program, mode);
  // The run's result goes to RGDXTerminate and is also the sizing's result.
  RGDXTerminate(result);
  return result;
}

// Set-up of a run --------------------------------------------------------------------------

int CHxPlateFinObj::PLFXInitialize(char* card_db_path, char* deck_name) {
  // Checks run from cheapest to costliest; any failure returns 0 with both output buffers
  // untouched.
  char source_dir[kFileLen] = {};
  const rgdx::FolderRead source =
      rgdx::ReadInstallFolder(kSourceDirKey, source_dir, sizeof source_dir);
  // Built before the folder is checked, but used only once the folder was found and fits.
  const std::string path = std::string(source_dir) + "\\" + kCardDatabaseName;
  if (source == rgdx::FolderRead::kMissing) {
    hxrgdx_notice(kMsgNoSourceDir);
    hxrgdx_notice(rgdx_text::kMsgNoSourceDirSetting);
    return 0;
  }
  // A folder cut while reading, or a full path that with its terminator would not fit the kFileLen
  // buffer, refuses the run.
  if (source == rgdx::FolderRead::kTooLong || !Fits(path, sizeof g_plfx_card_db_path)) {
    // Room for the message and the long path together; snprintf cuts anything longer.
    char notice[2 * kFileLen];
    std::snprintf(notice, sizeof notice, rgdx_text::kMsgPathTooLong, path.c_str());
    hxrgdx_notice(notice);
    return 0;
  }
  char deck[kFileLen] = {};
  // Gets the deck's file name with the .PLI extension.
  if (!hxrgdx_RGDX_getfilename(kDeckExtension, deck)) return 0;
  // Nothing of the earlier run is touched for a run that would be refused.
  const int mode = SameTextIgnoringCase(launch_flag, kFlagYes) ? kLaunchProgramItself
                                                                : kLaunchThroughLauncher;
  if (!hxrgdx_run_ready(kProgram, mode, deck)) return 0;
  {
    // The database object lives only in this block, so it is gone before the layout note and the
    // run start.
    CkvSysODB card_db(user_instance, path.c_str(), 0);
    if (!card_db.Exists()) {
      hxrgdx_notice(kMsgNoCardDatabase);
      return 0;
    }
  }
  hxrgdx_note_card_layout(path.c_str());
  // Pairs the deck could not be written for are known before the earlier
  // run's files go.
  if (!CheckStreamInfo()) return 0;
  if (!hxrgdx_begin_run(RGDXAppPLFX, kResultDatabase, kMsgNoResultDatabase)) return 0;
  // Zero-filled first so the whole buffer can be copied out below; Fits already showed the path
  // and terminator fit.
  std::memset(g_plfx_card_db_path, 0, sizeof g_plfx_card_db_path);
  std::memcpy(g_plfx_card_db_path, path.c_str(), path.size() + 1);
  // Copies the full kFileLen buffer, so the caller's card_db_path must be at least that long.
  std::memcpy(card_db_path, g_plfx_card_db_path, sizeof g_plfx_card_db_path);
  std::memcpy(deck_name, deck, sizeof deck);
  return 1;
}

int CHxPlateFinObj::PLFXSize() {
  WriteStatus(kStatusPercentDeck, kStatusAddingProgram);
  int start = 0, end = 0;
  char just[rgdx::kCardTextLen + 1] = {};
  char card_no[rgdx::kCardTextLen + 1] = {};
  hxrgdx_get_SC_EC_JUST_cardno(kSectionTrial, kSectionTrial, kFieldProgramStart, &start, &end,
                               just, card_no);
  return 0;
}

// Deck sections -------------------------------------------------------------------------------

int CHxPlateFinObj::hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) {
  // After a missing card address the writer notes it in notes and every later call does nothing,
  // so one Ok check at the end covers the whole section.
  rgdx::CardWriter card(deck, card_db, section, notes);
  WriteStatus(kStatusPercentDeck, kStatusAddingProgram);
  // Literal always starts a new card and writes its text right after the card number and padding.
  card.Literal(kFieldProgramStart, kProgramLiteral);
  card.End();
  WriteStatus(kStatusPercentDeck, kStatusOutputOptions);
  card.Literal(kFieldProgramDefault, kProgramDefaultLiteral);
  card.End();
  WriteStatus(kStatusPercentDeck, kStatusItemNumber);
  // The first Field starts a card, so item number and job title share one card, written by the End
  // after the title.
  card.Field(kFieldItemNumber, kValueItemNumber, 'c');
  WriteStatus(kStatusPercentDeck, kStatusJobTitle);
  // One buffer serves the job title and then the description.
  char text[kRgdxValueLen] = {};
  hxrgdx_obtain_job_title(text);
  card.Field(kFieldJobTitle, text, 'c');
  card.End();
  WriteStatus(kStatusPercentDeck, kStatusJobDescription);
  hxrgdx_obtain_job_desc(text);
  card.Field(kFieldJobDescription, text, 'c');
  card.End();
  if (!card.Ok()) return 0;
  WriteStatus(kStatusPercentDeck, kStatusGeneralDone);
  return 1;
}

template <class PairWriter>
int CHxPlateFinObj::ForEachPair(PairWriter write) {
  // Counts are checked first so GetTextAt(i) on an outlet list always has a partner.
  if (!CheckStreamInfo()) return 0;
  int result = 1;
  int number = 0;
  const struct {
    const CStrList* inlets;
    const CStrList* outlets;
  } sides[] = {{&hot_inlets, &hot_outlets}, {&cold_inlets, &cold_outlets}};
  for (const auto& side : sides) {
    for (int i = 0; i < side.inlets->GetLength(); ++i) {
      result = write(side.inlets->GetTextAt(i), side.outlets->GetTextAt(i), ++number);
      // A card the layout lacks fails every pair alike: the deck stops here.
      if (!result) return 0;
    }
  }
  // Returns 1 when there are no pairs at all.
  return result;
}

int CHxPlateFinObj::hxrgdx_info_proc_ok(FILE* deck, char* card_db) {
  return ForEachPair([&](const char* inlet, const char* outlet, int number) {
    return hxrgdx_info_proc_for_one_rgdxstream(deck, card_db, inlet, outlet, number);
  });
}

int CHxPlateFinObj::hxrgdx_info_stre_ok(FILE* deck, char* card_db) {
  return ForEachPair([&](const char* inlet, const char* outlet, int number) {
    return hxrgdx_info_mainandphysical_property_ok(deck, card_db, inlet, outlet, number);
  });
}

int CHxPlateFinObj::hxrgdx_info_proc_for_one_rgdxstream(FILE* deck, char* card_db_path,
                                                        const char* inlet, const char* outlet,
                                                        int pair_number) {
  RgdxPairTexts pair;
  // A refused flow fails this pair, and through ForEachPair the rest of the deck.
  if (hxrgdx_get_info_proc_for_one_rgdxstream(inlet, outlet, pair) == rgdx::kFlowRefused) return 0;
  const std::string number = std::to_string(pair_number);
  // A null inlet or outlet counts as empty text in the joined stream name.
  const std::string name =
      std::string(inlet != nullptr ? inlet : "") + rgdx_text::kStreamNameJoin +
      (outlet != nullptr ? outlet : "");
  WriteStatus(kStatusPercentDeck, (kStatusPairStart + number + ".").c_str());
  rgdx::CardWriter card(deck, card_db_path, kSectionHotSide, notes);
  // The first column groups fields into cards: WriteRows ends a card whenever it changes, giving
  // three cards; a null status writes no status line.
  const rgdx::CardRow rows[] = {
      {1, nullptr, kFieldGeneralInfo, kValueProcessCard, 'c'},
      {1, kStatusUnits, kFieldUnits, kValueEnglishUnits, 'c'},
      {1, kStatusStreamName, kFieldStreamName, name.c_str(), 'c'},
      {2, kStatusStreamIdentifier, kFieldStreamIdentifier, number.c_str(), 'c'},
      {2, kStatusMassFlow, kFieldTotalMassFlow, pair.mass_flow, 'f'},
      {2, kStatusInletVf, kFieldInletVaporFraction, pair.vf_in, 'f'},
      {2, kStatusOutletVf, kFieldOutletVaporFraction, pair.vf_out, 'f'},
      {2, kStatusComposition, kFieldComposition, kValueComposition, 'c'},
      {3, kStatusInletTemperature, kFieldInletTemperature, pair.t_in, 'f'},
      {3, kStatusOutletTemperature, kFieldOutletTemperature, pair.t_out, 'f'},
      {3, kStatusInletPressure, kFieldInletPressure, pair.p_in, 'f'},
      {3, kStatusPressureDrop, kFieldPressureDrop, pair.pressure_drop, 'f'},
      // The process lines carry no fouling resistance: its columns stay blank.
      {3, kStatusFouling, kFieldFoulingResistance, "", 'f'},
  };
  rgdx::WriteRows(card, rows, std::size(rows), kStatusPercentDeck);
  // WriteRows' own result is ignored; the writer's state after all rows decides.
  if (!card.Ok()) return 0;
  WriteStatus(kStatusPercentDeck, (kStatusPairDone + number + ".").c_str());
  return 1;
}

// Results ----------------------------------------------------------------------------------------

namespace {

// The links of a plate-fin run, added only when the program left its
// errors file.
constexpr CSizeEquip::RgdxFileLinks kFileLinks = {kErrorFileExtension, kDeckExtension,
                                                  kOutputExtension,    kLinkErrors,
                                                  kLinkInput,          kLinkOutput,
                                                  kLinkFolder};
// Links are added only when the errors file exists.
constexpr bool kLinksOnlyWithErrorsFile = true;

}  // namespace

int CHxPlateFinObj::hxrgdx_get_results() {
  char result_path[kFileLen] = {};
  // Builds the result path with the .PLF extension; failure leaves the dimensions as they were.
  if (!hxrgdx_result_path(kFileLinks, kLinksOnlyWithErrorsFile, kResultExtension, result_path))
    return 0;
  return hxrgdx_load_results(result_path);
}

int CHxPlateFinObj::hxrgdx_ErrWarnFileExists() {
  return hxrgdx_add_file_links(kFileLinks, kLinksOnlyWithErrorsFile);
}

int CHxPlateFinObj::hxrgdx_load_results(const char* result_file) {
  CRGDXPLFXINTOUTObj reader(result_file);
  const RgdxResultTexts texts = {kMsgNoResultFile, kMsgResultUnreadable, kMsgResultErrors};
  const bool readable = reader.IsValid();
  // The error count is asked only of a reader that opened the file.
  if (!hxrgdx_result_usable(result_file, readable,
                            readable ? reader.Cont().Get_cont_numoferrors() : 0, texts))
    return 0;
  using Getter = int (CRGDXPLFXINTOUTObj_GEOX::*)(double&, char*, std::size_t) const;
  // Each value in the member's units and in the metric units it is written
  // in.
  const struct {
    Getter get;
    double* member;
    const char* units;
    const char* metric;
    const char* name;
  } values[] = {
      {&CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchLength, &exch_length, kUnitsInches, kUnitsMetre,
       kResultLength},
      {&CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchWidth, &exch_width, kUnitsInches, kUnitsMetre,
       kResultWidth},
      {&CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchDepth, &exch_depth, kUnitsInches, kUnitsMetre,
       kResultDepth},
      {&CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchVolume, &exch_volume, kUnitsCf, kUnitsM3,
       kResultVolume}};
  // Taken whole or not at all: a result that gives no volume leaves the
  // item as it was.
  double taken[std::size(values)] = {exch_length, exch_width, exch_depth, exch_volume};
  // Names of the values the file lacks, for one warning after a successful load.
  std::vector<const char*> missing;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    double value = 0.0;
    char units[kNameLen] = {};
    // A getter returning 0 means the value is absent: its old value stays in taken.
    if (!(reader.Geox().*values[i].get)(value, units, sizeof units)) {
      missing.push_back(values[i].name);
      continue;
    }
    // A value no double holds in the member's units, or in the project's
    // own, makes the file unreadable, as a negative or NaN one does.
    if (!hxrgdx_result_value(units, value, values[i].units, values[i].metric)) {
      // Reported through the same texts as an unreadable file, and no member has changed yet.
      hxrgdx_result_usable(result_file, false, 0, texts);
      return 0;
    }
    taken[i] = value;
  }
  // With no positive volume but three positive dimensions, the volume is derived in feet, e.g. 60
  // x 12 x 24 in gives 5 x 1 x 2 = 10 cubic feet.
  double volume = taken[3];
  if (!(volume > 0.0) && taken[0] > 0.0 && taken[1] > 0.0 && taken[2] > 0.0) {
    double feet[3] = {};
    char scratch[kNameLen] = {};
    for (int i = 0; i < 3; ++i)
      units_adjust(kUnitsInches, kUnitsFeet, taken[i], &feet[i], scratch, "", kUnitsModeAbsolute);
    volume = feet[0] * feet[1] * feet[2];
  }
  // The negated comparison also catches a NaN volume.
  if (!(volume > 0.0) || !std::isfinite(volume)) {
    errors.Append(kMsgNoVolume);
    if (!quiet) m_printf("%s", kMsgNoVolume);
    return 0;
  }
  // Warned only once the load succeeds; the missing values keep their earlier values.
  hxrgdx_warn_missing_results(kWarnResultsMissing, missing);
  // All four members change together here and nowhere earlier in the load.
  exch_length = taken[0];
  exch_width = taken[1];
  exch_depth = taken[2];
  exch_volume = volume;
  return 1;
}
