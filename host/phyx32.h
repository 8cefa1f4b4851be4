// Host property correlations: heat capacity, density, compressibility and
// heat capacity ratio of a named fluid, by phase.
#pragma once

// Every routine takes the fluid's name as the property database names it,
// the temperature in DEG K and the pressure in ATM, and answers 0 for a fluid
// or property it does not know. `phase` is "Gas" (also "Vapor", any case) or
// "Liquid".

// Heat capacity (CAL/G/DEG K, which equals CAL/G/DEG C).
double lib_cp_for_phase(const char* fluid, double temperature_k, double pressure_atm,
                        const char* phase);
// Density (GM/CC).
double lib_den_for_phase(const char* fluid, double temperature_k, double pressure_atm,
                         const char* phase);
// Compressibility factor (-).
double lib_z_for_phase(const char* fluid, double temperature_k, double pressure_atm,
                       const char* phase);
// Ratio of the vapour's heat capacities Cp/Cv (-).
double lib_sp_heat_ratio(const char* fluid, double temperature_k, double pressure_atm);
