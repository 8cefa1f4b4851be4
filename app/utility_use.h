// The utility and fuel an item draws: the flows of the utility streams its
// inlet connectors name, as the report shows them.
#pragma once

#include <vector>

#include "app/item_facts.h"
#include "app/item_report.h"

namespace dimensor_app {

// One entry per inlet connector of the record whose stream is of the added
// utility class ("KVP ADDED UTILITY": an exchanger's utility, a fired
// heater's fuel) and holds a "TOTAL MASS FLOW": the stream's name in `slot`
// and its flow as stored. Exchangers and fired heaters alike name these
// streams in their connectors, so one reading serves every class.
std::vector<ResultValue> ReadUtilityUse(CkvProject* project, ComponentRecord& record);

}  // namespace dimensor_app
