// The names of the project document's sections and fields, shared by its
// reader (document.cpp) and its writer (document_writer.cpp).
#pragma once

namespace standin::document_format {

inline constexpr const char* kSectionProject = "project";
inline constexpr const char* kSectionSimulation = "simulation";
inline constexpr const char* kSectionRegistry = "registry";
inline constexpr const char* kSectionDatabases = "databases";
inline constexpr const char* kSectionSystemDatabases = "system_databases";
inline constexpr const char* kSectionStreams = "streams";
inline constexpr const char* kSectionBlocks = "blocks";
inline constexpr const char* kSectionBlockData = "block_data";
inline constexpr const char* kSectionItems = "items";
inline constexpr const char* kSectionConnections = "connections";
inline constexpr const char* kSectionDisplayNames = "display_names";
inline constexpr const char* kSectionDesignCriteria = "design_criteria";
inline constexpr const char* kSectionDesignRules = "design_rules";
inline constexpr const char* kSectionCurves = "curves";
inline constexpr const char* kSectionHost = "host";

inline constexpr const char* kFieldValid = "valid";
inline constexpr const char* kFieldUnitSet = "unit_set";
inline constexpr const char* kFieldUserInstance = "user_instance";
inline constexpr const char* kFieldFolder = "folder";
inline constexpr const char* kFieldSimulator = "simulator";
inline constexpr const char* kFieldParent = "parent";
inline constexpr const char* kFieldSlots = "slots";
inline constexpr const char* kFieldDatabase = "database";
inline constexpr const char* kFieldObject = "object";
inline constexpr const char* kFieldLineName = "line_name";
inline constexpr const char* kFieldClass = "class";
inline constexpr const char* kFieldModel = "model";
inline constexpr const char* kFieldValue = "value";
inline constexpr const char* kFieldUnits = "units";
inline constexpr const char* kFieldStream = "stream";
inline constexpr const char* kFieldItem = "item";
inline constexpr const char* kFieldEnd = "end";
inline constexpr const char* kFieldPressureFactor = "pressure_factor";
inline constexpr const char* kFieldPressureMargin = "pressure_margin";
inline constexpr const char* kFieldTemperatureMargin = "temperature_margin";
inline constexpr const char* kFieldZrq = "zrq";
inline constexpr const char* kFieldParameter = "parameter";
inline constexpr const char* kFieldCurves = "curves";
inline constexpr const char* kFieldPoints = "points";

inline constexpr const char* kUnitSetEnglish = "english";
inline constexpr const char* kUnitSetMetric = "metric";
inline constexpr const char* kEndSource = "source";
inline constexpr const char* kEndSink = "sink";

}  // namespace standin::document_format
