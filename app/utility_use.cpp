// The utility and fuel an item draws, read back from the streams its inlet
// connectors name.
#include "app/utility_use.h"

#include <string>

#include "framework/equip_types.h"
#include "framework/host_lists.h"
#include "host/kvlista.h"

namespace dimensor_app {

namespace {

constexpr const char* kSlotTotalMassFlow = "TOTAL MASS FLOW";

// The lines of a slot: a list's items, or a text's lines.
std::vector<std::string> LinesOf(const CkvSlot& slot) {
  CStrList items;
  data_access::AppendSlotItems(slot, items, false);
  std::vector<std::string> lines;
  for (int i = 0; i < items.GetLength(); ++i) lines.emplace_back(items.GetTextAt(i));
  return lines;
}

}  // namespace

std::vector<ResultValue> ReadUtilityUse(CkvProject* project, ComponentRecord& record) {
  std::vector<ResultValue> use;
  if (project == nullptr || !record.IsValid()) return use;
  CkvSlot connectors;
  if (!record.GetValue(kInletConnectorList, connectors)) return use;
  for (const std::string& connector : LinesOf(connectors)) {
    CkvSlot held;
    if (!record.GetValue(connector.c_str(), held)) continue;
    // A connector holds the stream's name, its class text and the port.
    const std::vector<std::string> parts = LinesOf(held);
    if (parts.size() < 2 || parts[1] != kStreamClassUtility) continue;
    CkvStream stream(parts[0].c_str(), KV_CLASS_UTILITY_STREAM, project, 0);
    CkvSlot flow;
    if (!stream.IsValid() || !stream.GetValue(kSlotTotalMassFlow, flow) || !flow.IsNumber())
      continue;
    ResultValue& entry = use.emplace_back();
    entry.slot = parts[0];
    entry.is_number = true;
    entry.number = flow.Number();
    entry.units = flow.Units();
  }
  return use;
}

}  // namespace dimensor_app
