// CHxObj: the overall heat-transfer coefficient from film coefficients,
// fouling resistances and the tube wall, with the film and fouling look-ups
// in the installation's property database.
#include <cmath>
#include <string>
#include <string_view>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/host_lists.h"
#include "host/genx32.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::PropertyObject;

namespace {

// Pressure classes of the sensible gas keys: the first class whose upper
// bound (PSI) the pressure does not exceed; above the last, "500PSI".
struct PressureClass {
  double up_to_psi;
  const char* text;
};
constexpr PressureClass kFilmPressureClasses[] = {
    {10.0, "10PSI"}, {50.0, "50PSI"}, {100.0, "100PSI"}, {300.0, "300PSI"}};
constexpr PressureClass kFoulingPressureClasses[] = {
    {10.0, "10PSI"}, {30.0, "30PSI"}, {50.0, "50PSI"}, {100.0, "100PSI"}, {300.0, "300PSI"}};
constexpr const char* kTopPressureClass = "500PSI";

// The keys of one kind of resistance, film or fouling.
struct KeyFamily {
  const char* head;  // "Film resistance - "
  const PressureClass* classes;
  std::size_t class_count;
};
constexpr KeyFamily kFilm = {kFilmKeyHead, kFilmPressureClasses, std::size(kFilmPressureClasses)};
constexpr KeyFamily kFouling = {kFoulingKeyHead, kFoulingPressureClasses,
                                std::size(kFoulingPressureClasses)};

// The family's key with `middle` and `tail` after its head.
std::string KeyOf(const KeyFamily& family, std::string_view middle, std::string_view tail = {}) {
  std::string key = family.head;
  key += middle;
  key += tail;
  return key;
}

const char* PressureClassOf(const KeyFamily& family, double p) {
  for (std::size_t i = 0; i < family.class_count; ++i) {
    if (p <= family.classes[i].up_to_psi) return family.classes[i].text;
  }
  return kTopPressureClass;
}

// Built-in film resistances of a sensible gas by x (H SF DEG F/BTU).
struct GasFilmStep {
  double up_to;
  double resistance;
};
constexpr GasFilmStep kGasFilmSteps[] = {{30.0, 0.0575}, {150.0, 0.035}, {1500.0, 0.025}};
constexpr double kGasFilmTopResistance = 0.02;

constexpr double kInchesPerFoot = 12.0;
constexpr double kDefaultWallInches = 0.125;

// Sum of resistances in series: each coefficient that is given adds its
// inverse; the result is U, 0 when nothing adds up.
double SeriesU(double resistance_sum) { return resistance_sum > 0.0 ? 1.0 / resistance_sum : 0.0; }
double InverseIfPositive(double h) { return h > 0.0 ? 1.0 / h : 0.0; }

}  // namespace

// Look-ups ------------------------------------------------------------------------

namespace {

// The resistance under the specific key, else the general key, first in the
// fluid's object and, while nothing positive is found, in the phase object.
// A resistance in H SF DEG F/BTU, converted from the units it is stored in;
// one in units of another measure is warned and not used.
double SearchResistance(CHxObj& owner, unsigned user_instance, const char* prop_db,
                        const char* fluid, const char* phase_object, const std::string& specific,
                        const std::string& general) {
  double value = 0.0;
  for (const char* object_name : {fluid, phase_object}) {
    PropertyObject object(user_instance, prop_db, object_name);
    if (!hx_thermal::ReadInUnits(owner, object, specific.c_str(), hx_text::kUnitsFouling, value))
      hx_thermal::ReadInUnits(owner, object, general.c_str(), hx_text::kUnitsFouling, value);
    if (value > 0.0) break;
  }
  return value;
}

}  // namespace

namespace {

double LookUpResistance(CHxObj& owner, unsigned user_instance, const char* prop_db, const KeyFamily& family,
                        const char* phase, const char* fluid, const char* process, double t_in,
                        double t_out, double p) {
  const char* phase_object =
      SameTextIgnoringCase(phase, hx_text::kPhaseGas) ? hx_text::kPhaseGas : hx_text::kPhaseLiquid;
  const std::string general = KeyOf(family, process ? process : "");
  std::string specific;
  if (!SameTextIgnoringCase(process, hx_text::kProcessSensible)) {
    specific = general;
  } else if (SameTextIgnoringCase(phase, hx_text::kPhaseLiquid)) {
    specific = KeyOf(family, hx_text::kProcessSensible,
                     t_in < t_out ? kKeyHeatingTail : kKeyCoolingTail);
  } else {
    specific = KeyOf(family, kKeyPressureInfix, PressureClassOf(family, p));
  }
  return SearchResistance(owner, user_instance, prop_db, fluid, phase_object, specific, general);
}

double LookUpLiquidResistance(CHxObj& owner, unsigned user_instance, const char* prop_db,
                              const KeyFamily& family, const char* fluid, const char* process,
                              double t_in, double t_out) {
  const char* text = process ? process : "";
  const std::string general = KeyOf(family, text);
  const std::string specific =
      !SameTextIgnoringCase(process, hx_text::kProcessSensible)
          ? general
          : KeyOf(family, text, t_in < t_out ? kKeyHeatingTail : kKeyCoolingTail);
  return SearchResistance(owner, user_instance, prop_db, fluid, hx_text::kPhaseLiquid, specific, general);
}

// A film coefficient is the inverse of the resistance found; anything that
// is not positive is handed back as it is.
double FilmFromResistance(double resistance) {
  return resistance > 0.0 ? 1.0 / resistance : resistance;
}

}  // namespace

double CHxObj::hxst1_get_film_htc(const char* phase, const char* fluid, const char* process,
                                  double t_in, double t_out, double p) {
  return FilmFromResistance(
      LookUpResistance(*this, user_instance, prop_db, kFilm, phase, fluid, process, t_in, t_out, p));
}

double CHxObj::hxst1_get_fouling_htc(const char* phase, const char* fluid, const char* process,
                                     double t_in, double t_out, double p) {
  return LookUpResistance(*this, user_instance, prop_db, kFouling, phase, fluid, process, t_in, t_out,
                          p);
}

double CHxObj::hxst1_get_liquid_or_phase_change_film_htc(const char* fluid, const char* process,
                                                         double t_in, double t_out) {
  return FilmFromResistance(
      LookUpLiquidResistance(*this, user_instance, prop_db, kFilm, fluid, process, t_in, t_out));
}

double CHxObj::hxst1_get_liquid_or_phase_change_fouling_htc(const char* fluid,
                                                            const char* process, double t_in,
                                                            double t_out) {
  return LookUpLiquidResistance(*this, user_instance, prop_db, kFouling, fluid, process, t_in, t_out);
}

double CHxObj::hxst1_get_sensible_gas_film_htc(const char* /*text*/, double x) {
  double resistance = kGasFilmTopResistance;
  for (const GasFilmStep& step : kGasFilmSteps) {
    if (x <= step.up_to) {
      resistance = step.resistance;
      break;
    }
  }
  return 1.0 / resistance;
}

// Tube wall: the material's conductivity over the wall thickness in feet.
void CHxObj::hxst1_get_quick_lining_h(double* out) {
  char dbs[4 * kFileLen];
  char objs[4 * kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);

  char material[kNameLen] = "";
  if (!lib_get_value_c(dbs, objs, kSlotTubeMaterial, material, sizeof material, kReadInherit))
    lib_get_value_c(dbs, objs, kSlotTubeMaterialAlt, material, sizeof material, kReadInherit);
  if (material[0] == '\0') CopyText(material, sizeof material, kDefaultTubeMaterial);

  double conductivity = 0.0;
  PropertyObject materials(user_instance, prop_db, kObjectTubeConductivity);
  hx_thermal::ReadInUnits(*this, materials, material, kUnitsConductivity, conductivity);

  double wall = record->tube_thickness;
  if (wall <= 0.0) {
    // A wall is a design input: a negative one is said and not used.
    wall = 0.0;
    if (ReadDesignInput(dbs, objs, kSlotTubeWall, kUnitsInches, &wall) != Found::kValue &&
        ReadDesignInput(dbs, objs, kSlotTubeWallSim, kUnitsInches, &wall) != Found::kValue)
      wall = 0.0;
  }
  if (wall <= 0.0) wall = kDefaultWallInches;
  if (conductivity > 0.0 && out != nullptr) *out = conductivity / (wall / kInchesPerFoot);
}

// Overall coefficient -----------------------------------------------------------------

double CHxObj::SideFilmFromDatabase(bool shell_side) {
  const HX_INFO& r = *record;
  const char* phase = shell_side ? r.shell_phase : r.tube_phase;
  const char* fluid = shell_side ? r.shell_fluid : r.tube_fluid;
  const char* process = shell_side ? r.shell_ht_process : r.tube_ht_process;
  const double h =
      shell_side ? hxst1_get_film_htc(phase, fluid, process, r.shell_t_in, r.shell_t_out,
                                      r.shell_p)
                 : hxst1_get_film_htc(phase, fluid, process, r.tube_t_in, r.tube_t_out, r.tube_p);
  if (h <= 0.0) {
    const std::string text = hx_thermal::FormatText(
        kMsgSideWithoutFilm, shell_side ? kSideWordShell : kSideWordTube,
        data_access::NamePrefixForMessage(fluid).c_str(),
        data_access::NamePrefixForMessage(phase).c_str(),
        data_access::NamePrefixForMessage(process).c_str());
    if (!warnings.IsMember(text.c_str())) hx_thermal::AddShown(warnings, quiet, text.c_str());
  }
  return h;
}

void CHxObj::LookUpSideFilmAndFouling(bool shell_side) {
  HX_INFO& r = *record;
  if (shell_side) {
    r.shell_htc = SideFilmFromDatabase(true);
    r.shell_fouling = hxst1_get_fouling_htc(r.shell_phase, r.shell_fluid, r.shell_ht_process,
                                            r.shell_t_in, r.shell_t_out, r.shell_p);
    return;
  }
  r.tube_htc = SideFilmFromDatabase(false);
  r.tube_fouling = hxst1_get_fouling_htc(r.tube_phase, r.tube_fluid, r.tube_ht_process,
                                         r.tube_t_in, r.tube_t_out, r.tube_p);
}

void CHxObj::hxst1_calculate_u_coeff() {
  if (SameTextIgnoringCase(item_code, hx_text::kItemAirCooler)) {
    hxst1_calculate_u_coeff_for_air_cooler();
    return;
  }
  HX_INFO& r = *record;
  if (r.shell_htc <= 0.0) LookUpSideFilmAndFouling(true);
  if (r.tube_htc <= 0.0) LookUpSideFilmAndFouling(false);
  hxst1_get_quick_lining_h(&r.lining_h);
  // No diameter correction here: the tube coefficient enters as it is.
  r.u_coeff = SeriesU(InverseIfPositive(r.shell_htc) + InverseIfPositive(r.tube_htc) +
                      InverseIfPositive(r.lining_h) + r.shell_fouling + r.tube_fouling);
}

int CHxObj::hxst1_calculate_u_coeff_rigorous() {
  HX_INFO& r = *record;
  const double h_tube = r.tube_htc > 0.0 ? r.tube_htc : SideFilmFromDatabase(false);
  if (r.tube_fouling <= 0.0)
    r.tube_fouling = hxst1_get_fouling_htc(r.tube_phase, r.tube_fluid, r.tube_ht_process,
                                           r.tube_t_in, r.tube_t_out, r.tube_p);
  if (r.shell_fouling <= 0.0)
    r.shell_fouling = hxst1_get_fouling_htc(r.shell_phase, r.shell_fluid, r.shell_ht_process,
                                            r.shell_t_in, r.shell_t_out, r.shell_p);
  hxst1_get_quick_lining_h(&r.lining_h);
  const double h_shell = r.shell_htc > 0.0 ? r.shell_htc : SideFilmFromDatabase(true);
  const double u = CalculateU(h_tube, h_shell, r.tube_fouling, r.shell_fouling, r.lining_h,
                              r.tube_od, r.tube_thickness);
  if (u <= 0.0) return 0;
  r.u_coeff = u;
  r.tube_htc = h_tube;
  r.shell_htc = h_shell;
  return 1;
}

// Resistances in series, the tube coefficient referred to the outside
// surface (inside over outside diameter); inputs in BTU/H/SF/DEG F,
// H SF DEG F/BTU and INCHES.
double CHxObj::CalculateU(double h_tube, double h_shell, double r_tube, double r_shell,
                          double h_wall, double tube_od, double tube_thickness) {
  double sum = 0.0;
  if (h_tube > 0.0) {
    const double h_io =
        tube_od > 0.0 ? h_tube * (tube_od - 2.0 * tube_thickness) / tube_od : h_tube;
    sum += 1.0 / h_io;
  }
  sum += InverseIfPositive(h_shell) + InverseIfPositive(h_wall) + r_tube + r_shell;
  return SeriesU(sum);
}
