// Host property correlations: component properties by phase, boiling point
// and latent heat, and the phases of utility fluids. Temperatures are in
// DEG K and pressures in ATM throughout.
#pragma once

#include <cstddef>

// Component data ----------------------------------------------------------------
// Each component is an object of the installation's property database
// ("<SystemCacheDir>\zedivi"), named after the component (ignoring case),
// with the slots "MOLECULAR WEIGHT", "HEAT CAPACITY LIQUID" and "HEAT
// CAPACITY VAPOR", "DENSITY LIQUID" and "DENSITY VAPOR", "VISCOSITY LIQUID"
// and "VISCOSITY VAPOR", "THERMAL CONDUCTIVITY LIQUID" and "THERMAL
// CONDUCTIVITY VAPOR", "NORMAL BOILING POINT", "LATENT HEAT" (at the normal
// boiling point) and "CRITICAL TEMPERATURE", each a number with its units (a
// bare number is in the units the function returns). Water ("Water",
// "Steam") and "Air" have built-in values for what their object does not
// give. A value that cannot be worked out is returned as 0.
// `phase` is "Gas" (any case, first three letters) for the vapour, anything
// else for the liquid.

// Molecular weight.
double lib_mw(const char* component);
// Thermal conductivity, CAL/CM/S/DEG K.
double lib_cond_for_phase(const char* component, double t_k, double p_atm, const char* phase);
// Viscosity, POISE.
double lib_vis_for_phase(const char* component, double t_k, double p_atm, const char* phase);
// Latent heat of vaporization at `t_k`, BTU/LB: the stored value at the
// normal boiling point, carried to `t_k` by Watson's relation
// (exponent 0.38) when the critical temperature is known; 0 at or above it.
double lib_lat(const char* component, double t_k, double p_atm);
// Boiling temperature at `p_atm` into `t_boil_k`: for water the Antoine
// vapour-pressure equation (two published constant sets, 1-100 DEG C and
// 99-374 DEG C), else the Clausius-Clapeyron relation from the normal
// boiling point and the latent heat (the normal boiling point itself when
// the latent heat or molecular weight is missing). `number_out` gets the
// pressure used (ATM) and `text_out` (of `text_size`) the component. Returns
// 1 when a boiling point is known, else 0 (outputs 0 and empty). `t_k` is
// not used.
int lib_phas(const char* component, double t_k, double p_atm, double* t_boil_k,
             double* number_out, char* text_out, std::size_t text_size);

// Utility phases ------------------------------------------------------------------
// A utility fluid ("Steam", "Water", "Air", ...) boils at its component's
// boiling temperature (lib_phas; "Steam" and "Water" are water). Texts out
// hold up to kUtilityTextLen characters; the component text is the property
// component of the fluid ("Water" for steam and water, else the fluid).
constexpr std::size_t kUtilityTextLen = 128;
// Kelvins within which a temperature counts as the boiling temperature.
constexpr double kSaturationToleranceK = 1.0;

// Nonzero when the fluid is at its boiling temperature at `p_atm`.
int lib_util_is_sat(const char* fluid, double t_k, double p_atm);
// A saturated utility changes phase: `phase_out` is "Liquid" for an inlet
// phase beginning with "Gas" (ignoring case), else "Gas". Returns 1, or 0
// when the fluid has no boiling point.
int lib_util_get_sat_out_phase(const char* fluid, double t_in_k, double p_in_atm,
                               double t_out_k, double p_out_atm, const char* phase_in,
                               char* phase_out, char* component_out);
// Each end is "Gas" above the boiling temperature at its pressure, else
// "Liquid". Returns 1, or 0 when the fluid has no boiling point.
int lib_util_get_in_out_phase(const char* fluid, double t_in_k, double p_in_atm,
                              double t_out_k, double p_out_atm, char* phase_in, char* phase_out,
                              char* component_out);

// Heat capacity and density -------------------------------------------------------
// (The same functions serve every subsystem; one definition only.)

// Heat capacity, CAL/G/DEG K; a stored one of 0 or less is none (the
// built-in value of the water family or air stands, else 0).
double lib_cp_for_phase(const char* component, double t_k, double p_atm, const char* phase);
// Density, GM/CC; a vapour without a stored density is an ideal gas of the
// component's molecular weight.
double lib_den_for_phase(const char* component, double t_k, double p_atm, const char* phase);
// Density of an ideal gas of molecular weight `mw`, GM/CC; 0 unless `mw`,
// `t_k` and `p_atm` are all positive.
double lib_ideal_gas_density(double mw, double t_k, double p_atm);

// Compressibility and heat capacity ratio --------------------------------------
// From the component's "COMPRESSIBILITY VAPOR" / "COMPRESSIBILITY LIQUID" and
// "HEAT CAPACITY RATIO VAPOR" (plain numbers); 0 when not given or when
// the stored number is 0 or less.

// Compressibility factor Z.
double lib_z_for_phase(const char* component, double t_k, double p_atm, const char* phase);
// Ratio of the vapour's heat capacities Cp/Cv.
double lib_sp_heat_ratio(const char* component, double t_k, double p_atm);

// Numerics ------------------------------------------------------------------------
// Readies the library's numeric routines before a correlation; the stand-in
// needs nothing and answers 1.
int lib_math_init();
// Logarithmic mean of two end temperature differences (any one unit): 0
// unless both are above 0. Ends within a relative 1e-6 of each other take
// their mean: the quotient (a - b) / ln(a / b) of two nearly equal ends is
// cancellation noise (87.60000000000002 against 87.6 gives 128, not 87.6).
double lib_log_mean_difference(double a, double b);
