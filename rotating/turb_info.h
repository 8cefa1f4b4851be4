// TURBINE_INFO: the class record of a turbine, the inputs and results of one
// sizing request in the module's internal units (CTurbObj keeps one).
#pragma once

// Fields in the host's record order. A numeric field of 0 or less means "not
// given" unless its comment says otherwise.
struct TURBINE_INFO {
  char fluid[128];               // primary fluid component of the inlets
  double cp;                     // heat capacity at the exit conditions (BTU/LB/DEG F)
  double cp_cv;                  // heat capacity ratio (-)
  double item_count;             // number of identical items (-)
  double power_output;           // power output with overdesign (HP)
  double overdesign_factor;      // power overdesign factor (-)
  double gas_rate;               // vapour mass flow over the inlets (LB/H)
  double vol_flow;               // vapour volume flow over the inlets (CFH)
  double min_density;            // smallest positive inlet vapour density (PCF)
  double min_mw;                 // smallest positive inlet molecular weight (-)
  double inlet_press;            // inlet pressure (PSI absolute)
  double exit_press;             // exit pressure (PSI absolute)
  double inlet_temp;             // DEG F; see inlet_temp_given
  double exit_temp;              // DEG F; see exit_temp_given
  double design_press;           // PSI absolute; written as a gauge pressure
  double design_temp;            // DEG F; see design_temp_given
  double fluid_density;          // gas rate over volume flow (PCF)
  double fractional_efficiency;  // written only (-)
  // 0 DEG F is a temperature: whether each temperature above holds one is
  // kept apart from its value.
  bool inlet_temp_given;
  bool exit_temp_given;
  bool design_temp_given;
  // The design pressure is the rating kept on the project item: it may be a
  // vacuum rating at or below 0 absolute and is written as it is.
  bool design_press_kept;
};
