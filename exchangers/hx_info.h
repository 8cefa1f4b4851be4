// HX_INFO: the exchanger's class record, everything one exchanger request
// knows between its steps (CHxObj and its derived classes keep one each).
#pragma once

#include <cstdint>

// Field order and widths are the host's: the rigorous program link reads and
// writes the same record. Units are the module's internal English units; a
// numeric field of 0 means "not given" unless its comment says otherwise, an
// empty text likewise. Text widths include the terminator.
struct HX_INFO {
  // Item name copies.
  char item_name[128];    // component name, copied in by the design and the writers
  char item_name_2[128];  // second copy, made by the design driver

  // Shell and tube sides.
  char shell_fluid[128];        // primary fluid component on the shell side
  char tube_fluid[128];         // primary fluid component on the tube side
  char shell_ht_process[128];   // "sensible", "condensation" or "vaporization"
  char tube_ht_process[128];    // same values
  char tube_pitch_symbol[128];  // tube layout, e.g. "TRIANGULAR" or "SQUARE"
  char tube_phase[128];         // "Gas" or "Liquid"
  char shell_phase[128];        // "Gas" or "Liquid"
  std::int32_t no_of_shell_passes;
  std::int32_t no_of_tube_passes;
  std::int32_t no_of_tubes_per_shell;
  double shell_t_in;         // DEG F
  double shell_t_out;        // DEG F
  double tube_t_in;          // DEG F
  double tube_t_out;         // DEG F
  double series_hot_t_in;    // DEG F, work value of the shells-in-series design
  double series_cold_t_out;  // DEG F, work value of the shells-in-series design

  // Stream temperatures and pressures.
  double cold_t_in;   // DEG F
  double cold_t_out;  // DEG F
  double hot_t_in;    // DEG F
  double hot_t_out;   // DEG F
  double proc_t_in;   // DEG F
  double proc_t_out;  // DEG F
  double tube_p;      // PSI
  double shell_p;     // PSI
  double hot_p_in;    // PSI
  double hot_p_out;   // PSI
  double cold_p_in;   // PSI
  double cold_p_out;  // PSI
  double proc_p_in;   // PSI
  double proc_p_out;  // PSI
  double ac_tube_design_p;  // PSI, air cooler tube design pressure

  // Thermal design and tube geometry.
  double lining_h;         // BTU/H/SF/DEG F, tube-wall coefficient
  double u_coeff;          // BTU/H/SF/DEG F
  double ua;               // BTU/H/DEG F
  double u_coeff_low;      // BTU/H/SF/DEG F, air cooler
  double u_coeff_high;     // BTU/H/SF/DEG F, air cooler
  double tube_mass_flow;   // LB/H
  double shell_mass_flow;  // LB/H
  double lmtd;             // DEG F
  double corrected_mtd;    // DEG F
  double duty;             // BTU/H
  double area;             // SF
  double tube_od;          // INCHES
  double shell_dia;        // INCHES
  double tube_id;          // INCHES
  double tube_pitch;       // INCHES
  double shell_dia_over_2_5;  // INCHES
  double tube_length;      // INCHES
  double tube_thickness;   // INCHES
  double shell_viscosity;  // CPOISE
  double tube_viscosity;   // CPOISE
  double no_of_shells;     // shells in series, a whole number
  double f_factor;         // temperature correction factor

  // Utility.
  double util_t_in;             // DEG F
  double util_t_out;            // DEG F
  double util_p;                // PSI
  double fl2_viscosity;         // CPOISE
  double util_energy_per_mass;  // BTU/LB
  double util_amount;           // LB/H
  char util_name[128];
  char util_description[128];
  char fl2_component[128];
  char util_ht_process[128];
  char util_phase_in[128];
  double util_design_p;  // PSI
  double util_design_t;  // DEG F; -32767 when not given

  // Limits of the rigorous program's deck and film coefficients.
  double max_tube_length;
  double min_tube_length;
  double max_shell_dia;
  double max_tube_passes;
  double max_shells_in_series;
  double shell_htc;  // BTU/H/SF/DEG F
  double tube_htc;   // BTU/H/SF/DEG F

  // Hot side and design method.
  char hot_side[128];       // "Shell" or "Tube"
  char design_method[128];  // "SHTX..." hands the design to the rigorous program

  // Fluid 1, processes and phases by stream.
  double fl1_viscosity;  // CPOISE
  char fl1_component[128];
  char cold_ht_process[128];
  char cold_phase[128];
  char hot_ht_process[128];
  char hot_phase[128];
  char proc_ht_process[128];
  char proc_phase[128];

  // Design conditions, air criteria, items, overdesign and TEMA type.
  double shell_design_t;     // DEG F
  double tube_design_t;      // DEG F
  double shell_design_p;     // PSI
  double tube_design_p;      // PSI
  double air_t_in;           // DEG F
  double air_t_out;          // DEG F
  double no_of_items;        // identical items, a whole number
  double overdesign_factor;
  char tema_type[16];        // front head, shell, rear head

  // Mass flows by stream.
  double cold_mass_flow;  // LB/H
  double hot_mass_flow;   // LB/H
  double proc_mass_flow;  // LB/H

  // Air cooler and plate data.
  double tube_conductivity;  // BTU/H/FT/DEG F
  double no_of_bays;
  double fans_per_bay;
  double no_of_tube_rows;
  double bay_width;       // INCHES
  double fin_pitch;       // 1/IN (fin-tube model: number of fins)
  double fin_thickness;   // INCHES
  double fin_efficiency;
  double aspect_ratio;
  double power_per_fan;   // HP
  double fin_height;      // INCHES
  double no_of_plates;    // a whole number
  char plate_material[128];

  // Shell and tube stream names.
  char shell_in_stream[128];
  char shell_out_stream[128];
  char tube_in_stream[128];
  char tube_out_stream[128];

  // Areas, model type and fouling.
  double raw_area;              // SF, before the overdesign factor
  double area_with_overdesign;  // SF
  std::int32_t hx_model_type;   // an HX_MODEL_TYPE; 0 = not yet determined
  // 1 when the utility entry gives "Design Pressure": a vacuum rating there
  // may lie at or below 0 PSI in util_design_p.
  std::int32_t util_design_p_given;
  double shell_fouling;         // H SF DEG F/BTU
  double tube_fouling;          // H SF DEG F/BTU

  // Utility and hot and cold stream names ("NONE", "...-KVP UTILITY",
  // "Utility from simulator" or a stream name).
  char util_resource[128];
  char hot_in_stream[128];
  char hot_out_stream[128];
  char cold_in_stream[128];
  char cold_out_stream[128];
  char apply_two_thirds_rule[128];  // "Yes" or "No"
};
