// Reading an item's category code, explicit class and block model through
// the host's object store, and its category group through the framework.
#include "app/item_facts.h"


#include "framework/size_equip.h"
#include "host/kvbsob.h"

namespace dimensor_app {

namespace {

// Objects and slots of the item that the class choice reads.
constexpr const char* kObjectEquipmentInformation = "equipment information";
constexpr const char* kSlotComponentName = "component name";
constexpr const char* kSlotCategoryCode = "category code";
constexpr const char* kSlotSizingClass = "sizing class";
constexpr const char* kSlotItemModel = "ITEM MODEL";

// The slot as text, cut to a name's room; the object was found valid.
std::string TextOfValid(CkvValueObject& object, const char* slot) {
  char text[kNameLen] = {};
  if (!object.GetValue(slot, text, sizeof text)) return "";
  return text;
}

std::string TextOf(CkvValueObject& object, const char* slot) {
  return object.IsValid() ? TextOfValid(object, slot) : "";
}

// The "component name" read once for both its uses: the text the class
// choice reads (cut to a name's room) and the whole text that names the
// item's record.
void ReadComponentName(CkvValueObject& information, ItemFacts& facts) {
  CkvSlot name;
  if (!information.GetValue(kSlotComponentName, name)) return;
  if (!name.IsText()) {
    // A number or a list names no record, and reads as its text.
    facts.component_name = TextOfValid(information, kSlotComponentName);
    return;
  }
  // A stored text ends at its first NUL wherever it is read as a C text.
  facts.record_tag = name.Text();
  facts.component_name = facts.record_tag.substr(0, kNameLen - 1);
}

// The "ITEM MODEL" of the block the component maps to, opened the way the
// start-up opens it.
std::string ItemModelOf(CkvSimCase* sim_case, CkvValueObject& component,
                        const std::string& component_name) {
  if (sim_case == nullptr || !sim_case->IsValid()) return "";
  char block_name[kNameLen] = {};
  SimBlockNameOf(component.IsValid() ? &component : nullptr, component_name.c_str(), block_name,
                 sizeof block_name);
  // A name holds one block of one class: a block stored under it as
  // simulated is no premapped one, and is found by a single look-up, where
  // the premap probe first looks for a premapped block of that name.
  CkvSimCaseObject simulated(block_name, KV_CLASS_SIM_BLOCK, sim_case, 0);
  if (simulated.IsValid()) return TextOfValid(simulated, kSlotItemModel);
  const int class_id = SimBlockClassOf(sim_case, block_name);
  CkvSimCaseObject block(block_name, class_id, sim_case, 0);
  return TextOf(block, kSlotItemModel);
}

}  // namespace

ComponentRecord::ComponentRecord(CkvProject* project, const std::string& component_db,
                                 const std::string& tag)
    : CkvGenericObject(project, component_db.c_str(), tag.c_str(), 0, nullptr, 0) {}

std::string RecordTagOf(CkvProject* project, const std::string& component_db) {
  ItemFacts facts;
  if (project == nullptr) return {};
  CkvGenericObject information(project->UserInstance(), component_db.c_str(),
                               kObjectEquipmentInformation, 0, nullptr, 0);
  if (information.IsValid()) ReadComponentName(information, facts);
  return facts.record_tag;
}

EQ_CAT_TYPE CategoryGroupOf(const std::string& category_code, const std::string& item_model) {
  return EquipCatTypeOf(category_code.c_str(), item_model.c_str());
}

ItemFacts ReadItemFacts(CkvProject* project, CkvSimCase* sim_case,
                        const std::string& component_db) {
  ItemFacts facts;
  if (project == nullptr) return facts;
  const unsigned user_instance = project->UserInstance();
  CkvGenericObject information(user_instance, component_db.c_str(), kObjectEquipmentInformation,
                               0, nullptr, 0);
  if (information.IsValid()) {
    facts.category_code = TextOfValid(information, kSlotCategoryCode);
    facts.explicit_class = TextOfValid(information, kSlotSizingClass);
    ReadComponentName(information, facts);
  }
  const std::string& component_name = facts.component_name;
  if (!component_name.empty()) {
    ComponentRecord& component = facts.component.emplace(project, component_db, component_name);
    facts.item_model = ItemModelOf(sim_case, component, component_name);
  }
  facts.group = CategoryGroupOf(facts.category_code, facts.item_model);
  return facts;
}

}  // namespace dimensor_app
