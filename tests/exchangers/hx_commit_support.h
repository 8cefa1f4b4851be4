// Helpers of the exchanger commit tests: one request in either of the host's
// orders, and an item's stored slots apart from its connectors.
#pragma once

#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/size_equip.h"
#include "host/kvlista.h"

namespace hx_commit_test {

// After the constructor, the batch order (GetLastInfo, Size, Commit,
// UpdateSizeInfo) or the screen order (GetLastInfo, ReturnValues, SetValues
// with the values shown, Size, Commit). Returns what Size answered.
inline int SizeAndCommit(CSizeEquip& equip, bool screen) {
  equip.GetLastInfo();
  if (screen) {
    CStrList names;
    CStrList values;
    equip.ReturnValues(names, values);
    equip.SetValues(names, values);
  }
  const int sized = equip.Size();
  equip.Commit();
  if (!screen) equip.UpdateSizeInfo();
  return sized;
}

// The slots of an item's component record in a saved document, without its
// connectors: the ports of known streams are rewritten whether or not the
// design succeeds.
inline nlohmann::json SlotsButConnectors(const std::string& document, const char* database,
                                         const char* item) {
  nlohmann::json slots = nlohmann::json::parse(document)["databases"][database][item]["slots"];
  for (auto slot = slots.begin(); slot != slots.end();) {
    const std::string& name = slot.key();
    const bool connector = name.rfind("__STREAMS__", 0) == 0 || name.rfind("_tube_", 0) == 0 ||
                           name.rfind("_shell_", 0) == 0;
    slot = connector ? slots.erase(slot) : std::next(slot);
  }
  return slots;
}

}  // namespace hx_commit_test
