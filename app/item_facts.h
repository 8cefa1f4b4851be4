// What the dimensor command reads of an item before it chooses the item's
// class: its category code, the explicit "sizing class" and the block model.
#pragma once

#include <string>

#include "framework/equip_types.h"
#include "host/kvapi.h"

namespace dimensor_app {

struct ItemFacts {
  std::string category_code;   // "category code" of "equipment information"
  std::string explicit_class;  // "sizing class" of "equipment information"
  std::string item_model;      // "ITEM MODEL" of the item's simulator block
  std::string component_name;  // "component name": the item's tag and record
  // The "component name" as the item's record is opened after sizing: the
  // whole text when the slot holds one, else empty (no record).
  std::string record_tag;
  EQ_CAT_TYPE group = EQ_CAT_NONE;
};

// Reads the facts of the item whose component database is `component_db`
// without opening it for sizing: nothing of the document changes.
ItemFacts ReadItemFacts(CkvProject* project, CkvSimCase* sim_case,
                        const std::string& component_db);

// The category group of a code and block model, by the framework's own table.
EQ_CAT_TYPE CategoryGroupOf(const std::string& category_code, const std::string& item_model);

}  // namespace dimensor_app
