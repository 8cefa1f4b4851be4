// Reading an item's category code, explicit class and block model through
// the host's object store, and its category group through the framework.
#include "app/item_facts.h"

#include <cmath>
#include <cstdio>

#include "framework/size_equip.h"
#include "host/kvbsob.h"

namespace dimensor_app {

namespace {

// Objects and slots of the item that the class choice reads.
constexpr const char* kObjectEquipmentInformation = "equipment information";
constexpr const char* kSlotComponentName = "component name";
constexpr const char* kSlotCategoryCode = "category code";
constexpr const char* kSlotSizingClass = "sizing class";
constexpr const char* kSlotBlockType = "Type";
constexpr const char* kSlotItemModel = "ITEM MODEL";
// Premapped towers are opened as ordinary blocks under their own "Type".
constexpr const char* kPremapTowerMark = "-tower";

std::string TextOf(CkvValueObject& object, const char* slot) {
  char text[kNameLen] = {};
  if (!object.IsValid() || !object.GetValue(slot, text, sizeof text)) return "";
  return text;
}

// The block named by the component record's "Type": its first line or list
// item, a number's whole part, else the component's own name.
std::string BlockNameOf(CkvValueObject& component, const std::string& component_name) {
  CkvSlot slot;
  std::string name;
  if (component.IsValid() && component.GetValueWithInheritance(kSlotBlockType, slot)) {
    if (slot.IsNumber()) {
      char text[kNameLen] = {};
      std::snprintf(text, sizeof text, "%d", static_cast<int>(std::trunc(slot.Number())));
      name = text;
    } else if (slot.IsText() || slot.IsList()) {
      const CStrList items = slot.List();
      const char* first = items.GetTextAt(0);
      if (first != nullptr) name = first;
    }
  }
  return name.empty() ? component_name : name;
}

std::string ItemModelOf(CkvSimCase* sim_case, std::string block_name) {
  if (sim_case == nullptr || !sim_case->IsValid()) return "";
  int class_id = KV_CLASS_SIM_BLOCK;
  CkvSimCaseObject premapped(block_name.c_str(), KV_CLASS_PREMAP_BLOCK, sim_case, 0);
  if (premapped.IsValid() && premapped.Exists()) {
    if (block_name.find(kPremapTowerMark) != std::string::npos) {
      block_name = TextOf(premapped, kSlotBlockType);
    } else {
      class_id = KV_CLASS_PREMAP_BLOCK;
    }
  }
  CkvSimCaseObject block(block_name.c_str(), class_id, sim_case, 0);
  return TextOf(block, kSlotItemModel);
}

// A block-less object whose start-up stops before it opens anything; it
// lends the framework's category table to the class choice.
class CategoryProbe final : public CSizeEquip {
 public:
  CategoryProbe() : CSizeEquip(nullptr, nullptr, "", "", "") {}
  EQ_CAT_TYPE GroupOf(const std::string& category_code, const std::string& model) {
    SetCategoryCode(category_code.c_str());
    CopyText(item_model, sizeof item_model, model.c_str());
    return GetEquipCatType();
  }
  int Size() override { return 0; }
  int GetLastInfo() override { return 0; }
  int SetValues(CStrList&, CStrList&) override { return 0; }
  int ReturnValues(CStrList&, CStrList&) override { return 0; }
  int UpdateConnectivity() override { return 0; }
  int SaveParameters() override { return 0; }
};

}  // namespace

EQ_CAT_TYPE CategoryGroupOf(const std::string& category_code, const std::string& item_model) {
  if (category_code.empty()) return EQ_CAT_NONE;
  CategoryProbe probe;
  return probe.GroupOf(category_code, item_model);
}

ItemFacts ReadItemFacts(CkvProject* project, CkvSimCase* sim_case,
                        const std::string& component_db) {
  ItemFacts facts;
  if (project == nullptr) return facts;
  const unsigned user_instance = project->UserInstance();
  CkvGenericObject information(user_instance, component_db.c_str(), kObjectEquipmentInformation,
                               0, nullptr, 0);
  facts.category_code = TextOf(information, kSlotCategoryCode);
  facts.explicit_class = TextOf(information, kSlotSizingClass);
  const std::string component_name = TextOf(information, kSlotComponentName);
  if (!component_name.empty()) {
    CkvGenericObject component(user_instance, component_db.c_str(), component_name.c_str(), 0,
                               nullptr, 0);
    facts.item_model = ItemModelOf(sim_case, BlockNameOf(component, component_name));
  }
  facts.group = CategoryGroupOf(facts.category_code, facts.item_model);
  return facts;
}

}  // namespace dimensor_app
