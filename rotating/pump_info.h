// PUMP_INFO: the pump's class record, the inputs and results of one pump
// sizing request in the module's internal units (CPumpObj keeps one).
#pragma once

// Twenty fields in the host's record order, then the presence flags. A field of 0 or less means "not
// given" unless its comment says otherwise.
struct PUMP_INFO {
  double overdesign_factor;      // capacity overdesign factor (-)
  double total_mass_flow;        // liquid + solid over the inlets (LB/H)
  double total_vol_flow;         // liquid + solid over the inlets (CFH)
  double min_density;            // minimum fluid density, from the screen only (PCF)
  double min_mw;                 // smallest positive inlet molecular weight (-)
  double min_inlet_press;        // smallest positive inlet pressure (PSI absolute)
  double max_exit_press;         // largest positive exit pressure (PSI absolute)
  double min_inlet_temp;         // DEG F; -10000 when no inlet gives one; see the flags below
  double max_exit_temp;          // DEG F; -10000 when no exit gives one; see the flags below
  double design_press;           // design pressure (PSI absolute; written as a gauge pressure)
  double design_temp;            // design temperature (DEG F); see the flags below
  double fluid_density;          // overall fluid density (PCF)
  double capacity;               // design capacity (CFH; LB/H for item code "HD STOCK")
  double driver_power;           // user or simulator driver power only (HP)
  double head;                   // pump head (FEET)
  double item_count;             // number of identical items (-)
  double fractional_efficiency;  // efficiency as a fraction (-)
  double efficiency_percent;     // efficiency (PERCENT)
  double specific_gravity;       // liquid specific gravity (-)
  double max_viscosity;          // largest inlet liquid viscosity (CPOISE)
  // 0 DEG F is a temperature: whether each temperature above is set (by the
  // screen, the streams or the design rule) is kept apart from its value.
  bool min_inlet_temp_set;
  bool max_exit_temp_set;
  bool design_temp_set;
};
