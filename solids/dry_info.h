// DRY_INFO: the dryer's class record, the inputs and results of one sizing
// request in the module's internal units (CDryObj keeps one).
#pragma once

// Seventeen fields in the host's record order; a field of 0 or less means
// "not known yet".
struct DRY_INFO {
  double gas_mass_flow;       // through an "EAD" dryer (LB/H)
  double liquid_in_flow;      // liquid entering (LB/H)
  double liquid_out_flow;     // liquid leaving (LB/H)
  double solid_out_flow;      // solids leaving (LB/H)
  double evaporation_rate;    // liquid evaporated (LB/H)
  double solid_vol_flow;      // solids leaving (CFH)
  double gas_vol_flow;        // through an "EAD" dryer (CFH)
  double diameter;            // pan or rotary dryer (FEET)
  double solid_loading;       // solids volume per area (CFH per SF)
  double length;              // tray or rotary dryer (FEET)
  double area;                // tray, pan, drum or rotary dryer (SF)
  double capacity;            // dryer volume (CF)
  double item_count;          // identical items; 1 after construction
  double residence_time;      // of the solids (HOUR)
  double fill_percent;        // share of the volume filled with solids (PERCENT)
  double length_to_diameter;  // rotary dryer
  double vapour_out_flow;     // vapour leaving through exits without solids (LB/H)
};
