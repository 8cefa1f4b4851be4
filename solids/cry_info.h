// CRY_INFO: the crystallizer's class record, the inputs and results of one
// sizing request in the module's internal units (CCryObj keeps one).
#pragma once

// Eight fields in the host's record order; a field of 0 or less means "not
// given".
struct CRY_INFO {
  double length;              // mechanical crystallizer (FEET)
  double rate;                // crystal (solids) rate (LB/H)
  double product_size;        // crystal product size (MM)
  double growth_rate;         // crystal growth (MM per hour)
  double residence_time;      // of the crystals (hours)
  double liquid_volume;       // batch vacuum crystallizer (CF)
  double solids_volume_flow;  // CFH
  double item_count;          // identical items; 1 after construction
};
