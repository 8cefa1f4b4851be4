// CHxObj result writers: the exchanger's process parameters and each model's
// design results copied from the record into the item's component record.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "exchangers/hx_request_text.h"
#include "framework/host_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"

namespace {

// Units and modes of the units call.
using host_names::kUnitsDegC;
using host_names::kUnitsHp;
using host_names::kUnitsInches;
using host_names::kUnitsKpa;
using host_names::kUnitsKw;
using host_names::kUnitsM2;
using host_names::kUnitsMetre;
using host_names::kUnitsMm;
using host_names::kUnitsModeDifference;
using host_names::kUnitsSf;
using host_names::kUnitsWatt;
using hx_design_text::kUnitsU;
using hx_text::kUnitsFilmMetric;
using hx_text::kUnitsFouling;
using hx_text::kUnitsFoulingMetric;
using hx_text::kUnitsUa;
using hx_text::kUnitsUaMetric;

// How a result is stored.
enum class Form { kPair, kNumber, kCount, kText };

// One result slot: the record field, the form, and the English and metric
// units of a unit pair (the units text of a plain number).
struct ResultRow {
  // The slot written in the component record.
  const char* slot;
  Form form;
  // Field of a pair, of a plain number, or of a count held as a double.
  double HX_INFO::*number = nullptr;
  // Field of a count held as a 32-bit integer; when set, it is read in place of number.
  std::int32_t HX_INFO::*count = nullptr;
  // Field of a text result.
  char (HX_INFO::*text)[kNameLen] = nullptr;
  // English units of a pair, or the only units text of a plain number.
  const char* english = "";
  // Metric units of a pair; unused by the other forms.
  const char* metric = "";
};

// A pair is written through WriteAsStored with its English value and both units.
constexpr ResultRow Pair(const char* slot, double HX_INFO::*field, const char* english,
                         const char* metric) {
  return {.slot = slot, .form = Form::kPair, .number = field, .english = english,
          .metric = metric};
}
// A count held as a double is written as a whole number, like an integer one.
constexpr ResultRow Count(const char* slot, double HX_INFO::*field) {
  return {.slot = slot, .form = Form::kCount, .number = field};
}
constexpr ResultRow Count(const char* slot, std::int32_t HX_INFO::*field) {
  return {.slot = slot, .form = Form::kCount, .count = field};
}
constexpr ResultRow Text(const char* slot, char (HX_INFO::*field)[kNameLen]) {
  return {.slot = slot, .form = Form::kText, .text = field};
}
// A plain number keeps its units in the english field and has no metric form.
constexpr ResultRow Number(const char* slot, double HX_INFO::*field, const char* units) {
  return {.slot = slot, .form = Form::kNumber, .number = field, .english = units};
}


// Results of the model writers.
constexpr ResultRow kItems = Count(hx_text::kSlotNumberItems, &HX_INFO::no_of_items);
// The area in SF or M2. WriteArea builds the same row for any other area slot.
constexpr ResultRow kArea = Pair(hx_text::kSlotHeatTransferArea, &HX_INFO::area, kUnitsSf, kUnitsM2);
// The same area field under another slot, written by the evaporator writer.
constexpr ResultRow kSurfaceArea = Pair("CpSurfaceArea", &HX_INFO::area, kUnitsSf, kUnitsM2);
constexpr ResultRow kShellPasses = Count(hx_text::kSlotNumberShellPasses, &HX_INFO::no_of_shell_passes);
constexpr ResultRow kShells = Count(hx_text::kSlotNumberShells, &HX_INFO::no_of_shells);
constexpr ResultRow kTubePasses = Count(hx_text::kSlotNumberTubePasses, &HX_INFO::no_of_tube_passes);
constexpr ResultRow kTubesPerShell =
    Count(hx_text::kSlotNumberTubesPerShell, &HX_INFO::no_of_tubes_per_shell);
constexpr ResultRow kFins = Count(hx_text::kSlotNumberFins, &HX_INFO::fin_pitch);
// Tube length in inches or mm for the extended slot. kTubeLength writes the same field with metres
// as its metric unit.
constexpr ResultRow kTubeLengthExtended =
    Pair(hx_text::kSlotTubeLengthExtended, &HX_INFO::tube_length, kUnitsInches, kUnitsMm);
constexpr ResultRow kTubeLength = Pair(hx_design_text::kAcNameTubeLength, &HX_INFO::tube_length, kUnitsInches, kUnitsMetre);
constexpr ResultRow kTubePitchSymbol = Text(hx_text::kSlotTubePitchSymbol, &HX_INFO::tube_pitch_symbol);
constexpr ResultRow kTubePitch = Pair(hx_design_text::kAcNameTubePitch, &HX_INFO::tube_pitch, kUnitsInches, kUnitsMm);
constexpr ResultRow kTubeOd = Pair(hx_text::kSlotTubeOutsideDiameter, &HX_INFO::tube_od, kUnitsInches, kUnitsMm);
constexpr ResultRow kTubeWall = Pair(hx_design_text::kSlotTubeWall, &HX_INFO::tube_thickness, kUnitsInches, kUnitsMm);
constexpr ResultRow kShellDiameter = Pair(hx_text::kSlotShellDiameter, &HX_INFO::shell_dia, kUnitsInches, kUnitsMm);
// Plates are a plain number with no units, written only when above 0.
constexpr ResultRow kPlates = Number(hx_text::kSlotNumberPlates, &HX_INFO::no_of_plates, "");
constexpr ResultRow kPlateMaterial = Text(hx_text::kSlotPlateMaterial, &HX_INFO::plate_material);
// Written in this order, after the geometry, by the shell-and-tube and reboiler writers. Each row
// is written only when above 0 or not empty.
constexpr ResultRow kThermalTail[] = {
    Text(hx_text::kScreenDesignMethod, &HX_INFO::design_method),
    Number(hx_text::kCritOverdesign, &HX_INFO::overdesign_factor, ""),
    Pair(hx_text::kSlotShellHtc, &HX_INFO::shell_htc, kUnitsU, kUnitsFilmMetric),
    Pair(hx_text::kSlotShellFouling, &HX_INFO::shell_fouling, kUnitsFouling, kUnitsFoulingMetric),
    Pair(hx_text::kSlotTubeHtc, &HX_INFO::tube_htc, kUnitsU, kUnitsFilmMetric),
    Pair(hx_text::kSlotTubeFouling, &HX_INFO::tube_fouling, kUnitsFouling, kUnitsFoulingMetric),
    Pair(hx_text::kSlotRawArea, &HX_INFO::raw_area, kUnitsSf, kUnitsM2),
    Pair(hx_text::kSlotAreaWithOverdesign, &HX_INFO::area_with_overdesign, kUnitsSf, kUnitsM2),
};

// Air-cooler results, in writing order.
constexpr ResultRow kAirCoolerResults[] = {
    Pair(hx_design_text::kAcNameTubeLength, &HX_INFO::tube_length, kUnitsInches, kUnitsMm),
    Pair(hx_design_text::kAcNameBayWidth, &HX_INFO::bay_width, kUnitsInches, kUnitsMm),
    Count(hx_text::kSlotNumberItems, &HX_INFO::no_of_items),
    Count(hx_design_text::kAcNameBays, &HX_INFO::no_of_bays),
    Count("CpNumberFansPerBay", &HX_INFO::fans_per_bay),
    Count(hx_design_text::kAcNameTubeRows, &HX_INFO::no_of_tube_rows),
    Pair(hx_design_text::kAcNameTubeOd, &HX_INFO::tube_od, kUnitsInches, kUnitsMm),
    Pair(hx_design_text::kAcNameTubeWall, &HX_INFO::tube_thickness, kUnitsInches, kUnitsMm),
    Count(hx_design_text::kAcNameFinPitch, &HX_INFO::fin_pitch),
    Pair(hx_design_text::kAcNameTubePitch, &HX_INFO::tube_pitch, kUnitsInches, kUnitsMm),
    Pair(hx_design_text::kAcNamePowerPerFan, &HX_INFO::power_per_fan, kUnitsHp, kUnitsKw),
    Pair(hx_design_text::kAcNameFinHeight, &HX_INFO::fin_height, kUnitsInches, kUnitsMm),
};
// Written first by the air-cooler writer, so the minimum-area note can read it back.
constexpr ResultRow kAirCoolerArea = Pair(hx_design_text::kAcNameArea, &HX_INFO::area, kUnitsSf, kUnitsM2);

// The default wall is not written by the shell-and-tube writer (INCHES).
constexpr double kDefaultWall = 0.125;
// Below this correction factor the configuration is questionable.
constexpr double kLowCorrectionFactor = 0.8;

// Process parameters and design slots.
constexpr const char* kSlotShellFluid = "_Shell fluid";
constexpr const char* kSlotTubeFluid = "_Tube fluid";
constexpr const char* kSlotUtility = "Utility";
constexpr const char* kSlotOperatingShell = "CpOperatingTemperatureShell";
constexpr const char* kSlotOperatingTube = "CpOperatingTemperatureTube";
constexpr const char* kSlotAllowResize = "CpAllowResize";
constexpr const char* kSlotDesignP = "CpDesignGaugePressure";
constexpr const char* kSlotDesignT = "CpDesignTemperature";
constexpr const char* kSlotNote = "Note";
// The three TEMA letter slots, filled in order from the first three characters of the TEMA type.
constexpr const char* kSlotTemaLetters[] = {hx_text::kSlotFrontEndTEMAType, hx_text::kSlotShellTEMAType,
                                            hx_text::kSlotRearEndTEMAType};
constexpr const char* kSlotTema = hx_text::kSlotTEMAType;
constexpr const char* kSlotThermosiphon = "CpThermosiphonType";
constexpr const char* kSlotDesignTool = "CpHeatExchangerDesignTool";
// Marks a block designed by the outside program; WriteRigorousExtras writes it.
constexpr const char* kDesignToolOutside = "E";
// Takes the block's own tube design temperature. kSlotAirDesignT takes the tube inlet temperature
// when the block has none.
constexpr const char* kSlotAirDesignTGiven = "CpDesignTemperatureInletFirstService";
constexpr const char* kSlotAirDesignT = "CpDesignTemperatureInlet";
// Holds the tube design pressure as gauge, whether it came from the block or was worked out.
constexpr const char* kSlotAirDesignP = "CpDesignGaugePressureFirstService";
constexpr const char* kSlotHeight = "CpHeight";
constexpr const char* kBlockHeight = "Height";
constexpr const char* kSlotTubeMaterialAir = "CpTubeMaterialFirstService";

// A thermosiphon reboiler's type from its TEMA type.
struct ThermosiphonType {
  // Matched to the whole TEMA type without regard to case.
  const char* tema;
  const char* type;
};
// A TEMA type of bem, for instance, writes V-FXD. A type not listed writes no thermosiphon type.
constexpr ThermosiphonType kThermosiphonTypes[] = {
    {"BJS", "H-FLOT"}, {"BJM", "H-FXD"}, {"BJU", "H-UTUB"}, {"BEM", "V-FXD"}};

// Extras of a block designed by the outside shell-and-tube program.
struct RigorousExtra {
  // The item's slot that receives the block's value.
  const char* slot;
  // The block's slot the value is read from.
  const char* block_slot;
  bool length;  // a unit pair in INCHES / MM; else a text
};
// Each extra is copied from the block only when the item holds no value of its own in the slot.
constexpr RigorousExtra kRigorousExtras[] = {
    {"CpTubeSheetThickness", "Tube sheet thickness", true},
    {"CpTubeCorrosionAllowance", "Tube corrosion allowance", true},
    {"CpShellCorrosionAllowance", "Shell corrosion allowance", true},
    {"CpTubeSealType", "Tube seal type", false},
    {"CpExpansionJointYN", "Expansion joint", false},
    {hx_design_text::kSlotTubeMaterial, hx_design_text::kSlotTubeMaterialAlt, false},
    {"CpShellMaterial", "Shell Material", false},
};

// Decimals of the area in the minimum-area note (those of "%f").
constexpr int kNoteAreaDecimals = 6;

// Progress lines of the writers.
constexpr int kPercentParameters = 90;
constexpr int kPercentResults = 91;

// One result in its form, when its value is above 0 (a text: not empty).
// A count no int holds is not written as digits cut to fit: `owner` lists it
// as an error and the slot keeps what it held.
void WriteResult(CSizeEquip& owner, CkvValueObject* comp, const HX_INFO& info,
                 const ResultRow& row) {
  // Each form checks its own emptiness, so a zero, negative or empty result leaves what the slot
  // held.
  switch (row.form) {
    case Form::kText:
      if ((info.*row.text)[0] != '\0') comp->SetValue(row.slot, info.*row.text, 0);
      return;
    case Form::kCount: {
      // A count is taken from its integer field when one is set, else from its double field.
      const double value = row.count != nullptr ? info.*row.count : info.*row.number;
      if (value <= 0.0 || owner.CountBeyondLimit(row.slot, value)) return;
      char text[64];
      // The count is written as whole-number text, not as a number with units.
      data_access::FormatWholeNumber(value, text, sizeof text);
      comp->SetValue(row.slot, text, 0);
      return;
    }
    case Form::kNumber:
      // A plain number is written with its units text.
      if (info.*row.number > 0.0) comp->SetValue(row.slot, info.*row.number, row.english, 0);
      return;
    case Form::kPair:
      // The English units are given both as the value's units and as the English side of the
      // stored pair.
      if (info.*row.number > 0.0)
        owner.WriteAsStored(comp, row.slot, info.*row.number, row.english, row.english, row.metric);
      return;
  }
}

void Progress(int percent, const char* text) {
  status_write(percent, hx_text::kStatusModeSizing, text);
}

// Writes result rows of one item, each after its progress line when given.
class RowWriter {
 public:
  // The writer keeps references, so the owner and the record must outlive it. Each model writer
  // builds one on its stack.
  RowWriter(CSizeEquip& owner, CkvValueObject* comp, const HX_INFO& info)
      : owner_(owner), comp_(comp), info_(info) {}
  // A null progress skips the status line, for rows whose step was already announced or has none.
  void operator()(const char* progress, const ResultRow& row) const {
    if (progress != nullptr) Progress(kPercentResults, progress);
    WriteResult(owner_, comp_, info_, row);
  }

 private:
  CSizeEquip& owner_;
  CkvValueObject* comp_;
  const HX_INFO& info_;
};

// A null text never matches, and an empty prefix matches every other text. U-TUBE-2 starts with
// U-TUBE, for instance.
bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  return text != nullptr && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// Entry -----------------------------------------------------------------------------------

int CHxObj::SaveUtilityResource(char* entry_out, int& side_out) {
  // Outside a save, each call asks afresh.
  if (!save_utility.saving) return hx_util_get_utility_resource(entry_out, side_out);
  // Within a save the resource is sought once. The outcome, found or not, is kept for every later
  // call.
  if (!save_utility.known) {
    save_utility.found = hx_util_get_utility_resource(save_utility.entry, save_utility.side);
    save_utility.known = true;
  }
  // When no resource was found, the outputs keep what the caller put in them.
  if (save_utility.found) {
    CopyText(entry_out, kNameLen, save_utility.entry);
    side_out = save_utility.side;
  }
  return save_utility.found;
}

void CHxObj::hxst2(const char* database) {
  // Without a component record (a selection object) there is nowhere to write.
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  // The cache is cleared before and after the writers. A save never sees a resource sought in an
  // earlier one, and calls outside a save ask again.
  save_utility = SaveUtility{};
  save_utility.saving = true;
  // The record takes the component's name before any writer runs.
  CopyText(record->item_name, kNameLen, component_name);
  // stricmpwos gives 0 on a match. Air coolers take their own parameter and result writers; every
  // other item takes the general ones.
  if (stricmpwos(item_code, hx_text::kItemAirCooler) != 0) {
    Progress(kPercentParameters, hx_text::kStatusWritingPreliminary);
    hxst2_write_parameters(database);
    Progress(kPercentResults, hx_text::kStatusWritingDesignResults);
    hxst2_write_results(database);
    Progress(92, hx_text::kStatusCreatedDesignSummary);
  } else {
    Progress(kPercentParameters, hx_text::kStatusWritingProcessParameters);
    hxst2_write_parameters_air(database);
    Progress(92, hx_text::kStatusWritingDesignParameters);
    hxst2_write_results_2_air(database);
    Progress(93, hx_text::kStatusWritingPfdStreams);
  }
  Progress(95, hx_text::kStatusCompletedSizing);
  save_utility = SaveUtility{};
}


// Process parameters ----------------------------------------------------------------------

void CHxObj::WriteMeanDifference() {
  // Writes the uncorrected mean difference in the project's units, leaving the record's English
  // value unchanged.
  const HX_INFO& info = *record;
  // A mean difference of 0 or less writes nothing, and the stored value stays.
  if (info.lmtd <= 0.0) return;
  // Any unit_type but 1 writes DEG F.
  if (unit_type != 1) {
    comp_object->SetValue(hx_text::kSlotLmtdUncorrected, info.lmtd, hx_text::kUnitsDegF, 0);
    return;
  }
  // A mean temperature difference converts as a difference, as it is read
  // back; the record keeps its English value.
  double metric = info.lmtd;
  char scratch[64] = {};
  // In difference mode 18 DEG F becomes 10 DEG C, where an absolute conversion would give about
  // -7.8.
  units_adjust(hx_text::kUnitsDegF, kUnitsDegC, info.lmtd, &metric, scratch, "",
               kUnitsModeDifference);
  comp_object->SetValue(hx_text::kSlotLmtdUncorrected, metric, kUnitsDegC, 0);
}

// The fluids, utility, correction factor, operating temperatures, duty, mean difference, U and hot
// side are written in this order, each after its status line.
void CHxObj::hxst2_write_parameters(const char* /*database*/) {
  HX_INFO& info = *record;
  // A design that stopped before the sides were assigned has no fluid
  // classes or side temperatures to write: what is stored stays.
  const bool sides = SidesAssigned();
  Progress(kPercentParameters, hx_text::kStatusWritingShellFluid);
  if (sides) comp_object->SetValue(kSlotShellFluid, info.shell_fluid, 0);
  Progress(kPercentParameters, hx_text::kStatusWritingTubeFluid);
  if (sides) comp_object->SetValue(kSlotTubeFluid, info.tube_fluid, 0);

  Progress(kPercentParameters, hx_text::kStatusWritingUtilityFluid);
  char entry[kNameLen] = {};
  int side = 0;
  // The utility slot is written only when a resource was found; SaveUtilityResource asks only once
  // per save.
  if (SaveUtilityResource(entry, side)) comp_object->SetValue(kSlotUtility, entry, 0);

  Progress(kPercentParameters, hx_text::kStatusWritingCorrectionFactor);
  // A factor of 0 or less is none. One below 0.8, such as 0.75, is still written, after a warning.
  if (info.f_factor > 0.0) {
    if (info.f_factor < kLowCorrectionFactor) AddLowFWarning(info.f_factor);
    comp_object->SetValue(hx_design_text::kAcNameF, info.f_factor, "", 0);
  }

  // Each side's operating temperature is its hotter end.
  const double shell_t = info.shell_t_in > info.shell_t_out ? info.shell_t_in : info.shell_t_out;
  const double tube_t = info.tube_t_in > info.tube_t_out ? info.tube_t_in : info.tube_t_out;
  const struct {
    const char* slot;
    double value;
    bool shell;
  } operating[] = {{kSlotOperatingShell, shell_t, true}, {kSlotOperatingTube, tube_t, false}};
  for (const auto& row : operating) {
    // Without sides, neither operating temperature is written.
    if (!sides) break;
    // A side's hottest end without a temperature leaves its operating
    // temperature unknown: the other end's is milder.
    if (!HottestEndWithoutTemperature(row.shell, row.slot).empty()) continue;
    double value = row.value;
    // Any unit_type but 0 writes DEG C, converted as an absolute temperature: 212 becomes 100.
    if (unit_type != 0) {
      char scratch[64] = {};
      units_adjust(hx_text::kUnitsDegF, kUnitsDegC, row.value, &value, scratch, "",
                   hx_text::kUnitsModeAbsolute);
    }
    comp_object->SetValue(row.slot, value, unit_type != 0 ? kUnitsDegC : hx_text::kUnitsDegF, 0);
  }

  Progress(kPercentParameters, hx_text::kStatusWritingDuty);
  char duty_slot[kNameLen] = {};
  // The duty slot's name comes from GetNewSlotNameField. The value is stored in BTU/HR or W
  // through WriteAsStored.
  GetNewSlotNameField(hx_text::kSlotDuty, duty_slot);
  WriteAsStored(comp_object, duty_slot, info.duty, hx_text::kUnitsBtuPerHour,
                hx_text::kUnitsBtuPerHour, kUnitsWatt);
  Progress(kPercentParameters, hx_text::kStatusWritingLmtd);
  WriteMeanDifference();
  Progress(kPercentParameters, hx_text::kStatusWritingOverallU);
  // The outside program's design works out no U: none is stored for it.
  if (rgdx_outcome == RgdxOutcome::kNotRun) {
    WriteAsStored(comp_object, hx_text::kSlotOverallU, info.u_coeff, kUnitsU, kUnitsU,
                  kUnitsFilmMetric);
    // A UA that was neither given nor worked out is none: a stored one stays.
    if (info.ua > 0.0)
      WriteAsStored(comp_object, hx_text::kSlotUa, info.ua, kUnitsUa, kUnitsUa, kUnitsUaMetric);
  }
  // The hot side is written only when known.
  if (info.hot_side[0] != '\0') comp_object->SetValue(hx_text::kSlotHotSide, info.hot_side, 0);
}

// Writer choice -----------------------------------------------------------------------------

void CHxObj::hxst2_write_results(const char* database) {
  // A failed run of the outside program designed nothing: the record's
  // defaults are no results.
  if (rgdx_outcome == RgdxOutcome::kFailed) return;
  using Writer = void (CHxObj::*)(const char*);
  // Each row lists up to five item codes; a row with fewer leaves the rest null.
  const struct {
    const char* codes[5];
    Writer writer;
  } by_item[] = {
      {{hx_text::kItemFixedTubesheet, hx_text::kItemFloatHead, hx_text::kItemUTube, "PRE ENGR",
        hx_text::kItemTemaExch},
       &CHxObj::hxst2_write_results_1},
      {{hx_text::kItemFinTube}, &CHxObj::hxst2_write_results_fin},
      {{"JACKETED", hx_text::kItemPlateFrame}, &CHxObj::hxst2_write_results_jacketed},
      {{"SPIRAL PLT"}, &CHxObj::hxst2_write_results_spiral_plt},
      {{"SHELL TUBE"}, &CHxObj::hxst2_write_results_shell_tube},
      {{"ONE SCREW", "TWO SCREW", "CROSS BORE"}, &CHxObj::hxst2_write_results_one_screw},
  };
  // The first row holding a matching code wins, and null codes are skipped.
  for (const auto& row : by_item) {
    for (const char* code : row.codes) {
      if (code != nullptr && stricmpwos(item_code, code) == 0) {
        (this->*row.writer)(database);
        return;
      }
    }
  }
  // An unlisted item is placed by its category. EE takes the evaporator writer, the reboiler
  // category takes its own, and any other takes the shell-and-tube writer.
  if (SameTextIgnoringCase(category_code, "EE"))
    hxst2_write_results_evap(database);
  else if (SameTextIgnoringCase(category_code, hx_text::kCategoryReboiler))
    hxst2_write_results_reboiler(database);
  else
    hxst2_write_results_1(database);
}

// Shared steps ----------------------------------------------------------------------------

std::optional<double> CHxObj::OperatingStateFor(const char* slot) const {
  // Gives the operating state that the rating rule compares with a kept value in slot, or none
  // when the sides are not assigned.
  if (!SidesAssigned()) return std::nullopt;
  const HX_INFO& info = *record;
  const auto hotter = [](double a, double b) { return a >= b ? a : b; };
  const struct {
    const char* slot;
    double value;
    bool pressure;
  } states[] = {
      {hx_text::kSlotTubeDesignPressure, info.tube_p, true},
      {hx_text::kSlotShellDesignPressure, info.shell_p, true},
      {kSlotDesignP, hotter(info.shell_p, info.tube_p), true},
      {hx_text::kSlotTubeDesignTemperature, hotter(info.tube_t_in, info.tube_t_out), false},
      {hx_text::kSlotShellDesignTemperature, hotter(info.shell_t_in, info.shell_t_out), false},
      {kSlotDesignT,
       hotter(hotter(info.tube_t_in, info.tube_t_out), hotter(info.shell_t_in, info.shell_t_out)),
       false},
  };
  // Slot names compare exactly, case included; a slot not in the list gives none.
  for (const auto& state : states) {
    if (std::strcmp(state.slot, slot) != 0) continue;
    // A pressure of 0 or less is none the streams gave.
    if (state.pressure && !(state.value > 0.0)) return std::nullopt;
    return state.value;
  }
  return std::nullopt;
}

// Returns true when the item holds a kept value that the rating rule accepts. SettleDesignRating
// then weighs it against the operating state, which may be none.
bool CHxObj::KeptOnItem(const char* slot, RatingMeasure measure) {
  // Read by the one rating rule: a temperature below absolute zero, a
  // pressure below full vacuum or of 0 or less absolute is said and not
  // kept, and the design is worked out as without it.
  const std::optional<double> kept = ReadKeptRating(slot, measure);
  if (!kept) return false;
  DesignRating rating;
  rating.measure = measure;
  rating.slot = slot;
  rating.kept = kept;
  rating.operating = OperatingStateFor(slot);
  SettleDesignRating(rating);
  return true;
}

bool CHxObj::UserKeepsDesignValues(const char* const* slots, std::size_t count,
                                   const RatingMeasure* measures) {
  // When resizing is not locked, nothing is read and false is returned, so the writers work out
  // every design value.
  if (!lib_resize_locked()) return false;
  // Every slot is read, so that each kept value not used is said.
  bool kept = true;
  // If only the first of two slots is kept, the result is false and the caller works out the
  // design conditions.
  for (std::size_t i = 0; i < count; ++i)
    if (!KeptOnItem(slots[i], measures[i])) kept = false;
  return kept;
}

void CHxObj::WriteMinimumAreaNote(const char* area_slot, const char* second_sentence,
                                  const char* value_lead) {
  double value = 0.0;
  char units[kNameLen] = {};
  // The area is read back as stored, so the note gives it in the units just written, metric or
  // English.
  comp_object->GetValue(area_slot, value, units, sizeof units);
  std::string note = hx_text::kNoteMinimumArea;
  note += second_sentence;
  note += value_lead;
  // Up to kNoteAreaDecimals decimals, as FixedNumber renders them.
  note += hx_thermal::FixedNumber(value, 0, kNoteAreaDecimals);
  note += ' ';
  note += units;
  // The note replaces whatever the Note slot held, and it is printed unless quiet.
  comp_object->SetValue(kSlotNote, note.c_str(), 0);
  if (!quiet) m_printf("%s", note.c_str());
}

void CHxObj::WriteArea(const char* slot) {
  // The same row as kArea, aimed at the given slot.
  const ResultRow row = {.slot = slot, .form = Form::kPair, .number = &HX_INFO::area,
                         .english = kUnitsSf, .metric = kUnitsM2};
  // After the outside program's design the area is that of its geometry
  // alone: without one, an earlier design's area does not stand beside it.
  if (rgdx_outcome == RgdxOutcome::kSized && !(record->area > 0.0)) {
    comp_object->DeleteSlots(slot);
    return;
  }
  // Otherwise an area of 0 or less writes nothing and leaves the slot as it was.
  WriteResult(*this, comp_object, *record, row);
}

void CHxObj::WriteAreaWithNote(double minimum, bool at_minimum_too, const char* second_sentence,
                               const char* value_lead) {
  // The area always goes to the main area slot, which the note reads back.
  WriteArea(kArea.slot);
  const double area = record->area;
  // Take a minimum of 120: an area of 120 gets the note only when at_minimum_too is set, and an
  // area of 0 never does.
  const bool small = area > 0.0 && (at_minimum_too ? area <= minimum : area < minimum);
  if (small) WriteMinimumAreaNote(kArea.slot, second_sentence, value_lead);
}

// Any fluid text, or any non-zero temperature or pressure on either side, counts as assigned. A
// record with all of them empty or 0 does not.
bool CHxObj::SidesAssigned() const {
  const HX_INFO& info = *record;
  return info.shell_fluid[0] != '\0' || info.tube_fluid[0] != '\0' || info.shell_t_in != 0.0 ||
         info.shell_t_out != 0.0 || info.tube_t_in != 0.0 || info.tube_t_out != 0.0 ||
         info.shell_p != 0.0 || info.tube_p != 0.0;
}

// Returns true for a positive operating pressure. Otherwise it warns once, naming the streams, and
// returns false so that no design pressure is worked out.
bool CHxObj::DesignPressureFrom(double operating, const char* slot,
                                std::initializer_list<const char*> streams, const char* format) {
  if (operating > 0.0) return true;
  std::string named;
  // Null or empty streams are left out, and the rest are joined by the or-text.
  for (const char* stream : streams) {
    if (stream == nullptr || stream[0] == '\0') continue;
    if (!named.empty()) named += hx_text::kNoOperatingPressureOr;
    named += hx_thermal::FormatText(hx_text::kNoOperatingPressureStream, stream);
  }
  // With no stream to name, the no-stream text is used.
  if (named.empty()) named = hx_text::kNoOperatingPressureNoStream;
  const std::string text = hx_thermal::FormatText(
      format != nullptr ? format : hx_text::kWarnNoOperatingPressure, named.c_str(), slot);
  if (!warnings.IsMember(text.c_str())) hx_thermal::AddShown(warnings, quiet, text.c_str());
  return false;
}

void CHxObj::WriteDesignPressure(const char* database, const char* slot, double operating,
                                 std::initializer_list<const char*> streams) {
  // A kept value, or a missing operating pressure, ends the step before any design pressure is
  // worked out.
  if (!SidesAssigned() || KeptOnItem(slot, RatingMeasure::kPressure) ||
      !DesignPressureFrom(operating, slot, streams))
    return;
  double design = 0.0;
  // The equipment's rule gives an absolute design pressure in PSI. It is turned into PSIG before
  // hxst2_calculate_design_conditions stores it.
  qml_calculate_design_press(equip_full_code, operating, &design, hx_text::kUnitsPsi);
  char scratch[64] = {};
  units_adjust(hx_text::kUnitsPsi, hx_text::kUnitsPsig, design, &design, scratch, "",
               hx_text::kUnitsModeAbsolute);
  hxst2_calculate_design_conditions(database, slot, design, hx_text::kUnitsPsig, 2);
}

// One design pressure for both sides, from the higher of their pressures:
// the hot fluid's inlet bounds it, so without that pressure it is not
// worked out from the cold side's milder one, and the stream is named, as
// each side of a shell-and-tube exchanger is.
void CHxObj::WriteDesignPressureOfBothSides(const char* database) {
  if (!SidesAssigned() || KeptOnItem(kSlotDesignP, RatingMeasure::kPressure)) return;
  const HX_INFO& info = *record;
  // Any hot_side text but the shell, including none, puts the hot fluid on the tube side.
  const bool hot_on_shell = SameTextIgnoringCase(info.hot_side, hx_text::kSideShell);
  const char* hot_inlet = hot_on_shell ? info.shell_in_stream : info.tube_in_stream;
  const double hot_pressure = hot_on_shell ? info.shell_p : info.tube_p;
  // Neither side's pressure: both streams are named below.
  if (std::fmax(info.shell_p, info.tube_p) > 0.0 && hot_inlet[0] != '\0' &&
      !SameTextIgnoringCase(hot_inlet, hx_text::kMarkerNone) &&
      !DesignPressureFrom(hot_pressure, kSlotDesignP, {hot_inlet}))
    return;
  // Otherwise the higher pressure is used. When both are 0 or less, the warning names both inlet
  // streams.
  WriteDesignPressure(database, kSlotDesignP, std::fmax(info.shell_p, info.tube_p),
                      {info.tube_in_stream, info.shell_in_stream});
}

// The hottest state of the item is the hot fluid's inlet.
void CHxObj::WriteDesignTemperature(const char* database) {
  if (!SidesAssigned() || KeptOnItem(kSlotDesignT, RatingMeasure::kTemperature)) return;
  const HX_INFO& info = *record;
  const bool hot_on_shell = SameTextIgnoringCase(info.hot_side, hx_text::kSideShell);
  // A hot end without a temperature stops the step before any design temperature is worked out.
  if (!HottestEndWithoutTemperature(hot_on_shell, kSlotDesignT).empty()) return;
  // The hottest of the four ends is taken, whichever side is hot.
  const double hottest = std::fmax(std::fmax(info.tube_t_in, info.tube_t_out),
                                   std::fmax(info.shell_t_in, info.shell_t_out));
  double design = 0.0;
  qml_calculate_design_temp(equip_full_code, hottest, &design, hx_text::kUnitsDegF);
  // The design temperature is stored in DEG F through hxst2_calculate_design_conditions.
  hxst2_calculate_design_conditions(database, kSlotDesignT, design, hx_text::kUnitsDegF, 1);
}

// Model writers ---------------------------------------------------------------------------

void CHxObj::hxst2_write_results_1(const char* database) {
  // The shell-and-tube writer, also used for any item that no other writer claims.
  const RowWriter write(*this, comp_object, *record);
  HX_INFO& info = *record;
  // Codes starting with any of these names, ignoring case, get the larger minimum area: U-TUBE-X
  // gives 120, other codes give 10.
  const bool large_only = StartsWithIgnoringCase(item_code, "FIXED-T-S") ||
                          StartsWithIgnoringCase(item_code, hx_text::kItemFixedTubesheet) ||
                          StartsWithIgnoringCase(item_code, "FLOAT-HEAD") ||
                          StartsWithIgnoringCase(item_code, hx_text::kItemFloatHead) ||
                          StartsWithIgnoringCase(item_code, "U-TUBE") ||
                          StartsWithIgnoringCase(item_code, hx_text::kItemUTube);
  const double minimum = large_only ? 120.0 : 10.0;

  Progress(kPercentResults, hx_text::kStatusShellAndTubeDesignPressure);
  const char* const design_slots[] = {hx_text::kSlotTubeDesignTemperature,
                                      hx_text::kSlotTubeDesignPressure};
  const RatingMeasure design_units[] = {RatingMeasure::kTemperature, RatingMeasure::kPressure};
  // Design temperature and pressure are worked out unless both are kept on the item.
  if (!UserKeepsDesignValues(design_slots, 2, design_units))
    hxst2_write_design_information(database);
  write(hx_text::kStatusWritingShellPasses, kShellPasses);
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingSurfaceArea);
  WriteAreaWithNote(minimum, true, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLeadArea);
  write(hx_text::kStatusWritingShells, kShells);
  write(hx_text::kStatusWritingTubePasses, kTubePasses);
  write(hx_text::kStatusWritingTubesPerShell, kTubesPerShell);
  write(hx_text::kStatusWritingTubeLengthExtended, kTubeLengthExtended);
  Progress(kPercentResults, hx_text::kStatusWritingTubePitchSymbol);
  // The pitch symbol is written as it is, empty or not, unlike the text rows of WriteResult.
  comp_object->SetValue(kTubePitchSymbol.slot, info.tube_pitch_symbol, 0);
  write(hx_text::kStatusWritingTubePitch, kTubePitch);
  write(hx_text::kStatusWritingTubeOd, kTubeOd);
  Progress(kPercentResults, hx_text::kStatusWritingTubeWall);
  // The wall's status line is shown even when the wall is not written.
  if (info.tube_thickness != kDefaultWall) write(nullptr, kTubeWall);
  write(hx_text::kStatusWritingShellDiameter, kShellDiameter);
  Progress(kPercentResults, hx_text::kStatusWritingTema);
  if (info.tema_type[0] != '\0') {
    // A TEMA exchanger's type is split into three one-letter slots; other items keep it whole in
    // one slot.
    if (StartsWithIgnoringCase(item_code, hx_text::kItemTemaExch)) {
      for (std::size_t i = 0; i < 3; ++i) {
        const char letter[2] = {info.tema_type[i], '\0'};
        comp_object->SetValue(kSlotTemaLetters[i], letter, 0);
      }
    } else {
      comp_object->SetValue(kSlotTema, info.tema_type, 0);
    }
  }
  for (const ResultRow& row : kThermalTail) write(nullptr, row);
  // The outside program's extras are copied in full, then its design tool mark.
  WriteRigorousExtras(true);
}

// Differs from the shell-and-tube writer in four ways. The minimum of 120 is met only below it.
// The pitch symbol and wall go through WriteResult. The TEMA type stays whole. Of the outside
// program's extras, only the design tool is written.
void CHxObj::hxst2_write_results_reboiler(const char* database) {
  const RowWriter write(*this, comp_object, *record);
  HX_INFO& info = *record;
  const char* const design_slots[] = {hx_text::kSlotTubeDesignTemperature,
                                      hx_text::kSlotTubeDesignPressure};
  const RatingMeasure design_units[] = {RatingMeasure::kTemperature, RatingMeasure::kPressure};
  if (!UserKeepsDesignValues(design_slots, 2, design_units))
    hxst2_write_design_information(database);
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingSurfaceArea);
  // The area gets the note only when strictly below 120.
  WriteAreaWithNote(120.0, false, hx_text::kNoteOtherReboiler, hx_text::kNoteValueLead);
  write(hx_text::kStatusWritingShells, kShells);
  write(hx_text::kStatusWritingTubePasses, kTubePasses);
  write(hx_text::kStatusWritingTubesPerShell, kTubesPerShell);
  write(hx_text::kStatusWritingTubeLengthExtended, kTubeLengthExtended);
  write(hx_text::kStatusWritingTubePitchSymbol, kTubePitchSymbol);
  write(hx_text::kStatusWritingTubePitch, kTubePitch);
  write(hx_text::kStatusWritingTubeOd, kTubeOd);
  write(hx_text::kStatusWritingTubeWall, kTubeWall);
  write(hx_text::kStatusWritingShellDiameter, kShellDiameter);
  Progress(kPercentResults, hx_text::kStatusWritingTema);
  if (info.tema_type[0] != '\0') comp_object->SetValue(kSlotTema, info.tema_type, 0);
  // Only a thermosiphon item gets a type, from the first listed TEMA type its own equals.
  if (stricmpwos(item_code, hx_text::kItemThermosiphon) == 0) {
    for (const ThermosiphonType& type : kThermosiphonTypes) {
      if (SameTextIgnoringCase(info.tema_type, type.tema)) {
        comp_object->SetValue(kSlotThermosiphon, type.type, 0);
        break;
      }
    }
  }
  for (const ResultRow& row : kThermalTail) write(nullptr, row);
  WriteRigorousExtras(false);
}

// Fin-tube items take one design pressure for both sides and a minimum area of 70.
void CHxObj::hxst2_write_results_fin(const char* database) {
  const RowWriter write(*this, comp_object, *record);
  Progress(kPercentResults, hx_text::kStatusWritingDesignPressure);
  const char* const slots[] = {kSlotDesignP};
  const RatingMeasure units[] = {RatingMeasure::kPressure};
  if (!UserKeepsDesignValues(slots, 1, units)) WriteDesignPressureOfBothSides(database);
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingArea);
  // An area below 70 gets the minimum-area note.
  WriteAreaWithNote(70.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
  write(hx_text::kStatusWritingFins, kFins);
  write(hx_text::kStatusWritingTubesPerShell, kTubesPerShell);
  write(hx_text::kStatusWritingTubeLength, kTubeLength);
}

// Shared by jacketed and plate-and-frame items: the design pressure and then the design
// temperature come before the results.
void CHxObj::hxst2_write_results_jacketed(const char* database) {
  const RowWriter write(*this, comp_object, *record);
  Progress(kPercentResults, hx_text::kStatusWritingDesignPressure);
  const char* const slots[] = {kSlotDesignP, kSlotDesignT};
  const RatingMeasure units[] = {RatingMeasure::kPressure, RatingMeasure::kTemperature};
  if (!UserKeepsDesignValues(slots, 2, units)) {
    WriteDesignPressureOfBothSides(database);
    Progress(kPercentResults, hx_text::kStatusWritingDesignTemperature);
    WriteDesignTemperature(database);
  }
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingArea);
  WriteAreaWithNote(10.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
  // Plate-and-frame items end with plates and their material; the others end with tubes.
  if (stricmpwos(item_code, hx_text::kItemPlateFrame) == 0) {
    write(hx_text::kStatusWritingPlates, kPlates);
    write(hx_text::kStatusWritingPlateMaterial, kPlateMaterial);
    return;
  }
  write(hx_text::kStatusWritingTubesPerShell, kTubesPerShell);
  write(hx_text::kStatusWritingTubeLength, kTubeLength);
}

// Spiral-plate items take a design pressure from the tube side's pressure and inlet stream alone.
void CHxObj::hxst2_write_results_spiral_plt(const char* database) {
  const RowWriter write(*this, comp_object, *record);
  const char* const slots[] = {hx_text::kSlotTubeDesignPressure};
  const RatingMeasure units[] = {RatingMeasure::kPressure};
  if (!UserKeepsDesignValues(slots, 1, units)) {
    Progress(kPercentResults, hx_text::kStatusWritingTubeDesignPressure);
    WriteDesignPressure(database, hx_text::kSlotTubeDesignPressure, record->tube_p,
                        {record->tube_in_stream});
  }
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingArea);
  // An area below 40 gets the minimum-area note.
  WriteAreaWithNote(40.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
}

// No design conditions are written for these items.
void CHxObj::hxst2_write_results_shell_tube(const char* /*database*/) {
  const RowWriter write(*this, comp_object, *record);
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingArea);
  // An area below 80 gets the minimum-area note.
  WriteAreaWithNote(80.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
  write(hx_text::kStatusWritingTubeLength, kTubeLength);
}

// No design conditions are written; an area below 10 gets the note.
void CHxObj::hxst2_write_results_one_screw(const char* /*database*/) {
  const RowWriter write(*this, comp_object, *record);
  write(hx_text::kStatusWritingItems, kItems);
  Progress(kPercentResults, hx_text::kStatusWritingArea);
  WriteAreaWithNote(10.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
}

// Evaporators get the area in the surface-area slot and in the main area slot, the second with the
// note when below 10.
void CHxObj::hxst2_write_results_evap(const char* /*database*/) {
  WriteArea(kSurfaceArea.slot);
  WriteAreaWithNote(10.0, false, hx_text::kNoteOtherExchanger, hx_text::kNoteValueLead);
}

// Acts only for a block whose program text equals the designed-by text exactly; anything else, or
// no block, writes nothing.
void CHxObj::WriteRigorousExtras(bool full) {
  char program[kNameLen] = {};
  if (sim_block_object == nullptr || !sim_block_object->IsValid() ||
      !sim_block_object->GetValue(hx_text::kSlotTvxProgram, program, sizeof program) ||
      std::strcmp(program, hx_text::kRigorousDesignedBy) != 0)
    return;
  if (full) {
    for (const RigorousExtra& extra : kRigorousExtras) {
      CkvSlot given;
      // A value already on the item wins, and the block's is not copied.
      if (proj_object != nullptr && proj_object->IsValid() &&
          proj_object->GetValue(extra.slot, given))
        continue;
      if (extra.length) {
        // A length is a dimension: only above 0 is one (a negative one said).
        double value = 0.0;
        // A length is read in inches; anything but a value is passed over.
        if (ReadDesignInputApi(sim_block_object, extra.block_slot, kUnitsInches, &value) !=
            Found::kValue)
          continue;
        WriteAsStored(comp_object, extra.slot, value, kUnitsInches, kUnitsInches, kUnitsMm);
      } else {
        char text[kNameLen] = {};
        // A text the block does not hold is passed over, and the item's slot keeps what it held.
        if (!sim_block_object->GetValue(extra.block_slot, text, sizeof text)) continue;
        comp_object->SetValue(extra.slot, text, 0);
      }
    }
  }
  // The design tool mark is written for such a block whether or not the extras were copied.
  comp_object->SetValue(kSlotDesignTool, kDesignToolOutside, 0);
}

// Air coolers -------------------------------------------------------------------------------

void CHxObj::hxst2_write_parameters_air(const char* /*database*/) {
  HX_INFO& info = *record;
  const bool sides = SidesAssigned();
  Progress(kPercentParameters, hx_text::kStatusWritingTubeFluid);
  if (sides) comp_object->SetValue(kSlotTubeFluid, info.tube_fluid, 0);
  // Without a valid block, both design states come from the record's sides.
  const bool block = sim_block_object != nullptr && sim_block_object->IsValid();
  char scratch[64] = {};

  // The block's design states, read as states: one no fluid can be in is
  // warned and the design is worked out as without it.
  double design_t = 0.0;
  // A tube design temperature on the block goes to the first-service slot. Without it, the tube
  // inlet temperature goes to the other slot, when the sides are assigned.
  if (block && lib_read_value_api(sim_block_object, hx_text::kBlockTubeDesignTemperature,
                                  hx_text::kUnitsDegF, &design_t) == Found::kValue) {
    WriteAsStored(comp_object, kSlotAirDesignTGiven, design_t, hx_text::kUnitsDegF,
                  hx_text::kUnitsDegF, kUnitsDegC);
  } else if (sides) {
    WriteAsStored(comp_object, kSlotAirDesignT, info.tube_t_in, hx_text::kUnitsDegF,
                  hx_text::kUnitsDegF, kUnitsDegC);
  }

  double design_p = 0.0;
  bool design_p_known = true;
  if (block && lib_read_value_api(sim_block_object, hx_text::kBlockTubeDesignPressure,
                                  hx_text::kUnitsPsi, &design_p) == Found::kValue) {
    // The block's design pressure is kept in the record as absolute PSI. Without it, one is worked
    // out from the tube pressure; without that, a warning is given and none is written.
    info.ac_tube_design_p = design_p;
  } else if (sides && DesignPressureFrom(info.tube_p, kSlotAirDesignP, {info.tube_in_stream})) {
    qml_calculate_design_press(equip_full_code, info.tube_p, &info.ac_tube_design_p,
                               hx_text::kUnitsPsi);
  } else {
    design_p_known = false;
  }
  if (design_p_known) {
    double gauge = info.ac_tube_design_p;
    // Stored as gauge pressure: about 114.7 PSI absolute becomes about 100 PSIG.
    units_adjust(hx_text::kUnitsPsi, hx_text::kUnitsPsig, info.ac_tube_design_p, &gauge, scratch,
                 "", hx_text::kUnitsModeAbsolute);
    WriteAsStored(comp_object, kSlotAirDesignP, gauge, hx_text::kUnitsPsig, hx_text::kUnitsPsig,
                  kUnitsKpa);
  }

  // These three are written with no check of the sides or of the outside program.
  WriteMeanDifference();
  WriteAsStored(comp_object, hx_text::kSlotDuty, info.duty, hx_text::kUnitsBtuPerHour,
                hx_text::kUnitsBtuPerHour, kUnitsWatt);
  WriteAsStored(comp_object, hx_text::kSlotOverallU, info.u_coeff, kUnitsU, kUnitsU,
                kUnitsFilmMetric);
}

void CHxObj::hxst2_write_results_2_air(const char* /*database*/) {
  const RowWriter write(*this, comp_object, *record);
  const HX_INFO& info = *record;
  write(nullptr, kAirCoolerArea);
  // The note for areas below 10 reads back the air-cooler area slot.
  if (info.area > 0.0 && info.area < 10.0)
    WriteMinimumAreaNote(kAirCoolerArea.slot, hx_text::kNoteOtherExchanger,
                         hx_text::kNoteValueLead);
  // The rest follow in table order, each only when above 0.
  for (const ResultRow& row : kAirCoolerResults) write(nullptr, row);

  const bool block = sim_block_object != nullptr && sim_block_object->IsValid();
  const bool item = proj_object != nullptr && proj_object->IsValid();
  double height = 0.0;
  double given_height = 0.0;
  char given_units[kNameLen] = {};
  // The block's height is a dimension: only above 0 is one (a negative one
  // is said), in the units it carries.
  if (!(item && proj_object->GetValue(kSlotHeight, given_height, given_units, sizeof given_units)) &&
      block &&
      ReadDesignInputApi(sim_block_object, kBlockHeight, kUnitsInches, &height) == Found::kValue) {
    WriteAsStored(comp_object, kSlotHeight, height, kUnitsInches, kUnitsInches, kUnitsMm);
  }
  char given_material[kNameLen] = {};
  char material[kNameLen] = {};
  // Likewise, the block's tube material is copied only when the item has none of its own.
  if (!(item && proj_object->GetValue(kSlotTubeMaterialAir, given_material,
                                      sizeof given_material)) &&
      block &&
      sim_block_object->GetValue(hx_design_text::kSlotTubeMaterialAlt, material, sizeof material))
    comp_object->SetValue(kSlotTubeMaterialAir, material, 0);
}
