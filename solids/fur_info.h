// FUR_INFO: the class record of a fired heater, the inputs and results of one
// sizing request in the module's internal units (CFurObj keeps one).
#pragma once

// Fields in the host's record order. A number of 0 or less means that the
// value is not known yet.
struct FUR_INFO {
  char process_inlet_stream[256];  // process stream entering the heater
  char process_exit_stream[256];   // process stream leaving the heater
  char fuel_inlet_stream[256];     // fuel stream; created when none is found
  char process_phase[256];         // "Gas" or "Liquid"; empty from the port path
  double absorbed_duty;            // heat taken up by the process (BTU/H)
  double fired_duty;               // heat released by the fuel (BTU/H)
  double mass_flow;                // process inlet "TOTAL MASS FLOW" (LB/H)
  double vol_flow;                 // process volume flow (CFH)
  double density;                  // process inlet density (PCF)
  double max_temp;                 // largest operating temperature (DEG F)
  double max_press;                // largest operating pressure (PSI absolute)
  double item_count;               // number of identical items (-)
  double fuel_heating_value;       // fuel heating value (BTU/LB)
  double efficiency;               // furnace efficiency (fraction)
};
