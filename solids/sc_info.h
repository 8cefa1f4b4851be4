// SC_INFO: the screen's class record, the inputs and results of one sizing
// request in the module's internal units (CScObj keeps one).
#pragma once

#include <cstddef>

inline constexpr std::size_t kFeedMaterialLen = 128;

// The fields in use, in the host's record order; a number of 0 or less
// means "not known yet".
struct SC_INFO {
  double area;  // screening area, all screens together while sizing (SF)
  double number_of_decks;
  double diameter;                       // circular screen (INCHES)
  double length;                         // rectangular screen (FEET)
  double width;                          // rectangular screen (FEET)
  double opening_size;                   // screen opening (INCHES)
  double item_count;                     // identical screens; 1 after construction
  double capacity_per_area;              // design capacity (TPH per SF)
  double base_capacity;                  // for the feed material and opening (TPH per SF)
  char feed_material[kFeedMaterialLen];  // names the property-database object
  double solid_flow;                     // solids fed (LB/H)
  double solid_tph;                      // the same in TPH
};
