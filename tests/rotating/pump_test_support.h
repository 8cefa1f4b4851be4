// Helpers of the pump tests: fixture documents loaded into a stand-in
// session, the host's batch order, and slots read back through host views.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "rotating/pump_obj.h"

namespace pump_test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/rotating/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The fixture as a metric project.
inline std::string Metric(const std::string& text) {
  std::string metric = ReplaceAll(text, "\"unit_set\": \"english\"", "\"unit_set\": \"metric\"");
  EXPECT_NE(metric, text) << "fixture has no English unit set to replace";
  return metric;
}

// Loads a document and makes it the current host.
inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

inline std::unique_ptr<CPumpObj> MakePump(standin::Session& session, const char* component_db,
                                          int interactive = 0,
                                          const char* calling_context = "") {
  return std::make_unique<CPumpObj>(interactive, "", component_db, "", "", calling_context,
                                    nullptr, session.Project(), session.SimCase());
}

// Results of the host's batch order, in calling order.
struct BatchCodes {
  int is_valid = -1;
  int get_last_info = -1;
  int size = -1;
  int commit = -1;
  int update_size_info = -1;
};

inline BatchCodes RunBatch(CSizeEquip& pump) {
  BatchCodes codes;
  codes.is_valid = pump.IsValid();
  if (!codes.is_valid) return codes;
  codes.get_last_info = pump.GetLastInfo();
  codes.size = pump.Size();
  codes.commit = pump.Commit();
  codes.update_size_info = pump.UpdateSizeInfo();
  return codes;
}

// The host's screen order: GetLastInfo, ReturnValues, SetValues with the
// lists as returned, Size, Commit.
inline void RunScreenOrder(CSizeEquip& pump) {
  CStrList names;
  CStrList values;
  pump.GetLastInfo();
  pump.ReturnValues(names, values);
  pump.SetValues(names, values);
  pump.Size();
  pump.Commit();
}

// Either of the host's orders.
enum class HostOrder { kBatch, kScreen };
inline void RunOrder(CSizeEquip& pump, HostOrder order) {
  if (order == HostOrder::kBatch) {
    RunBatch(pump);
  } else {
    RunScreenOrder(pump);
  }
}

// A slot of an object of a project database, read without inheritance.
inline CkvSlot DatabaseSlot(standin::Session& session, const char* database, const char* object,
                            const char* slot) {
  CkvGenericObject view(session.Project(), database, object, 0, nullptr, 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

inline CkvSlot ProjectItemSlot(standin::Session& session, const char* item, const char* slot) {
  CkvProjectObject view(item, KV_CLASS_PROJECT_ITEM, session.Project(), 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

// The number of a slot converted into `units` (NaN when it is no number).
inline double InUnits(const CkvSlot& slot, const char* units) {
  double value = 0.0;
  if (!slot.IsNumber() || !slot.GetValueInUnits(units, value)) return std::nan("");
  return value;
}

// Name/value pairs of the screen lists.
inline std::vector<std::pair<std::string, std::string>> Pairs(const CStrList& names,
                                                              const CStrList& values) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < names.GetLength(); ++i) {
    const char* value = values.GetTextAt(i);
    pairs.emplace_back(names.GetTextAt(i), value ? value : "");
  }
  return pairs;
}

inline const std::string* FindPair(const std::vector<std::pair<std::string, std::string>>& pairs,
                                   const std::string& name) {
  for (const auto& pair : pairs) {
    if (pair.first == name) return &pair.second;
  }
  return nullptr;
}

// The entries of a host list handle.
inline std::vector<std::string> Entries(void* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list2_length(list); ++i) {
    const char* item = list2_get_item(list, i, nullptr);
    entries.emplace_back(item ? item : "");
  }
  return entries;
}

// The connectors of a component record, each as its slot name and text, inlets
// then exits in the order of their lists.
inline std::vector<std::string> Connectors(standin::Session& session, const char* database,
                                           const char* object) {
  std::vector<std::string> connectors;
  for (const char* list_slot : {"__STREAMS__IN", "__STREAMS__EX"}) {
    const CStrList names = DatabaseSlot(session, database, object, list_slot).List();
    for (int i = 0; i < names.GetLength(); ++i) {
      const std::string name = names.GetTextAt(i);
      connectors.push_back(name + "=" +
                           DatabaseSlot(session, database, object, name.c_str()).Text());
    }
  }
  return connectors;
}

// The screen hands back the named streams (a null one is not handed back)
// and one more pair; the inlet list SetValues leaves.
template <class Item>
std::vector<std::string> HandBackStreams(Item& item, const char* inlet, const char* outlet,
                                         const char* name, const char* value) {
  CStrList names;
  CStrList values;
  if (inlet) list2_add_slot_value(&names, &values, "Inlet Stream", inlet, 0);
  if (outlet) list2_add_slot_value(&names, &values, "Outlet Stream", outlet, 0);
  list2_add_slot_value(&names, &values, name, value, 0);
  EXPECT_EQ(item.SetValues(names, values), 1);
  void* inlets = list2_create();
  item.GetInletStreams(inlets);
  std::vector<std::string> entries = Entries(inlets);
  list2_delete(inlets);
  return entries;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line == text) return true;
  }
  return false;
}

}  // namespace pump_test
