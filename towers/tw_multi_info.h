// SECTION_INFO: one section of a column as the simulator reports it, the
// record behind each section of a multi-section tower (CMultiTwObj).
#pragma once

// Numbers in the units of each comment; 0 where the report gives nothing.
// Texts are terminated within their arrays. A plain record: copying one
// copies its contents.
struct SECTION_INFO {
  double tower_diameter;      // FEET
  double tray_spacing;        // INCHES, trayed sections only
  double pack_height;         // FEET, packed sections only
  double start_stage;         // stage number; the record's key among the sections
  double end_stage;           // stage number
  double number_of_stages;    // end_stage - start_stage + 1
  char sim_tray_type[512];    // the simulator's internal type of a trayed section
  char sim_packing_type[512]; // the simulator's internal type of a packed section
  char internal_type[32];     // "TRAYED", or "PACKED" in the simulator's own case
};
