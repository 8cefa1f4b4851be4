// CHxObj simulator results, built-in defaults and design criteria: the
// layers that fill what the item's own inputs left unset.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/host_lists.h"
#include "host/genx32.h"
#include "host/uomcv32.h"

namespace {

// Units and modes of the units call.
using host_names::kUnitsBtuPerHour;
using host_names::kUnitsConductivity;
using host_names::kUnitsDegF;
using host_names::kUnitsHp;
using host_names::kUnitsInches;
using host_names::kUnitsModeAbsolute;
using host_names::kUnitsModeDifference;
using host_names::kUnitsNone;
using host_names::kUnitsSf;
using hx_design_text::kUnitsU;
using hx_text::kUnitsFouling;
using hx_text::kUnitsUa;

constexpr const char* kFinPitchUnits = "1/IN";

// Built-in defaults of a shell-and-tube item (INCHES), and the pitch as a
// multiple of the tube diameter.
constexpr double kDefaultTubeOd = 1.0;
constexpr double kDefaultTubeLength = 240.0;
constexpr double kPitchPerTubeOd = 1.25;
constexpr double kDefaultTubeThickness = 0.125;
constexpr std::int32_t kDefaultTubePasses = 1;
constexpr std::int32_t kHairpinTubePasses = 2;
// Fin-tube items without a tube count have one tube.
constexpr double kDefaultFinTubes = 1.0;
// Design criteria not given: no overdesign, and the air temperatures (DEG F).
constexpr double kDefaultOverdesign = 1.0;
constexpr double kDefaultAirIn = 77.0;
constexpr double kDefaultAirOut = 87.0;

// Simulator and design-program slots.
constexpr const char* kBlockNumberShells = "NUMBER OF SHELLS";
constexpr const char* kBlockExchangersPerUnit = "NUMBER OF EXCHANGERS PER UNIT";
constexpr const char* kTvxProgramSlot = "TVXProgram";
constexpr const char* kTvxFileSlot = "TVXFileName";
constexpr const char* kAirCoolerProgram = "FNCXPLUS";
constexpr const char* kBareTubeAreaSlot = "bare tube area";
constexpr const char* kMtdSlot = "MTD";
constexpr const char* kFinPitchSearchSlot = hx_design_text::kAcNameFinPitch;
constexpr const char* kFinPitchBlockSlot = "Fin Pitch";

// Where one read of a fill chain looks.
enum class From { kSearch, kBlock, kCriteria };
// What a number of a fill chain measures, so that each is read by its own
// rule: a design input only above 0 (a negative one said), a whole count
// (never one in units of a physical measure), a fraction in (0, 1].
enum class Measure { kDesignInput, kCount, kFraction };
struct Source {
  From from;
  const char* slot;
};

// A field filled while unset from the first of its sources that gives a
// value, else `fallback` (`units` null: as stored).
struct FillRow {
  Source sources[3];
  double HX_INFO::*number = nullptr;
  char (HX_INFO::*text)[kNameLen] = nullptr;
  const char* units = kUnitsNone;
  double fallback = 0.0;
  const char* text_fallback = "";
  bool only_exact_zero = false;
  Measure measure = Measure::kDesignInput;
};

const FillRow kAirCoolerGeometry[] = {
    {.sources = {{From::kSearch, hx_design_text::kAcNameBayWidth}, {From::kBlock, "bay width"}},
     .number = &HX_INFO::bay_width, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubeLength}, {From::kSearch, hx_text::kBlockExtendedTubeLength}},
     .number = &HX_INFO::tube_length, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_design_text::kAcNameBays}, {From::kBlock, "Number of bays"}},
     .number = &HX_INFO::no_of_bays, .measure = Measure::kCount},
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubeRows}, {From::kBlock, hx_text::kBlockTubeRows}},
     .number = &HX_INFO::no_of_tube_rows, .measure = Measure::kCount},
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubeOd},
                 {From::kSearch, hx_text::kBlockTubeOd}},
     .number = &HX_INFO::tube_od, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_text::kSlotTubePitchSymbol}, {From::kBlock, hx_text::kCritTubePitchSymbol}},
     .text = &HX_INFO::tube_pitch_symbol, .text_fallback = hx_text::kTubeLayoutTriangular},
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubePitch}, {From::kSearch, hx_text::kBlockTubePitch}},
     .number = &HX_INFO::tube_pitch, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubeWall},
                 {From::kSearch, hx_design_text::kSlotTubeWallSim}},
     .number = &HX_INFO::tube_thickness, .units = kUnitsInches, .only_exact_zero = true},
};

const FillRow kAirCoolerResultsLead[] = {
    {.sources = {{From::kSearch, hx_design_text::kAcNamePowerPerFan}, {From::kBlock, "Power per Fan"}},
     .number = &HX_INFO::power_per_fan, .units = kUnitsHp},
};
const FillRow kAirCoolerResultsTail[] = {
    {.sources = {{From::kSearch, hx_design_text::kAcNameFinHeight}, {From::kBlock, "TUBE FIN HEIGHT"}},
     .number = &HX_INFO::fin_height, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_design_text::kAcNameArea}, {From::kBlock, kBareTubeAreaSlot}},
     .number = &HX_INFO::area, .units = kUnitsSf},
    {.sources = {{From::kBlock, hx_design_text::kAcNameConductivity}},
     .number = &HX_INFO::tube_conductivity, .units = kUnitsConductivity},
    {.sources = {{From::kBlock, hx_design_text::kAcNameFinThickness}}, .number = &HX_INFO::fin_thickness,
     .units = kUnitsInches},
    {.sources = {{From::kBlock, hx_design_text::kAcNameFinEfficiency}},
     .number = &HX_INFO::fin_efficiency, .measure = Measure::kFraction},
};

const FillRow kShellTubeDefaults[] = {
    {.sources = {{From::kSearch, hx_text::kSlotShellDiameter}, {From::kSearch, "SHELL DIAMETER (SIM)"}},
     .number = &HX_INFO::shell_dia, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_text::kSlotTubeOutsideDiameter},
                 {From::kSearch, hx_text::kBlockTubeOd},
                 {From::kCriteria, hx_text::kCritTubeOd}},
     .number = &HX_INFO::tube_od, .units = kUnitsInches, .fallback = kDefaultTubeOd},
    {.sources = {{From::kSearch, hx_text::kSlotTubeLengthExtended},
                 {From::kSearch, hx_text::kBlockExtendedTubeLength},
                 {From::kCriteria, hx_text::kCritTubeLength}},
     .number = &HX_INFO::tube_length, .units = kUnitsInches, .fallback = kDefaultTubeLength},
    {.sources = {{From::kSearch, hx_text::kCritTubePitchSymbol}, {From::kSearch, hx_text::kSlotTubePitchSymbol},
                 {From::kCriteria, hx_text::kCritTubePitchSymbol}},
     .text = &HX_INFO::tube_pitch_symbol, .text_fallback = hx_text::kTubeLayoutTriangular},
    // The pitch's default follows the diameter (below).
    {.sources = {{From::kSearch, hx_design_text::kAcNameTubePitch}, {From::kSearch, hx_text::kBlockTubePitch}},
     .number = &HX_INFO::tube_pitch, .units = kUnitsInches},
    {.sources = {{From::kSearch, hx_design_text::kSlotTubeWall}, {From::kSearch, hx_design_text::kSlotTubeWallSim}},
     .number = &HX_INFO::tube_thickness, .units = kUnitsInches,
     .fallback = kDefaultTubeThickness, .only_exact_zero = true},
};

// Rows only read while the field is exactly 0 (film and fouling).
struct SearchRow {
  const char* slot;
  double HX_INFO::*number;
  const char* units;
};
const SearchRow kFilmAndFoulingRows[] = {
    {hx_text::kSlotShellHtc, &HX_INFO::shell_htc, kUnitsU},
    {hx_text::kSlotTubeHtc, &HX_INFO::tube_htc, kUnitsU},
    {hx_text::kSlotShellFouling, &HX_INFO::shell_fouling, kUnitsFouling},
    {hx_text::kSlotTubeFouling, &HX_INFO::tube_fouling, kUnitsFouling},
};

// The TEMA shell letter I is written J (the same shell, the current letter).
void ReplaceShellLetterI(char* tema) {
  if (tema[0] != '\0' && (tema[1] == 'I' || tema[1] == 'i')) tema[1] = 'J';
}

}  // namespace

// Block reads ------------------------------------------------------------------------

namespace {

bool ReadBlockText(CkvValueObject* block, const char* slot, char* out, std::size_t size) {
  if (block == nullptr || !block->IsValid()) return false;
  char text[kNameLen] = {};
  if (!block->GetValueWithInheritance(slot, text, sizeof text) || text[0] == '\0') return false;
  CopyText(out, size, text);
  return true;
}

bool IsBlockPresent(CkvValueObject* block) { return block != nullptr && block->IsValid(); }

}  // namespace

// Fill chains ------------------------------------------------------------------------

namespace {

// The reads a fill chain may use, bound to one item.
struct FillReads {
  // Each number read answers the value, or 0 when it is absent or not used.
  std::function<double(const char* slot, const char* units, Measure measure)> search_number;
  std::function<void(const char* slot, char* out, std::size_t size)> search_text;
  std::function<double(const char* slot, const char* units, Measure measure)> block_number;
  std::function<double(const char* name, const char* units)> criteria_number;
  std::function<bool(const char* name, char* out, std::size_t size)> criteria_text;
  CkvValueObject* block;
  // The search lists the reads go over (filled when they are bound).
  char dbs[kFileLen];
  char objs[kFileLen];
};

bool IsUnset(const HX_INFO& info, const FillRow& row) {
  if (row.text != nullptr) return (info.*row.text)[0] == '\0';
  return row.only_exact_zero ? info.*row.number == 0.0 : info.*row.number <= 0.0;
}

// One source into the row's field; true when it gave a value.
bool ReadSource(HX_INFO& info, const FillRow& row, const Source& source,
                const FillReads& reads) {
  const char* units = row.units != nullptr ? row.units : kUnitsNone;
  if (row.text != nullptr) {
    char text[kNameLen] = {};
    switch (source.from) {
      case From::kSearch: reads.search_text(source.slot, text, sizeof text); break;
      case From::kBlock: ReadBlockText(reads.block, source.slot, text, sizeof text); break;
      case From::kCriteria: reads.criteria_text(source.slot, text, sizeof text); break;
    }
    if (text[0] == '\0') return false;
    CopyText(info.*row.text, kNameLen, text);
    return true;
  }
  double value = 0.0;
  switch (source.from) {
    case From::kSearch: value = reads.search_number(source.slot, units, row.measure); break;
    case From::kBlock: value = reads.block_number(source.slot, units, row.measure); break;
    case From::kCriteria: value = reads.criteria_number(source.slot, units); break;
  }
  if (value == 0.0) return false;
  info.*row.number = value;
  return true;
}

// Each row runs while its field is unset: its sources in order until one
// gives a value, else its fallback.
void FillRows(HX_INFO& info, const FillRow* rows, std::size_t count, const FillReads& reads) {
  for (std::size_t r = 0; r < count; ++r) {
    const FillRow& row = rows[r];
    if (!IsUnset(info, row)) continue;
    bool found = false;
    for (const Source& source : row.sources) {
      if (source.slot == nullptr || found) break;
      found = ReadSource(info, row, source, reads);
    }
    if (found) continue;
    if (row.text != nullptr)
      CopyText(info.*row.text, kNameLen, row.text_fallback);
    else
      info.*row.number = row.fallback;
  }
}

template <std::size_t N>
void FillRows(HX_INFO& info, const FillRow (&rows)[N], const FillReads& reads) {
  FillRows(info, rows, N, reads);
}

}  // namespace

template <typename Reads>
void CHxObj::BindFillReads(Reads& reads) {
  BuildDatabaseList(reads.dbs, sizeof reads.dbs);
  BuildObjectList(reads.objs, sizeof reads.objs);
  const char* dbs = reads.dbs;
  const char* objs = reads.objs;
  reads.search_number = [this, dbs, objs](const char* slot, const char* units, Measure measure) {
    double value = 0.0;
    switch (measure) {
      case Measure::kDesignInput:
        return ReadDesignInput(dbs, objs, slot, units, &value) == Found::kValue ? value : 0.0;
      case Measure::kCount: {
        // 0 or less said and not used (0), a part made whole upwards, each
        // naming the object the count was found on.
        std::int32_t count = 0;
        return ReadWholeCount(dbs, objs, slot, &count) == Found::kValue
                   ? static_cast<double>(count)
                   : 0.0;
      }
      case Measure::kFraction:
        return ReadFraction(dbs, objs, slot, host_names::kUnitsFraction, FractionRule::kFraction,
                            &value) == Found::kValue
                   ? value
                   : 0.0;
    }
    return 0.0;
  };
  reads.search_text = [this, dbs, objs](const char* slot, char* out, std::size_t size) {
    lib_get_value_c(dbs, objs, slot, out, size, hx_text::kReadInherit);
  };
  reads.block_number = [this](const char* slot, const char* units, Measure measure) {
    CkvValueObject* block = sim_block_object;
    double value = 0.0;
    if (!IsBlockPresent(block)) return 0.0;
    switch (measure) {
      case Measure::kDesignInput:
        return ReadDesignInputApi(block, slot, units, &value) == Found::kValue ? value : 0.0;
      case Measure::kCount: {
        std::int32_t count = 0;
        return ReadWholeCountApi(block, slot, &count) == Found::kValue
                   ? static_cast<double>(count)
                   : 0.0;
      }
      case Measure::kFraction:
        return ReadFractionApi(block, slot, host_names::kUnitsFraction, FractionRule::kFraction,
                               &value) == Found::kValue
                   ? value
                   : 0.0;
    }
    return 0.0;
  };
  // The criteria the chains read are dimensions: design inputs.
  reads.criteria_number = [this](const char* name, const char* units) {
    double value = 0.0;
    return ReadCriterionDesignInput(name, units, &value) == Found::kValue ? value : 0.0;
  };
  reads.criteria_text = [this](const char* name, char* out, std::size_t size) {
    return GetValueFromDesCriteria(name, out, size) != 0;
  };
  reads.block = sim_block_object;
}


// Layer 3: simulator results ---------------------------------------------------------

void CHxObj::hxinp_get_process_block_info() {
  char dbs[kFileLen] = {};
  char objs[kFileLen] = {};
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);
  HX_INFO& info = *record;
  CkvValueObject* block = sim_block_object;
  // The simulator's area, U, UA, film coefficients and fouling are design
  // inputs: only above 0.
  auto search = [&](const char* slot, const char* units) {
    double value = 0.0;
    return ReadDesignInput(dbs, objs, slot, units, &value) == Found::kValue ? value : 0.0;
  };
  // A simulator's duty is signed: its size is wanted.
  auto signed_search = [&](const char* slot) {
    double value = 0.0;
    return ReadDesignValue(dbs, objs, slot, kUnitsBtuPerHour, &value) == Found::kValue ? value
                                                                                        : 0.0;
  };

  // 1. Area: per shell times the shells, else the simulator's total.
  if (info.area <= 0.0) {
    const double per_shell = search("surface area per shell", kUnitsSf);
    if (per_shell > 0.0) info.area = per_shell * info.no_of_shells;
    if (info.area <= 0.0) {
      const double total = search("SURFACE AREA (sim)", kUnitsSf);
      if (total != 0.0) info.area = total;
    }
  }
  // 2. Overall U: the larger of the given and the calculated.
  if (info.u_coeff <= 0.0) {
    const double given = search(hx_text::kSlotOverallU, kUnitsU);
    const double calculated = search("Calculated U", kUnitsU);
    info.u_coeff = (given > 0.0 || calculated > 0.0) ? std::fmax(given, calculated) : 0.0;
  }
  // 3. UA.
  if (info.ua <= 0.0) {
    const double ua = search(hx_text::kSlotUa, kUnitsUa);
    if (ua != 0.0) info.ua = ua;
  }
  // 4. Duty: a negative simulator duty is a heat removed; its size is wanted.
  if (info.duty == 0.0) {
    info.duty = signed_search("duty (sim)");
    if (info.duty == 0.0) info.duty = signed_search("hx duty (sim)");
    if (info.duty == 0.0) info.duty = signed_search("heat duty (sim)");
    if (info.duty == 0.0 && SameTextIgnoringCase(item_model, hx_text::kModelFendol))
      info.duty = signed_search("SPECIFIED DUTY");
    info.duty = std::fabs(info.duty);
  }
  // 5, 6. Mean temperature differences, converted as differences.
  auto mean_difference = [&](const char* slot) {
    double value = 0.0;
    return ReadTemperatureDifference(dbs, objs, slot, &value) == Found::kValue ? value : 0.0;
  };
  if (info.lmtd <= 0.0) {
    const double lmtd = mean_difference(hx_text::kSlotLmtdUncorrected);
    if (lmtd != 0.0) info.lmtd = lmtd;
  }
  if (info.corrected_mtd <= 0.0) {
    const double corrected = mean_difference("LMTD (Corrected)");
    if (corrected != 0.0) info.corrected_mtd = corrected;
  }
  // 7, 8. F factor, and the LMTD back from the corrected one.
  // A factor, read in the units it carries ({85, "PERCENT"} is 0.85).
  auto factor = [&](const char* slot) {
    double value = 0.0;
    return ReadFraction(dbs, objs, slot, host_names::kUnitsFraction, FractionRule::kFactor,
                        &value) == Found::kValue
               ? value
               : 0.0;
  };
  if (info.f_factor == 0.0) {
    info.f_factor = factor("CORRECTION FACTOR (SIM)");
    if (info.f_factor == 0.0) info.f_factor = factor(hx_design_text::kAcNameF);
  }
  if (info.lmtd <= 0.0 && info.corrected_mtd > 0.0 && info.f_factor > 0.0)
    info.lmtd = info.corrected_mtd / info.f_factor;
  // 9. Film coefficients and fouling resistances.
  for (const SearchRow& row : kFilmAndFoulingRows) {
    if (info.*row.number == 0.0) info.*row.number = search(row.slot, row.units);
  }
  // 10, 11. TEMA type and hot side.
  if (info.tema_type[0] == '\0' &&
      !lib_get_value_c(dbs, objs, "TEMA TYPE", info.tema_type, sizeof info.tema_type,
                       hx_text::kReadInherit))
    lib_get_value_c(dbs, objs, hx_text::kSlotTEMAType, info.tema_type, sizeof info.tema_type,
                    hx_text::kReadInherit);
  ReplaceShellLetterI(info.tema_type);
  if (info.hot_side[0] == '\0')
    lib_get_value_c(dbs, objs, hx_text::kSlotHotSide, info.hot_side, sizeof info.hot_side,
                    hx_text::kReadInherit);
  // 12, 13. Passes and shells from the block.
  // A count of 0 or less is said, naming the block, and not used; a part
  // is made whole upwards, said (0 when not used); one no int holds is not
  // used and the item is not sized.
  auto block_count = [&](const char* slot) -> std::int32_t {
    std::int32_t count = 0;
    return IsBlockPresent(block) && ReadWholeCountApi(block, slot, &count) == Found::kValue
               ? count
               : 0;
  };
  if (info.no_of_shell_passes <= 0)
    info.no_of_shell_passes = block_count("NUMBER OF SHELL PASSES");
  if (info.no_of_tube_passes <= 0) info.no_of_tube_passes = block_count("NUMBER OF TUBE PASSES");
  if (info.no_of_shells <= 0.0) info.no_of_shells = block_count(kBlockNumberShells);
  // 14. Plate-and-frame items.
  if (stricmpwos(item_code, hx_text::kItemPlateFrame) == 0) {
    if (IsBlockPresent(block)) {
      if (info.no_of_plates <= 0.0) info.no_of_plates = block_count(hx_text::kBlockNumberPlates);
      if (info.no_of_items <= 1.0) info.no_of_items = block_count(kBlockExchangersPerUnit);
    }
    if (info.plate_material[0] == '\0')
      lib_get_value_c(dbs, objs, hx_text::kBlockPlateMaterial, info.plate_material,
                      sizeof info.plate_material, hx_text::kReadInherit);
  }
  // 15. Tubes per shell from the block.
  if (info.no_of_tubes_per_shell <= 0) {
    info.no_of_tubes_per_shell = block_count(hx_design_text::kSlotTubesPerShell);
    if (info.no_of_tubes_per_shell <= 0)
      info.no_of_tubes_per_shell = block_count(hx_text::kBlockTubesPerShellShort);
  }

  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0)
    hxinp_get_aircooler_info();
  else if (stricmpwos(item_code, hx_text::kItemFinTube) == 0)
    hxinp_get_fin_info();
  else
    hxinp_get_shell_tube_info();
}

// Layer 3 by model -------------------------------------------------------------------

int CHxObj::hxinp_get_aircooler_info() {
  FillReads reads;
  BindFillReads(reads);
  HX_INFO& info = *record;
  FillRows(info, kAirCoolerGeometry, reads);

  // The air-cooler design program's results, when the block carries them.
  CkvValueObject* block = sim_block_object;
  if (!IsBlockPresent(block)) return 1;
  char program[kNameLen] = {};
  char file[kNameLen] = {};
  block->GetValue(kTvxProgramSlot, program, sizeof program);
  block->GetValue(kTvxFileSlot, file, sizeof file);
  const bool results = (simulator_type == KV_SIM_ZEMOR &&
                        SameTextIgnoringCase(program, kAirCoolerProgram)) ||
                       (simulator_type == KV_SIM_VIREO && file[0] != '\0');
  if (!results) return 1;

  FillRows(info, kAirCoolerResultsLead, reads);
  if (info.fin_pitch <= 0.0) {
    // Fins come whole: a pitch between two counts is the next count up,
    // said naming the object it was read from.
    double pitch = reads.search_number(kFinPitchSearchSlot, kUnitsNone, Measure::kCount);
    if (pitch == 0.0) {
      pitch = reads.block_number(kFinPitchBlockSlot, kFinPitchUnits, Measure::kDesignInput);
      if (pitch != 0.0)
        pitch = TakeWholeCount(block, kFinPitchBlockSlot, pitch).value_or(0);
    }
    info.fin_pitch = pitch;
  }
  FillRows(info, kAirCoolerResultsTail, reads);
  // The design program's own area is the area of the design.
  const double bare_area = reads.block_number(kBareTubeAreaSlot, kUnitsSf, Measure::kDesignInput);
  if (bare_area > 0.0) info.area = bare_area;
  if (info.f_factor <= 0.0 && info.lmtd > 0.0) {
    double mtd = 0.0;
    if (block != nullptr && block->IsValid() &&
        ReadTemperatureDifferenceApi(block, kMtdSlot, &mtd) == Found::kValue)
      info.f_factor = mtd / info.lmtd;
  }
  return 1;
}

void CHxObj::hxinp_get_fin_info() {
  FillReads reads;
  BindFillReads(reads);
  HX_INFO& info = *record;
  if (info.fin_pitch <= 0.0) {
    const double fins = reads.search_number(hx_text::kSlotNumberFins, kUnitsNone, Measure::kCount);
    if (fins != 0.0) info.fin_pitch = fins;
  }
  if (info.no_of_tubes_per_shell <= 1) {
    const double tubes =
        reads.search_number(hx_text::kSlotNumberTubesPerShell, kUnitsNone, Measure::kCount);
    // A count not used leaves the default standing.
    info.no_of_tubes_per_shell = data_access::WholeCount(tubes != 0.0 ? tubes : kDefaultFinTubes);
  }
  const FillRow length = {
      .sources = {{From::kSearch, hx_design_text::kAcNameTubeLength}, {From::kCriteria, hx_text::kCritTubeLength}},
      .number = &HX_INFO::tube_length, .units = kUnitsInches, .fallback = kDefaultTubeLength};
  FillRows(info, &length, 1, reads);
}

void CHxObj::hxinp_get_shell_tube_info() {
  FillReads reads;
  BindFillReads(reads);
  HX_INFO& info = *record;
  FillRows(info, kShellTubeDefaults, reads);
  if (info.tube_pitch <= 0.0) info.tube_pitch = kPitchPerTubeOd * info.tube_od;

  const bool hairpin = stricmpwos(item_code, hx_text::kItemUTube) == 0 ||
                       stricmpwos(item_code, hx_text::kItemFloatHead) == 0;
  if (info.no_of_tube_passes <= 0) {
    info.no_of_tube_passes = hairpin ? kHairpinTubePasses : kDefaultTubePasses;
  } else if (hairpin && info.no_of_tube_passes % 2 != 0) {
    std::string warning = hx_text::kMsgOddTubePassesHead;
    warning += item_code;
    warning += hx_text::kMsgOddTubePassesTail;
    AddWarning(warning.c_str());
  }
}

// Layer 4: design criteria -----------------------------------------------------------

void CHxObj::GetDesCriteriaInfo() { hxinp_get_design_criteria_info(); }

void CHxObj::hxinp_get_design_criteria_info() {
  HX_INFO& info = *record;
  // The overdesign factor is a factor: {120, "PERCENT"} is 1.2.
  if (info.overdesign_factor <= 0.0) {
    double factor = 0.0;
    info.overdesign_factor =
        ReadCriterionFraction(hx_text::kCritOverdesign, host_names::kUnitsFraction,
                              FractionRule::kFactor, &factor) == Found::kValue
            ? factor
            : kDefaultOverdesign;
  }
  // The air is read once, here, and handed to the air-cooler engine with the
  // rest of the design: F and the engine's LMTD work from the same air.
  const struct {
    const char* name;
    double HX_INFO::*number;
    double fallback;
  } air[] = {{hx_text::kCritAirIn, &HX_INFO::air_t_in, kDefaultAirIn},
             {hx_text::kCritAirOut, &HX_INFO::air_t_out, kDefaultAirOut}};
  for (const auto& row : air) {
    if (info.*row.number != 0.0) continue;
    double value = 0.0;
    info.*row.number = ReadAirCriterion(row.name, &value) == Found::kValue ? value : row.fallback;
  }
  if (info.apply_two_thirds_rule[0] == '\0' &&
      !GetValueFromDesCriteria(hx_text::kCritTwoThirdsRule, info.apply_two_thirds_rule,
                               sizeof info.apply_two_thirds_rule))
    CopyText(info.apply_two_thirds_rule, sizeof info.apply_two_thirds_rule, hx_text::kNo);
}
