// DC_INFO: the dust collector's class record, the inputs and results of one
// sizing request in the module's internal units (CDcObj keeps one).
#pragma once

// Sixteen fields in the host's record order; a field of 0 or less means
// "not given". Counts are held as doubles.
struct DC_INFO {
  double air_temperature;     // gas to be cleaned (DEG F)
  double total_gas_flow;      // through all units together (CFH; liquid for ESE/DSE)
  double unit_gas_flow;       // through one unit (CFH)
  double filter_area;         // cloth area of one bag-filter unit (SF)
  double air_to_cloth_ratio;  // gas flow per cloth area (CFM/SF)
  double diameter;            // cyclone diameter, or separator diameter or width (FEET)
  double inlet_velocity;      // design velocity in a cyclone inlet (FPS)
  double item_count;          // identical items
  double cyclone_count;       // units sharing the flow; cyclones per manifold for ESE/DSE
  double inlet_height;        // cyclone gas inlet (FEET)
  double inlet_width;         // cyclone gas inlet (FEET)
  double inlet_ratio;         // inlet height over width (-)
  double specific_gravity;    // light (oil) liquid (-)
  double cyclone_length;      // cyclone or separator (FEET)
  double efficiency;          // collection efficiency (fraction; as read for ELC H VOLT)
  double migration_velocity;  // particle migration in a precipitator (FPS)
};
