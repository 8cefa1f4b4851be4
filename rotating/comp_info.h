// COMPRESSOR_INFO: the class record of a compressor or turbo-expander, the
// inputs and results of one sizing request in the module's internal units.
#pragma once

// Fields in the host's record order. A numeric field of 0 or less means "not
// given" unless its comment says otherwise.
struct COMPRESSOR_INFO {
  double isentropic_efficiency;  // expander only, filled by the writer (PERCENT)
  double capacity;               // actual inlet gas flow with overdesign (CFH)
  double z_inlet;                // inlet compressibility factor (-)
  double z_outlet;               // outlet compressibility factor (-)
  double min_inlet_press;        // smallest inlet pressure (PSI absolute)
  double max_exit_press;         // largest exit pressure (PSI absolute)
  double min_inlet_temp;         // DEG F; -10000 when no inlet gives one; see the flags
  double max_exit_temp;          // DEG F; 10000 when no exit gives one; see the flags
  double design_inlet_press;     // PSI absolute, written as a gauge pressure; see the flags
  double design_exit_press;      // PSI absolute, written as a gauge pressure; see the flags
  double design_inlet_temp;      // DEG F
  double design_exit_temp;       // DEG F
  double intercooler_temp;       // intercooler outlet temperature (DEG F); see the flags
  double driver_power;           // user or simulator value only (HP)
  double max_inlet_vol_flow;     // largest inlet vapour volume flow (CFH)
  double overdesign_factor;      // capacity overdesign factor (-)
  double item_count;             // number of identical items (-)
  double avg_mw;                 // mean inlet molecular weight (-)
  double cp_cv;                  // ratio of specific heats (-)
  char fluid[128];               // primary fluid component of the exits
  char driver_type[256];         // driver type; "NONE" for none
  // 0 DEG F is a temperature: whether each temperature is set is kept apart
  // from its value.
  bool min_inlet_temp_set;
  bool max_exit_temp_set;
  bool design_inlet_temp_set;
  bool design_exit_temp_set;
  // A design pressure may be a vacuum rating, at or below 0 absolute
  // (-15 PSIG): whether each is set is kept apart from its value too.
  bool design_inlet_press_set;
  bool design_exit_press_set;
  bool intercooler_temp_set;
};
