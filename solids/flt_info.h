// FLT_INFO: the filter and centrifuge class record, the inputs and results
// of one sizing request in the module's internal units (CFltObj keeps one).
#pragma once

// Fifteen fields in the host's record order; a field of 0 or less means
// "not known yet".
struct FLT_INFO {
  double diameter;             // disk, drum, bowl, screen or centrifuge (INCHES)
  double inside_radius;        // inside or disc radius (INCHES)
  double liquid_vol_flow;      // liquid entering; a centrifuge's total volume flow (CFH)
  double driver_power;         // HP
  double length;               // bowl, drum or inside length (INCHES)
  double area;                 // filter area (SF)
  double frame_capacity;       // plate-and-frame filter (CF)
  double solid_vol_flow;       // solids entering (CFH)
  double centrifuge_volume;    // basket of a batch centrifuge (CF)
  double item_count;           // identical items; 1 after construction
  double solid_mass_flow;      // solids entering; a centrifuge's total mass flow (LB/H)
  double filter_time;          // filtration time (HOUR)
  double cylinder_length;      // cylindrical part of a bowl centrifuge (INCHES)
  double disk_count;           // disks of a rotary disk filter
  double tubular_liquid_flow;  // liquid given for a tubular filter (CFH)
};
