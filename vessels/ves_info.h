// The two design records of a vessel: VESSEL_INFO carries the inputs,
// criteria, stream results and design results from one step to the next;
// AGITATOR_INFO holds the agitator choice of an agitated vessel. A numeric
// field of 0 (for most fields 0 or less) means "not given".
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kVesselTextLen = 256;

struct VESSEL_INFO {
  double op_temp = 0.0;       // DEG F
  double op_press = 0.0;      // PSI (absolute)
  double design_press = 0.0;  // PSI (absolute)
  double design_temp = 0.0;   // DEG F
  double total_inlet_vap_mass_flow = 0.0;  // LB/H
  double total_inlet_liq_mass_flow = 0.0;  // LB/H
  double total_inlet_liq_vol_flow = 0.0;   // CF/H
  double total_inlet_vap_vol_flow = 0.0;   // CF/H
  double exit_vap_mass_flow = 0.0;         // LB/H
  double exit_vap_vol_flow = 0.0;          // CF/H
  double exit_light_liq_mass_flow = 0.0;   // LB/H
  double total_exit_light_liq_vol_flow = 0.0;  // CF/H
  double exit_light_liq_density = 0.0;     // PCF
  double exit_heavy_liq_mass_flow = 0.0;   // LB/H
  double exit_heavy_liq_vol_flow = 0.0;    // CF/H
  double exit_heavy_liq_density = 0.0;     // PCF
  double height = 0.0;         // FEET: t-t height, or length of a horizontal drum
  double diameter = 0.0;       // FEET
  double capacity = 0.0;       // CF
  double boot_diameter = 0.0;  // FEET
  double boot_length = 0.0;    // FEET
  double hd_ratio = 0.0;
  double residence_time = 0.0;    // MINUTE
  double vapor_free_space = 0.0;  // percent
  double min_diameter = 0.0;      // FEET
  double kv_factor = 0.0;         // FPS
  char sizing_method[kVesselTextLen] = {};
  double disengagement_factor = 0.0;
  double particle_diameter = 0.0;  // FEET
  double r_vc = 0.0;
  double sep_factor_mult = 0.0;
  double min_boot_length = 0.0;    // FEET
  double min_boot_diameter = 0.0;  // FEET
  double boot_liq_velocity = 0.0;  // FPM
  double ht_dis = 0.0;             // FEET
  double ht_hll = 0.0;             // FEET
  double ht_me = 0.0;              // FEET
  double min_liq_level = 0.0;      // FEET
  double ht_btw_InNozz_HLLTap = 0.0;  // FEET
  double ht_lll_tangent = 0.0;        // FEET
  double holding_days = 0.0;
  double holding_hours = 0.0;
  char vapor_outlet[kVesselTextLen] = {};
  char light_liq_outlet[kVesselTextLen] = {};
  char heavy_liq_outlet[kVesselTextLen] = {};
  double separation_factor = 0.0;
};

struct AGITATOR_INFO {
  char driver_type[128] = {};
  char agitator_type[128] = {};
  char agitator_description[1000] = {};
  char impeller_type[744] = {};
  double agitator_speed = 0.0;
  double agitator_value_a = 0.0;
  double agitator_value_b = 0.0;
  std::int32_t impeller_count = 0;
};
