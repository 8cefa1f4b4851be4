// QM_TW_INFO and PACKING_INFO: the tray and whole-column record and the
// packed-column record of a tower (or of one section of a tower).
#pragma once

// Numbers are in the internal English units of each comment; a numeric field
// of 0 or less means "not given". Texts are terminated within their arrays.
// Both records are plain data: copying one copies its contents.
struct QM_TW_INFO {
  char tray_type[128];                // first five characters choose the tray design
  char primary_fluid[384];            // "PRIMARY FLUID COMPONENT" of the inlets
  char stage_pressure_units[128];     // units of the stage pressure profile
  char stage_temperature_units[128];  // units of the stage temperature profile
  char stage_flow_units[512];         // units of the stage flows ("LB/H" once converted)
  char volatility_class[128];         // "Very low", "Low" or "High"
  double relative_volatility;         // of the key components (-)
  double tray_efficiency;             // overall tray efficiency (fraction)
  char stage_duty_units[128];         // units of the stage duties
  double number_of_trays;             // actual trays (count)
  double tower_diameter;              // FEET
  double tangent_height;              // FEET
  double number_of_stages;            // theoretical stages, condenser and reboiler removed
  double max_stage_pressure;          // PSI
  double min_stage_pressure;          // PSI
  double max_stage_temperature;       // DEG F
  double min_stage_temperature;       // DEG F
  int stage_temperature_found;        // 1 when the two above hold temperatures (0 DEG F a value)
  double max_liquid_flow;             // LB/H
  double max_vapor_flow;              // LB/H
  double vap_density;                 // PCF
  double liq_density;                 // PCF
  double vap_mol_weight;              // -
  double liq_mol_weight;              // -
  double liq_viscosity;               // CPOISE
  double vap_viscosity;               // CPOISE
  double surface_tension;             // dyne/cm
  double liq_vol_flow;                // CFH
  double vap_vol_flow;                // CFH (CFS after the valve design)
  char foaming_tendency[128];         // names the sieve-tray table entries
  char tray_pitch[128];
  char tray_thickness[384];
  double clear_liquid_height;         // INCHES
  double fractional_hole_area;        // fraction
  double tray_hole_diameter;          // INCHES
  double weir_height;                 // INCHES
  double capacity_parameter;          // FPS
  double flood_velocity;              // FPS
  double derating_factor;             // fraction
  double bubbling_area;               // SF
  double flooding_factor;             // fraction
  double downcomer_area;              // SF
  double total_area;                  // SF
  double downcomer_velocity;          // FPS
  double top_diameter;                // FEET
  double bottom_diameter;             // FEET
  double top_tangent_height;          // FEET
  double bottom_tangent_height;       // FEET
  double top_stages;                  // count
  double bottom_stages;               // count
  double top_trays;                   // count
  double bottom_trays;                // count
  double top_tray_spacing;            // INCHES
  double bottom_tray_spacing;         // INCHES
  double operating_temperature;       // DEG F
  double operating_pressure;          // PSI
  int tray_passes;                    // liquid passes of valve trays
  double valve_vapor_load;            // CFS
  double valve_liquid_load;           // GPM
  double bubble_cap_factor;           // -
  double tray_spacing;                // INCHES
  double design_temperature;          // DEG F
  double design_pressure;             // PSI
  double stream_max_temperature;      // DEG F
  double stream_max_pressure;         // PSI
  double stream_temperature;          // DEG F
  double stream_pressure;             // PSI
  double bottom_sump_height;          // FEET
  double vapor_disengagement_height;  // FEET
  double start_stage;                 // stage number
  double end_stage;                   // stage number
  double distillate_flow;             // LB/H
  double rr_minimum;                  // reflux over minimum reflux (-)
  double section_stages;              // count
};

struct PACKING_INFO {
  char packing_material[512];         // a packing table name, for example "1.0PPR"
  char bottom_packing_material[128];
  char top_packing_material[128];
  int number_of_sections;             // packed beds
  double nominal_size;                // INCHES
  double tower_diameter;              // FEET
  double HETP;                        // FEET
  double max_section_height;          // FEET
  int max_section_height_default;     // 1 when no input gave max_section_height
  double packing_factor;              // -
  double c_factor_design;             // FPS
  double c_factor_flood;              // FPS
  double derate_factor;               // fraction
  double flood_approach;              // fraction
  double liq_mass_flow;               // LB/H
  double superficial_velocity;        // FPS
  double vap_mass_flow;               // LB/H
  double flow_parameter;              // -
  double capacity_param_chart;        // -
  double capacity_param_flood;        // -
  double pd_flood;                    // IN H2O per foot
  double kinematic_viscosity;         // centistokes
  char packing_type[128];             // "Random" or "Structured"
  double surface_area;                // SF/CF
  double top_diameter;                // FEET
  double top_tangent_height;          // FEET
  double top_pack_height;             // FEET
  double top_stages;                  // count
  double bottom_diameter;             // FEET
  double bottom_tangent_height;       // FEET
  double bottom_pack_height;          // FEET
  double bottom_stages;               // count
  double tangent_height;              // FEET
  double pack_height;                 // FEET
  int second_packed_subsection;       // 1 while a section's second packed part is handled
};
