// What the dimensor command reads of an item before it chooses the item's
// class: its category code, the explicit "sizing class" and the block model.
#pragma once

#include <optional>
#include <string>

#include "framework/equip_types.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"

namespace dimensor_app {

// A live view of an item's component record (every read goes to the store,
// so it sees what sizing wrote), opened once for the reads around sizing.
// Named by the item's "component name", as read before sizing: sizing
// writes no "equipment information". An empty name opens no record.
class ComponentRecord : public CkvGenericObject {
 public:
  ComponentRecord(CkvProject* project, const std::string& component_db, const std::string& tag);
  // The slot as stored, read in place.
  using CkvGenericObject::ReadSlot;
};

struct ItemFacts {
  std::string category_code;   // "category code" of "equipment information"
  std::string explicit_class;  // "sizing class" of "equipment information"
  std::string item_model;      // "ITEM MODEL" of the item's simulator block
  std::string component_name;  // "component name": the item's tag and record
  // The "component name" as the item's record is opened after sizing: the
  // whole text when the slot holds one, else empty (no record).
  std::string record_tag;
  // The record `component_name` opens, as read for the block it maps to
  // (none without a name); the reads after sizing use it again.
  std::optional<ComponentRecord> component;
  EQ_CAT_TYPE group = EQ_CAT_NONE;
};

// Reads the facts of the item whose component database is `component_db`
// without opening it for sizing: nothing of the document changes.
ItemFacts ReadItemFacts(CkvProject* project, CkvSimCase* sim_case,
                        const std::string& component_db);

// The item's ItemFacts::record_tag alone.
std::string RecordTagOf(CkvProject* project, const std::string& component_db);

// The category group of a code and block model, by the framework's own table.
EQ_CAT_TYPE CategoryGroupOf(const std::string& category_code, const std::string& item_model);

}  // namespace dimensor_app
