// The equipment class table of the dimensor command: which class sizes an
// item of each category group, and which of those classes are built.
#pragma once

#include <memory>
#include <string>

#include "framework/equip_types.h"
#include "framework/size_equip.h"

namespace dimensor_app {

// What the sizing constructor of every class takes from the command.
struct SizerArgs {
  int interactive = 0;
  const char* component_db = "";
  CkvProject* project = nullptr;
  CkvSimCase* sim_case = nullptr;
};

using MakeSizer = std::unique_ptr<CSizeEquip> (*)(const SizerArgs& args);

struct SizingClass {
  EQ_CAT_TYPE group;
  const char* group_name;     // the group as reports name it
  const char* class_name;     // the equipment class of the group, or null
  const char* explicit_name;  // the "sizing class" text naming it, or null
  MakeSizer make;             // null while the class is not built
};

// The class chosen for one item, or why there is none.
struct ClassChoice {
  const SizingClass* sizing_class = nullptr;  // null: not sized
  std::string problem;                        // why not, when not sized
  std::string note;                           // a remark for the report
};

// Chooses by the category group; the item's "sizing class" text (may be
// empty) decides only where the group settles nothing.
ClassChoice ChooseSizingClass(EQ_CAT_TYPE group, const std::string& category_code,
                              const std::string& explicit_class);

// The row of a group (every group has one).
const SizingClass& SizingClassOfGroup(EQ_CAT_TYPE group);

}  // namespace dimensor_app
