// CRSH_INFO: the crusher and mill class record, the inputs and results of
// one sizing request in the module's internal units (CCrshObj keeps one).
#pragma once

// Nine fields in the host's record order; a field of 0 or less means "not
// given".
struct CRSH_INFO {
  double solids_flow;             // through the item, summed over the exits (LB/H)
  double solids_tph;              // the same in TPH
  double solids_tons_per_minute;  // TPH / 60
  double driver_power;            // given or computed (HP)
  double size;                    // mantle, mill or outlet diameter the power is based on (FEET)
  double work_index;              // Bond work index
  double feed_size;               // 4 x size (FEET)
  double product_size;            // 80 % of the product passes (FEET)
  double mill_length;             // inside length of a ball or rod mill (FEET)
};
