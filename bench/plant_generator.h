// The plant documents of the benchmarks: pump items and general items, each
// with its own streams, block, project item and size object.
#pragma once

#include <cstdio>
#include <string>

namespace dimensor_bench {

// Plant generator ------------------------------------------------------------------

// Every generated item carries its own feed and discharge streams, so the
// document grows linearly with the number of items.
inline constexpr double kFeedBaseLbPerHour = 5000.0;
inline constexpr double kFeedStepLbPerHour = 1.0;
inline constexpr int kGeneralBlockSpread = 3;

inline std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

inline std::string Quantity(double value, const char* units) {
  return std::string("{\"value\": ") + Number(value) + ", \"units\": \"" + units + "\"}";
}

inline std::string ItemName(const char* prefix, int index) {
  char name[32];
  std::snprintf(name, sizeof name, "%s-%06d", prefix, index);
  return name;
}

// A stream's object; with a line name when `line_name` is not empty.
inline std::string StreamSlots(double flow_lb_per_hour, double pressure_psia, double temperature_f,
                               const std::string& line_name = "") {
  return std::string("{") +
         (line_name.empty() ? "" : "\"line_name\": \"" + line_name + "\", ") + "\"slots\": {" +
         "\"LIQUID MASS FLOW\": " + Quantity(flow_lb_per_hour, "LB/H") +
         ", \"TOTAL MASS FLOW\": " + Quantity(flow_lb_per_hour, "LB/H") +
         ", \"LIQUID MASS DENSITY\": " + Quantity(62.4, "PCF") +
         ", \"LIQUID VISCOSITY\": " + Quantity(1.0, "CPOISE") +
         ", \"PRESSURE\": " + Quantity(pressure_psia, "PSIA") +
         ", \"TEMPERATURE\": " + Quantity(temperature_f, "DEG F") + "}}";
}

// A whole English project document from its generated parts (each a list of
// JSON members); `more` adds further top-level members when not empty.
inline std::string DocumentText(const std::string& databases, const std::string& size_objects,
                                const std::string& streams, const std::string& blocks,
                                const std::string& items, const std::string& more = "") {
  return std::string("{\n") +
         "\"project\": {\"valid\": true, \"unit_set\": \"english\", \"user_instance\": 1},\n" +
         "\"simulation\": {\"valid\": true, \"simulator\": 1},\n" +
         "\"registry\": {\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"},\n" +
         "\"databases\": {\n" + databases +
         ",\n\"UTILITY\": {}, \"DESIGN\": {}, \"KVPPROJ\": {}, \"KVPPROC\": {}, \"PROC\": {},\n" +
         "\"SIZE\": {" + size_objects + "}},\n" +
         "\"system_databases\": {\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {}},\n" +
         "\"streams\": {\"PROCESS\": {\n" + streams + "}},\n" +
         "\"blocks\": {\n" + blocks + "},\n" +
         "\"items\": {\n" + items + "}" + (more.empty() ? "" : ",\n" + more) + "\n}\n";
}

// The line names of a generated plant's streams: none, each stream its own,
// or one line name that every stream carries.
enum class LineNames { kNone, kOwn, kShared };
inline constexpr const char* kSharedLineName = "LINE-1";

// A project document of `pumps` pump items (category "DCP", fed through
// their INLET port) and `generals` general items (category "C", streams in
// their block's slots), each with its block, project item and size object.
inline std::string GeneratePlant(int pumps, int generals, LineNames line_names = LineNames::kNone) {
  std::string databases;
  std::string size_objects;
  std::string streams;
  std::string blocks;
  std::string items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < pumps + generals; ++i) {
    const bool pump = i < pumps;
    const std::string name = pump ? ItemName("P", i) : ItemName("G", i);
    const std::string db = name + "COMP";
    const std::string block = name + "-B";
    const std::string feed = name + "-F";
    const std::string discharge = name + "-D";
    const double flow = kFeedBaseLbPerHour + kFeedStepLbPerHour * i;
    std::string record = "\"object name\": \"" + name + "\", \"Type\": \"" + block + "\"";
    if (pump) {
      record += ", \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"" + feed + "\\nPROCESS\\nINLET\"";
    } else {
      record += ", \"CpCodeOfAccount\": \"?\"";
    }
    add(databases, "\"" + db + "\": {\"equipment information\": {\"slots\": {\"component name\": \"" +
                       name + "\", \"category code\": \"" + (pump ? "DCP" : "C") +
                       "\", \"item type code\": \"" + (pump ? "CENTRIF" : "BLEND TEE") +
                       "\"}}, \"" + name + "\": {\"slots\": {" + record + "}}}");
    add(size_objects, "\"" + name + "\": {}");
    auto line_name = [line_names](const std::string& stream) -> std::string {
      if (line_names == LineNames::kOwn) return stream + "-L";
      return line_names == LineNames::kShared ? kSharedLineName : "";
    };
    add(streams, "\"" + feed + "\": " + StreamSlots(flow, 20.0, 100.0, line_name(feed)));
    add(streams,
        "\"" + discharge + "\": " + StreamSlots(flow, 120.0, 102.0, line_name(discharge)));
    std::string block_slots = std::string("\"ITEM MODEL\": \"") + (pump ? "PUMP" : "MIXER") + "\"";
    block_slots += ", \"Exit stream\": \"" + discharge + "\"";
    if (!pump) {
      block_slots += ", \"Inlet stream\": [\"" + feed + "\"";
      // A few general items are fed by a neighbour's discharge as well.
      if (i % kGeneralBlockSpread == 0 && i > 0) {
        block_slots += ", \"" + ItemName(i - 1 < pumps ? "P" : "G", i - 1) + "-D\"";
      }
      block_slots += "]";
    }
    add(blocks, "\"" + block + "\": {\"class\": 405, \"slots\": {" + block_slots + "}}");
    add(items, "\"" + name + "\": {\"model\": \"" + (pump ? "DCP CENTRIF" : "C BLEND") +
                   "\", \"slots\": {}}");
  }
  return DocumentText(databases, size_objects, streams, blocks, items,
                      "\"design_criteria\": {\"DCP CENTRIF\": {\"Pump overdesign factor\": 1.1}}");
}

// A project document of one pump fed by `inlets` streams of their own. With
// `connectors` the pump's record connects each at its INLET port ("_in__1",
// "_in__2", ... in its inlet list); else its block lists them all in its
// "Inlet stream" slot. Either way the sizing writes one inlet connector a
// stream, replacing those there were.
inline std::string GenerateManyInlets(int inlets, bool connectors) {
  const std::string name = ItemName("P", 0);
  const std::string block = name + "-B";
  const std::string discharge = name + "-D";
  std::string streams;
  std::string inlet_list;
  std::string record = "\"object name\": \"" + name + "\", \"Type\": \"" + block + "\"";
  std::string connector_slots;
  for (int i = 1; i <= inlets; ++i) {
    const std::string feed = name + "-F" + std::to_string(i);
    streams += "\"" + feed + "\": " + StreamSlots(kFeedBaseLbPerHour, 20.0, 100.0) + ",\n";
    if (!inlet_list.empty()) inlet_list += ", ";
    if (connectors) {
      const std::string slot = "_in__" + std::to_string(i);
      inlet_list += "\"" + slot + "\"";
      connector_slots += ", \"" + slot + "\": \"" + feed + "\\nPROCESS\\nINLET\"";
    } else {
      inlet_list += "\"" + feed + "\"";
    }
  }
  streams += "\"" + discharge + "\": " +
             StreamSlots(kFeedBaseLbPerHour * inlets, 120.0, 102.0);
  if (connectors) record += ", \"__STREAMS__IN\": [" + inlet_list + "]" + connector_slots;
  std::string block_slots = "\"ITEM MODEL\": \"PUMP\", \"Exit stream\": \"" + discharge + "\"";
  if (!connectors) block_slots += ", \"Inlet stream\": [" + inlet_list + "]";
  const std::string db = name + "COMP";
  return DocumentText(
      "\"" + db + "\": {\"equipment information\": {\"slots\": {\"component name\": \"" + name +
          "\", \"category code\": \"DCP\", \"item type code\": \"CENTRIF\"}}, \"" + name +
          "\": {\"slots\": {" + record + "}}}",
      "\"" + name + "\": {}", streams,
      "\"" + block + "\": {\"class\": 405, \"slots\": {" + block_slots + "}}",
      "\"" + name + "\": {\"model\": \"DCP CENTRIF\", \"slots\": {}}",
      "\"design_criteria\": {\"DCP CENTRIF\": {\"Pump overdesign factor\": 1.1}}");
}

}  // namespace dimensor_bench
